#include <ShapeAnalysis_FreeBounds.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <ShapeAnalysis_WireOrder.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeExtend_WireData.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
  //! Edges in the order they are run, oriented.
  using Run = std::vector<TopoDS_Edge>;

  TopoDS_Vertex startOf(const Run& theRun) { return TopExp::FirstVertex(theRun.front(), Standard_True); }
  TopoDS_Vertex endOf(const Run& theRun) { return TopExp::LastVertex(theRun.back(), Standard_True); }

  Run reversed(const Run& theRun)
  {
    Run aRun;
    for (auto anIt = theRun.rbegin(); anIt != theRun.rend(); ++anIt)
      aRun.push_back(TopoDS::Edge(anIt->Reversed()));
    return aRun;
  }

  //! theEdge with the vertex it starts at (as oriented) replaced by theV.
  TopoDS_Edge withStart(const TopoDS_Edge& theEdge, const TopoDS_Vertex& theV)
  {
    return theEdge.Orientation() == TopAbs_REVERSED ? ShapeBuild_Edge::CopyReplaceVertices(theEdge, TopoDS_Vertex(), theV)
                                                    : ShapeBuild_Edge::CopyReplaceVertices(theEdge, theV, TopoDS_Vertex());
  }

  //! Makes the run starting at theNext begin at theKept: theKept's tolerance
  //! covers the other vertex, whose edge gets theKept instead.
  void mergeStart(Run& theNext, const TopoDS_Vertex& theKept)
  {
    const TopoDS_Vertex anOther = startOf(theNext);
    if (anOther.IsNull() || anOther.IsSame(theKept))
      return;
    const Standard_Real aReach =
      BRep_Tool::Pnt(theKept).Distance(BRep_Tool::Pnt(anOther)) + BRep_Tool::Tolerance(anOther);
    if (aReach > BRep_Tool::Tolerance(theKept))
      BRep_Builder().UpdateVertex(theKept, aReach);
    theNext.front() = withStart(theNext.front(), theKept);
  }

  TopoDS_Wire wireOf(const Run& theRun)
  {
    TopoDS_Wire aWire;
    BRep_Builder aBuilder;
    aBuilder.MakeWire(aWire);
    for (const TopoDS_Edge& anEdge : theRun)
      aBuilder.Add(aWire, anEdge);
    const TopoDS_Vertex aFirst = startOf(theRun), aLast = endOf(theRun);
    aWire.Closed(!aFirst.IsNull() && aFirst.IsSame(aLast));
    return aWire;
  }

  void connect(const std::vector<Run>& theRuns, const Standard_Real theToler, const Standard_Boolean theShared,
               quorvane::handle<TopTools_HSequenceOfShape>& theOut)
  {
    theOut = new TopTools_HSequenceOfShape();
    const Standard_Real aTol = theToler > 0.0 ? theToler : 1.0e-7;
    // Runs without end vertices cannot be joined: they go out as they are.
    std::vector<const Run*> aJoinable;
    for (const Run& aRun : theRuns)
    {
      if (startOf(aRun).IsNull() || endOf(aRun).IsNull())
        theOut->Append(wireOf(aRun));
      else
        aJoinable.push_back(&aRun);
    }
    if (aJoinable.empty())
      return;
    // Shared ends are one vertex, so one point: a tolerance of zero would
    // do; a tiny one absorbs nothing but rounding of placed vertices.
    ShapeAnalysis_WireOrder anOrder(Standard_True, theShared ? 1.0e-12 : aTol);
    anOrder.KeepLoopsMode() = Standard_True;
    for (const Run* aRun : aJoinable)
      anOrder.Add(BRep_Tool::Pnt(startOf(*aRun)).XYZ(), BRep_Tool::Pnt(endOf(*aRun)).XYZ());
    anOrder.Perform(Standard_False);

    const auto isJoin = [&](const TopoDS_Vertex& theEnd, const TopoDS_Vertex& theStart) {
      if (theEnd.IsSame(theStart))
        return true;
      return !theShared && BRep_Tool::Pnt(theEnd).Distance(BRep_Tool::Pnt(theStart)) <= aTol;
    };
    for (Standard_Integer c = 1; c <= anOrder.NbChains(); ++c)
    {
      Standard_Integer aN1 = 0, aN2 = 0;
      anOrder.Chain(c, aN1, aN2);
      Run aCurrent;
      for (Standard_Integer n = aN1; n <= aN2; ++n)
      {
        const Standard_Integer aK = anOrder.Ordered(n);
        Run aNext = aK > 0 ? *aJoinable[aK - 1] : reversed(*aJoinable[-aK - 1]);
        if (!aCurrent.empty() && !isJoin(endOf(aCurrent), startOf(aNext)))
        {
          theOut->Append(wireOf(aCurrent));
          aCurrent.clear();
        }
        if (!aCurrent.empty())
          mergeStart(aNext, endOf(aCurrent));
        aCurrent.insert(aCurrent.end(), aNext.begin(), aNext.end());
      }
      // A run whose ends meet is closed on one vertex.
      if (aCurrent.size() > 0 && isJoin(endOf(aCurrent), startOf(aCurrent)))
        mergeStart(aCurrent, endOf(aCurrent));
      theOut->Append(wireOf(aCurrent));
    }
  }
}

void ShapeAnalysis_FreeBounds::ConnectWiresToWires(const quorvane::handle<TopTools_HSequenceOfShape>& theIWires,
                                                   const Standard_Real theToler, const Standard_Boolean theShared,
                                                   quorvane::handle<TopTools_HSequenceOfShape>& theOWires)
{
  std::vector<Run> aRuns;
  if (!theIWires.IsNull())
    for (Standard_Integer i = 1; i <= theIWires->Length(); ++i)
    {
      const TopoDS_Shape& aShape = theIWires->Value(i);
      if (aShape.IsNull() || aShape.ShapeType() != TopAbs_WIRE)
        continue;
      const ShapeExtend_WireData aData(TopoDS::Wire(aShape), Standard_True, Standard_False);
      Run aRun;
      for (Standard_Integer k = 1; k <= aData.NbEdges(); ++k)
        aRun.push_back(aData.Edge(k));
      if (!aRun.empty())
        aRuns.push_back(std::move(aRun));
    }
  connect(aRuns, theToler, theShared, theOWires);
}

void ShapeAnalysis_FreeBounds::ConnectEdgesToWires(const quorvane::handle<TopTools_HSequenceOfShape>& theEdges,
                                                   const Standard_Real theToler, const Standard_Boolean theShared,
                                                   quorvane::handle<TopTools_HSequenceOfShape>& theWires)
{
  std::vector<Run> aRuns;
  if (!theEdges.IsNull())
    for (Standard_Integer i = 1; i <= theEdges->Length(); ++i)
    {
      const TopoDS_Shape& aShape = theEdges->Value(i);
      if (!aShape.IsNull() && aShape.ShapeType() == TopAbs_EDGE)
        aRuns.push_back(Run{TopoDS::Edge(aShape)});
    }
  connect(aRuns, theToler, theShared, theWires);
}
