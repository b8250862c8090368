// The curve tools of intersection curves: trimming between two points
// (over the period of closed curves, leaving curves that already end there
// untouched, the stretch between them on open ones whatever their order)
// and mapping a B-spline's parameters onto a range.
#include <XtToGeom_MakeCurve.h>
#include <XtToGeom_MakeIntersection.h>

#include "../fuzz/Fuzz_XtImplicit.hxx"

#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <gtest/gtest.h>

#include <functional>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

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

namespace
{
  //! The drilled cylinder's hole edge at x > 0 (radii 10 mm about z and 6
  //! mm about x), in the file's metres: its surfaces and n chart points.
  quorvane::handle<XtGeom_Intersection> holeEdge(const int theNb)
  {
    quorvane::handle<XtGeom_Cylinder> aBig = new XtGeom_Cylinder();
    aBig->pvec = gp_XYZ(0, 0, 0);
    aBig->axis = gp_XYZ(0, 0, 1);
    aBig->x_axis = gp_XYZ(0, 1, 0);
    aBig->radius = 0.010;
    quorvane::handle<XtGeom_Cylinder> aHole = new XtGeom_Cylinder();
    aHole->pvec = gp_XYZ(0, 0, 0);
    aHole->axis = gp_XYZ(1, 0, 0);
    aHole->x_axis = gp_XYZ(0, 1, 0);
    aHole->radius = 0.006;
    quorvane::handle<XtGeom_Intersection> anInt = new XtGeom_Intersection();
    anInt->surface = new XtData_HArray1OfObject(1, 2);
    anInt->surface->SetValue(1, aBig);
    anInt->surface->SetValue(2, aHole);
    quorvane::handle<XtGeom_Chart> aChart = new XtGeom_Chart();
    aChart->chart_count = theNb;
    aChart->base_scale = 1.0;
    if (theNb > 0)
      aChart->hvec = new TColgp_HArray1OfXYZ(1, theNb);
    for (int i = 1; i <= theNb; ++i)
    {
      const double aT = 2.0 * M_PI * (i - 1) / (theNb - 1);
      aChart->hvec->SetValue(i, gp_XYZ(std::sqrt(1e-4 - 3.6e-5 * std::cos(aT) * std::cos(aT)), 0.006 * std::cos(aT),
                                       0.006 * std::sin(aT)));
    }
    anInt->chart = aChart;
    return anInt;
  }
}

// Charts and surfaces the file may hold wrong: the surfaces' branch where
// the chart still runs along it (a count beyond the points held is cut to
// them), the curve through the chart's points where no branch does (points
// far off), none where the chart has no usable point or a surface is
// missing; never an error. Random bytes through the fuzz target's decoding
// give finite curves or none.
TEST(XtIntersection, BadChartsGiveNoCurveOrAGoodOne)
{
  enum Expect { Branch, Chart, None };
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  const struct
  {
    const char* Name;
    std::function<void(XtGeom_Intersection&, XtGeom_Chart&)> Spoil;
    Expect Result;
  } THE_ROWS[] = {
    { "as written", [](XtGeom_Intersection&, XtGeom_Chart&) {}, Branch },
    { "a count beyond the points", [](XtGeom_Intersection&, XtGeom_Chart& theChart) { theChart.chart_count = 2000000000; },
      Branch },
    { "a point not a number", [&](XtGeom_Intersection&, XtGeom_Chart& theChart) { theChart.hvec->SetValue(3, gp_XYZ(aNaN, 0, 0)); },
      None },
    { "points far off", [](XtGeom_Intersection&, XtGeom_Chart& theChart) {
        for (int i = theChart.hvec->Lower(); i <= theChart.hvec->Upper(); ++i)
          theChart.hvec->ChangeValue(i) += gp_XYZ(1000, 0, 0);
      }, Chart },
    { "no points", [](XtGeom_Intersection&, XtGeom_Chart& theChart) { theChart.hvec.Nullify(); }, None },
    { "one surface", [](XtGeom_Intersection& theInt, XtGeom_Chart&) {
        const quorvane::handle<XtData_Object> aFirst = theInt.surface->Value(1);
        theInt.surface = new XtData_HArray1OfObject(1, 1);
        theInt.surface->SetValue(1, aFirst);
      }, None },
    { "no chart", [](XtGeom_Intersection& theInt, XtGeom_Chart&) { theInt.chart.Nullify(); }, None },
  };
  const quorvane::handle<XtData_Model> aModel = new XtData_Model(); // the length factor
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const quorvane::handle<XtGeom_Intersection> anInt = holeEdge(24);
    aRow.Spoil(*anInt, *quorvane::handle<XtGeom_Chart>::DownCast(anInt->chart));
    quorvane::handle<Geom_Curve> aCurve;
    EXPECT_NO_THROW(aCurve = XtToGeom_MakeCurve::Build(anInt, new Transfer_TransientProcess(), new Transfer_MapContainer()));
    ASSERT_EQ(aRow.Result != None, !aCurve.IsNull());
    if (aCurve.IsNull())
      continue;
    if (aRow.Result == Chart)
    {
      const quorvane::handle<XtGeom_Chart> aChart = quorvane::handle<XtGeom_Chart>::DownCast(anInt->chart);
      for (int i = aChart->hvec->Lower(); i <= aChart->hvec->Upper(); ++i)
      {
        gp_Pnt aProj;
        double aParam = 0.0;
        EXPECT_LE(ShapeAnalysis_Curve::Project(aCurve, gp_Pnt(aChart->hvec->Value(i) * 1000.0), 1e-7, aProj, aParam), 1e-3);
      }
      continue;
    }
    double anOff = 0.0;
    for (int i = 0; i <= 1000; ++i)
    {
      const gp_Pnt aP = aCurve->Value(aCurve->FirstParameter() + (aCurve->LastParameter() - aCurve->FirstParameter()) * i / 1000.0);
      anOff = std::max({ anOff, std::abs(std::hypot(aP.X(), aP.Y()) - 10.0), std::abs(std::hypot(aP.Y(), aP.Z()) - 6.0) });
    }
    EXPECT_LE(anOff, 1.0e-6);
  }

  std::mt19937 aRandom(49);
  for (int k = 0; k < 40; ++k)
  {
    std::vector<std::uint8_t> aBytes(size_t(aRandom() % 400));
    for (std::uint8_t& aByte : aBytes)
      aByte = std::uint8_t(aRandom());
    EXPECT_EQ(0, Fuzz_XtImplicit::Intersection(aBytes.data(), aBytes.size()));
  }
}
