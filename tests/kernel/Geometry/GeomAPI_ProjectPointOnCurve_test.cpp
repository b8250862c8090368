// Projection of points on curves: every solution is an orthogonal projection
// or an end where the distance is smallest, the nearest agrees within 1e-9
// with dense sampling polished by Newton, closed forms give the counts of
// their geometry, and bad input gives no solution.
#include "Extrema_Reference.hxx"
#include "Geom_BSplineTestTools.hxx"

#include <Extrema_ExtPC.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_OutOfRange.hxx>
#include <StdFail_NotDone.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <random>

namespace
{
  const double THE_NAN = std::numeric_limits<double>::quiet_NaN();

  //! Checks every solution of theProj for theP on theC over [theA, theB]:
  //! inside the range, an orthogonal projection or an end where the distance
  //! grows inwards, sorted by distance; the first is the dense reference's
  //! nearest point within 1e-9.
  void checkSolutions(const GeomAPI_ProjectPointOnCurve& theProj, const quorvane::handle<Geom_Curve>& theC,
                      const gp_Pnt& theP, double theA, double theB, const char* theName)
  {
    SCOPED_TRACE(theName);
    ASSERT_GT(theProj.NbPoints(), 0);
    GeomAdaptor_Curve aC(theC, theA, theB);
    const bool aWrap = theC->IsPeriodic() && theB - theA >= theC->Period() - 1e-9;
    TColStd_Array1OfReal aCorners(1, aC.NbIntervals(GeomAbs_C1) + 1);
    aC.Intervals(aCorners, GeomAbs_C1);
    for (int i = 1; i <= theProj.NbPoints(); ++i)
    {
      const double t = theProj.Parameter(i);
      EXPECT_GE(t, theA);
      EXPECT_LE(t, aWrap ? theA + theC->Period() : theB);
      gp_Pnt C;
      gp_Vec D1;
      aC.D1(t, C, D1);
      EXPECT_LE(C.Distance(theProj.Point(i)), 1e-12 * (1 + C.XYZ().Modulus()));
      EXPECT_NEAR(theProj.Distance(i), C.Distance(theP), 1e-12 * (1 + C.Distance(theP)));
      const gp_Vec D(theP, C);
      const double aCos = D.Magnitude() > 1e-12 ? D1.Dot(D) / (D1.Magnitude() * D.Magnitude()) : 0.0;
      const bool anEnd = (!aWrap && (t == theA || t == theB))
                         || std::find(aCorners.begin(), aCorners.end(), t) != aCorners.end();
      if (!anEnd)
      {
        EXPECT_LE(std::fabs(aCos), 1e-9) << "solution " << i << " at " << t << " is not normal";
      }
      if (i > 1)
      {
        EXPECT_GE(theProj.Distance(i), theProj.Distance(i - 1));
      }
    }
    const Extrema_Reference::CurveAnswer aRef = Extrema_Reference::NearestOnCurve(aC, theP, theA, theB);
    EXPECT_NEAR(theProj.LowerDistance(), aRef.Distance, 1e-9);
    EXPECT_LE(theProj.NearestPoint().Distance(aRef.P), 1e-6 * (1 + aRef.Distance));
  }

  quorvane::handle<Geom_BSplineCurve> bspline(std::mt19937& theRng, int theDegree, int theNbKnots, bool thePeriodic,
                                              bool theRational, int theMaxMult = 2)
  {
    return Geom_BSplineTestTools::RandomCurve(theRng, theDegree, theNbKnots, thePeriodic, theRational, theMaxMult);
  }
}

TEST(GeomAPI_ProjectPointOnCurve, NearestAgreesWithDenseSampling)
{
  std::mt19937 aRng(7);
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Curve> Curve;
    double A, B;
  };
  const gp_Ax2 anAx(gp_Pnt(1, -2, 0.5), gp_Dir(0.2, 0.3, 1), gp_Dir(1, 0, 0));
  const std::vector<Case> aCases = {
    {"segment", new Geom_Line(gp_Pnt(1, 1, 1), gp_Dir(1, 2, 0)), -3.0, 4.0},
    {"circle", new Geom_Circle(anAx, 3.0), 0.0, 2 * M_PI},
    {"arc of circle", new Geom_Circle(anAx, 3.0), 0.5, 2.0},
    {"ellipse", new Geom_Ellipse(anAx, 5.0, 2.0), 0.0, 2 * M_PI},
    {"arc of ellipse across its seam", new Geom_TrimmedCurve(new Geom_Ellipse(anAx, 5.0, 1.0), 5.5, 7.5), 5.5, 7.5},
    {"hyperbola", new Geom_Hyperbola(anAx, 3.0, 1.5), -2.5, 2.0},
    {"parabola", new Geom_Parabola(anAx, 0.7), -6.0, 5.0},
    {"cubic B-spline", bspline(aRng, 3, 9, false, false), 0.0, 0.0},
    {"rational periodic B-spline", bspline(aRng, 4, 7, true, true), 0.0, 0.0},
    {"C0 B-spline", bspline(aRng, 2, 8, false, false, 2), 0.0, 0.0},
    {"degree 9 Bezier",
     new Geom_BezierCurve(Geom_BSplineTestTools::RandomPoles(aRng, 10)), 0.0, 1.0},
    {"offset of a planar B-spline",
     new Geom_OffsetCurve(new Geom_BezierCurve([] {
                            TColgp_Array1OfPnt p(1, 4);
                            p(1).SetCoord(0, 0, 0);
                            p(2).SetCoord(1, 2, 0);
                            p(3).SetCoord(3, -1, 0);
                            p(4).SetCoord(4, 1, 0);
                            return p;
                          }()),
                          0.3, gp_Dir(0, 0, 1)),
     0.0, 1.0},
  };
  std::uniform_real_distribution<double> aC(-8.0, 8.0);
  for (const Case& c : aCases)
  {
    const double a = c.A == c.B ? c.Curve->FirstParameter() : c.A;
    const double b = c.A == c.B ? c.Curve->LastParameter() : c.B;
    for (int k = 0; k < 12; ++k)
    {
      const gp_Pnt P(aC(aRng), aC(aRng), aC(aRng));
      const GeomAPI_ProjectPointOnCurve aProj(P, c.Curve, a, b);
      checkSolutions(aProj, c.Curve, P, a, b, c.Name);
    }
  }
}

TEST(GeomAPI_ProjectPointOnCurve, ClosedFormsGiveEveryProjection)
{
  const gp_Ax2 anAx(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Curve> Curve;
    gp_Pnt P;
    int NbPoints;
    double Nearest;
  };
  const Case aCases[] = {
    {"line", new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), gp_Pnt(3, 4, 0), 1, 4.0},
    {"circle: nearest and farthest", new Geom_Circle(anAx, 2.0), gp_Pnt(3, 0, 4), 2, std::hypot(1.0, 4.0)},
    {"circle: a point on its axis has one answer", new Geom_Circle(anAx, 2.0), gp_Pnt(0, 0, 5), 1,
     std::hypot(2.0, 5.0)},
    // Inside the evolute: two nearest points above and below, and the two vertices.
    {"ellipse: four normals from near the centre", new Geom_Ellipse(anAx, 4.0, 2.0), gp_Pnt(0.5, 0.1, 0), 4, -1},
    {"ellipse: two normals from outside", new Geom_Ellipse(anAx, 4.0, 2.0), gp_Pnt(7, 3, 0), 2, -1},
    {"ellipse: the evolute's cusp", new Geom_Ellipse(anAx, 4.0, 2.0), gp_Pnt(3.0, 0, 0), -1, 1.0},
    {"hyperbola: vertex", new Geom_Hyperbola(anAx, 2.0, 1.0), gp_Pnt(0, 0, 0), 1, 2.0},
    {"parabola: three normals from inside", new Geom_Parabola(anAx, 1.0), gp_Pnt(10, 0.5, 0), 3, -1},
    {"parabola: one normal from outside", new Geom_Parabola(anAx, 1.0), gp_Pnt(-1, 3, 0), 1, -1},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    const GeomAPI_ProjectPointOnCurve aProj(c.P, c.Curve);
    if (c.NbPoints >= 0)
    {
      EXPECT_EQ(aProj.NbPoints(), c.NbPoints);
    }
    if (c.Nearest >= 0.0 && aProj.NbPoints() > 0)
    {
      EXPECT_NEAR(aProj.LowerDistance(), c.Nearest, 1e-12);
    }
    if (!Precision::IsInfinite(c.Curve->FirstParameter()) && !Precision::IsInfinite(c.Curve->LastParameter()))
      checkSolutions(aProj, c.Curve, c.P, c.Curve->FirstParameter(), c.Curve->LastParameter(), c.Name);
  }
  // The circle of extrema is given at the first parameter of the range.
  const GeomAPI_ProjectPointOnCurve anAxis(gp_Pnt(0, 0, 1), new Geom_Circle(anAx, 1.0), 1.0, 2.0);
  ASSERT_EQ(anAxis.NbPoints(), 1);
  EXPECT_EQ(anAxis.LowerDistanceParameter(), 1.0);
}

TEST(GeomAPI_ProjectPointOnCurve, EndsCountWhereTheDistanceIsSmallest)
{
  // A segment from 0 to 1 along X: beyond its end only the end remains.
  const quorvane::handle<Geom_Curve> aLine = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  GeomAPI_ProjectPointOnCurve aProj(gp_Pnt(3, 1, 0), aLine, 0.0, 1.0);
  ASSERT_EQ(aProj.NbPoints(), 1);
  EXPECT_EQ(aProj.LowerDistanceParameter(), 1.0);
  // Inside: the foot, and no end (the distance falls from both ends).
  aProj.Init(gp_Pnt(0.25, 1, 0), aLine, 0.0, 1.0);
  ASSERT_EQ(aProj.NbPoints(), 1);
  EXPECT_NEAR(aProj.LowerDistanceParameter(), 0.25, 1e-15);
  // An arc of a quarter circle seen from the opposite side: its two ends
  // are local minima, the farthest point (a normal) lies between them.
  const quorvane::handle<Geom_Curve> aCirc = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 1.0);
  aProj.Init(gp_Pnt(-1, -1, 0), aCirc, 0.0, M_PI / 2);
  ASSERT_EQ(aProj.NbPoints(), 3);
  EXPECT_NEAR(aProj.Distance(1), aProj.Distance(2), 1e-15);
  EXPECT_EQ(aProj.Parameter(1), 0.0); // equal distances: by parameter
  EXPECT_EQ(aProj.Parameter(2), M_PI / 2);
  EXPECT_NEAR(aProj.Parameter(3), M_PI / 4, 1e-15);
  // The range given in decreasing order is the same range.
  aProj.Init(gp_Pnt(3, 1, 0), aLine, 1.0, 0.0);
  ASSERT_EQ(aProj.NbPoints(), 1);
  EXPECT_EQ(aProj.LowerDistanceParameter(), 1.0);
}

TEST(GeomAPI_ProjectPointOnCurve, HugePoleBesideTheNearestEnd)
{
  // A pole at 4e78 next to the last one: the distance falls from the end and
  // explodes within 1e-20 of it, where Newton cannot follow; the end is the
  // answer, from the full search and from the nearest one alike.
  TColgp_Array1OfPnt aPoles(1, 7);
  aPoles(1).SetCoord(0, 0.5, 0);
  aPoles(2).SetCoord(1, 2, 0);
  aPoles(3).SetCoord(1.625, 0, 0);
  aPoles(4).SetCoord(3, 2, 0);
  aPoles(5).SetCoord(0, 3.8e78, 1);
  aPoles(6).SetCoord(-0.8125, 2.875, -0.6875);
  aPoles(7).SetCoord(-0.6875, -4, -4);
  TColStd_Array1OfReal aKnots(1, 5);
  TColStd_Array1OfInteger aMults(1, 5);
  const double aValues[] = {0, 1, 2, 3, 4.25};
  for (int i = 1; i <= 5; ++i)
  {
    aKnots(i) = aValues[i - 1];
    aMults(i) = i == 1 || i == 5 ? 4 : 1;
  }
  const quorvane::handle<Geom_BSplineCurve> aC = new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
  const gp_Pnt P(-4, -4, -4);
  const GeomAPI_ProjectPointOnCurve aProj(P, aC);
  ASSERT_GT(aProj.NbPoints(), 0);
  EXPECT_EQ(aProj.LowerDistanceParameter(), 4.25);
  EXPECT_EQ(aProj.LowerDistance(), 3.3125);
  GeomAdaptor_Curve anAdaptor(aC);
  Extrema_ExtPC aNearest;
  aNearest.Initialize(anAdaptor, 0.0, 4.25);
  aNearest.PerformNearest(P);
  ASSERT_EQ(aNearest.NbExt(), 1);
  EXPECT_EQ(aNearest.Point(1).Parameter(), 4.25);
}

TEST(GeomAPI_ProjectPointOnCurve, MoreSpansThanSamples)
{
  // 16,000 spans of a polyline along X with a spike up to 0.5 below the point,
  // and a stretch far along the polyline 1 above it: past the sample cap the
  // steps cover several spans each, and the spike must still be seen.
  const int n = 16001, aSpike = 3501;
  TColgp_Array1OfPnt aPoles(1, n);
  for (int i = 1; i <= n; ++i)
    aPoles(i).SetCoord(i, 0, 0);
  aPoles(aSpike).SetCoord(aSpike, 0, 5);
  for (int i = 90; i <= 110; ++i)
    aPoles(i).SetCoord(aSpike + 0.01 * (i - 100), 0, 6.5);
  TColStd_Array1OfReal aKnots(1, n);
  TColStd_Array1OfInteger aMults(1, n);
  for (int i = 1; i <= n; ++i)
  {
    aKnots(i) = i;
    aMults(i) = i == 1 || i == n ? 2 : 1;
  }
  const quorvane::handle<Geom_BSplineCurve> aC = new Geom_BSplineCurve(aPoles, aKnots, aMults, 1);
  const gp_Pnt P(aSpike, 0, 5.5);
  const GeomAPI_ProjectPointOnCurve aProj(P, aC);
  ASSERT_GT(aProj.NbPoints(), 0);
  EXPECT_NEAR(aProj.LowerDistance(), 0.5, 1e-8); // a corner inside a step: bisection's precision
  GeomAdaptor_Curve anAdaptor(aC);
  Extrema_ExtPC aNearest;
  aNearest.Initialize(anAdaptor, 1.0, n);
  aNearest.PerformNearest(P);
  ASSERT_EQ(aNearest.NbExt(), 1);
  EXPECT_NEAR(aNearest.Point(1).Parameter(), aSpike, 1e-8);
}

TEST(GeomAPI_ProjectPointOnCurve, CornerOfAC0SplineIsASolution)
{
  // A polyline of degree 1: its inner corner is the nearest point of a point outside it.
  TColgp_Array1OfPnt aPoles(1, 3);
  aPoles(1).SetCoord(0, 0, 0);
  aPoles(2).SetCoord(1, 1, 0);
  aPoles(3).SetCoord(2, 0, 0);
  TColStd_Array1OfReal aKnots(1, 3);
  TColStd_Array1OfInteger aMults(1, 3);
  aKnots(1) = 0;
  aKnots(2) = 1;
  aKnots(3) = 2;
  aMults(1) = 2;
  aMults(2) = 1;
  aMults(3) = 2;
  const quorvane::handle<Geom_Curve> aC = new Geom_BSplineCurve(aPoles, aKnots, aMults, 1);
  const GeomAPI_ProjectPointOnCurve aProj(gp_Pnt(1, 3, 0), aC);
  ASSERT_GE(aProj.NbPoints(), 1);
  EXPECT_EQ(aProj.LowerDistanceParameter(), 1.0);
  EXPECT_NEAR(aProj.LowerDistance(), 2.0, 1e-15);
}

TEST(GeomAPI_ProjectPointOnCurve, PeriodicCurvesHaveNoEnds)
{
  std::mt19937 aRng(11);
  const quorvane::handle<Geom_BSplineCurve> aC = bspline(aRng, 3, 8, true, false);
  const double a = aC->FirstParameter(), T = aC->Period();
  std::uniform_real_distribution<double> aX(-12.0, 12.0);
  for (int k = 0; k < 30; ++k)
  {
    const GeomAPI_ProjectPointOnCurve aProj(gp_Pnt(aX(aRng), aX(aRng), aX(aRng)), aC);
    for (int i = 1; i <= aProj.NbPoints(); ++i)
    {
      EXPECT_GE(aProj.Parameter(i), a);
      EXPECT_LT(aProj.Parameter(i), a + T);
    }
    // Every solution of a closed smooth curve is normal: nearest and farthest at least.
    EXPECT_GE(aProj.NbPoints(), 2);
  }
}

TEST(GeomAPI_ProjectPointOnCurve, InitOnceThenPerformMany)
{
  std::mt19937 aRng(3);
  const quorvane::handle<Geom_BSplineCurve> aC = bspline(aRng, 3, 30, false, false);
  GeomAPI_ProjectPointOnCurve aProj;
  aProj.Init(aC, aC->FirstParameter(), aC->LastParameter());
  std::uniform_real_distribution<double> aX(-10.0, 10.0);
  for (int k = 0; k < 20; ++k)
  {
    const gp_Pnt P(aX(aRng), aX(aRng), aX(aRng));
    aProj.Perform(P);
    const GeomAPI_ProjectPointOnCurve anOnce(P, aC);
    ASSERT_EQ(aProj.NbPoints(), anOnce.NbPoints());
    EXPECT_EQ(aProj.LowerDistanceParameter(), anOnce.LowerDistanceParameter());
  }
  // A copy keeps working after the original is gone.
  GeomAPI_ProjectPointOnCurve* aTemp = new GeomAPI_ProjectPointOnCurve();
  aTemp->Init(aC, aC->FirstParameter(), aC->LastParameter());
  GeomAPI_ProjectPointOnCurve aCopy(*aTemp);
  delete aTemp;
  aCopy.Perform(gp_Pnt(1, 2, 3));
  EXPECT_GT(aCopy.NbPoints(), 0);
}

TEST(GeomAPI_ProjectPointOnCurve, BadInputGivesNoSolution)
{
  const quorvane::handle<Geom_Curve> aLine = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  std::mt19937 aRng(5);
  struct Case
  {
    const char* Name;
    std::function<GeomAPI_ProjectPointOnCurve()> Make;
  };
  const Case aCases[] = {
    {"NaN point", [&] { return GeomAPI_ProjectPointOnCurve(gp_Pnt(THE_NAN, 0, 0), aLine); }},
    {"infinite point", [&] { return GeomAPI_ProjectPointOnCurve(gp_Pnt(0, HUGE_VAL, 0), aLine); }},
    {"null curve", [&] { return GeomAPI_ProjectPointOnCurve(gp_Pnt(0, 0, 0), nullptr); }},
    {"NaN range", [&] { return GeomAPI_ProjectPointOnCurve(gp_Pnt(0, 1, 0), aLine, THE_NAN, 1.0); }},
    {"unbounded B-spline range is not searched",
     [&] {
       return GeomAPI_ProjectPointOnCurve(gp_Pnt(0, 1, 0), new Geom_OffsetCurve(aLine, 1.0, gp_Dir(0, 0, 1)));
     }},
    {"never Performed", [&] { return GeomAPI_ProjectPointOnCurve(); }},
  };
  for (const Case& c : aCases)
  {
    SCOPED_TRACE(c.Name);
    const GeomAPI_ProjectPointOnCurve aProj = c.Make();
    EXPECT_EQ(aProj.NbPoints(), 0);
    try
    {
      (void)aProj.NearestPoint();
      ADD_FAILURE() << "no exception";
    }
    catch (const StdFail_NotDone& e)
    {
      EXPECT_STREQ(e.GetMessageString(), "GeomAPI_ProjectPointOnCurve::NearestPoint() - no solution");
    }
    EXPECT_THROW((void)aProj.LowerDistance(), StdFail_NotDone);
    EXPECT_THROW((void)aProj.LowerDistanceParameter(), StdFail_NotDone);
  }
  const GeomAPI_ProjectPointOnCurve aProj(gp_Pnt(0, 1, 0), aLine);
  ASSERT_EQ(aProj.NbPoints(), 1);
  for (int i : {0, 2})
  {
    try
    {
      (void)aProj.Parameter(i);
      ADD_FAILURE() << "no exception";
    }
    catch (const Standard_OutOfRange& e)
    {
      EXPECT_STREQ(e.GetMessageString(), "GeomAPI_ProjectPointOnCurve::Parameter() - index out of range");
    }
    EXPECT_THROW((void)aProj.Point(i), Standard_OutOfRange);
    EXPECT_THROW((void)aProj.Distance(i), Standard_OutOfRange);
  }
  // The conversions read the nearest solution.
  EXPECT_EQ(Standard_Real(aProj), 1.0);
  EXPECT_EQ(gp_Pnt(aProj).Distance(gp_Pnt(0, 0, 0)), 0.0);
}
