#include <ShapeExtend_WireData.hxx>

#include <BRepTools_WireExplorer.hxx>
#include <Standard_OutOfRange.hxx>
#include <TopExp.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Iterator.hxx>

#include <algorithm>

ShapeExtend_WireData::ShapeExtend_WireData() {}

ShapeExtend_WireData::ShapeExtend_WireData(const TopoDS_Wire& theWire, const Standard_Boolean theChained,
                                           const Standard_Boolean theManifold)
{
  Init(theWire, theChained, theManifold);
}

void ShapeExtend_WireData::Init(const TopoDS_Wire& theWire, const Standard_Boolean theChained,
                                const Standard_Boolean theManifold)
{
  changed();
  myEdges.clear();
  if (theWire.IsNull())
    return;
  auto isKept = [theManifold](const TopoDS_Shape& theEdge) {
    const TopAbs_Orientation anOri = theEdge.Orientation();
    return !theManifold || anOri == TopAbs_FORWARD || anOri == TopAbs_REVERSED;
  };
  if (!theChained)
  {
    for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
      if (anIt.Value().ShapeType() == TopAbs_EDGE && isKept(anIt.Value()))
        myEdges.push_back(TopoDS::Edge(anIt.Value()));
    return;
  }
  // Edges already stored as a chain keep their order: at a seam's vertices
  // the vertices alone cannot tell which use comes next, the order can.
  {
    std::vector<TopoDS_Edge> aStored;
    for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
      if (anIt.Value().ShapeType() == TopAbs_EDGE && isKept(anIt.Value()))
        aStored.push_back(TopoDS::Edge(anIt.Value()));
    // A reversed wire runs from its last edge.
    if (theWire.Orientation() == TopAbs_REVERSED)
      std::reverse(aStored.begin(), aStored.end());
    bool isChain = !aStored.empty();
    for (size_t i = 1; i < aStored.size() && isChain; ++i)
    {
      const TopoDS_Vertex anEnd = TopExp::LastVertex(aStored[i - 1], Standard_True);
      isChain = !anEnd.IsNull() && anEnd.IsSame(TopExp::FirstVertex(aStored[i], Standard_True));
    }
    size_t aNbChildren = 0;
    for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
      ++aNbChildren;
    if (isChain && aStored.size() == aNbChildren)
    {
      myEdges = aStored;
      return;
    }
  }
  // The explorer follows vertices; the edges it cannot reach (a broken or
  // branching wire) keep their place after the chain so nothing is lost.
  // A seam is used twice, once each way: uses are told apart by orientation.
  TopTools_DataMapOfShapeInteger aUsed;
  auto markUse = [&aUsed](const TopoDS_Shape& theEdge) {
    const Standard_Integer aBit = 1 << static_cast<int>(theEdge.Orientation());
    Standard_Integer* aMask = aUsed.ChangeSeek(theEdge);
    if (aMask == nullptr)
    {
      aUsed.Bind(theEdge, aBit);
      return true;
    }
    if ((*aMask & aBit) != 0)
      return false;
    *aMask |= aBit;
    return true;
  };
  for (BRepTools_WireExplorer anExp(theWire); anExp.More(); anExp.Next())
  {
    const TopoDS_Edge& anEdge = anExp.Current();
    if (!markUse(anEdge))
      break;
    if (isKept(anEdge))
      myEdges.push_back(anEdge);
  }
  for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
  {
    const TopoDS_Shape& aChild = anIt.Value();
    if (aChild.ShapeType() == TopAbs_EDGE && markUse(aChild) && isKept(aChild))
      myEdges.push_back(TopoDS::Edge(aChild));
  }
}

void ShapeExtend_WireData::Clear()
{
  changed();
  myEdges.clear();
}

Standard_Integer ShapeExtend_WireData::NbEdges() const
{
  return static_cast<Standard_Integer>(myEdges.size());
}

TopoDS_Edge ShapeExtend_WireData::Edge(const Standard_Integer theNum) const
{
  if (theNum < 1 || theNum > NbEdges())
    throw Standard_OutOfRange("ShapeExtend_WireData::Edge() - index out of range");
  return myEdges[theNum - 1];
}

Standard_Integer ShapeExtend_WireData::Index(const TopoDS_Edge& theEdge) const
{
  for (size_t i = 0; i < myEdges.size(); ++i)
    if (myEdges[i].IsSame(theEdge) && myEdges[i].Orientation() == theEdge.Orientation())
      return static_cast<Standard_Integer>(i) + 1;
  return 0;
}

void ShapeExtend_WireData::Add(const TopoDS_Edge& theEdge, const Standard_Integer theAtNum)
{
  changed();
  if (theEdge.IsNull())
    return;
  if (theAtNum <= 0 || theAtNum > NbEdges())
    myEdges.push_back(theEdge);
  else
    myEdges.insert(myEdges.begin() + (theAtNum - 1), theEdge);
}

void ShapeExtend_WireData::Add(const TopoDS_Wire& theWire, const Standard_Integer theAtNum)
{
  changed();
  if (theWire.IsNull())
    return;
  std::vector<TopoDS_Edge> anEdges;
  for (TopoDS_Iterator anIt(theWire); anIt.More(); anIt.Next())
    if (anIt.Value().ShapeType() == TopAbs_EDGE)
      anEdges.push_back(TopoDS::Edge(anIt.Value()));
  const size_t aPos = (theAtNum <= 0 || theAtNum > NbEdges()) ? myEdges.size() : size_t(theAtNum - 1);
  myEdges.insert(myEdges.begin() + aPos, anEdges.begin(), anEdges.end());
}

void ShapeExtend_WireData::Set(const TopoDS_Edge& theEdge, const Standard_Integer theNum)
{
  changed();
  if (theNum < 1 || theNum > NbEdges())
    throw Standard_OutOfRange("ShapeExtend_WireData::Set() - index out of range");
  myEdges[theNum - 1] = theEdge;
}

void ShapeExtend_WireData::Remove(const Standard_Integer theNum)
{
  changed();
  if (myEdges.empty())
    return;
  const Standard_Integer aNum = theNum == 0 ? NbEdges() : theNum;
  if (aNum < 1 || aNum > NbEdges())
    throw Standard_OutOfRange("ShapeExtend_WireData::Remove() - index out of range");
  myEdges.erase(myEdges.begin() + (aNum - 1));
}

void ShapeExtend_WireData::SetLast(const Standard_Integer theNum)
{
  changed();
  if (theNum < 0 || theNum > NbEdges())
    throw Standard_OutOfRange("ShapeExtend_WireData::SetLast() - index out of range");
  if (theNum == 0)
    return;
  std::rotate(myEdges.begin(), myEdges.begin() + theNum, myEdges.end());
}

void ShapeExtend_WireData::Reverse()
{
  changed();
  std::reverse(myEdges.begin(), myEdges.end());
  for (TopoDS_Edge& anEdge : myEdges)
    anEdge.Reverse();
}

void ShapeExtend_WireData::Reverse(const TopoDS_Face&)
{
  // Reversing a use of an edge already selects the pcurve of the opposite
  // use on a seam, so the face needs nothing more.
  Reverse();
}

Standard_Boolean ShapeExtend_WireData::IsSeam(const Standard_Integer theNum) const
{
  const TopoDS_Edge anEdge = Edge(theNum);
  if (!mySeamMasks)
  {
    mySeamMasks = std::make_unique<TopTools_DataMapOfShapeInteger>();
    for (const TopoDS_Edge& aUse : myEdges)
    {
      const Standard_Integer aBit = 1 << static_cast<int>(aUse.Orientation());
      if (Standard_Integer* aMask = mySeamMasks->ChangeSeek(aUse))
        *aMask |= aBit;
      else
        mySeamMasks->Bind(aUse, aBit);
    }
  }
  const Standard_Integer aBoth = (1 << static_cast<int>(TopAbs_FORWARD)) | (1 << static_cast<int>(TopAbs_REVERSED));
  const Standard_Integer* aMask = mySeamMasks->Seek(anEdge);
  return aMask != nullptr && (*aMask & aBoth) == aBoth;
}

TopoDS_Wire ShapeExtend_WireData::Wire() const
{
  TopoDS_Wire aWire;
  TopoDS_Builder aBuilder;
  aBuilder.MakeWire(aWire);
  for (const TopoDS_Edge& anEdge : myEdges)
    aBuilder.Add(aWire, anEdge);
  if (!myEdges.empty())
  {
    TopoDS_Vertex aFirst = TopExp::FirstVertex(myEdges.front(), Standard_True);
    TopoDS_Vertex aLast = TopExp::LastVertex(myEdges.back(), Standard_True);
    aWire.Closed(!aFirst.IsNull() && aFirst.IsSame(aLast));
  }
  return aWire;
}
