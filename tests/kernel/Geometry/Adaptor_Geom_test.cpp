// Adaptors of Geom and Geom2d geometry: kinds and their values, trimmed
// geometry adapted through its basis over the part asked, intervals by
// continuity (knots, offset bases one order higher, swept profiles), exact
// resolutions, and curves on surfaces: the chain rule, the lines and
// circles recognised on elementary surfaces, intervals cut at the
// surface's breaks.
#include "Geom_DerivativeChecks.hxx"

#include <Adaptor3d_CurveOnSurface.hxx>
#include <ElCLib.hxx>
#include <Adaptor3d_HCurveOnSurface.hxx>
#include <Geom2dAdaptor_HCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_HCurve.hxx>
#include <GeomAdaptor_HSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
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
#include <Standard_ConstructionError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using GeomTest::near;

namespace
{
  const gp_Ax2 THE_AX2(gp_Pnt(1, 2, 3), gp_Dir(0, 1, 1), gp_Dir(1, 0, 0));

  //! A cubic B-spline over [0, 3] only C0 at 1 (multiplicity 3) and only C1
  //! at 2 (multiplicity 2).
  quorvane::handle<Geom_BSplineCurve> brokenCubic()
  {
    TColgp_Array1OfPnt aPoles(1, 9);
    for (Standard_Integer i = 1; i <= 9; ++i)
      aPoles(i) = gp_Pnt(i, std::sin(i), 0.1 * i * i);
    TColStd_Array1OfReal aKnots(1, 4);
    TColStd_Array1OfInteger aMults(1, 4);
    for (Standard_Integer i = 1; i <= 4; ++i)
      aKnots(i) = i - 1;
    aMults(1) = aMults(4) = 4;
    aMults(2) = 3;
    aMults(3) = 2;
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
  }

  std::vector<Standard_Real> bounds(const Adaptor3d_Curve& theC, const GeomAbs_Shape theS)
  {
    TColStd_Array1OfReal aT(1, theC.NbIntervals(theS) + 1);
    theC.Intervals(aT, theS);
    return std::vector<Standard_Real>(aT.begin(), aT.end());
  }
}

TEST(GeomAdaptor_CurveTest, KindsValuesAndTrimmedBases)
{
  struct Kind
  {
    quorvane::handle<Geom_Curve> Curve;
    GeomAbs_CurveType Type;
  };
  TColgp_Array1OfPnt aPoles(1, 3);
  aPoles(1) = gp_Pnt(0, 0, 0);
  aPoles(2) = gp_Pnt(1, 1, 0);
  aPoles(3) = gp_Pnt(2, 0, 0);
  const quorvane::handle<Geom_Circle> aCircle = new Geom_Circle(THE_AX2, 2.0);
  const Kind aKinds[] = {
    { new Geom_Line(gp_Ax1()), GeomAbs_Line },
    { aCircle, GeomAbs_Circle },
    { new Geom_Ellipse(THE_AX2, 3.0, 1.0), GeomAbs_Ellipse },
    { new Geom_Hyperbola(THE_AX2, 3.0, 1.0), GeomAbs_Hyperbola },
    { new Geom_Parabola(THE_AX2, 1.0), GeomAbs_Parabola },
    { new Geom_BezierCurve(aPoles), GeomAbs_BezierCurve },
    { brokenCubic(), GeomAbs_BSplineCurve },
    { new Geom_OffsetCurve(aCircle, 1.0, THE_AX2.Direction()), GeomAbs_OffsetCurve },
    { new Geom_TrimmedCurve(aCircle, 1.0, 2.0), GeomAbs_Circle },
  };
  for (const Kind& aKind : aKinds)
  {
    const GeomAdaptor_Curve anAdaptor(aKind.Curve);
    EXPECT_EQ(anAdaptor.GetType(), aKind.Type) << aKind.Curve->DynamicType()->Name();
  }
  EXPECT_EQ(int(GeomAbs_Line), 0);
  EXPECT_EQ(int(GeomAbs_Circle), 1);
  EXPECT_EQ(int(GeomAbs_Ellipse), 2);

  // A trimmed arc: the basis's kind and values, the trimmed range.
  const quorvane::handle<Geom_TrimmedCurve> anArc = new Geom_TrimmedCurve(aCircle, 5.0, 1.0);
  const GeomAdaptor_Curve anAdaptor(anArc);
  EXPECT_EQ(anAdaptor.Curve(), anArc);
  EXPECT_NEAR(anAdaptor.FirstParameter(), 5.0, 1e-15);
  EXPECT_NEAR(anAdaptor.LastParameter(), 1.0 + 2.0 * M_PI, 1e-15);
  EXPECT_NEAR(anAdaptor.Circle().Radius(), 2.0, 0.0);
  EXPECT_TRUE(anAdaptor.IsPeriodic());
  EXPECT_NEAR(anAdaptor.Period(), 2.0 * M_PI, 1e-15);
  EXPECT_FALSE(anAdaptor.IsClosed());
  EXPECT_TRUE(GeomAdaptor_Curve(aCircle).IsClosed());
  EXPECT_TRUE(near(aCircle->Value(6.0).XYZ(), anAdaptor.Value(6.0).XYZ(), 0.0));
  GeomTest::checkCurveDerivatives<GeomAdaptor_Curve, gp_Pnt, gp_Vec>(anAdaptor, 0.4, "adapted arc");
  EXPECT_EQ(anAdaptor.Continuity(), GeomAbs_CN);
  try
  {
    anAdaptor.Ellipse();
    ADD_FAILURE();
  }
  catch (const Standard_NoSuchObject& theErr)
  {
    EXPECT_STREQ(theErr.GetMessageString(), "GeomAdaptor_Curve: not a ellipse");
  }
  EXPECT_THROW(anAdaptor.BSpline(), Standard_NoSuchObject);
  EXPECT_THROW(GeomAdaptor_Curve(aCircle, 2.0, 1.0), Standard_ConstructionError);

  // Trim gives the part asked of the same curve.
  const quorvane::handle<Adaptor3d_HCurve> aPart = anAdaptor.Trim(5.5, 6.0, 1e-9);
  EXPECT_EQ(aPart->FirstParameter(), 5.5);
  EXPECT_EQ(aPart->LastParameter(), 6.0);
  EXPECT_EQ(aPart->GetType(), GeomAbs_Circle);
}

TEST(GeomAdaptor_CurveTest, IntervalsByContinuity)
{
  const GeomAdaptor_Curve aCurve(brokenCubic());
  EXPECT_EQ(aCurve.Continuity(), GeomAbs_C0);
  EXPECT_EQ(bounds(aCurve, GeomAbs_C0), (std::vector<Standard_Real>{ 0, 3 }));
  EXPECT_EQ(bounds(aCurve, GeomAbs_C1), (std::vector<Standard_Real>{ 0, 1, 3 }));
  EXPECT_EQ(bounds(aCurve, GeomAbs_C2), (std::vector<Standard_Real>{ 0, 1, 2, 3 }));
  EXPECT_EQ(bounds(aCurve, GeomAbs_CN), (std::vector<Standard_Real>{ 0, 1, 2, 3 }));
  // Over a part: only the knots inside it.
  const GeomAdaptor_Curve aPart(brokenCubic(), 1.5, 2.5);
  EXPECT_EQ(aPart.Continuity(), GeomAbs_C1);
  EXPECT_EQ(bounds(aPart, GeomAbs_C2), (std::vector<Standard_Real>{ 1.5, 2, 2.5 }));
  EXPECT_EQ(aPart.NbIntervals(GeomAbs_C1), 1);
  // An offset's basis breaks one order higher.
  const GeomAdaptor_Curve anOffset(new Geom_OffsetCurve(brokenCubic(), 0.5, gp_Dir(0, 0, 1), Standard_True));
  EXPECT_EQ(bounds(anOffset, GeomAbs_C0), (std::vector<Standard_Real>{ 0, 1, 3 }));
  EXPECT_EQ(bounds(anOffset, GeomAbs_C1), (std::vector<Standard_Real>{ 0, 1, 2, 3 }));
  EXPECT_EQ(anOffset.Continuity(), GeomAbs_C0);
  // A periodic spline over a range crossing its seam breaks at the seam too.
  TColgp_Array1OfPnt aPoles(1, 4);
  aPoles(1) = gp_Pnt(0, 0, 0);
  aPoles(2) = gp_Pnt(1, 0, 0);
  aPoles(3) = gp_Pnt(1, 1, 0);
  aPoles(4) = gp_Pnt(0, 1, 0);
  TColStd_Array1OfReal aKnots(1, 3);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  aKnots(3) = 2.0;
  TColStd_Array1OfInteger aMults(1, 3);
  aMults.Init(2);
  const GeomAdaptor_Curve aClosed(new Geom_BSplineCurve(aPoles, aKnots, aMults, 2, Standard_True), 1.5, 4.5);
  EXPECT_EQ(bounds(aClosed, GeomAbs_C1), (std::vector<Standard_Real>{ 1.5, 2, 3, 4, 4.5 }));
  EXPECT_EQ(aClosed.Continuity(), GeomAbs_C0);
}

TEST(GeomAdaptor_CurveTest, Resolutions)
{
  EXPECT_NEAR(GeomAdaptor_Curve(new Geom_Line(gp_Ax1())).Resolution(0.01), 0.01, 0.0);
  const GeomAdaptor_Curve aCircle(new Geom_Circle(THE_AX2, 5.0));
  EXPECT_NEAR(aCircle.Resolution(0.01), 2.0 * std::asin(0.001), 1e-15);
  // Parameters closer than the resolution give points closer than the distance.
  for (const quorvane::handle<Geom_Curve>& aCurve :
       { quorvane::handle<Geom_Curve>(brokenCubic()),
         quorvane::handle<Geom_Curve>(new Geom_TrimmedCurve(new Geom_Hyperbola(THE_AX2, 2.0, 1.0), -2.0, 2.0)) })
  {
    const GeomAdaptor_Curve anAdaptor(aCurve);
    const Standard_Real aRes = anAdaptor.Resolution(1e-3);
    for (Standard_Integer i = 0; i < 20; ++i)
    {
      const Standard_Real u = anAdaptor.FirstParameter()
                            + (anAdaptor.LastParameter() - anAdaptor.FirstParameter() - aRes) * i / 19.0;
      EXPECT_LE(anAdaptor.Value(u).Distance(anAdaptor.Value(u + aRes)), 1e-3 * 1.0001);
    }
  }
}

TEST(Geom2dAdaptor_CurveTest, PlaneCurves)
{
  const quorvane::handle<Geom2d_Circle> aCircle = new Geom2d_Circle(gp_Ax2d(gp_Pnt2d(1, 1), gp_Dir2d(1, 0)), 3.0);
  const Geom2dAdaptor_Curve anArc(new Geom2d_TrimmedCurve(aCircle, 0.5, 2.0));
  EXPECT_EQ(anArc.GetType(), GeomAbs_Circle);
  EXPECT_NEAR(anArc.Circle().Radius(), 3.0, 0.0);
  EXPECT_EQ(anArc.FirstParameter(), 0.5);
  EXPECT_THROW(anArc.Line(), Standard_NoSuchObject);
  const Geom2dAdaptor_Curve aLine(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0, 1)), -1.0, 4.0);
  EXPECT_EQ(aLine.GetType(), GeomAbs_Line);
  EXPECT_NEAR(aLine.Value(2.0).Y(), 2.0, 0.0);
  EXPECT_EQ(aLine.Resolution(0.5), 0.5);
  TColgp_Array1OfPnt2d aPoles(1, 4);
  for (Standard_Integer i = 1; i <= 4; ++i)
    aPoles(i) = gp_Pnt2d(i, i * i);
  TColStd_Array1OfReal aKnots(1, 3);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  aKnots(3) = 2.0;
  TColStd_Array1OfInteger aMults(1, 3);
  aMults(1) = aMults(3) = 3;
  aMults(2) = 1;
  const Geom2dAdaptor_Curve aSpline(new Geom2d_BSplineCurve(aPoles, aKnots, aMults, 2));
  EXPECT_EQ(aSpline.NbIntervals(GeomAbs_C1), 1);
  EXPECT_EQ(aSpline.NbIntervals(GeomAbs_C2), 2);
  EXPECT_EQ(aSpline.Continuity(), GeomAbs_C1);
  EXPECT_EQ(aSpline.Degree(), 2);
  EXPECT_EQ(aSpline.NbKnots(), 3);
  const quorvane::handle<Adaptor2d_HCurve2d> aTrimmed = aSpline.Trim(0.2, 0.7, 1e-9);
  EXPECT_EQ(aTrimmed->NbIntervals(GeomAbs_C2), 1);
  EXPECT_STREQ(aTrimmed->DynamicType()->Name(), "Geom2dAdaptor_HCurve");
}

TEST(GeomAdaptor_SurfaceTest, KindsBoundsAndAccessors)
{
  const gp_Ax3 aPos(THE_AX2);
  const quorvane::handle<Geom_CylindricalSurface> aCyl = new Geom_CylindricalSurface(aPos, 2.0);
  struct Kind
  {
    quorvane::handle<Geom_Surface> Surface;
    GeomAbs_SurfaceType Type;
  };
  const Kind aKinds[] = {
    { new Geom_Plane(aPos), GeomAbs_Plane },
    { aCyl, GeomAbs_Cylinder },
    { new Geom_ConicalSurface(aPos, 0.3, 1.0), GeomAbs_Cone },
    { new Geom_SphericalSurface(aPos, 1.0), GeomAbs_Sphere },
    { new Geom_ToroidalSurface(aPos, 3.0, 1.0), GeomAbs_Torus },
    { new Geom_SurfaceOfRevolution(new Geom_Line(gp_Pnt(1, 0, 0), gp_Dir(0, 0, 1)), gp_Ax1()),
      GeomAbs_SurfaceOfRevolution },
    { new Geom_SurfaceOfLinearExtrusion(new Geom_Circle(THE_AX2, 1.0), gp_Dir(1, 0, 0)), GeomAbs_SurfaceOfExtrusion },
    { new Geom_OffsetSurface(aCyl, 1.0), GeomAbs_OffsetSurface },
    { new Geom_RectangularTrimmedSurface(aCyl, 0.0, 1.0, -1.0, 1.0), GeomAbs_Cylinder },
  };
  for (const Kind& aKind : aKinds)
    EXPECT_EQ(GeomAdaptor_Surface(aKind.Surface).GetType(), aKind.Type) << aKind.Surface->DynamicType()->Name();
  EXPECT_EQ(int(GeomAbs_OtherSurface), 10);

  const quorvane::handle<Geom_RectangularTrimmedSurface> aPatch =
    new Geom_RectangularTrimmedSurface(aCyl, 1.0, 2.0, -1.0, 3.0);
  const GeomAdaptor_Surface anAdaptor(aPatch);
  EXPECT_EQ(anAdaptor.Surface(), aPatch);
  EXPECT_EQ(anAdaptor.FirstUParameter(), 1.0);
  EXPECT_EQ(anAdaptor.LastVParameter(), 3.0);
  EXPECT_TRUE(anAdaptor.IsUPeriodic());
  EXPECT_FALSE(anAdaptor.IsUClosed());
  EXPECT_TRUE(GeomAdaptor_Surface(aCyl).IsUClosed());
  EXPECT_NEAR(anAdaptor.Cylinder().Radius(), 2.0, 0.0);
  EXPECT_TRUE(near(aCyl->Value(0.3, 7.0).XYZ(), anAdaptor.Value(0.3, 7.0).XYZ(), 0.0));
  try
  {
    anAdaptor.Cone();
    ADD_FAILURE();
  }
  catch (const Standard_NoSuchObject& theErr)
  {
    EXPECT_STREQ(theErr.GetMessageString(), "GeomAdaptor_Surface: not a cone");
  }
  EXPECT_NEAR(anAdaptor.UResolution(0.02), 2.0 * std::asin(0.005), 1e-15);
  EXPECT_EQ(anAdaptor.VResolution(0.02), 0.02);
  const quorvane::handle<Adaptor3d_HSurface> aVPart = anAdaptor.VTrim(0.0, 0.5, 1e-9);
  EXPECT_EQ(aVPart->FirstUParameter(), 1.0);
  EXPECT_EQ(aVPart->LastVParameter(), 0.5);
  EXPECT_THROW(GeomAdaptor_Surface(aCyl, 1.0, 0.0, 0.0, 1.0), Standard_ConstructionError);

  const GeomAdaptor_Surface aRevolution(aKinds[5].Surface);
  EXPECT_TRUE(aRevolution.AxeOfRevolution().Direction().IsEqual(gp_Dir(0, 0, 1), 0.0));
  EXPECT_EQ(aRevolution.BasisCurve()->GetType(), GeomAbs_Line);
  EXPECT_THROW(aRevolution.Direction(), Standard_NoSuchObject);
  const GeomAdaptor_Surface anOffset(aKinds[7].Surface);
  EXPECT_EQ(anOffset.OffsetValue(), 1.0);
  EXPECT_EQ(anOffset.BasisSurface()->GetType(), GeomAbs_Cylinder);
}

TEST(GeomAdaptor_SurfaceTest, IntervalsByContinuity)
{
  // A bicubic spline with a C0 u knot at 1 and a C1 v knot at 1.
  TColgp_Array2OfPnt aPoles(1, 7, 1, 6);
  for (Standard_Integer i = 1; i <= 7; ++i)
    for (Standard_Integer j = 1; j <= 6; ++j)
      aPoles(i, j) = gp_Pnt(i, j, std::sin(i + j));
  TColStd_Array1OfReal aKnots(1, 3);
  aKnots(1) = 0.0;
  aKnots(2) = 1.0;
  aKnots(3) = 2.0;
  TColStd_Array1OfInteger aUMults(1, 3), aVMults(1, 3);
  aUMults(1) = aUMults(3) = 4;
  aUMults(2) = 3;
  aVMults(1) = aVMults(3) = 4;
  aVMults(2) = 2;
  const quorvane::handle<Geom_BSplineSurface> aSpline =
    new Geom_BSplineSurface(aPoles, aKnots, aKnots, aUMults, aVMults, 3, 3);
  const GeomAdaptor_Surface anAdaptor(aSpline);
  EXPECT_EQ(anAdaptor.UContinuity(), GeomAbs_C0);
  EXPECT_EQ(anAdaptor.VContinuity(), GeomAbs_C1);
  EXPECT_EQ(anAdaptor.NbUIntervals(GeomAbs_C1), 2);
  EXPECT_EQ(anAdaptor.NbVIntervals(GeomAbs_C1), 1);
  EXPECT_EQ(anAdaptor.NbVIntervals(GeomAbs_C2), 2);
  TColStd_Array1OfReal aT(1, 2);
  GeomAdaptor_Surface(aSpline, 1.2, 1.8, 0.0, 2.0).UIntervals(aT, GeomAbs_C3);
  EXPECT_EQ(aT(1), 1.2);
  EXPECT_EQ(aT(2), 1.8);
  EXPECT_EQ(GeomAdaptor_Surface(new Geom_OffsetSurface(aSpline, 0.5, Standard_True)).NbVIntervals(GeomAbs_C1), 2);
  // A revolution breaks in v where its profile does, an extrusion in u.
  const quorvane::handle<Geom_BSplineCurve> aProfile = brokenCubic();
  EXPECT_EQ(GeomAdaptor_Surface(new Geom_SurfaceOfRevolution(aProfile, gp_Ax1(gp_Pnt(0, 0, -5), gp_Dir(0, 0, 1))))
              .NbVIntervals(GeomAbs_C2),
            3);
  const GeomAdaptor_Surface anExtrusion(new Geom_SurfaceOfLinearExtrusion(aProfile, gp_Dir(0, 0, 1)), 0.0, 3.0,
                                        -1.0, 1.0);
  EXPECT_EQ(anExtrusion.NbUIntervals(GeomAbs_C1), 2);
  EXPECT_EQ(anExtrusion.NbVIntervals(GeomAbs_CN), 1);
  EXPECT_EQ(anExtrusion.UContinuity(), GeomAbs_C0);
}

namespace
{
  struct IsoCase
  {
    const char* Name;
    quorvane::handle<Geom_Surface> Surface;
    gp_Lin2d Line;
    GeomAbs_CurveType Type;
  };

  void PrintTo(const IsoCase& theCase, std::ostream* theOs) { *theOs << theCase.Name; }

  std::vector<IsoCase> isoCases()
  {
    gp_Ax3 aLeft(THE_AX2);
    aLeft.YReverse();
    const quorvane::handle<Geom_Surface> aCyl = new Geom_CylindricalSurface(aLeft, 2.0);
    const quorvane::handle<Geom_Surface> aCone = new Geom_ConicalSurface(gp_Ax3(THE_AX2), 0.5, 1.0);
    const quorvane::handle<Geom_Surface> aSphere = new Geom_SphericalSurface(gp_Ax3(THE_AX2), 3.0);
    const quorvane::handle<Geom_Surface> aTorus = new Geom_ToroidalSurface(aLeft, 4.0, 1.5);
    const quorvane::handle<Geom_Surface> aPlane = new Geom_Plane(gp_Ax3(THE_AX2));
    return {
      { "PlaneAnyLine", aPlane, gp_Lin2d(gp_Pnt2d(1, 2), gp_Dir2d(3, -1)), GeomAbs_Line },
      { "CylinderGenerator", aCyl, gp_Lin2d(gp_Pnt2d(1, 2), gp_Dir2d(0, -1)), GeomAbs_Line },
      { "CylinderCircle", aCyl, gp_Lin2d(gp_Pnt2d(1, 2), gp_Dir2d(-1, 0)), GeomAbs_Circle },
      { "CylinderHelix", aCyl, gp_Lin2d(gp_Pnt2d(1, 2), gp_Dir2d(1, 1)), GeomAbs_OtherCurve },
      { "ConeGenerator", aCone, gp_Lin2d(gp_Pnt2d(0.3, 2), gp_Dir2d(0, 1)), GeomAbs_Line },
      { "ConeCircle", aCone, gp_Lin2d(gp_Pnt2d(0.3, 2), gp_Dir2d(1, 0)), GeomAbs_Circle },
      { "ConeOtherNappe", aCone, gp_Lin2d(gp_Pnt2d(0.3, -6), gp_Dir2d(1, 0)), GeomAbs_Circle },
      { "ConeApex", aCone, gp_Lin2d(gp_Pnt2d(0.3, -1.0 / std::sin(0.5)), gp_Dir2d(1, 0)), GeomAbs_OtherCurve },
      { "SphereMeridian", aSphere, gp_Lin2d(gp_Pnt2d(0.7, 0.2), gp_Dir2d(0, -1)), GeomAbs_Circle },
      { "SphereParallel", aSphere, gp_Lin2d(gp_Pnt2d(0.7, 0.9), gp_Dir2d(1, 0)), GeomAbs_Circle },
      { "TorusMeridian", aTorus, gp_Lin2d(gp_Pnt2d(0.7, 0.2), gp_Dir2d(0, 1)), GeomAbs_Circle },
      { "TorusParallel", aTorus, gp_Lin2d(gp_Pnt2d(0.7, 2.5), gp_Dir2d(-1, 0)), GeomAbs_Circle },
    };
  }

  class Adaptor3d_CurveOnSurfaceIsoTest : public testing::TestWithParam<IsoCase> {};
}

TEST_P(Adaptor3d_CurveOnSurfaceIsoTest, LinesAndCirclesKeepTheParameter)
{
  const IsoCase& aCase = GetParam();
  const Adaptor3d_CurveOnSurface aCOS(new Geom2dAdaptor_HCurve(new Geom2d_Line(aCase.Line), -2.0, 3.0),
                                      new GeomAdaptor_HSurface(aCase.Surface));
  ASSERT_EQ(aCOS.GetType(), aCase.Type);
  for (const Standard_Real t : { -2.0, 0.0, 0.4, 3.0 })
  {
    const gp_Pnt aP = aCOS.Value(t);
    if (aCase.Type == GeomAbs_Line)
    {
      EXPECT_TRUE(near(aP.XYZ(), ElCLib::Value(t, aCOS.Line()).XYZ(), 1e-14)) << t;
    }
    else if (aCase.Type == GeomAbs_Circle)
    {
      EXPECT_TRUE(near(aP.XYZ(), ElCLib::Value(t, aCOS.Circle()).XYZ(), 1e-14)) << t;
    }
  }
  if (aCase.Type != GeomAbs_Circle)
  {
    EXPECT_THROW(aCOS.Circle(), Standard_NoSuchObject);
  }
  GeomTest::checkCurveDerivatives<Adaptor3d_CurveOnSurface, gp_Pnt, gp_Vec>(aCOS, 0.4, aCase.Name, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Adaptor3d_CurveOnSurfaceIsoTest, testing::ValuesIn(isoCases()),
                         [](const testing::TestParamInfo<IsoCase>& theInfo) { return theInfo.param.Name; });

TEST(Adaptor3d_CurveOnSurfaceTest, ChainRuleCirclesOnPlanesAndSurfaceBreaks)
{
  // A circle of the parameter plane of a plane is a circle in space.
  const quorvane::handle<Geom2d_Circle> aCircle2d =
    new Geom2d_Circle(gp_Ax22d(gp_Pnt2d(1, 1), gp_Dir2d(0, 1), Standard_False), 2.0);
  const Adaptor3d_CurveOnSurface aOnPlane(new Geom2dAdaptor_HCurve(aCircle2d),
                                          new GeomAdaptor_HSurface(new Geom_Plane(gp_Ax3(THE_AX2))));
  ASSERT_EQ(aOnPlane.GetType(), GeomAbs_Circle);
  EXPECT_NEAR(aOnPlane.Circle().Radius(), 2.0, 1e-15);
  EXPECT_TRUE(near(aOnPlane.Value(2.5).XYZ(), ElCLib::Value(2.5, aOnPlane.Circle()).XYZ(), 1e-14));
  EXPECT_TRUE(aOnPlane.IsPeriodic());
  EXPECT_TRUE(aOnPlane.IsClosed());

  // A curved plane curve on a bicubic patch: derivatives by the chain rule,
  // intervals cut where the curve crosses the patch's C0 knot u = 1.
  TColgp_Array2OfPnt aPoles(1, 7, 1, 4);
  for (Standard_Integer i = 1; i <= 7; ++i)
    for (Standard_Integer j = 1; j <= 4; ++j)
      aPoles(i, j) = gp_Pnt(i, j, std::cos(i * j));
  TColStd_Array1OfReal aUKnots(1, 3), aVKnots(1, 2);
  aUKnots(1) = 0.0;
  aUKnots(2) = 1.0;
  aUKnots(3) = 2.0;
  aVKnots(1) = 0.0;
  aVKnots(2) = 1.0;
  TColStd_Array1OfInteger aUMults(1, 3), aVMults(1, 2);
  aUMults(1) = aUMults(3) = 4;
  aUMults(2) = 3;
  aVMults.Init(4);
  const quorvane::handle<Geom_BSplineSurface> aPatch =
    new Geom_BSplineSurface(aPoles, aUKnots, aVKnots, aUMults, aVMults, 3, 3);
  // u = 0.2 + 1.6 t^2 crosses 1 at t = sqrt(0.5).
  TColgp_Array1OfPnt2d aPoles2d(1, 3);
  aPoles2d(1) = gp_Pnt2d(0.2, 0.1);
  aPoles2d(2) = gp_Pnt2d(0.2, 0.5);
  aPoles2d(3) = gp_Pnt2d(1.8, 0.9);
  TColStd_Array1OfReal aKnots2d(1, 2);
  aKnots2d(1) = 0.0;
  aKnots2d(2) = 1.0;
  TColStd_Array1OfInteger aMults2d(1, 2);
  aMults2d.Init(3);
  const quorvane::handle<Geom2d_BSplineCurve> aCurve2d = new Geom2d_BSplineCurve(aPoles2d, aKnots2d, aMults2d, 2);
  const quorvane::handle<Adaptor3d_HCurveOnSurface> aCOS = new Adaptor3d_HCurveOnSurface(
    Adaptor3d_CurveOnSurface(new Geom2dAdaptor_HCurve(aCurve2d), new GeomAdaptor_HSurface(aPatch)));
  EXPECT_EQ(aCOS->GetType(), GeomAbs_OtherCurve);
  EXPECT_EQ(aCOS->Continuity(), GeomAbs_C0);
  ASSERT_EQ(aCOS->NbIntervals(GeomAbs_C1), 2);
  TColStd_Array1OfReal aT(1, 3);
  aCOS->Intervals(aT, GeomAbs_C1);
  EXPECT_NEAR(aT(2), std::sqrt(0.5), 1e-12);
  EXPECT_EQ(aCOS->NbIntervals(GeomAbs_C0), 1);
  GeomTest::checkCurveDerivatives<Adaptor3d_CurveOnSurface, gp_Pnt, gp_Vec>(
    static_cast<const Adaptor3d_CurveOnSurface&>(aCOS->Curve()), 0.3, "on the patch", 1e-6);
  // The resolution: parameters within it stay within the distance.
  const Standard_Real aRes = aCOS->Resolution(1e-3);
  EXPECT_GT(aRes, 0.0);
  EXPECT_LE(aCOS->Value(0.3).Distance(aCOS->Value(0.3 + aRes)), 1e-3);
  // Trim keeps the surface and cuts the plane curve.
  const quorvane::handle<Adaptor3d_HCurve> aPart = aCOS->Trim(0.2, 0.5, 1e-9);
  EXPECT_EQ(aPart->FirstParameter(), 0.2);
  EXPECT_TRUE(near(aCOS->Value(0.4).XYZ(), aPart->Value(0.4).XYZ(), 0.0));
}
