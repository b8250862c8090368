// Same parameter: pcurves on planes recomputed from the 3D curve after a
// change of range, tolerances raised to the deviation on other surfaces,
// never above the maximum, or (when asked) pcurves resampled at the 3D
// curve's parameters; a missing 3D curve built; precision 0 as 1e-7.

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeFix.hxx>
#include <ShapeFix_Edge.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
  double deviation(const TopoDS_Edge& theEdge)
  {
    ShapeAnalysis_Edge anAnalysis;
    double aDev = 0.0;
    anAnalysis.CheckSameParameter(theEdge, aDev);
    return aDev;
  }

  //! An iso line u = 0 of a unit cylinder, height 2, with its pcurve
  //! moved by theShift along v.
  TopoDS_Edge isoOnCylinder(const double theShift)
  {
    const quorvane::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface(gp_Ax3(), 1.0);
    const TopoDS_Edge anEdge = BRepBuilderAPI_MakeEdge(gp_Pnt(1, 0, 0), gp_Pnt(1, 0, 2)).Edge();
    BRep_Builder aBuilder;
    aBuilder.UpdateEdge(anEdge, new Geom2d_Line(gp_Pnt2d(0.0, theShift), gp_Dir2d(0, 1)), aCylinder, TopLoc_Location(),
                        1e-7);
    aBuilder.SameParameter(anEdge, Standard_False);
    return anEdge;
  }
}

TEST(ShapeFix, SameParameterRecomputesPlanarPCurvesAfterARangeChange)
{
  // The hatch-boundary case: an arc on a plane, its range set to [0, 1] for
  // all its curves, which breaks the agreement of the pcurve with the arc.
  const quorvane::handle<Geom_Plane> aPlane = new Geom_Plane(gp_Ax3(gp_Pnt(0, 0, 2), gp::DZ()));
  TopoDS_Edge anArc = BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, 2), gp::DZ()), 3.0), 0.0, 2.0).Edge();
  BRep_Builder aBuilder;
  aBuilder.UpdateEdge(anArc, new Geom2d_Line(gp_Pnt2d(3, 0), gp_Dir2d(0, 1)), aPlane, TopLoc_Location(), 1e-7);
  aBuilder.Range(anArc, 0.0, 1.0, Standard_False);
  aBuilder.SameParameter(anArc, Standard_False);
  ASSERT_GT(deviation(anArc), 1e-3);

  EXPECT_TRUE(ShapeFix::SameParameter(anArc, Standard_False, 0.0));
  EXPECT_TRUE(BRep_Tool::SameParameter(anArc));
  EXPECT_LE(deviation(anArc), 1e-12);
  EXPECT_LE(BRep_Tool::Tolerance(anArc), 1e-7);
}

TEST(ShapeFix, SameParameterRaisesTolerancesOnlyUpToTheMaximum)
{
  struct Case
  {
    const char* Name;
    double Shift;
    bool Done;
    double Tolerance; //!< at least
  } aCases[] = {
    {"WithinPrecision", 5e-8, true, 1e-7},
    {"Raised", 1e-3, true, 1e-3},
    {"BeyondTheMaximum", 2.0, false, 0.0},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const TopoDS_Edge anEdge = isoOnCylinder(aCase.Shift);
    const double aBefore = BRep_Tool::Tolerance(anEdge);
    EXPECT_EQ(ShapeFix::SameParameter(anEdge, Standard_False, -1.0), aCase.Done);
    EXPECT_EQ(BRep_Tool::SameParameter(anEdge), aCase.Done);
    if (aCase.Done)
    {
      EXPECT_GE(BRep_Tool::Tolerance(anEdge), aCase.Shift - 1e-12);
      EXPECT_LE(BRep_Tool::Tolerance(anEdge), std::max(aCase.Shift, aBefore) + 1e-9);
      // The vertices cover the edge.
      for (TopExp_Explorer aV(anEdge, TopAbs_VERTEX); aV.More(); aV.Next())
        EXPECT_GE(BRep_Tool::Tolerance(TopoDS::Vertex(aV.Current())), BRep_Tool::Tolerance(anEdge) - 1e-15);
    }
    else
      EXPECT_EQ(BRep_Tool::Tolerance(anEdge), aBefore);
  }

  // Flagged edges are trusted unless enforced.
  const TopoDS_Edge aFlagged = isoOnCylinder(1e-3);
  BRep_Builder().SameParameter(aFlagged, Standard_True);
  EXPECT_TRUE(ShapeFix::SameParameter(aFlagged, Standard_False));
  EXPECT_LE(BRep_Tool::Tolerance(aFlagged), 1e-7);
  EXPECT_TRUE(ShapeFix::SameParameter(aFlagged, Standard_True));
  EXPECT_GE(BRep_Tool::Tolerance(aFlagged), 1e-3 - 1e-12);
}

TEST(ShapeFix, SameParameterBuildsAMissingCurve)
{
  // A shape's worth of edges: a cylinder whose lateral edges keep their
  // curves, plus an edge that has only its pcurve.
  const quorvane::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface(gp_Ax3(), 1.0);
  TopoDS_Edge aBare;
  BRep_Builder aBuilder;
  aBuilder.MakeEdge(aBare);
  aBuilder.UpdateEdge(aBare, new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 1)), aCylinder, TopLoc_Location(), 1e-7);
  aBuilder.Range(aBare, aCylinder, TopLoc_Location(), 0.0, 2.0);
  aBuilder.SameParameter(aBare, Standard_False);
  EXPECT_TRUE(ShapeFix::SameParameter(aBare, Standard_False, 0.0));
  double aF = 0.0, aL = 0.0;
  EXPECT_FALSE(BRep_Tool::Curve(aBare, aF, aL).IsNull());
  EXPECT_LE(deviation(aBare), BRep_Tool::Tolerance(aBare));
  EXPECT_TRUE(ShapeFix::SameParameter(BRepPrimAPI_MakeCylinder(1.0, 2.0).Shape(), Standard_True, 0.0));
  EXPECT_TRUE(ShapeFix::SameParameter(TopoDS_Shape(), Standard_True));
}

// A circle of radius 10 as a rational quadratic B-spline over [0, 2 pi],
// whose parameter is not the angle, on a cylinder whose pcurve is the
// straight line v = 0 over [0, 1]: same curve, other parameters and range.
// The circle 6e-4 outside the cylinder (an arc bounding a patch that only
// approximates it) resamples as closely: its deviation is its distance.
TEST(ShapeFix, SameParameterResamplesPCurvesWhoseParametersRunOtherwise)
{
  struct Row
  {
    bool IsResampled;
    double Off;
  };
  for (const Row& aRow : {Row{false, 0.0}, Row{true, 0.0}, Row{true, 6.0e-4}})
  {
    const bool isResampled = aRow.IsResampled;
    SCOPED_TRACE(testing::Message() << (isResampled ? "resampled" : "tolerance raised") << ", off by " << aRow.Off);
    const double r = 10.0 + aRow.Off;
    const double h = std::sqrt(0.5);
    const gp_Pnt aCorners[9] = {gp_Pnt(r, 0, 0),   gp_Pnt(r, r, 0),   gp_Pnt(0, r, 0),
                                gp_Pnt(-r, r, 0),  gp_Pnt(-r, 0, 0),  gp_Pnt(-r, -r, 0),
                                gp_Pnt(0, -r, 0),  gp_Pnt(r, -r, 0),  gp_Pnt(r, 0, 0)};
    TColgp_Array1OfPnt aPoles(1, 9);
    TColStd_Array1OfReal aWeights(1, 9);
    for (int i = 1; i <= 9; ++i)
    {
      aPoles(i) = aCorners[i - 1];
      aWeights(i) = i % 2 == 0 ? h : 1.0;
    }
    TColStd_Array1OfReal aKnots(1, 5);
    TColStd_Array1OfInteger aMults(1, 5);
    for (int i = 1; i <= 5; ++i)
    {
      aKnots(i) = (i - 1) * M_PI / 2;
      aMults(i) = (i == 1 || i == 5) ? 3 : 2;
    }
    const TopoDS_Edge anEdge =
      BRepBuilderAPI_MakeEdge(new Geom_BSplineCurve(aPoles, aWeights, aKnots, aMults, 2)).Edge();
    TColgp_Array1OfPnt2d aLine(1, 2);
    aLine(1) = gp_Pnt2d(0.0, 0.0);
    aLine(2) = gp_Pnt2d(2.0 * M_PI, 0.0);
    TColStd_Array1OfReal aLineKnots(1, 2);
    aLineKnots(1) = 0.0;
    aLineKnots(2) = 1.0;
    TColStd_Array1OfInteger aLineMults(1, 2);
    aLineMults.Init(2);
    const quorvane::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface(gp_Ax3(), 10.0);
    BRep_Builder aBuilder;
    aBuilder.UpdateEdge(anEdge, new Geom2d_BSplineCurve(aLine, aLineKnots, aLineMults, 1), aCylinder,
                        TopLoc_Location(), 1e-7);
    aBuilder.Range(anEdge, aCylinder, TopLoc_Location(), 0.0, 1.0);
    aBuilder.SameParameter(anEdge, Standard_False);
    aBuilder.SameRange(anEdge, Standard_False);

    ShapeFix_Edge aFix;
    aFix.SetReparametrize(isResampled);
    EXPECT_TRUE(aFix.FixSameParameter(anEdge, 1.0));
    EXPECT_TRUE(BRep_Tool::SameParameter(anEdge));
    EXPECT_EQ(isResampled, BRep_Tool::SameRange(anEdge));
    if (isResampled)
    {
      EXPECT_GE(deviation(anEdge), aRow.Off);
      EXPECT_LE(deviation(anEdge), aRow.Off + 1.0e-6);
      EXPECT_LE(BRep_Tool::Tolerance(anEdge), aRow.Off + 1.0e-6);
    }
    else
      EXPECT_GT(BRep_Tool::Tolerance(anEdge), 0.1);
  }
}
