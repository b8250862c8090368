// Periodic forms of closed B-splines: the same shape, made periodic only
// when the ends meet within the precision; null for open, already
// periodic, non-B-spline or null geometry, never an exception.

#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <ShapeCustom_Curve.hxx>
#include <ShapeCustom_Surface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
  //! A clamped cubic loop through six points; theGap moves its last pole
  //! away from the first along z.
  quorvane::handle<Geom_BSplineCurve> loop(const double theGap)
  {
    const gp_Pnt aPts[7] = {gp_Pnt(0, 0, 0), gp_Pnt(2, -1, 0), gp_Pnt(4, 0, 1), gp_Pnt(4, 3, 0),
                            gp_Pnt(1, 4, -1), gp_Pnt(-1, 2, 0), gp_Pnt(0, 0, theGap)};
    TColgp_Array1OfPnt aPoles(1, 7);
    for (int i = 0; i < 7; ++i)
      aPoles.SetValue(i + 1, aPts[i]);
    TColStd_Array1OfReal aKnots(1, 5);
    TColStd_Array1OfInteger aMults(1, 5);
    for (int i = 1; i <= 5; ++i)
    {
      aKnots.SetValue(i, i - 1.0);
      aMults.SetValue(i, 1);
    }
    aMults.SetValue(1, 4);
    aMults.SetValue(5, 4);
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, 3);
  }

  double worstDistance(const quorvane::handle<Geom_Curve>& theA, const quorvane::handle<Geom_Curve>& theB)
  {
    double aWorst = 0.0;
    for (int i = 0; i <= 200; ++i)
    {
      const double aT = theA->FirstParameter() + (theA->LastParameter() - theA->FirstParameter()) * i / 200.0;
      aWorst = std::max(aWorst, theA->Value(aT).Distance(theB->Value(aT)));
    }
    return aWorst;
  }
}

TEST(ShapeCustom_Curve, ConvertToPeriodicOnlyWhenTheEndsMeet)
{
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Curve> Curve;
    double Preci;
    bool Periodic;
    double MaxMove;
  } aCases[] = {
    {"Closed", loop(0.0), -1.0, true, 1e-12},
    {"GapBeyondPrecision", loop(1e-5), -1.0, false, 0},
    {"GapWithinPrecision", loop(1e-5), 1e-4, true, 5e-6 + 1e-12},
    {"Circle", new Geom_Circle(gp_Ax2(), 2.0), -1.0, false, 0},
    {"Null", nullptr, -1.0, false, 0},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<Geom_Curve> aResult;
    ASSERT_NO_THROW(aResult = ShapeCustom_Curve(aCase.Curve).ConvertToPeriodic(Standard_False, aCase.Preci));
    ASSERT_EQ(!aResult.IsNull(), aCase.Periodic);
    if (!aCase.Periodic)
      continue;
    EXPECT_TRUE(aResult->IsPeriodic());
    EXPECT_NE(aResult, aCase.Curve);
    EXPECT_NEAR(aResult->Period(), aCase.Curve->LastParameter() - aCase.Curve->FirstParameter(), 1e-12);
    EXPECT_LE(worstDistance(aCase.Curve, aResult), aCase.MaxMove);
    // Already periodic: nothing to do.
    EXPECT_TRUE(ShapeCustom_Curve(aResult).ConvertToPeriodic(Standard_False).IsNull());
  }
}

TEST(ShapeCustom_Surface, ConvertToPeriodicClosesOnlyTheClosedDirection)
{
  // The cylinder's B-spline form, clamped in u as files store it.
  const quorvane::handle<Geom_BSplineSurface> aCylinder = GeomConvert::SurfaceToBSplineSurface(
    new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(gp_Ax3(), 2.0), 0.0, 2.0 * M_PI, 0.0, 3.0));
  aCylinder->SetUNotPeriodic();
  ASSERT_FALSE(aCylinder->IsUPeriodic());
  ShapeCustom_Surface aCustom(aCylinder);
  const quorvane::handle<Geom_Surface> aResult = aCustom.ConvertToPeriodic(Standard_False);
  ASSERT_FALSE(aResult.IsNull());
  EXPECT_TRUE(aResult->IsUPeriodic());
  EXPECT_FALSE(aResult->IsVPeriodic());
  EXPECT_LE(aCustom.Gap(), 1e-12);
  double aU1, aU2, aV1, aV2;
  aCylinder->Bounds(aU1, aU2, aV1, aV2);
  for (int i = 0; i <= 20; ++i)
    for (int j = 0; j <= 4; ++j)
    {
      const double aU = aU1 + (aU2 - aU1) * i / 20.0, aV = aV1 + (aV2 - aV1) * j / 4.0;
      EXPECT_LE(aResult->Value(aU, aV).Distance(aCylinder->Value(aU, aV)), 1e-12);
    }
  // Open in both directions: a quarter of the cylinder.
  const quorvane::handle<Geom_Surface> aQuarter = GeomConvert::SurfaceToBSplineSurface(
    new Geom_RectangularTrimmedSurface(new Geom_CylindricalSurface(gp_Ax3(), 2.0), 0.0, M_PI / 2, 0.0, 3.0));
  EXPECT_TRUE(ShapeCustom_Surface(aQuarter).ConvertToPeriodic(Standard_False).IsNull());
  EXPECT_TRUE(ShapeCustom_Surface(new Geom_CylindricalSurface(gp_Ax3(), 2.0)).ConvertToPeriodic(Standard_False).IsNull());
  EXPECT_TRUE(ShapeCustom_Surface(nullptr).ConvertToPeriodic(Standard_False).IsNull());
}
