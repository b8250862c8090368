#include <AIS_ColorScale.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
  struct FindCase
  {
    const char* Name;
    double Value, Min, Max;
    int Count;
    bool Found;
    double Hue; //!< expected hue in degrees when found
  };

  // Default hue range 230 (blue) at the minimum to 0 (red) at the maximum:
  // the hue of interval k of n is 230 - 230 k / (n - 1).
  const FindCase THE_FIND_CASES[] = {
    {"Minimum", 0.0, 0.0, 10.0, 4096, true, 230.0},
    {"Maximum", 10.0, 0.0, 10.0, 4096, true, 0.0},
    {"SecondOfFive", 2.5, 0.0, 10.0, 5, true, 230.0 - 230.0 / 4.0},
    {"BoundaryGoesUp", 2.0, 0.0, 10.0, 5, true, 230.0 - 230.0 / 4.0},
    {"LastInterval", 9.99, 0.0, 10.0, 5, true, 0.0},
    {"OneColour", 7.0, 0.0, 10.0, 1, true, 230.0},
    {"EmptyRange", 3.0, 3.0, 3.0, 16, true, 230.0},
    {"BelowRange", -0.1, 0.0, 10.0, 16, false, 0.0},
    {"AboveRange", 10.1, 0.0, 10.0, 16, false, 0.0},
    {"ReversedRange", 5.0, 10.0, 0.0, 16, false, 0.0},
    {"NoInterval", 5.0, 0.0, 10.0, 0, false, 0.0},
    {"NotANumber", std::numeric_limits<double>::quiet_NaN(), 0.0, 10.0, 16, false, 0.0},
  };

  class AIS_ColorScaleFindTest : public ::testing::TestWithParam<FindCase>
  {
  };
}

TEST_P(AIS_ColorScaleFindTest, HueOfInterval)
{
  const FindCase& aCase = GetParam();
  const Quantity_Color aYellow(Quantity_NOC_YELLOW);
  Quantity_Color aColor = aYellow;
  const Standard_Boolean isFound = AIS_ColorScale::FindColor(aCase.Value, aCase.Min, aCase.Max, aCase.Count, aColor);
  ASSERT_EQ(isFound, aCase.Found);
  if (!aCase.Found)
  {
    EXPECT_FALSE(aColor.IsDifferent(aYellow)) << "a refused value leaves the colour as it was";
    return;
  }
  Standard_Real aH = 0.0, aL = 0.0, aS = 0.0;
  aColor.Values(aH, aL, aS, Quantity_TOC_HLS);
  EXPECT_NEAR(aH, aCase.Hue, 0.5);
}

INSTANTIATE_TEST_SUITE_P(Values, AIS_ColorScaleFindTest, ::testing::ValuesIn(THE_FIND_CASES),
                         [](const ::testing::TestParamInfo<FindCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(AIS_ColorScaleTest, EndsAreBlueAndRed)
{
  Quantity_Color aLow, aHigh;
  ASSERT_TRUE(AIS_ColorScale::FindColor(0.0, 0.0, 1.0, 4096, Graphic3d_Vec3d(230.0, 1.0, 1.0),
                                        Graphic3d_Vec3d(0.0, 1.0, 1.0), aLow));
  ASSERT_TRUE(AIS_ColorScale::FindColor(1.0, 0.0, 1.0, 4096, Graphic3d_Vec3d(230.0, 1.0, 1.0),
                                        Graphic3d_Vec3d(0.0, 1.0, 1.0), aHigh));
  EXPECT_GT(aLow.Blue(), aLow.Red());
  EXPECT_GT(aLow.Blue(), aLow.Green());
  EXPECT_GT(aHigh.Red(), 0.9);
  EXPECT_LT(aHigh.Green(), 0.1);
  EXPECT_LT(aHigh.Blue(), 0.1);
}

TEST(AIS_ColorScaleTest, ScaleSettingsAndCustomColours)
{
  quorvane::handle<AIS_ColorScale> aScale = new AIS_ColorScale();
  aScale->SetRange(10.0, -10.0);
  EXPECT_DOUBLE_EQ(aScale->GetMin(), -10.0);
  EXPECT_DOUBLE_EQ(aScale->GetMax(), 10.0);
  aScale->SetNumberOfIntervals(0);
  EXPECT_EQ(aScale->GetNumberOfIntervals(), 1);
  aScale->SetNumberOfIntervals(4);

  Quantity_Color aColor;
  ASSERT_TRUE(aScale->FindColor(-10.0, aColor));
  EXPECT_FALSE(aColor.IsDifferent(aScale->GetIntervalColor(1)));
  ASSERT_TRUE(aScale->FindColor(10.0, aColor));
  EXPECT_FALSE(aColor.IsDifferent(aScale->GetIntervalColor(4)));

  NCollection_Sequence<Quantity_Color> aColors;
  aColors.Append(Quantity_Color(Quantity_NOC_BLACK));
  aColors.Append(Quantity_Color(Quantity_NOC_WHITE));
  aColors.Append(Quantity_Color(Quantity_NOC_GREEN));
  aColors.Append(Quantity_Color(Quantity_NOC_RED));
  aScale->SetColors(aColors);
  ASSERT_TRUE(aScale->FindColor(1.0, aColor));
  EXPECT_FALSE(aColor.IsDifferent(Quantity_Color(Quantity_NOC_GREEN)));
  EXPECT_FALSE(aScale->FindColor(11.0, aColor));

  // Labels: the boundary values in the scale's format.
  aScale->SetFormat("%.1f");
  EXPECT_EQ(TCollection_AsciiString(aScale->GetLabel(0)), TCollection_AsciiString("-10.0"));
  EXPECT_EQ(TCollection_AsciiString(aScale->GetLabel(2)), TCollection_AsciiString("0.0"));
  EXPECT_EQ(TCollection_AsciiString(aScale->GetLabel(4)), TCollection_AsciiString("10.0"));

  // A format that does not print one number falls back to the default.
  const char* aBadFormats[] = {"%s", "%d", "%.1f %.1f", "no value", "%n", "%.2f%"};
  for (const char* aFormat : aBadFormats)
  {
    aScale->SetFormat(aFormat);
    EXPECT_EQ(TCollection_AsciiString(aScale->GetLabel(4)), TCollection_AsciiString("10")) << aFormat;
  }
  aScale->SetFormat("%+.2e %%");
  EXPECT_EQ(TCollection_AsciiString(aScale->GetLabel(4)), TCollection_AsciiString("+1.00e+01 %"));
}
