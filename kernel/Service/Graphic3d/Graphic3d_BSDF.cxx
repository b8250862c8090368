#include <Graphic3d_BSDF.hxx>

#include <Graphic3d_PBRMaterial.hxx>

namespace
{
  float clamp01(const float theValue)
  {
    return theValue > 0.0f ? (theValue < 1.0f ? theValue : 1.0f) : 0.0f;
  }

  Graphic3d_Vec3 positive(const Graphic3d_Vec3& theVec)
  {
    return theVec.cwiseMax(Graphic3d_Vec3(0.0f));
  }
}

Graphic3d_BSDF::Graphic3d_BSDF()
: Kc(0.0f, 0.0f, 0.0f, 1.0f),
  Kd(0.0f),
  Ks(0.0f, 0.0f, 0.0f, 1.0f),
  Kt(0.0f),
  Le(0.0f),
  Absorption(0.0f),
  FresnelCoat(Graphic3d_Fresnel::CreateConstant(0.0f)),
  FresnelBase(Graphic3d_Fresnel::CreateConstant(1.0f))
{
}

Graphic3d_BSDF Graphic3d_BSDF::CreateDiffuse(const Graphic3d_Vec3& theWeight)
{
  Graphic3d_BSDF aBsdf;
  aBsdf.Kd = theWeight;
  return aBsdf;
}

Graphic3d_BSDF Graphic3d_BSDF::CreateMetallic(const Graphic3d_Vec3& theWeight,
                                              const Graphic3d_Fresnel& theFresnel,
                                              const Standard_ShortReal theRoughness)
{
  Graphic3d_BSDF aBsdf;
  aBsdf.Ks = Graphic3d_Vec4(theWeight, theRoughness);
  aBsdf.FresnelBase = theFresnel;
  return aBsdf;
}

Graphic3d_BSDF Graphic3d_BSDF::CreateTransparent(const Graphic3d_Vec3& theWeight,
                                                 const Graphic3d_Vec3& theAbsorptionColor,
                                                 const Standard_ShortReal theAbsorptionCoeff)
{
  Graphic3d_BSDF aBsdf;
  aBsdf.Kt = theWeight;
  aBsdf.Absorption = Graphic3d_Vec4(theAbsorptionColor, theAbsorptionCoeff);
  aBsdf.FresnelBase = Graphic3d_Fresnel::CreateConstant(0.0f);
  return aBsdf;
}

Graphic3d_BSDF Graphic3d_BSDF::CreateGlass(const Graphic3d_Vec3& theWeight,
                                           const Graphic3d_Vec3& theAbsorptionColor,
                                           const Standard_ShortReal theAbsorptionCoeff,
                                           const Standard_ShortReal theRefractionIndex)
{
  Graphic3d_BSDF aBsdf;
  aBsdf.Ks = Graphic3d_Vec4(theWeight, 0.0f);
  aBsdf.Kt = theWeight;
  aBsdf.Absorption = Graphic3d_Vec4(theAbsorptionColor, theAbsorptionCoeff);
  aBsdf.FresnelBase = Graphic3d_Fresnel::CreateDielectric(theRefractionIndex);
  return aBsdf;
}

Graphic3d_BSDF Graphic3d_BSDF::CreateMetallicRoughness(const Graphic3d_PBRMaterial& thePbr)
{
  const Graphic3d_Vec3 aBase = positive(Graphic3d_Vec3(thePbr.Color().GetRGB().Rgb())).cwiseMin(Graphic3d_Vec3(1.0f));
  const float aMetallic = thePbr.Metallic();
  const float anAlpha = thePbr.Alpha();
  const float anIorRatio = (thePbr.IOR() - 1.0f) / (thePbr.IOR() + 1.0f);
  const float aF0 = anIorRatio * anIorRatio;

  Graphic3d_BSDF aBsdf;
  aBsdf.Kd = aBase * ((1.0f - aMetallic) * (1.0f - aF0) * anAlpha);
  const Graphic3d_Vec3 aReflectance = Graphic3d_Vec3(aF0 * (1.0f - aMetallic)) + aBase * aMetallic;
  aBsdf.Ks = Graphic3d_Vec4(aReflectance * anAlpha, thePbr.Roughness());
  aBsdf.Kt = Graphic3d_Vec3(1.0f - anAlpha);
  aBsdf.Le = thePbr.Emission();
  return aBsdf;
}

Standard_ShortReal Graphic3d_BSDF::EnergyBound() const
{
  const Graphic3d_Vec3 aSpecular = positive(Ks.rgb());
  const Graphic3d_Vec3 aTransmit = positive(Kt);
  const Graphic3d_Vec3 aShared = FresnelBase.FresnelType() == Graphic3d_FM_DIELECTRIC
                               ? aSpecular.cwiseMax(aTransmit)
                               : aSpecular + aTransmit;
  return (positive(Kd) + aShared).maxComp();
}

void Graphic3d_BSDF::Normalize()
{
  Kc = Graphic3d_Vec4(clamp01(Kc.r()), clamp01(Kc.g()), clamp01(Kc.b()), clamp01(Kc.w()));
  Kd = positive(Kd);
  Ks = Graphic3d_Vec4(positive(Ks.rgb()), clamp01(Ks.w()));
  Kt = positive(Kt);
  const float aBound = EnergyBound();
  if (aBound > 1.0f)
  {
    Kd /= aBound;
    Ks = Graphic3d_Vec4(Ks.rgb() / aBound, Ks.w());
    Kt /= aBound;
  }
}

bool Graphic3d_BSDF::operator==(const Graphic3d_BSDF& theOther) const
{
  return Kc == theOther.Kc && Kd == theOther.Kd && Ks == theOther.Ks && Kt == theOther.Kt
      && Le == theOther.Le && Absorption == theOther.Absorption
      && FresnelCoat == theOther.FresnelCoat && FresnelBase == theOther.FresnelBase;
}
