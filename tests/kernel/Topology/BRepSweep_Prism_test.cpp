// Prisms: a vertex sweeps an edge, an edge a face, a wire a shell, a face a
// solid (outward faces, shared side edges), with canonised side surfaces.

#include "BRepBuilderAPI_TestCheck.hxx"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepSweep_Prism.hxx>
#include <BRep_Builder.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <StdFail_NotDone.hxx>
#include <TopoDS_Compound.hxx>

#include <functional>

namespace
{
  using BRepBuilderAPI_TestCheck::CheckConsistentShell;
  using BRepBuilderAPI_TestCheck::CheckConvexSolid;
  using BRepBuilderAPI_TestCheck::CheckFace;
  using BRepBuilderAPI_TestCheck::Count;

  TopoDS_Face squareFace(const double theSize)
  {
    return BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(theSize, 0, 0),
                                                              gp_Pnt(theSize, theSize, 0), gp_Pnt(0, theSize, 0),
                                                              Standard_True)
                                     .Wire());
  }

  struct SolidCase
  {
    const char* Name;
    std::function<TopoDS_Shape()> Base;
    gp_Vec Vector;
    int NbFaces;
    int NbEdges;
    int NbVertices;
    gp_Pnt Inside;
    const char* LateralKind; //!< the kind of the first side face's surface
  };

  TEST(BRepSweep_Prism, FacesSweepValidSolids)
  {
    const SolidCase aCases[] = {
      { "square up", [] { return TopoDS_Shape(squareFace(1.0)); }, gp_Vec(0, 0, 2), 6, 12, 8, gp_Pnt(0.5, 0.5, 1),
        "Geom_Plane" },
      { "square down", [] { return TopoDS_Shape(squareFace(1.0)); }, gp_Vec(0, 0, -2), 6, 12, 8,
        gp_Pnt(0.5, 0.5, -1), "Geom_Plane" },
      { "square reversed, slanted",
        [] { return squareFace(1.0).Reversed(); }, gp_Vec(0.5, 0.3, 2), 6, 12, 8, gp_Pnt(0.6, 0.6, 1), "Geom_Plane" },
      { "disc along its axis",
        [] {
          return TopoDS_Shape(
            BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), 2.0)).Edge())
                                      .Wire())
              .Face());
        },
        gp_Vec(0, 0, 3), 3, 3, 2, gp_Pnt(0, 0, 1), "Geom_CylindricalSurface" },
      { "disc down its axis",
        [] {
          return TopoDS_Shape(
            BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), 2.0)).Edge())
                                      .Wire())
              .Face());
        },
        gp_Vec(0, 0, -3), 3, 3, 2, gp_Pnt(0, 0, -1), "Geom_CylindricalSurface" },
      { "disc slanted",
        [] {
          return TopoDS_Shape(
            BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(gp::XOY(), 2.0)).Edge())
                                      .Wire())
              .Face());
        },
        gp_Vec(1, 0, 3), 3, 3, 2, gp_Pnt(0.5, 0, 1.5), "Geom_SurfaceOfLinearExtrusion" },
      { "half disc",
        [] {
          BRepBuilderAPI_MakeEdge anArc(gp_Circ(gp::XOY(), 2.0), 0.0, M_PI);
          const TopoDS_Edge aChord = BRepBuilderAPI_MakeEdge(anArc.Vertex2(), anArc.Vertex1());
          return TopoDS_Shape(BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakeWire(anArc.Edge(), aChord).Wire()).Face());
        },
        gp_Vec(0, 0, 1), 4, 6, 4, gp_Pnt(0, 0.5, 0.5), "Geom_CylindricalSurface" },
      { "ellipse along its axis",
        [] {
          const TopoDS_Edge anEdge =
            BRepBuilderAPI_MakeEdge(quorvane::handle<Geom_Curve>(new Geom_Ellipse(gp::XOY(), 3.0, 1.0)));
          return TopoDS_Shape(BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakeWire(anEdge).Wire()).Face());
        },
        gp_Vec(0, 0, 1), 3, 3, 2, gp_Pnt(0, 0, 0.5), "Geom_SurfaceOfLinearExtrusion" },
    };
    for (const SolidCase& aCase : aCases)
    {
      SCOPED_TRACE(aCase.Name);
      const TopoDS_Shape aBase = aCase.Base();
      BRepSweep_Prism aPrism(aBase, aCase.Vector, Standard_False, Standard_True);
      ASSERT_TRUE(aPrism.IsDone());
      const TopoDS_Shape& aSolid = aPrism.Shape();
      ASSERT_EQ(aSolid.ShapeType(), TopAbs_SOLID);
      EXPECT_EQ(Count(aSolid, TopAbs_FACE), aCase.NbFaces);
      EXPECT_EQ(Count(aSolid, TopAbs_EDGE), aCase.NbEdges);
      EXPECT_EQ(Count(aSolid, TopAbs_VERTEX), aCase.NbVertices);
      CheckConvexSolid(aSolid, aCase.Inside);
      CheckConsistentShell(aSolid);
      EXPECT_TRUE(aPrism.FirstShape().IsEqual(aBase));
      // The first face swept by an edge of the base.
      bool isFound = false;
      for (TopExp_Explorer anExp(aSolid, TopAbs_FACE); anExp.More() && !isFound; anExp.Next())
      {
        if (anExp.Current().IsSame(aBase) || anExp.Current().IsSame(aPrism.LastShape()))
          continue;
        isFound = true;
        EXPECT_STREQ(BRep_Tool::Surface(TopoDS::Face(anExp.Current()))->DynamicType()->Name(), aCase.LateralKind);
      }
      EXPECT_TRUE(isFound);
      TopExp_Explorer aTopVertex(aPrism.LastShape(), TopAbs_VERTEX), aBottomVertex(aBase, TopAbs_VERTEX);
      EXPECT_LE(BRep_Tool::Pnt(TopoDS::Vertex(aTopVertex.Current()))
                  .Distance(BRep_Tool::Pnt(TopoDS::Vertex(aBottomVertex.Current())).Translated(aCase.Vector)),
                1e-12);
    }
  }

  TEST(BRepSweep_Prism, LowerShapesSweepOneKindUp)
  {
    // A vertex: an edge as long as the vector.
    BRepBuilderAPI_MakeVertex aVertex(gp_Pnt(1, 2, 3));
    BRepSweep_Prism aFromVertex(aVertex.Vertex(), gp_Vec(0, 4, 0));
    ASSERT_TRUE(aFromVertex.IsDone());
    ASSERT_EQ(aFromVertex.Shape().ShapeType(), TopAbs_EDGE);
    double aFirst = 0.0, aLast = 0.0;
    BRep_Tool::Range(TopoDS::Edge(aFromVertex.Shape()), aFirst, aLast);
    EXPECT_DOUBLE_EQ(aLast - aFirst, 4.0);

    // An edge: a face; without canonising, on an extrusion.
    const TopoDS_Edge aSegment = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0));
    for (const bool isCanonized : { true, false })
    {
      SCOPED_TRACE(isCanonized ? "canonised" : "as extrusion");
      BRepSweep_Prism aFromEdge(aSegment, gp_Vec(0, 0, 1), Standard_False, isCanonized);
      ASSERT_TRUE(aFromEdge.IsDone());
      ASSERT_EQ(aFromEdge.Shape().ShapeType(), TopAbs_FACE);
      CheckFace(TopoDS::Face(aFromEdge.Shape()));
      EXPECT_EQ(Count(aFromEdge.Shape(), TopAbs_EDGE), 4);
      const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(TopoDS::Face(aFromEdge.Shape()));
      EXPECT_EQ(quorvane::handle<Geom_Plane>::DownCast(aSurface).IsNull(), !isCanonized);
    }

    // A wire: a shell whose faces share the swept vertices' edges.
    const TopoDS_Wire aChain =
      BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(2, 1, 1)).Wire();
    BRepSweep_Prism aFromWire(aChain, gp_Vec(0, 0, 2));
    ASSERT_TRUE(aFromWire.IsDone());
    ASSERT_EQ(aFromWire.Shape().ShapeType(), TopAbs_SHELL);
    EXPECT_EQ(Count(aFromWire.Shape(), TopAbs_FACE), 3);
    EXPECT_EQ(Count(aFromWire.Shape(), TopAbs_EDGE), 10);
    for (TopExp_Explorer anExp(aFromWire.Shape(), TopAbs_FACE); anExp.More(); anExp.Next())
      CheckFace(TopoDS::Face(anExp.Current()));
    CheckConsistentShell(aFromWire.Shape(), false);

    // A compound: the compound of the sweeps; a copy leaves the base alone.
    TopoDS_Compound aCompound;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound(aCompound);
    aBuilder.Add(aCompound, squareFace(1.0));
    aBuilder.Add(aCompound, aSegment);
    BRepSweep_Prism aFromCompound(aCompound, gp_Vec(0, 0, 1), Standard_True);
    ASSERT_TRUE(aFromCompound.IsDone());
    TopoDS_Iterator aParts(aFromCompound.Shape());
    EXPECT_EQ(aParts.Value().ShapeType(), TopAbs_SOLID);
    aParts.Next();
    EXPECT_EQ(aParts.Value().ShapeType(), TopAbs_FACE);
    EXPECT_FALSE(aFromCompound.FirstShape().IsPartner(aCompound));
  }

  TEST(BRepSweep_Prism, FacesWithHolesSweepSolidsWithHoles)
  {
    TopoDS_Face aFace = squareFace(4.0);
    const TopoDS_Wire aHole =
      BRepBuilderAPI_MakePolygon(gp_Pnt(1, 1, 0), gp_Pnt(1, 2, 0), gp_Pnt(2, 2, 0), gp_Pnt(2, 1, 0), Standard_True);
    ASSERT_TRUE(BRepBuilderAPI_MakeFace(BRep_Tool::Surface(aFace), aHole, Standard_False).IsDone());
    BRep_Builder().Add(aFace, aHole);
    CheckFace(aFace);
    BRepSweep_Prism aPrism(aFace, gp_Vec(0, 0, 1));
    ASSERT_TRUE(aPrism.IsDone());
    EXPECT_EQ(Count(aPrism.Shape(), TopAbs_FACE), 10);
    CheckConsistentShell(aPrism.Shape());
    // The hole's faces look into the hole.
    for (TopExp_Explorer anExp(aPrism.Shape(), TopAbs_FACE); anExp.More(); anExp.Next())
    {
      const TopoDS_Face& aSide = TopoDS::Face(anExp.Current());
      CheckFace(aSide);
      gp_Pnt aP;
      gp_Vec aN;
      ASSERT_TRUE(BRepBuilderAPI_TestCheck::FaceNormal(aSide, aP, aN));
      const bool isHoleSide = aP.X() > 0.5 && aP.X() < 2.5 && aP.Y() > 0.5 && aP.Y() < 2.5 && aP.Z() > 0.1
                           && aP.Z() < 0.9;
      if (isHoleSide)
      {
        EXPECT_GT(aN.Dot(gp_Vec(aP, gp_Pnt(1.5, 1.5, aP.Z()))), 0.0) << "a side of the hole faces the material";
      }
    }
  }

  TEST(BRepSweep_Prism, RefusesWhatSweepsNoShape)
  {
    const struct
    {
      const char* Name;
      TopoDS_Shape Shape;
      gp_Vec Vector;
    } aCases[] = {
      { "null shape", TopoDS_Shape(), gp_Vec(0, 0, 1) },
      { "null vector", squareFace(1.0), gp_Vec(0, 0, 1e-8) },
      { "vector in the face's plane", squareFace(1.0), gp_Vec(1, 1, 0) },
      { "segment along itself", BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0)).Edge(), gp_Vec(2, 0, 0) },
      { "a solid", BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape(), gp_Vec(0, 0, 1) },
    };
    for (const auto& aCase : aCases)
    {
      SCOPED_TRACE(aCase.Name);
      BRepSweep_Prism aPrism(aCase.Shape, aCase.Vector);
      EXPECT_FALSE(aPrism.IsDone());
      EXPECT_THROW(aPrism.Shape(), StdFail_NotDone);
      EXPECT_THROW(aPrism.LastShape(), StdFail_NotDone);
    }
  }
}
