#include "ImportExportTestTools.h"

#include <UnitsTools.h>

#include <Interface_Static.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{

  struct UnitRow
  {
    LengthUnit Unit;
    const char* Text;
    double Millimetres;
  };

  const UnitRow THE_UNITS[] = {
    { LengthUnit_INCH, "INCH", 25.4 }, { LengthUnit_MM, "MM", 1.0 },          { LengthUnit_FT, "FT", 304.8 },
    { LengthUnit_MI, "MI", 1609344.0 }, { LengthUnit_M, "M", 1000.0 },        { LengthUnit_KM, "KM", 1000000.0 },
    { LengthUnit_MIL, "MIL", 0.0254 }, { LengthUnit_UM, "UM", 0.001 },        { LengthUnit_CM, "CM", 10.0 },
    { LengthUnit_UIN, "UIN", 0.0000254 },
  };

  //! A static option name not defined yet in this process: options live as
  //! long as the process, and a test run again (--gtest_repeat) would find
  //! its first run's definition and value.
  std::string freshKey(const char* theBase)
  {
    static int THE_RUN = 0;
    return std::string(theBase) + "." + std::to_string(++THE_RUN);
  }
}

TEST(UnitsTools, OptionTextsBothWays)
{
  for (const UnitRow& aRow : THE_UNITS)
  {
    EXPECT_STREQ(aRow.Text, UnitsTools::UnitsToOption(aRow.Unit));
    EXPECT_EQ(aRow.Unit, UnitsTools::OptionToUnits(aRow.Text));
  }
  EXPECT_STREQ("??", UnitsTools::UnitsToOption(LengthUnit_UNDEFINED));
  EXPECT_STREQ("", UnitsTools::UnitsToOption(LengthUnit(0)));
  EXPECT_STREQ("", UnitsTools::UnitsToOption(LengthUnit(12)));
  for (const char* aText : { "mm", "Inch", "", " MM", "METER" })
    EXPECT_EQ(LengthUnit_UNDEFINED, UnitsTools::OptionToUnits(aText)) << aText;
  EXPECT_EQ(LengthUnit_UNDEFINED, UnitsTools::OptionToUnits(nullptr));
}

TEST(UnitsTools, ScaleFactorsBetweenEveryPair)
{
  for (const UnitRow& aFrom : THE_UNITS)
  {
    for (const UnitRow& aTo : THE_UNITS)
    {
      const double anExpected = aFrom.Millimetres / aTo.Millimetres;
      EXPECT_NEAR(anExpected, UnitsTools::UnitsScaleFactor(aFrom.Unit, aTo.Unit), anExpected * 1e-12)
          << aFrom.Text << " -> " << aTo.Text;
    }
    EXPECT_EQ(1.0, UnitsTools::UnitsScaleFactor(aFrom.Unit, LengthUnit_UNDEFINED)) << aFrom.Text;
    EXPECT_EQ(1.0, UnitsTools::UnitsScaleFactor(LengthUnit_UNDEFINED, aFrom.Unit)) << aFrom.Text;
  }
  EXPECT_DOUBLE_EQ(0.001, UnitsTools::UnitsScaleFactor(LengthUnit_MM, LengthUnit_M));
  EXPECT_DOUBLE_EQ(25.4, UnitsTools::UnitsScaleFactor(LengthUnit_INCH, LengthUnit_MM));
}

TEST(UnitsTools, UnitOptionDefinitionAndValues)
{
  const std::string aKeyName = freshKey("test.units.unit");
  const char* aKey = aKeyName.c_str();
  ASSERT_FALSE(Interface_Static::IsPresent(aKey));
  UnitsTools::DefineStaticUnitsOption("XTEST", aKey, LengthUnit_CM);
  ASSERT_TRUE(Interface_Static::IsPresent(aKey));
  EXPECT_STREQ("CM", Interface_Static::CVal(aKey));
  EXPECT_EQ(int(LengthUnit_CM), Interface_Static::IVal(aKey));
  EXPECT_EQ(LengthUnit_CM, UnitsTools::StaticOptionUnits(aKey));

  // the integer value of every text equals the unit
  for (const UnitRow& aRow : THE_UNITS)
  {
    UnitsTools::SetStaticOptionUnits(aKey, aRow.Unit);
    EXPECT_STREQ(aRow.Text, Interface_Static::CVal(aKey));
    EXPECT_EQ(aRow.Unit, UnitsTools::StaticOptionUnits(aKey));
  }
  UnitsTools::SetStaticOptionUnits(aKey, LengthUnit_UNDEFINED);
  EXPECT_STREQ("??", Interface_Static::CVal(aKey));
  EXPECT_EQ(LengthUnit_UNDEFINED, UnitsTools::StaticOptionUnits(aKey));

  // a second definition keeps the first one and its current value
  UnitsTools::SetStaticOptionUnits(aKey, LengthUnit_FT);
  UnitsTools::DefineStaticUnitsOption("XOTHER", aKey, LengthUnit_MM);
  EXPECT_EQ(LengthUnit_FT, UnitsTools::StaticOptionUnits(aKey));

  // an option outside the table
  UnitsTools::DefineStaticUnitsOption("XTEST", "test.units.nodefault", LengthUnit(0));
  EXPECT_TRUE(Interface_Static::IsPresent("test.units.nodefault"));
  EXPECT_EQ(LengthUnit_UNDEFINED, UnitsTools::StaticOptionUnits("test.units.nodefault"));
  EXPECT_EQ(LengthUnit_UNDEFINED, UnitsTools::StaticOptionUnits("test.units.missing"));
}

TEST(UnitsTools, GuiUnitOption)
{
  UnitsTools::InitStatic();
  ASSERT_TRUE(Interface_Static::IsPresent("xstep.gui.unit"));
  const LengthUnit aBefore = UnitsTools::StaticOptionUnits("xstep.gui.unit");
  UnitsTools::SetStaticOptionUnits("xstep.gui.unit", LengthUnit_INCH);
  UnitsTools::InitStatic();
  EXPECT_EQ(LengthUnit_INCH, UnitsTools::StaticOptionUnits("xstep.gui.unit"));
  UnitsTools::SetStaticOptionUnits("xstep.gui.unit", aBefore);
}

TEST(UnitsTools, CoordSystemOption)
{
  const std::string aKeyName = freshKey("test.units.cs");
  const char* aKey = aKeyName.c_str();
  UnitsTools::DefineStaticCoordSystemOption("XTEST", aKey, RWMesh_CoordinateSystem_Yup);
  ASSERT_TRUE(Interface_Static::IsPresent(aKey));
  EXPECT_STREQ("Yup", Interface_Static::CVal(aKey));
  EXPECT_EQ(RWMesh_CoordinateSystem_Yup, UnitsTools::StaticOptionCoordSystem(aKey));

  const struct
  {
    const char* Text;
    RWMesh_CoordinateSystem System;
  } aCases[] = {
    { "Zup", RWMesh_CoordinateSystem_Zup },
    { "Yup", RWMesh_CoordinateSystem_Yup },
    { "??", RWMesh_CoordinateSystem_Undefined },
  };
  for (const auto& aCase : aCases)
  {
    ASSERT_TRUE(Interface_Static::SetCVal(aKey, aCase.Text)) << aCase.Text;
    EXPECT_EQ(aCase.System, UnitsTools::StaticOptionCoordSystem(aKey)) << aCase.Text;
  }
  for (int aValue : { -1, 2, 7 })
  {
    Interface_Static::SetIVal(aKey, aValue);
    EXPECT_EQ(RWMesh_CoordinateSystem_Undefined, UnitsTools::StaticOptionCoordSystem(aKey)) << aValue;
  }

  // never redefined
  Interface_Static::SetIVal(aKey, 0);
  UnitsTools::DefineStaticCoordSystemOption("XTEST", aKey, RWMesh_CoordinateSystem_Yup);
  EXPECT_EQ(RWMesh_CoordinateSystem_Zup, UnitsTools::StaticOptionCoordSystem(aKey));
  EXPECT_EQ(RWMesh_CoordinateSystem_Undefined, UnitsTools::StaticOptionCoordSystem("test.units.cs.missing"));
}

TEST(UnitsTools, WorkingUnitInMeters)
{
  IETest::WorkingUnitGuard aGuard;
  const struct
  {
    const char* Text;
    double Meters;
  } aCases[] = { { "MM", 0.001 }, { "M", 1.0 }, { "INCH", 0.0254 }, { "??", 1.0 } };
  for (const auto& aCase : aCases)
  {
    ASSERT_TRUE(Interface_Static::SetCVal("xstep.quorvane.unit", aCase.Text)) << aCase.Text;
    EXPECT_DOUBLE_EQ(aCase.Meters, UnitsTools::WorkingUnitInMeters()) << aCase.Text;
  }
}
