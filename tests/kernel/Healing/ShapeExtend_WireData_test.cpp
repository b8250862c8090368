// Wire data: loading in connection order or as stored, the manifold filter,
// editing by index, rotation and reversal keeping the chain, seams, and the
// wire made back with its closed flag.

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <ShapeExtend_WireData.hxx>
#include <Standard_OutOfRange.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
  //! The four edges of a closed square, in chain order.
  std::vector<TopoDS_Edge> squareEdges()
  {
    const TopoDS_Wire aWire = BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0),
                                                         gp_Pnt(0, 1, 0), Standard_True)
                                .Wire();
    std::vector<TopoDS_Edge> anEdges;
    for (TopoDS_Iterator anIt(aWire); anIt.More(); anIt.Next())
      anEdges.push_back(TopoDS::Edge(anIt.Value()));
    return anEdges;
  }

  TopoDS_Wire wireOf(const std::vector<TopoDS_Shape>& theEdges)
  {
    TopoDS_Wire aWire;
    BRep_Builder aBuilder;
    aBuilder.MakeWire(aWire);
    for (const TopoDS_Shape& anEdge : theEdges)
      aBuilder.Add(aWire, anEdge);
    return aWire;
  }

  //! Each edge ends where the next starts (the last where the first starts
  //! when theClosed).
  void expectChained(const ShapeExtend_WireData& theData, const bool theClosed)
  {
    const int aNb = theData.NbEdges();
    for (int i = 1; i <= aNb; ++i)
    {
      if (i == aNb && !theClosed)
        break;
      const TopoDS_Vertex aEnd = TopExp::LastVertex(theData.Edge(i), Standard_True);
      const TopoDS_Vertex aStart = TopExp::FirstVertex(theData.Edge(i % aNb + 1), Standard_True);
      EXPECT_TRUE(aEnd.IsSame(aStart)) << "edge " << i;
    }
  }
}

TEST(ShapeExtend_WireData, ChainedLoadFollowsVerticesAndPlainLoadKeepsTheStoredOrder)
{
  const std::vector<TopoDS_Edge> aSquare = squareEdges();
  const TopoDS_Wire aShuffled = wireOf({aSquare[0], aSquare[2], aSquare[3], aSquare[1]});

  const ShapeExtend_WireData aChained(aShuffled, Standard_True, Standard_True);
  ASSERT_EQ(aChained.NbEdges(), 4);
  expectChained(aChained, true);
  EXPECT_TRUE(aChained.Wire().Closed());

  const ShapeExtend_WireData aPlain(aShuffled, Standard_False, Standard_True);
  ASSERT_EQ(aPlain.NbEdges(), 4);
  EXPECT_TRUE(aPlain.Edge(2).IsEqual(aSquare[2]));
  EXPECT_TRUE(aPlain.Edge(4).IsEqual(aSquare[1]));
  EXPECT_EQ(aPlain.Index(aSquare[3]), 3);
  EXPECT_EQ(aPlain.Index(TopoDS::Edge(aSquare[3].Reversed())), 0);
}

TEST(ShapeExtend_WireData, ManifoldLoadDropsInternalEdgesAndBrokenChainsKeepEveryEdge)
{
  const std::vector<TopoDS_Edge> aSquare = squareEdges();
  const TopoDS_Shape anInternal =
    BRepBuilderAPI_MakePolygon(gp_Pnt(0.2, 0.2, 0), gp_Pnt(0.8, 0.8, 0)).Wire();
  TopoDS_Shape aDiagonal;
  for (TopoDS_Iterator anIt(anInternal); anIt.More(); anIt.Next())
    aDiagonal = anIt.Value().Oriented(TopAbs_INTERNAL);
  const TopoDS_Wire aWire = wireOf({aSquare[0], aSquare[1], aDiagonal, aSquare[2], aSquare[3]});
  EXPECT_EQ(ShapeExtend_WireData(aWire, Standard_True, Standard_True).NbEdges(), 4);
  EXPECT_EQ(ShapeExtend_WireData(aWire, Standard_False, Standard_False).NbEdges(), 5);

  // Two separate pieces: the chain cannot reach the second, which follows it.
  const TopoDS_Wire aBroken = wireOf({aSquare[0], aSquare[2]});
  const ShapeExtend_WireData aData(aBroken);
  ASSERT_EQ(aData.NbEdges(), 2);
  EXPECT_FALSE(aData.Wire().Closed());
}

TEST(ShapeExtend_WireData, EditingRotationAndReversal)
{
  const std::vector<TopoDS_Edge> aSquare = squareEdges();
  ShapeExtend_WireData aData(wireOf({aSquare[0], aSquare[1], aSquare[2], aSquare[3]}));

  aData.SetLast(1); // the first edge goes last
  EXPECT_TRUE(aData.Edge(4).IsEqual(aSquare[0]));
  EXPECT_TRUE(aData.Edge(1).IsEqual(aSquare[1]));
  expectChained(aData, true);
  aData.SetLast(0);
  EXPECT_TRUE(aData.Edge(4).IsEqual(aSquare[0]));

  aData.Reverse();
  EXPECT_EQ(aData.NbEdges(), 4);
  EXPECT_TRUE(aData.Edge(1).IsEqual(TopoDS::Edge(aSquare[0].Reversed())));
  expectChained(aData, true);
  EXPECT_TRUE(aData.Wire().Closed());

  aData.Remove(1);
  aData.Remove(); // the last
  EXPECT_EQ(aData.NbEdges(), 2);
  EXPECT_FALSE(aData.Wire().Closed());
  aData.Add(aSquare[0], 1);
  EXPECT_TRUE(aData.Edge(1).IsEqual(aSquare[0]));
  aData.Set(aSquare[3], 2);
  EXPECT_TRUE(aData.Edge(2).IsEqual(aSquare[3]));

  EXPECT_THROW(aData.Edge(0), Standard_OutOfRange);
  EXPECT_THROW(aData.Edge(4), Standard_OutOfRange);
  EXPECT_THROW(aData.SetLast(5), Standard_OutOfRange);
  EXPECT_THROW(aData.Remove(7), Standard_OutOfRange);
  aData.Clear();
  EXPECT_EQ(aData.NbEdges(), 0);
  EXPECT_NO_THROW(aData.Remove());
  EXPECT_EQ(ShapeExtend_WireData(TopoDS_Wire()).NbEdges(), 0);
}

TEST(ShapeExtend_WireData, SeamsAreTheEdgesUsedBothWays)
{
  const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder(1.0, 2.0).Shape();
  int aSeams = 0, aChecked = 0;
  for (TopExp_Explorer aWires(aCylinder, TopAbs_WIRE); aWires.More(); aWires.Next())
  {
    const ShapeExtend_WireData aData(TopoDS::Wire(aWires.Current()));
    for (int i = 1; i <= aData.NbEdges(); ++i, ++aChecked)
      aSeams += aData.IsSeam(i) ? 1 : 0;
  }
  EXPECT_GT(aChecked, 4);
  EXPECT_EQ(aSeams, 2); // the lateral wire runs the seam once each way

  // Edits are seen: without one of its uses the seam is an ordinary edge.
  for (TopExp_Explorer aWires(aCylinder, TopAbs_WIRE); aWires.More(); aWires.Next())
  {
    ShapeExtend_WireData aData(TopoDS::Wire(aWires.Current()));
    for (int i = 1; i <= aData.NbEdges(); ++i)
      if (aData.IsSeam(i))
      {
        const TopoDS_Edge aSeam = aData.Edge(i);
        aData.Remove(i);
        const int anOther = aData.Index(TopoDS::Edge(aSeam.Reversed()));
        ASSERT_GT(anOther, 0);
        EXPECT_FALSE(aData.IsSeam(anOther));
        aData.Add(aSeam);
        EXPECT_TRUE(aData.IsSeam(anOther));
        break;
      }
  }
}

// The side of a cylinder: at the seam's vertices two edges leave each
// vertex, so vertices alone cannot order the wire; a wire stored as a
// chain keeps its order (run backwards when the wire is reversed), from
// whichever edge it starts.
TEST(ShapeExtend_WireData, ChainedLoadKeepsAStoredChainThroughASeam)
{
  const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder(1.0, 2.0).Shape();
  std::vector<TopoDS_Edge> aSide;
  for (TopExp_Explorer aWires(aCylinder, TopAbs_WIRE); aWires.More() && aSide.empty(); aWires.Next())
  {
    const ShapeExtend_WireData aData(TopoDS::Wire(aWires.Current()));
    if (aData.NbEdges() != 4)
      continue;
    for (int i = 1; i <= 4; ++i)
      aSide.push_back(aData.Edge(i));
  }
  ASSERT_EQ(aSide.size(), 4u);
  for (int aFirst = 0; aFirst < 4; ++aFirst)
    for (const bool isReversed : {false, true})
    {
      SCOPED_TRACE("from edge " + std::to_string(aFirst) + (isReversed ? ", reversed" : ""));
      std::vector<TopoDS_Shape> aStored;
      for (int k = 0; k < 4; ++k)
        aStored.push_back(aSide[(aFirst + k) % 4]);
      TopoDS_Wire aWire = wireOf(aStored);
      if (isReversed)
        aWire.Reverse();
      const ShapeExtend_WireData aData(aWire);
      ASSERT_EQ(aData.NbEdges(), 4);
      expectChained(aData, true);
      for (int k = 0; k < 4; ++k)
      {
        const TopoDS_Shape anExpected = isReversed ? aStored[3 - k].Reversed() : aStored[k];
        EXPECT_TRUE(aData.Edge(k + 1).IsEqual(anExpected)) << "edge " << k + 1;
      }
    }
}
