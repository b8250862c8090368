// The charts of XT intersection curves: their points (bounded by what the
// file holds), their projection onto surfaces (continuous across seams,
// narrowed to the run on a bounded surface), the curve's parameters at
// them, and the B-spline through them.
#include <XtToGeom_Chart.h>

#include <XtData_Model.h>
#include <XtGeom_Chart.h>

#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
  const double THE_UNSET = -3.14158e13;
  const double THE_TOL = 1.0e-7 * 1000.0;

  //! A model in memory sets the length factor of XT reads (1000: metres to mm).
  struct XtChart : public ::testing::Test
  {
    quorvane::handle<XtData_Model> Model = new XtData_Model();

    //! A chart of thePoints given in mm (stored in metres).
    static quorvane::handle<XtGeom_Chart> Chart(const std::vector<gp_XYZ>& thePoints, const int theCount = -1)
    {
      quorvane::handle<XtGeom_Chart> aChart = new XtGeom_Chart();
      aChart->chart_count = theCount < 0 ? int(thePoints.size()) : theCount;
      aChart->base_parameter = THE_UNSET;
      aChart->base_scale = THE_UNSET;
      aChart->hvec = new TColgp_HArray1OfXYZ(1, int(thePoints.size()));
      for (size_t i = 0; i < thePoints.size(); ++i)
        aChart->hvec->SetValue(int(i) + 1, thePoints[i] / 1000.0);
      return aChart;
    }

    static quorvane::handle<TColgp_HArray1OfPnt> Points(const std::vector<gp_XYZ>& thePoints)
    {
      quorvane::handle<TColgp_HArray1OfPnt> aPoints = new TColgp_HArray1OfPnt(1, int(thePoints.size()));
      for (size_t i = 0; i < thePoints.size(); ++i)
        aPoints->SetValue(int(i) + 1, gp_Pnt(thePoints[i]));
      return aPoints;
    }

    //! theNb points on the circle of radius theRadius about z at height
    //! theZ, from angle theFrom to theTo (radians); angles may be given
    //! instead.
    static std::vector<gp_XYZ> Arc(const std::vector<double>& theAngles, const double theRadius, const double theZ)
    {
      std::vector<gp_XYZ> aPoints;
      for (const double anAngle : theAngles)
        aPoints.emplace_back(theRadius * std::cos(anAngle), theRadius * std::sin(anAngle), theZ);
      return aPoints;
    }
    static std::vector<double> Angles(const double theFrom, const double theTo, const int theNb)
    {
      std::vector<double> anAngles;
      for (int i = 0; i < theNb; ++i)
        anAngles.push_back(theFrom + (theTo - theFrom) * i / (theNb - 1));
      return anAngles;
    }

    //! The largest distance from thePoints to theCurve.
    static double Deviation(const std::vector<gp_XYZ>& thePoints, const quorvane::handle<Geom_Curve>& theCurve)
    {
      double aMax = 0.0;
      for (const gp_XYZ& aPoint : thePoints)
      {
        GeomAPI_ProjectPointOnCurve aProjection(gp_Pnt(aPoint), theCurve);
        aMax = std::max(aMax, aProjection.NbPoints() > 0 ? aProjection.LowerDistance() : 1.0e100);
      }
      return aMax;
    }
  };
}

// The points are scaled to mm; a count beyond the points the file holds
// reads only those (no array sized by the count); an unset or non-finite
// point, or no point, gives no chart.
TEST_F(XtChart, PointsAreBoundedByTheFile)
{
  const std::vector<gp_XYZ> aThree = { gp_XYZ(1, 2, 3), gp_XYZ(4, 5, 6), gp_XYZ(7, 8, 9) };
  const struct
  {
    const char* Name;
    quorvane::handle<XtGeom_Chart> Chart;
    int NbPoints;
  } THE_ROWS[] = {
    { "as counted", Chart(aThree), 3 },
    { "counted short", Chart(aThree, 2), 2 },
    { "counted beyond the file", Chart(aThree, 2000000000), 3 },
    { "no count", Chart(aThree, 0), 0 },
    { "unset point", Chart({ gp_XYZ(1, 2, 3), gp_XYZ(THE_UNSET, THE_UNSET, THE_UNSET) }), 0 },
    { "infinite point", Chart({ gp_XYZ(1, 2, 3), gp_XYZ(HUGE_VAL, 0, 0) }), 0 },
    { "no points", new XtGeom_Chart(), 0 },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const quorvane::handle<TColgp_HArray1OfPnt> aPoints = XtToGeom_Chart::Points(aRow.Chart);
    ASSERT_EQ(aRow.NbPoints, aPoints.IsNull() ? 0 : aPoints->Length());
    for (int i = 1; i <= aRow.NbPoints; ++i)
      EXPECT_TRUE(aPoints->Value(i).IsEqual(gp_Pnt(aThree[size_t(i - 1)]), 1.0e-9));
  }
}

// A closed chart round a cylinder across its seam: every point on it (the
// whole range), the normals outward, and the u of neighbours never half a
// period apart, the run moved once into the surface's range.
TEST_F(XtChart, ProjectionIsContinuousAcrossTheSeam)
{
  const quorvane::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface(gp_Ax3(), 10.0);
  std::vector<double> anAngles = Angles(-M_PI / 2.0, 3.0 * M_PI / 2.0, 17);
  const std::vector<gp_XYZ> aChart = Arc(anAngles, 10.0, 4.0);
  const quorvane::handle<TColgp_HArray1OfPnt> aPoints = Points(aChart);
  quorvane::handle<TColgp_HArray1OfVec> aNormals = new TColgp_HArray1OfVec(1, aPoints->Length());
  quorvane::handle<TColgp_HSequenceOfPnt2d> anUVs = new TColgp_HSequenceOfPnt2d();
  int aLo = 0, aHi = 0;
  XtToGeom_Chart::ProjectChartOnSurface(aCylinder, aPoints, aNormals, anUVs, aLo, aHi, THE_TOL);
  EXPECT_EQ(1, aLo);
  EXPECT_EQ(aPoints->Length(), aHi);
  ASSERT_EQ(aPoints->Length(), anUVs->Length());
  double aMin = 1.0e100, aMax = -1.0e100;
  for (int i = 1; i <= anUVs->Length(); ++i)
  {
    const gp_Pnt2d& anUV = anUVs->Value(i);
    EXPECT_NEAR(4.0, anUV.Y(), 1.0e-9);
    EXPECT_TRUE(aCylinder->Value(anUV.X(), anUV.Y()).IsEqual(aPoints->Value(i), 1.0e-7)) << i;
    if (i > 1)
      EXPECT_LT(std::abs(anUV.X() - anUVs->Value(i - 1).X()), M_PI) << i;
    const gp_Vec anOut(aChart[size_t(i - 1)].X(), aChart[size_t(i - 1)].Y(), 0.0);
    EXPECT_GT(aNormals->Value(i).Dot(anOut), 0.0) << i;
    aMin = std::min(aMin, anUV.X());
    aMax = std::max(aMax, anUV.X());
  }
  // Once round: the run spans a period and its middle lies in [0, 2 pi].
  EXPECT_NEAR(2.0 * M_PI, aMax - aMin, 1.0e-9);
  EXPECT_GE(0.5 * (aMin + aMax), 0.0);
  EXPECT_LE(0.5 * (aMin + aMax), 2.0 * M_PI);
}

// The valid range on a surface bounded at x = 0..10: an open chart that
// enters it once and stays is narrowed to the part on it; one that starts
// on it, leaves and comes back keeps the whole range; a closed chart is
// narrowed to its first run on it.
TEST_F(XtChart, ProjectionNarrowsToTheRunOnTheSurface)
{
  const quorvane::handle<Geom_Surface> aPatch =
    new Geom_RectangularTrimmedSurface(new Geom_Plane(gp_Ax3()), 0.0, 10.0, -10.0, 10.0);
  const struct
  {
    const char* Name;
    std::vector<gp_XYZ> Chart;
    int Lo, Hi;
  } THE_ROWS[] = {
    { "enters once", { gp_XYZ(-3, 0, 0), gp_XYZ(-1, 0, 0), gp_XYZ(1, 0, 0), gp_XYZ(4, 0, 0), gp_XYZ(8, 0, 0) }, 3, 5 },
    { "all on", { gp_XYZ(1, 0, 0), gp_XYZ(4, 0, 0), gp_XYZ(8, 0, 0) }, 1, 3 },
    { "leaves and comes back",
      { gp_XYZ(1, 0, 0), gp_XYZ(4, 0, 0), gp_XYZ(12, 0, 0), gp_XYZ(8, 1, 0), gp_XYZ(5, 2, 0) }, 1, 5 },
    { "closed, leaves once",
      { gp_XYZ(1, 0, 0), gp_XYZ(4, 0, 0), gp_XYZ(12, 0, 0), gp_XYZ(8, 3, 0), gp_XYZ(1, 0, 0) }, 1, 2 },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const quorvane::handle<TColgp_HArray1OfPnt> aPoints = Points(aRow.Chart);
    quorvane::handle<TColgp_HArray1OfVec> aNormals = new TColgp_HArray1OfVec(1, aPoints->Length());
    quorvane::handle<TColgp_HSequenceOfPnt2d> anUVs = new TColgp_HSequenceOfPnt2d();
    int aLo = 0, aHi = 0;
    XtToGeom_Chart::ProjectChartOnSurface(aPatch, aPoints, aNormals, anUVs, aLo, aHi, THE_TOL);
    EXPECT_EQ(aRow.Lo, aLo);
    EXPECT_EQ(aRow.Hi, aHi);
  }
}

// A straight chart where two planes meet (tangent along -x): with the
// scale unset its parameters are the cumulated chords in file units from
// the base parameter; a base scale of 2 doubles the steps; fewer than two
// points give none.
TEST_F(XtChart, ParametersFollowTheChords)
{
  const std::vector<gp_XYZ> aChart = { gp_XYZ(0, 0, 0), gp_XYZ(-1, 0, 0), gp_XYZ(-4, 0, 0), gp_XYZ(-5, 0, 0) };
  const quorvane::handle<TColgp_HArray1OfPnt> aPoints = Points(aChart);
  TColgp_Array1OfVec aNormals1(1, 4), aNormals2(1, 4), aTangents(1, 4);
  aNormals1.Init(gp_Vec(0, 0, 1));
  aNormals2.Init(gp_Vec(0, 1, 0));
  XtToGeom_Chart::Tangents(aNormals1, '+', aNormals2, '+', aTangents);
  EXPECT_TRUE(aTangents(2).IsEqual(gp_Vec(-1, 0, 0), 1.0e-12, 1.0e-12));
  TColgp_Array1OfVec aTurned(1, 4);
  XtToGeom_Chart::Tangents(aNormals1, '-', aNormals2, '+', aTurned);
  EXPECT_TRUE(aTurned(2).IsEqual(gp_Vec(1, 0, 0), 1.0e-12, 1.0e-12));

  for (const double aScale : { THE_UNSET, 0.0, 2.0 })
  {
    SCOPED_TRACE(aScale);
    quorvane::handle<XtGeom_Chart> aGiven = Chart(aChart);
    aGiven->base_parameter = 0.5;
    aGiven->base_scale = aScale;
    TColStd_Array1OfReal aParameters(1, 4);
    ASSERT_TRUE(XtToGeom_Chart::Parameters(aGiven, aPoints->Array1(), aTangents, 1000.0, aParameters));
    const double aStep = aScale == 2.0 ? 2.0 : 1.0;
    const double anExpected[] = { 0.5, 0.5 + aStep * 0.001, 0.5 + aStep * 0.004, 0.5 + aStep * 0.005 };
    for (int i = 1; i <= 4; ++i)
      EXPECT_NEAR(anExpected[i - 1], aParameters(i), 1.0e-15) << i;
  }
  TColgp_Array1OfPnt aOne(1, 1);
  TColStd_Array1OfReal aNone(1, 1);
  EXPECT_FALSE(XtToGeom_Chart::Parameters(Chart(aChart), aOne, aTangents, 1000.0, aNone));
}

// The B-spline through an open chart keeps to the chart's chordal error
// (not finer than the working tolerance), not to the coarse millimetre:
// every chart point within it, repeats dropped; no points leave the curve
// given as it was.
TEST_F(XtChart, InterpolationKeepsToTheChordalError)
{
  std::vector<gp_XYZ> aChart = Arc(Angles(0.0, 2.5, 40), 10.0, 0.0);
  const gp_XYZ aRepeated = aChart[10];
  aChart.insert(aChart.begin() + 10, aRepeated);
  for (const double aChordal : { 1.0e-6, 1.0e-2 })
  {
    SCOPED_TRACE(aChordal);
    quorvane::handle<Geom_Curve> aCurve;
    XtToGeom_Chart::InterpolateChart(Points(aChart), int(aChart.size()), false, false, aCurve, THE_TOL, aChordal);
    ASSERT_FALSE(aCurve.IsNull());
    EXPECT_LE(Deviation(aChart, aCurve), std::max(THE_TOL, aChordal));
    EXPECT_TRUE(aCurve->Value(aCurve->FirstParameter()).IsEqual(gp_Pnt(aChart.front()), THE_TOL));
    EXPECT_TRUE(aCurve->Value(aCurve->LastParameter()).IsEqual(gp_Pnt(aChart.back()), THE_TOL));
  }

  const quorvane::handle<Geom_Curve> aGiven = new Geom_Line(gp_Ax1());
  quorvane::handle<Geom_Curve> aKept = aGiven;
  XtToGeom_Chart::InterpolateChart(Points(aChart), 0, false, false, aKept, THE_TOL, 1.0e-6);
  EXPECT_EQ(aGiven, aKept);
}

// A closed chart of unevenly spaced points round a circle starts where its
// two chords are shortest (at its first point when the start is kept), and
// its curve leaves and comes back along one tangent.
TEST_F(XtChart, ClosedChartsStartAtTheirShortestChords)
{
  std::vector<double> anAngles = { 0.0, 0.9, 1.7, 2.1, 2.2, 2.3, 3.0, 3.9, 4.7, 5.5, 2.0 * M_PI };
  const std::vector<gp_XYZ> aChart = Arc(anAngles, 10.0, 5.0);
  for (const bool toKeepStart : { false, true })
  {
    SCOPED_TRACE(toKeepStart ? "start kept" : "start chosen");
    quorvane::handle<Geom_Curve> aCurve;
    XtToGeom_Chart::InterpolateChart(Points(aChart), int(aChart.size()), true, toKeepStart, aCurve, THE_TOL, 1.0e-6);
    ASSERT_FALSE(aCurve.IsNull());
    const gp_Pnt aStart(toKeepStart ? aChart[0] : aChart[4]);
    EXPECT_TRUE(aCurve->Value(aCurve->FirstParameter()).IsEqual(aStart, 1.0e-6));
    EXPECT_TRUE(aCurve->Value(aCurve->LastParameter()).IsEqual(aStart, 1.0e-6));
    gp_Pnt aPoint;
    gp_Vec aFirst, aLast;
    aCurve->D1(aCurve->FirstParameter(), aPoint, aFirst);
    aCurve->D1(aCurve->LastParameter(), aPoint, aLast);
    EXPECT_GT(aFirst.Dot(aLast), 0.0);
    EXPECT_LE(aFirst.Crossed(aLast).Magnitude(), 1.0e-6 * aFirst.Magnitude() * aLast.Magnitude());
    EXPECT_LE(Deviation(aChart, aCurve), 1.0e-3);
  }
}
