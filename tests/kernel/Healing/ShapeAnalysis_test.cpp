// Shifts by whole periods: into [min, max) and into half a period around a
// target, exact multiples, and no shift for periods or values that are not
// usable.
#include <ShapeAnalysis.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
  const double THE_NAN = std::numeric_limits<double>::quiet_NaN();
  const double THE_INF = std::numeric_limits<double>::infinity();
  const double TWO_PI = 2.0 * M_PI;
}

TEST(ShapeAnalysis, AdjustToPeriod)
{
  struct Case
  {
    const char* Name;
    double Val, Min, Max, Shift;
  };
  const Case aCases[] = {
    {"inside", 1.0, 0.0, TWO_PI, 0.0},
    {"the low end stays", 0.0, 0.0, TWO_PI, 0.0},
    {"the high end goes down", TWO_PI, 0.0, TWO_PI, -TWO_PI},
    {"one period above", 7.0, 0.0, TWO_PI, -TWO_PI},
    {"three periods below", -3 * TWO_PI + 0.5, 0.0, TWO_PI, 3 * TWO_PI},
    {"just below the low end", -1e-12, 0.0, TWO_PI, TWO_PI},
    {"an arc start in degrees (DXF)", 400.0 / 180.0 * M_PI, 0.0, TWO_PI, -TWO_PI},
    {"another period", 12.5, 10.0, 12.0, -2.0},
    {"a negative range", -0.5, -3.0, -1.0, -2.0},
    {"null period", 5.0, 1.0, 1.0, 0.0},
    {"reversed range", 5.0, 2.0, 1.0, 0.0},
    {"NaN value", THE_NAN, 0.0, 1.0, 0.0},
    {"infinite value", THE_INF, 0.0, 1.0, 0.0},
    {"NaN bound", 1.0, THE_NAN, 1.0, 0.0},
    {"infinite period", 1.0, 0.0, THE_INF, 0.0},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    const double s = ShapeAnalysis::AdjustToPeriod(c.Val, c.Min, c.Max);
    EXPECT_NEAR(s, c.Shift, 1e-12);
    if (c.Max > c.Min && std::isfinite(c.Val))
    {
      EXPECT_GE(c.Val + s, c.Min);
      EXPECT_LT(c.Val + s, c.Max);
      // A whole multiple of the period.
      const double k = s / (c.Max - c.Min);
      EXPECT_NEAR(k, std::round(k), 1e-9);
    }
  }
}

TEST(ShapeAnalysis, AdjustByPeriod)
{
  struct Case
  {
    const char* Name;
    double Val, To, Period, Shift;
  };
  const Case aCases[] = {
    {"already near", 3.0, M_PI, TWO_PI, 0.0},
    {"a UV bound of a face next to PI", -0.5, M_PI, TWO_PI, TWO_PI},
    {"half a period below stays", M_PI - M_PI, M_PI, TWO_PI, 0.0},
    {"half a period above goes down", 2 * M_PI, M_PI, TWO_PI, -TWO_PI},
    {"a parameter across the seam", 6.2, 0.1, TWO_PI, -TWO_PI},
    {"many periods", 100.0, 0.0, 1.0, -100.0},
    {"zero period", 1.0, 0.0, 0.0, 0.0},
    {"negative period", 1.0, 0.0, -1.0, 0.0},
    {"NaN target", 1.0, THE_NAN, 1.0, 0.0},
    {"infinite value", -THE_INF, 0.0, 1.0, 0.0},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    const double s = ShapeAnalysis::AdjustByPeriod(c.Val, c.To, c.Period);
    EXPECT_NEAR(s, c.Shift, 1e-12);
    if (c.Period > 0.0 && std::isfinite(c.Val) && std::isfinite(c.To))
    {
      EXPECT_GE(c.Val + s, c.To - 0.5 * c.Period);
      EXPECT_LT(c.Val + s, c.To + 0.5 * c.Period);
    }
  }
}
