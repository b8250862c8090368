#include <BRepBuilderAPI_MakeWire.hxx>

#include <BRepBuilderAPI.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <StdFail_NotDone.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>

BRepBuilderAPI_MakeWire::BRepBuilderAPI_MakeWire() {}

BRepBuilderAPI_MakeWire::BRepBuilderAPI_MakeWire(const TopoDS_Edge& theE)
{
  Add(theE);
}

BRepBuilderAPI_MakeWire::BRepBuilderAPI_MakeWire(const TopoDS_Edge& theE1, const TopoDS_Edge& theE2)
{
  Add(theE1);
  Add(theE2);
}

BRepBuilderAPI_MakeWire::BRepBuilderAPI_MakeWire(const TopoDS_Edge& theE1, const TopoDS_Edge& theE2,
                                                 const TopoDS_Edge& theE3)
{
  Add(theE1);
  Add(theE2);
  Add(theE3);
}

BRepBuilderAPI_MakeWire::BRepBuilderAPI_MakeWire(const TopoDS_Edge& theE1, const TopoDS_Edge& theE2,
                                                 const TopoDS_Edge& theE3, const TopoDS_Edge& theE4)
{
  Add(theE1);
  Add(theE2);
  Add(theE3);
  Add(theE4);
}

BRepBuilderAPI_MakeWire::BRepBuilderAPI_MakeWire(const TopoDS_Wire& theW)
{
  if (theW.IsNull())
    return;
  for (TopoDS_Iterator anIter(theW); anIter.More(); anIter.Next())
  {
    if (anIter.Value().ShapeType() != TopAbs_EDGE)
      continue;
    myEdge = TopoDS::Edge(anIter.Value());
    add(myEdge);
  }
  if (!myShape.IsNull())
  {
    myError = BRepBuilderAPI_WireDone;
    myDone = Standard_True;
  }
}

BRepBuilderAPI_MakeWire::BRepBuilderAPI_MakeWire(const TopoDS_Wire& theW, const TopoDS_Edge& theE)
: BRepBuilderAPI_MakeWire(theW)
{
  Add(theE);
}

void BRepBuilderAPI_MakeWire::add(const TopoDS_Edge& theE)
{
  const BRep_Builder aBuilder;
  if (myShape.IsNull())
  {
    TopoDS_Wire aWire;
    aBuilder.MakeWire(aWire);
    myShape = aWire;
  }
  aBuilder.Add(myShape, theE);
  TopoDS_Vertex aFirst, aLast;
  TopExp::Vertices(theE, aFirst, aLast);
  for (const TopoDS_Vertex* aV : { &aFirst, &aLast })
  {
    if (aV->IsNull())
      continue;
    Standard_Integer* aUses = myUses.ChangeSeek(*aV);
    if (aUses == nullptr)
    {
      myUses.Bind(*aV, 1);
      ++myNbUnpaired;
      continue;
    }
    myNbUnpaired += *aUses == 2 ? 1 : *aUses == 1 ? -1 : 0;
    ++*aUses;
  }
  myShape.Closed(myNbUnpaired == 0);
}

BRepBuilderAPI_WireError BRepBuilderAPI_MakeWire::addEdge(const TopoDS_Edge& theE)
{
  if (theE.IsNull())
    return BRepBuilderAPI_EmptyWire;
  // The edge's own first and last vertices, whatever its orientation.
  TopoDS_Vertex anEnds[2];
  TopExp::Vertices(theE, anEnds[0], anEnds[1]);
  if (anEnds[0].IsNull() || anEnds[1].IsNull())
    return BRepBuilderAPI_EmptyWire;
  if (myShape.IsNull())
  {
    add(theE);
    myEdge = theE;
    myVertex = TopExp::FirstVertex(theE, Standard_True);
    return BRepBuilderAPI_WireDone;
  }

  // Each end takes the wire's vertex it is (or the nearest free one it
  // coincides with); a vertex already used twice only tells the edge would
  // make the wire branch.
  const Standard_Real aPrec = BRepBuilderAPI::Precision();
  TopoDS_Vertex aMatch[2];
  Standard_Real aDist[2] = { 0.0, 0.0 };
  Standard_Boolean isNearFull = Standard_False;
  for (int k = 0; k < 2; ++k)
  {
    if (myUses.IsBound(anEnds[k]))
    {
      aMatch[k] = anEnds[k];
      continue;
    }
    const gp_Pnt aP = BRep_Tool::Pnt(anEnds[k]);
    const Standard_Real aTol = BRep_Tool::Tolerance(anEnds[k]);
    Standard_Real aBest = RealLast();
    for (TopTools_DataMapIteratorOfDataMapOfShapeInteger anIter(myUses); anIter.More(); anIter.Next())
    {
      const TopoDS_Vertex& aV = TopoDS::Vertex(anIter.Key());
      const Standard_Real aD = aP.Distance(BRep_Tool::Pnt(aV));
      if (aD > std::max(aTol + BRep_Tool::Tolerance(aV), aPrec))
        continue;
      if (anIter.Value() >= 2)
        isNearFull = Standard_True;
      else if (aD < aBest)
      {
        aBest = aD;
        aMatch[k] = aV;
      }
    }
    aDist[k] = aBest;
  }
  if (aMatch[0].IsNull() && aMatch[1].IsNull())
    return isNearFull ? BRepBuilderAPI_NonManifoldWire : BRepBuilderAPI_DisconnectedWire;
  for (int k = 0; k < 2; ++k)
  {
    if (aMatch[k].IsNull())
      continue;
    const Standard_Integer aNew = myUses.Find(aMatch[k]) + (aMatch[1 - k].IsSame(aMatch[k]) ? 2 : 1);
    if (aNew > 2)
      return BRepBuilderAPI_NonManifoldWire;
  }

  TopoDS_Edge anEdge = theE;
  if ((!aMatch[0].IsNull() && !aMatch[0].IsSame(anEnds[0])) || (!aMatch[1].IsNull() && !aMatch[1].IsSame(anEnds[1])))
  {
    // A copy of the edge sharing its curves, on the wire's vertices.
    const BRep_Builder aBuilder;
    const TopoDS_Shape aForward = theE.Oriented(TopAbs_FORWARD);
    TopoDS_Shape aCopy = aForward.EmptyCopied();
    for (TopoDS_Iterator anIter(aForward); anIter.More(); anIter.Next())
    {
      const TopoDS_Shape& aV = anIter.Value();
      const int k = aV.Orientation() == TopAbs_FORWARD ? 0 : aV.Orientation() == TopAbs_REVERSED ? 1 : -1;
      if (k < 0 || aMatch[k].IsNull() || aMatch[k].IsSame(aV))
      {
        aBuilder.Add(aCopy, aV);
        continue;
      }
      aBuilder.UpdateVertex(aMatch[k], aDist[k] + BRep_Tool::Tolerance(TopoDS::Vertex(aV)));
      aBuilder.Add(aCopy, aMatch[k].Oriented(aV.Orientation()));
    }
    anEdge = TopoDS::Edge(aCopy.Oriented(theE.Orientation()));
  }
  add(anEdge);
  myEdge = anEdge;
  myVertex = aMatch[0].IsNull() ? aMatch[1] : aMatch[0];
  return BRepBuilderAPI_WireDone;
}

void BRepBuilderAPI_MakeWire::Add(const TopoDS_Edge& theE)
{
  myError = addEdge(theE);
  myDone = myError == BRepBuilderAPI_WireDone && !myShape.IsNull();
}

void BRepBuilderAPI_MakeWire::Add(const TopoDS_Wire& theW)
{
  TopTools_ListOfShape anEdges;
  for (TopExp_Explorer anExp(theW, TopAbs_EDGE); anExp.More(); anExp.Next())
    anEdges.Append(anExp.Current());
  BRepBuilderAPI_WireError aFirstError = anEdges.IsEmpty() ? BRepBuilderAPI_EmptyWire : BRepBuilderAPI_WireDone;
  for (const TopoDS_Shape& anEdge : anEdges)
  {
    const BRepBuilderAPI_WireError anError = addEdge(TopoDS::Edge(anEdge));
    if (aFirstError == BRepBuilderAPI_WireDone)
      aFirstError = anError;
  }
  myError = aFirstError;
  myDone = myError == BRepBuilderAPI_WireDone && !myShape.IsNull();
}

void BRepBuilderAPI_MakeWire::Add(const TopTools_ListOfShape& theL)
{
  TopTools_ListOfShape aLeft;
  for (const TopoDS_Shape& aShape : theL)
    if (!aShape.IsNull() && aShape.ShapeType() == TopAbs_EDGE)
      aLeft.Append(aShape);
  BRepBuilderAPI_WireError aLastError = aLeft.IsEmpty() ? BRepBuilderAPI_EmptyWire : BRepBuilderAPI_WireDone;
  // Each round adds at least one edge or ends, so the rounds are bounded.
  for (Standard_Boolean isAdded = Standard_True; isAdded && !aLeft.IsEmpty();)
  {
    isAdded = Standard_False;
    for (TopTools_ListOfShape::Iterator anIter(aLeft); anIter.More();)
    {
      aLastError = addEdge(TopoDS::Edge(anIter.Value()));
      if (aLastError == BRepBuilderAPI_WireDone)
      {
        aLeft.Remove(anIter);
        isAdded = Standard_True;
      }
      else
        anIter.Next();
    }
  }
  myError = aLeft.IsEmpty() ? (theL.IsEmpty() ? BRepBuilderAPI_EmptyWire : BRepBuilderAPI_WireDone) : aLastError;
  myDone = myError == BRepBuilderAPI_WireDone && !myShape.IsNull();
}

const TopoDS_Wire& BRepBuilderAPI_MakeWire::Wire()
{
  if (!myDone)
    throw StdFail_NotDone("BRepBuilderAPI_MakeWire::Wire() - not done");
  return TopoDS::Wire(myShape);
}

const TopoDS_Edge& BRepBuilderAPI_MakeWire::Edge() const
{
  if (!myDone)
    throw StdFail_NotDone("BRepBuilderAPI_MakeWire::Edge() - not done");
  return myEdge;
}

const TopoDS_Vertex& BRepBuilderAPI_MakeWire::Vertex() const
{
  if (!myDone)
    throw StdFail_NotDone("BRepBuilderAPI_MakeWire::Vertex() - not done");
  return myVertex;
}
