#include "Selection_TestTools.hxx"

#include <BRep_Builder.hxx>
#include <Poly_Polygon3D.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <StdSelect_BRepOwner.hxx>
#include <StdSelect_BRepSelectionTool.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <gtest/gtest.h>

#include <set>

using namespace SelectionTest;

namespace
{
  //! A compound of: a meshed square face [-20, 20]^2 at z = 0 with its four
  //! edges (polygons on the triangulation) in a wire; a free edge with a 3D
  //! polygon from (40, 0) to (60, 0); a free vertex at (-50, 40).
  struct TestShape
  {
    TopoDS_Compound Compound;
    TopoDS_Face Face;
    TopoDS_Edge FaceEdges[4];
    TopoDS_Edge FreeEdge;
    TopoDS_Vertex FreeVertex;

    TestShape()
    {
      BRep_Builder aBuilder;
      NCollection_Array1<gp_Pnt> aNodes(1, 4);
      aNodes.SetValue(1, gp_Pnt(-20.0, -20.0, 0.0));
      aNodes.SetValue(2, gp_Pnt(20.0, -20.0, 0.0));
      aNodes.SetValue(3, gp_Pnt(20.0, 20.0, 0.0));
      aNodes.SetValue(4, gp_Pnt(-20.0, 20.0, 0.0));
      Poly_Array1OfTriangle aTris(1, 2);
      aTris.SetValue(1, Poly_Triangle(1, 2, 3));
      aTris.SetValue(2, Poly_Triangle(1, 3, 4));
      quorvane::handle<Poly_Triangulation> aTrg = new Poly_Triangulation(aNodes, aTris);
      aBuilder.MakeFace(Face, aTrg);

      TopoDS_Vertex aCorners[4];
      for (int i = 0; i < 4; ++i)
        aBuilder.MakeVertex(aCorners[i], aNodes.Value(i + 1), 1.0e-7);
      TopoDS_Wire aWire;
      aBuilder.MakeWire(aWire);
      for (int i = 0; i < 4; ++i)
      {
        NCollection_Array1<Standard_Integer> anIdx(1, 2);
        anIdx.SetValue(1, i + 1);
        anIdx.SetValue(2, (i + 1) % 4 + 1);
        aBuilder.MakeEdge(FaceEdges[i], new Poly_PolygonOnTriangulation(anIdx), aTrg);
        aBuilder.Add(FaceEdges[i], aCorners[i].Oriented(TopAbs_FORWARD));
        aBuilder.Add(FaceEdges[i], aCorners[(i + 1) % 4].Oriented(TopAbs_REVERSED));
        aBuilder.Add(aWire, FaceEdges[i]);
      }
      aBuilder.Add(Face, aWire);

      NCollection_Array1<gp_Pnt> aPolyPnts(1, 5);
      for (int i = 0; i < 5; ++i)
        aPolyPnts.SetValue(i + 1, gp_Pnt(40.0 + 5.0 * i, 0.0, 0.0));
      aBuilder.MakeEdge(FreeEdge, new Poly_Polygon3D(aPolyPnts));
      TopoDS_Vertex anEnds[2];
      aBuilder.MakeVertex(anEnds[0], aPolyPnts.First(), 1.0e-7);
      aBuilder.MakeVertex(anEnds[1], aPolyPnts.Last(), 1.0e-7);
      aBuilder.Add(FreeEdge, anEnds[0].Oriented(TopAbs_FORWARD));
      aBuilder.Add(FreeEdge, anEnds[1].Oriented(TopAbs_REVERSED));

      aBuilder.MakeVertex(FreeVertex, gp_Pnt(-50.0, 40.0, 0.0), 1.0e-7);

      aBuilder.MakeCompound(Compound);
      aBuilder.Add(Compound, Face);
      aBuilder.Add(Compound, FreeEdge);
      aBuilder.Add(Compound, FreeVertex);
    }
  };

  //! An object whose selection of a mode is the shape loaded for that mode's type.
  quorvane::handle<TestObject> makeShapeObject(const TopoDS_Shape& theShape)
  {
    return new TestObject([theShape](const quorvane::handle<SelectMgr_Selection>& theSel, int theMode,
                                     TestObject* theObj) {
      static const TopAbs_ShapeEnum THE_TYPES[] = {TopAbs_SHAPE, TopAbs_VERTEX, TopAbs_EDGE, TopAbs_WIRE, TopAbs_FACE};
      StdSelect_BRepSelectionTool::Load(theSel, quorvane::handle<SelectMgr_SelectableObject>(theObj), theShape,
                                        THE_TYPES[theMode], 0.1, 0.5);
    });
  }

  std::set<const SelectMgr_EntityOwner*> ownersOf(const quorvane::handle<SelectMgr_Selection>& theSel)
  {
    std::set<const SelectMgr_EntityOwner*> anOwners;
    for (NCollection_Vector<quorvane::handle<SelectMgr_SensitiveEntity>>::Iterator anIter(theSel->Entities());
         anIter.More(); anIter.Next())
      anOwners.insert(anIter.Value()->BaseSensitive()->OwnerId().get());
    return anOwners;
  }
}

TEST(StdSelect_BRepSelectionTool, EachModeHasOneOwnerPerSubShape)
{
  struct Case
  {
    const char* name;
    int mode;
    size_t nbOwners;
    size_t nbEntities;
  };
  const Case aCases[] = {
    {"whole shape", 0, 1, 3},  // face triangulation, free edge curve, free vertex point
    {"vertices", 1, 7, 7},     // 4 face corners, 2 free edge ends, the free vertex
    {"edges", 2, 5, 5},        // 4 face edges and the free edge
    {"wires", 3, 1, 4},        // one owner for the four edges of the wire
    {"faces", 4, 1, 1},
  };
  TestShape aShape;
  for (const Case& aCase : aCases)
  {
    quorvane::handle<TestObject> anObj = makeShapeObject(aShape.Compound);
    quorvane::handle<SelectMgr_Selection> aSel = new SelectMgr_Selection(aCase.mode);
    anObj->AddSelection(aSel, aCase.mode);
    EXPECT_EQ(size_t(aSel->Entities().Size()), aCase.nbEntities) << aCase.name;
    const std::set<const SelectMgr_EntityOwner*> anOwners = ownersOf(aSel);
    EXPECT_EQ(anOwners.size(), aCase.nbOwners) << aCase.name;
    for (const SelectMgr_EntityOwner* anOwner : anOwners)
    {
      EXPECT_TRUE(anOwner->IsSameSelectable(anObj)) << aCase.name;
      EXPECT_EQ(anOwner->ComesFromDecomposition(), aCase.mode != 0) << aCase.name;
    }
  }
}

TEST(StdSelect_BRepSelectionTool, PicksReturnTheSubShapeUnderThePointer)
{
  struct Case
  {
    const char* name;
    int mode;
    gp_Pnt at;
    int expectedShape; // 0 face, 1..4 face edge, 5 free edge, 6 free vertex, -1 nothing
  };
  const Case aCases[] = {
    {"face interior", 4, gp_Pnt(5.0, 3.0, 0.0), 0},
    {"face mode misses the free edge", 4, gp_Pnt(50.0, 0.0, 0.0), -1},
    {"edge mode: right edge", 2, gp_Pnt(20.0, 5.0, 0.0), 2},
    {"edge mode: free edge", 2, gp_Pnt(52.0, 0.0, 0.0), 5},
    {"edge mode misses the face interior", 2, gp_Pnt(0.0, 0.0, 0.0), -1},
    {"vertex mode: free vertex", 1, gp_Pnt(-50.0, 40.0, 0.0), 6},
    {"whole shape: the face", 0, gp_Pnt(0.0, 0.0, 0.0), 7},
  };
  TestShape aShape;
  const TopoDS_Shape aShapes[] = {aShape.Face,     aShape.FaceEdges[0], aShape.FaceEdges[1], aShape.FaceEdges[2],
                                  aShape.FaceEdges[3], aShape.FreeEdge,     aShape.FreeVertex, aShape.Compound};
  for (const Graphic3d_Camera::Projection aProj : THE_PROJECTIONS)
  {
    CameraPtr aCam = makeCamera(aProj);
    for (const Case& aCase : aCases)
    {
      quorvane::handle<SelectMgr_ViewerSelector> aSelector = new SelectMgr_ViewerSelector();
      quorvane::handle<SelectMgr_SelectionManager> aMgr = new SelectMgr_SelectionManager(aSelector);
      quorvane::handle<TestObject> anObj = makeShapeObject(aShape.Compound);
      activate(aMgr, anObj, aCase.mode);
      const gp_Pnt2d aPix = toPixel(aCam, aCase.at);
      aSelector->Pick(int(std::lround(aPix.X())), int(std::lround(aPix.Y())), aCam, THE_WIDTH, THE_HEIGHT);
      if (aCase.expectedShape < 0)
      {
        EXPECT_EQ(aSelector->NbPicked(), 0) << projName(aProj) << " " << aCase.name;
        continue;
      }
      ASSERT_GE(aSelector->NbPicked(), 1) << projName(aProj) << " " << aCase.name;
      quorvane::handle<StdSelect_BRepOwner> anOwner = quorvane::handle<StdSelect_BRepOwner>::DownCast(aSelector->Picked(1));
      ASSERT_FALSE(anOwner.IsNull()) << aCase.name;
      EXPECT_TRUE(anOwner->Shape().IsSame(aShapes[aCase.expectedShape])) << projName(aProj) << " " << aCase.name;
    }
  }
}

TEST(StdSelect_BRepSelectionTool, StandardPrioritiesRankSmallerShapesFirst)
{
  TestShape aShape;
  const int aVertex = StdSelect_BRepSelectionTool::GetStandardPriority(aShape.FreeVertex, TopAbs_VERTEX);
  const int anEdge = StdSelect_BRepSelectionTool::GetStandardPriority(aShape.FreeEdge, TopAbs_EDGE);
  const int aFace = StdSelect_BRepSelectionTool::GetStandardPriority(aShape.Face, TopAbs_FACE);
  const int aCompound = StdSelect_BRepSelectionTool::GetStandardPriority(aShape.Compound, TopAbs_SHAPE);
  EXPECT_GT(aVertex, anEdge);
  EXPECT_GT(anEdge, aFace);
  EXPECT_GT(aFace, aCompound);

  // an edge endpoint picked in a mode of edges and vertices: the vertex wins
  CameraPtr aCam = makeCamera(Graphic3d_Camera::Projection_Orthographic);
  quorvane::handle<SelectMgr_ViewerSelector> aSelector = new SelectMgr_ViewerSelector();
  quorvane::handle<SelectMgr_SelectionManager> aMgr = new SelectMgr_SelectionManager(aSelector);
  quorvane::handle<TestObject> anObj = makeShapeObject(aShape.Compound);
  activate(aMgr, anObj, 1);
  activate(aMgr, anObj, 2);
  const gp_Pnt2d aPix = toPixel(aCam, gp_Pnt(40.0, 0.0, 0.0));
  aSelector->Pick(int(std::lround(aPix.X())), int(std::lround(aPix.Y())), aCam, THE_WIDTH, THE_HEIGHT);
  ASSERT_EQ(aSelector->NbPicked(), 2);
  quorvane::handle<StdSelect_BRepOwner> aFirst = quorvane::handle<StdSelect_BRepOwner>::DownCast(aSelector->Picked(1));
  EXPECT_EQ(aFirst->Shape().ShapeType(), TopAbs_VERTEX);
}
