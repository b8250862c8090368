#include <XSUnits_Length.hxx>
#include <XSUnits_Precision.hxx>

#include <Interface_Static.hxx>
#include <Precision.hxx>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{
  const double THE_INF = std::numeric_limits<double>::infinity();
  const double THE_NAN = std::numeric_limits<double>::quiet_NaN();

  // The parameters these tests change, put back afterwards: they are
  // process-wide.
  class XSUnitsTest : public ::testing::Test
  {
  protected:
    void SetUp() override
    {
      for (const char* aName : THE_NAMES)
        mySaved.emplace_back(Interface_Static::CVal(aName));
    }
    void TearDown() override
    {
      for (size_t anIndex = 0; anIndex < mySaved.size(); ++anIndex)
        Interface_Static::SetCVal(THE_NAMES[anIndex], mySaved[anIndex].c_str());
    }
    static constexpr const char* THE_NAMES[] = { "xstep.quorvane.unit", "read.precision.mode", "read.precision.val",
                                                 "read.maxprecision.mode", "read.maxprecision.val",
                                                 "write.precision.mode", "write.precision.val" };
    std::vector<std::string> mySaved;
  };

  TEST_F(XSUnitsTest, ReadAndWriteScalesFollowTheWorkingUnit)
  {
    struct Case { const char* Name; const char* Working; double FileUnitInMM; double Read; int WriteUnit; double Write; };
    const Case aCases[] = {
      { "inch file into mm", "MM", 25.4, 25.4, 1, 1.0 / 25.4 },
      { "metre file into mm", "MM", 1000.0, 1000.0, 6, 0.001 },
      { "mm file into metres", "M", 1.0, 0.001, 2, 1000.0 },
      { "inch file into inches", "INCH", 25.4, 1.0, 1, 1.0 },
      { "no working unit keeps the file's", "??", 25.4, 1.0, 6, 1.0 },
      { "zero file unit", "MM", 0.0, 1.0, 3, 1.0 },
      { "negative file unit", "MM", -1.0, 1.0, 0, 1.0 },
      { "infinite file unit", "MM", THE_INF, 1.0, 12, 1.0 },
      { "NaN file unit", "MM", THE_NAN, 1.0, -1, 1.0 },
    };
    for (const Case& aCase : aCases)
    {
      SCOPED_TRACE(aCase.Name);
      ASSERT_TRUE(Interface_Static::SetCVal("xstep.quorvane.unit", aCase.Working));
      EXPECT_NEAR(aCase.Read, XSUnits_Length::ReadScale(aCase.FileUnitInMM), 1e-12 * aCase.Read);
      EXPECT_NEAR(aCase.Write, XSUnits_Length::WriteScale(aCase.WriteUnit), 1e-12 * aCase.Write);
    }
  }

  TEST_F(XSUnitsTest, UnitCodesAreFoundFromTheirLength)
  {
    const struct { double InMM; int Code; } aCases[] = {
      { 25.4, 1 }, { 1.0, 2 }, { 304.8, 4 }, { 1609344.0, 5 }, { 1000.0, 6 }, { 1.e6, 7 },
      { 0.0254, 8 }, { 0.001, 9 }, { 10.0, 10 }, { 2.54e-5, 11 },
      { 1000.0 * (1 + 1e-9), 6 }, { 2.0, 0 }, { 0.0, 0 }, { -25.4, 0 }, { THE_NAN, 0 }, { THE_INF, 0 },
    };
    for (const auto& aCase : aCases)
      EXPECT_EQ(aCase.Code, XSUnits_Length::UnitCode(aCase.InMM)) << aCase.InMM;
  }

  TEST_F(XSUnitsTest, ReadPrecisionTakesTheFileValueCappedWhenForced)
  {
    struct Case { const char* Name; const char* Mode; double User; const char* MaxMode; double Max; double File; double Precision; double MaxTolerance; };
    const Case aCases[] = {
      { "file value", "File", 1e-4, "Preferred", 1.0, 0.01, 0.01, 1.0 },
      { "file value over the max, preferred", "File", 1e-4, "Preferred", 1.0, 5.0, 5.0, 5.0 },
      { "file value over the max, forced", "File", 1e-4, "Forced", 1.0, 5.0, 1.0, 1.0 },
      { "user value", "User", 0.02, "Preferred", 1.0, 0.5, 0.02, 1.0 },
      { "zero file value falls back", "File", 0.03, "Preferred", 1.0, 0.0, 0.03, 1.0 },
      { "NaN file value falls back", "File", 0.03, "Preferred", 1.0, THE_NAN, 0.03, 1.0 },
      { "infinite file value falls back", "File", 0.03, "Forced", 0.5, THE_INF, 0.03, 0.5 },
      { "tiny file value is raised", "File", 1e-4, "Preferred", 1.0, 1e-30, Precision::Confusion(), 1.0 },
    };
    for (const Case& aCase : aCases)
    {
      SCOPED_TRACE(aCase.Name);
      ASSERT_TRUE(Interface_Static::SetCVal("read.precision.mode", aCase.Mode));
      ASSERT_TRUE(Interface_Static::SetRVal("read.precision.val", aCase.User));
      ASSERT_TRUE(Interface_Static::SetCVal("read.maxprecision.mode", aCase.MaxMode));
      ASSERT_TRUE(Interface_Static::SetRVal("read.maxprecision.val", aCase.Max));
      const double aPrecision = XSUnits_Precision::ReadPrecision(aCase.File);
      EXPECT_DOUBLE_EQ(aCase.Precision, aPrecision);
      EXPECT_DOUBLE_EQ(aCase.MaxTolerance, XSUnits_Precision::MaxTolerance(aPrecision));
    }
  }

  TEST_F(XSUnitsTest, WritePrecisionFollowsTheMode)
  {
    ASSERT_TRUE(Interface_Static::SetRVal("write.precision.val", 0.005));
    struct Case { const char* Mode; double Least; double Average; double Greatest; double Expected; };
    const Case aCases[] = {
      { "Least", 1e-6, 1e-4, 1e-2, 1e-6 },
      { "Average", 1e-6, 1e-4, 1e-2, 1e-4 },
      { "Greatest", 1e-6, 1e-4, 1e-2, 1e-2 },
      { "Session", 1e-6, 1e-4, 1e-2, 0.005 },
      { "Average", 1e-6, THE_NAN, 1e-2, 0.005 },
      { "Greatest", 1e-6, 1e-4, -1.0, 0.005 },
      { "Least", 0.0, 1e-4, 1e-2, 0.005 },
    };
    for (const Case& aCase : aCases)
    {
      ASSERT_TRUE(Interface_Static::SetCVal("write.precision.mode", aCase.Mode));
      EXPECT_DOUBLE_EQ(aCase.Expected, XSUnits_Precision::WritePrecision(aCase.Least, aCase.Average, aCase.Greatest))
        << aCase.Mode << " " << aCase.Average;
    }
  }
}
