#include <TopExp.hxx>

#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

namespace
{
  template <class Map>
  void mapTyped(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theType, Map& theMap)
  {
    for (TopExp_Explorer anExp(theShape, theType); anExp.More(); anExp.Next())
      theMap.Add(anExp.Current());
  }

  // A shape met again brings the same located sub-shapes, so its content
  // is walked only the first time.
  void mapAll(const TopoDS_Shape& theShape, TopTools_IndexedMapOfShape& theMap,
              const Standard_Boolean theCumOri, const Standard_Boolean theCumLoc)
  {
    const Standard_Integer aBefore = theMap.Extent();
    theMap.Add(theShape);
    if (theMap.Extent() == aBefore)
      return;
    for (TopoDS_Iterator anIter(theShape, theCumOri, theCumLoc); anIter.More(); anIter.Next())
      mapAll(anIter.Value(), theMap, theCumOri, theCumLoc);
  }

  void mapAll(const TopoDS_Shape& theShape, TopTools_MapOfShape& theMap,
              const Standard_Boolean theCumOri, const Standard_Boolean theCumLoc)
  {
    if (!theMap.Add(theShape))
      return;
    for (TopoDS_Iterator anIter(theShape, theCumOri, theCumLoc); anIter.More(); anIter.Next())
      mapAll(anIter.Value(), theMap, theCumOri, theCumLoc);
  }

  TopoDS_Vertex vertexOriented(const TopoDS_Edge& theEdge, const TopAbs_Orientation theOri,
                               const Standard_Boolean theCumOri)
  {
    for (TopoDS_Iterator anIter(theEdge, theCumOri); anIter.More(); anIter.Next())
    {
      if (anIter.Value().Orientation() == theOri)
        return TopoDS::Vertex(anIter.Value());
    }
    return TopoDS_Vertex();
  }
}

void TopExp::MapShapes(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theType,
                       TopTools_IndexedMapOfShape& theMap)
{
  mapTyped(theShape, theType, theMap);
}

void TopExp::MapShapes(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theType, TopTools_MapOfShape& theMap)
{
  mapTyped(theShape, theType, theMap);
}

void TopExp::MapShapes(const TopoDS_Shape& theShape, TopTools_IndexedMapOfShape& theMap,
                       const Standard_Boolean theCumOri, const Standard_Boolean theCumLoc)
{
  if (!theShape.IsNull())
    mapAll(theShape, theMap, theCumOri, theCumLoc);
}

void TopExp::MapShapes(const TopoDS_Shape& theShape, TopTools_MapOfShape& theMap,
                       const Standard_Boolean theCumOri, const Standard_Boolean theCumLoc)
{
  if (!theShape.IsNull())
    mapAll(theShape, theMap, theCumOri, theCumLoc);
}

void TopExp::MapShapesAndAncestors(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theTS,
                                   const TopAbs_ShapeEnum theTA,
                                   TopTools_IndexedDataMapOfShapeListOfShape& theMap)
{
  const TopTools_ListOfShape anEmpty;
  for (TopExp_Explorer anAnc(theShape, theTA); anAnc.More(); anAnc.Next())
  {
    for (TopExp_Explorer aSub(anAnc.Current(), theTS); aSub.More(); aSub.Next())
    {
      Standard_Integer anIndex = theMap.FindIndex(aSub.Current());
      if (anIndex == 0)
        anIndex = theMap.Add(aSub.Current(), anEmpty);
      theMap.ChangeFromIndex(anIndex).Append(anAnc.Current());
    }
  }
  for (TopExp_Explorer aSub(theShape, theTS, theTA); aSub.More(); aSub.Next())
  {
    if (!theMap.Contains(aSub.Current()))
      theMap.Add(aSub.Current(), anEmpty);
  }
}

void TopExp::MapShapesAndUniqueAncestors(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theTS,
                                         const TopAbs_ShapeEnum theTA,
                                         TopTools_IndexedDataMapOfShapeListOfShape& theMap,
                                         const Standard_Boolean theUseOrientation)
{
  const TopTools_ListOfShape anEmpty;
  for (TopExp_Explorer anAnc(theShape, theTA); anAnc.More(); anAnc.Next())
  {
    const TopoDS_Shape& anAncestor = anAnc.Current();
    for (TopExp_Explorer aSub(anAncestor, theTS); aSub.More(); aSub.Next())
    {
      Standard_Integer anIndex = theMap.FindIndex(aSub.Current());
      if (anIndex == 0)
        anIndex = theMap.Add(aSub.Current(), anEmpty);
      TopTools_ListOfShape& aList = theMap.ChangeFromIndex(anIndex);
      bool isListed = false;
      for (TopTools_ListOfShape::Iterator anIter(aList); anIter.More() && !isListed; anIter.Next())
        isListed = theUseOrientation ? anIter.Value().IsEqual(anAncestor) : anIter.Value().IsSame(anAncestor);
      if (!isListed)
        aList.Append(anAncestor);
    }
  }
  for (TopExp_Explorer aSub(theShape, theTS, theTA); aSub.More(); aSub.Next())
  {
    if (!theMap.Contains(aSub.Current()))
      theMap.Add(aSub.Current(), anEmpty);
  }
}

TopoDS_Vertex TopExp::FirstVertex(const TopoDS_Edge& theEdge, const Standard_Boolean theCumOri)
{
  return vertexOriented(theEdge, TopAbs_FORWARD, theCumOri);
}

TopoDS_Vertex TopExp::LastVertex(const TopoDS_Edge& theEdge, const Standard_Boolean theCumOri)
{
  return vertexOriented(theEdge, TopAbs_REVERSED, theCumOri);
}

void TopExp::Vertices(const TopoDS_Edge& theEdge, TopoDS_Vertex& theFirst, TopoDS_Vertex& theLast,
                      const Standard_Boolean theCumOri)
{
  theFirst.Nullify();
  theLast.Nullify();
  for (TopoDS_Iterator anIter(theEdge, theCumOri); anIter.More(); anIter.Next())
  {
    const TopAbs_Orientation anOri = anIter.Value().Orientation();
    if (anOri == TopAbs_FORWARD)
      theFirst = TopoDS::Vertex(anIter.Value());
    else if (anOri == TopAbs_REVERSED)
      theLast = TopoDS::Vertex(anIter.Value());
  }
}

void TopExp::Vertices(const TopoDS_Wire& theWire, TopoDS_Vertex& theFirst, TopoDS_Vertex& theLast)
{
  theFirst.Nullify();
  theLast.Nullify();
  // Starts and ends cancel pairwise; what is left are the ends of an open wire.
  TopTools_IndexedDataMapOfShapeListOfShape aBalance;
  TopoDS_Vertex aFirstOfFirst;
  for (TopExp_Explorer anExp(theWire, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    TopoDS_Vertex aStart, anEnd;
    Vertices(TopoDS::Edge(anExp.Current()), aStart, anEnd, Standard_True);
    if (aFirstOfFirst.IsNull())
      aFirstOfFirst = aStart;
    const TopoDS_Vertex* anEnds[2] = {&aStart, &anEnd};
    for (int k = 0; k < 2; ++k)
    {
      if (anEnds[k]->IsNull())
        continue;
      const TopAbs_Orientation aRole = k == 0 ? TopAbs_FORWARD : TopAbs_REVERSED;
      Standard_Integer anIndex = aBalance.FindIndex(*anEnds[k]);
      if (anIndex == 0)
        anIndex = aBalance.Add(*anEnds[k], TopTools_ListOfShape());
      TopTools_ListOfShape& aList = aBalance.ChangeFromIndex(anIndex);
      if (!aList.IsEmpty() && aList.First().Orientation() != aRole)
        aList.RemoveFirst();
      else
        aList.Append(anEnds[k]->Oriented(aRole));
    }
  }
  for (Standard_Integer anIndex = 1; anIndex <= aBalance.Extent(); ++anIndex)
  {
    const TopTools_ListOfShape& aList = aBalance.FindFromIndex(anIndex);
    if (aList.IsEmpty())
      continue;
    if (aList.First().Orientation() == TopAbs_FORWARD && theFirst.IsNull())
      theFirst = TopoDS::Vertex(aBalance.FindKey(anIndex).Oriented(TopAbs_FORWARD));
    else if (aList.First().Orientation() == TopAbs_REVERSED && theLast.IsNull())
      theLast = TopoDS::Vertex(aBalance.FindKey(anIndex).Oriented(TopAbs_REVERSED));
  }
  if (theFirst.IsNull() && theLast.IsNull() && !aFirstOfFirst.IsNull())
  {
    theFirst = aFirstOfFirst;
    theLast = TopoDS::Vertex(aFirstOfFirst.Oriented(TopAbs_REVERSED));
  }
}

Standard_Boolean TopExp::CommonVertex(const TopoDS_Edge& theEdge1, const TopoDS_Edge& theEdge2,
                                      TopoDS_Vertex& theVertex)
{
  for (TopoDS_Iterator anIter1(theEdge1); anIter1.More(); anIter1.Next())
  {
    for (TopoDS_Iterator anIter2(theEdge2); anIter2.More(); anIter2.Next())
    {
      if (anIter1.Value().IsSame(anIter2.Value()))
      {
        theVertex = TopoDS::Vertex(anIter1.Value());
        return Standard_True;
      }
    }
  }
  return Standard_False;
}
