// Elementary curves: parameter round trips, derivatives against finite
// differences, periodic helpers and the placement of plane curves in 3D.
#include <ElCLib.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
  const gp_Ax2 THE_POS(gp_Pnt(1, -2, 3), gp_Dir(1, 1, 1), gp_Dir(1, -1, 0));
  const gp_Ax22d THE_POS2D(gp_Pnt2d(1, 2), gp_Dir2d(1, 1), gp_Dir2d(-1, 1));
  const gp_Ax22d THE_POS2D_INDIRECT(gp_Pnt2d(-1, 0), gp_Dir2d(0, 1), gp_Dir2d(1, 0));

  struct Curve3dCase
  {
    const char* Name;
    std::function<gp_Pnt(Standard_Real)> Value;
    std::function<gp_Vec(Standard_Real, Standard_Integer)> DN;
    std::function<Standard_Real(const gp_Pnt&)> Parameter;
    std::vector<Standard_Real> Params; // parameters that round-trip exactly
  };

  const std::vector<Curve3dCase>& curves3d()
  {
    static const gp_Lin THE_LIN(THE_POS.Axis());
    static const gp_Circ THE_CIRC(THE_POS, 2.5);
    static const gp_Elips THE_ELIPS(THE_POS, 4.0, 1.5);
    static const gp_Hypr THE_HYPR(THE_POS, 2.0, 3.0);
    static const gp_Parab THE_PARAB(THE_POS, 0.75);
    static const std::vector<Curve3dCase> THE_CASES = {
      { "Line", [](Standard_Real u) { return ElCLib::Value(u, THE_LIN); },
        [](Standard_Real u, Standard_Integer n) { return ElCLib::DN(u, THE_LIN, n); },
        [](const gp_Pnt& p) { return ElCLib::Parameter(THE_LIN, p); }, { -7.5, 0.0, 1e-3, 42.0 } },
      { "Circle", [](Standard_Real u) { return ElCLib::Value(u, THE_CIRC); },
        [](Standard_Real u, Standard_Integer n) { return ElCLib::DN(u, THE_CIRC, n); },
        [](const gp_Pnt& p) { return ElCLib::Parameter(THE_CIRC, p); }, { 0.0, 0.3, M_PI / 2, M_PI, 4.0, 2 * M_PI - 1e-9 } },
      { "Ellipse", [](Standard_Real u) { return ElCLib::Value(u, THE_ELIPS); },
        [](Standard_Real u, Standard_Integer n) { return ElCLib::DN(u, THE_ELIPS, n); },
        [](const gp_Pnt& p) { return ElCLib::Parameter(THE_ELIPS, p); }, { 0.0, 0.3, 1.7, M_PI, 5.5 } },
      { "Hyperbola", [](Standard_Real u) { return ElCLib::Value(u, THE_HYPR); },
        [](Standard_Real u, Standard_Integer n) { return ElCLib::DN(u, THE_HYPR, n); },
        [](const gp_Pnt& p) { return ElCLib::Parameter(THE_HYPR, p); }, { -2.0, 0.0, 0.4, 3.0 } },
      { "Parabola", [](Standard_Real u) { return ElCLib::Value(u, THE_PARAB); },
        [](Standard_Real u, Standard_Integer n) { return ElCLib::DN(u, THE_PARAB, n); },
        [](const gp_Pnt& p) { return ElCLib::Parameter(THE_PARAB, p); }, { -5.0, 0.0, 0.25, 8.0 } },
    };
    return THE_CASES;
  }

  class ElCLib_Curve3d : public testing::TestWithParam<Curve3dCase> {};
}

TEST_P(ElCLib_Curve3d, ParameterRoundTrip)
{
  const Curve3dCase& aCase = GetParam();
  for (const Standard_Real aU : aCase.Params)
  {
    const Standard_Real aBack = aCase.Parameter(aCase.Value(aU));
    EXPECT_TRUE(aCase.Value(aBack).IsEqual(aCase.Value(aU), 1e-12)) << aU;
    EXPECT_NEAR(0.0, std::remainder(aBack - aU, 2 * M_PI), 1e-12) << aU;
  }
}

TEST_P(ElCLib_Curve3d, DerivativesMatchFiniteDifferences)
{
  const Curve3dCase& aCase = GetParam();
  const Standard_Real aH = 1e-5;
  for (const Standard_Real aU : aCase.Params)
  {
    // Central differences of the value and of each derivative give the next one.
    const gp_Vec aD1Num(aCase.Value(aU - aH), aCase.Value(aU + aH));
    EXPECT_TRUE(aCase.DN(aU, 1).IsEqual(aD1Num / (2 * aH), 1e-6 * (1 + aD1Num.Magnitude() / (2 * aH)), 1e-5)) << aU;
    for (Standard_Integer aN = 1; aN <= 3; ++aN)
    {
      const gp_Vec aNum = (aCase.DN(aU + aH, aN) - aCase.DN(aU - aH, aN)) / (2 * aH);
      const gp_Vec anExact = aCase.DN(aU, aN + 1);
      EXPECT_NEAR(0.0, (aNum - anExact).Magnitude(), 1e-5 * (1 + anExact.Magnitude())) << aU << " order " << aN + 1;
    }
  }
  EXPECT_THROW(aCase.DN(0.0, 0), Standard_RangeError);
}

INSTANTIATE_TEST_SUITE_P(Table, ElCLib_Curve3d, testing::ValuesIn(curves3d()),
                         [](const testing::TestParamInfo<Curve3dCase>& theInfo) { return std::string(theInfo.param.Name); });

TEST(ElCLib_Test, D1D2D3AgreeWithDN)
{
  const gp_Elips anElips(THE_POS, 3.0, 2.0);
  gp_Pnt aP;
  gp_Vec aV1, aV2, aV3;
  ElCLib::D3(0.9, anElips, aP, aV1, aV2, aV3);
  EXPECT_TRUE(aP.IsEqual(ElCLib::Value(0.9, anElips), 0.0));
  EXPECT_TRUE(aV1.IsEqual(ElCLib::DN(0.9, anElips, 1), 0.0, 0.0));
  EXPECT_TRUE(aV2.IsEqual(ElCLib::DN(0.9, anElips, 2), 0.0, 0.0));
  EXPECT_TRUE(aV3.IsEqual(ElCLib::DN(0.9, anElips, 3), 0.0, 0.0));
  // Four derivatives of a circle bring it back to the first (period PI/2 in the order).
  const gp_Circ aCirc(THE_POS, 2.0);
  EXPECT_TRUE(ElCLib::DN(1.1, aCirc, 5).IsEqual(ElCLib::DN(1.1, aCirc, 1), 1e-14, 1e-14));
}

TEST(ElCLib_Test, CircleParameterOfOffCurvePointsAndRange)
{
  // A point off the circle gets the parameter of its direction from the centre, in [0, 2 PI).
  const gp_Circ aCirc(gp::XOY(), 1.0);
  EXPECT_NEAR(M_PI / 4, ElCLib::Parameter(aCirc, gp_Pnt(5, 5, 3)), 1e-15);
  EXPECT_NEAR(7 * M_PI / 4, ElCLib::Parameter(aCirc, gp_Pnt(5, -5, 0)), 1e-15);
  EXPECT_EQ(0.0, ElCLib::Parameter(aCirc, gp_Pnt(1, -1e-300, 0)));
  // The frame's X direction fixes where the parameter starts.
  const gp_Ax2 aTurned(gp::Origin(), gp::DZ(), gp::DY());
  EXPECT_NEAR(0.0, ElCLib::CircleParameter(aTurned, gp_Pnt(0, 2, 0)), 1e-15);
  EXPECT_NEAR(3 * M_PI / 2, ElCLib::CircleParameter(aTurned, gp_Pnt(2, 0, 0)), 1e-15);
}

TEST(ElCLib_Test, InPeriodAndAdjustPeriodic)
{
  struct Case
  {
    Standard_Real U, First, Last, Expected;
  };
  const Case aCases[] = { { 7.0, 0.0, 2 * M_PI, 7.0 - 2 * M_PI },
                          { -0.5, 0.0, 2 * M_PI, 2 * M_PI - 0.5 },
                          { 2 * M_PI, 0.0, 2 * M_PI, 0.0 },
                          { 1e6 + 0.25, 0.0, 1.0, 0.25 },
                          { -3.0, -1.0, 1.0, -1.0 } };
  for (const Case& aCase : aCases)
    EXPECT_NEAR(aCase.Expected, ElCLib::InPeriod(aCase.U, aCase.First, aCase.Last), 1e-9) << aCase.U;

  Standard_Real aU1 = 7.0, aU2 = 0.5;
  ElCLib::AdjustPeriodic(0.0, 2 * M_PI, 1e-9, aU1, aU2);
  EXPECT_NEAR(7.0 - 2 * M_PI, aU1, 1e-12);
  EXPECT_NEAR(0.5 + 2 * M_PI, aU2, 1e-12);
  EXPECT_GT(aU2, aU1);
  // Equal ends mean a whole turn, not an empty arc.
  Standard_Real aA = 1.0, aB = 1.0;
  ElCLib::AdjustPeriodic(0.0, 2 * M_PI, 1e-9, aA, aB);
  EXPECT_NEAR(2 * M_PI, aB - aA, 1e-12);
  // A start just below the end of the period is taken before the start.
  Standard_Real aC = 2 * M_PI - 1e-12, aD = 1.0;
  ElCLib::AdjustPeriodic(0.0, 2 * M_PI, 1e-9, aC, aD);
  EXPECT_LT(aC, 0.0);
  EXPECT_NEAR(1.0, aD, 1e-12);
}

TEST(ElCLib_Test, PlaneCurvesAgreeWithTheirPlacementIn3d)
{
  struct Case
  {
    const char* Name;
    gp_Ax22d Pos;
  };
  const Case aCases[] = { { "Direct", THE_POS2D }, { "Indirect", THE_POS2D_INDIRECT } };
  for (const Case& aCase : aCases)
  {
    const gp_Circ2d aCirc2d(aCase.Pos, 1.5);
    const gp_Elips2d anElips2d(aCase.Pos, 3.0, 1.0);
    const gp_Hypr2d aHypr2d(aCase.Pos, 1.0, 2.0);
    const gp_Parab2d aParab2d(aCase.Pos, 0.5);
    const gp_Circ aCirc = ElCLib::To3d(THE_POS, aCirc2d);
    const gp_Elips anElips = ElCLib::To3d(THE_POS, anElips2d);
    const gp_Hypr aHypr = ElCLib::To3d(THE_POS, aHypr2d);
    const gp_Parab aParab = ElCLib::To3d(THE_POS, aParab2d);
    for (const Standard_Real aU : { 0.0, 0.7, 2.0, 4.5 })
    {
      EXPECT_TRUE(ElCLib::To3d(THE_POS, ElCLib::Value(aU, aCirc2d)).IsEqual(ElCLib::Value(aU, aCirc), 1e-13)) << aCase.Name;
      EXPECT_TRUE(ElCLib::To3d(THE_POS, ElCLib::Value(aU, anElips2d)).IsEqual(ElCLib::Value(aU, anElips), 1e-13)) << aCase.Name;
      EXPECT_TRUE(ElCLib::To3d(THE_POS, ElCLib::Value(aU, aHypr2d)).IsEqual(ElCLib::Value(aU, aHypr), 1e-12)) << aCase.Name;
      EXPECT_TRUE(ElCLib::To3d(THE_POS, ElCLib::Value(aU, aParab2d)).IsEqual(ElCLib::Value(aU, aParab), 1e-12)) << aCase.Name;
      EXPECT_TRUE(ElCLib::To3d(THE_POS, ElCLib::DN(aU, aCirc2d, 1)).IsEqual(ElCLib::DN(aU, aCirc, 1), 1e-13, 1e-13));
      // Parameters read back in the plane (the periodic ones modulo 2 PI: rounding
      // may put a point at angle 0 just below 2 PI).
      EXPECT_NEAR(0.0, std::remainder(aU - ElCLib::Parameter(aCirc2d, ElCLib::Value(aU, aCirc2d)), 2 * M_PI), 1e-12);
      EXPECT_NEAR(0.0, std::remainder(aU - ElCLib::Parameter(anElips2d, ElCLib::Value(aU, anElips2d)), 2 * M_PI), 1e-12);
      EXPECT_NEAR(aU, ElCLib::Parameter(aHypr2d, ElCLib::Value(aU, aHypr2d)), 1e-12);
      EXPECT_NEAR(aU, ElCLib::Parameter(aParab2d, ElCLib::Value(aU, aParab2d)), 1e-12);
    }
  }
  // Lines: the 2D line through (1, 1) along X is the 3D line through the mapped point.
  const gp_Lin aLin = ElCLib::To3d(THE_POS, gp_Lin2d(gp_Pnt2d(1, 1), gp_Dir2d(1, 0)));
  EXPECT_TRUE(aLin.Direction().IsEqual(THE_POS.XDirection(), 1e-15));
  EXPECT_NEAR(2.0, ElCLib::Parameter(aLin, ElCLib::To3d(THE_POS, gp_Pnt2d(3, 1))), 1e-14);
  EXPECT_NEAR(-4.0, ElCLib::Parameter(gp_Lin2d(gp_Pnt2d(1, 1), gp_Dir2d(0, -1)), gp_Pnt2d(9, 5)), 1e-14);
}
