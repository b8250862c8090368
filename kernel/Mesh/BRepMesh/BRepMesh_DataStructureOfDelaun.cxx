#include <BRepMesh_DataStructureOfDelaun.hxx>

#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <cstring>

BRepMesh_DataStructureOfDelaun::BRepMesh_DataStructureOfDelaun(const Handle(NCollection_IncAllocator)& theAllocator,
                                                               const Standard_Integer theReservedNodeSize)
: myAllocator(theAllocator),
  myIsLinkIndexStale(false),
  myLinksOfDomain(3 * std::max(theReservedNodeSize, 1), theAllocator),
  myElementsOfDomain(2 * std::max(theReservedNodeSize, 1), theAllocator)
{
  const size_t aReserve = (size_t)std::max(theReservedNodeSize, 0);
  myNodes.reserve(aReserve);
  myNodeIndex.Reserve(aReserve);
}

void BRepMesh_DataStructureOfDelaun::IndexTable::Reserve(const size_t theNb)
{
  // Keep the load at most one half.
  if (2 * theNb > myIndices.size())
    rebuild(2 * theNb);
}

void BRepMesh_DataStructureOfDelaun::IndexTable::rebuild(const size_t theMinCapacity)
{
  size_t aCapacity = 16;
  while (aCapacity < theMinCapacity)
    aCapacity *= 2;
  std::vector<uint64_t> anOldKeys(aCapacity, 0);
  std::vector<Standard_Integer> anOldIndices(aCapacity, 0);
  anOldKeys.swap(myKeys);
  anOldIndices.swap(myIndices);
  myMask = aCapacity - 1;
  myUsed = 0;
  for (size_t i = 0; i < anOldIndices.size(); ++i)
  {
    if (anOldIndices[i] > 0)
      Insert(anOldKeys[i], anOldIndices[i]);
  }
}

void BRepMesh_DataStructureOfDelaun::IndexTable::Insert(const uint64_t theKey, const Standard_Integer theIndex)
{
  if (2 * (myUsed + 1) > myIndices.size())
  {
    // Erased slots count as used until a rebuild drops them.
    size_t aLive = 0;
    for (const Standard_Integer anIndex : myIndices)
      aLive += anIndex > 0 ? 1 : 0;
    rebuild(4 * (aLive + 1));
  }
  size_t aSlot = slotOf(theKey);
  while (myIndices[aSlot] != 0)
    aSlot = (aSlot + 1) & myMask;
  myKeys[aSlot] = theKey;
  myIndices[aSlot] = theIndex;
  ++myUsed;
}

void BRepMesh_DataStructureOfDelaun::IndexTable::Erase(const uint64_t theKey, const Standard_Integer theIndex)
{
  if (myIndices.empty())
    return;
  for (size_t aSlot = slotOf(theKey); myIndices[aSlot] != 0; aSlot = (aSlot + 1) & myMask)
  {
    if (myIndices[aSlot] == theIndex && myKeys[aSlot] == theKey)
    {
      myIndices[aSlot] = -1;
      return;
    }
  }
}

void BRepMesh_DataStructureOfDelaun::IndexTable::Clear()
{
  std::fill(myIndices.begin(), myIndices.end(), 0);
  myUsed = 0;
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
    const Standard_Integer anOld =
      myNodeIndex.Find(aKey, [&](const Standard_Integer theIndex) { return myNodes[theIndex - 1].IsEqual(theNode); });
    if (anOld > 0)
      return anOld;
  }
  myNodes.push_back(theNode);
  const Standard_Integer anIndex = (Standard_Integer)myNodes.size();
  myNodeIndex.Insert(aKey, anIndex);
  return anIndex;
}

Standard_Integer BRepMesh_DataStructureOfDelaun::IndexOf(const BRepMesh_Vertex& theNode) const
{
  return myNodeIndex.Find(nodeKey(theNode.Coord()),
                          [&](const Standard_Integer theIndex) { return myNodes[theIndex - 1].IsEqual(theNode); });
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
  updateLinkIndex();
  const uint64_t aKey = linkKey(theLink.FirstNode(), theLink.LastNode());
  const Standard_Integer anOld = myLinkIndex.Find(aKey, [](const Standard_Integer) { return true; });
  if (anOld > 0)
    return myLinks[anOld - 1].FirstNode() == theLink.FirstNode() ? anOld : -anOld;
  myLinks.push_back(theLink);
  myLinkElements.emplace_back();
  const Standard_Integer anIndex = (Standard_Integer)myLinks.size();
  myLinkIndex.Insert(aKey, anIndex);
  myLinksOfDomain.Add(anIndex);
  return anIndex;
}

Standard_Integer BRepMesh_DataStructureOfDelaun::IndexOf(const BRepMesh_Edge& theLink) const
{
  updateLinkIndex();
  return myLinkIndex.Find(linkKey(theLink.FirstNode(), theLink.LastNode()),
                          [](const Standard_Integer) { return true; });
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
  updateLinkIndex();
  myLinkIndex.Erase(linkKey(aLink.FirstNode(), aLink.LastNode()), theIndex);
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
  myLinkIndex.Clear();
  myIsLinkIndexStale = false;
  myElements.clear();
  myLinksOfDomain.Clear();
  myElementsOfDomain.Clear();
}

void BRepMesh_DataStructureOfDelaun::Reserve(const Standard_Integer theNbLinks, const Standard_Integer theNbElements)
{
  const size_t aNbLinks = (size_t)std::max(theNbLinks, 0);
  const size_t aNbElements = (size_t)std::max(theNbElements, 0);
  myLinks.reserve(aNbLinks);
  myLinkElements.reserve(aNbLinks);
  if (!myIsLinkIndexStale)
    myLinkIndex.Reserve(aNbLinks);
  myElements.reserve(aNbElements);
  if ((size_t)myElementsOfDomain.Extent() < aNbElements)
    myElementsOfDomain.ReSize((Standard_Integer)aNbElements);
}

Standard_Integer BRepMesh_DataStructureOfDelaun::appendLink(const BRepMesh_Edge& theLink)
{
  myLinks.push_back(theLink);
  myLinkElements.emplace_back();
  myIsLinkIndexStale = true;
  return (Standard_Integer)myLinks.size();
}

void BRepMesh_DataStructureOfDelaun::updateLinkIndex() const
{
  if (!myIsLinkIndexStale)
    return;
  myLinkIndex.Clear();
  myLinkIndex.Reserve(myLinks.size());
  myLinksOfDomain.Clear();
  myLinksOfDomain.ReSize((Standard_Integer)myLinks.size());
  for (size_t i = 0; i < myLinks.size(); ++i)
  {
    if (myLinks[i].Movability() == BRepMesh_Deleted)
      continue;
    myLinkIndex.Insert(linkKey(myLinks[i].FirstNode(), myLinks[i].LastNode()), (Standard_Integer)i + 1);
    myLinksOfDomain.Add((Standard_Integer)i + 1);
  }
  myIsLinkIndexStale = false;
}

const IMeshData::MapOfInteger& BRepMesh_DataStructureOfDelaun::LinksOfDomain() const
{
  updateLinkIndex();
  return myLinksOfDomain;
}
