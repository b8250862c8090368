#include <CmdAdjustMaterial.h>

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
