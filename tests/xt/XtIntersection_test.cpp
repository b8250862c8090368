// The curve tools of intersection curves: trimming between two points
// (over the period of closed curves, leaving curves that already end there
// untouched, the stretch between them on open ones whatever their order)
// and mapping a B-spline's parameters onto a range.
#include <XtToGeom_MakeIntersection.h>

#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
  quorvane::handle<Geom_BSplineCurve> cubic()
  {
    TColgp_Array1OfPnt aPoles(1, 5);
    const double aCoords[5][3] = { { 0, 0, 0 }, { 1, 2, 0 }, { 3, 3, 1 }, { 5, 1, 2 }, { 6, 0, 0 } };
    for (int i = 1; i <= 5; ++i)
      aPoles(i) = gp_Pnt(aCoords[i - 1][0], aCoords[i - 1][1], aCoords[i - 1][2]);
    TColStd_Array1OfReal aKnots(1, 3);
    aKnots(1) = 0.0;
    aKnots(2) = 1.0;
    aKnots(3) = 3.0;
    TColStd_Array1OfInteger aMults(1, 3);
    aMults(1) = 4;
    aMults(2) = 1;
    aMults(3) = 4;
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
  }
}

TEST(XtIntersection, TrimCurveKeepsTheStretchBetweenTwoPoints)
{
  const gp_Ax2 anAxes;
  const auto onCircle = [](const double theAngle) { return gp_Pnt(10 * std::cos(theAngle), 10 * std::sin(theAngle), 0); };
  const quorvane::handle<Geom_BSplineCurve> aCubic = cubic();
  const struct
  {
    const char* Name;
    quorvane::handle<Geom_Curve> Curve;
    gp_Pnt P1, P2;
    bool IsDone, IsSame;
    double First, Last;
  } THE_ROWS[] = {
    { "quarter of a circle", new Geom_Circle(anAxes, 10), onCircle(0.0), onCircle(M_PI / 2), true, false, 0.0, M_PI / 2 },
    { "across the circle's seam", new Geom_Circle(anAxes, 10), onCircle(3 * M_PI / 2), onCircle(M_PI / 2), true, false,
      3 * M_PI / 2, 5 * M_PI / 2 },
    { "stretch of an unbounded line", new Geom_Line(gp_Pnt(0, 0, 0), gp::DX()), gp_Pnt(1, 3, 0), gp_Pnt(5, -2, 0), true,
      false, 1.0, 5.0 },
    { "points at the ends", aCubic, gp_Pnt(0, 0, 0), gp_Pnt(6, 0, 0), true, true, 0.0, 3.0 },
    { "points in the wrong order", new Geom_Line(gp_Pnt(0, 0, 0), gp::DX()), gp_Pnt(5, 0, 0), gp_Pnt(1, 0, 0), true,
      false, 1.0, 5.0 },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    quorvane::handle<Geom_Curve> aCurve = aRow.Curve;
    EXPECT_EQ(aRow.IsDone, XtToGeom_MakeIntersection::TrimCurve(aCurve, aRow.P1, aRow.P2, 1e-7));
    EXPECT_EQ(aRow.IsSame, aCurve == aRow.Curve);
    if (aRow.IsSame)
      continue;
    EXPECT_NEAR(aRow.First, aCurve->FirstParameter(), 1e-9);
    EXPECT_NEAR(aRow.Last, aCurve->LastParameter(), 1e-9);
  }
}

TEST(XtIntersection, ReparametrizeCurveMapsTheKnotsLinearly)
{
  const quorvane::handle<Geom_BSplineCurve> aCurve = cubic();
  const quorvane::handle<Geom_BSplineCurve> anOriginal = quorvane::handle<Geom_BSplineCurve>::DownCast(aCurve->Copy());
  XtToGeom_MakeIntersection::ReparametrizeCurve(aCurve, 0.0, 1.0);
  EXPECT_DOUBLE_EQ(0.0, aCurve->FirstParameter());
  EXPECT_DOUBLE_EQ(1.0, aCurve->LastParameter());
  EXPECT_NEAR(1.0 / 3.0, aCurve->Knot(2), 1e-15);
  for (int i = 0; i <= 30; ++i)
    EXPECT_LE(aCurve->Value(i / 30.0).Distance(anOriginal->Value(3.0 * i / 30.0)), 1e-12);
}
