// Wires grown from edges (joined at shared or coinciding vertices, refused
// when disconnected or branching) and polygons through points.

#include "BRepBuilderAPI_TestCheck.hxx"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRep_Builder.hxx>
#include <GC_MakeSegment.hxx>
#include <StdFail_NotDone.hxx>
#include <TopExp.hxx>
#include <TopTools_ListOfShape.hxx>

#include <limits>

namespace
{
  using BRepBuilderAPI_TestCheck::Vertex;
  using BRepBuilderAPI_TestCheck::CheckEdge;
  using BRepBuilderAPI_TestCheck::Count;

  //! An edge on its own new vertices, as readers make them.
  TopoDS_Edge looseEdge(const gp_Pnt& theP1, const gp_Pnt& theP2, const double theTol = 1e-7)
  {
    const BRep_Builder aBuilder;
    TopoDS_Vertex aV1, aV2;
    aBuilder.MakeVertex(aV1, theP1, theTol);
    aBuilder.MakeVertex(aV2, theP2, theTol);
    TopoDS_Edge anEdge;
    aBuilder.MakeEdge(anEdge, GC_MakeSegment(theP1, theP2).Value(), 1e-7);
    aBuilder.Add(anEdge, aV1.Oriented(TopAbs_FORWARD));
    aBuilder.Add(anEdge, aV2.Oriented(TopAbs_REVERSED));
    return anEdge;
  }

  //! Every edge of theWire runs from where the one before it ends (in the wire's order).
  void expectChained(const TopoDS_Wire& theWire)
  {
    TopoDS_Vertex aPrevEnd, aFirstStart;
    for (TopoDS_Iterator anIter(theWire); anIter.More(); anIter.Next())
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anIter.Value());
      CheckEdge(anEdge);
      const TopoDS_Vertex aStart = TopExp::FirstVertex(anEdge, Standard_True);
      if (aFirstStart.IsNull())
        aFirstStart = aStart;
      else
      {
        EXPECT_TRUE(aStart.IsSame(aPrevEnd));
      }
      aPrevEnd = TopExp::LastVertex(anEdge, Standard_True);
    }
  }

  TEST(BRepBuilderAPI_MakeWire, JoinsEdgesAtCoincidingPoints)
  {
    // An arrow head of three edges that share no vertex objects.
    const gp_Pnt aTip(0, 0, 0), aP1(-1, 1, 0), aP2(-1, -1, 0);
    const TopoDS_Edge anEdges[3] = { looseEdge(aTip, aP1), looseEdge(aP1, aP2), looseEdge(aP2, aTip) };
    BRepBuilderAPI_MakeWire aMaker(anEdges[0], anEdges[1], anEdges[2]);
    ASSERT_TRUE(aMaker.IsDone());
    EXPECT_EQ(aMaker.Error(), BRepBuilderAPI_WireDone);
    const TopoDS_Wire& aWire = aMaker.Wire();
    EXPECT_EQ(Count(aWire, TopAbs_EDGE), 3);
    EXPECT_EQ(Count(aWire, TopAbs_VERTEX), 3);
    EXPECT_TRUE(BRep_Tool::IsClosed(aWire));
    EXPECT_TRUE(aWire.Closed());
    expectChained(aWire);
    // The joined edges are copies on the wire's vertices sharing the curves.
    int i = 0;
    for (TopoDS_Iterator anIter(aWire); anIter.More(); anIter.Next(), ++i)
    {
      TopLoc_Location aLoc1, aLoc2;
      double aF = 0.0, aL = 0.0;
      EXPECT_EQ(BRep_Tool::Curve(TopoDS::Edge(anIter.Value()), aLoc1, aF, aL),
                BRep_Tool::Curve(anEdges[i], aLoc2, aF, aL));
      EXPECT_EQ(anIter.Value().IsSame(anEdges[i]), i == 0);
    }
    // The joined arrow head bounds a face on its plane.
    BRepBuilderAPI_MakeFace aHead(aWire, Standard_True);
    ASSERT_TRUE(aHead.IsDone());
    BRepBuilderAPI_TestCheck::CheckFace(aHead.Face());
    // The last edge joined at its start, the second edge's end.
    EXPECT_TRUE(aMaker.Vertex().IsSame(TopExp::LastVertex(anEdges[1])));
  }

  TEST(BRepBuilderAPI_MakeWire, KeepsSharedEdgesAndOrientations)
  {
    const TopoDS_Vertex aV0 = Vertex(gp_Pnt(0, 0, 0)), aV1 = Vertex(gp_Pnt(1, 0, 0)), aV2 = Vertex(gp_Pnt(0, 1, 0));
    const TopoDS_Edge anE1 = BRepBuilderAPI_MakeEdge(aV0, aV1);
    // Made from V2 to V1, used reversed so that it runs on from V1.
    const TopoDS_Edge anE2 = TopoDS::Edge(BRepBuilderAPI_MakeEdge(aV2, aV1).Edge().Reversed());
    const TopoDS_Edge anE3 = BRepBuilderAPI_MakeEdge(aV2, aV0);
    BRepBuilderAPI_MakeWire aMaker;
    EXPECT_EQ(aMaker.Error(), BRepBuilderAPI_EmptyWire);
    EXPECT_THROW(aMaker.Wire(), StdFail_NotDone);
    aMaker.Add(anE1);
    aMaker.Add(anE2);
    EXPECT_TRUE(aMaker.IsDone());
    EXPECT_FALSE(aMaker.Wire().Closed());
    EXPECT_TRUE(aMaker.Vertex().IsSame(aV1));
    aMaker.Add(anE3);
    ASSERT_TRUE(aMaker.IsDone());
    EXPECT_EQ(aMaker.Edge(), anE3);
    const TopoDS_Edge anExpected[3] = { anE1, anE2, anE3 };
    int i = 0;
    for (TopoDS_Iterator anIter(aMaker.Wire()); anIter.More(); anIter.Next(), ++i)
    {
      EXPECT_EQ(anIter.Value(), anExpected[i]) << "edge " << i << " not kept as given";
    }
    EXPECT_EQ(Count(aMaker.Wire(), TopAbs_VERTEX), 3);
    EXPECT_TRUE(BRep_Tool::IsClosed(aMaker.Wire()));
  }

  TEST(BRepBuilderAPI_MakeWire, RefusesDisconnectedAndBranchingEdges)
  {
    const TopoDS_Vertex aV0 = Vertex(gp_Pnt(0, 0, 0)), aV1 = Vertex(gp_Pnt(1, 0, 0)), aV2 = Vertex(gp_Pnt(2, 0, 0));
    BRepBuilderAPI_MakeWire aMaker(BRepBuilderAPI_MakeEdge(aV0, aV1).Edge(), BRepBuilderAPI_MakeEdge(aV1, aV2).Edge());
    ASSERT_TRUE(aMaker.IsDone());

    aMaker.Add(looseEdge(gp_Pnt(5, 5, 5), gp_Pnt(6, 5, 5)));
    EXPECT_EQ(aMaker.Error(), BRepBuilderAPI_DisconnectedWire);
    EXPECT_FALSE(aMaker.IsDone());
    EXPECT_THROW(aMaker.Wire(), StdFail_NotDone);

    // A third edge at the middle vertex would branch the wire, exactly or by coincidence.
    aMaker.Add(BRepBuilderAPI_MakeEdge(aV1, Vertex(gp_Pnt(1, 1, 0))).Edge());
    EXPECT_EQ(aMaker.Error(), BRepBuilderAPI_NonManifoldWire);
    aMaker.Add(looseEdge(gp_Pnt(1, 0, 0), gp_Pnt(1, -1, 0)));
    EXPECT_EQ(aMaker.Error(), BRepBuilderAPI_NonManifoldWire);

    // Edges without a vertex at each end make no wire.
    aMaker.Add(BRepBuilderAPI_MakeEdge(gp_Lin(gp_Pnt(2, 0, 0), gp_Dir(0, 1, 0))).Edge());
    EXPECT_EQ(aMaker.Error(), BRepBuilderAPI_EmptyWire);
    aMaker.Add(TopoDS_Edge());
    EXPECT_EQ(aMaker.Error(), BRepBuilderAPI_EmptyWire);

    // The wire is as it was and grows on.
    aMaker.Add(looseEdge(gp_Pnt(2, 0, 0), gp_Pnt(3, 0, 0)));
    ASSERT_TRUE(aMaker.IsDone());
    EXPECT_EQ(Count(aMaker.Wire(), TopAbs_EDGE), 3);
    EXPECT_EQ(Count(aMaker.Wire(), TopAbs_VERTEX), 4);
  }

  TEST(BRepBuilderAPI_MakeWire, ListsJoinInAnyOrderAndToleranceCoversTheGap)
  {
    // A square whose corners are met 5e-8 apart, given in shuffled order.
    const gp_Pnt aCorners[4] = { gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0) };
    const gp_Vec aGap(0, 0, 5e-8);
    TopTools_ListOfShape aList;
    for (int i : { 2, 0, 3, 1 })
      aList.Append(looseEdge(aCorners[i].Translated(i % 2 == 0 ? aGap : gp_Vec()), aCorners[(i + 1) % 4], 1e-7));
    BRepBuilderAPI_MakeWire aMaker;
    aMaker.Add(aList);
    ASSERT_TRUE(aMaker.IsDone());
    EXPECT_EQ(Count(aMaker.Wire(), TopAbs_EDGE), 4);
    EXPECT_EQ(Count(aMaker.Wire(), TopAbs_VERTEX), 4);
    EXPECT_TRUE(BRep_Tool::IsClosed(aMaker.Wire()));
    // Each edge's ends lie within the tolerance of the wire's vertices.
    for (TopExp_Explorer anExp(aMaker.Wire(), TopAbs_EDGE); anExp.More(); anExp.Next())
      CheckEdge(TopoDS::Edge(anExp.Current()));

    // A list with an edge that meets nothing adds the others and reports it.
    TopTools_ListOfShape aLonely = aList;
    aLonely.Append(looseEdge(gp_Pnt(9, 9, 9), gp_Pnt(9, 9, 8)));
    BRepBuilderAPI_MakeWire aSecond;
    aSecond.Add(aLonely);
    EXPECT_EQ(aSecond.Error(), BRepBuilderAPI_DisconnectedWire);
    EXPECT_FALSE(aSecond.IsDone());

    // A wire continued by an edge, and a wire added to a wire.
    BRepBuilderAPI_MakeWire aContinued(aMaker.Wire());
    ASSERT_TRUE(aContinued.IsDone());
    EXPECT_EQ(Count(aContinued.Wire(), TopAbs_EDGE), 4);
    BRepBuilderAPI_MakeWire anOpen(looseEdge(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 1)));
    anOpen.Add(BRepBuilderAPI_MakeWire(looseEdge(gp_Pnt(0, 0, 1), gp_Pnt(0, 1, 1))).Wire());
    ASSERT_TRUE(anOpen.IsDone());
    EXPECT_EQ(Count(anOpen.Wire(), TopAbs_VERTEX), 3);
  }

  TEST(BRepBuilderAPI_MakePolygon, StraightEdgesThroughPointsAndVertices)
  {
    BRepBuilderAPI_MakePolygon aSquare(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0),
                                       Standard_True);
    ASSERT_TRUE(aSquare.IsDone());
    EXPECT_EQ(Count(aSquare.Wire(), TopAbs_EDGE), 4);
    EXPECT_EQ(Count(aSquare.Wire(), TopAbs_VERTEX), 4);
    EXPECT_TRUE(aSquare.Wire().Closed());
    EXPECT_TRUE(aSquare.LastVertex().IsSame(aSquare.FirstVertex()));
    expectChained(aSquare.Wire());

    // A point repeating the last is not added; a last point repeating the
    // first closes on the first vertex.
    BRepBuilderAPI_MakePolygon aTriangle;
    EXPECT_THROW(aTriangle.Wire(), StdFail_NotDone);
    EXPECT_THROW(aTriangle.Edge(), StdFail_NotDone);
    aTriangle.Add(gp_Pnt(0, 0, 0));
    EXPECT_TRUE(aTriangle.Added());
    aTriangle.Add(gp_Pnt(0, 0, 5e-8));
    EXPECT_FALSE(aTriangle.Added());
    EXPECT_FALSE(aTriangle.IsDone());
    aTriangle.Add(gp_Pnt(2, 0, 0));
    aTriangle.Add(gp_Pnt(0, 2, 0));
    aTriangle.Add(gp_Pnt(0, 0, 0));
    EXPECT_TRUE(aTriangle.Added());
    aTriangle.Add(gp_Pnt(std::numeric_limits<double>::quiet_NaN(), 0, 0));
    EXPECT_FALSE(aTriangle.Added());
    aTriangle.Close();
    EXPECT_EQ(Count(aTriangle.Wire(), TopAbs_EDGE), 3);
    EXPECT_EQ(Count(aTriangle.Wire(), TopAbs_VERTEX), 3);
    EXPECT_TRUE(BRep_Tool::IsClosed(aTriangle.Wire()));
    expectChained(aTriangle.Wire());

    // Two points close as they are, one edge.
    BRepBuilderAPI_MakePolygon aSegment(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 1));
    aSegment.Close();
    EXPECT_EQ(Count(aSegment.Wire(), TopAbs_EDGE), 1);

    // Vertices: the same vertex twice is added once.
    const TopoDS_Vertex aV0 = Vertex(gp_Pnt(0, 0, 0)), aV1 = Vertex(gp_Pnt(3, 0, 0)), aV2 = Vertex(gp_Pnt(3, 3, 0));
    BRepBuilderAPI_MakePolygon aByVertices(aV0, aV1, aV1, aV2);
    ASSERT_TRUE(aByVertices.IsDone());
    EXPECT_EQ(Count(aByVertices.Wire(), TopAbs_EDGE), 2);
    EXPECT_TRUE(aByVertices.LastVertex().IsSame(aV2));
    TopoDS_Vertex aStart, anEnd;
    TopExp::Vertices(aByVertices.Edge(), aStart, anEnd);
    EXPECT_TRUE(aStart.IsSame(aV1));
    EXPECT_TRUE(anEnd.IsSame(aV2));
  }
}
