#ifndef Graphic3d_Fresnel_HeaderFile
#define Graphic3d_Fresnel_HeaderFile

#include <Graphic3d_FresnelModel.hxx>
#include <Graphic3d_Vec3.hxx>

//! The angular reflectance of one layer of a Graphic3d_BSDF.
class Graphic3d_Fresnel
{
public:
  //! Schlick's approximation reaching theSpecularColor at normal incidence
  //! (components clamped to 0..1).
  static Graphic3d_Fresnel CreateSchlick(const Graphic3d_Vec3& theSpecularColor);

  //! theReflection (clamped to 0..1) at every angle.
  static Graphic3d_Fresnel CreateConstant(const Standard_ShortReal theReflection);

  //! A transparent medium of theRefractionIndex (at least 1) seen from air.
  static Graphic3d_Fresnel CreateDielectric(const Standard_ShortReal theRefractionIndex);

  //! A metal of refraction index theRefractionIndex and absorption index
  //! theAbsorptionIndex, the same for the three channels.
  static Graphic3d_Fresnel CreateConductor(const Standard_ShortReal theRefractionIndex,
                                           const Standard_ShortReal theAbsorptionIndex);

  //! A metal with one refraction and absorption index per channel.
  static Graphic3d_Fresnel CreateConductor(const Graphic3d_Vec3& theRefractionIndex,
                                           const Graphic3d_Vec3& theAbsorptionIndex);

  //! No reflection at all (constant 0).
  Graphic3d_Fresnel() : myModel(Graphic3d_FM_CONSTANT) {}

  Graphic3d_FresnelModel FresnelType() const { return myModel; }

  //! Model parameters: the colour at normal incidence (Schlick), the
  //! reflection in x (constant), the refraction index in y (dielectric), the
  //! refraction indexes (conductor).
  const Graphic3d_Vec3& Parameters() const { return myParams; }
  //! The absorption indexes of a conductor; zero for other models.
  const Graphic3d_Vec3& Absorption() const { return myAbsorption; }

  //! Fraction of the light reflected per channel, for light arriving at an
  //! angle of cosine theCosIncidence to the normal (clamped to 0..1; 1 is
  //! normal incidence). Always within 0..1.
  Graphic3d_Vec3 Reflectance(const Standard_ShortReal theCosIncidence) const;

  bool operator==(const Graphic3d_Fresnel& theOther) const
  {
    return myModel == theOther.myModel && myParams == theOther.myParams && myAbsorption == theOther.myAbsorption;
  }
  bool operator!=(const Graphic3d_Fresnel& theOther) const { return !(*this == theOther); }

private:
  Graphic3d_Fresnel(const Graphic3d_FresnelModel theModel, const Graphic3d_Vec3& theParams,
                    const Graphic3d_Vec3& theAbsorption = Graphic3d_Vec3(0.0f))
  : myModel(theModel), myParams(theParams), myAbsorption(theAbsorption) {}

private:
  Graphic3d_FresnelModel myModel;
  Graphic3d_Vec3 myParams;
  Graphic3d_Vec3 myAbsorption;
};

#endif
