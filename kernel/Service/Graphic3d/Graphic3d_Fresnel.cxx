#include <Graphic3d_Fresnel.hxx>

#include <cmath>
#include <complex>

namespace
{
  float clamp01(const float theValue)
  {
    return theValue > 0.0f ? (theValue < 1.0f ? theValue : 1.0f) : 0.0f;
  }

  //! Unpolarised reflectance of a boundary from air into a medium of complex
  //! index theIndex = n + i k (k = 0 for a dielectric).
  float exactReflectance(const std::complex<float> theIndex, const float theCos)
  {
    const float aSin2 = 1.0f - theCos * theCos;
    const std::complex<float> aCosT = std::sqrt(std::complex<float>(1.0f) - aSin2 / (theIndex * theIndex));
    const std::complex<float> aRs = (theCos - theIndex * aCosT) / (theCos + theIndex * aCosT);
    const std::complex<float> aRp = (theIndex * theCos - aCosT) / (theIndex * theCos + aCosT);
    return clamp01(0.5f * (std::norm(aRs) + std::norm(aRp)));
  }
}

Graphic3d_Fresnel Graphic3d_Fresnel::CreateSchlick(const Graphic3d_Vec3& theSpecularColor)
{
  return Graphic3d_Fresnel(Graphic3d_FM_SCHLICK, Graphic3d_Vec3(clamp01(theSpecularColor.r()),
                                                                clamp01(theSpecularColor.g()),
                                                                clamp01(theSpecularColor.b())));
}

Graphic3d_Fresnel Graphic3d_Fresnel::CreateConstant(const Standard_ShortReal theReflection)
{
  return Graphic3d_Fresnel(Graphic3d_FM_CONSTANT, Graphic3d_Vec3(clamp01(theReflection), 0.0f, 0.0f));
}

Graphic3d_Fresnel Graphic3d_Fresnel::CreateDielectric(const Standard_ShortReal theRefractionIndex)
{
  const float anIndex = theRefractionIndex > 1.0f ? theRefractionIndex : 1.0f;
  return Graphic3d_Fresnel(Graphic3d_FM_DIELECTRIC, Graphic3d_Vec3(0.0f, anIndex, 0.0f));
}

Graphic3d_Fresnel Graphic3d_Fresnel::CreateConductor(const Standard_ShortReal theRefractionIndex,
                                                     const Standard_ShortReal theAbsorptionIndex)
{
  return CreateConductor(Graphic3d_Vec3(theRefractionIndex), Graphic3d_Vec3(theAbsorptionIndex));
}

Graphic3d_Fresnel Graphic3d_Fresnel::CreateConductor(const Graphic3d_Vec3& theRefractionIndex,
                                                     const Graphic3d_Vec3& theAbsorptionIndex)
{
  // A zero or negative index has no physical meaning; keep the equations finite.
  const Graphic3d_Vec3 anIndex = theRefractionIndex.cwiseMax(Graphic3d_Vec3(1.0e-3f));
  const Graphic3d_Vec3 anAbsorption = theAbsorptionIndex.cwiseMax(Graphic3d_Vec3(0.0f));
  return Graphic3d_Fresnel(Graphic3d_FM_CONDUCTOR, anIndex, anAbsorption);
}

Graphic3d_Vec3 Graphic3d_Fresnel::Reflectance(const Standard_ShortReal theCosIncidence) const
{
  const float aCos = clamp01(theCosIncidence);
  switch (myModel)
  {
    case Graphic3d_FM_SCHLICK:
    {
      const float aWeight = std::pow(1.0f - aCos, 5.0f);
      return myParams + (Graphic3d_Vec3(1.0f) - myParams) * aWeight;
    }
    case Graphic3d_FM_CONSTANT:
      return Graphic3d_Vec3(myParams.x());
    case Graphic3d_FM_DIELECTRIC:
      return Graphic3d_Vec3(exactReflectance(std::complex<float>(myParams.y(), 0.0f), aCos));
    case Graphic3d_FM_CONDUCTOR:
      return Graphic3d_Vec3(exactReflectance(std::complex<float>(myParams.r(), myAbsorption.r()), aCos),
                            exactReflectance(std::complex<float>(myParams.g(), myAbsorption.g()), aCos),
                            exactReflectance(std::complex<float>(myParams.b(), myAbsorption.b()), aCos));
  }
  return Graphic3d_Vec3(0.0f);
}
