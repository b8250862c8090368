// The wire explorer walks shuffled wires in connection order (open chains
// from their free start, closed ones from the first edge, seams and poles
// chosen by where the walk is on the face); seams used both ways by a face.

#include "BRepBuilderAPI_TestCheck.hxx"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>

#include <vector>

namespace
{
  using BRepBuilderAPI_TestCheck::Vertex;
  //! A wire holding theEdges in the given order, without any check.
  TopoDS_Wire rawWire(const std::vector<TopoDS_Shape>& theEdges)
  {
    const BRep_Builder aBuilder;
    TopoDS_Wire aWire;
    aBuilder.MakeWire(aWire);
    for (const TopoDS_Shape& anEdge : theEdges)
      aBuilder.Add(aWire, anEdge);
    return aWire;
  }

  std::vector<TopoDS_Shape> walk(BRepTools_WireExplorer& theExp, std::vector<TopoDS_Vertex>* theStarts = nullptr)
  {
    std::vector<TopoDS_Shape> anOrder;
    for (; theExp.More(); theExp.Next())
    {
      anOrder.push_back(theExp.Current());
      EXPECT_EQ(theExp.Orientation(), theExp.Current().Orientation());
      if (theStarts != nullptr)
        theStarts->push_back(theExp.CurrentVertex());
    }
    EXPECT_TRUE(theExp.Current().IsNull());
    EXPECT_TRUE(theExp.CurrentVertex().IsNull());
    return anOrder;
  }

  TEST(BRepTools_WireExplorer, WalksShuffledChainsInOrder)
  {
    std::vector<TopoDS_Vertex> aV;
    for (int i = 0; i < 5; ++i)
      aV.push_back(Vertex(gp_Pnt(i, i * i, 0)));
    std::vector<TopoDS_Shape> aChain;
    for (int i = 0; i < 4; ++i)
      aChain.push_back(BRepBuilderAPI_MakeEdge(aV[size_t(i)], aV[size_t(i + 1)]).Edge());
    // Open, shuffled, one edge stored backwards and used reversed.
    const TopoDS_Shape aBackwards = BRepBuilderAPI_MakeEdge(aV[3], aV[2]).Edge().Reversed();
    BRepTools_WireExplorer anOpen(rawWire({ aChain[3], aBackwards, aChain[0], aChain[1] }));
    std::vector<TopoDS_Vertex> aStarts;
    const std::vector<TopoDS_Shape> anOrder = walk(anOpen, &aStarts);
    ASSERT_EQ(anOrder.size(), 4u);
    EXPECT_EQ(anOrder[0], aChain[0]);
    EXPECT_EQ(anOrder[1], aChain[1]);
    EXPECT_EQ(anOrder[2], aBackwards);
    EXPECT_EQ(anOrder[3], aChain[3]);
    for (size_t i = 0; i < 4; ++i)
    {
      EXPECT_TRUE(aStarts[i].IsSame(aV[i])) << "start of edge " << i;
    }

    // Closed: starts at the wire's first edge and goes round.
    const TopoDS_Shape aClosing = BRepBuilderAPI_MakeEdge(aV[4], aV[0]).Edge();
    BRepTools_WireExplorer aClosed(rawWire({ aChain[2], aClosing, aChain[0], aChain[3], aChain[1] }));
    const std::vector<TopoDS_Shape> aRound = walk(aClosed);
    ASSERT_EQ(aRound.size(), 5u);
    const TopoDS_Shape anExpected[5] = { aChain[2], aChain[3], aClosing, aChain[0], aChain[1] };
    for (size_t i = 0; i < 5; ++i)
    {
      EXPECT_EQ(aRound[i], anExpected[i]) << "edge " << i;
    }

    // An edge the walk cannot reach is not visited; Init starts again.
    const TopoDS_Shape aLoose = BRepBuilderAPI_MakeEdge(gp_Pnt(9, 9, 9), gp_Pnt(9, 9, 10)).Edge();
    aClosed.Init(rawWire({ aChain[0], aChain[1], aLoose }));
    EXPECT_EQ(walk(aClosed).size(), 2u);
    aClosed.Init(TopoDS_Wire());
    EXPECT_FALSE(aClosed.More());

    // A ray coming from infinity starts its chain, without a start vertex.
    const BRepBuilderAPI_MakeEdge aRay(gp_Lin(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), -2e100, 0.0);
    BRepBuilderAPI_MakeEdge aRayCopy = aRay;
    const TopoDS_Shape aRayEdge = aRayCopy.Edge();
    const TopoDS_Shape aSegment = BRepBuilderAPI_MakeEdge(aRayCopy.Vertex2(), aV[1]).Edge();
    BRepTools_WireExplorer aFromInfinity(rawWire({ aSegment, aRayEdge }));
    ASSERT_TRUE(aFromInfinity.More());
    EXPECT_EQ(aFromInfinity.Current(), aRayEdge);
    EXPECT_TRUE(aFromInfinity.CurrentVertex().IsNull());
    aFromInfinity.Next();
    EXPECT_EQ(aFromInfinity.Current(), aSegment);
    EXPECT_TRUE(aFromInfinity.CurrentVertex().IsSame(aRayCopy.Vertex2()));
  }

  //! The wire of theFace rebuilt with its edges in theOrder (indices of the original order).
  TopoDS_Wire shuffledWire(const TopoDS_Face& theFace, const std::vector<int>& theOrder,
                           std::vector<TopoDS_Shape>& theEdges)
  {
    theEdges.clear();
    for (TopoDS_Iterator anIter(TopoDS_Iterator(theFace).Value()); anIter.More(); anIter.Next())
      theEdges.push_back(anIter.Value());
    std::vector<TopoDS_Shape> aShuffled;
    for (int i : theOrder)
      aShuffled.push_back(theEdges[size_t(i)]);
    return rawWire(aShuffled);
  }

  TEST(BRepTools_WireExplorer, OnFacesTheWalkGoesOnWhereItIsInUV)
  {
    // Cylinder: bottom circle, seam forward, top circle reversed, seam reversed.
    BRepPrimAPI_MakeCylinder aCylinder(1.0, 2.0);
    const TopoDS_Face aLateral = aCylinder.Face();
    std::vector<TopoDS_Shape> anEdges;
    const TopoDS_Wire aWire = shuffledWire(aLateral, { 3, 0, 2, 1 }, anEdges);
    BRepTools_WireExplorer anExp(aWire, aLateral);
    const std::vector<TopoDS_Shape> anOrder = walk(anExp);
    // From the reversed seam (the wire's first edge): bottom, seam up, top back.
    ASSERT_EQ(anOrder.size(), 4u);
    EXPECT_EQ(anOrder[0], anEdges[3]);
    EXPECT_EQ(anOrder[1], anEdges[0]);
    EXPECT_EQ(anOrder[2], anEdges[1]);
    EXPECT_EQ(anOrder[3], anEdges[2]);
    EXPECT_TRUE(BRepTools::IsReallyClosed(TopoDS::Edge(anEdges[1]), aLateral));
    EXPECT_FALSE(BRepTools::IsReallyClosed(TopoDS::Edge(anEdges[0]), aLateral));

    // Sphere: the poles' degenerated edges are walked like the others.
    BRepPrimAPI_MakeSphere aSphere(1.0);
    const TopoDS_Wire aSphereWire = shuffledWire(aSphere.Face(), { 1, 3, 2, 0 }, anEdges);
    BRepTools_WireExplorer aPoles(aSphereWire, aSphere.Face());
    const std::vector<TopoDS_Shape> aPoleOrder = walk(aPoles);
    ASSERT_EQ(aPoleOrder.size(), 4u);
    const int anExpected[4] = { 1, 2, 3, 0 };
    for (size_t i = 0; i < 4; ++i)
    {
      EXPECT_EQ(aPoleOrder[i], anEdges[size_t(anExpected[i])]) << "edge " << i;
    }

    // A seam seen from another face, or an edge used once, is not a seam there.
    BRepPrimAPI_MakeCone aCone(1.0, 0.0, 1.0);
    TopoDS_Edge aSeam;
    for (TopExp_Explorer anExpl(aCone.Face(), TopAbs_EDGE); anExpl.More(); anExpl.Next())
      if (BRep_Tool::IsClosed(TopoDS::Edge(anExpl.Current()), aCone.Face()))
        aSeam = TopoDS::Edge(anExpl.Current());
    ASSERT_FALSE(aSeam.IsNull());
    EXPECT_TRUE(BRepTools::IsReallyClosed(aSeam, aCone.Face()));
    EXPECT_FALSE(BRepTools::IsReallyClosed(aSeam, aLateral));
    TopoDS_Face aHalf = TopoDS::Face(aCone.Face().EmptyCopied());
    BRep_Builder().Add(aHalf, rawWire({ aSeam }));
    EXPECT_FALSE(BRepTools::IsReallyClosed(aSeam, aHalf));
  }
}
