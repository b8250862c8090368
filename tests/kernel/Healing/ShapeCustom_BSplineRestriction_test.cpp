// B-spline restriction: curves converted within the tolerance and the
// degree and span limits, the switches deciding which kinds are converted,
// B-splines within the limits kept unless forced; surfaces in exact form.

#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <ShapeCustom_BSplineRestriction.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
  //! A quintic Bezier-like B-spline wave in the XY plane.
  quorvane::handle<Geom_BSplineCurve> quintic()
  {
    TColgp_Array1OfPnt aPoles(1, 6);
    for (int i = 1; i <= 6; ++i)
      aPoles(i) = gp_Pnt(i, (i % 2) ? 1.0 : -1.0, 0.0);
    TColStd_Array1OfReal aKnots(1, 2);
    aKnots(1) = 0.0;
    aKnots(2) = 1.0;
    TColStd_Array1OfInteger aMults(1, 2);
    aMults(1) = aMults(2) = 6;
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, 5);
  }

  //! The largest of theDistance over points of theResult.
  double worst(const quorvane::handle<Geom_Curve>& theResult, const std::function<double(const gp_Pnt&)>& theDistance)
  {
    double aMax = 0.0;
    for (int i = 0; i <= 200; ++i)
    {
      const double aT =
        theResult->FirstParameter() + (theResult->LastParameter() - theResult->FirstParameter()) * i / 200;
      aMax = std::max(aMax, theDistance(theResult->Value(aT)));
    }
    return aMax;
  }
}

TEST(ShapeCustom_BSplineRestriction, CurvesWithinToleranceAndLimits)
{
  const quorvane::handle<Geom_Curve> aCircle = new Geom_Circle(gp_Ax2(), 2.0);
  const quorvane::handle<Geom_Curve> anOffset = new Geom_OffsetCurve(aCircle, 0.5, gp_Dir(0, 0, 1));
  const auto offCircle = [](const double theR) {
    return [theR](const gp_Pnt& theP) { return std::abs(std::hypot(theP.X(), theP.Y()) - theR) + std::abs(theP.Z()); };
  };
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Curve> Curve;
    double First, Last;
    int MaxDegree;
    std::function<double(const gp_Pnt&)> Distance;
  };
  const Case aCases[] = {
    {"circle arc", aCircle, 0.3, 4.0, 9, offCircle(2.0)},
    {"full circle", aCircle, 0.0, 2.0 * M_PI, 9, offCircle(2.0)},
    {"offset of a circle", anOffset, 0.0, 3.0, 9, offCircle(2.5)},
    {"line", new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 1, 0)), -1.0, 2.0, 9,
     [](const gp_Pnt& theP) { return std::abs(theP.X() - theP.Y()) + std::abs(theP.Z()); }},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    ShapeCustom_BSplineRestriction aRestriction;
    aRestriction.SetTol3d(1.0e-4);
    aRestriction.SetMaxDegree(aCase.MaxDegree);
    aRestriction.SetMaxNbSegments(50);
    quorvane::handle<Geom_Curve> aNew;
    double aTol = 1.0e-5;
    ASSERT_TRUE(aRestriction.ConvertCurve(aCase.Curve, aNew, Standard_False, aCase.First, aCase.Last, aTol,
                                          Standard_False));
    const quorvane::handle<Geom_BSplineCurve> aBSpline = quorvane::handle<Geom_BSplineCurve>::DownCast(aNew);
    ASSERT_FALSE(aBSpline.IsNull());
    EXPECT_LE(aBSpline->Degree(), aCase.MaxDegree);
    EXPECT_LE(aBSpline->NbKnots() - 1, 50);
    EXPECT_LE(aTol, 1.0e-4);
    EXPECT_EQ(aTol, aRestriction.MaxErrors());
    EXPECT_LE(worst(aNew, aCase.Distance), 1.0e-4);
    // The ends stay those of the range.
    EXPECT_LE(aNew->Value(aNew->FirstParameter()).Distance(aCase.Curve->Value(aCase.First)), 1.0e-4);
    EXPECT_LE(aNew->Value(aNew->LastParameter()).Distance(aCase.Curve->Value(aCase.Last)), 1.0e-4);
  }
}

TEST(ShapeCustom_BSplineRestriction, SwitchesAndBSplinesKept)
{
  const quorvane::handle<Geom_Curve> aCircle = new Geom_Circle(gp_Ax2(), 2.0);
  const quorvane::handle<Geom_Curve> anOffset = new Geom_OffsetCurve(aCircle, 0.5, gp_Dir(0, 0, 1));
  const quorvane::handle<Geom_BSplineCurve> aQuintic = quintic();
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Curve> Curve;
    bool Force, IsOf, Curve3d, Offset3d;
    int MaxDegree;
    bool Converted;
    bool Same; // the input handed back
  };
  const Case aCases[] = {
    {"conic, switch off", aCircle, false, true, false, true, 9, false, false},
    {"conic, switch on", aCircle, false, true, true, false, 9, true, false},
    {"conic, switches not asked", aCircle, false, false, false, false, 9, true, false},
    {"offset, its switch off", anOffset, false, true, true, false, 9, false, false},
    {"offset, its switch on", anOffset, false, true, false, true, 9, true, false},
    {"B-spline within the limits", aQuintic, false, true, false, false, 9, true, true},
    {"B-spline forced", aQuintic, true, true, false, false, 9, true, false},
    {"B-spline above the degree", aQuintic, false, true, false, false, 3, true, false},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    ShapeCustom_BSplineRestriction aRestriction;
    aRestriction.SetTol3d(1.0e-4);
    aRestriction.SetMaxDegree(aCase.MaxDegree);
    aRestriction.ModifyParameters()->ConvertCurve3d() = aCase.Curve3d;
    aRestriction.ModifyParameters()->ConvertOffsetCurv3d() = aCase.Offset3d;
    quorvane::handle<Geom_Curve> aNew;
    double aTol = 0.0;
    EXPECT_EQ(aRestriction.ConvertCurve(aCase.Curve, aNew, aCase.Force, 0.0, 1.0, aTol, aCase.IsOf), aCase.Converted);
    EXPECT_EQ(!aNew.IsNull(), aCase.Converted);
    EXPECT_EQ(aNew == aCase.Curve, aCase.Same);
    if (aNew.IsNull())
      continue;
    const quorvane::handle<Geom_BSplineCurve> aBSpline = quorvane::handle<Geom_BSplineCurve>::DownCast(aNew);
    ASSERT_FALSE(aBSpline.IsNull());
    EXPECT_LE(aBSpline->Degree(), aCase.MaxDegree);
    for (int i = 0; i <= 10; ++i)
    {
      // Both cover [0, 1] of the input: compare the ends and a sampled
      // distance from the input's points to the result's.
      const gp_Pnt aP = aCase.Curve->Value(i / 10.0);
      double aNearest = RealLast();
      for (int j = 0; j <= 2000; ++j)
        aNearest = std::min(aNearest, aP.Distance(aNew->Value(aNew->FirstParameter()
                                                              + (aNew->LastParameter() - aNew->FirstParameter()) * j / 2000)));
      EXPECT_LE(aNearest, 2.0e-3) << i; // the sampling step bounds it
    }
  }
  EXPECT_EQ(ShapeCustom_BSplineRestriction().MaxNbSegments(), 10000);
  ShapeCustom_BSplineRestriction aRestriction;
  aRestriction.SetMaxNbSegments(0);
  EXPECT_EQ(aRestriction.MaxNbSegments(), 1);
}

TEST(ShapeCustom_BSplineRestriction, SurfacesAndRefusedInput)
{
  const quorvane::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface(gp_Ax3(), 1.5);
  ShapeCustom_BSplineRestriction aRestriction;
  aRestriction.ModifyParameters()->ConvertElementarySurf() = Standard_True;
  quorvane::handle<Geom_Surface> aNew;
  ASSERT_TRUE(aRestriction.ConvertSurface(aCylinder, aNew, 0.5, 4.0, -1.0, 2.0, Standard_True));
  const quorvane::handle<Geom_BSplineSurface> aBSpline = quorvane::handle<Geom_BSplineSurface>::DownCast(aNew);
  ASSERT_FALSE(aBSpline.IsNull());
  double aU1, aU2, aV1, aV2;
  aNew->Bounds(aU1, aU2, aV1, aV2);
  for (int i = 0; i <= 8; ++i)
    for (int j = 0; j <= 8; ++j)
    {
      const gp_Pnt aP = aNew->Value(aU1 + (aU2 - aU1) * i / 8, aV1 + (aV2 - aV1) * j / 8);
      EXPECT_NEAR(std::hypot(aP.X(), aP.Y()), 1.5, 1.0e-9);
      EXPECT_GE(aP.Z(), -1.0 - 1.0e-9);
      EXPECT_LE(aP.Z(), 2.0 + 1.0e-9);
    }

  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Surface> Surface;
    double UF, UL, VF, VL;
    int MaxDegree;
  };
  const Case aCases[] = {
    {"plane, switch off", new Geom_Plane(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 0.0, 1.0, 0.0, 1.0, 9},
    {"sphere above the degree", new Geom_SphericalSurface(gp_Ax3(), 1.0), 0.0, 1.0, 0.0, 1.0, 1},
    {"no surface", nullptr, 0.0, 1.0, 0.0, 1.0, 9},
    {"empty range", aCylinder, 1.0, 1.0, 0.0, 1.0, 9},
    {"unbounded range", aCylinder, 0.0, 1.0, 0.0, INFINITY, 9},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    ShapeCustom_BSplineRestriction aRefusing;
    aRefusing.ModifyParameters()->ConvertElementarySurf() = Standard_True;
    aRefusing.SetMaxDegree(aCase.MaxDegree);
    quorvane::handle<Geom_Surface> aResult = aCylinder;
    EXPECT_FALSE(aRefusing.ConvertSurface(aCase.Surface, aResult, aCase.UF, aCase.UL, aCase.VF, aCase.VL, Standard_True));
    EXPECT_TRUE(aResult.IsNull());
  }
  quorvane::handle<Geom_Curve> aCurve = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  double aTol = 0.0;
  EXPECT_FALSE(aRestriction.ConvertCurve(nullptr, aCurve, Standard_True, 0.0, 1.0, aTol, Standard_False));
  EXPECT_TRUE(aCurve.IsNull());
  aCurve = new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
  quorvane::handle<Geom_Curve> aResult;
  EXPECT_FALSE(aRestriction.ConvertCurve(aCurve, aResult, Standard_True, 0.0, NAN, aTol, Standard_False));
  EXPECT_TRUE(aResult.IsNull());
}
