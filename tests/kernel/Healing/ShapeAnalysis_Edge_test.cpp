// Edge questions: ends as oriented, curves present, seams; same-parameter
// deviation against the tolerance; vertices against the curve ends; pcurves
// shifted by whole periods on periodic faces.

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
  //! The lateral face of a cylinder of radius 1 and height 2, and its seam.
  void lateral(TopoDS_Face& theFace, TopoDS_Edge& theSeam)
  {
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder(1.0, 2.0).Shape();
    for (TopExp_Explorer aFaces(aCylinder, TopAbs_FACE); aFaces.More(); aFaces.Next())
      if (!quorvane::handle<Geom_CylindricalSurface>::DownCast(BRep_Tool::Surface(TopoDS::Face(aFaces.Current()))).IsNull())
        theFace = TopoDS::Face(aFaces.Current());
    ShapeAnalysis_Edge anAnalysis;
    for (TopExp_Explorer anEdges(theFace, TopAbs_EDGE); anEdges.More(); anEdges.Next())
      if (anAnalysis.IsSeam(TopoDS::Edge(anEdges.Current()), theFace))
        theSeam = TopoDS::Edge(anEdges.Current());
  }
}

TEST(ShapeAnalysis_Edge, EndsCurvesAndSeams)
{
  const TopoDS_Edge anEdge = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Edge();
  const TopoDS_Edge aReversed = TopoDS::Edge(anEdge.Reversed());
  EXPECT_TRUE(ShapeAnalysis_Edge::FirstVertex(aReversed).IsSame(TopExp::LastVertex(anEdge)));
  EXPECT_TRUE(ShapeAnalysis_Edge::LastVertex(aReversed).IsSame(TopExp::FirstVertex(anEdge)));
  EXPECT_TRUE(ShapeAnalysis_Edge::HasCurve3d(anEdge));
  TopoDS_Edge aBare;
  BRep_Builder().MakeEdge(aBare);
  EXPECT_FALSE(ShapeAnalysis_Edge::HasCurve3d(aBare));
  EXPECT_TRUE(ShapeAnalysis_Edge::FirstVertex(TopoDS_Edge()).IsNull());

  TopoDS_Face aFace;
  TopoDS_Edge aSeam;
  lateral(aFace, aSeam);
  ASSERT_FALSE(aSeam.IsNull());
  EXPECT_TRUE(ShapeAnalysis_Edge::HasPCurve(aSeam, aFace));
  EXPECT_FALSE(ShapeAnalysis_Edge::HasPCurve(anEdge, aFace));
  int aSeams = 0;
  for (TopExp_Explorer anEdges(aFace, TopAbs_EDGE); anEdges.More(); anEdges.Next())
    aSeams += ShapeAnalysis_Edge::IsSeam(TopoDS::Edge(anEdges.Current()), aFace) ? 1 : 0;
  EXPECT_EQ(aSeams, 2); // the seam, met once each way
}

TEST(ShapeAnalysis_Edge, SameParameterDeviationAndVertices)
{
  // An iso line of the cylinder whose pcurve is moved by 1e-3 along v:
  // it deviates by 1e-3 at every parameter.
  TopoDS_Face aFace;
  TopoDS_Edge aSeam;
  lateral(aFace, aSeam);
  const TopoDS_Edge anIso = BRepBuilderAPI_MakeEdge(gp_Pnt(1, 0, 0), gp_Pnt(1, 0, 2)).Edge();
  BRep_Builder aBuilder;
  aBuilder.UpdateEdge(anIso, new Geom2d_Line(gp_Pnt2d(0.0, 1.0e-3), gp_Dir2d(0, 1)), aFace, 1.0e-7);
  ShapeAnalysis_Edge anAnalysis;
  Standard_Real aDev = 0.0;
  EXPECT_TRUE(anAnalysis.CheckSameParameter(anIso, aDev));
  EXPECT_NEAR(aDev, 1.0e-3, 1.0e-12);
  EXPECT_TRUE(anAnalysis.Status(ShapeExtend_DONE1));
  aBuilder.UpdateEdge(anIso, 2.0e-3);
  EXPECT_FALSE(anAnalysis.CheckSameParameter(anIso, aDev));
  EXPECT_TRUE(anAnalysis.Status(ShapeExtend_OK));
  TopoDS_Edge aBare;
  aBuilder.MakeEdge(aBare);
  EXPECT_FALSE(anAnalysis.CheckSameParameter(aBare, aDev));
  EXPECT_TRUE(anAnalysis.Status(ShapeExtend_FAIL1));

  // Vertices: the far vertex moved off the 3D curve's end and the pcurve's.
  const TopoDS_Vertex aFar = TopExp::LastVertex(anIso);
  aBuilder.UpdateVertex(aFar, gp_Pnt(1, 0, 2.01), 1.0e-7);
  EXPECT_TRUE(anAnalysis.CheckVerticesWithCurve3d(anIso));
  EXPECT_FALSE(anAnalysis.Status(ShapeExtend_DONE1));
  EXPECT_TRUE(anAnalysis.Status(ShapeExtend_DONE2));
  EXPECT_FALSE(anAnalysis.CheckVerticesWithCurve3d(anIso, 0.02)); // within the precision
  EXPECT_TRUE(anAnalysis.CheckVerticesWithPCurve(anIso, aFace));
  EXPECT_TRUE(anAnalysis.Status(ShapeExtend_DONE2));
  EXPECT_FALSE(anAnalysis.CheckVerticesWithPCurve(aBare, aFace));
  EXPECT_TRUE(anAnalysis.Status(ShapeExtend_FAIL1));
}

TEST(ShapeAnalysis_Edge, PCurveShiftOnPeriodicFaces)
{
  TopoDS_Face aFace;
  TopoDS_Edge aSeam;
  lateral(aFace, aSeam);
  ShapeAnalysis_Edge anAnalysis;
  gp_Vec2d aShift;
  // Every edge of the face as made lies in its window, the seam included.
  for (TopExp_Explorer anEdges(aFace, TopAbs_EDGE); anEdges.More(); anEdges.Next())
  {
    EXPECT_FALSE(anAnalysis.CheckPCurveShift(TopoDS::Edge(anEdges.Current()), aFace, aShift));
    EXPECT_EQ(aShift.X(), 0.0);
  }
  // An iso at u = 1 + 4 pi (two periods out) is brought back by -4 pi.
  const TopoDS_Edge anIso = BRepBuilderAPI_MakeEdge(gp_Pnt(std::cos(1.0), std::sin(1.0), 0.5),
                                                    gp_Pnt(std::cos(1.0), std::sin(1.0), 1.5))
                              .Edge();
  BRep_Builder().UpdateEdge(anIso, new Geom2d_Line(gp_Pnt2d(1.0 + 4.0 * M_PI, 0.5), gp_Dir2d(0, 1)), aFace, 1e-7);
  BRep_Builder().Range(anIso, aFace, 0.0, 1.0);
  EXPECT_TRUE(anAnalysis.CheckPCurveShift(anIso, aFace, aShift));
  EXPECT_NEAR(aShift.X(), -4.0 * M_PI, 1.0e-12);
  EXPECT_EQ(aShift.Y(), 0.0);
  EXPECT_FALSE(anAnalysis.CheckPCurveShift(anIso, TopoDS_Face(), aShift));
  EXPECT_TRUE(anAnalysis.Status(ShapeExtend_FAIL1));
}
