#include <BRepMesh_DataStructureOfDelaun.hxx>

#include <Standard_OutOfRange.hxx>

#include <cstring>

BRepMesh_DataStructureOfDelaun::BRepMesh_DataStructureOfDelaun(const Handle(NCollection_IncAllocator)& theAllocator,
                                                               const Standard_Integer theReservedNodeSize)
: myAllocator(theAllocator),
  myLinksOfDomain(3 * std::max(theReservedNodeSize, 1), theAllocator),
  myElementsOfDomain(2 * std::max(theReservedNodeSize, 1), theAllocator)
{
  const size_t aReserve = (size_t)std::max(theReservedNodeSize, 0);
  myNodes.reserve(aReserve);
  myNodeIndex.reserve(aReserve);
}

uint64_t BRepMesh_DataStructureOfDelaun::linkKey(const Standard_Integer theNode1, const Standard_Integer theNode2)
{
  const uint32_t aLo = (uint32_t)std::min(theNode1, theNode2);
  const uint32_t aHi = (uint32_t)std::max(theNode1, theNode2);
  return (uint64_t(aHi) << 32) | aLo;
}

uint64_t BRepMesh_DataStructureOfDelaun::nodeKey(const gp_XY& theUV)
{
  // Adding 0.0 turns -0.0 into +0.0, so that equal positions hash alike.
  const double aXY[2] = {theUV.X() + 0.0, theUV.Y() + 0.0};
  uint64_t aBits[2];
  std::memcpy(aBits, aXY, sizeof(aBits));
  return aBits[0] * 0x9E3779B97F4A7C15ull ^ (aBits[1] + 0x632BE59BD9B4E019ull + (aBits[0] << 6) + (aBits[0] >> 2));
}

Standard_Integer BRepMesh_DataStructureOfDelaun::AddNode(const BRepMesh_Vertex& theNode, const Standard_Boolean isForceAdd)
{
  const uint64_t aKey = nodeKey(theNode.Coord());
  if (!isForceAdd)
  {
    auto aRange = myNodeIndex.equal_range(aKey);
    for (auto anIt = aRange.first; anIt != aRange.second; ++anIt)
    {
      if (myNodes[anIt->second - 1].IsEqual(theNode))
        return anIt->second;
    }
  }
  myNodes.push_back(theNode);
  const Standard_Integer anIndex = (Standard_Integer)myNodes.size();
  myNodeIndex.emplace(aKey, anIndex);
  return anIndex;
}

Standard_Integer BRepMesh_DataStructureOfDelaun::IndexOf(const BRepMesh_Vertex& theNode) const
{
  auto aRange = myNodeIndex.equal_range(nodeKey(theNode.Coord()));
  for (auto anIt = aRange.first; anIt != aRange.second; ++anIt)
  {
    if (myNodes[anIt->second - 1].IsEqual(theNode))
      return anIt->second;
  }
  return 0;
}

const BRepMesh_Vertex& BRepMesh_DataStructureOfDelaun::GetNode(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbNodes())
    throw Standard_OutOfRange("BRepMesh_DataStructureOfDelaun::GetNode, node index is out of range");
  return myNodes[theIndex - 1];
}

Standard_Integer BRepMesh_DataStructureOfDelaun::AddLink(const BRepMesh_Edge& theLink)
{
  if (theLink.FirstNode() < 1 || theLink.FirstNode() > NbNodes() || theLink.LastNode() < 1
      || theLink.LastNode() > NbNodes())
    throw Standard_OutOfRange("BRepMesh_DataStructureOfDelaun::AddLink, node index is out of range");
  const uint64_t aKey = linkKey(theLink.FirstNode(), theLink.LastNode());
  auto anIt = myLinkIndex.find(aKey);
  if (anIt != myLinkIndex.end())
  {
    const BRepMesh_Edge& anOld = myLinks[anIt->second - 1];
    return anOld.FirstNode() == theLink.FirstNode() ? anIt->second : -anIt->second;
  }
  myLinks.push_back(theLink);
  myLinkElements.emplace_back();
  const Standard_Integer anIndex = (Standard_Integer)myLinks.size();
  myLinkIndex.emplace(aKey, anIndex);
  myLinksOfDomain.Add(anIndex);
  return anIndex;
}

Standard_Integer BRepMesh_DataStructureOfDelaun::IndexOf(const BRepMesh_Edge& theLink) const
{
  auto anIt = myLinkIndex.find(linkKey(theLink.FirstNode(), theLink.LastNode()));
  return anIt == myLinkIndex.end() ? 0 : anIt->second;
}

const BRepMesh_Edge& BRepMesh_DataStructureOfDelaun::GetLink(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbLinks())
    throw Standard_OutOfRange("BRepMesh_DataStructureOfDelaun::GetLink, link index is out of range");
  return myLinks[theIndex - 1];
}

const BRepMesh_PairOfIndex& BRepMesh_DataStructureOfDelaun::ElementsConnectedTo(const Standard_Integer theLinkIndex) const
{
  if (theLinkIndex < 1 || theLinkIndex > NbLinks())
    throw Standard_OutOfRange("BRepMesh_DataStructureOfDelaun::ElementsConnectedTo, link index is out of range");
  return myLinkElements[theLinkIndex - 1];
}

void BRepMesh_DataStructureOfDelaun::RemoveLink(const Standard_Integer theIndex, const Standard_Boolean isForce)
{
  if (theIndex < 1 || theIndex > NbLinks())
    throw Standard_OutOfRange("BRepMesh_DataStructureOfDelaun::RemoveLink, link index is out of range");
  BRepMesh_Edge& aLink = myLinks[theIndex - 1];
  if (aLink.Movability() == BRepMesh_Deleted || (!isForce && !myLinkElements[theIndex - 1].IsEmpty()))
    return;
  myLinkIndex.erase(linkKey(aLink.FirstNode(), aLink.LastNode()));
  aLink.SetMovability(BRepMesh_Deleted);
  myLinksOfDomain.Remove(theIndex);
}

Standard_Integer BRepMesh_DataStructureOfDelaun::AddElement(const BRepMesh_Triangle& theElement)
{
  Standard_Integer anEdges[3];
  Standard_Boolean anOri[3];
  theElement.Edges(anEdges, anOri);
  for (int i = 0; i < 3; ++i)
  {
    if (anEdges[i] < 1 || anEdges[i] > NbLinks())
      throw Standard_OutOfRange("BRepMesh_DataStructureOfDelaun::AddElement, link index is out of range");
    if (myLinkElements[anEdges[i] - 1].IsFull())
      throw Standard_OutOfRange("BRepMesh_DataStructureOfDelaun::AddElement, link already has two elements");
  }
  myElements.push_back(theElement);
  const Standard_Integer anIndex = (Standard_Integer)myElements.size();
  for (int i = 0; i < 3; ++i)
    myLinkElements[anEdges[i] - 1].Append(anIndex);
  myElementsOfDomain.Add(anIndex);
  return anIndex;
}

const BRepMesh_Triangle& BRepMesh_DataStructureOfDelaun::GetElement(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbElements())
    throw Standard_OutOfRange("BRepMesh_DataStructureOfDelaun::GetElement, element index is out of range");
  return myElements[theIndex - 1];
}

void BRepMesh_DataStructureOfDelaun::RemoveElement(const Standard_Integer theIndex)
{
  if (theIndex < 1 || theIndex > NbElements())
    throw Standard_OutOfRange("BRepMesh_DataStructureOfDelaun::RemoveElement, element index is out of range");
  BRepMesh_Triangle& anElem = myElements[theIndex - 1];
  if (anElem.Movability() == BRepMesh_Deleted)
    return;
  Standard_Integer anEdges[3];
  Standard_Boolean anOri[3];
  anElem.Edges(anEdges, anOri);
  for (int i = 0; i < 3; ++i)
  {
    BRepMesh_PairOfIndex& aPair = myLinkElements[anEdges[i] - 1];
    for (Standard_Integer j = aPair.Extent(); j >= 1; --j)
    {
      if (aPair.Index(j) == theIndex)
        aPair.RemoveIndex(j);
    }
  }
  anElem.SetMovability(BRepMesh_Deleted);
  myElementsOfDomain.Remove(theIndex);
}

void BRepMesh_DataStructureOfDelaun::ElementNodes(const BRepMesh_Triangle& theElement,
                                                  Standard_Integer (&theNodes)[3]) const
{
  Standard_Integer anEdges[3];
  Standard_Boolean anOri[3];
  theElement.Edges(anEdges, anOri);
  for (int i = 0; i < 3; ++i)
  {
    const BRepMesh_Edge& aLink = GetLink(anEdges[i]);
    theNodes[i] = anOri[i] ? aLink.FirstNode() : aLink.LastNode();
  }
}

void BRepMesh_DataStructureOfDelaun::ClearDomain()
{
  myLinks.clear();
  myLinkElements.clear();
  myLinkIndex.clear();
  myElements.clear();
  myLinksOfDomain.Clear();
  myElementsOfDomain.Clear();
}
