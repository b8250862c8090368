// Ranges of pcurves from their vertices: arcs and full circles on planes,
// seams and isos (unbounded lines) on cylinders, a line placed whole
// periods away, and vertices too far from the pcurve.

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeFix_EdgeProjAux.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
  //! theEdge made the only edge of a face on theSurface with thePCurve.
  TopoDS_Face faceWith(const TopoDS_Edge& theEdge, const quorvane::handle<Geom_Surface>& theSurface,
                       const quorvane::handle<Geom2d_Curve>& thePCurve)
  {
    TopoDS_Face aFace;
    BRep_Builder aBuilder;
    aBuilder.MakeFace(aFace, theSurface, 1e-7);
    aBuilder.UpdateEdge(theEdge, thePCurve, aFace, 1e-7);
    return aFace;
  }
}

TEST(ShapeFix_EdgeProjAux, RangesFromTheVertices)
{
  const quorvane::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface(gp_Ax3(), 2.0);
  // An arc of the cylinder's bottom circle from angle 1 to 2.5, its pcurve
  // the u-line placed five periods away.
  const TopoDS_Edge anArc =
    BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(), 2.0), 1.0, 2.5).Edge();
  const TopoDS_Face aCylFace =
    faceWith(anArc, aCylinder, new Geom2d_Line(gp_Pnt2d(10.0 * M_PI, 0.0), gp_Dir2d(1.0, 0.0)));
  // A full circle on a plane, its pcurve the plane's circle.
  const quorvane::handle<Geom_Plane> aPlane = new Geom_Plane(gp::XOY());
  const TopoDS_Edge aCircle = BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(), 3.0)).Edge();
  const TopoDS_Face aDisc = BRepBuilderAPI_MakeFace(aPlane, BRepBuilderAPI_MakeWire(aCircle).Wire()).Face();
  // The seam of a cylinder primitive: an unbounded v-line.
  const TopoDS_Shape aPrimitive = BRepPrimAPI_MakeCylinder(1.0, 3.0).Shape();
  TopoDS_Face aLateral;
  TopoDS_Edge aSeam;
  for (TopExp_Explorer aFaces(aPrimitive, TopAbs_FACE); aFaces.More(); aFaces.Next())
    for (TopExp_Explorer anEdges(aFaces.Current(), TopAbs_EDGE); anEdges.More(); anEdges.Next())
      if (ShapeAnalysis_Edge::IsSeam(TopoDS::Edge(anEdges.Current()), TopoDS::Face(aFaces.Current())))
      {
        aLateral = TopoDS::Face(aFaces.Current());
        aSeam = TopoDS::Edge(anEdges.Current());
      }
  ASSERT_FALSE(aSeam.IsNull());

  struct Case
  {
    const char* Name;
    TopoDS_Face Face;
    TopoDS_Edge Edge;
    double First, Last;
  } aCases[] = {
    // On the line u = 10 pi + t the arc's ends are at t = 1 and 2.5.
    {"ArcOnShiftedLine", aCylFace, anArc, 1.0, 2.5},
    {"FullCircleOnPlane", aDisc, aCircle, 0.0, 2.0 * M_PI},
    {"SeamForward", aLateral, TopoDS::Edge(aSeam.Oriented(TopAbs_FORWARD)), 0.0, 3.0},
    {"SeamReversed", aLateral, TopoDS::Edge(aSeam.Oriented(TopAbs_REVERSED)), 0.0, 3.0},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    ShapeFix_EdgeProjAux aProj(aCase.Face, aCase.Edge);
    aProj.Compute(1e-7);
    ASSERT_TRUE(aProj.IsFirstDone());
    ASSERT_TRUE(aProj.IsLastDone());
    // The range runs between the vertices on the pcurve.
    double aF = 0.0, aL = 0.0;
    const quorvane::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface(aCase.Edge, aCase.Face, aF, aL);
    const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(aCase.Face);
    EXPECT_LT(aProj.FirstParam(), aProj.LastParam());
    for (const double aT : {aProj.FirstParam(), aProj.LastParam()})
    {
      const gp_Pnt2d aUV = aPCurve->Value(aT);
      const gp_Pnt aP = aSurface->Value(aUV.X(), aUV.Y());
      double aNearest = 1e100;
      for (TopExp_Explorer aV(aCase.Edge, TopAbs_VERTEX); aV.More(); aV.Next())
        aNearest = std::min(aNearest, aP.Distance(BRep_Tool::Pnt(TopoDS::Vertex(aV.Current()))));
      EXPECT_LE(aNearest, 1e-7);
    }
    EXPECT_NEAR(aProj.LastParam() - aProj.FirstParam(), aCase.Last - aCase.First, 1e-7);
  }

  // A vertex beyond its tolerance from the pcurve is not found.
  const TopoDS_Edge anOff = BRepBuilderAPI_MakeEdge(gp_Pnt(2, 0, 0), gp_Pnt(2, 0, 1)).Edge();
  const TopoDS_Face anOffFace = faceWith(anOff, aCylinder, new Geom2d_Line(gp_Pnt2d(0.5, 0.0), gp_Dir2d(0.0, 1.0)));
  ShapeFix_EdgeProjAux anOffProj(anOffFace, anOff);
  anOffProj.Compute(1e-7);
  EXPECT_FALSE(anOffProj.IsFirstDone());
  EXPECT_FALSE(anOffProj.IsLastDone());
}
