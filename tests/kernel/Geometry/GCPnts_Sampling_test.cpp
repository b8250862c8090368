// Lengths of curves (lines, arcs and helices against closed forms, other
// curves against a dense independent quadrature) and the two samplers: every
// span keeps its deflection and its turn, measured densely between the
// points; the fewest points, the caps and bad input.
#include "Geom_BSplineTestTools.hxx"

#include <Adaptor3d_CurveOnSurface.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GCPnts_QuasiUniformDeflection.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_Parabola.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace
{
  const gp_Ax2 THE_TILTED(gp_Pnt(1, -2, 3), gp_Dir(0.3, 0.5, 1.0), gp_Dir(1.0, -0.2, -0.05));

  //! A helix of radius 2 and pitch 2 PI * 0.5 on a cylinder, run by the angle.
  struct Helix
  {
    quorvane::handle<Geom_Surface> Cylinder = new Geom_CylindricalSurface(gp_Ax3(THE_TILTED), 2.0);
    Adaptor3d_CurveOnSurface Curve{ new Geom2dAdaptor_HCurve(new Geom2d_Line(gp_Pnt2d(0.3, -1.0),
                                                                             gp_Dir2d(1.0, 0.5)),
                                                             -10.0, 10.0),
                                    new GeomAdaptor_HSurface(Cylinder) };
    //! Per unit of the line's parameter: du = 1/sqrt(1.25), dv = 0.5/sqrt(1.25).
    double Speed() const { return std::sqrt(4.0 / 1.25 + 0.25 / 1.25); }
  };

  //! A cubic B-spline with a corner at 1 (a knot of multiplicity 3).
  quorvane::handle<Geom_BSplineCurve> cornered()
  {
    TColgp_Array1OfPnt aPoles(1, 7);
    const double aXY[7][2] = { { 0, 0 }, { 1, 2 }, { 2, 2 }, { 3, 0 }, { 4, 3 }, { 5, -1 }, { 6, 0 } };
    for (int i = 1; i <= 7; ++i)
      aPoles(i) = gp_Pnt(aXY[i - 1][0], aXY[i - 1][1], 0.1 * i);
    TColStd_Array1OfReal aKnots(1, 3);
    TColStd_Array1OfInteger aMults(1, 3);
    aKnots(1) = 0.0, aKnots(2) = 1.0, aKnots(3) = 2.0;
    aMults(1) = aMults(3) = 4;
    aMults(2) = 3;
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
  }

  //! The length by 20,000 pieces of the 5-point Gauss-Legendre rule between
  //! each two knots (across one the speed has a kink no rule integrates well).
  double denseLength(const Adaptor3d_Curve& theC, const double theU1, const double theU2)
  {
    std::vector<double> aCuts = { theU1 };
    const int aNbSpans = theC.NbIntervals(GeomAbs_CN);
    TColStd_Array1OfReal aKnots(1, aNbSpans + 1);
    theC.Intervals(aKnots, GeomAbs_CN);
    for (int i = 2; i <= aNbSpans; ++i)
      if (aKnots(i) > std::min(theU1, theU2) && aKnots(i) < std::max(theU1, theU2))
        aCuts.push_back(aKnots(i));
    if (theU2 < theU1)
      std::reverse(aCuts.begin() + 1, aCuts.end());
    aCuts.push_back(theU2);
    const double x[3] = { 0.0, 0.5384693101056831, 0.9061798459386640 };
    const double w[3] = { 0.5688888888888889, 0.4786286704993665, 0.2369268850561891 };
    const int aNb = 20000;
    double aSum = 0.0;
    for (size_t c = 0; c + 1 < aCuts.size(); ++c)
      for (int k = 0; k < aNb; ++k)
      {
        const double u1 = aCuts[c], u2 = aCuts[c + 1];
        const double a = u1 + (u2 - u1) * k / aNb, b = u1 + (u2 - u1) * (k + 1) / aNb;
        const double m = 0.5 * (a + b), h = 0.5 * (b - a);
        for (int j = 0; j < 3; ++j)
          for (const double s : { -1.0, 1.0 })
          {
            if (j == 0 && s > 0.0)
              continue;
            gp_Pnt aP;
            gp_Vec aD;
            theC.D1(m + s * h * x[j], aP, aD);
            aSum += w[j] * h * aD.Magnitude();
          }
      }
    return aSum;
  }

  //! The largest distance of the curve from the chords between consecutive
  //! points, and the largest turn of its tangent along one span, by 200
  //! samples per span (the ends a hair inside, where a corner has two tangents).
  void measure(const Adaptor3d_Curve& theC, const std::vector<double>& theParams, double& theDeflection,
               double& theTurn)
  {
    theDeflection = theTurn = 0.0;
    for (size_t k = 0; k + 1 < theParams.size(); ++k)
    {
      const double a = theParams[k], b = theParams[k + 1];
      const gp_Pnt aA = theC.Value(a), aB = theC.Value(b);
      const gp_Vec aChord(aA, aB);
      double aTurn = 0.0;
      gp_Vec aPrev;
      for (int j = 0; j <= 200; ++j)
      {
        gp_Pnt aP;
        gp_Vec aD;
        theC.D1(a + (b - a) * (1e-9 + (1.0 - 2e-9) * j / 200.0), aP, aD);
        const gp_Vec aRel(aA, aP);
        const double s = aChord.SquareMagnitude() > 0.0
                           ? std::max(0.0, std::min(1.0, aRel.Dot(aChord) / aChord.SquareMagnitude()))
                           : 0.0;
        theDeflection = std::max(theDeflection, (aRel - aChord * s).Magnitude());
        if (j > 0 && aPrev.Magnitude() > 0.0 && aD.Magnitude() > 0.0)
          aTurn += aPrev.Angle(aD);
        aPrev = aD;
      }
      theTurn = std::max(theTurn, aTurn);
    }
  }

  template <class Sampler>
  std::vector<double> paramsOf(const Sampler& theS, const int theNb)
  {
    std::vector<double> aParams;
    for (int i = 1; i <= theNb; ++i)
      aParams.push_back(theS.Parameter(i));
    return aParams;
  }

  void expectCovering(const std::vector<double>& theParams, const double theU1, const double theU2,
                      const std::string& theName)
  {
    ASSERT_GE(theParams.size(), 2u) << theName;
    EXPECT_EQ(theU1, theParams.front()) << theName;
    EXPECT_EQ(theU2, theParams.back()) << theName;
    for (size_t k = 1; k < theParams.size(); ++k)
      EXPECT_LT(theParams[k - 1], theParams[k]) << theName << " at " << k;
  }
}

TEST(GCPnts_AbscissaPointTest, LengthsOfLinesArcsAndOtherCurves)
{
  std::mt19937 aRng(3);
  const Helix aHelix;
  struct Row
  {
    const char* Name;
    std::function<const Adaptor3d_Curve&()> Curve;
    double U1, U2;
    double Expected; //!< closed form, or NaN for the dense quadrature
  };
  const GeomAdaptor_Curve aSegment(new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(1, -2, 0.5)));
  const GeomAdaptor_Curve aCircle(new Geom_Circle(THE_TILTED, 2.5));
  const GeomAdaptor_Curve anEllipse(new Geom_Ellipse(THE_TILTED, 4.0, 1.5));
  const GeomAdaptor_Curve aParabola(new Geom_Parabola(THE_TILTED, 0.75));
  const GeomAdaptor_Curve aSpline(Geom_BSplineTestTools::RandomCurve(aRng, 3, 9, false, true));
  const GeomAdaptor_Curve aCornered(cornered());
  const double nan = std::nan("");
  const std::vector<Row> aRows = {
    { "segment", [&]() -> const Adaptor3d_Curve& { return aSegment; }, -2.0, 3.5, 5.5 },
    { "reversed segment", [&]() -> const Adaptor3d_Curve& { return aSegment; }, 3.5, -2.0, -5.5 },
    { "circle arc", [&]() -> const Adaptor3d_Curve& { return aCircle; }, 0.3, 2.0, 2.5 * 1.7 },
    { "two turns of a circle", [&]() -> const Adaptor3d_Curve& { return aCircle; }, 0.0, 4.0 * M_PI,
      2.5 * 4.0 * M_PI },
    { "helix", [&]() -> const Adaptor3d_Curve& { return aHelix.Curve; }, -3.0, 7.0, 10.0 * aHelix.Speed() },
    { "ellipse arc", [&]() -> const Adaptor3d_Curve& { return anEllipse; }, -1.0, 2.0, nan },
    { "parabola arc", [&]() -> const Adaptor3d_Curve& { return aParabola; }, -3.0, 2.0, nan },
    { "rational B-spline", [&]() -> const Adaptor3d_Curve& { return aSpline; }, aSpline.FirstParameter(),
      aSpline.LastParameter(), nan },
    { "B-spline with a corner", [&]() -> const Adaptor3d_Curve& { return aCornered; }, 0.0, 2.0, nan },
  };
  for (const Row& aRow : aRows)
  {
    const Adaptor3d_Curve& aC = aRow.Curve();
    const double anExpected = std::isnan(aRow.Expected) ? denseLength(aC, aRow.U1, aRow.U2) : aRow.Expected;
    const double aLength = GCPnts_AbscissaPoint::Length(aC, aRow.U1, aRow.U2);
    EXPECT_NEAR(anExpected, aLength, 1e-9 * std::fabs(anExpected)) << aRow.Name;
    // A looser tolerance keeps to itself.
    EXPECT_NEAR(anExpected, GCPnts_AbscissaPoint::Length(aC, aRow.U1, aRow.U2, 1e-5), 1e-5 * std::fabs(anExpected))
      << aRow.Name;
  }
  EXPECT_NEAR(2.0 * M_PI * 2.5, GCPnts_AbscissaPoint::Length(aCircle), 1e-12);

  // Unbounded and bad ranges.
  EXPECT_EQ(Precision::Infinite(), GCPnts_AbscissaPoint::Length(aSegment));
  EXPECT_EQ(Precision::Infinite(), GCPnts_AbscissaPoint::Length(aSegment, 0.0, 1.5e100));
  EXPECT_EQ(Precision::Infinite(), GCPnts_AbscissaPoint::Length(aCircle, nan, 1.0));
  EXPECT_EQ(0.0, GCPnts_AbscissaPoint::Length(aCircle, 1.0, 1.0));
}

TEST(GCPnts_TangentialDeflectionTest, SpansKeepTheirDeflectionAndTurn)
{
  std::mt19937 aRng(11);
  const Helix aHelix;
  const GeomAdaptor_Curve aCircle(new Geom_Circle(THE_TILTED, 2.5));
  const GeomAdaptor_Curve anEllipse(new Geom_Ellipse(THE_TILTED, 40.0, 1.5));
  const GeomAdaptor_Curve aSpline(Geom_BSplineTestTools::RandomCurve(aRng, 3, 12, false, false));
  const GeomAdaptor_Curve aRational(Geom_BSplineTestTools::RandomCurve(aRng, 4, 8, true, true));
  const GeomAdaptor_Curve aCornered(cornered());
  struct Row
  {
    const char* Name;
    const Adaptor3d_Curve* Curve;
    double Angular, Linear;
    int MinPoints;
  };
  const std::vector<Row> aRows = {
    { "whole circle, coarse", &aCircle, 0.5, 0.5, 2 },
    { "whole circle, fine", &aCircle, 0.1, 1e-4, 2 },
    { "flat ellipse", &anEllipse, 0.2, 0.01, 2 },
    { "helix", &aHelix.Curve, 0.3, 0.001, 2 },
    { "cubic B-spline", &aSpline, 0.2, 0.005, 2 },
    { "periodic rational B-spline", &aRational, 0.1, 0.01, 2 },
    { "B-spline with a corner", &aCornered, 0.5, 0.05, 2 },
    { "many points asked", &aCircle, 0.5, 0.5, 50 },
  };
  for (const Row& aRow : aRows)
  {
    const Adaptor3d_Curve& aC = *aRow.Curve;
    const GCPnts_TangentialDeflection aSampler(aC, aRow.Angular, aRow.Linear, aRow.MinPoints);
    const std::vector<double> aParams = paramsOf(aSampler, aSampler.NbPoints());
    expectCovering(aParams, aC.FirstParameter(), aC.LastParameter(), aRow.Name);
    EXPECT_GE(aSampler.NbPoints(), aRow.MinPoints) << aRow.Name;
    for (int i = 1; i <= aSampler.NbPoints(); ++i)
      EXPECT_NEAR(0.0, aSampler.Value(i).Distance(aC.Value(aSampler.Parameter(i))), 1e-12) << aRow.Name;
    double aDeflection = 0.0, aTurn = 0.0;
    measure(aC, aParams, aDeflection, aTurn);
    EXPECT_LE(aDeflection, aRow.Linear) << aRow.Name;
    EXPECT_LE(aTurn, aRow.Angular * 1.01) << aRow.Name;
  }

  // The corner is a point: no span turns through it, and the spans next to
  // it turn from their own side (no crowd of points closing in on it).
  const GCPnts_TangentialDeflection aCorner(aCornered, 0.5, 0.05);
  bool hasCorner = false;
  double aShortest = 2.0;
  for (int i = 1; i <= aCorner.NbPoints(); ++i)
  {
    hasCorner = hasCorner || aCorner.Parameter(i) == 1.0;
    if (i > 1)
      aShortest = std::min(aShortest, aCorner.Parameter(i) - aCorner.Parameter(i - 1));
  }
  EXPECT_TRUE(hasCorner);
  EXPECT_GT(aShortest, 0.01);
}

TEST(GCPnts_TangentialDeflectionTest, LinesLimitsAndBadInput)
{
  const GeomAdaptor_Curve aLine(new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 0)), -1.0, 3.0);
  const GCPnts_TangentialDeflection aTwo(aLine, 0.1, 0.001);
  ASSERT_EQ(2, aTwo.NbPoints());
  EXPECT_EQ(-1.0, aTwo.Parameter(1));
  EXPECT_EQ(3.0, aTwo.Parameter(2));
  const GCPnts_TangentialDeflection aFive(aLine, 0.1, 0.001, 5);
  ASSERT_EQ(5, aFive.NbPoints());
  EXPECT_NEAR(1.0, aFive.Parameter(3), 1e-15);
  EXPECT_THROW(aFive.Parameter(6), Standard_OutOfRange);
  EXPECT_THROW(aFive.Value(0), Standard_OutOfRange);

  // A part of the range; spans no shorter than the minimal length or the parameter tolerance.
  const GeomAdaptor_Curve aCircle(new Geom_Circle(THE_TILTED, 2.5));
  const GCPnts_TangentialDeflection aPart(aCircle, 1.0, 2.0, 0.01, 1e-6);
  EXPECT_EQ(1.0, aPart.Parameter(1));
  EXPECT_EQ(2.0, aPart.Parameter(aPart.NbPoints()));
  const GCPnts_TangentialDeflection aTiny(aCircle, 0.0, 1e-8, 0.01, 1e-12, 2, 1e-12, 1e-7);
  EXPECT_EQ(2, aTiny.NbPoints());
  const GCPnts_TangentialDeflection aCoarseU(aCircle, 0.01, 1e-9, 2, 1.0);
  EXPECT_LE(aCoarseU.NbPoints(), 9);

  // The point cap: the points made so far, still covering the range.
  const GeomAdaptor_Curve aHuge(new Geom_Circle(THE_TILTED, 1e6));
  const GCPnts_TangentialDeflection aCapped(aHuge, 1.0, 1e-9);
  EXPECT_EQ(100000, aCapped.NbPoints());
  EXPECT_EQ(0.0, aCapped.Parameter(1));
  EXPECT_EQ(2.0 * M_PI, aCapped.Parameter(aCapped.NbPoints()));

  // Refused: deflections of 0 or less or not finite, unbounded or NaN ranges.
  const double nan = std::nan("");
  EXPECT_EQ(0, GCPnts_TangentialDeflection(aCircle, 0.5, 0.0).NbPoints());
  EXPECT_EQ(0, GCPnts_TangentialDeflection(aCircle, 0.0, 0.1).NbPoints());
  EXPECT_EQ(0, GCPnts_TangentialDeflection(aCircle, -0.5, 0.1).NbPoints());
  EXPECT_EQ(0, GCPnts_TangentialDeflection(aCircle, 0.5, nan).NbPoints());
  EXPECT_EQ(0, GCPnts_TangentialDeflection(aCircle, 0.0, nan, 0.5, 0.1).NbPoints());
  const GeomAdaptor_Curve anEndless(new Geom_Line(gp::OX()));
  EXPECT_EQ(0, GCPnts_TangentialDeflection(anEndless, 0.5, 0.1).NbPoints());
  GCPnts_TangentialDeflection aReused(aCircle, 0.5, 0.1);
  aReused.Initialize(aCircle, 0.5, -1.0);
  EXPECT_EQ(0, aReused.NbPoints());
}

TEST(GCPnts_QuasiUniformDeflectionTest, SpansKeepTheirDeflection)
{
  std::mt19937 aRng(13);
  const GeomAdaptor_Curve anEllipse(new Geom_Ellipse(THE_TILTED, 4.0, 1.5), -1.0, 5.0);
  const GeomAdaptor_Curve aSpline(Geom_BSplineTestTools::RandomCurve(aRng, 3, 10, false, true));
  const GeomAdaptor_Curve aCornered(cornered());
  const Helix aHelix;
  for (const Adaptor3d_Curve* aC : std::vector<const Adaptor3d_Curve*>{ &anEllipse, &aSpline, &aCornered,
                                                                        &aHelix.Curve })
    for (const double aDeflection : { 0.1, 1e-3, 1e-6 })
    {
      const GCPnts_QuasiUniformDeflection aSampler(*aC, aDeflection);
      ASSERT_TRUE(aSampler.IsDone());
      EXPECT_EQ(aDeflection, aSampler.Deflection());
      const std::vector<double> aParams = paramsOf(aSampler, aSampler.NbPoints());
      expectCovering(aParams, aC->FirstParameter(), aC->LastParameter(), "quasi-uniform");
      double aMeasured = 0.0, aTurn = 0.0;
      measure(*aC, aParams, aMeasured, aTurn);
      EXPECT_LE(aMeasured, aDeflection);
    }

  // Spans never straddle a break of the continuity asked.
  const GCPnts_QuasiUniformDeflection aC0(aCornered, 10.0, GeomAbs_C1);
  ASSERT_TRUE(aC0.IsDone());
  bool hasCorner = false;
  for (int i = 1; i <= aC0.NbPoints(); ++i)
    hasCorner = hasCorner || aC0.Parameter(i) == 1.0;
  EXPECT_TRUE(hasCorner);

  // A line gives its ends.
  const GCPnts_QuasiUniformDeflection aLine(GeomAdaptor_Curve(new Geom_Line(gp::OX()), 0.0, 5.0), 1e-9);
  ASSERT_TRUE(aLine.IsDone());
  EXPECT_EQ(2, aLine.NbPoints());
  EXPECT_NEAR(0.0, aLine.Value(2).Distance(gp_Pnt(5, 0, 0)), 1e-15);

  // Not done: a deflection of 0 or less, a range that is not finite, more than 100,000 points.
  for (const double aBad : { 0.0, -1.0, std::nan("") })
  {
    const GCPnts_QuasiUniformDeflection aRefused(anEllipse, aBad);
    EXPECT_FALSE(aRefused.IsDone());
    EXPECT_THROW(aRefused.NbPoints(), StdFail_NotDone);
  }
  EXPECT_FALSE(GCPnts_QuasiUniformDeflection(GeomAdaptor_Curve(new Geom_Line(gp::OX())), 0.1).IsDone());
  const GCPnts_QuasiUniformDeflection aTooMany(GeomAdaptor_Curve(new Geom_Circle(THE_TILTED, 1e6)), 1e-9);
  EXPECT_FALSE(aTooMany.IsDone());
  EXPECT_THROW(aTooMany.Parameter(1), StdFail_NotDone);
  try
  {
    aTooMany.Value(1);
    ADD_FAILURE();
  }
  catch (const StdFail_NotDone& anError)
  {
    EXPECT_STREQ("GCPnts_QuasiUniformDeflection::Value() - not done", anError.GetMessageString());
  }
  const GCPnts_QuasiUniformDeflection aDone(anEllipse, 0.1);
  EXPECT_THROW(aDone.Parameter(aDone.NbPoints() + 1), Standard_OutOfRange);
}
