#include "../Foundation/NCollection_TestTools.hxx"

#include <Graphic3d_MaterialAspect.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <limits>
#include <set>
#include <string>

namespace
{
  struct NamedCase
  {
    Graphic3d_NameOfMaterial Material;
    const char* Name;
  };

  std::ostream& operator<<(std::ostream& theStream, const NamedCase& theCase) { return theStream << theCase.Name; }

  // The order and the words are those the application shows for indexes 0 to 25.
  const NamedCase THE_NAMED[] = {
    { Graphic3d_NameOfMaterial_Brass,           "Brass" },
    { Graphic3d_NameOfMaterial_Bronze,          "Bronze" },
    { Graphic3d_NameOfMaterial_Copper,          "Copper" },
    { Graphic3d_NameOfMaterial_Gold,            "Gold" },
    { Graphic3d_NameOfMaterial_Pewter,          "Pewter" },
    { Graphic3d_NameOfMaterial_Plastered,       "Plastered" },
    { Graphic3d_NameOfMaterial_Plastified,      "Plastified" },
    { Graphic3d_NameOfMaterial_Silver,          "Silver" },
    { Graphic3d_NameOfMaterial_Steel,           "Steel" },
    { Graphic3d_NameOfMaterial_Stone,           "Stone" },
    { Graphic3d_NameOfMaterial_ShinyPlastified, "Shiny_plastified" },
    { Graphic3d_NameOfMaterial_Satin,           "Satined" },
    { Graphic3d_NameOfMaterial_Metalized,       "Metalized" },
    { Graphic3d_NameOfMaterial_Ionized,         "Ionized" },
    { Graphic3d_NameOfMaterial_Chrome,          "Chrome" },
    { Graphic3d_NameOfMaterial_Aluminum,        "Aluminium" },
    { Graphic3d_NameOfMaterial_Obsidian,        "Obsidian" },
    { Graphic3d_NameOfMaterial_Neon,            "Neon" },
    { Graphic3d_NameOfMaterial_Jade,            "Jade" },
    { Graphic3d_NameOfMaterial_Charcoal,        "Charcoal" },
    { Graphic3d_NameOfMaterial_Water,           "Water" },
    { Graphic3d_NameOfMaterial_Glass,           "Glass" },
    { Graphic3d_NameOfMaterial_Diamond,         "Diamond" },
    { Graphic3d_NameOfMaterial_Transparent,     "Transparent" },
    { Graphic3d_NameOfMaterial_DEFAULT,         "Default" },
    { Graphic3d_NameOfMaterial_UserDefined,     "UserDefined" },
  };

  class NamedMaterialTest : public ::testing::TestWithParam<NamedCase> {};

  std::string upperCase(std::string theText)
  {
    std::transform(theText.begin(), theText.end(), theText.begin(), [](unsigned char theChar) { return char(std::toupper(theChar)); });
    return theText;
  }
}

TEST_P(NamedMaterialTest, LookupsAgreeBothWays)
{
  const NamedCase& aCase = GetParam();
  const int aValue = int(aCase.Material);

  const Graphic3d_MaterialAspect aMat(aCase.Material);
  EXPECT_STREQ(aCase.Name, aMat.StringName());
  EXPECT_EQ(aCase.Material, aMat.Name());
  EXPECT_EQ(aCase.Material, aMat.RequestedName());
  EXPECT_STREQ(aCase.Name, Graphic3d_MaterialAspect::MaterialName(aValue + 1));
  EXPECT_EQ(aMat.MaterialType(), Graphic3d_MaterialAspect::MaterialType(aValue + 1));
  EXPECT_TRUE(aMat.MaterialType(aMat.MaterialType()));

  Graphic3d_NameOfMaterial aFound = Graphic3d_NameOfMaterial_Brass;
  EXPECT_TRUE(Graphic3d_MaterialAspect::MaterialFromName(aCase.Name, aFound));
  EXPECT_EQ(aCase.Material, aFound);
  EXPECT_EQ(aCase.Material, Graphic3d_MaterialAspect::MaterialFromName(upperCase(aCase.Name).c_str()));
}

TEST_P(NamedMaterialTest, ValuesAreConsistent)
{
  const Graphic3d_MaterialAspect aMat(GetParam().Material);
  // The PBR part mirrors the transparency and the refraction index.
  EXPECT_FLOAT_EQ(aMat.Alpha(), aMat.PBRMaterial().Alpha());
  EXPECT_FLOAT_EQ(1.0f - aMat.Transparency(), aMat.Alpha());
  EXPECT_FLOAT_EQ(aMat.RefractionIndex(), aMat.PBRMaterial().IOR());
  EXPECT_GE(aMat.Shininess(), 0.0f);
  EXPECT_LE(aMat.Shininess(), 1.0f);
  // The path tracer must not create light.
  EXPECT_LE(aMat.BSDF().EnergyBound(), 1.0f + 1.0e-6f);
  // Aspect materials take the object's colour; the colour editor divides by their red coefficient.
  if (aMat.MaterialType() == Graphic3d_MATERIAL_ASPECT)
  {
    EXPECT_GT(aMat.DiffuseColor().Red(), 0.0);
  }
  // Transparent materials let light through in the path tracer as well.
  if (aMat.Transparency() > 0.0f)
  {
    EXPECT_GT(aMat.BSDF().Kt.maxComp(), 0.0f);
  }
  else
  {
    EXPECT_EQ(0.0f, aMat.BSDF().Kt.maxComp());
  }
}

INSTANTIATE_TEST_SUITE_P(Graphic3d_MaterialAspect, NamedMaterialTest, ::testing::ValuesIn(THE_NAMED),
                         [](const ::testing::TestParamInfo<NamedCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(Graphic3d_MaterialAspect, TableShape)
{
  EXPECT_EQ(26, Graphic3d_MaterialAspect::NumberOfMaterials());
  for (int anIndex = 0; anIndex < 26; ++anIndex)
    EXPECT_EQ(anIndex, int(THE_NAMED[anIndex].Material)) << THE_NAMED[anIndex].Name; // rows in enumeration order
  // The presets offered to users (0 to 23) hold both kinds, and every name is distinct.
  std::set<std::string> aNames;
  int aNbPhysic = 0;
  for (int aValue = 0; aValue < 24; ++aValue)
  {
    const Graphic3d_MaterialAspect aMat = Graphic3d_MaterialAspect(Graphic3d_NameOfMaterial(aValue));
    aNbPhysic += aMat.MaterialType() == Graphic3d_MATERIAL_PHYSIC ? 1 : 0;
    aNames.insert(aMat.StringName());
  }
  EXPECT_GT(aNbPhysic, 0);
  EXPECT_LT(aNbPhysic, 24);
  EXPECT_EQ(24u, aNames.size());
  // Glass is transparent and refracts; the default material is the one of a default aspect.
  EXPECT_GT(Graphic3d_MaterialAspect(Graphic3d_NameOfMaterial_Glass).Transparency(), 0.0f);
  EXPECT_GT(Graphic3d_MaterialAspect(Graphic3d_NameOfMaterial_Glass).RefractionIndex(), 1.0f);
  EXPECT_EQ(Graphic3d_NameOfMaterial_DEFAULT, Graphic3d_MaterialAspect().Name());
  EXPECT_TRUE(Graphic3d_MaterialAspect() == Graphic3d_MaterialAspect(Graphic3d_NameOfMaterial_DEFAULT));
}

TEST(Graphic3d_MaterialAspect, NameLookupEdges)
{
  const struct
  {
    const char* Text;
    bool IsKnown;
    Graphic3d_NameOfMaterial Expected;
  } THE_CASES[] = {
    { "Plastic",   true,  Graphic3d_NameOfMaterial_Plastified },
    { "plaster",   true,  Graphic3d_NameOfMaterial_Plastered },
    { "SATIN",     true,  Graphic3d_NameOfMaterial_Satin },
    { "Aluminum",  true,  Graphic3d_NameOfMaterial_Aluminum },
    { "default",   true,  Graphic3d_NameOfMaterial_DEFAULT },
    { "Glas",      false, Graphic3d_NameOfMaterial_DEFAULT },
    { "Glass ",    false, Graphic3d_NameOfMaterial_DEFAULT },
    { "",          false, Graphic3d_NameOfMaterial_DEFAULT },
  };
  for (const auto& aCase : THE_CASES)
  {
    Graphic3d_NameOfMaterial aFound = Graphic3d_NameOfMaterial_Gold;
    EXPECT_EQ(aCase.IsKnown, bool(Graphic3d_MaterialAspect::MaterialFromName(aCase.Text, aFound))) << aCase.Text;
    EXPECT_EQ(aCase.IsKnown ? aCase.Expected : Graphic3d_NameOfMaterial_Gold, aFound) << aCase.Text;
    EXPECT_EQ(aCase.Expected, Graphic3d_MaterialAspect::MaterialFromName(aCase.Text)) << aCase.Text;
  }
  Graphic3d_NameOfMaterial aFound = Graphic3d_NameOfMaterial_Gold;
  EXPECT_FALSE(Graphic3d_MaterialAspect::MaterialFromName(nullptr, aFound));

  for (const int aRank : { 0, -1, 27 })
  {
    EXPECT_TRUE(RaisesFailure([aRank]() { Graphic3d_MaterialAspect::MaterialName(aRank); },
                              "Standard_OutOfRange", "Graphic3d_MaterialAspect: material rank is out of range"));
    EXPECT_TRUE(RaisesFailure([aRank]() { Graphic3d_MaterialAspect::MaterialType(aRank); },
                              "Standard_OutOfRange", "Graphic3d_MaterialAspect: material rank is out of range"));
  }
}

// Material names reach the kernel as integers from settings and files: one
// out of the table (a corrupted setting) gives the default material,
// whatever the optimiser may assume about the enumeration.
TEST(Graphic3d_MaterialAspect, OutOfRangeNamesGiveTheDefault)
{
  struct Case
  {
    const char* Name;
    int Value;
  };
  const Case THE_CASES[] = {
    { "one past the enum", Graphic3d_NameOfMaterial_UserDefined + 1 },
    { "next power of two", 32 },
    { "40",                40 },
    { "minus one",         -1 },
    { "lowest int",        std::numeric_limits<int>::min() },
    { "highest int",       std::numeric_limits<int>::max() },
  };
  const Graphic3d_MaterialAspect aDefault;
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const Graphic3d_MaterialAspect aStray(Graphic3d_NameOfMaterial(aCase.Value));
    EXPECT_EQ(Graphic3d_NameOfMaterial_DEFAULT, aStray.Name());
    EXPECT_EQ(Graphic3d_NameOfMaterial_DEFAULT, aStray.RequestedName());
    EXPECT_STREQ(aDefault.StringName(), aStray.StringName());
    EXPECT_TRUE(aStray == aDefault);
  }
}

TEST(Graphic3d_MaterialAspect, EditingMarksUserDefined)
{
  struct Edit
  {
    const char* Name;
    std::function<void(Graphic3d_MaterialAspect&)> Apply;
    bool IsUserDefined;
  };
  const Quantity_Color aRed(Quantity_NOC_RED);
  const Edit THE_EDITS[] = {
    { "Color",           [&](Graphic3d_MaterialAspect& theMat) { theMat.SetColor(aRed); },                        false },
    { "Transparency",    [](Graphic3d_MaterialAspect& theMat) { theMat.SetTransparency(0.3f); },                  false },
    { "Type",            [](Graphic3d_MaterialAspect& theMat) { theMat.SetMaterialType(Graphic3d_MATERIAL_ASPECT); }, false },
    { "Ambient",         [&](Graphic3d_MaterialAspect& theMat) { theMat.SetAmbientColor(aRed); },                 true },
    { "Diffuse",         [&](Graphic3d_MaterialAspect& theMat) { theMat.SetDiffuseColor(aRed); },                 true },
    { "Specular",        [&](Graphic3d_MaterialAspect& theMat) { theMat.SetSpecularColor(aRed); },                true },
    { "Emissive",        [&](Graphic3d_MaterialAspect& theMat) { theMat.SetEmissiveColor(aRed); },                true },
    { "Shininess",       [](Graphic3d_MaterialAspect& theMat) { theMat.SetShininess(0.1f); },                     true },
    { "RefractionIndex", [](Graphic3d_MaterialAspect& theMat) { theMat.SetRefractionIndex(1.9f); },               true },
    { "BSDF",            [](Graphic3d_MaterialAspect& theMat) { theMat.SetBSDF(Graphic3d_BSDF::CreateDiffuse(Graphic3d_Vec3(0.5f))); }, true },
    { "PBR",             [](Graphic3d_MaterialAspect& theMat) { Graphic3d_PBRMaterial aPbr; aPbr.SetMetallic(0.5f); theMat.SetPBRMaterial(aPbr); }, true },
  };
  for (const Edit& anEdit : THE_EDITS)
  {
    const Graphic3d_MaterialAspect aSilver(Graphic3d_NameOfMaterial_Silver);
    Graphic3d_MaterialAspect aMat = aSilver;
    EXPECT_TRUE(aMat == aSilver) << anEdit.Name;
    anEdit.Apply(aMat);
    EXPECT_TRUE(aMat.IsDifferent(aSilver)) << anEdit.Name;
    EXPECT_EQ(anEdit.IsUserDefined ? Graphic3d_NameOfMaterial_UserDefined : Graphic3d_NameOfMaterial_Silver, aMat.Name()) << anEdit.Name;
    EXPECT_EQ(Graphic3d_NameOfMaterial_Silver, aMat.RequestedName()) << anEdit.Name;
    EXPECT_STREQ("Silver", aMat.StringName()) << anEdit.Name;
    aMat.Reset();
    EXPECT_TRUE(aMat == aSilver) << anEdit.Name;
    EXPECT_EQ(Graphic3d_NameOfMaterial_Silver, aMat.Name()) << anEdit.Name;
  }

  // A name of its own makes the material user-defined without changing how it draws.
  Graphic3d_MaterialAspect aNamed(Graphic3d_NameOfMaterial_Gold);
  aNamed.SetMaterialName("Rose gold");
  EXPECT_STREQ("Rose gold", aNamed.StringName());
  EXPECT_EQ(Graphic3d_NameOfMaterial_UserDefined, aNamed.Name());
  EXPECT_TRUE(aNamed == Graphic3d_MaterialAspect(Graphic3d_NameOfMaterial_Gold));
}

TEST(Graphic3d_MaterialAspect, ColourAndTransparencyReachEveryForm)
{
  Graphic3d_MaterialAspect aPlastic(Graphic3d_NameOfMaterial_Plastified);
  const double aRatio = aPlastic.AmbientColor().Red() / aPlastic.DiffuseColor().Red();
  const Quantity_Color aGray(NCollection_Vec3<float>(0.5f, 0.5f, 0.5f));
  aPlastic.SetColor(aGray);
  EXPECT_TRUE(aPlastic.Color() == aGray);
  EXPECT_TRUE(aPlastic.DiffuseColor() == aGray);
  EXPECT_NEAR(0.5 * aRatio, aPlastic.AmbientColor().Red(), 1.0e-6);
  EXPECT_TRUE(aPlastic.PBRMaterial().Color().GetRGB() == aGray);

  aPlastic.SetTransparency(0.25f);
  EXPECT_FLOAT_EQ(0.75f, aPlastic.Alpha());
  EXPECT_FLOAT_EQ(0.75f, aPlastic.PBRMaterial().Alpha());
  EXPECT_TRUE(aPlastic.PBRMaterial().Color().GetRGB() == aGray); // alpha changes leave the colour

  // Setters clamp to the valid ranges instead of failing.
  const struct
  {
    const char* Name;
    std::function<float(Graphic3d_MaterialAspect&)> Apply;
    float Expected;
  } THE_CLAMPS[] = {
    { "TransparencyAbove", [](Graphic3d_MaterialAspect& theMat) { theMat.SetTransparency(1.5f); return theMat.Transparency(); }, 1.0f },
    { "TransparencyBelow", [](Graphic3d_MaterialAspect& theMat) { theMat.SetTransparency(-0.5f); return theMat.Transparency(); }, 0.0f },
    { "TransparencyNaN",   [](Graphic3d_MaterialAspect& theMat) { theMat.SetTransparency(std::nanf("")); return theMat.Transparency(); }, 0.0f },
    { "AlphaAbove",        [](Graphic3d_MaterialAspect& theMat) { theMat.SetAlpha(2.0f); return theMat.Alpha(); }, 1.0f },
    { "ShininessAbove",    [](Graphic3d_MaterialAspect& theMat) { theMat.SetShininess(3.0f); return theMat.Shininess(); }, 1.0f },
    { "ShininessBelow",    [](Graphic3d_MaterialAspect& theMat) { theMat.SetShininess(-1.0f); return theMat.Shininess(); }, 0.0f },
    { "IndexBelow",        [](Graphic3d_MaterialAspect& theMat) { theMat.SetRefractionIndex(0.5f); return theMat.RefractionIndex(); }, 1.0f },
    { "IndexAbove",        [](Graphic3d_MaterialAspect& theMat) { theMat.SetRefractionIndex(7.0f); return theMat.PBRMaterial().IOR(); }, 3.0f },
  };
  for (const auto& aCase : THE_CLAMPS)
  {
    Graphic3d_MaterialAspect aMat(Graphic3d_NameOfMaterial_Steel);
    EXPECT_EQ(aCase.Expected, aCase.Apply(aMat)) << aCase.Name;
  }
}

TEST(Graphic3d_MaterialAspect, DarkGreenGlassOfTheViewer)
{
  // The application's own glass: the named glass, recoloured, with a glass BSDF absorbing its colour.
  Graphic3d_MaterialAspect aGlass(Graphic3d_NameOfMaterial_Glass);
  const Quantity_Color aColor(NCollection_Vec3<float>(0.45f, 0.4f, 0.02745f));
  aGlass.SetColor(aColor);
  aGlass.SetBSDF(Graphic3d_BSDF::CreateGlass(Graphic3d_Vec3(1.0f), aGlass.DiffuseColor().Rgb(), 0.5f, aGlass.RefractionIndex()));
  EXPECT_EQ(Graphic3d_NameOfMaterial_UserDefined, aGlass.Name());
  EXPECT_EQ(Graphic3d_NameOfMaterial_Glass, aGlass.RequestedName());
  EXPECT_EQ(Graphic3d_FM_DIELECTRIC, aGlass.BSDF().FresnelBase.FresnelType());
  EXPECT_FLOAT_EQ(aGlass.RefractionIndex(), aGlass.BSDF().FresnelBase.Parameters().y());
  EXPECT_FLOAT_EQ(0.5f, aGlass.BSDF().Absorption.w());
  EXPECT_TRUE(Quantity_Color(aGlass.BSDF().Absorption.rgb()) == aColor);
  EXPECT_TRUE(aGlass.IsDifferent(Graphic3d_MaterialAspect(Graphic3d_NameOfMaterial_Glass)));
}
