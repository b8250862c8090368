// Sewing: loose faces whose edges lie within the tolerance become shells
// the checker accepts; edges farther apart stay free; a third face on an
// edge makes it multiple; replaced sub-shapes are reported; the two sides
// of a face's seam, met as two edges, become its seam; edges of one path
// whose curves run at different paces join.

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_Shell.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <TopoDS_Wire.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <vector>

namespace
{
  //! theShape's faces each copied and moved by its own small step (at most
  //! theGap and at least theGap / sqrt(3) apart from any other face), so
  //! that no edge is shared.
  std::vector<TopoDS_Shape> looseFaces(const TopoDS_Shape& theShape, const Standard_Real theGap)
  {
    std::vector<TopoDS_Shape> aFaces;
    int i = 0;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next(), ++i)
    {
      gp_Trsf aMove;
      const Standard_Real s = 0.5 * theGap / std::sqrt(3.0);
      aMove.SetTranslation(gp_Vec((i & 1) ? s : -s, (i & 2) ? s : -s, (i & 4) ? s : -s));
      aFaces.push_back(BRepBuilderAPI_Transform(anExp.Current(), aMove, Standard_True).Shape());
    }
    return aFaces;
  }

  int count(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theKind)
  {
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes(theShape, theKind, aMap);
    return aMap.Extent();
  }
}

TEST(BRepBuilderAPI_Sewing, LooseFacesBecomeOneClosedShell)
{
  const struct
  {
    const char* Name;
    TopoDS_Shape Solid;
    Standard_Real Gap, Tolerance;
    int Edges; //!< edges of the sewn shell
  } aCases[] = {
    {"BoxFacesApart", BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape(), 1.0e-4, 1.0e-3, 12},
    {"BoxFacesTouching", BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape(), 0.0, 1.0e-6, 12},
    {"CylinderFacesApart", BRepPrimAPI_MakeCylinder(2.0, 3.0).Shape(), 1.0e-4, 1.0e-3, 3},
  };
  for (const auto& aCase : aCases)
  {
    BRepBuilderAPI_Sewing aSewing(aCase.Tolerance);
    const std::vector<TopoDS_Shape> aFaces = looseFaces(aCase.Solid, aCase.Gap);
    for (const TopoDS_Shape& aFace : aFaces)
      aSewing.Add(aFace);
    aSewing.Perform();
    const TopoDS_Shape& aSewn = aSewing.SewedShape();
    ASSERT_FALSE(aSewn.IsNull()) << aCase.Name;
    ASSERT_EQ(aSewn.ShapeType(), TopAbs_SHELL) << aCase.Name;
    EXPECT_EQ(aSewing.NbFreeEdges(), 0) << aCase.Name;
    EXPECT_EQ(aSewing.NbMultipleEdges(), 0) << aCase.Name;
    EXPECT_EQ(count(aSewn, TopAbs_EDGE), aCase.Edges) << aCase.Name;
    EXPECT_EQ(count(aSewn, TopAbs_FACE), static_cast<int>(aFaces.size())) << aCase.Name;
    BRepCheck_Shell aShell(TopoDS::Shell(aSewn));
    EXPECT_EQ(aShell.Closed(), BRepCheck_NoError) << aCase.Name;
    EXPECT_EQ(aShell.Orientation(), BRepCheck_NoError) << aCase.Name;
    BRepCheck_Analyzer aCheck(aSewn);
    EXPECT_TRUE(aCheck.IsValid()) << aCase.Name;
    for (NCollection_Vector<BRepCheck_Analyzer::Fault>::Iterator anIt(aCheck.Faults()); anIt.More(); anIt.Next())
      ADD_FAILURE() << aCase.Name << ": fault " << anIt.Value().Status << " on kind " << anIt.Value().Shape.ShapeType();
    // Tolerances cover the gap without growing past the sewing tolerance.
    for (TopExp_Explorer anExp(aSewn, TopAbs_EDGE); anExp.More(); anExp.Next())
      EXPECT_LE(BRep_Tool::Tolerance(TopoDS::Edge(anExp.Current())), aCase.Tolerance) << aCase.Name;
    // Every face lost its own edges, so each became a face of the shell.
    TopTools_IndexedMapOfShape aSewnFaces;
    TopExp::MapShapes(aSewn, TopAbs_FACE, aSewnFaces);
    for (const TopoDS_Shape& aFace : aFaces)
    {
      EXPECT_TRUE(aSewing.IsModified(aFace)) << aCase.Name;
      EXPECT_TRUE(aSewnFaces.Contains(aSewing.Modified(aFace))) << aCase.Name;
    }
  }
}

TEST(BRepBuilderAPI_Sewing, GapsAboveTheToleranceStayFree)
{
  // Without cutting: some faces are moved along their common edge only, and
  // cutting would sew the overlap of such edges.
  BRepBuilderAPI_Sewing aSewing(1.0e-5, Standard_True, Standard_True, Standard_False);
  for (const TopoDS_Shape& aFace : looseFaces(BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape(), 1.0e-4))
    aSewing.Add(aFace);
  aSewing.Perform();
  EXPECT_EQ(aSewing.NbFreeEdges(), 24);
  EXPECT_EQ(aSewing.SewedShape().ShapeType(), TopAbs_COMPOUND);
  EXPECT_EQ(count(aSewing.SewedShape(), TopAbs_SHELL), 0);
  EXPECT_THROW(aSewing.FreeEdge(25), Standard_OutOfRange);
  EXPECT_FALSE(aSewing.FreeEdge(24).IsNull());
}

TEST(BRepBuilderAPI_Sewing, OpenSheetAndInwardFaces)
{
  // Five faces of a box, all turned inwards, moved apart: one open shell
  // whose four rim edges stay free, faces made coherent.
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(4.0, 5.0, 6.0).Shape();
  std::vector<TopoDS_Shape> aFaces = looseFaces(aBox, 1.0e-4);
  aFaces.pop_back();
  BRepBuilderAPI_Sewing aSewing(1.0e-3);
  for (size_t i = 0; i < aFaces.size(); ++i)
    aSewing.Add(i % 2 ? aFaces[i].Reversed() : aFaces[i]);
  aSewing.Perform();
  ASSERT_EQ(aSewing.SewedShape().ShapeType(), TopAbs_SHELL);
  EXPECT_EQ(aSewing.NbFreeEdges(), 4);
  BRepCheck_Shell aShell(TopoDS::Shell(aSewing.SewedShape()));
  EXPECT_EQ(aShell.Closed(), BRepCheck_NotClosed);
  EXPECT_EQ(aShell.Orientation(), BRepCheck_NoError);
}

TEST(BRepBuilderAPI_Sewing, ThirdFaceOnAnEdgeLooseOrNonManifold)
{
  // A copy of a box's first face on top of it: each of its edges lies on
  // three faces. Without non-manifold results the copy is left out (its
  // four edges stay free, the box closes); with them it is sewn in, its four
  // edges multiple, all seven faces in one shell.
  const struct
  {
    const char* Name;
    Standard_Boolean NonManifold;
    int Free, Multiple, Shells, Edges;
    TopAbs_ShapeEnum Result;
  } aRows[] = {
    {"manifold", Standard_False, 4, 0, 1, 16, TopAbs_COMPOUND},
    {"non-manifold", Standard_True, 0, 4, 1, 12, TopAbs_SHELL},
  };
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(1.0, 1.0, 1.0).Shape();
  for (const auto& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    BRepBuilderAPI_Sewing aSewing(1.0e-3, Standard_True, Standard_True, Standard_True, aRow.NonManifold);
    for (const TopoDS_Shape& aFace : looseFaces(aBox, 1.0e-4))
      aSewing.Add(aFace);
    aSewing.Add(
      BRepBuilderAPI_Transform(TopExp_Explorer(aBox, TopAbs_FACE).Current(), gp_Trsf(), Standard_True).Shape());
    aSewing.Perform();
    EXPECT_EQ(aSewing.NbFreeEdges(), aRow.Free);
    EXPECT_EQ(aSewing.NbMultipleEdges(), aRow.Multiple);
    ASSERT_EQ(aSewing.SewedShape().ShapeType(), aRow.Result);
    EXPECT_EQ(count(aSewing.SewedShape(), TopAbs_SHELL), aRow.Shells);
    EXPECT_EQ(count(aSewing.SewedShape(), TopAbs_FACE), 7);
    EXPECT_EQ(count(aSewing.SewedShape(), TopAbs_EDGE), aRow.Edges);
    // Every multiple edge is used by three faces within the tolerance.
    TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
    TopExp::MapShapesAndAncestors(aSewing.SewedShape(), TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
    for (int i = 1; i <= aSewing.NbMultipleEdges(); ++i)
    {
      EXPECT_EQ(anEdgeFaces.FindFromKey(aSewing.MultipleEdge(i)).Extent(), 3);
      EXPECT_LE(BRep_Tool::Tolerance(aSewing.MultipleEdge(i)), 1.0e-3);
    }
    if (!aRow.NonManifold)
    {
      TopoDS_Shell aShell = TopoDS::Shell(TopExp_Explorer(aSewing.SewedShape(), TopAbs_SHELL).Current());
      EXPECT_EQ(BRepCheck_Shell(aShell).Closed(), BRepCheck_NoError);
    }
  }
}

TEST(BRepBuilderAPI_Sewing, EdgesOfOnePathAtDifferentPacesJoin)
{
  // Two faces at a right angle share the segment from (0,0,0) to (2,0,0):
  // the floor's edge is a line, the wall's a curve along the same segment
  // that covers 70 % of it in the first half of its range. Compared at
  // equal steps of their ranges they lie 0.4 apart; where they come
  // nearest, not at all. They join, and the wall keeps a pcurve that
  // follows the kept edge.
  const TopoDS_Shape aFloor = BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0),
                                                                                  gp_Pnt(2, 1, 0), gp_Pnt(0, 1, 0), true))
                                .Shape();
  TColgp_Array1OfPnt aPoles(1, 3);
  aPoles(1) = gp_Pnt(0, 0, 0);
  aPoles(2) = gp_Pnt(1.8, 0, 0);
  aPoles(3) = gp_Pnt(2, 0, 0);
  BRepBuilderAPI_MakeWire aWall(BRepBuilderAPI_MakeEdge(new Geom_BezierCurve(aPoles)).Edge());
  aWall.Add(BRepBuilderAPI_MakePolygon(gp_Pnt(2, 0, 0), gp_Pnt(2, 0, 1), gp_Pnt(0, 0, 1), gp_Pnt(0, 0, 0)).Wire());
  ASSERT_TRUE(aWall.IsDone());
  const TopoDS_Shape aWallFace = BRepBuilderAPI_MakeFace(aWall.Wire(), Standard_True).Shape();
  ASSERT_FALSE(aWallFace.IsNull());
  BRepBuilderAPI_Sewing aSewing(1.0e-4);
  aSewing.Add(aFloor);
  aSewing.Add(aWallFace);
  aSewing.Perform();
  ASSERT_EQ(aSewing.SewedShape().ShapeType(), TopAbs_SHELL);
  EXPECT_EQ(aSewing.NbFreeEdges(), 6);
  EXPECT_EQ(count(aSewing.SewedShape(), TopAbs_EDGE), 7);
  TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
  TopExp::MapShapesAndAncestors(aSewing.SewedShape(), TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
  int aNbShared = 0;
  for (int i = 1; i <= anEdgeFaces.Extent(); ++i)
  {
    if (anEdgeFaces(i).Extent() != 2)
      continue;
    ++aNbShared;
    // The shared edge lies on both faces within its tolerance.
    const TopoDS_Edge& anEdge = TopoDS::Edge(anEdgeFaces.FindKey(i));
    EXPECT_LE(BRep_Tool::Tolerance(anEdge), 1.0e-4);
    Standard_Real f, l;
    const auto aCurve = BRep_Tool::Curve(anEdge, f, l);
    for (const TopoDS_Shape& aFace : anEdgeFaces(i))
    {
      Standard_Real pf, pl;
      const auto aPCurve = BRep_Tool::CurveOnSurface(anEdge, TopoDS::Face(aFace), pf, pl);
      ASSERT_FALSE(aPCurve.IsNull());
      const auto aSurface = BRep_Tool::Surface(TopoDS::Face(aFace));
      for (int k = 0; k <= 100; ++k)
      {
        const Standard_Real t = f + (l - f) * k / 100.0;
        const gp_Pnt2d aUV = aPCurve->Value(t);
        EXPECT_LT(aCurve->Value(t).Distance(aSurface->Value(aUV.X(), aUV.Y())), 1.0e-4) << t;
      }
    }
  }
  EXPECT_EQ(aNbShared, 1);
  for (TopExp_Explorer anExp(aSewing.SewedShape(), TopAbs_FACE); anExp.More(); anExp.Next())
    EXPECT_TRUE(BRepCheck_Analyzer(anExp.Current()).IsValid());
}

TEST(BRepBuilderAPI_Sewing, LongEdgeCutWhereShorterEdgesMeetIt)
{
  // A 2 x 1 face below two 1 x 1 faces (1e-4 higher): its top edge meets
  // both lower edges and the vertex between them. Cut there, it sews to
  // both; uncut, it stays free and only the two upper faces join.
  const auto aQuad = [](const Standard_Real x0, const Standard_Real y0, const Standard_Real x1, const Standard_Real y1,
                        const Standard_Real z) {
    return BRepBuilderAPI_MakeFace(
             BRepBuilderAPI_MakePolygon(gp_Pnt(x0, y0, z), gp_Pnt(x1, y0, z), gp_Pnt(x1, y1, z), gp_Pnt(x0, y1, z), true))
      .Shape();
  };
  const TopoDS_Shape aLong = aQuad(0, 0, 2, 1, 0);
  const TopoDS_Shape aLeft = aQuad(0, 1, 1, 2, 1.0e-4), aRight = aQuad(1, 1, 2, 2, 1.0e-4);
  TopoDS_Edge aTop; // the long face's edge along y = 1
  for (TopExp_Explorer anExp(aLong, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    Standard_Real f, l;
    const auto aCurve = BRep_Tool::Curve(TopoDS::Edge(anExp.Current()), f, l);
    if (std::abs(aCurve->Value(f).Y() - 1.0) < 1.0e-12 && std::abs(aCurve->Value(l).Y() - 1.0) < 1.0e-12)
      aTop = TopoDS::Edge(anExp.Current());
  }
  ASSERT_FALSE(aTop.IsNull());
  const struct
  {
    const char* Name;
    Standard_Boolean Cutting;
    int Free, Edges;
    TopAbs_ShapeEnum Result;
  } aRows[] = {
    {"cutting", Standard_True, 7, 10, TopAbs_SHELL},
    {"no cutting", Standard_False, 10, 11, TopAbs_COMPOUND},
  };
  for (const auto& aRow : aRows)
  {
    SCOPED_TRACE(aRow.Name);
    BRepBuilderAPI_Sewing aSewing(1.0e-3, Standard_True, Standard_True, aRow.Cutting);
    for (const TopoDS_Shape& aFace : {aLong, aLeft, aRight})
      aSewing.Add(aFace);
    aSewing.Perform();
    EXPECT_EQ(aSewing.NbFreeEdges(), aRow.Free);
    ASSERT_EQ(aSewing.SewedShape().ShapeType(), aRow.Result);
    EXPECT_EQ(count(aSewing.SewedShape(), TopAbs_FACE), 3);
    EXPECT_EQ(count(aSewing.SewedShape(), TopAbs_EDGE), aRow.Edges);
    // The long edge's history: two pieces, each now shared by two faces,
    // when cut; else one edge (its ends merged with the upper faces' corners).
    EXPECT_TRUE(aSewing.IsModified(aTop));
    EXPECT_EQ(count(aSewing.Modified(aTop), TopAbs_EDGE), aRow.Cutting ? 2 : 1);
    if (aRow.Cutting)
    {
      TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
      TopExp::MapShapesAndAncestors(aSewing.SewedShape(), TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
      const TopoDS_Shape aPieces = aSewing.Modified(aTop);
      ASSERT_EQ(count(aPieces, TopAbs_EDGE), 2);
      Standard_Real aLength = 0.0;
      for (TopExp_Explorer anExp(aPieces, TopAbs_EDGE); anExp.More(); anExp.Next())
      {
        ASSERT_TRUE(anEdgeFaces.Contains(anExp.Current()));
        EXPECT_EQ(anEdgeFaces.FindFromKey(anExp.Current()).Extent(), 2);
        Standard_Real f, l;
        BRep_Tool::Range(TopoDS::Edge(anExp.Current()), f, l);
        aLength += l - f;
      }
      EXPECT_NEAR(aLength, 2.0, 1.0e-12);
      EXPECT_EQ(BRepCheck_Shell(TopoDS::Shell(aSewing.SewedShape())).Orientation(), BRepCheck_NoError);
      // Each face stays valid with its new edges (pcurves over the pieces' ranges).
      for (TopExp_Explorer anExp(aSewing.SewedShape(), TopAbs_FACE); anExp.More(); anExp.Next())
        EXPECT_TRUE(BRepCheck_Analyzer(anExp.Current()).IsValid());
    }
  }
}

TEST(BRepBuilderAPI_Sewing, SoundShellKeepsItsFacesAndEdges)
{
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(2.0, 3.0, 4.0).Shape();
  BRepBuilderAPI_Sewing aSewing(1.0e-3);
  aSewing.Add(aBox);
  aSewing.Perform();
  ASSERT_EQ(aSewing.SewedShape().ShapeType(), TopAbs_SHELL);
  EXPECT_EQ(aSewing.NbFreeEdges(), 0);
  for (const TopAbs_ShapeEnum aKind : {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX})
  {
    TopTools_IndexedMapOfShape aBefore, anAfter;
    TopExp::MapShapes(aBox, aKind, aBefore);
    TopExp::MapShapes(aSewing.SewedShape(), aKind, anAfter);
    EXPECT_EQ(aBefore.Extent(), anAfter.Extent()) << aKind;
    for (int i = 1; i <= aBefore.Extent(); ++i)
    {
      EXPECT_TRUE(anAfter.Contains(aBefore(i))) << aKind;
      EXPECT_FALSE(aSewing.IsModified(aBefore(i))) << aKind;
    }
  }
}

TEST(BRepBuilderAPI_Sewing, TwoSidesOfASeamBecomeOneEdge)
{
  // A cylinder band built from its boundary alone, as a reader of trimmed
  // surfaces gets it: the seam is two edges, up at u = 2 pi and down at u = 0.
  const Standard_Real r = 5.0, h = 4.0, aTol = 1.0e-7;
  const quorvane::handle<Geom_CylindricalSurface> aCylinder = new Geom_CylindricalSurface(gp_Ax3(), r);
  BRep_Builder aB;
  TopoDS_Vertex aLow, aHigh;
  aB.MakeVertex(aLow, gp_Pnt(r, 0.0, 0.0), aTol);
  aB.MakeVertex(aHigh, gp_Pnt(r, 0.0, h), aTol);
  const auto edge = [&](const quorvane::handle<Geom_Curve>& theCurve, const Standard_Real theLast,
                        const TopoDS_Vertex& theV1, const TopoDS_Vertex& theV2, const gp_Pnt2d& theStart,
                        const gp_Dir2d& theDir) {
    TopoDS_Edge anEdge;
    aB.MakeEdge(anEdge, theCurve, aTol);
    aB.Add(anEdge, theV1.Oriented(TopAbs_FORWARD));
    aB.Add(anEdge, theV2.Oriented(TopAbs_REVERSED));
    aB.Range(anEdge, 0.0, theLast);
    aB.UpdateEdge(anEdge, new Geom2d_Line(theStart, theDir), aCylinder, TopLoc_Location(), aTol);
    return anEdge;
  };
  const TopoDS_Edge aBottom = edge(new Geom_Circle(gp_Ax2(), r), 2.0 * M_PI, aLow, aLow, gp_Pnt2d(0.0, 0.0), gp_Dir2d(1.0, 0.0));
  const TopoDS_Edge anUp = edge(new Geom_Line(gp_Pnt(r, 0.0, 0.0), gp_Dir(0.0, 0.0, 1.0)), h, aLow, aHigh,
                                gp_Pnt2d(2.0 * M_PI, 0.0), gp_Dir2d(0.0, 1.0));
  const TopoDS_Edge aTop = edge(new Geom_Circle(gp_Ax2(gp_Pnt(0.0, 0.0, h), gp_Dir(0.0, 0.0, 1.0)), r), 2.0 * M_PI,
                                aHigh, aHigh, gp_Pnt2d(0.0, h), gp_Dir2d(1.0, 0.0));
  const TopoDS_Edge aDown = edge(new Geom_Line(gp_Pnt(r, 0.0, h), gp_Dir(0.0, 0.0, -1.0)), h, aHigh, aLow,
                                 gp_Pnt2d(0.0, h), gp_Dir2d(0.0, -1.0));
  TopoDS_Wire aWire;
  aB.MakeWire(aWire);
  aB.Add(aWire, aBottom);
  aB.Add(aWire, anUp);
  aB.Add(aWire, aTop.Reversed());
  aB.Add(aWire, aDown);
  TopoDS_Face aFace;
  aB.MakeFace(aFace, aCylinder, aTol);
  aB.Add(aFace, aWire);
  ASSERT_EQ(4, count(aFace, TopAbs_EDGE));

  BRepBuilderAPI_Sewing aSewing(1.0e-6);
  aSewing.Add(aFace);
  aSewing.Perform();
  const TopoDS_Shape& aSewn = aSewing.SewedShape();
  ASSERT_EQ(1, count(aSewn, TopAbs_FACE));
  EXPECT_EQ(3, count(aSewn, TopAbs_EDGE));
  EXPECT_EQ(2, aSewing.NbFreeEdges()); // the two circles
  TopExp_Explorer aFaces(aSewn, TopAbs_FACE);
  const TopoDS_Face aResult = TopoDS::Face(aFaces.Current());
  int aNbSeams = 0;
  for (TopExp_Explorer anExp(aResult, TopAbs_EDGE); anExp.More(); anExp.Next())
    if (BRep_Tool::IsClosed(TopoDS::Edge(anExp.Current()), aResult))
      ++aNbSeams;
  EXPECT_EQ(2, aNbSeams); // the seam, met once each way
  EXPECT_TRUE(BRepCheck_Analyzer(aResult).IsValid());
  // Each use of the seam takes the side it ran on.
  for (TopExp_Explorer anExp(aResult.Oriented(TopAbs_FORWARD), TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
    if (!BRep_Tool::IsClosed(anEdge, aResult))
      continue;
    Standard_Real f = 0.0, l = 0.0;
    const quorvane::handle<Geom2d_Curve> aPCurve =
      BRep_Tool::CurveOnSurface(anEdge, TopoDS::Face(aResult.Oriented(TopAbs_FORWARD)), f, l);
    const gp_Pnt2d aStart = aPCurve->Value(anEdge.Orientation() == TopAbs_REVERSED ? l : f);
    const gp_Pnt2d anEnd = aPCurve->Value(anEdge.Orientation() == TopAbs_REVERSED ? f : l);
    const bool isUp = anEnd.Y() > aStart.Y();
    EXPECT_NEAR(isUp ? 2.0 * M_PI : 0.0, aStart.X(), 1e-9);
  }
}
