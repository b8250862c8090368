// Joining free edges and open wires: ends within the tolerance become one
// vertex (its tolerance covering the gap), shared-vertex mode joins only
// the same vertex, loops close, and what cannot be joined stays apart.

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRep_Tool.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <ShapeExtend_WireData.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace
{
  //! The four sides of a unit square, each with vertices of its own, the
  //! last one starting theGap above where the third ends; shuffled and
  //! some reversed.
  quorvane::handle<TopTools_HSequenceOfShape> looseEdges(const double theGap)
  {
    const gp_Pnt aC[4] = {gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0)};
    std::vector<TopoDS_Shape> anEdges;
    for (int i = 0; i < 4; ++i)
    {
      const gp_Pnt aStart = i == 3 ? gp_Pnt(0, 1 + theGap, 0) : aC[i];
      TopoDS_Shape anEdge = BRepBuilderAPI_MakeEdge(aStart, aC[(i + 1) % 4]).Edge();
      anEdges.push_back(i % 2 == 1 ? anEdge.Reversed() : anEdge);
    }
    std::mt19937 aRng(3);
    std::shuffle(anEdges.begin(), anEdges.end(), aRng);
    quorvane::handle<TopTools_HSequenceOfShape> aSeq = new TopTools_HSequenceOfShape();
    for (const TopoDS_Shape& anEdge : anEdges)
      aSeq->Append(anEdge);
    return aSeq;
  }

  //! Edges of theWire chained end to start on shared vertices.
  int chainedEdges(const TopoDS_Shape& theWire)
  {
    const ShapeExtend_WireData aData(TopoDS::Wire(theWire), Standard_False, Standard_False);
    for (int i = 1; i < aData.NbEdges(); ++i)
      EXPECT_TRUE(TopExp::LastVertex(aData.Edge(i), Standard_True)
                    .IsSame(TopExp::FirstVertex(aData.Edge(i + 1), Standard_True)))
        << "edge " << i;
    return aData.NbEdges();
  }
}

TEST(ShapeAnalysis_FreeBounds, ConnectEdgesToWiresJoinsEndsWithinTheTolerance)
{
  struct Case
  {
    const char* Name;
    double Gap, Tol;
    bool Shared;
    int NbWires;
    bool Closed;
  } aCases[] = {
    {"Loose", 1e-9, 1e-7, false, 1, true},
    {"LooseButSharedAsked", 1e-9, 1e-7, true, 4, false},
    {"GapBeyondTolerance", 1e-5, 1e-7, false, 1, false},
    {"GapWithinTolerance", 1e-5, 1e-4, false, 1, true},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<TopTools_HSequenceOfShape> aWires;
    ShapeAnalysis_FreeBounds::ConnectEdgesToWires(looseEdges(aCase.Gap), aCase.Tol, aCase.Shared, aWires);
    ASSERT_FALSE(aWires.IsNull());
    ASSERT_EQ(aWires->Length(), aCase.NbWires);
    int aNbEdges = 0;
    for (int i = 1; i <= aWires->Length(); ++i)
      aNbEdges += chainedEdges(aWires->Value(i));
    EXPECT_EQ(aNbEdges, 4);
    EXPECT_EQ(aWires->Value(1).Closed(), aCase.Closed);
    if (aCase.Closed)
    {
      // The kept vertex covers the gap it closed.
      for (TopExp_Explorer aV(aWires->Value(1), TopAbs_VERTEX); aV.More(); aV.Next())
        if (BRep_Tool::Pnt(TopoDS::Vertex(aV.Current())).Distance(gp_Pnt(0, 1, 0)) < 1e-3)
          EXPECT_GE(BRep_Tool::Tolerance(TopoDS::Vertex(aV.Current())), aCase.Gap);
    }
  }
}

TEST(ShapeAnalysis_FreeBounds, ConnectWiresToWiresInSharedAndLooseModes)
{
  // Two halves of a square sharing their vertices, the second reversed.
  const TopoDS_Wire aSquare = BRepBuilderAPI_MakePolygon(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0),
                                                         gp_Pnt(0, 1, 0), Standard_True)
                                .Wire();
  std::vector<TopoDS_Edge> anEdges;
  for (TopoDS_Iterator anIt(aSquare); anIt.More(); anIt.Next())
    anEdges.push_back(TopoDS::Edge(anIt.Value()));
  BRepBuilderAPI_MakeWire aFirst(anEdges[0], anEdges[1]);
  BRepBuilderAPI_MakeWire aSecond(anEdges[2], anEdges[3]);
  quorvane::handle<TopTools_HSequenceOfShape> anInput = new TopTools_HSequenceOfShape();
  anInput->Append(aFirst.Wire());
  anInput->Append(aSecond.Wire().Reversed());
  for (const bool isShared : {true, false})
  {
    quorvane::handle<TopTools_HSequenceOfShape> anOutput;
    ShapeAnalysis_FreeBounds::ConnectWiresToWires(anInput, 1e-7, isShared, anOutput);
    ASSERT_EQ(anOutput->Length(), 1) << isShared;
    EXPECT_EQ(chainedEdges(anOutput->Value(1)), 4);
    EXPECT_TRUE(anOutput->Value(1).Closed());
  }
  // A single wire comes back whole.
  quorvane::handle<TopTools_HSequenceOfShape> aSingle = new TopTools_HSequenceOfShape(), anOutput;
  aSingle->Append(aSquare);
  ShapeAnalysis_FreeBounds::ConnectWiresToWires(aSingle, 1e-7, Standard_False, anOutput);
  ASSERT_EQ(anOutput->Length(), 1);
  EXPECT_EQ(chainedEdges(anOutput->Value(1)), 4);

  ShapeAnalysis_FreeBounds::ConnectWiresToWires(nullptr, 1e-7, Standard_False, anOutput);
  ASSERT_FALSE(anOutput.IsNull());
  EXPECT_EQ(anOutput->Length(), 0);
}
