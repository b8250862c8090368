#include <Standard_DimensionMismatch.hxx>
#include <Standard_NoSuchObject.hxx>
#include <UnitsAPI.hxx>
#include <UnitsMethods.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
  const double THE_PI = 3.14159265358979323846;

  struct UnitsMethodsGuard
  {
    double myWorking = UnitsMethods::GetQuorvaneLengthUnit();
    double myLength = UnitsMethods::LengthFactor();
    double myPlane = UnitsMethods::PlaneAngleFactor();
    double mySolid = UnitsMethods::SolidAngleFactor();
    ~UnitsMethodsGuard()
    {
      UnitsMethods::SetQuorvaneLengthUnit(myWorking);
      UnitsMethods::InitializeFactors(myLength, myPlane, mySolid);
    }
  };

  struct LocalSystemGuard
  {
    UnitsAPI_SystemUnits mySystem = UnitsAPI::LocalSystem();
    ~LocalSystemGuard() { UnitsAPI::SetLocalSystem(mySystem); }
  };
}

TEST(UnitsMethods, LengthFactorsOfUnitCodes)
{
  struct Row
  {
    int Code;
    double Millimetres;
    const char* Symbol;
  };
  const Row aRows[] = {
    { 1, 25.4, "in" },   { 2, 1.0, "mm" },         { 4, 304.8, "ft" }, { 5, 1609344.0, "mi" },
    { 6, 1000.0, "m" },  { 7, 1000000.0, "km" },   { 8, 0.0254, "mil" }, { 9, 0.001, "um" },
    { 10, 10.0, "cm" },  { 11, 0.0000254, "uin" },
  };
  for (const Row& aRow : aRows)
  {
    EXPECT_DOUBLE_EQ(UnitsMethods::GetLengthFactorValue(aRow.Code), aRow.Millimetres) << aRow.Code;
    EXPECT_STREQ(UnitsMethods::DumpLengthUnit(UnitsMethods_LengthUnit(aRow.Code)), aRow.Symbol);
    EXPECT_EQ(UnitsMethods::LengthUnitFromString(aRow.Symbol, true), UnitsMethods_LengthUnit(aRow.Code));
    // The unit is found back from its length in millimetres and in metres.
    EXPECT_STREQ(UnitsMethods::DumpLengthUnit(aRow.Millimetres), aRow.Symbol);
    EXPECT_STREQ(UnitsMethods::DumpLengthUnit(aRow.Millimetres / 1000.0, UnitsMethods_LengthUnit_Meter), aRow.Symbol);
  }
  EXPECT_STREQ(UnitsMethods::DumpLengthUnit(3.0), "UNDEFINED");
  EXPECT_STREQ(UnitsMethods::DumpLengthUnit(-1000.0), "UNDEFINED");
  EXPECT_STREQ(UnitsMethods::DumpLengthUnit(std::nan("")), "UNDEFINED");
}

// Unit codes come from files and exchange options as integers: code 3 (a
// unit named by text), 0 and codes out of the list count as millimetres and
// name no unit, whatever the optimiser may assume about the enumeration.
TEST(UnitsMethods, UnknownUnitCodesAreRefused)
{
  struct Case
  {
    const char* Name;
    int Code;
  };
  const Case THE_CASES[] = {
    { "undefined",           0 },
    { "named by text",       3 },
    { "one past the list",   12 },
    { "next power of two",   16 },
    { "1000",                1000 },
    { "minus one",           -1 },
    { "lowest int",          std::numeric_limits<int>::min() },
    { "highest int",         std::numeric_limits<int>::max() },
  };
  UnitsMethodsGuard aGuard;
  UnitsMethods::SetQuorvaneLengthUnit(UnitsMethods_LengthUnit_Meter);
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const UnitsMethods_LengthUnit aUnit = UnitsMethods_LengthUnit(aCase.Code);
    EXPECT_EQ(UnitsMethods::GetLengthFactorValue(aCase.Code), 1.0);
    EXPECT_STREQ(UnitsMethods::DumpLengthUnit(aUnit), "UNDEFINED");
    EXPECT_STREQ(UnitsMethods::DumpLengthUnit(1.0, aUnit), "UNDEFINED");
    EXPECT_EQ(UnitsMethods::GetLengthUnitScale(aUnit, UnitsMethods_LengthUnit_Meter), 1.0);
    EXPECT_EQ(UnitsMethods::GetLengthUnitScale(UnitsMethods_LengthUnit_Inch, aUnit), 1.0);
    EXPECT_EQ(UnitsMethods::GetQuorvaneLengthUnit(aUnit), 1000.0) << "in millimetres";
    UnitsMethods::SetQuorvaneLengthUnit(aCase.Code);
    EXPECT_EQ(UnitsMethods::GetQuorvaneLengthUnit(), 1000.0) << "the working unit is kept";
  }
}

TEST(UnitsMethods, ScaleBetweenUnits)
{
  struct Row
  {
    UnitsMethods_LengthUnit From, To;
    double Scale;
  };
  const Row aRows[] = {
    { UnitsMethods_LengthUnit_Millimeter, UnitsMethods_LengthUnit_Meter, 0.001 },
    { UnitsMethods_LengthUnit_Inch, UnitsMethods_LengthUnit_Millimeter, 25.4 },
    { UnitsMethods_LengthUnit_Foot, UnitsMethods_LengthUnit_Inch, 12.0 },
    { UnitsMethods_LengthUnit_Mile, UnitsMethods_LengthUnit_Foot, 5280.0 },
    { UnitsMethods_LengthUnit_Inch, UnitsMethods_LengthUnit_Mil, 1000.0 },
    { UnitsMethods_LengthUnit_Kilometer, UnitsMethods_LengthUnit_Micron, 1e9 },
    { UnitsMethods_LengthUnit_Centimeter, UnitsMethods_LengthUnit_Centimeter, 1.0 },
    { UnitsMethods_LengthUnit_Undefined, UnitsMethods_LengthUnit_Meter, 1.0 },
    { UnitsMethods_LengthUnit_Meter, UnitsMethods_LengthUnit_Undefined, 1.0 },
  };
  for (const Row& aRow : aRows)
  {
    EXPECT_NEAR(UnitsMethods::GetLengthUnitScale(aRow.From, aRow.To), aRow.Scale, aRow.Scale * 1e-12)
      << int(aRow.From) << " -> " << int(aRow.To);
  }
}

TEST(UnitsMethods, UnitFromText)
{
  struct Row
  {
    const char* Text;
    bool CaseSensitive;
    UnitsMethods_LengthUnit Unit;
  };
  const Row aRows[] = {
    { "mm", true, UnitsMethods_LengthUnit_Millimeter },
    { "MM", true, UnitsMethods_LengthUnit_Undefined },
    { "MM", false, UnitsMethods_LengthUnit_Millimeter },
    { "millimetre", true, UnitsMethods_LengthUnit_Millimeter },
    { "Inch", false, UnitsMethods_LengthUnit_Inch },
    { "feet", true, UnitsMethods_LengthUnit_Foot },
    { "micron", true, UnitsMethods_LengthUnit_Micron },
    { "M", false, UnitsMethods_LengthUnit_Meter },
    { "m ", true, UnitsMethods_LengthUnit_Undefined },
    { "", true, UnitsMethods_LengthUnit_Undefined },
    { "parsec", false, UnitsMethods_LengthUnit_Undefined },
  };
  for (const Row& aRow : aRows)
    EXPECT_EQ(UnitsMethods::LengthUnitFromString(aRow.Text, aRow.CaseSensitive), aRow.Unit) << '"' << aRow.Text << '"';
  EXPECT_EQ(UnitsMethods::LengthUnitFromString(nullptr, false), UnitsMethods_LengthUnit_Undefined);
}

TEST(UnitsMethods, WorkingUnitAndFactors)
{
  UnitsMethodsGuard aGuard;
  UnitsMethods::SetQuorvaneLengthUnit(UnitsMethods_LengthUnit_Meter);
  EXPECT_DOUBLE_EQ(UnitsMethods::GetQuorvaneLengthUnit(), 1000.0);
  EXPECT_DOUBLE_EQ(UnitsMethods::GetQuorvaneLengthUnit(UnitsMethods_LengthUnit_Meter), 1.0);
  UnitsMethods::SetQuorvaneLengthUnit(2.54, UnitsMethods_LengthUnit_Centimeter);
  EXPECT_DOUBLE_EQ(UnitsMethods::GetQuorvaneLengthUnit(UnitsMethods_LengthUnit_Inch), 1.0);
  // Nonsense values keep the unit.
  UnitsMethods::SetQuorvaneLengthUnit(0.0);
  UnitsMethods::SetQuorvaneLengthUnit(-5.0);
  UnitsMethods::SetQuorvaneLengthUnit(std::nan(""));
  UnitsMethods::SetQuorvaneLengthUnit(3);
  EXPECT_DOUBLE_EQ(UnitsMethods::GetQuorvaneLengthUnit(), 25.4);

  UnitsMethods::InitializeFactors(1000.0, 1.0, 1.0);
  EXPECT_EQ(UnitsMethods::LengthFactor(), 1000.0);
  EXPECT_EQ(UnitsMethods::PlaneAngleFactor(), 1.0);
  UnitsMethods::InitializeFactors(1.0, THE_PI / 180.0, 2.0);
  EXPECT_EQ(UnitsMethods::LengthFactor(), 1.0);
  EXPECT_EQ(UnitsMethods::PlaneAngleFactor(), THE_PI / 180.0);
  EXPECT_EQ(UnitsMethods::SolidAngleFactor(), 2.0);
}

TEST(UnitsAPI, ConversionTable)
{
  LocalSystemGuard aGuard;
  struct Row
  {
    UnitsAPI_SystemUnits System;
    const char* Unit;
    double Value;
    double ToSI;
    double ToLS;
  };
  const Row aRows[] = {
    { UnitsAPI_SI, "mm", 1500.0, 1.5, 1.5 },
    { UnitsAPI_MDTV, "mm", 1500.0, 1.5, 1500.0 },
    { UnitsAPI_MDTV, "m", 2.0, 2.0, 2000.0 },
    { UnitsAPI_MDTV, "in", 1.0, 0.0254, 25.4 },
    { UnitsAPI_MDTV, "deg", 180.0, THE_PI, 180.0 },
    { UnitsAPI_SI, "deg", 180.0, THE_PI, THE_PI },
    { UnitsAPI_MDTV, "rad", THE_PI, THE_PI, 180.0 },
    { UnitsAPI_MDTV, "m2", 1.0, 1.0, 1e6 },
    { UnitsAPI_MDTV, "cm**3", 1.0, 1e-6, 1000.0 },
    { UnitsAPI_MDTV, "l", 1.0, 1e-3, 1e6 },
    { UnitsAPI_MDTV, "N", 1.0, 1.0, 1000.0 },          // kg*mm/s2
    { UnitsAPI_MDTV, "MPa", 1.0, 1e6, 1000.0 },        // kg/(mm*s2)
    { UnitsAPI_MDTV, "kg/m^3", 1000.0, 1000.0, 1e-6 }, // kg/mm3
    { UnitsAPI_MDTV, "N.m", 2.0, 2.0, 2e6 },
    { UnitsAPI_SI, "km/h", 36.0, 10.0, 10.0 },
    { UnitsAPI_SI, "1/s", 5.0, 5.0, 5.0 },
    { UnitsAPI_MDTV, "rpm", 60.0, 2.0 * THE_PI, 360.0 },
    { UnitsAPI_DEFAULT, "ft", 1.0, 0.3048, 0.3048 },
    { UnitsAPI_MDTV, "( mm * s ) ** -1", 1.0, 1000.0, 1.0 },
  };
  for (const Row& aRow : aRows)
  {
    UnitsAPI::SetLocalSystem(aRow.System);
    EXPECT_NEAR(UnitsAPI::AnyToSI(aRow.Value, aRow.Unit), aRow.ToSI, std::abs(aRow.ToSI) * 1e-12) << aRow.Unit;
    EXPECT_NEAR(UnitsAPI::AnyToLS(aRow.Value, aRow.Unit), aRow.ToLS, std::abs(aRow.ToLS) * 1e-12) << aRow.Unit;
    EXPECT_NEAR(UnitsAPI::AnyFromSI(aRow.ToSI, aRow.Unit), aRow.Value, std::abs(aRow.Value) * 1e-12) << aRow.Unit;
    EXPECT_NEAR(UnitsAPI::AnyFromLS(aRow.ToLS, aRow.Unit), aRow.Value, std::abs(aRow.Value) * 1e-12) << aRow.Unit;
  }
}

TEST(UnitsAPI, QuantitiesAndCurrentUnits)
{
  LocalSystemGuard aGuard;
  UnitsAPI::SetLocalSystem(UnitsAPI_MDTV);
  EXPECT_EQ(UnitsAPI::LocalSystem(), UnitsAPI_MDTV);
  EXPECT_STREQ(UnitsAPI::CurrentUnit("LENGTH"), "mm");
  EXPECT_STREQ(UnitsAPI::CurrentUnit("plane angle"), "deg");
  EXPECT_STREQ(UnitsAPI::CurrentUnit("FORCE"), "kg*mm*s**-2");
  EXPECT_NEAR(UnitsAPI::LSToSI(90.0, "PLANE ANGLE"), THE_PI / 2.0, 1e-15);
  EXPECT_NEAR(UnitsAPI::SIToLS(1.0, "AREA"), 1e6, 1e-6);
  EXPECT_NEAR(UnitsAPI::CurrentToLS(3.0, "LENGTH"), 3.0, 1e-15);

  UnitsAPI::SetCurrentUnit("LENGTH", "in");
  EXPECT_STREQ(UnitsAPI::CurrentUnit("LENGTH"), "in");
  EXPECT_NEAR(UnitsAPI::CurrentToLS(2.0, "LENGTH"), 50.8, 1e-12);
  EXPECT_NEAR(UnitsAPI::CurrentToSI(2.0, "LENGTH"), 0.0508, 1e-15);
  EXPECT_NEAR(UnitsAPI::CurrentFromLS(50.8, "LENGTH"), 2.0, 1e-12);
  EXPECT_NEAR(UnitsAPI::CurrentFromSI(0.0508, "LENGTH"), 2.0, 1e-12);
  // The set unit survives a change of local system; its text stays valid.
  const char* aText = UnitsAPI::CurrentUnit("LENGTH");
  UnitsAPI::SetLocalSystem(UnitsAPI_SI);
  EXPECT_NEAR(UnitsAPI::CurrentToLS(2.0, "LENGTH"), 0.0508, 1e-15);
  UnitsAPI::SetCurrentUnit("LENGTH", "m");
  EXPECT_STREQ(aText, "in");
  EXPECT_STREQ(UnitsAPI::CurrentUnit("LENGTH"), "m");

  EXPECT_TRUE(UnitsAPI::Check("PRESSURE", "N/mm2"));
  EXPECT_TRUE(UnitsAPI::Check("Velocity", "km/h"));
  EXPECT_FALSE(UnitsAPI::Check("PRESSURE", "N"));
  EXPECT_FALSE(UnitsAPI::Check("LENGTH", "furlong"));
  EXPECT_FALSE(UnitsAPI::Check("WEIRDNESS", "m"));
  EXPECT_FALSE(UnitsAPI::Check(nullptr, "m"));
  EXPECT_FALSE(UnitsAPI::Check("LENGTH", nullptr));
}

TEST(UnitsAPI, BadInputIsRefusedWithAClearError)
{
  struct Row
  {
    const char* Unit;
  };
  const Row aRows[] = { { "" }, { "furlong" }, { "mm*" }, { "mm**" }, { "mm**x" }, { "(mm" }, { "mm)" }, { "m**1000" },
                        { "((((((((((((((((((((m))))))))))))))))))))" }, { "m m" }, { "2m" } };
  for (const Row& aRow : aRows)
  {
    EXPECT_THROW(UnitsAPI::AnyToSI(1.0, aRow.Unit), Standard_NoSuchObject) << '"' << aRow.Unit << '"';
  }
  EXPECT_THROW(UnitsAPI::AnyToSI(1.0, nullptr), Standard_NoSuchObject);
  try
  {
    UnitsAPI::AnyToLS(1.0, "furlong");
    FAIL() << "no exception";
  }
  catch (const Standard_NoSuchObject& theError)
  {
    EXPECT_STREQ(theError.GetMessageString(), "UnitsAPI: unknown unit \"furlong\"");
  }
  EXPECT_THROW(UnitsAPI::AnyToAny(1.0, "mm", "kg"), Standard_DimensionMismatch);
  EXPECT_NEAR(UnitsAPI::AnyToAny(1.0, "ft", "in"), 12.0, 1e-12);
  EXPECT_THROW(UnitsAPI::SetCurrentUnit("LENGTH", "s"), Standard_DimensionMismatch);
  EXPECT_THROW(UnitsAPI::SetCurrentUnit("NOTHING", "m"), Standard_NoSuchObject);
  EXPECT_THROW(UnitsAPI::LSToSI(1.0, "NOTHING"), Standard_NoSuchObject);
}
