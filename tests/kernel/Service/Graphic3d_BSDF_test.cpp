#include <Graphic3d_BSDF.hxx>
#include <Graphic3d_PBRMaterial.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

namespace
{
  struct FresnelCase
  {
    const char* Name;
    Graphic3d_Fresnel Fresnel;
    Graphic3d_Vec3 AtNormal;   //!< expected reflectance at normal incidence
    Graphic3d_Vec3 AtGrazing;  //!< expected reflectance at grazing incidence
  };

  std::ostream& operator<<(std::ostream& theStream, const FresnelCase& theCase) { return theStream << theCase.Name; }

  float dielectricF0(const float theIndex)
  {
    return ((theIndex - 1.0f) / (theIndex + 1.0f)) * ((theIndex - 1.0f) / (theIndex + 1.0f));
  }

  float conductorF0(const float theN, const float theK)
  {
    return ((theN - 1.0f) * (theN - 1.0f) + theK * theK) / ((theN + 1.0f) * (theN + 1.0f) + theK * theK);
  }

  const FresnelCase THE_FRESNELS[] = {
    { "Default",        Graphic3d_Fresnel(),                                                      Graphic3d_Vec3(0.0f), Graphic3d_Vec3(0.0f) },
    { "Constant",       Graphic3d_Fresnel::CreateConstant(0.3f),                                  Graphic3d_Vec3(0.3f), Graphic3d_Vec3(0.3f) },
    { "ConstantAbove",  Graphic3d_Fresnel::CreateConstant(4.0f),                                  Graphic3d_Vec3(1.0f), Graphic3d_Vec3(1.0f) },
    { "Schlick",        Graphic3d_Fresnel::CreateSchlick(Graphic3d_Vec3(0.9f, 0.6f, 0.2f)),       Graphic3d_Vec3(0.9f, 0.6f, 0.2f), Graphic3d_Vec3(1.0f) },
    { "SchlickClamped", Graphic3d_Fresnel::CreateSchlick(Graphic3d_Vec3(-1.0f, 2.0f, 0.5f)),      Graphic3d_Vec3(0.0f, 1.0f, 0.5f), Graphic3d_Vec3(1.0f) },
    { "Glass",          Graphic3d_Fresnel::CreateDielectric(1.5f),                                Graphic3d_Vec3(dielectricF0(1.5f)), Graphic3d_Vec3(1.0f) },
    { "Diamond",        Graphic3d_Fresnel::CreateDielectric(2.42f),                               Graphic3d_Vec3(dielectricF0(2.42f)), Graphic3d_Vec3(1.0f) },
    { "Vacuum",         Graphic3d_Fresnel::CreateDielectric(1.0f),                                Graphic3d_Vec3(0.0f), Graphic3d_Vec3(0.0f) },
    { "BelowOne",       Graphic3d_Fresnel::CreateDielectric(0.5f),                                Graphic3d_Vec3(0.0f), Graphic3d_Vec3(0.0f) },
    { "Gold",           Graphic3d_Fresnel::CreateConductor(Graphic3d_Vec3(0.18f, 0.42f, 1.37f), Graphic3d_Vec3(3.42f, 2.35f, 1.77f)),
                        Graphic3d_Vec3(conductorF0(0.18f, 3.42f), conductorF0(0.42f, 2.35f), conductorF0(1.37f, 1.77f)), Graphic3d_Vec3(1.0f) },
    { "Aluminium",      Graphic3d_Fresnel::CreateConductor(1.2f, 7.0f),                           Graphic3d_Vec3(conductorF0(1.2f, 7.0f)), Graphic3d_Vec3(1.0f) },
  };

  class FresnelTest : public ::testing::TestWithParam<FresnelCase> {};
}

TEST_P(FresnelTest, ReflectanceAtTheEndsAndInRange)
{
  const FresnelCase& aCase = GetParam();
  const Graphic3d_Vec3 aNormal = aCase.Fresnel.Reflectance(1.0f);
  const Graphic3d_Vec3 aGrazing = aCase.Fresnel.Reflectance(0.0f);
  for (int aComp = 0; aComp < 3; ++aComp)
  {
    EXPECT_NEAR(aCase.AtNormal[aComp], aNormal[aComp], 1.0e-5f) << aComp;
    EXPECT_NEAR(aCase.AtGrazing[aComp], aGrazing[aComp], 1.0e-5f) << aComp;
  }
  // Physical models never reflect less at a flatter angle (the dielectric's
  // Brewster dip concerns one polarisation only), and stay within 0..1.
  Graphic3d_Vec3 aPrevious = aNormal;
  for (float aCos = 1.0f; aCos >= 0.0f; aCos -= 0.05f)
  {
    const Graphic3d_Vec3 aValue = aCase.Fresnel.Reflectance(aCos);
    for (int aComp = 0; aComp < 3; ++aComp)
    {
      EXPECT_GE(aValue[aComp], 0.0f);
      EXPECT_LE(aValue[aComp], 1.0f);
      if (aCase.Fresnel.FresnelType() != Graphic3d_FM_CONDUCTOR)
      {
        EXPECT_GE(aValue[aComp], aPrevious[aComp] - 1.0e-5f) << aCos;
      }
    }
    aPrevious = aValue;
  }
  // Cosines outside 0..1 are clamped.
  EXPECT_TRUE(aCase.Fresnel.Reflectance(2.0f) == aNormal);
  EXPECT_TRUE(aCase.Fresnel.Reflectance(-1.0f) == aGrazing);
}

INSTANTIATE_TEST_SUITE_P(Graphic3d_Fresnel, FresnelTest, ::testing::ValuesIn(THE_FRESNELS),
                         [](const ::testing::TestParamInfo<FresnelCase>& theInfo) { return std::string(theInfo.param.Name); });

namespace
{
  struct FactoryCase
  {
    const char* Name;
    Graphic3d_BSDF Bsdf;
    float EnergyBound;
    Graphic3d_FresnelModel BaseModel;
  };

  std::ostream& operator<<(std::ostream& theStream, const FactoryCase& theCase) { return theStream << theCase.Name; }

  const FactoryCase THE_FACTORIES[] = {
    { "Default",     Graphic3d_BSDF(),                                                             0.0f, Graphic3d_FM_CONSTANT },
    { "Diffuse",     Graphic3d_BSDF::CreateDiffuse(Graphic3d_Vec3(0.8f, 0.5f, 0.2f)),              0.8f, Graphic3d_FM_CONSTANT },
    { "Metallic",    Graphic3d_BSDF::CreateMetallic(Graphic3d_Vec3(0.9f), Graphic3d_Fresnel::CreateConductor(1.2f, 7.0f), 0.3f),
                                                                                                    0.9f, Graphic3d_FM_CONDUCTOR },
    { "Transparent", Graphic3d_BSDF::CreateTransparent(Graphic3d_Vec3(0.7f), Graphic3d_Vec3(1.0f, 0.5f, 0.5f), 0.2f),
                                                                                                    0.7f, Graphic3d_FM_CONSTANT },
    // Reflection and refraction share the light: the bound is the weight, not twice it.
    { "Glass",       Graphic3d_BSDF::CreateGlass(Graphic3d_Vec3(1.0f), Graphic3d_Vec3(0.2f, 0.8f, 0.2f), 0.5f, 1.5f),
                                                                                                    1.0f, Graphic3d_FM_DIELECTRIC },
  };

  class FactoryTest : public ::testing::TestWithParam<FactoryCase> {};
}

TEST_P(FactoryTest, BoundsAndNormalizeIsIdle)
{
  const FactoryCase& aCase = GetParam();
  EXPECT_NEAR(aCase.EnergyBound, aCase.Bsdf.EnergyBound(), 1.0e-6f);
  EXPECT_EQ(aCase.BaseModel, aCase.Bsdf.FresnelBase.FresnelType());
  Graphic3d_BSDF aCopy = aCase.Bsdf;
  aCopy.Normalize();
  EXPECT_TRUE(aCopy == aCase.Bsdf); // already energy conserving
}

INSTANTIATE_TEST_SUITE_P(Graphic3d_BSDF, FactoryTest, ::testing::ValuesIn(THE_FACTORIES),
                         [](const ::testing::TestParamInfo<FactoryCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(Graphic3d_BSDF, FactoriesPlaceTheirParts)
{
  const Graphic3d_BSDF aGlass = Graphic3d_BSDF::CreateGlass(Graphic3d_Vec3(0.9f), Graphic3d_Vec3(0.1f, 0.2f, 0.3f), 0.5f, 1.7f);
  EXPECT_TRUE(aGlass.Kt == Graphic3d_Vec3(0.9f));
  EXPECT_TRUE(aGlass.Ks == Graphic3d_Vec4(0.9f, 0.9f, 0.9f, 0.0f));
  EXPECT_TRUE(aGlass.Absorption == Graphic3d_Vec4(0.1f, 0.2f, 0.3f, 0.5f));
  EXPECT_FLOAT_EQ(1.7f, aGlass.FresnelBase.Parameters().y());
  EXPECT_TRUE(aGlass.Kd == Graphic3d_Vec3(0.0f));

  const Graphic3d_BSDF aMetal = Graphic3d_BSDF::CreateMetallic(Graphic3d_Vec3(0.5f), Graphic3d_Fresnel::CreateSchlick(Graphic3d_Vec3(0.9f)), 0.25f);
  EXPECT_FLOAT_EQ(0.25f, aMetal.Ks.w());
  EXPECT_EQ(Graphic3d_FM_SCHLICK, aMetal.FresnelBase.FresnelType());
  EXPECT_EQ(Graphic3d_FM_CONSTANT, aMetal.FresnelCoat.FresnelType());
  EXPECT_TRUE(aMetal.FresnelCoat.Reflectance(1.0f) == Graphic3d_Vec3(0.0f)); // no coat
}

TEST(Graphic3d_BSDF, NormalizeConservesEnergyAndProportions)
{
  // Random weights, many of them far beyond 1: afterwards the bound holds,
  // the base weights keep their ratios and nothing is negative.
  std::mt19937 aGenerator(12345);
  std::uniform_real_distribution<float> aWeight(-0.5f, 3.0f);
  for (int anIter = 0; anIter < 500; ++anIter)
  {
    Graphic3d_BSDF aBsdf;
    aBsdf.Kd = Graphic3d_Vec3(aWeight(aGenerator), aWeight(aGenerator), aWeight(aGenerator));
    aBsdf.Ks = Graphic3d_Vec4(aWeight(aGenerator), aWeight(aGenerator), aWeight(aGenerator), aWeight(aGenerator));
    aBsdf.Kt = Graphic3d_Vec3(aWeight(aGenerator), aWeight(aGenerator), aWeight(aGenerator));
    aBsdf.Kc = Graphic3d_Vec4(aWeight(aGenerator), aWeight(aGenerator), aWeight(aGenerator), aWeight(aGenerator));
    if (anIter % 2 == 0)
      aBsdf.FresnelBase = Graphic3d_Fresnel::CreateDielectric(1.5f);
    const Graphic3d_BSDF aBefore = aBsdf;
    aBsdf.Normalize();

    EXPECT_LE(aBsdf.EnergyBound(), 1.0f + 1.0e-5f);
    for (int aComp = 0; aComp < 3; ++aComp)
    {
      EXPECT_GE(aBsdf.Kd[aComp], 0.0f);
      EXPECT_GE(aBsdf.Kt[aComp], 0.0f);
      EXPECT_GE(aBsdf.Kc[aComp], 0.0f);
      EXPECT_LE(aBsdf.Kc[aComp], 1.0f);
      const float aScale = aBefore.Kd[aComp] > 0.0f ? aBsdf.Kd[aComp] / aBefore.Kd[aComp] : -1.0f;
      const float aScaleT = aBefore.Kt[aComp] > 0.0f ? aBsdf.Kt[aComp] / aBefore.Kt[aComp] : -1.0f;
      if (aScale > 0.0f && aScaleT > 0.0f)
      {
        EXPECT_NEAR(aScale, aScaleT, 1.0e-5f);
      }
    }
    EXPECT_GE(aBsdf.Ks.w(), 0.0f);
    EXPECT_LE(aBsdf.Ks.w(), 1.0f);
    EXPECT_TRUE(aBsdf.FresnelBase == aBefore.FresnelBase);
  }
}

TEST(Graphic3d_BSDF, MetallicRoughnessConservesWithoutNormalize)
{
  std::mt19937 aGenerator(777);
  std::uniform_real_distribution<float> aUnit(0.0f, 1.0f);
  for (int anIter = 0; anIter < 500; ++anIter)
  {
    Graphic3d_PBRMaterial aPbr;
    aPbr.SetColor(Quantity_ColorRGBA(aUnit(aGenerator), aUnit(aGenerator), aUnit(aGenerator), aUnit(aGenerator)));
    aPbr.SetMetallic(aUnit(aGenerator));
    aPbr.SetRoughness(aUnit(aGenerator));
    aPbr.SetIOR(1.0f + 2.0f * aUnit(aGenerator));
    const Graphic3d_BSDF aBsdf = Graphic3d_BSDF::CreateMetallicRoughness(aPbr);
    EXPECT_LE(aBsdf.EnergyBound(), 1.0f + 1.0e-5f);
    EXPECT_FLOAT_EQ(aPbr.Roughness(), aBsdf.Ks.w());
    EXPECT_NEAR(1.0f - aPbr.Alpha(), aBsdf.Kt.x(), 1.0e-6f);
  }

  // A pure metal reflects its colour and scatters nothing; a dielectric
  // reflects the 4 % of an index of 1.5 and scatters the rest of its colour.
  Graphic3d_PBRMaterial aGold;
  aGold.SetColor(Quantity_ColorRGBA(1.0f, 0.766f, 0.336f, 1.0f));
  aGold.SetMetallic(1.0f);
  aGold.SetEmission(Graphic3d_Vec3(0.1f, 0.0f, 0.0f));
  const Graphic3d_BSDF aMetal = Graphic3d_BSDF::CreateMetallicRoughness(aGold);
  EXPECT_TRUE(aMetal.Kd == Graphic3d_Vec3(0.0f));
  EXPECT_NEAR(0.766f, aMetal.Ks.g(), 1.0e-6f);
  EXPECT_TRUE(aMetal.Le == Graphic3d_Vec3(0.1f, 0.0f, 0.0f));

  Graphic3d_PBRMaterial aPlastic;
  aPlastic.SetColor(Quantity_ColorRGBA(0.5f, 0.5f, 0.5f, 1.0f));
  const Graphic3d_BSDF aDielectric = Graphic3d_BSDF::CreateMetallicRoughness(aPlastic);
  EXPECT_NEAR(0.04f, aDielectric.Ks.r(), 1.0e-6f);
  EXPECT_NEAR(0.5f * 0.96f, aDielectric.Kd.r(), 1.0e-6f);
  EXPECT_TRUE(aDielectric.Kt == Graphic3d_Vec3(0.0f));
}

TEST(Graphic3d_PBRMaterial, RoughnessMappingAndClamps)
{
  EXPECT_FLOAT_EQ(Graphic3d_PBRMaterial::MinRoughness(), Graphic3d_PBRMaterial::Roughness(0.0f));
  EXPECT_FLOAT_EQ(1.0f, Graphic3d_PBRMaterial::Roughness(1.0f));
  EXPECT_FLOAT_EQ(0.505f, Graphic3d_PBRMaterial::Roughness(0.5f));
  EXPECT_FLOAT_EQ(1.0f, Graphic3d_PBRMaterial::Roughness(5.0f));

  const Graphic3d_PBRMaterial aDefault;
  EXPECT_FLOAT_EQ(1.0f, aDefault.Alpha());
  EXPECT_FLOAT_EQ(0.0f, aDefault.Metallic());
  EXPECT_FLOAT_EQ(1.0f, aDefault.NormalizedRoughness());
  EXPECT_FLOAT_EQ(1.5f, aDefault.IOR());

  const struct
  {
    const char* Name;
    std::function<float(Graphic3d_PBRMaterial&)> Apply;
    float Expected;
  } THE_CASES[] = {
    { "MetallicAbove",  [](Graphic3d_PBRMaterial& thePbr) { thePbr.SetMetallic(1.5f); return thePbr.Metallic(); }, 1.0f },
    { "MetallicNaN",    [](Graphic3d_PBRMaterial& thePbr) { thePbr.SetMetallic(std::nanf("")); return thePbr.Metallic(); }, 0.0f },
    { "RoughnessBelow", [](Graphic3d_PBRMaterial& thePbr) { thePbr.SetRoughness(-2.0f); return thePbr.NormalizedRoughness(); }, 0.0f },
    { "RoughnessShader",[](Graphic3d_PBRMaterial& thePbr) { thePbr.SetRoughness(0.0f); return thePbr.Roughness(); }, 0.01f },
    { "AlphaAbove",     [](Graphic3d_PBRMaterial& thePbr) { thePbr.SetAlpha(3.0f); return thePbr.Alpha(); }, 1.0f },
    { "ColorAlpha",     [](Graphic3d_PBRMaterial& thePbr) { thePbr.SetColor(Quantity_ColorRGBA(1.0f, 1.0f, 1.0f, -1.0f)); return thePbr.Alpha(); }, 0.0f },
    { "IorBelow",       [](Graphic3d_PBRMaterial& thePbr) { thePbr.SetIOR(0.2f); return thePbr.IOR(); }, 1.0f },
    { "IorAbove",       [](Graphic3d_PBRMaterial& thePbr) { thePbr.SetIOR(9.0f); return thePbr.IOR(); }, 3.0f },
    { "EmissionBelow",  [](Graphic3d_PBRMaterial& thePbr) { thePbr.SetEmission(Graphic3d_Vec3(-1.0f, 2.0f, 0.5f)); return thePbr.Emission().r(); }, 0.0f },
    { "EmissionAbove1", [](Graphic3d_PBRMaterial& thePbr) { thePbr.SetEmission(Graphic3d_Vec3(-1.0f, 2.0f, 0.5f)); return thePbr.Emission().g(); }, 2.0f },
  };
  for (const auto& aCase : THE_CASES)
  {
    Graphic3d_PBRMaterial aPbr;
    EXPECT_FLOAT_EQ(aCase.Expected, aCase.Apply(aPbr)) << aCase.Name;
  }

  Graphic3d_PBRMaterial aColored;
  aColored.SetAlpha(0.4f);
  aColored.SetColor(Quantity_Color(Quantity_NOC_RED));
  EXPECT_FLOAT_EQ(0.4f, aColored.Alpha()); // an RGB colour keeps the alpha
  EXPECT_TRUE(aColored != aDefault);
  aColored = aDefault;
  EXPECT_TRUE(aColored == aDefault);
}

TEST(Graphic3d_PBRMaterial, ConversionsFromBlinnPhong)
{
  const struct
  {
    const char* Name;
    Graphic3d_Vec3 Specular;
    float Metallic;
  } THE_METALLIC[] = {
    { "Black",      Graphic3d_Vec3(0.0f),               0.0f },
    { "Dielectric", Graphic3d_Vec3(0.04f),              0.0f },
    { "Half",       Graphic3d_Vec3(0.52f, 0.1f, 0.1f),  0.5f },
    { "Mirror",     Graphic3d_Vec3(1.0f),               1.0f },
    { "Overbright", Graphic3d_Vec3(3.0f, 0.0f, 0.0f),   1.0f },
  };
  for (const auto& aCase : THE_METALLIC)
    EXPECT_NEAR(aCase.Metallic, Graphic3d_PBRMaterial::MetallicFromSpecular(Quantity_Color(aCase.Specular)), 1.0e-6f) << aCase.Name;

  const Quantity_Color aWhite(NCollection_Vec3<float>(1.0f, 1.0f, 1.0f));
  EXPECT_FLOAT_EQ(1.0f, Graphic3d_PBRMaterial::RoughnessFromSpecular(Quantity_Color(NCollection_Vec3<float>(0.0f)), 1.0));
  EXPECT_FLOAT_EQ(1.0f, Graphic3d_PBRMaterial::RoughnessFromSpecular(aWhite, 0.0));
  // Shinier highlights are smoother, monotonically, and stay within 0..1.
  float aPrevious = 2.0f;
  for (double aShininess = 0.0; aShininess <= 1.0001; aShininess += 0.05)
  {
    const float aRoughness = Graphic3d_PBRMaterial::RoughnessFromSpecular(aWhite, aShininess);
    EXPECT_LT(aRoughness, aPrevious);
    EXPECT_GE(aRoughness, 0.0f);
    aPrevious = aRoughness;
  }
  EXPECT_LT(aPrevious, 0.5f);
}
