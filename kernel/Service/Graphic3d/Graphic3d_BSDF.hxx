#ifndef Graphic3d_BSDF_HeaderFile
#define Graphic3d_BSDF_HeaderFile

#include <Graphic3d_Fresnel.hxx>
#include <Graphic3d_Vec4.hxx>

class Graphic3d_PBRMaterial;

//! The scattering description of a material for the path tracer: a clear
//! coat layer over a base layer.
//!
//! The coat reflects Kc (rgb) x FresnelCoat, with roughness Kc.w; what it
//! lets through reaches the base. The base scatters diffusely Kd, reflects
//! Ks (rgb) x FresnelBase with roughness Ks.w, and transmits Kt; when
//! FresnelBase is dielectric the transmission is Kt x (1 - Fresnel), so
//! reflection and transmission share the light. Le is emitted light;
//! Absorption (colour rgb, density w) tints light travelling inside a
//! transparent medium.
class Graphic3d_BSDF
{
public:
  //! A lambertian surface of reflectance theWeight.
  static Graphic3d_BSDF CreateDiffuse(const Graphic3d_Vec3& theWeight);

  //! A metal: reflection theWeight x theFresnel with theRoughness.
  static Graphic3d_BSDF CreateMetallic(const Graphic3d_Vec3& theWeight,
                                       const Graphic3d_Fresnel& theFresnel,
                                       const Standard_ShortReal theRoughness);

  //! A thin transparent sheet: transmission theWeight without refraction,
  //! absorption of theAbsorptionColor with density theAbsorptionCoeff.
  static Graphic3d_BSDF CreateTransparent(const Graphic3d_Vec3& theWeight,
                                          const Graphic3d_Vec3& theAbsorptionColor,
                                          const Standard_ShortReal theAbsorptionCoeff);

  //! A smooth refracting medium of theRefractionIndex: reflection and
  //! transmission of weight theWeight split by the dielectric Fresnel
  //! equations, absorption as above.
  static Graphic3d_BSDF CreateGlass(const Graphic3d_Vec3& theWeight,
                                    const Graphic3d_Vec3& theAbsorptionColor,
                                    const Standard_ShortReal theAbsorptionCoeff,
                                    const Standard_ShortReal theRefractionIndex);

  //! The base layer of a metallic-roughness material: diffuse colour
  //! base x (1 - metallic) x (1 - F0), specular reflectance at normal
  //! incidence F0 x (1 - metallic) + base x metallic (F0 from the
  //! refraction index), the shader roughness, the emission; an alpha below
  //! 1 scales these and transmits the rest. Energy conserving without Normalize().
  static Graphic3d_BSDF CreateMetallicRoughness(const Graphic3d_PBRMaterial& thePbr);

public:
  //! Black, non-scattering: zero weights, roughness 1, no coat
  //! (FresnelCoat constant 0) and a base of constant Fresnel 1.
  Graphic3d_BSDF();

  //! Largest share, over the channels, of incoming light the base layer
  //! sends back or through: Kd + Ks + Kt, or Kd + max(Ks, Kt) when the base
  //! Fresnel is dielectric.
  Standard_ShortReal EnergyBound() const;

  //! Makes the BSDF energy conserving: coat weights are clamped to 0..1,
  //! negative weights become 0, and when EnergyBound() exceeds 1 the base
  //! weights Kd, Ks and Kt are divided by it (their proportions kept).
  //! Roughness values are clamped to 0..1.
  void Normalize();

  bool operator==(const Graphic3d_BSDF& theOther) const;
  bool operator!=(const Graphic3d_BSDF& theOther) const { return !(*this == theOther); }

public:
  Graphic3d_Vec4 Kc;          //!< coat weight (rgb) and roughness (w)
  Graphic3d_Vec3 Kd;          //!< diffuse weight
  Graphic3d_Vec4 Ks;          //!< base reflection weight (rgb) and roughness (w)
  Graphic3d_Vec3 Kt;          //!< transmission weight
  Graphic3d_Vec3 Le;          //!< emitted radiance
  Graphic3d_Vec4 Absorption;  //!< absorption colour (rgb) and density (w)
  Graphic3d_Fresnel FresnelCoat;
  Graphic3d_Fresnel FresnelBase;
};

#endif
