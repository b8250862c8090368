// Pcurves of 3D curves: lines, circles and B-splines on planes, a circle
// across a cylinder's seam, meridians reaching a sphere's poles; each
// checked against the curve densely, apart from the samples it was made at;
// curves off their surface (by less than the precision) projected as
// closely as curves on it.

#include <Geom2d_Line.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <ShapeConstruct_ProjectCurveOnSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
  quorvane::handle<Geom_Curve> bspline()
  {
    TColgp_Array1OfPnt aPoles(1, 5);
    aPoles(1) = gp_Pnt(0, 0, 1);
    aPoles(2) = gp_Pnt(1, 2, 1);
    aPoles(3) = gp_Pnt(3, -1, 1);
    aPoles(4) = gp_Pnt(4, 2, 1);
    aPoles(5) = gp_Pnt(6, 0, 1);
    TColStd_Array1OfReal aKnots(1, 2);
    aKnots(1) = 0.0;
    aKnots(2) = 2.0;
    TColStd_Array1OfInteger aMults(1, 2);
    aMults(1) = aMults(2) = 5;
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, 4);
  }
}

TEST(ShapeConstruct_ProjectCurveOnSurface, CurvesOnPlanesCylindersAndSpheres)
{
  const quorvane::handle<Geom_Surface> aPlane = new Geom_Plane(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1));
  const quorvane::handle<Geom_Surface> aTilted = new Geom_Plane(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 1));
  const quorvane::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface(gp_Ax3(), 1.0);
  const quorvane::handle<Geom_Surface> aSphere = new Geom_SphericalSurface(gp_Ax3(), 2.0);
  // A circle in the tilted plane, through its point (1, 2, 3).
  const gp_Dir aTiltX(1, -1, 0);
  const gp_Ax2 aTiltAxes(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 1), aTiltX);
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Surface> Surface;
    quorvane::handle<Geom_Curve> Curve;
    double First, Last;
    double Precision;
    bool Line; // a straight pcurve at unit speed is expected
  };
  const Case aCases[] = {
    {"line on a plane", aPlane, new Geom_Line(gp_Pnt(1, 1, 1), gp_Dir(1, 2, 0)), -2.0, 3.0, 1.0e-7, true},
    {"circle on a plane", aPlane, new Geom_Circle(gp_Ax2(gp_Pnt(1, 1, 1), gp_Dir(0, 0, 1)), 2.0), 0.0, 2.0 * M_PI,
     1.0e-6, false},
    {"circle on a tilted plane at precision 0", aTilted, new Geom_Circle(aTiltAxes, 0.5), 0.0, 2.0 * M_PI, 0.0,
     false},
    {"B-spline on a plane", aPlane, bspline(), 0.0, 2.0, 1.0e-6, false},
    {"circle across the cylinder's seam", aCylinder, new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0.5), gp_Dir(0, 0, 1)), 1.0),
     1.5 * M_PI, 2.5 * M_PI, 1.0e-7, true},
    {"generator of the cylinder", aCylinder, new Geom_Line(gp_Pnt(0, 1, 0), gp_Dir(0, 0, 1)), -1.0, 2.0, 1.0e-7,
     true},
    {"meridian up to the north pole", aSphere, new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, -1, 0), gp_Dir(1, 0, 0)), 2.0),
     0.3, 0.5 * M_PI, 1.0e-7, false},
    {"meridian from the south pole", aSphere,
     new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(1, -1, 0), gp_Dir(1, 1, 0)), 2.0), -0.5 * M_PI, 0.0, 1.0e-7, false},
    {"parallel of the sphere", aSphere, new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)), std::sqrt(3.0)),
     0.0, 2.0 * M_PI, 1.0e-7, false},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    ShapeConstruct_ProjectCurveOnSurface aProj;
    aProj.Init(aCase.Surface, aCase.Precision);
    quorvane::handle<Geom2d_Curve> aPCurve;
    ASSERT_TRUE(aProj.Perform(aCase.Curve, aCase.First, aCase.Last, aPCurve));
    ASSERT_FALSE(aPCurve.IsNull());
    const double aPrec = aCase.Precision > 0.0 ? aCase.Precision : 1.0e-7;
    EXPECT_TRUE(aProj.Status(ShapeExtend_DONE1));
    EXPECT_LE(aProj.Gap(), aPrec);
    if (aCase.Line)
    {
      EXPECT_FALSE(quorvane::handle<Geom2d_Line>::DownCast(aPCurve).IsNull());
    }
    // Off the samples: 997 points, and no jump in (u, v) between them.
    const int aNb = 997;
    double aDev = 0.0, aStep = 0.0;
    gp_Pnt2d aPrev = aPCurve->Value(aCase.First);
    for (int i = 0; i <= aNb; ++i)
    {
      const double aT = aCase.First + (aCase.Last - aCase.First) * i / aNb;
      const gp_Pnt2d aUV = aPCurve->Value(aT);
      aDev = std::max(aDev, aCase.Surface->Value(aUV.X(), aUV.Y()).Distance(aCase.Curve->Value(aT)));
      aStep = std::max(aStep, aUV.Distance(aPrev));
      aPrev = aUV;
    }
    EXPECT_LE(aDev, 2.0 * aPrec);
    EXPECT_LT(aStep, 0.05);
  }
}

TEST(ShapeConstruct_ProjectCurveOnSurface, PoleEndsFollowTheMeridian)
{
  // Both meridians reach the pole; its u is that of the meridian, not 0.
  const quorvane::handle<Geom_Surface> aSphere = new Geom_SphericalSurface(gp_Ax3(), 2.0);
  const double anAngle = 0.75 * M_PI;
  const quorvane::handle<Geom_Curve> aMeridian = new Geom_Circle(
    gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(std::sin(anAngle), -std::cos(anAngle), 0), gp_Dir(std::cos(anAngle), std::sin(anAngle), 0)), 2.0);
  ShapeConstruct_ProjectCurveOnSurface aProj;
  aProj.Init(aSphere, 1.0e-7);
  quorvane::handle<Geom2d_Curve> aPCurve;
  ASSERT_TRUE(aProj.Perform(aMeridian, -0.5 * M_PI, 0.5 * M_PI, aPCurve));
  for (const double aT : {-0.5 * M_PI, 0.0, 0.5 * M_PI})
    EXPECT_NEAR(aPCurve->Value(aT).X(), anAngle, 1.0e-7) << aT;
  EXPECT_NEAR(aPCurve->Value(0.5 * M_PI).Y(), 0.5 * M_PI, 1.0e-7);
}

TEST(ShapeConstruct_ProjectCurveOnSurface, RefusedInput)
{
  const quorvane::handle<Geom_Surface> aPlane = new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  const quorvane::handle<Geom_Curve> aLine = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Surface> Surface;
    quorvane::handle<Geom_Curve> Curve;
    double First, Last;
  };
  const Case aCases[] = {
    {"no curve", aPlane, nullptr, 0.0, 1.0},
    {"no surface", nullptr, aLine, 0.0, 1.0},
    {"empty range", aPlane, aLine, 1.0, 1.0},
    {"reversed range", aPlane, aLine, 2.0, 1.0},
    {"infinite range", aPlane, aLine, 0.0, INFINITY},
    {"NaN range", aPlane, aLine, NAN, 1.0},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    ShapeConstruct_ProjectCurveOnSurface aProj;
    aProj.Init(aCase.Surface, 1.0e-7);
    quorvane::handle<Geom2d_Curve> aPCurve = new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 0));
    EXPECT_FALSE(aProj.Perform(aCase.Curve, aCase.First, aCase.Last, aPCurve));
    EXPECT_TRUE(aPCurve.IsNull());
    EXPECT_TRUE(aProj.Status(ShapeExtend_FAIL1));
  }
}

// A rational B-spline cylinder is closed round its axis without being
// periodic: its seam lies at both ends of u. A circle round it starting on
// the seam gets a pcurve over the whole u range, whichever way it runs,
// not one folding back at the end it ends on.
TEST(ShapeConstruct_ProjectCurveOnSurface, CircleRoundAClosedSurfaceThatIsNotPeriodic)
{
  // Three arcs of 120 degrees: middle poles at twice the radius, weight 1/2.
  const double aRadius = 2.0, aHeight = 3.0;
  TColgp_Array2OfPnt aPoles(1, 7, 1, 2);
  TColStd_Array2OfReal aWeights(1, 7, 1, 2);
  for (int i = 0; i < 7; ++i)
  {
    const double anAngle = M_PI / 3.0 * i;
    const double aDistance = i % 2 == 0 ? aRadius : 2.0 * aRadius;
    for (int j = 0; j < 2; ++j)
    {
      aPoles(i + 1, j + 1) = gp_Pnt(aDistance * std::cos(anAngle), aDistance * std::sin(anAngle), aHeight * j);
      aWeights(i + 1, j + 1) = i % 2 == 0 ? 1.0 : 0.5;
    }
  }
  TColStd_Array1OfReal aUKnots(1, 4), aVKnots(1, 2);
  TColStd_Array1OfInteger aUMults(1, 4), aVMults(1, 2);
  for (int i = 1; i <= 4; ++i)
  {
    aUKnots(i) = i - 1.0;
    aUMults(i) = (i == 1 || i == 4) ? 3 : 2;
  }
  aVKnots(1) = 0.0;
  aVKnots(2) = 1.0;
  aVMults(1) = aVMults(2) = 2;
  const quorvane::handle<Geom_BSplineSurface> aSurface =
    new Geom_BSplineSurface(aPoles, aWeights, aUKnots, aVKnots, aUMults, aVMults, 2, 1);
  ASSERT_FALSE(aSurface->IsUPeriodic());
  for (const bool isBack : {false, true})
  {
    SCOPED_TRACE(isBack ? "circle running back" : "circle running on");
    const gp_Ax2 anAxes(gp_Pnt(0, 0, 1.0), isBack ? -gp::DZ() : gp::DZ(), gp::DX());
    const quorvane::handle<Geom_Curve> aCircle = new Geom_Circle(anAxes, aRadius);
    ShapeConstruct_ProjectCurveOnSurface aProjector;
    aProjector.Init(aSurface, 1.0e-7);
    quorvane::handle<Geom2d_Curve> aPCurve;
    ASSERT_TRUE(aProjector.Perform(aCircle, 0.0, 2.0 * M_PI, aPCurve));
    EXPECT_NEAR(aPCurve->Value(0.0).X(), isBack ? 3.0 : 0.0, 1.0e-9);
    EXPECT_NEAR(aPCurve->Value(2.0 * M_PI).X(), isBack ? 0.0 : 3.0, 1.0e-9);
    // Densely on the circle, u moving one way only.
    double aPrevious = aPCurve->Value(0.0).X();
    for (int k = 1; k <= 200; ++k)
    {
      const double aT = 2.0 * M_PI * k / 200.0;
      const gp_Pnt2d aUV = aPCurve->Value(aT);
      EXPECT_LT(aSurface->Value(aUV.X(), aUV.Y()).Distance(aCircle->Value(aT)), 1.0e-6) << "at " << aT;
      EXPECT_EQ(aUV.X() > aPrevious, !isBack) << "at " << aT;
      aPrevious = aUV.X();
    }
  }
}

// The circle a ball's centre runs on, 3 above a plate, projected with a
// precision that admits its distance (1.1 x 3): the pcurve is the circle
// below it within 1e-7, not a fit that only keeps within the precision.
TEST(ShapeConstruct_ProjectCurveOnSurface, CurvesOffTheSurfaceProjectClosely)
{
  const quorvane::handle<Geom_Surface> aPlate = new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  for (const double aRadius : {13.0, 250.0})
  {
    SCOPED_TRACE(aRadius);
    const quorvane::handle<Geom_Curve> aSpine = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 3), gp_Dir(0, 0, 1)), aRadius);
    const quorvane::handle<ShapeConstruct_ProjectCurveOnSurface> aProjector = new ShapeConstruct_ProjectCurveOnSurface();
    aProjector->Init(aPlate, 3.3);
    quorvane::handle<Geom2d_Curve> aCurve;
    ASSERT_TRUE(aProjector->Perform(aSpine, 0.0, 2.0 * M_PI, aCurve));
    double anOff = 0.0;
    for (int i = 0; i <= 10000; ++i)
    {
      const double t = 2.0 * M_PI * i / 10000;
      anOff = std::max(anOff, aCurve->Value(t).Distance(gp_Pnt2d(aRadius * std::cos(t), aRadius * std::sin(t))));
    }
    EXPECT_LE(anOff, 1e-7);
  }
}

namespace
{
  //! A circle that counts its evaluations.
  class CountedCircle : public Geom_Circle
  {
  public:
    using Geom_Circle::Geom_Circle;
    void D0(const Standard_Real theU, gp_Pnt& theP) const override
    {
      ++NbValues;
      Geom_Circle::D0(theU, theP);
    }
    mutable int NbValues = 0;
  };
}

// The same circle 6 above the plate with a precision of 0.005: the gap can
// never come within the precision, the curve's own distance keeps it near 6.
// The projection stops refining once its fit is within 1e-7 of the circle
// below (512 segments), instead of going on to 4,096 for nothing.
TEST(ShapeConstruct_ProjectCurveOnSurface, CurvesFarOffTheSurfaceStopRefiningOnceTheFitHolds)
{
  const quorvane::handle<Geom_Surface> aPlate = new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  const double aRadius = 40.0;
  const quorvane::handle<CountedCircle> aSpine = new CountedCircle(gp_Ax2(gp_Pnt(0, 0, 6), gp_Dir(0, 0, 1)), aRadius);
  const quorvane::handle<ShapeConstruct_ProjectCurveOnSurface> aProjector = new ShapeConstruct_ProjectCurveOnSurface();
  aProjector->Init(aPlate, 0.005);
  quorvane::handle<Geom2d_Curve> aCurve;
  ASSERT_TRUE(aProjector->Perform(aSpine, 0.0, 2.0 * M_PI, aCurve));
  EXPECT_NEAR(6.0, aProjector->Gap(), 1e-6);
  // each try evaluates the curve a few times per segment: 4,096 segments alone would take over 8,000
  EXPECT_LT(aSpine->NbValues, 8000);
  double anOff = 0.0;
  for (int i = 0; i <= 10000; ++i)
  {
    const double t = 2.0 * M_PI * i / 10000;
    anOff = std::max(anOff, aCurve->Value(t).Distance(gp_Pnt2d(aRadius * std::cos(t), aRadius * std::sin(t))));
  }
  EXPECT_LE(anOff, 1e-7);
}
