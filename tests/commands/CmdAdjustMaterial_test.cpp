#include "CmdAppFixture.h"

#include <CmdAdjustMaterial.h>
#include <ClippingConfig.h>

#include <gtest/gtest.h>

TEST(CmdAdjustMaterial, MaterialByIndex)
{
  EXPECT_EQ(CmdAdjustMaterial::MaterialOf(0).Name(), Graphic3d_NameOfMaterial_Brass);
  EXPECT_EQ(CmdAdjustMaterial::MaterialOf(21).Name(), Graphic3d_NameOfMaterial_Glass);
  EXPECT_EQ(CmdAdjustMaterial::MaterialOf(24).Name(), Graphic3d_NameOfMaterial_DEFAULT);
  EXPECT_EQ(CmdAdjustMaterial::MaterialOf(-1).Name(), Graphic3d_NameOfMaterial_DEFAULT);
  EXPECT_EQ(CmdAdjustMaterial::MaterialOf(26).Name(), Graphic3d_NameOfMaterial_DEFAULT);
  // the dark-green glass absorbs its own colour
  const Graphic3d_MaterialAspect aGlass = CmdAdjustMaterial::MaterialOf(25);
  EXPECT_NEAR(aGlass.Color().Blue(), 0.02745, 1e-4);
  EXPECT_FLOAT_EQ(aGlass.BSDF().Absorption.w(), 0.5f);
  EXPECT_FLOAT_EQ(aGlass.BSDF().Absorption.g(), 0.4f);
}

// The model's shading turns fully transparent only while it hides behind a
// capping that really clips; the capping itself stays the opaque tinted glass.
TEST(CmdAdjustMaterial, ShadingAndCappingOfTheDefaultStyle)
{
  const struct
  {
    const char* Name;
    bool HideModel;
    bool Capping;
    int NbPlanes;
    bool IsHidden; //!< the shading material fully transparent
  } THE_CASES[] = {
    {"hidden behind one capped plane", true, true, 1, true},
    {"hidden behind three chained planes", true, true, 3, true},
    {"model shown", false, true, 1, false},
    {"capping off", true, false, 1, false},
    {"no plane", true, true, 0, false},
  };
  // the glass keeps its own transparency where the model is shown
  const float aGlassTransparency = CmdAdjustMaterial::MaterialOf(25).Transparency();
  ASSERT_GT(aGlassTransparency, 0.0f);
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    CmdTest::CmdTestItem anItem;
    ASSERT_NE(anItem.Viewer.get(), nullptr) << "no offscreen OpenGL context";
    VelkDefaultStyle& aStyle = *anItem.Viewer->DefaultStyle();
    aStyle.SetMaterialsMode(25);
    aStyle.SetHideModelWhenClipping(aCase.HideModel);
    aStyle.CappingPlane()->SetCapping(aCase.Capping);
    anItem.Viewer->ClippingConfiguration()->SetNbPlanes(aCase.NbPlanes, aCase.NbPlanes > 1);

    quorvane::handle<CmdAdjustMaterial> aCmd = new CmdAdjustMaterial(&anItem);
    EXPECT_EQ(aCmd->Perform(), 0);
    const Graphic3d_MaterialAspect& aShading = aStyle.ShadingAspect()->Material(Aspect_TOFM_FRONT_SIDE);
    const Graphic3d_MaterialAspect& aBack = aStyle.ShadingAspect()->Material(Aspect_TOFM_BACK_SIDE);
    const Graphic3d_MaterialAspect& aCapping = aStyle.CappingPlane()->CappingMaterial();
    EXPECT_FLOAT_EQ(aShading.Transparency(), aCase.IsHidden ? 1.0f : aGlassTransparency);
    EXPECT_FLOAT_EQ(aBack.Transparency(), aShading.Transparency());
    EXPECT_EQ(aShading.RequestedName(), Graphic3d_NameOfMaterial_Glass);
    EXPECT_NEAR(aShading.Color().Green(), 0.4, 1e-4);
    EXPECT_EQ(aCapping.RequestedName(), Graphic3d_NameOfMaterial_Glass);
    EXPECT_FLOAT_EQ(aCapping.Transparency(), 0.0f);
    EXPECT_NEAR(aCapping.Color().Red(), 0.45, 1e-4);
    EXPECT_FLOAT_EQ(aCapping.BSDF().Absorption.w(), 0.5f);
  }
}

// The item adjusts the material where the ray-tracing mode changes and where
// the model is to hide behind a capped plane.
class CmdAdjustMaterialItemTest : public CmdAppFixture
{
};

TEST_F(CmdAdjustMaterialItemTest, ItemAdjustsTheDefaultMaterial)
{
  VelkDefaultStyle& aStyle = *Zel().DefaultStyle();
  const auto aShading = [&]() { return aStyle.ShadingAspect()->Material(Aspect_TOFM_FRONT_SIDE); };
  const float aGlassTransparency = CmdAdjustMaterial::MaterialOf(25).Transparency();
  aStyle.SetMaterialsMode(25);
  ASSERT_NE(aShading().RequestedName(), Graphic3d_NameOfMaterial_Glass);
  Zel().setRaytracingRenderMode(1);
  EXPECT_EQ(aShading().RequestedName(), Graphic3d_NameOfMaterial_Glass);
  Zel().setRaytracingRenderMode(0);

  // no plane clips: the switch is kept, the model stays as it is
  Zel().SetClipPlaneHideModel(true);
  EXPECT_TRUE(aStyle.ToHideModelWhenClipping());
  EXPECT_FLOAT_EQ(aShading().Transparency(), aGlassTransparency);
  Zel().SetClipPlaneHideModel(false);

  Zel().ClippingConfiguration()->SetNbPlanes(1, false);
  aStyle.CappingPlane()->SetCapping(true);
  Zel().SetClipPlaneHideModel(true);
  EXPECT_FLOAT_EQ(aShading().Transparency(), 1.0f);
  EXPECT_FLOAT_EQ(aStyle.CappingPlane()->CappingMaterial().Transparency(), 0.0f);
  Zel().SetClipPlaneHideModel(false);
  EXPECT_FALSE(aStyle.ToHideModelWhenClipping());
  EXPECT_FLOAT_EQ(aShading().Transparency(), aGlassTransparency);
}
