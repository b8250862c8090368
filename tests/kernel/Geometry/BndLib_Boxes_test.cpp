// Boxes of curves and surfaces against their points: every box holds the
// geometry's dense samples; lines, conics, planes and quadrics (and swept
// surfaces of them) are tight to 1e-9, refined pole boxes of B-spline and
// Bezier geometry to 1e-3 of their size. Unbounded geometry opens only the
// sides it runs off towards.
#include "BndLib_DenseExtremes.hxx"
#include "Geom_BSplineTestTools.hxx"

#include <Adaptor3d_CurveOnSurface.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <BndLib_Add3dCurve.hxx>
#include <BndLib_AddSurface.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using BndLib_DenseExtremes::Bounds;
using BndLib_DenseExtremes::denseCurve;
using BndLib_DenseExtremes::denseSurface;
using BndLib_DenseExtremes::boxOf;
using BndLib_DenseExtremes::expectTight;
using BndLib_DenseExtremes::Fit;
using BndLib_DenseExtremes::slackOf;

namespace
{
  const gp_Ax2 THE_TILTED(gp_Pnt(1, -2, 3), gp_Dir(0.3, 0.5, 1.0), gp_Dir(1.0, -0.2, -0.05));
  const gp_Ax3 THE_TILTED3(THE_TILTED);

  quorvane::handle<Geom_BSplineCurve> planarProfile()
  {
    // In the plane x = 0 (through the Z axis), crossing the axis.
    TColgp_Array1OfPnt aPoles(1, 6);
    const double aY[6] = { 1.0, 3.0, 2.5, -1.0, 0.5, 2.0 }, aZ[6] = { 0.0, 0.5, 2.0, 2.5, 4.0, 5.0 };
    for (int i = 1; i <= 6; ++i)
      aPoles(i) = gp_Pnt(0.0, aY[i - 1], aZ[i - 1]);
    TColStd_Array1OfReal aKnots(1, 4);
    TColStd_Array1OfInteger aMults(1, 4);
    aKnots(1) = 0.0, aKnots(2) = 1.0, aKnots(3) = 2.0, aKnots(4) = 3.0;
    aMults(1) = aMults(4) = 4;
    aMults(2) = aMults(3) = 1;
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
  }

  //! A bumpy bicubic patch over [0, 1] x [0, 1]: a grid with random heights.
  quorvane::handle<Geom_BSplineSurface> bumpySurface(std::mt19937& theRng, const int theNb, const bool theRational)
  {
    std::uniform_real_distribution<double> aH(-1.0, 1.0), aW(0.5, 2.0);
    TColgp_Array2OfPnt aPoles(1, theNb, 1, theNb);
    TColStd_Array2OfReal aWeights(1, theNb, 1, theNb);
    for (int i = 1; i <= theNb; ++i)
      for (int j = 1; j <= theNb; ++j)
      {
        aPoles(i, j) = gp_Pnt(i + 0.3 * aH(theRng), j + 0.3 * aH(theRng), 2.0 * aH(theRng));
        aWeights(i, j) = aW(theRng);
      }
    TColStd_Array1OfReal aKnots(1, theNb - 2);
    TColStd_Array1OfInteger aMults(1, theNb - 2);
    for (int i = 1; i <= theNb - 2; ++i)
    {
      aKnots(i) = double(i - 1) / (theNb - 3);
      aMults(i) = 1;
    }
    aMults(1) = aMults(theNb - 2) = 4;
    if (theRational)
      return new Geom_BSplineSurface(aPoles, aWeights, aKnots, aKnots, aMults, aMults, 3, 3);
    return new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
  }
}

TEST(BndLib_Add3dCurveTest, ArcsHoldTheirPoints)
{
  std::mt19937 aRng(19);
  struct Row
  {
    const char* Name;
    quorvane::handle<Geom_Curve> Curve;
    double T1, T2;
    Fit Tightness;
  };
  TColgp_Array1OfPnt aBezierPoles(1, 4);
  aBezierPoles(1) = gp_Pnt(0, 0, 0), aBezierPoles(2) = gp_Pnt(1, 3, -1), aBezierPoles(3) = gp_Pnt(2, -2, 4),
  aBezierPoles(4) = gp_Pnt(3, 0, 0);
  TColStd_Array1OfReal aBezierWeights(1, 4);
  aBezierWeights(1) = 1.0, aBezierWeights(2) = 3.0, aBezierWeights(3) = 0.5, aBezierWeights(4) = 1.0;
  const std::vector<Row> aRows = {
    { "segment", new Geom_Line(gp_Ax1(gp_Pnt(1, 2, 3), gp_Dir(1, -2, 0.5))), -2.0, 3.5, Fit::Exact },
    { "circle arc across the seam", new Geom_Circle(THE_TILTED, 2.5), 5.0, 8.0, Fit::Exact },
    { "whole circle", new Geom_Circle(THE_TILTED, 2.5), 0.0, 2.0 * M_PI, Fit::Exact },
    { "short circle arc", new Geom_Circle(THE_TILTED, 2.5), 1.0, 1.3, Fit::Exact },
    { "ellipse arc", new Geom_Ellipse(THE_TILTED, 4.0, 1.5), -2.0, 2.5, Fit::Exact },
    { "hyperbola arc", new Geom_Hyperbola(THE_TILTED, 2.0, 1.0), -1.2, 0.7, Fit::Exact },
    { "parabola arc", new Geom_Parabola(THE_TILTED, 0.75), -3.0, 2.0, Fit::Exact },
    { "trimmed ellipse", new Geom_TrimmedCurve(new Geom_Ellipse(THE_TILTED, 4.0, 1.5), 3.0, 4.0), 3.0, 4.0,
      Fit::Exact },
    { "cubic B-spline", Geom_BSplineTestTools::RandomCurve(aRng, 3, 8, false, false), 0.0, 0.0, Fit::Refined },
    { "rational quintic B-spline", Geom_BSplineTestTools::RandomCurve(aRng, 5, 6, false, true), 0.0, 0.0,
      Fit::Refined },
    { "periodic rational B-spline", Geom_BSplineTestTools::RandomCurve(aRng, 3, 7, true, true), 0.0, 0.0,
      Fit::Refined },
    { "linear B-spline", Geom_BSplineTestTools::RandomCurve(aRng, 1, 9, false, false), 0.0, 0.0, Fit::Exact },
    { "rational Bezier", new Geom_BezierCurve(aBezierPoles, aBezierWeights), 0.2, 0.9, Fit::Refined },
    { "offset circle", new Geom_OffsetCurve(new Geom_Circle(THE_TILTED, 2.5), 0.5, gp_Dir(0, 0, 1)), 0.5, 2.0,
      Fit::Holds },
  };
  for (const Row& aRow : aRows)
  {
    double t1 = aRow.T1, t2 = aRow.T2;
    if (t1 == t2)
    {
      t1 = aRow.Curve->FirstParameter();
      t2 = aRow.Curve->LastParameter();
    }
    Bnd_Box aBox;
    BndLib_Add3dCurve::Add(aRow.Curve, t1, t2, 0.0, aBox);
    ASSERT_FALSE(aBox.IsVoid()) << aRow.Name;
    EXPECT_FALSE(aBox.IsOpen()) << aRow.Name;
    double aLo[3], aHi[3];
    boxOf(aBox, aLo, aHi);
    const Bounds aDense = denseCurve(
      [&aRow](const double t, double* theP) {
        const gp_Pnt aP = aRow.Curve->Value(t);
        theP[0] = aP.X(), theP[1] = aP.Y(), theP[2] = aP.Z();
      },
      3, t1, t2);
    expectTight(aLo, aHi, aDense, 3, slackOf(aRow.Tightness, aDense, 3), aRow.Name);
  }

  // A periodic curve over a range beyond its period, and a part of one span.
  const quorvane::handle<Geom_BSplineCurve> aPeriodic = Geom_BSplineTestTools::RandomCurve(aRng, 3, 6, true, false);
  const double aPeriod = aPeriodic->LastParameter() - aPeriodic->FirstParameter();
  for (const double aShift : { 0.7 * aPeriod, -2.3 * aPeriod })
  {
    const double t1 = aPeriodic->FirstParameter() + aShift, t2 = t1 + 0.6 * aPeriod;
    Bnd_Box aBox;
    BndLib_Add3dCurve::Add(GeomAdaptor_Curve(aPeriodic), t1, t2, 0.0, aBox);
    double aLo[3], aHi[3];
    boxOf(aBox, aLo, aHi);
    const Bounds aDense = denseCurve(
      [&](const double t, double* theP) {
        const gp_Pnt aP = aPeriodic->Value(t);
        theP[0] = aP.X(), theP[1] = aP.Y(), theP[2] = aP.Z();
      },
      3, t1, t2);
    expectTight(aLo, aHi, aDense, 3, slackOf(Fit::Refined, aDense, 3), "periodic B-spline beyond its period");
  }
}

TEST(BndLib_Add3dCurveTest, CurvesOnSurfacesByTheirOwnParametrisation)
{
  // An iso line of a cylinder: the adaptor may say circle; its parameter
  // runs from the pcurve's origin, not the circle's.
  const quorvane::handle<Geom_Surface> aCyl = new Geom_CylindricalSurface(THE_TILTED3, 2.0);
  const quorvane::handle<Geom2d_Curve> aLine = new Geom2d_Line(gp_Pnt2d(0.3, 1.0), gp_Dir2d(1.0, 0.0));
  const Adaptor3d_CurveOnSurface aCOnS(new Geom2dAdaptor_HCurve(aLine, 0.0, 2.0),
                                       new GeomAdaptor_HSurface(aCyl));
  Bnd_Box aBox;
  BndLib_Add3dCurve::Add(aCOnS, 0.0, 2.0, 0.0, aBox);
  double aLo[3], aHi[3];
  boxOf(aBox, aLo, aHi);
  const Bounds aDense = denseCurve(
    [&](const double t, double* theP) {
      const gp_Pnt aP = aCOnS.Value(t);
      theP[0] = aP.X(), theP[1] = aP.Y(), theP[2] = aP.Z();
    },
    3, 0.0, 2.0);
  expectTight(aLo, aHi, aDense, 3, 1.0e-9, "curve on a cylinder");
}

TEST(BndLib_Add3dCurveTest, UnboundedCurvesOpenTheirOwnSides)
{
  struct Row
  {
    const char* Name;
    quorvane::handle<Geom_Curve> Curve;
    double T1, T2;
    const char* Open; //!< the open sides: x, X, y, Y, z, Z for min and max
    gp_Pnt Finite;    //!< a point of the finite part (the lowest corner, with open sides ignored)
  };
  const std::vector<Row> aRows = {
    { "ray along +X", new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(1, 0, 0)), 0.0, 2.0e100, "X", gp_Pnt(1, 2, 3) },
    { "ray along -Y from its far end", new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 0)), -Precision::Infinite(),
      -1.0, "y", gp_Pnt(1, 1, 3) },
    { "line in the XY diagonal", new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 0)), -2.0e100, 2.0e100, "xXyY",
      gp_Pnt(1, 2, 3) },
    { "parabola along X", new Geom_Parabola(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 1.0),
      -2.0e100, 2.0e100, "XyY", gp_Pnt(0, 0, 0) },
    { "hyperbola branch", new Geom_Hyperbola(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)), 2.0, 1.0),
      -2.0e100, 2.0e100, "XyY", gp_Pnt(2, 0, 0) },
  };
  for (const Row& aRow : aRows)
  {
    Bnd_Box aBox;
    BndLib_Add3dCurve::Add(aRow.Curve, aRow.T1, aRow.T2, 0.0, aBox);
    const std::string anOpen = aRow.Open;
    EXPECT_EQ(anOpen.find('x') != std::string::npos, aBox.IsOpenXmin()) << aRow.Name;
    EXPECT_EQ(anOpen.find('X') != std::string::npos, aBox.IsOpenXmax()) << aRow.Name;
    EXPECT_EQ(anOpen.find('y') != std::string::npos, aBox.IsOpenYmin()) << aRow.Name;
    EXPECT_EQ(anOpen.find('Y') != std::string::npos, aBox.IsOpenYmax()) << aRow.Name;
    EXPECT_EQ(anOpen.find('z') != std::string::npos, aBox.IsOpenZmin()) << aRow.Name;
    EXPECT_EQ(anOpen.find('Z') != std::string::npos, aBox.IsOpenZmax()) << aRow.Name;
    const Bnd_Box aFinite = aBox.FinitePart();
    ASSERT_FALSE(aFinite.IsVoid()) << aRow.Name;
    EXPECT_NEAR(0.0, aFinite.CornerMin().Distance(aRow.Finite), 1e-12) << aRow.Name;
    EXPECT_LT(aFinite.SquareExtent(), 100.0) << aRow.Name;
  }
}

TEST(BndLib_Add3dCurveTest, BadInputLeavesTheBoxAndTolerancesWiden)
{
  const quorvane::handle<Geom_Curve> aCircle = new Geom_Circle(gp::XOY(), 1.0);
  Bnd_Box aBox;
  BndLib_Add3dCurve::Add(aCircle, std::nan(""), 1.0, 0.0, aBox);
  EXPECT_TRUE(aBox.IsVoid());
  BndLib_Add3dCurve::Add(quorvane::handle<Geom_Curve>(), 0.1, aBox);
  EXPECT_TRUE(aBox.IsVoid());

  BndLib_Add3dCurve::Add(aCircle, 0.25, aBox);
  double aLo[3], aHi[3];
  boxOf(aBox, aLo, aHi);
  EXPECT_NEAR(-1.25, aLo[0], 1e-12);
  EXPECT_NEAR(1.25, aHi[1], 1e-12);
  EXPECT_NEAR(0.25, aHi[2], 1e-12);
  // Reversed bounds are the same range.
  Bnd_Box aReversed;
  BndLib_Add3dCurve::Add(aCircle, 0.5 * M_PI, 0.0, 0.0, aReversed);
  boxOf(aReversed, aLo, aHi);
  EXPECT_NEAR(0.0, aLo[0], 1e-12);
  EXPECT_NEAR(1.0, aHi[0], 1e-12);
  EXPECT_NEAR(1.0, aHi[1], 1e-12);
}

TEST(BndLib_Add2dCurveTest, PlaneCurvesHoldTheirPoints)
{
  std::mt19937 aRng(7);
  const gp_Ax22d anAxes(gp_Pnt2d(1, -1), gp_Dir2d(0.6, 0.8));
  struct Row
  {
    const char* Name;
    quorvane::handle<Geom2d_Curve> Curve;
    double T1, T2;
    Fit Tightness;
  };
  const quorvane::handle<Geom2d_BSplineCurve> aSpline = new Geom2d_BSplineCurve(
    Geom_BSplineTestTools::RandomPoles2d(aRng, 6), [] {
      TColStd_Array1OfReal k(1, 5);
      k(1) = 0, k(2) = 1, k(3) = 2, k(4) = 3, k(5) = 4;
      return k;
    }(),
    [] {
      TColStd_Array1OfInteger m(1, 5);
      m(1) = m(5) = 3, m(2) = m(3) = m(4) = 1;
      return m;
    }(),
    2);
  const std::vector<Row> aRows = {
    { "segment", new Geom2d_Line(gp_Pnt2d(1, 2), gp_Dir2d(-1, 3)), -1.0, 2.0, Fit::Exact },
    { "circle arc", new Geom2d_Circle(anAxes, 3.0), 2.0, 6.5, Fit::Exact },
    { "clockwise ellipse arc", new Geom2d_Ellipse(gp_Ax22d(gp_Pnt2d(0, 0), gp_Dir2d(1, 1), gp_Dir2d(1, -1)), 3, 1),
      0.5, 4.0, Fit::Exact },
    { "parabola arc", new Geom2d_Parabola(anAxes, 0.5), -2.0, 1.0, Fit::Exact },
    { "quadratic B-spline", aSpline, 0.5, 3.7, Fit::Refined },
    { "offset B-spline", new Geom2d_OffsetCurve(aSpline, 0.3), 0.5, 3.7, Fit::Holds },
  };
  for (const Row& aRow : aRows)
  {
    Bnd_Box2d aBox;
    BndLib_Add2dCurve::Add(aRow.Curve, aRow.T1, aRow.T2, 0.0, aBox);
    double aLo[3] = { 0, 0, 0 }, aHi[3] = { 0, 0, 0 };
    aBox.Get(aLo[0], aLo[1], aHi[0], aHi[1]);
    const Bounds aDense = denseCurve(
      [&aRow](const double t, double* theP) {
        const gp_Pnt2d aP = aRow.Curve->Value(t);
        theP[0] = aP.X(), theP[1] = aP.Y();
      },
      2, aRow.T1, aRow.T2);
    expectTight(aLo, aHi, aDense, 2, slackOf(aRow.Tightness, aDense, 2), aRow.Name);
  }

  // An unbounded 2D line opens its sides; a tolerance widens the box.
  Bnd_Box2d aRay;
  BndLib_Add2dCurve::Add(new Geom2d_Line(gp_Pnt2d(1, 2), gp_Dir2d(0, -1)), 0.0, 2.0e100, 0.5, aRay);
  EXPECT_TRUE(aRay.IsOpenYmin());
  EXPECT_FALSE(aRay.IsOpenYmax() || aRay.IsOpenXmin() || aRay.IsOpenXmax());
  double x0, y0, x1, y1;
  aRay.Get(x0, y0, x1, y1);
  EXPECT_NEAR(0.5, x0, 1e-12);
  EXPECT_NEAR(1.5, x1, 1e-12);
  EXPECT_NEAR(2.5, y1, 1e-12);
}

TEST(BndLib_AddSurfaceTest, PatchesHoldTheirPoints)
{
  std::mt19937 aRng(23);
  struct Row
  {
    const char* Name;
    quorvane::handle<Geom_Surface> Surface;
    double U1, U2, V1, V2;
    Fit Tightness;
  };
  TColgp_Array2OfPnt aBezierPoles(1, 3, 1, 4);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 4; ++j)
      aBezierPoles(i, j) = gp_Pnt(i, j, std::sin(3.0 * i + j));
  const quorvane::handle<Geom_Curve> aCircle = new Geom_Circle(THE_TILTED, 2.0);
  const quorvane::handle<Geom_Curve> aSkew = Geom_BSplineTestTools::RandomCurve(aRng, 3, 5, false, false);
  const std::vector<Row> aRows = {
    { "tilted plane", new Geom_Plane(THE_TILTED3), -1.0, 2.0, 0.5, 3.0, Fit::Exact },
    { "cylinder", new Geom_CylindricalSurface(THE_TILTED3, 2.0), 1.0, 5.5, -1.0, 2.0, Fit::Exact },
    { "cone with its apex", new Geom_ConicalSurface(THE_TILTED3, 0.4, 2.0), 0.5, 4.0, -8.0, 3.0, Fit::Exact },
    { "sphere across the seam", new Geom_SphericalSurface(THE_TILTED3, 3.0), 2.0, 7.0, -1.2, 0.4, Fit::Exact },
    { "whole sphere", new Geom_SphericalSurface(THE_TILTED3, 3.0), 0.0, 2.0 * M_PI, -0.5 * M_PI, 0.5 * M_PI,
      Fit::Exact },
    { "torus part", new Geom_ToroidalSurface(THE_TILTED3, 4.0, 1.0), 0.5, 2.5, 1.0, 5.0, Fit::Exact },
    { "lemon torus", new Geom_ToroidalSurface(THE_TILTED3, 1.0, 2.0), 0.0, 2.0 * M_PI, 2.2, 4.0, Fit::Exact },
    { "trimmed sphere",
      new Geom_RectangularTrimmedSurface(new Geom_SphericalSurface(THE_TILTED3, 3.0), 0.2, 1.0, 0.1, 1.2), 0.2, 1.0,
      0.1, 1.2, Fit::Exact },
    { "bumpy B-spline", bumpySurface(aRng, 8, false), 0.0, 1.0, 0.0, 1.0, Fit::Refined },
    { "bumpy rational B-spline", bumpySurface(aRng, 6, true), 0.0, 1.0, 0.0, 1.0, Fit::Refined },
    { "part of a B-spline", bumpySurface(aRng, 12, false), 0.13, 0.71, 0.4, 0.45, Fit::Refined },
    { "periodic B-spline", Geom_BSplineTestTools::RandomSurface(aRng, 3, 2, 6, 5, true, false, true), 0.0, 0.0, 0.0,
      0.0, Fit::Refined },
    { "Bezier", new Geom_BezierSurface(aBezierPoles), 0.0, 1.0, 0.0, 1.0, Fit::Refined },
    { "extruded circle", new Geom_SurfaceOfLinearExtrusion(aCircle, gp_Dir(1, 1, 0)), 1.0, 4.0, -1.0, 2.0,
      Fit::Exact },
    { "revolved planar B-spline", new Geom_SurfaceOfRevolution(planarProfile(), gp_Ax1(gp::Origin(), gp::DZ())),
      0.3, 4.0, 0.0, 3.0, Fit::Refined },
    { "revolved circle", new Geom_SurfaceOfRevolution(new Geom_Circle(gp_Ax2(gp_Pnt(3, 0, 1), gp::DY()), 1.0),
                                                      gp_Ax1(gp::Origin(), gp_Dir(0, 0.1, 1))),
      1.0, 5.0, 0.5, 2.5, Fit::Holds },
    { "revolved skew curve", new Geom_SurfaceOfRevolution(aSkew, gp_Ax1(gp::Origin(), gp::DZ())), 0.0,
      2.0 * M_PI, 0.0, 0.0, Fit::Holds },
    // Offsets of elementary surfaces are elementary surfaces: exact boxes.
    { "offset sphere", new Geom_OffsetSurface(new Geom_SphericalSurface(THE_TILTED3, 3.0), 0.5), 2.0, 3.0, -1.0,
      1.0, Fit::Exact },
    { "cylinder offset inwards", new Geom_OffsetSurface(new Geom_CylindricalSurface(THE_TILTED3, 2.0), -0.5), 1.0,
      5.5, -1.0, 2.0, Fit::Exact },
    { "offset plane", new Geom_OffsetSurface(new Geom_Plane(THE_TILTED3), 0.7), -1.0, 2.0, 0.5, 3.0, Fit::Exact },
    { "offset torus part", new Geom_OffsetSurface(new Geom_ToroidalSurface(THE_TILTED3, 4.0, 1.0), 0.25), 0.5,
      2.5, 1.0, 5.0, Fit::Exact },
    { "offset cone", new Geom_OffsetSurface(new Geom_ConicalSurface(THE_TILTED3, 0.4, 2.0), 0.3), 0.5, 4.0, 1.0,
      3.0, Fit::Holds },
  };
  for (const Row& aRow : aRows)
  {
    double u1 = aRow.U1, u2 = aRow.U2, v1 = aRow.V1, v2 = aRow.V2;
    Standard_Real aSu1, aSu2, aSv1, aSv2;
    aRow.Surface->Bounds(aSu1, aSu2, aSv1, aSv2);
    if (u1 == u2)
      u1 = aSu1, u2 = aSu2;
    if (v1 == v2)
      v1 = aSv1, v2 = aSv2;
    Bnd_Box aBox;
    BndLib_AddSurface::Add(GeomAdaptor_Surface(aRow.Surface), u1, u2, v1, v2, 0.0, aBox);
    ASSERT_FALSE(aBox.IsVoid()) << aRow.Name;
    EXPECT_FALSE(aBox.IsOpen()) << aRow.Name;
    double aLo[3], aHi[3];
    boxOf(aBox, aLo, aHi);
    const Bounds aDense = denseSurface(
      [&aRow](const double u, const double v) { return aRow.Surface->Value(u, v); }, u1, u2, v1, v2);
    expectTight(aLo, aHi, aDense, 3, slackOf(aRow.Tightness, aDense, 3), aRow.Name);
  }
}

TEST(BndLib_AddSurfaceTest, UnboundedSurfacesOpenTheirOwnSides)
{
  const gp_Ax3 aZ(gp_Pnt(1, 2, 3), gp::DZ(), gp::DX());
  struct Row
  {
    const char* Name;
    quorvane::handle<Geom_Surface> Surface;
    double U1, U2, V1, V2;
    const char* Open;
    gp_Pnt Lowest, Highest; //!< corners of the finite part
  };
  const double inf = Precision::Infinite();
  const std::vector<Row> aRows = {
    { "horizontal plane", new Geom_Plane(aZ), -inf, inf, -inf, inf, "xXyY", gp_Pnt(1, 2, 3), gp_Pnt(1, 2, 3) },
    { "half strip", new Geom_Plane(aZ), 0.0, inf, -1.0, 1.0, "X", gp_Pnt(1, 1, 3), gp_Pnt(1, 3, 3) },
    { "vertical cylinder", new Geom_CylindricalSurface(aZ, 2.0), 0.0, 2.0 * M_PI, -inf, inf, "zZ", gp_Pnt(-1, 0, 3),
      gp_Pnt(3, 4, 3) },
    { "cone upwards", new Geom_ConicalSurface(aZ, 0.5, 1.0), 0.0, 2.0 * M_PI, 0.0, inf, "xXyYZ", gp_Pnt(0, 1, 3),
      gp_Pnt(2, 3, 3) },
    { "extruded circle", new Geom_SurfaceOfLinearExtrusion(new Geom_Circle(gp_Ax2(gp_Pnt(1, 2, 3), gp::DZ()), 1.0),
                                                           gp::DX()),
      0.0, 2.0 * M_PI, -inf, inf, "xX", gp_Pnt(0, 1, 3), gp_Pnt(2, 3, 3) },
  };
  for (const Row& aRow : aRows)
  {
    Bnd_Box aBox;
    BndLib_AddSurface::Add(GeomAdaptor_Surface(aRow.Surface), aRow.U1, aRow.U2, aRow.V1, aRow.V2, 0.0, aBox);
    const std::string anOpen = aRow.Open;
    EXPECT_EQ(anOpen.find('x') != std::string::npos, aBox.IsOpenXmin()) << aRow.Name;
    EXPECT_EQ(anOpen.find('X') != std::string::npos, aBox.IsOpenXmax()) << aRow.Name;
    EXPECT_EQ(anOpen.find('y') != std::string::npos, aBox.IsOpenYmin()) << aRow.Name;
    EXPECT_EQ(anOpen.find('Y') != std::string::npos, aBox.IsOpenYmax()) << aRow.Name;
    EXPECT_EQ(anOpen.find('z') != std::string::npos, aBox.IsOpenZmin()) << aRow.Name;
    EXPECT_EQ(anOpen.find('Z') != std::string::npos, aBox.IsOpenZmax()) << aRow.Name;
    const Bnd_Box aFinite = aBox.FinitePart();
    ASSERT_FALSE(aFinite.IsVoid()) << aRow.Name;
    EXPECT_NEAR(0.0, aFinite.CornerMin().Distance(aRow.Lowest), 1e-12) << aRow.Name;
    EXPECT_NEAR(0.0, aFinite.CornerMax().Distance(aRow.Highest), 1e-12) << aRow.Name;
  }
}
