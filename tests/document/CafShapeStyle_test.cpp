#include <CafShapeStyle.h>

#include <NCollection_DataMap.hxx>

#include <gtest/gtest.h>

namespace
{
  CafShapeStyle coloured(const Quantity_NameOfColor theColor)
  {
    CafShapeStyle aStyle;
    aStyle.SetColorSurf(Quantity_Color(theColor));
    aStyle.SetColorCurv(Quantity_Color(theColor));
    return aStyle;
  }

  quorvane::handle<Image_Texture> texture(const char* thePath)
  {
    return new Image_Texture(thePath);
  }
}

TEST(CafShapeStyleTest, HashAndEquality)
{
  const int anUpper = 101;
  struct Case
  {
    const char* Name;
    void (*Change)(CafShapeStyle&);
    bool IsEqual;
  };
  const Case aCases[] = {
    {"mass takes no part", [](CafShapeStyle& s) { s.Mass = 12.5f; }, true},
    {"collision takes no part", [](CafShapeStyle& s) { s.HasCollision = false; }, true},
    {"selection tells styles apart", [](CafShapeStyle& s) { s.IsSelected = true; }, false},
    {"dynamics tells styles apart", [](CafShapeStyle& s) { s.IsDynamic = true; }, false},
    {"mesh id tells styles apart", [](CafShapeStyle& s) { s.MeshId = 3; }, false},
    {"surface colour tells styles apart", [](CafShapeStyle& s) { s.SetColorSurf(Quantity_Color(Quantity_NOC_BLUE1)); },
     false},
    {"visibility tells styles apart", [](CafShapeStyle& s) { s.SetVisibility(false); }, false},
  };
  const CafShapeStyle aBase = coloured(Quantity_NOC_RED);
  const int aBaseHash = CafShapeStyle::HashCode(aBase, anUpper);
  ASSERT_GE(aBaseHash, 1);
  ASSERT_LE(aBaseHash, anUpper);
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    CafShapeStyle aChanged = aBase;
    aCase.Change(aChanged);
    EXPECT_EQ(CafShapeStyle::IsEqual(aBase, aChanged), aCase.IsEqual);
    EXPECT_EQ(CafShapeStyle::IsEqual(aChanged, aBase), aCase.IsEqual);
    const int aHash = CafShapeStyle::HashCode(aChanged, anUpper);
    EXPECT_GE(aHash, 1);
    EXPECT_LE(aHash, anUpper);
    // equal styles must land in the same bucket
    if (aCase.IsEqual)
    {
      EXPECT_EQ(aHash, aBaseHash);
    }
  }
}

TEST(CafShapeStyleTest, GroupsNodesAsAMapKey)
{
  NCollection_DataMap<CafShapeStyle, int, CafShapeStyle> aGroups;
  CafShapeStyle aHeavy = coloured(Quantity_NOC_RED);
  aHeavy.Mass = 100.0f;
  aGroups.Bind(coloured(Quantity_NOC_RED), 1);
  EXPECT_TRUE(aGroups.IsBound(aHeavy));
  CafShapeStyle aSelected = aHeavy;
  aSelected.IsSelected = true;
  EXPECT_FALSE(aGroups.IsBound(aSelected));
  aGroups.Bind(aSelected, 2);
  EXPECT_EQ(aGroups.Extent(), 2);
}

TEST(CafShapeStyleTest, BaseColorTexture)
{
  const quorvane::handle<Image_Texture> aPbrTex = texture("/tmp/pbr.png");
  const quorvane::handle<Image_Texture> aDiffuseTex = texture("/tmp/diffuse.png");
  struct Case
  {
    const char* Name;
    bool HasMaterial, HasPbr, PbrTexture, HasCommon, CommonTexture;
    const quorvane::handle<Image_Texture>* Expected; // nullptr: the null handle
  };
  const Case aCases[] = {
    {"no material", false, false, false, false, false, nullptr},
    {"PBR texture wins over the diffuse one", true, true, true, true, true, &aPbrTex},
    {"PBR part not defined gives the diffuse texture", true, false, true, true, true, &aDiffuseTex},
    {"PBR part without texture gives the diffuse texture", true, true, false, true, true, &aDiffuseTex},
    {"neither part has a texture", true, true, false, true, false, nullptr},
    {"common part not defined", true, false, false, false, true, nullptr},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    CafShapeStyle aStyle;
    if (aCase.HasMaterial)
    {
      quorvane::handle<XCAFDoc_VisMaterial> aMat = new XCAFDoc_VisMaterial();
      XCAFDoc_VisMaterialPBR aPbr;
      aPbr.IsDefined = aCase.HasPbr;
      if (aCase.PbrTexture)
        aPbr.BaseColorTexture = aPbrTex;
      aMat->SetPbrMaterial(aPbr);
      XCAFDoc_VisMaterialCommon aCommon;
      aCommon.IsDefined = aCase.HasCommon;
      if (aCase.CommonTexture)
        aCommon.DiffuseTexture = aDiffuseTex;
      aMat->SetCommonMaterial(aCommon);
      aStyle.SetMaterial(aMat);
    }
    const quorvane::handle<Image_Texture>& aGot = aStyle.BaseColorTexture();
    if (aCase.Expected == nullptr)
    {
      EXPECT_TRUE(aGot.IsNull());
    }
    else
    {
      EXPECT_EQ(aGot, *aCase.Expected);
    }
  }
}
