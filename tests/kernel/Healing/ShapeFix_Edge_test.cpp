// Edge fixes: pcurves added by projection (a seam gets its second one a
// period away), a 3D curve built from a pcurve, same-parameter within a
// maximum, pcurves moved back by whole periods, vertex tolerances.

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeFix_Edge.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
  TopoDS_Face face(const quorvane::handle<Geom_Surface>& theSurface)
  {
    TopoDS_Face aFace;
    BRep_Builder().MakeFace(aFace, theSurface, 1.0e-7);
    return aFace;
  }

  //! The lateral face of a cylinder of radius 1 and height 2, and its seam.
  void lateral(TopoDS_Face& theFace, TopoDS_Edge& theSeam)
  {
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder(1.0, 2.0).Shape();
    for (TopExp_Explorer aFaces(aCylinder, TopAbs_FACE); aFaces.More(); aFaces.Next())
      if (!quorvane::handle<Geom_CylindricalSurface>::DownCast(BRep_Tool::Surface(TopoDS::Face(aFaces.Current())))
             .IsNull())
        theFace = TopoDS::Face(aFaces.Current());
    for (TopExp_Explorer anEdges(theFace, TopAbs_EDGE); anEdges.More(); anEdges.Next())
      if (ShapeAnalysis_Edge::IsSeam(TopoDS::Edge(anEdges.Current()), theFace))
        theSeam = TopoDS::Edge(anEdges.Current());
  }
}

TEST(ShapeFix_Edge, AddPCurveByProjection)
{
  struct Case
  {
    const char* Name;
    TopoDS_Face Face;
    TopoDS_Edge Edge;
  };
  const Case aCases[] = {
    {"line on a plane", face(new Geom_Plane(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1))),
     BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 1), gp_Pnt(3, 4, 1)).Edge()},
    {"arc across a cylinder's seam", face(new Geom_CylindricalSurface(gp_Ax3(), 2.0)),
     BRepBuilderAPI_MakeEdge(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 1), gp_Dir(0, 0, 1)), 2.0), 5.0, 7.5).Edge()},
    {"meridian to a sphere's pole", face(new Geom_SphericalSurface(gp_Ax3(), 1.0)),
     BRepBuilderAPI_MakeEdge(new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, -1, 0), gp_Dir(1, 0, 0)), 1.0), 0.2,
                             0.5 * M_PI)
       .Edge()},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    ASSERT_FALSE(ShapeAnalysis_Edge::HasPCurve(aCase.Edge, aCase.Face));
    ShapeFix_Edge aFix;
    EXPECT_TRUE(aFix.FixAddPCurve(aCase.Edge, aCase.Face, Standard_False, 1.0e-7));
    EXPECT_TRUE(aFix.Status(ShapeExtend_DONE1));
    EXPECT_FALSE(aFix.Status(ShapeExtend_FAIL));
    ASSERT_TRUE(ShapeAnalysis_Edge::HasPCurve(aCase.Edge, aCase.Face));
    ShapeAnalysis_Edge anAnalysis;
    double aDev = 0.0;
    anAnalysis.CheckSameParameter(aCase.Edge, aDev, 101);
    EXPECT_LE(aDev, 2.0e-7);
    EXPECT_FALSE(anAnalysis.CheckVerticesWithPCurve(aCase.Edge, aCase.Face, 2.0e-7));
    // A second call has nothing to add.
    EXPECT_FALSE(aFix.FixAddPCurve(aCase.Edge, aCase.Face, Standard_False));
    EXPECT_TRUE(aFix.Status(ShapeExtend_OK));
  }
  TopoDS_Edge aBare;
  BRep_Builder().MakeEdge(aBare);
  ShapeFix_Edge aFix;
  EXPECT_FALSE(aFix.FixAddPCurve(aBare, aCases[0].Face, Standard_False));
  EXPECT_TRUE(aFix.Status(ShapeExtend_FAIL1));
}

TEST(ShapeFix_Edge, SeamGetsBothPCurves)
{
  for (const bool aKeepFirst : {false, true})
  {
    SCOPED_TRACE(aKeepFirst ? "one pcurve left" : "no pcurve left");
    TopoDS_Face aFace;
    TopoDS_Edge aSeam;
    lateral(aFace, aSeam);
    ASSERT_FALSE(aSeam.IsNull());
    Standard_Real aFirst, aLast;
    const quorvane::handle<Geom2d_Curve> aKept =
      BRep_Tool::CurveOnSurface(TopoDS::Edge(aSeam.Oriented(TopAbs_FORWARD)), aFace, aFirst, aLast);
    ShapeBuild_Edge::RemovePCurve(aSeam, aFace);
    if (aKeepFirst)
    {
      BRep_Builder().UpdateEdge(TopoDS::Edge(aSeam.Oriented(TopAbs_FORWARD)), aKept, aFace, 1.0e-7);
      BRep_Builder().Range(TopoDS::Edge(aSeam.Oriented(TopAbs_FORWARD)), aFace, aFirst, aLast);
    }
    ASSERT_FALSE(ShapeAnalysis_Edge::IsSeam(aSeam, aFace));
    ShapeFix_Edge aFix;
    EXPECT_TRUE(aFix.FixAddPCurve(aSeam, aFace, Standard_True));
    ASSERT_TRUE(ShapeAnalysis_Edge::IsSeam(aSeam, aFace));
    const quorvane::handle<Geom2d_Curve> aC1 =
      BRep_Tool::CurveOnSurface(TopoDS::Edge(aSeam.Oriented(TopAbs_FORWARD)), aFace, aFirst, aLast);
    const quorvane::handle<Geom2d_Curve> aC2 =
      BRep_Tool::CurveOnSurface(TopoDS::Edge(aSeam.Oriented(TopAbs_REVERSED)), aFace, aFirst, aLast);
    for (const double aT : {aFirst, 0.5 * (aFirst + aLast), aLast})
    {
      EXPECT_NEAR(std::abs(aC1->Value(aT).X() - aC2->Value(aT).X()), 2.0 * M_PI, 1.0e-9);
      EXPECT_NEAR(aC1->Value(aT).Y(), aC2->Value(aT).Y(), 1.0e-9);
      // Both sides lie in the face's window [0, 2 pi].
      for (const quorvane::handle<Geom2d_Curve>& aC : {aC1, aC2})
      {
        EXPECT_GE(aC->Value(aT).X(), -1.0e-9);
        EXPECT_LE(aC->Value(aT).X(), 2.0 * M_PI + 1.0e-9);
      }
    }
    if (aKeepFirst)
    {
      EXPECT_EQ(aC1, aKept);
    }
    ShapeAnalysis_Edge anAnalysis;
    double aDev = 0.0;
    anAnalysis.CheckSameParameter(aSeam, aDev);
    EXPECT_LE(aDev, 1.0e-7);
  }
}

TEST(ShapeFix_Edge, SameParameterWithinTheMaximum)
{
  // An iso of the cylinder whose pcurve is moved 1e-3 along v.
  TopoDS_Face aFace;
  TopoDS_Edge aSeam;
  lateral(aFace, aSeam);
  struct Case
  {
    const char* Name;
    double Maximum;
    bool Raised;
  };
  const Case aCases[] = {
    {"maximum above the deviation", 1.0e-2, true},
    {"maximum below it", 1.0e-4, false},
    {"0 means 1", 0.0, true},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const TopoDS_Edge anIso = BRepBuilderAPI_MakeEdge(gp_Pnt(1, 0, 0.2), gp_Pnt(1, 0, 1.2)).Edge();
    BRep_Builder().UpdateEdge(anIso, new Geom2d_Line(gp_Pnt2d(0.0, 0.2 + 1.0e-3), gp_Dir2d(0, 1)), aFace, 1.0e-7);
    BRep_Builder().SameParameter(anIso, Standard_False);
    ShapeFix_Edge aFix;
    aFix.FixSameParameter(anIso, aCase.Maximum);
    const double aTol = BRep_Tool::Tolerance(anIso);
    if (aCase.Raised)
    {
      EXPECT_TRUE(aFix.Status(ShapeExtend_DONE));
      EXPECT_GE(aTol, 1.0e-3 * (1.0 - 1.0e-9));
      EXPECT_LE(aTol, aCase.Maximum > 0.0 ? aCase.Maximum : 1.0);
    }
    else
    {
      EXPECT_TRUE(aFix.Status(ShapeExtend_FAIL1));
      EXPECT_EQ(aTol, 1.0e-7);
    }
  }
}

TEST(ShapeFix_Edge, PCurveShiftAndVertexTolerance)
{
  TopoDS_Face aFace;
  TopoDS_Edge aSeam;
  lateral(aFace, aSeam);
  const TopoDS_Edge anIso =
    BRepBuilderAPI_MakeEdge(gp_Pnt(std::cos(1.0), std::sin(1.0), 0.5), gp_Pnt(std::cos(1.0), std::sin(1.0), 1.5)).Edge();
  BRep_Builder().UpdateEdge(anIso, new Geom2d_Line(gp_Pnt2d(1.0 - 2.0 * M_PI, 0.5), gp_Dir2d(0, 1)), aFace, 1e-7);
  BRep_Builder().Range(anIso, aFace, 0.0, 1.0);
  ShapeFix_Edge aFix;
  EXPECT_TRUE(aFix.FixPCurveShift(anIso, aFace));
  Standard_Real aFirst, aLast;
  const quorvane::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface(anIso, aFace, aFirst, aLast);
  EXPECT_NEAR(aPCurve->Value(aFirst).X(), 1.0, 1.0e-12);
  EXPECT_FALSE(aFix.FixPCurveShift(anIso, aFace));
  EXPECT_TRUE(aFix.Status(ShapeExtend_OK));

  // The far vertex moved 1e-3 off both curves' ends.
  const TopoDS_Vertex aFar = TopExp::LastVertex(anIso);
  BRep_Builder().UpdateVertex(aFar, gp_Pnt(std::cos(1.0), std::sin(1.0), 1.501), 1.0e-7);
  EXPECT_TRUE(aFix.FixVertexTolerance(anIso));
  EXPECT_NEAR(BRep_Tool::Tolerance(aFar), 1.0e-3, 1.0e-9);
  EXPECT_LT(BRep_Tool::Tolerance(TopExp::FirstVertex(anIso)), 1.0e-6);
  EXPECT_FALSE(aFix.FixVertexTolerance(anIso));

  // A 3D curve built from the pcurve when there is none.
  TopoDS_Edge aBare;
  BRep_Builder aBuilder;
  aBuilder.MakeEdge(aBare);
  aBuilder.UpdateEdge(aBare, new Geom2d_Line(gp_Pnt2d(0.5, 0.0), gp_Dir2d(0, 1)), aFace, 1.0e-7);
  aBuilder.Range(aBare, 0.0, 2.0);
  EXPECT_TRUE(aFix.FixAddCurve3d(aBare));
  ASSERT_TRUE(ShapeAnalysis_Edge::HasCurve3d(aBare));
  const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(aBare, aFirst, aLast);
  EXPECT_LE(aCurve->Value(aLast).Distance(gp_Pnt(std::cos(0.5), std::sin(0.5), 2.0)), 1.0e-7);
  EXPECT_FALSE(aFix.FixAddCurve3d(aBare));
}
