#include <BRepTools_WireExplorer.hxx>

#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Pnt2d.hxx>

BRepTools_WireExplorer::BRepTools_WireExplorer(const TopoDS_Wire& theW)
{
  Init(theW);
}

BRepTools_WireExplorer::BRepTools_WireExplorer(const TopoDS_Wire& theW, const TopoDS_Face& theF)
{
  Init(theW, theF);
}

void BRepTools_WireExplorer::Init(const TopoDS_Wire& theW)
{
  Init(theW, TopoDS_Face());
}

void BRepTools_WireExplorer::Init(const TopoDS_Wire& theW, const TopoDS_Face& theF)
{
  Clear();
  myFace = theF;
  if (theW.IsNull())
    return;
  // The edges by start vertex, and the vertices some edge ends at.
  TopTools_ListOfShape anEdges;
  TopTools_DataMapOfShapeInteger anEnds;
  for (TopoDS_Iterator anIter(theW); anIter.More(); anIter.Next())
  {
    if (anIter.Value().ShapeType() != TopAbs_EDGE)
      continue;
    const TopoDS_Edge& anEdge = TopoDS::Edge(anIter.Value());
    anEdges.Append(anEdge);
    const TopoDS_Vertex aStart = TopExp::FirstVertex(anEdge, Standard_True);
    const TopoDS_Vertex anEnd = TopExp::LastVertex(anEdge, Standard_True);
    if (!anEnd.IsNull())
      anEnds.Bind(anEnd, anEnds.IsBound(anEnd) ? anEnds.Find(anEnd) + 1 : 1);
    if (aStart.IsNull())
      continue;
    if (!myStarts.IsBound(aStart))
      myStarts.Bind(aStart, TopTools_ListOfShape());
    myStarts.ChangeFind(aStart).Append(anEdge);
  }
  if (anEdges.IsEmpty())
    return;
  // An open chain starts where nothing ends; a closed one at the first edge.
  myEdge = TopoDS::Edge(anEdges.First());
  for (const TopoDS_Shape& anEdge : anEdges)
  {
    // An edge coming from infinity starts its chain.
    const TopoDS_Vertex aStart = TopExp::FirstVertex(TopoDS::Edge(anEdge), Standard_True);
    if (aStart.IsNull())
    {
      myEdge = TopoDS::Edge(anEdge);
      break;
    }
    const Standard_Integer* aCount = anEnds.Seek(aStart);
    const Standard_Boolean isLoop = TopExp::LastVertex(TopoDS::Edge(anEdge), Standard_True).IsSame(aStart);
    const Standard_Integer anOthers = (aCount == nullptr ? 0 : *aCount) - (isLoop ? 1 : 0);
    if (anOthers == 0)
    {
      myEdge = TopoDS::Edge(anEdge);
      break;
    }
  }
  myVertex = TopExp::FirstVertex(myEdge, Standard_True);
  if (!myVertex.IsNull())
  {
    TopTools_ListOfShape& aList = myStarts.ChangeFind(myVertex);
    for (TopTools_ListOfShape::Iterator anIter(aList); anIter.More(); anIter.Next())
    {
      if (anIter.Value() == myEdge)
      {
        aList.Remove(anIter);
        break;
      }
    }
  }
}

void BRepTools_WireExplorer::Next()
{
  if (myEdge.IsNull())
    return;
  const TopoDS_Vertex anEnd = TopExp::LastVertex(myEdge, Standard_True);
  TopTools_ListOfShape* aList = anEnd.IsNull() ? nullptr : myStarts.ChangeSeek(anEnd);
  if (aList == nullptr || aList->IsEmpty())
  {
    myEdge.Nullify();
    myVertex.Nullify();
    return;
  }
  TopTools_ListOfShape::Iterator aChosen(*aList);
  if (!myFace.IsNull() && aList->Extent() > 1)
  {
    // Several edges leave the vertex (a seam, a pole): the one that goes on
    // from where the current one ends in (u, v).
    gp_Pnt2d aFirst, aLast;
    BRep_Tool::UVPoints(myEdge, myFace, aFirst, aLast);
    Standard_Real aBest = RealLast();
    for (TopTools_ListOfShape::Iterator anIter(*aList); anIter.More(); anIter.Next())
    {
      Standard_Real aFirstParam = 0.0, aLastParam = 0.0;
      const TopoDS_Edge& aCandidate = TopoDS::Edge(anIter.Value());
      if (BRep_Tool::CurveOnSurface(aCandidate, myFace, aFirstParam, aLastParam).IsNull())
        continue;
      gp_Pnt2d aStart, aStop;
      BRep_Tool::UVPoints(aCandidate, myFace, aStart, aStop);
      const Standard_Real aDist = aStart.SquareDistance(aLast);
      if (aDist < aBest)
      {
        aBest = aDist;
        aChosen = anIter;
      }
    }
  }
  myEdge = TopoDS::Edge(aChosen.Value());
  myVertex = anEnd;
  aList->Remove(aChosen);
}

void BRepTools_WireExplorer::Clear()
{
  myFace.Nullify();
  myEdge.Nullify();
  myVertex.Nullify();
  myStarts.Clear();
}
