#include <STEPControl_Controller.hxx>
#include <STEPControl_SchemaTool.hxx>

#include <Interface_Static.hxx>

#include <gtest/gtest.h>

#include <string>

TEST(STEPControl_SchemaTool, SchemaOptionTakesTextsAndNumbers)
{
  STEPControl_Controller::Init();
  const std::string aSaved = Interface_Static::CVal("write.step.schema");
  // Texts (as the export sets them, case ignored) and numbers (as the
  // option page sets index + 1) select the same schemas.
  const struct { const char* Text; int Number; STEPControl_Schema Schema; } aCases[] = {
    { "AP214CD", 1, STEPControl_Schema_AP214CD },
    { "AP214DIS", 2, STEPControl_Schema_AP214DIS },
    { "ap203", 3, STEPControl_Schema_AP203 },
    { "AP214IS", 4, STEPControl_Schema_AP214IS },
    { "AP242DIS", 5, STEPControl_Schema_AP242DIS },
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Text);
    ASSERT_TRUE(Interface_Static::SetCVal("write.step.schema", aCase.Text));
    EXPECT_EQ(aCase.Number, Interface_Static::IVal("write.step.schema"));
    EXPECT_EQ(aCase.Schema, STEPControl_SchemaTool::WriteSchema());
    ASSERT_TRUE(Interface_Static::SetIVal("write.step.schema", 1));
    ASSERT_TRUE(Interface_Static::SetIVal("write.step.schema", aCase.Number));
    EXPECT_EQ(aCase.Schema, STEPControl_SchemaTool::WriteSchema());
    // The name written is read back as the same schema.
    EXPECT_EQ(aCase.Schema, STEPControl_SchemaTool::FromFileSchemaName(STEPControl_SchemaTool::FileSchemaName(aCase.Schema)));
  }
  EXPECT_FALSE(Interface_Static::SetCVal("write.step.schema", "AP999"));
  EXPECT_FALSE(Interface_Static::SetIVal("write.step.schema", 6));
  Interface_Static::SetCVal("write.step.schema", aSaved.c_str());
}

TEST(STEPControl_SchemaTool, SchemaOfFileNames)
{
  const struct { const char* Name; STEPControl_Schema Schema; } aCases[] = {
    { "CONFIG_CONTROL_DESIGN", STEPControl_Schema_AP203 },
    { "AP203_CONFIGURATION_CONTROLLED_3D_DESIGN_OF_MECHANICAL_PARTS_AND_ASSEMBLIES_MIM_LF  { 1 0 10303 403 3 1 4}", STEPControl_Schema_AP203 },
    { "AP242_MANAGED_MODEL_BASED_3D_ENGINEERING_MIM_LF { 1 0 10303 442 3 1 4 }", STEPControl_Schema_AP242DIS },
    { "automotive_design { 1 0 10303 214 1 1 1 1 }", STEPControl_Schema_AP214IS },
    { "AUTOMOTIVE_DESIGN", STEPControl_Schema_AP214IS },
    { "AUTOMOTIVE_DESIGN_CC2 { 1 2 10303 214 -1 1 5 4 }", STEPControl_Schema_AP214CD },
    { "AP209_MULTIDISCIPLINARY_ANALYSIS_AND_DESIGN_MIM_LF", STEPControl_Schema_AP214IS },
    { "", STEPControl_Schema_AP214IS },
  };
  for (const auto& aCase : aCases)
    EXPECT_EQ(aCase.Schema, STEPControl_SchemaTool::FromFileSchemaName(aCase.Name)) << aCase.Name;
  EXPECT_FALSE(STEPControl_SchemaTool::HasStyles(STEPControl_Schema_AP203));
  EXPECT_TRUE(STEPControl_SchemaTool::HasStyles(STEPControl_Schema_AP214CD));
  EXPECT_TRUE(STEPControl_SchemaTool::HasTessellation(STEPControl_Schema_AP242DIS));
  EXPECT_FALSE(STEPControl_SchemaTool::HasTessellation(STEPControl_Schema_AP214IS));
}
