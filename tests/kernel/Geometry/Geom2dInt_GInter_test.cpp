// Intersections of any two plane curves against their closed forms: every
// expected point is found once, lies on both curves at its two parameters,
// and points come in increasing parameter on the first curve; coinciding
// stretches give their two end points; bad input is not done.
#include "GeomInt_TestTools.hxx"

#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2dInt_GInter.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <IntAna2d_AnaIntersection.hxx>
#include <StdFail_NotDone.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace
{
  using Curve = quorvane::handle<Geom2d_Curve>;

  Curve line(const gp_Pnt2d& theP, const gp_Dir2d& theD, const Standard_Real theA, const Standard_Real theB)
  {
    return new Geom2d_TrimmedCurve(new Geom2d_Line(theP, theD), theA, theB);
  }

  Curve circle(const gp_Pnt2d& theC, const Standard_Real theR)
  {
    return new Geom2d_Circle(gp_Ax2d(theC, gp_Dir2d(1, 0)), theR);
  }

  //! A B-spline of degree 2 through the three poles, with theKnots extra
  //! simple knots inserted evenly so it has several spans.
  Curve quadratic(const gp_Pnt2d& theP0, const gp_Pnt2d& theP1, const gp_Pnt2d& theP2, const int theKnots = 5)
  {
    TColgp_Array1OfPnt2d aPoles(1, 3);
    aPoles(1) = theP0;
    aPoles(2) = theP1;
    aPoles(3) = theP2;
    TColStd_Array1OfReal aKnots(1, 2);
    aKnots(1) = 0.0;
    aKnots(2) = 1.0;
    TColStd_Array1OfInteger aMults(1, 2);
    aMults(1) = aMults(2) = 3;
    quorvane::handle<Geom2d_BSplineCurve> aCurve = new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 2);
    for (int i = 1; i <= theKnots; ++i)
      aCurve->InsertKnot(Standard_Real(i) / (theKnots + 1));
    return aCurve;
  }

  //! y = x * x for x in [-1, 1] at u = (x + 1) / 2.
  Curve parabolaUp() { return quadratic(gp_Pnt2d(-1, 1), gp_Pnt2d(0, -1), gp_Pnt2d(1, 1)); }
  //! y = 0.5 - x * x for x in [-1, 1].
  Curve parabolaDown() { return quadratic(gp_Pnt2d(-1, -0.5), gp_Pnt2d(0, 1.5), gp_Pnt2d(1, -0.5), 7); }

  struct InterCase
  {
    const char* name;
    Curve first, second;
    std::vector<gp_Pnt2d> points; //!< in any order
  };

  void checkCase(const InterCase& theCase)
  {
    SCOPED_TRACE(theCase.name);
    const Geom2dAdaptor_Curve aC1(theCase.first), aC2(theCase.second);
    const auto aStart = std::chrono::steady_clock::now();
    const Geom2dInt_GInter aInter(aC1, aC2, 1.e-10, 1.e-10);
    const double aSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - aStart).count();
    EXPECT_LT(aSeconds, 0.5);
    ASSERT_TRUE(aInter.IsDone());
    ASSERT_EQ(aInter.NbPoints(), static_cast<Standard_Integer>(theCase.points.size()));
    EXPECT_EQ(aInter.IsEmpty(), theCase.points.empty());
    for (Standard_Integer i = 1; i <= aInter.NbPoints(); ++i)
    {
      const IntAna2d_IntPoint& aP = aInter.Point(i);
      EXPECT_LT(aC1.Value(aP.ParamOnFirst()).Distance(aP.Value()), 1.e-7) << i;
      EXPECT_LT(aC2.Value(aP.ParamOnSecond()).Distance(aP.Value()), 1.e-7) << i;
      if (i > 1)
      {
        EXPECT_LE(aInter.Point(i - 1).ParamOnFirst(), aP.ParamOnFirst());
      }
    }
    for (const gp_Pnt2d& aExpected : theCase.points)
    {
      Standard_Real aNearest = std::numeric_limits<Standard_Real>::infinity();
      for (Standard_Integer i = 1; i <= aInter.NbPoints(); ++i)
        aNearest = std::min(aNearest, aInter.Point(i).Value().Distance(aExpected));
      EXPECT_LT(aNearest, 1.e-7) << aExpected.X() << " " << aExpected.Y();
    }
  }
}

TEST(Geom2dInt_GInter, PairsMatchTheirClosedForms)
{
  const Standard_Real aS3 = std::sqrt(3.0) / 2.0;
  const Curve aUnit = circle(gp_Pnt2d(0, 0), 1.0);
  const Curve aEllipse = new Geom2d_Ellipse(gp_Ax2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 2.0, 1.0);
  const std::vector<InterCase> aCases = {
    { "line through a circle", line(gp_Pnt2d(-3, 0.5), gp_Dir2d(1, 0), 0, 6), aUnit,
      { gp_Pnt2d(-aS3, 0.5), gp_Pnt2d(aS3, 0.5) } },
    { "segment ending inside a circle", line(gp_Pnt2d(-3, 0.5), gp_Dir2d(1, 0), 0, 3), aUnit, { gp_Pnt2d(-aS3, 0.5) } },
    { "two circles", aUnit, circle(gp_Pnt2d(1, 0), 1.0), { gp_Pnt2d(0.5, aS3), gp_Pnt2d(0.5, -aS3) } },
    { "circles touching", aUnit, circle(gp_Pnt2d(2, 0), 1.0), { gp_Pnt2d(1, 0) } },
    { "circles apart", aUnit, circle(gp_Pnt2d(3, 0), 1.0), {} },
    { "ellipse and line", aEllipse, line(gp_Pnt2d(1, -2), gp_Dir2d(0, 1), 0, 4),
      { gp_Pnt2d(1, aS3), gp_Pnt2d(1, -aS3) } },
    { "ellipse and circle through its vertices", aEllipse, circle(gp_Pnt2d(0, 0), 1.5),
      { gp_Pnt2d(std::sqrt(5.0 / 3.0), std::sqrt(7.0 / 12.0)), gp_Pnt2d(-std::sqrt(5.0 / 3.0), std::sqrt(7.0 / 12.0)),
        gp_Pnt2d(std::sqrt(5.0 / 3.0), -std::sqrt(7.0 / 12.0)), gp_Pnt2d(-std::sqrt(5.0 / 3.0), -std::sqrt(7.0 / 12.0)) } },
    { "B-spline and line", parabolaUp(), line(gp_Pnt2d(-2, 0.25), gp_Dir2d(1, 0), 0, 4),
      { gp_Pnt2d(-0.5, 0.25), gp_Pnt2d(0.5, 0.25) } },
    { "B-spline touching a line", parabolaUp(), line(gp_Pnt2d(-2, 0), gp_Dir2d(1, 0), 0, 4), { gp_Pnt2d(0, 0) } },
    // Both crossings within one span of each curve.
    { "line crossing a B-spline twice close by", parabolaUp(),
      line(gp_Pnt2d(-1, -0.64 - 0.102391), gp_Dir2d(gp_Vec2d(1, 0.64)), 0, 2 * std::sqrt(1 + 0.64 * 0.64)),
      { gp_Pnt2d(0.317, 0.317 * 0.317), gp_Pnt2d(0.323, 0.323 * 0.323) } },
    { "two B-splines", parabolaUp(), parabolaDown(), { gp_Pnt2d(-0.5, 0.25), gp_Pnt2d(0.5, 0.25) } },
    { "B-spline and circle", parabolaUp(), circle(gp_Pnt2d(0, 0), std::sqrt(2.0)),
      { gp_Pnt2d(-1, 1), gp_Pnt2d(1, 1) } },
    // Offsets of circles are concentric circles: radius 1.5 about (0, 0)
    // and about (2, 0).
    { "offsets of two circles", new Geom2d_OffsetCurve(aUnit, 0.5),
      new Geom2d_OffsetCurve(new Geom2d_TrimmedCurve(circle(gp_Pnt2d(2, 0), 1.0), 1.0, 5.5), 0.5),
      { gp_Pnt2d(1, std::sqrt(1.25)), gp_Pnt2d(1, -std::sqrt(1.25)) } },
    { "offsets of a circle and a line", new Geom2d_OffsetCurve(aUnit, -0.5),
      new Geom2d_OffsetCurve(line(gp_Pnt2d(-2, 0), gp_Dir2d(1, 0), 0, 4), 0.25),
      { gp_Pnt2d(-std::sqrt(0.25 - 0.0625), -0.25), gp_Pnt2d(std::sqrt(0.25 - 0.0625), -0.25) } },
    // A long clamped line against a small arc: points 0.002 apart stay two.
    { "long line offset against a small circle", new Geom2d_OffsetCurve(line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), -1e4, 1e4), -0.999999),
      circle(gp_Pnt2d(0, 0), 1.0), { gp_Pnt2d(-std::sqrt(1 - 0.999999 * 0.999999), 0.999999),
                                     gp_Pnt2d(std::sqrt(1 - 0.999999 * 0.999999), 0.999999) } },
  };
  for (const InterCase& aCase : aCases)
    checkCase(aCase);
}

// Circles as rational B-splines go through the general search; their
// crossings with other circles and with segments must be the closed-form
// ones, seams included.
TEST(Geom2dInt_GInter, SearchFindsTheClosedFormCrossingsOfRandomCircles)
{
  std::mt19937 aRandom(20261217);
  std::uniform_real_distribution<Standard_Real> aCoord(-1.0, 1.0), aRadius(0.3, 1.5), aAngle(0.0, 2.0 * M_PI);
  int aCompared = 0;
  for (int i = 0; i < 200; ++i)
  {
    const gp_Circ2d aFirst(gp_Ax2d(gp_Pnt2d(aCoord(aRandom), aCoord(aRandom)), gp_Dir2d(1, 0)), aRadius(aRandom));
    const gp_Circ2d aSecond(gp_Ax2d(gp_Pnt2d(aCoord(aRandom), aCoord(aRandom)), gp_Dir2d(1, 0)), aRadius(aRandom));
    const gp_Lin2d aLine(aSecond.Location(), gp_Dir2d(std::cos(aAngle(aRandom)), std::sin(aAngle(aRandom))));
    const Standard_Boolean aWithLine = i % 2 == 1;
    // Near-tangent pairs are left out: their points are ill-conditioned.
    const Standard_Real aGap = aWithLine ? std::abs(aLine.Distance(aFirst.Location()) - aFirst.Radius())
                                         : std::min(std::abs(aFirst.Location().Distance(aSecond.Location())
                                                             - aFirst.Radius() - aSecond.Radius()),
                                                    std::abs(aFirst.Location().Distance(aSecond.Location())
                                                             - std::abs(aFirst.Radius() - aSecond.Radius())));
    if (aGap < 1.e-3)
      continue;
    const IntAna2d_AnaIntersection aExact = aWithLine ? IntAna2d_AnaIntersection(aLine, aFirst)
                                                      : IntAna2d_AnaIntersection(aFirst, aSecond);
    ASSERT_TRUE(aExact.IsDone());
    InterCase aCase{"random", Geom2dConvert::CurveToBSplineCurve(new Geom2d_Circle(aFirst)),
                    aWithLine ? line(aLine.Location(), aLine.Direction(), -5, 5)
                              : Curve(Geom2dConvert::CurveToBSplineCurve(new Geom2d_Circle(aSecond))),
                    {}};
    for (Standard_Integer k = 1; k <= aExact.NbPoints(); ++k)
      aCase.points.push_back(aExact.Point(k).Value());
    const std::string aName = "random pair " + std::to_string(i);
    aCase.name = aName.c_str();
    checkCase(aCase);
    ++aCompared;
  }
  EXPECT_GT(aCompared, 150);
}

TEST(Geom2dInt_GInter, CoincidingStretchesGiveTheirEnds)
{
  const Curve aUnit = circle(gp_Pnt2d(0, 0), 1.0);
  const Curve aParabola = parabolaUp();
  const std::vector<InterCase> aCases = {
    { "overlapping segments", line(gp_Pnt2d(0, 1), gp_Dir2d(1, 0), 0, 2), line(gp_Pnt2d(3, 1), gp_Dir2d(-1, 0), 0, 2),
      { gp_Pnt2d(1, 1), gp_Pnt2d(2, 1) } },
    { "a short segment on a long one", line(gp_Pnt2d(0, 1), gp_Dir2d(1, 0), 0, 100),
      line(gp_Pnt2d(11, 1), gp_Dir2d(-1, 0), 0, 1), { gp_Pnt2d(10, 1), gp_Pnt2d(11, 1) } },
    { "overlapping arcs", new Geom2d_TrimmedCurve(aUnit, 0, M_PI), new Geom2d_TrimmedCurve(aUnit, M_PI / 2, 3 * M_PI / 2),
      { gp_Pnt2d(0, 1), gp_Pnt2d(-1, 0) } },
    { "a B-spline with itself", aParabola, aParabola, { gp_Pnt2d(-1, 1), gp_Pnt2d(1, 1) } },
    { "a B-spline with a part of itself", aParabola, new Geom2d_TrimmedCurve(aParabola, 0.25, 0.5),
      { gp_Pnt2d(-0.5, 0.25), gp_Pnt2d(0, 0) } },
    { "an arc of a B-spline crossing", new Geom2d_TrimmedCurve(aParabola, 0.5, 1.0), parabolaDown(),
      { gp_Pnt2d(0.5, 0.25) } },
  };
  for (const InterCase& aCase : aCases)
    checkCase(aCase);
}

TEST(Geom2dInt_GInter, BadInputIsNotDone)
{
  const Curve aParabola = parabolaUp();
  const Curve aLine = new Geom2d_Line(gp_Pnt2d(0, 0.25), gp_Dir2d(1, 0));
  const Standard_Real aNaN = std::numeric_limits<Standard_Real>::quiet_NaN();
  struct BadCase
  {
    const char* name;
    std::function<Geom2dInt_GInter()> run;
  };
  const std::vector<BadCase> aCases = {
    { "NaN tolerance",
      [&] { return Geom2dInt_GInter(Geom2dAdaptor_Curve(aParabola), Geom2dAdaptor_Curve(aLine, -2, 2), aNaN, 1e-10); } },
    { "negative tolerance",
      [&] { return Geom2dInt_GInter(Geom2dAdaptor_Curve(aParabola), Geom2dAdaptor_Curve(aLine, -2, 2), 1e-10, -1); } },
    { "unbounded line against a B-spline",
      [&] { return Geom2dInt_GInter(Geom2dAdaptor_Curve(aParabola), Geom2dAdaptor_Curve(aLine), 1e-10, 1e-10); } },
    { "empty range",
      [&] { return Geom2dInt_GInter(Geom2dAdaptor_Curve(aParabola, 0.5, 0.5), Geom2dAdaptor_Curve(aLine, -2, 2), 1e-10, 1e-10); } },
    { "NaN range",
      [&] { return Geom2dInt_GInter(Geom2dAdaptor_Curve(aParabola, aNaN, 1.0), Geom2dAdaptor_Curve(aLine, -2, 2), 1e-10, 1e-10); } },
    { "circle offset to a point",
      [&] {
        return Geom2dInt_GInter(Geom2dAdaptor_Curve(new Geom2d_OffsetCurve(circle(gp_Pnt2d(0, 0), 1.0), -1.0)),
                                Geom2dAdaptor_Curve(aLine, -2, 2), 1e-10, 1e-10);
      } },
  };
  for (const BadCase& aCase : aCases)
  {
    SCOPED_TRACE(aCase.name);
    const Geom2dInt_GInter aInter = aCase.run();
    EXPECT_FALSE(aInter.IsDone());
    EXPECT_EQ(GeomIntTest::FailureText([&] { aInter.NbPoints(); }), "Geom2dInt_GInter::NbPoints() - not done");
  }
  // An unbounded line against another line or a circle is solved in
  // closed form.
  const Geom2dInt_GInter aLines(Geom2dAdaptor_Curve(aLine), Geom2dAdaptor_Curve(circle(gp_Pnt2d(0, 0), 0.5)), 1e-10, 1e-10);
  ASSERT_TRUE(aLines.IsDone());
  EXPECT_EQ(aLines.NbPoints(), 2);
  EXPECT_EQ(GeomIntTest::FailureText([&] { aLines.Point(3); }), "Geom2dInt_GInter::Point() - index out of range");
}
