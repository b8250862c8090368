#include <BRepBndLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_TypeMismatch.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopTools_ShapeSet.hxx>
#include <TopoDS.hxx>
#include <TopoDS_FrozenShape.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_UnCompatibleShapes.hxx>
#include <gp_Vec.hxx>

#include <gtest/gtest.h>

namespace
{
  TopLoc_Location translation(const double theX, const double theY, const double theZ)
  {
    gp_Trsf aTrsf;
    aTrsf.SetTranslation(gp_Vec(theX, theY, theZ));
    return TopLoc_Location(aTrsf);
  }

  //! A unit cube as a solid of one shell: 6 faces sharing 12 edges and 8 vertices.
  TopoDS_Solid makeBox()
  {
    BRep_Builder aB;
    TopoDS_Vertex aV[8];
    for (int i = 0; i < 8; ++i)
      aB.MakeVertex(aV[i], gp_Pnt(i & 1, (i >> 1) & 1, (i >> 2) & 1), 1e-7);
    // Edges of the cube as vertex pairs (index bits x, y, z).
    const int anEdgeEnds[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                   {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    TopoDS_Edge anEdges[12];
    for (int e = 0; e < 12; ++e)
    {
      aB.MakeEdge(anEdges[e]);
      aB.Add(anEdges[e], aV[anEdgeEnds[e][0]].Oriented(TopAbs_FORWARD));
      aB.Add(anEdges[e], aV[anEdgeEnds[e][1]].Oriented(TopAbs_REVERSED));
    }
    // Each face as four edges in loop order with the orientation along the loop.
    const int aFaces[6][4] = {{0, 5, 1, 4}, {2, 7, 3, 6}, {0, 9, 2, 8}, {1, 11, 3, 10}, {4, 10, 6, 8}, {5, 11, 7, 9}};
    const bool aReversed[6][4] = {{false, false, true, true}, {false, false, true, true}, {false, false, true, true},
                                  {false, false, true, true}, {false, false, true, true}, {false, false, true, true}};
    TopoDS_Shell aShell;
    aB.MakeShell(aShell);
    for (int f = 0; f < 6; ++f)
    {
      TopoDS_Wire aWire;
      aB.MakeWire(aWire);
      for (int k = 0; k < 4; ++k)
        aB.Add(aWire, aReversed[f][k] ? anEdges[aFaces[f][k]].Reversed() : anEdges[aFaces[f][k]]);
      TopoDS_Face aFace;
      aB.MakeFace(aFace);
      aB.Add(aFace, aWire);
      aB.Add(aShell, aFace);
    }
    TopoDS_Solid aSolid;
    aB.MakeSolid(aSolid);
    aB.Add(aSolid, aShell);
    return aSolid;
  }

  int countExplored(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theFind,
                    const TopAbs_ShapeEnum theAvoid = TopAbs_SHAPE)
  {
    int aCount = 0;
    for (TopExp_Explorer anExp(theShape, theFind, theAvoid); anExp.More(); anExp.Next())
      ++aCount;
    return aCount;
  }
}

TEST(TopoDSShape, IdentityOrientationAndLocation)
{
  BRep_Builder aB;
  TopoDS_Vertex aV;
  aB.MakeVertex(aV, gp_Pnt(1, 2, 3), 1e-7);
  const TopLoc_Location aL1 = translation(10, 0, 0);
  const TopLoc_Location aL1Again = translation(10, 0, 0); // equal matrix, another datum
  TopoDS_Vertex anOther;
  aB.MakeVertex(anOther, gp_Pnt(1, 2, 3), 1e-7);

  struct Case
  {
    const char* Name;
    TopoDS_Shape Shape;
    bool IsPartner, IsSame, IsEqual;
  };
  const Case aCases[] = {
    {"copy", aV, true, true, true},
    {"reversed", aV.Reversed(), true, true, false},
    {"moved", aV.Moved(aL1), true, false, false},
    {"moved_back", aV.Moved(aL1).Moved(aL1.Inverted()), true, true, true},
    {"other_datum_same_matrix", aV.Moved(aL1Again).Moved(aL1.Inverted()), true, false, false},
    {"other_tshape", anOther, false, false, false},
    {"null", TopoDS_Shape(), false, false, false}};
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    EXPECT_EQ(aCase.IsPartner, aV.IsPartner(aCase.Shape));
    EXPECT_EQ(aCase.IsSame, aV.IsSame(aCase.Shape));
    EXPECT_EQ(aCase.IsEqual, aV.IsEqual(aCase.Shape));
    EXPECT_EQ(aCase.IsEqual, aV == aCase.Shape);
    if (aCase.IsSame)
    {
      EXPECT_EQ(aV.HashCode(1000003), aCase.Shape.HashCode(1000003));
    }
  }

  // Location composition: Moved applies the new placement after the old one.
  const TopLoc_Location aL2 = translation(0, 5, 0);
  const TopoDS_Shape aMoved = aV.Moved(aL2).Moved(aL1);
  const gp_Pnt aP = BRep_Tool::Pnt(TopoDS::Vertex(aMoved));
  EXPECT_NEAR(11.0, aP.X(), 1e-12);
  EXPECT_NEAR(7.0, aP.Y(), 1e-12);
  EXPECT_EQ(aL1 * aL2, aMoved.Location());
  EXPECT_NE(aL2 * aL1, aMoved.Location());
  EXPECT_TRUE(aMoved.Located(TopLoc_Location()).IsSame(aV));

  // Maps: the default hasher keys on the orientation too, the shape hasher does not.
  NCollection_Map<TopoDS_Shape> anOriented;
  TopTools_MapOfShape aSame;
  for (const TopoDS_Shape& aShape : {TopoDS_Shape(aV), aV.Reversed(), aV.Moved(aL1), TopoDS_Shape(aV)})
  {
    anOriented.Add(aShape);
    aSame.Add(aShape);
  }
  EXPECT_EQ(3, anOriented.Extent());
  EXPECT_EQ(2, aSame.Extent());

  TopoDS_Shape aShape = aV;
  EXPECT_EQ(TopAbs_FORWARD, aShape.Orientation());
  EXPECT_EQ(TopAbs_REVERSED, aShape.Composed(TopAbs_REVERSED).Orientation());
  EXPECT_EQ(TopAbs_EXTERNAL, aShape.Oriented(TopAbs_INTERNAL).Complemented().Orientation());
  aShape.Nullify();
  EXPECT_TRUE(aShape.IsNull());
  EXPECT_EQ(0, aShape.NbChildren());
  EXPECT_THROW(aShape.ShapeType(), Standard_NullObject);
}

TEST(TopoDSShape, CastsCheckTheKind)
{
  BRep_Builder aB;
  TopoDS_Edge anEdge;
  aB.MakeEdge(anEdge);
  TopoDS_Compound aComp;
  aB.MakeCompound(aComp);
  const TopoDS_Shape aShapes[] = {anEdge, aComp};

  struct Cast
  {
    const char* Text;
    void (*Call)(const TopoDS_Shape&);
    TopAbs_ShapeEnum Kind;
  };
  const Cast aCasts[] = {
    {"TopoDS::Vertex", [](const TopoDS_Shape& theS) { (void)TopoDS::Vertex(theS); }, TopAbs_VERTEX},
    {"TopoDS::Edge", [](const TopoDS_Shape& theS) { (void)TopoDS::Edge(theS); }, TopAbs_EDGE},
    {"TopoDS::Wire", [](const TopoDS_Shape& theS) { (void)TopoDS::Wire(theS); }, TopAbs_WIRE},
    {"TopoDS::Face", [](const TopoDS_Shape& theS) { (void)TopoDS::Face(theS); }, TopAbs_FACE},
    {"TopoDS::Shell", [](const TopoDS_Shape& theS) { (void)TopoDS::Shell(theS); }, TopAbs_SHELL},
    {"TopoDS::Solid", [](const TopoDS_Shape& theS) { (void)TopoDS::Solid(theS); }, TopAbs_SOLID},
    {"TopoDS::CompSolid", [](const TopoDS_Shape& theS) { (void)TopoDS::CompSolid(theS); }, TopAbs_COMPSOLID},
    {"TopoDS::Compound", [](const TopoDS_Shape& theS) { (void)TopoDS::Compound(theS); }, TopAbs_COMPOUND}};
  for (const Cast& aCast : aCasts)
  {
    SCOPED_TRACE(aCast.Text);
    EXPECT_NO_THROW(aCast.Call(TopoDS_Shape()));
    for (const TopoDS_Shape& aShape : aShapes)
    {
      if (aShape.ShapeType() == aCast.Kind)
      {
        EXPECT_NO_THROW(aCast.Call(aShape));
        continue;
      }
      try
      {
        aCast.Call(aShape);
        ADD_FAILURE() << "no exception";
      }
      catch (const Standard_TypeMismatch& theEx)
      {
        EXPECT_STREQ(aCast.Text, theEx.GetMessageString());
      }
    }
  }
}

TEST(TopoDSBuilder, AddChecksKindsAndFreeFlag)
{
  BRep_Builder aB;
  TopoDS_Vertex aV;
  aB.MakeVertex(aV);
  TopoDS_Edge anEdge;
  aB.MakeEdge(anEdge);
  TopoDS_Wire aWire;
  aB.MakeWire(aWire);
  TopoDS_Face aFace;
  aB.MakeFace(aFace);
  TopoDS_Shell aShell;
  aB.MakeShell(aShell);
  TopoDS_Compound aComp;
  aB.MakeCompound(aComp);

  struct Case
  {
    const char* Name;
    TopoDS_Shape Container;
    TopoDS_Shape Component;
    bool IsAllowed;
  };
  const Case aCases[] = {
    {"vertex_in_edge", anEdge, aV, true},   {"edge_in_wire", aWire, anEdge, true},
    {"wire_in_face", aFace, aWire, true},   {"face_in_shell", aShell, aFace, true},
    {"face_in_compound", aComp, aFace, true}, {"edge_in_vertex", aV, anEdge, false},
    {"face_in_wire", aWire, aFace, false},  {"edge_in_shell", aShell, anEdge, false},
    {"compound_in_face", aFace, aComp, false}};
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    TopoDS_Shape aContainer = aCase.Container;
    if (aCase.IsAllowed)
    {
      const int aBefore = aContainer.NbChildren();
      aB.Add(aContainer, aCase.Component);
      EXPECT_EQ(aBefore + 1, aContainer.NbChildren());
      continue;
    }
    try
    {
      aB.Add(aContainer, aCase.Component);
      ADD_FAILURE() << "no exception";
    }
    catch (const TopoDS_UnCompatibleShapes& theEx)
    {
      EXPECT_STREQ("TopoDS_Builder::Add", theEx.GetMessageString());
    }
  }

  TopoDS_Compound aFrozen;
  aB.MakeCompound(aFrozen);
  aB.Add(aFrozen, aV);
  aFrozen.Free(Standard_False);
  try
  {
    aB.Add(aFrozen, aV);
    ADD_FAILURE() << "no exception";
  }
  catch (const TopoDS_FrozenShape& theEx)
  {
    EXPECT_STREQ("TopoDS_Builder::Add", theEx.GetMessageString());
  }
  try
  {
    aB.Remove(aFrozen, aV);
    ADD_FAILURE() << "no exception";
  }
  catch (const TopoDS_FrozenShape& theEx)
  {
    EXPECT_STREQ("TopoDS_Builder::Remove", theEx.GetMessageString());
  }
  EXPECT_EQ(1, aFrozen.NbChildren());
  EXPECT_THROW(aB.Add(aComp, TopoDS_Shape()), Standard_NullObject);
}

// What is added to a located, reversed container comes back unchanged
// through a cumulating iterator, and Remove takes what the iterator gives.
TEST(TopoDSIterator, CumulationFlags)
{
  BRep_Builder aB;
  TopoDS_Vertex aV1, aV2;
  aB.MakeVertex(aV1, gp_Pnt(0, 0, 0), 1e-7);
  aB.MakeVertex(aV2, gp_Pnt(1, 0, 0), 1e-7);
  const TopLoc_Location aLoc = translation(0, 0, 5);
  TopoDS_Edge anEdge;
  aB.MakeEdge(anEdge);
  anEdge.Location(aLoc);
  anEdge.Orientation(TopAbs_REVERSED);
  aB.Add(anEdge, aV1.Oriented(TopAbs_FORWARD));
  aB.Add(anEdge, aV2.Oriented(TopAbs_REVERSED).Moved(translation(0, 3, 0)));

  struct Case
  {
    const char* Name;
    bool CumOri, CumLoc;
    TopAbs_Orientation First;
    bool FirstLocated;
  };
  const Case aCases[] = {{"both", true, true, TopAbs_FORWARD, false},
                         {"orientation_only", true, false, TopAbs_FORWARD, true},
                         {"location_only", false, true, TopAbs_REVERSED, false},
                         {"none", false, false, TopAbs_REVERSED, true}};
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    TopoDS_Iterator anIter(anEdge, aCase.CumOri, aCase.CumLoc);
    ASSERT_TRUE(anIter.More());
    EXPECT_EQ(aCase.First, anIter.Value().Orientation());
    EXPECT_TRUE(anIter.Value().IsPartner(aV1));
    // Stored relative to the edge: the inverse of its location; cumulated: none.
    EXPECT_EQ(aCase.FirstLocated, !anIter.Value().Location().IsIdentity());
    EXPECT_EQ(!aCase.FirstLocated, anIter.Value().IsSame(aV1));
    anIter.Next();
    ASSERT_TRUE(anIter.More());
    if (aCase.CumLoc)
    {
      EXPECT_NEAR(3.0, BRep_Tool::Pnt(TopoDS::Vertex(anIter.Value())).Y(), 1e-12);
    }
    anIter.Next();
    EXPECT_FALSE(anIter.More());
    EXPECT_THROW(anIter.Value(), Standard_NoSuchObject);
  }

  std::vector<TopoDS_Shape> aChildren;
  for (TopoDS_Iterator anIter(anEdge); anIter.More(); anIter.Next())
    aChildren.push_back(anIter.Value());
  for (const TopoDS_Shape& aChild : aChildren)
    aB.Remove(anEdge, aChild);
  EXPECT_EQ(0, anEdge.NbChildren());
}

// Explorer, maps and shape-set counts on a compound holding one box twice
// (two locations) and once more at the first location.
TEST(TopExpExplorer, CountsOnSharedSubShapes)
{
  const TopoDS_Solid aBox = makeBox();
  BRep_Builder aB;
  TopoDS_Compound aComp;
  aB.MakeCompound(aComp);
  const TopLoc_Location aLoc1 = translation(5, 0, 0);
  aB.Add(aComp, aBox);
  aB.Add(aComp, aBox.Moved(aLoc1));
  aB.Add(aComp, aBox.Moved(aLoc1).Reversed());

  struct Case
  {
    TopAbs_ShapeEnum Kind;
    int InBox, Explored, Mapped;
  };
  const Case aCases[] = {{TopAbs_SOLID, 1, 3, 2},   {TopAbs_SHELL, 1, 3, 2}, {TopAbs_FACE, 6, 18, 12},
                         {TopAbs_WIRE, 6, 18, 12},  {TopAbs_EDGE, 24, 72, 24}, {TopAbs_VERTEX, 48, 144, 16},
                         {TopAbs_COMPOUND, 0, 1, 1}};
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(TopAbs::ShapeTypeToString(aCase.Kind));
    EXPECT_EQ(aCase.InBox, countExplored(aBox, aCase.Kind));
    EXPECT_EQ(aCase.Explored, countExplored(aComp, aCase.Kind));
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes(aComp, aCase.Kind, aMap);
    EXPECT_EQ(aCase.Mapped, aMap.Extent());
    TopTools_MapOfShape aPlainMap;
    TopExp::MapShapes(aComp, aCase.Kind, aPlainMap);
    EXPECT_EQ(aCase.Mapped, aPlainMap.Extent());
  }
  // Avoiding faces leaves nothing: every edge of a box lies in a face.
  EXPECT_EQ(0, countExplored(aComp, TopAbs_EDGE, TopAbs_FACE));
  EXPECT_EQ(0, countExplored(aBox, TopAbs_COMPOUND));
  EXPECT_EQ(0, countExplored(aComp, TopAbs_SHAPE));

  TopTools_IndexedMapOfShape anAll;
  TopExp::MapShapes(aComp, anAll);
  EXPECT_EQ(1 + 2 * (1 + 1 + 6 + 6 + 12 + 8), anAll.Extent());

  TopTools_ShapeSet aSet;
  EXPECT_EQ(aSet.Add(aComp), 1 + 1 + 1 + 6 + 6 + 12 + 8);
  EXPECT_EQ(35, aSet.NbShapes());
  int aCounts[TopAbs_SHAPE] = {};
  for (int i = 1; i <= aSet.NbShapes(); ++i)
    ++aCounts[aSet.Shape(i).ShapeType()];
  const int anExpected[TopAbs_SHAPE] = {1, 0, 1, 1, 6, 6, 12, 8};
  for (int k = 0; k < TopAbs_SHAPE; ++k)
    EXPECT_EQ(anExpected[k], aCounts[k]) << TopAbs::ShapeTypeToString(TopAbs_ShapeEnum(k));
  EXPECT_EQ(aSet.Index(aBox), aSet.Index(aBox.Moved(aLoc1).Reversed()));
  EXPECT_EQ(1, aSet.Index(aSet.Shape(1)));

  TopTools_IndexedDataMapOfShapeListOfShape anAnc;
  TopExp::MapShapesAndAncestors(aBox, TopAbs_EDGE, TopAbs_FACE, anAnc);
  ASSERT_EQ(12, anAnc.Extent());
  for (int i = 1; i <= anAnc.Extent(); ++i)
    EXPECT_EQ(2, anAnc(i).Extent()) << "edge " << i;

  // Depth-first order with the path's depth: solid > shell > face > wire > edge.
  TopExp_Explorer anExp(aComp, TopAbs_EDGE);
  EXPECT_EQ(5, anExp.Depth());
  EXPECT_TRUE(BRep_Tool::IsClosed(aBox));
  EXPECT_TRUE(BRep_Tool::IsClosed(TopExp_Explorer(aBox, TopAbs_WIRE).Current()));
  EXPECT_FALSE(BRep_Tool::IsClosed(TopExp_Explorer(aBox, TopAbs_FACE).Current()));
}

TEST(TopExp, EdgeAndWireVertices)
{
  BRep_Builder aB;
  TopoDS_Vertex aV[3];
  for (int i = 0; i < 3; ++i)
    aB.MakeVertex(aV[i], gp_Pnt(i, 0, 0), 1e-7);
  TopoDS_Edge anE[2];
  for (int e = 0; e < 2; ++e)
  {
    aB.MakeEdge(anE[e]);
    aB.Add(anE[e], aV[e].Oriented(TopAbs_FORWARD));
    aB.Add(anE[e], aV[e + 1].Oriented(TopAbs_REVERSED));
  }
  TopoDS_Vertex aFirst, aLast;
  TopExp::Vertices(TopoDS::Edge(anE[0].Reversed()), aFirst, aLast);
  EXPECT_TRUE(aFirst.IsSame(aV[0]));
  TopExp::Vertices(TopoDS::Edge(anE[0].Reversed()), aFirst, aLast, Standard_True);
  EXPECT_TRUE(aFirst.IsSame(aV[1]));
  EXPECT_EQ(TopAbs_FORWARD, aFirst.Orientation());
  EXPECT_TRUE(TopExp::LastVertex(TopoDS::Edge(anE[0].Reversed()), Standard_True).IsSame(aV[0]));

  // A wire 2 <- 1 <- 0 built from reversed edges in reverse order.
  TopoDS_Wire aWire;
  aB.MakeWire(aWire);
  aB.Add(aWire, anE[1].Reversed());
  aB.Add(aWire, anE[0].Reversed());
  TopExp::Vertices(aWire, aFirst, aLast);
  EXPECT_TRUE(aFirst.IsSame(aV[2]));
  EXPECT_TRUE(aLast.IsSame(aV[0]));
  EXPECT_FALSE(BRep_Tool::IsClosed(aWire));

  TopoDS_Vertex aCommon;
  EXPECT_TRUE(TopExp::CommonVertex(anE[0], anE[1], aCommon));
  EXPECT_TRUE(aCommon.IsSame(aV[1]));
}

TEST(BRepTool, GeometryFreeFacesAndEdges)
{
  BRep_Builder aB;
  quorvane::handle<Poly_Triangulation> aTri = new Poly_Triangulation(3, 1, Standard_False);
  aTri->SetNode(1, gp_Pnt(0, 0, 0));
  aTri->SetNode(2, gp_Pnt(1, 2, 0));
  aTri->SetNode(3, gp_Pnt(0, 0, 3));
  aTri->SetTriangle(1, Poly_Triangle(1, 2, 3));
  TopoDS_Face aFace;
  aB.MakeFace(aFace, aTri);
  const TopLoc_Location aLoc = translation(10, 20, 30);
  aFace.Location(aLoc);
  aB.UpdateFace(aFace, 0.5);

  TopLoc_Location aGotLoc;
  EXPECT_EQ(aTri, BRep_Tool::Triangulation(aFace, aGotLoc));
  EXPECT_EQ(aLoc, aGotLoc);
  EXPECT_TRUE(BRep_Tool::Surface(aFace).IsNull());
  EXPECT_FALSE(BRep_Tool::IsGeometric(aFace));
  EXPECT_EQ(0.5, BRep_Tool::Tolerance(aFace));

  // The box of the located face is its nodes moved, widened by the tolerance.
  Bnd_Box aBox;
  BRepBndLib::Add(aFace, aBox);
  Standard_Real x0, y0, z0, x1, y1, z1;
  aBox.Get(x0, y0, z0, x1, y1, z1);
  EXPECT_NEAR(9.5, x0, 1e-12);
  EXPECT_NEAR(19.5, y0, 1e-12);
  EXPECT_NEAR(29.5, z0, 1e-12);
  EXPECT_NEAR(11.5, x1, 1e-12);
  EXPECT_NEAR(22.5, y1, 1e-12);
  EXPECT_NEAR(33.5, z1, 1e-12);
  Bnd_Box aCloseBox;
  BRepBndLib::AddClose(aFace, aCloseBox);
  aCloseBox.Get(x0, y0, z0, x1, y1, z1);
  EXPECT_NEAR(10.0, x0, 1e-12);
  EXPECT_NEAR(33.0, z1, 1e-12);

  aB.UpdateFace(aFace, quorvane::handle<Poly_Triangulation>());
  EXPECT_TRUE(BRep_Tool::Triangulation(aFace, aGotLoc).IsNull());

  // An edge carrying a polygon only, added on its own to a compound.
  NCollection_Array1<gp_Pnt> aPnts(1, 2);
  aPnts(1) = gp_Pnt(-1, 0, 0);
  aPnts(2) = gp_Pnt(1, 4, 0);
  TopoDS_Edge anEdge;
  aB.MakeEdge(anEdge);
  aB.UpdateEdge(anEdge, new Poly_Polygon3D(aPnts), TopLoc_Location());
  aB.UpdateEdge(anEdge, 0.25);
  aB.UpdateEdge(anEdge, 0.125); // tolerances only grow
  EXPECT_EQ(0.25, BRep_Tool::Tolerance(anEdge));
  TopLoc_Location aPolyLoc;
  EXPECT_FALSE(BRep_Tool::Polygon3D(anEdge, aPolyLoc).IsNull());
  Standard_Real aFirst = 1, aLast = 1;
  EXPECT_TRUE(BRep_Tool::Curve(anEdge, aFirst, aLast).IsNull());
  EXPECT_FALSE(BRep_Tool::IsGeometric(anEdge));
  EXPECT_TRUE(BRep_Tool::SameParameter(anEdge));
  EXPECT_FALSE(BRep_Tool::Degenerated(anEdge));
  aB.Degenerated(anEdge, Standard_True);
  EXPECT_TRUE(BRep_Tool::Degenerated(anEdge));

  TopoDS_Compound aComp;
  aB.MakeCompound(aComp);
  aB.Add(aComp, anEdge.Moved(translation(0, 0, 1)));
  Bnd_Box anEdgeBox;
  BRepBndLib::Add(aComp, anEdgeBox);
  anEdgeBox.Get(x0, y0, z0, x1, y1, z1);
  EXPECT_NEAR(-1.25, x0, 1e-12);
  EXPECT_NEAR(4.25, y1, 1e-12);
  EXPECT_NEAR(1.25, z1, 1e-12);

  // Vertex points are stored in the vertex frame: moving it moves the point.
  TopoDS_Vertex aV;
  aB.MakeVertex(aV, gp_Pnt(1, 1, 1), 1e-3);
  TopoDS_Vertex aMoved = TopoDS::Vertex(aV.Moved(aLoc));
  aB.UpdateVertex(aMoved, gp_Pnt(10, 20, 30), 1e-5);
  EXPECT_NEAR(0.0, BRep_Tool::Pnt(aV).Distance(gp_Pnt(0, 0, 0)), 1e-12);
  EXPECT_NEAR(0.0, BRep_Tool::Pnt(aMoved).Distance(gp_Pnt(10, 20, 30)), 1e-12);
  EXPECT_EQ(1e-3, BRep_Tool::Tolerance(aV));
}
