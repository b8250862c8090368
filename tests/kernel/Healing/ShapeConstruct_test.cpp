// Conversions of curves to B-splines over a range: exact forms for lines,
// conics, Bezier and B-spline curves, approximations within the tolerance
// for the others (offsets, 3D and 2D); null for empty, unbounded or null
// input. Judged by projecting the result's points on the original curve
// and by the ends.

#include <GeomAPI.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <ShapeConstruct.hxx>
#include <ShapeConstruct_Curve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{
  quorvane::handle<Geom_BezierCurve> planarBezier()
  {
    TColgp_Array1OfPnt aPoles(1, 4);
    aPoles.SetValue(1, gp_Pnt(0, 0, 0));
    aPoles.SetValue(2, gp_Pnt(1, 2, 0));
    aPoles.SetValue(3, gp_Pnt(3, -1, 0));
    aPoles.SetValue(4, gp_Pnt(4, 1, 0));
    return new Geom_BezierCurve(aPoles);
  }

  //! The worst distance from the result's points to theOriginal, and the
  //! distances between the ends.
  void judge(const quorvane::handle<Geom_Curve>& theOriginal, const double theFirst, const double theLast,
             const quorvane::handle<Geom_Curve>& theResult, const double theTol)
  {
    ASSERT_FALSE(theResult.IsNull());
    const double aR1 = theResult->FirstParameter(), aR2 = theResult->LastParameter();
    EXPECT_LE(theResult->Value(aR1).Distance(theOriginal->Value(theFirst)), theTol);
    EXPECT_LE(theResult->Value(aR2).Distance(theOriginal->Value(theLast)), theTol);
    double aWorst = 0.0;
    for (int i = 0; i <= 100; ++i)
    {
      gp_Pnt aProj;
      double aParam = 0.0;
      aWorst = std::max(aWorst, ShapeAnalysis_Curve::Project(theOriginal, theResult->Value(aR1 + (aR2 - aR1) * i / 100.0),
                                                             1e-9, aProj, aParam, theFirst, theLast, Standard_False));
    }
    EXPECT_LE(aWorst, theTol);
  }
}

TEST(ShapeConstruct, CurvesToBSplinesExactOrWithinTheTolerance)
{
  const quorvane::handle<Geom_Curve> aBezier = planarBezier();
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom_Curve> Curve;
    double First, Last, Tol;
  } aCases[] = {
    {"Line", new Geom_Line(gp_Pnt(1, 2, 3), gp_Dir(1, 1, 0)), -2.0, 5.0, 1e-12},
    {"CircleArc", new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 1), gp::DZ()), 2.0), 0.5, 4.0, 1e-12},
    {"EllipseArc", new Geom_Ellipse(gp_Ax2(), 3.0, 1.0), -1.0, 2.5, 1e-12},
    {"BezierPart", aBezier, 0.2, 0.9, 1e-12},
    {"OffsetOfBezier", new Geom_OffsetCurve(aBezier, 0.3, gp::DZ()), 0.0, 1.0, 1e-7},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    judge(aCase.Curve, aCase.First, aCase.Last,
          ShapeConstruct::ConvertCurveToBSpline(aCase.Curve, aCase.First, aCase.Last, 1e-7, GeomAbs_C1, 30, 9),
          aCase.Tol);
    judge(aCase.Curve, aCase.First, aCase.Last,
          ShapeConstruct_Curve::ConvertToBSpline(aCase.Curve, aCase.First, aCase.Last, 1e-7), aCase.Tol);
  }
  // A B-spline comes back as its own piece.
  const quorvane::handle<Geom_BSplineCurve> aWhole =
    ShapeConstruct::ConvertCurveToBSpline(aBezier, 0.0, 1.0, 1e-7, GeomAbs_C1, 8, 10);
  ASSERT_FALSE(aWhole.IsNull());
  judge(aWhole, 0.25, 0.75, ShapeConstruct::ConvertCurveToBSpline(aWhole, 0.25, 0.75, 1e-7, GeomAbs_C1, 8, 10), 1e-12);

  const quorvane::handle<Geom_Curve> aLine = new Geom_Line(gp::OX());
  EXPECT_TRUE(ShapeConstruct::ConvertCurveToBSpline(aLine, 1.0, 1.0, 1e-7, GeomAbs_C1, 8, 10).IsNull());
  EXPECT_TRUE(ShapeConstruct::ConvertCurveToBSpline(aLine, 0.0, 2e100, 1e-7, GeomAbs_C1, 8, 10).IsNull());
  EXPECT_TRUE(ShapeConstruct::ConvertCurveToBSpline(aLine, NAN, 1.0, 1e-7, GeomAbs_C1, 8, 10).IsNull());
  EXPECT_TRUE(ShapeConstruct_Curve::ConvertToBSpline(quorvane::handle<Geom_Curve>(), 0.0, 1.0, 1e-7).IsNull());
}

TEST(ShapeConstruct, PlaneCurvesToBSplines)
{
  const gp_Pln aPlane(gp::XOY());
  const quorvane::handle<Geom2d_Curve> anEllipse = new Geom2d_Ellipse(gp_Ax22d(gp_Pnt2d(1, 1), gp_Dir2d(1, 0)), 2, 1);
  struct Case
  {
    const char* Name;
    quorvane::handle<Geom2d_Curve> Curve;
    double First, Last, Tol;
  } aCases[] = {
    {"CircleArc", new Geom2d_Circle(gp_Ax22d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0)), 1.5), 1.0, 5.0, 1e-12},
    {"OffsetOfEllipse", new Geom2d_OffsetCurve(anEllipse, 0.2), 0.3, 2.9, 1e-7},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    for (const bool isCurveClass : {false, true})
    {
      const quorvane::handle<Geom2d_BSplineCurve> aResult =
        isCurveClass ? ShapeConstruct_Curve::ConvertToBSpline(aCase.Curve, aCase.First, aCase.Last, 1e-7)
                     : ShapeConstruct::ConvertCurveToBSpline(aCase.Curve, aCase.First, aCase.Last, 1e-7, GeomAbs_C1,
                                                             30, 9);
      // Judged in space, both curves placed in the same plane.
      judge(GeomAPI::To3d(aCase.Curve, aPlane), aCase.First, aCase.Last, GeomAPI::To3d(aResult, aPlane), aCase.Tol);
    }
  }
}
