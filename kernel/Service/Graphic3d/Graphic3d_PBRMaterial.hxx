#ifndef Graphic3d_PBRMaterial_HeaderFile
#define Graphic3d_PBRMaterial_HeaderFile

#include <Graphic3d_Vec3.hxx>
#include <Quantity_ColorRGBA.hxx>

//! The metallic-roughness description of a material: base colour with
//! alpha, metallic factor, roughness, refraction index and emission.
//!
//! Setters clamp to the valid ranges (metallic, roughness and alpha 0..1,
//! refraction index 1..3, emission not negative) rather than raising, so
//! values read from files always give a usable material.
//!
//! Roughness is stored normalized (0..1); the roughness a shader uses is
//! Roughness(), which maps it onto MinRoughness()..1 because a perfectly
//! smooth surface makes an infinitely thin highlight.
class Graphic3d_PBRMaterial
{
public:
  //! Smallest roughness a shader is given.
  static Standard_ShortReal MinRoughness() { return 0.01f; }

  //! The shader roughness of theNormalizedRoughness (clamped to 0..1).
  static Standard_ShortReal Roughness(const Standard_ShortReal theNormalizedRoughness);

  //! Metallic factor of a Blinn-Phong material with theSpecular colour: 0
  //! for the 4 % reflectance of common dielectrics or less, 1 for a fully
  //! reflecting specular colour, linear in between (brightest channel).
  static Standard_ShortReal MetallicFromSpecular(const Quantity_Color& theSpecular);

  //! Normalized roughness of a Blinn-Phong highlight of theSpecular colour
  //! and theShininess (0..1, exponent 128 x shininess); 1 when the specular
  //! colour is black (no highlight at all).
  static Standard_ShortReal RoughnessFromSpecular(const Quantity_Color& theSpecular,
                                                  const Standard_Real theShininess);

public:
  //! White, opaque, dielectric, fully rough, refraction index 1.5, no emission.
  Graphic3d_PBRMaterial();

  const Quantity_ColorRGBA& Color() const { return myColor; }
  //! Sets colour and alpha (alpha clamped).
  void SetColor(const Quantity_ColorRGBA& theColor);
  //! Sets the colour, keeping the alpha.
  void SetColor(const Quantity_Color& theColor);

  Standard_ShortReal Alpha() const { return myColor.Alpha(); }
  void SetAlpha(const Standard_ShortReal theAlpha);

  Standard_ShortReal Metallic() const { return myMetallic; }
  void SetMetallic(const Standard_ShortReal theMetallic);

  //! The shader roughness: Roughness(NormalizedRoughness()).
  Standard_ShortReal Roughness() const { return Roughness(myRoughness); }
  Standard_ShortReal NormalizedRoughness() const { return myRoughness; }
  //! Sets the normalized roughness.
  void SetRoughness(const Standard_ShortReal theRoughness);

  Standard_ShortReal IOR() const { return myIOR; }
  void SetIOR(const Standard_ShortReal theIOR);

  //! Emitted light (linear RGB, may exceed 1).
  const Graphic3d_Vec3& Emission() const { return myEmission; }
  void SetEmission(const Graphic3d_Vec3& theEmission);

  //! Exact comparison of every value.
  bool IsEqual(const Graphic3d_PBRMaterial& theOther) const;
  bool operator==(const Graphic3d_PBRMaterial& theOther) const { return IsEqual(theOther); }
  bool operator!=(const Graphic3d_PBRMaterial& theOther) const { return !IsEqual(theOther); }

private:
  Quantity_ColorRGBA myColor;
  Standard_ShortReal myMetallic;
  Standard_ShortReal myRoughness;
  Standard_ShortReal myIOR;
  Graphic3d_Vec3 myEmission;
};

#endif
