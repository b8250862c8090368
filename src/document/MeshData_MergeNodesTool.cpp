#include <MeshData_MergeNodesTool.h>

#include <BRep_Tool.hxx>
#include <Message.hxx>
#include <OSD_Parallel.hxx>
#include <OSD_ThreadPool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <memory>
#include <thread>
#include <utility>

namespace
{
  // Slots when no element estimate is known: small files stay cheap and
  // large ones double a few times.
  const size_t THE_DEFAULT_SLOTS = size_t(1) << 16;

  //! Calls theFunc(triangulation, container or null) for every face of theShape that has a mesh.
  template <class Func>
  void forEachFaceMesh(const TopoDS_Shape& theShape, const Func& theFunc)
  {
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      TopLoc_Location aLoc;
      const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(TopoDS::Face(anExp.Current()), aLoc);
      if (!aTris.IsNull())
        theFunc(*aTris, dynamic_cast<const MeshData_Data*>(aTris.get()));
    }
  }

  bool hasNaN(const NCollection_Vec3<float>& thePos)
  {
    return thePos.x() != thePos.x() || thePos.y() != thePos.y() || thePos.z() != thePos.z();
  }

  NCollection_Vec3<float> scaled(const NCollection_Vec3<float>& thePos, const double theFactor)
  {
    return NCollection_Vec3<float>(float(double(thePos.x()) * theFactor), float(double(thePos.y()) * theFactor),
                                   float(double(thePos.z()) * theFactor));
  }

  // Batches: big enough that the passes over them run split into chunks,
  // small enough that their per-corner arrays (about 25 bytes a corner)
  // stay a fraction of the mesh.
  const Standard_Integer THE_BATCH_TRIANGLES = 1 << 16;
  const Standard_Integer THE_MIN_BATCH = 1 << 13;
  const size_t THE_MAX_CHUNKS = 64;
}

MeshData_MergeNodesTool::MeshData_MergeNodesTool(MeshData_Data* theMesh,
                                                 const MeshData_MergeSmoothAngle theSmoothAngle,
                                                 const Standard_Integer theNbElemsExpected)
: myMesh(theMesh),
  myTriIndices(0, 0, 0, -1),
  myNbNodes(0),
  myNbElemsExpected(theNbElemsExpected),
  myUnitFactor(1.0),
  myMemoryLimit(~uint64_t(0)),
  myInitialSlots(0),
  myBatchCorners(nullptr),
  mySmoothAngle(theSmoothAngle)
{
  if (theSmoothAngle < MeshData_MergeSmoothAngle_20 || theSmoothAngle > MeshData_MergeSmoothAngle_Any)
    return;
  // A closed mesh has about half as many positions as elements, so as many
  // slots as elements keeps the load under one half. The estimate comes
  // from a file header: the table starts no larger than 2^22 slots and
  // grows from there as positions really come in. Each part takes its
  // share on its first position.
  size_t aNbSlots = THE_DEFAULT_SLOTS;
  if (theNbElemsExpected >= 1)
  {
    const size_t aWanted = std::min<size_t>(size_t(theNbElemsExpected), size_t(1) << 22);
    while (aNbSlots < aWanted)
      aNbSlots <<= 1;
    if (theSmoothAngle != MeshData_MergeSmoothAngle_Any)
      myNodeLinks.reserve(std::min<size_t>(size_t(theNbElemsExpected), size_t(1) << 22));
  }
  myInitialSlots = aNbSlots / THE_NB_PARTS;
  myParts.resize(THE_NB_PARTS);
}

void MeshData_MergeNodesTool::resizeSlots(HashPart& thePart, const size_t theNbSlots)
{
  std::vector<PositionSlot> anOld;
  anOld.swap(thePart.Slots);
  PositionSlot aFree;
  aFree.Tag = 0;
  aFree.Node = -1;
  thePart.Slots.assign(theNbSlots, aFree);
  thePart.Shift = 64;
  for (size_t aNb = theNbSlots; aNb > 1; aNb >>= 1)
    --thePart.Shift;
  thePart.Pending.clear();
  for (const PositionSlot& aSlot : anOld)
    if (aSlot.Node != -1)
    {
      const PositionBits aKey = nodeKey(aSlot.Node);
      PositionSlot& aNew = findSlot(thePart, aKey, positionHash(aKey));
      aNew = aSlot;
      if (isPending(aSlot.Node))
        thePart.Pending.push_back(uint32_t(&aNew - thePart.Slots.data()));
    }
}

MeshData_MergeNodesTool::PositionSlot& MeshData_MergeNodesTool::findSlot(HashPart& thePart,
                                                                         const PositionBits& theKey,
                                                                         const uint64_t theHash)
{
  // Slots hold 8 bytes so that more of the table stays in cache; the key
  // itself is read only when the tag matches. The top bits of the hash
  // chose the part, the slot comes from the bits below them.
  const size_t aMask = thePart.Slots.size() - 1;
  const uint32_t aTag = uint32_t(theHash);
  for (size_t anIndex = size_t((theHash << THE_PART_BITS) >> thePart.Shift);; anIndex = (anIndex + 1) & aMask)
  {
    PositionSlot& aSlot = thePart.Slots[anIndex];
    if (aSlot.Node == -1)
      return aSlot;
    if (aSlot.Tag == aTag)
    {
      const PositionBits aKey = nodeKey(aSlot.Node);
      if (aKey.Bits[0] == theKey.Bits[0] && aKey.Bits[1] == theKey.Bits[1] && aKey.Bits[2] == theKey.Bits[2])
        return aSlot;
    }
  }
}

int MeshData_MergeNodesTool::addNode(const NCollection_Vec3<float>& thePos)
{
  myMesh->myPositions.Append(scaled(thePos, myUnitFactor));
  return myNbNodes++;
}

template <bool IsByNormal>
bool MeshData_MergeNodesTool::mergeCorner(const PositionBits& theKey, const uint64_t theHash,
                                          const NCollection_Vec3<float>& theNormal, const float theCosine,
                                          const int theNewId, int& theNode, int& theOlder)
{
  HashPart& aPart = myParts[size_t(partOf(theHash))];
  // Room for one more position is made before the lookup: the table is never
  // rehashed while it holds a node whose key is not stored yet.
  if (aPart.Slots.empty())
    resizeSlots(aPart, myInitialSlots);
  else if ((aPart.NbPositions + 1) * 2 > aPart.Slots.size())
    resizeSlots(aPart, aPart.Slots.size() * 2);
  PositionSlot& aSlot = findSlot(aPart, theKey, theHash);
  const int aNewest = aSlot.Node;
  if (aNewest != -1)
  {
    if (!IsByNormal)
    {
      theNode = aNewest;
      return false;
    }
    // Nodes of earlier batches keep their normal in their record, those of
    // this batch are the facets of their corners.
    for (int aNode = aNewest; aNode != -1;)
    {
      const bool isNew = isPending(aNode);
      const NCollection_Vec3<float> aNormal =
        isNew ? myBatchNormals[pendingCorner(aNode) / 3] : myNodeLinks[size_t(aNode)].NormalVec();
      if (IsSmooth(aNormal, theNormal, theCosine))
      {
        theNode = aNode;
        return false;
      }
      aNode = isNew ? myBatchOlder[pendingCorner(aNode)] : myNodeLinks[size_t(aNode)].Older;
    }
  }
  theOlder = aNewest;
  theNode = theNewId;
  aSlot.Tag = uint32_t(theHash);
  aSlot.Node = theNewId;
  // The slots that take a node of a batch are noted, to be given its number.
  if (isPending(theNewId) && !isPending(aNewest))
    aPart.Pending.push_back(uint32_t(&aSlot - aPart.Slots.data()));
  if (aNewest == -1)
    ++aPart.NbPositions;
  return true;
}

template <bool IsByNormal>
void MeshData_MergeNodesTool::mergeTriangle(const float theCosine)
{
  if (IsByNormal)
    myTriNormal = FacetNormal(myTriNodes[0], myTriNodes[1], myTriNodes[2]);
  for (int aCorner = 0; aCorner < 3; ++aCorner)
  {
    // Positions compare by bits, so -0 and +0 stay apart; a NaN coordinate
    // never equals itself, so such a corner always gets a node of its own.
    const NCollection_Vec3<float>& aPos = myTriNodes[aCorner];
    const PositionBits aKey = keyOf(aPos);
    int aNode = myNbNodes, anOlder = -1;
    if (hasNaN(aPos)
        || mergeCorner<IsByNormal>(aKey, positionHash(aKey), myTriNormal, theCosine, myNbNodes, aNode, anOlder))
    {
      if (IsByNormal)
        myNodeLinks.push_back(NodeLink(myTriNormal, anOlder));
      if (!isKeyInMesh())
        myNodeKeys.push_back(aKey);
      addNode(aPos);
    }
    myTriIndices[aCorner] = aNode;
  }
}

bool MeshData_MergeNodesTool::checkMemory(const Standard_Integer theNbElems, const Standard_Integer theNbNodes) const
{
  if ((uint64_t(theNbElems) + uint64_t(theNbNodes)) * THE_BYTES_PER_ITEM < myMemoryLimit)
    return true;
  const Standard_Integer aNbElemsShown = std::max(myNbElemsExpected, theNbElems);
  const TCollection_AsciiString aText = TCollection_AsciiString("STL file contains more than ") + aNbElemsShown
                                      + " elements and " + theNbNodes + " vertices"
                                      + "\nwhich does not fit into "
                                      + TCollection_AsciiString(std::to_string(myMemoryLimit >> 20))
                                      + " MiB limit." + "\nMesh data will be truncated!";
  Message::DefaultMessenger()->Send(aText, Message_Fail);
  return false;
}

bool MeshData_MergeNodesTool::pushTriangle()
{
  if (!checkMemory(myMesh->myElements.Length(), myNbNodes))
    return false;

  switch (mySmoothAngle)
  {
    case MeshData_MergeSmoothAngle_NoMerge:
      for (int aCorner = 0; aCorner < 3; ++aCorner)
        myTriIndices[aCorner] = addNode(myTriNodes[aCorner]);
      break;
    case MeshData_MergeSmoothAngle_20:
    case MeshData_MergeSmoothAngle_45:
    case MeshData_MergeSmoothAngle_60:
      mergeTriangle<true>(SmoothCosine(mySmoothAngle));
      break;
    case MeshData_MergeSmoothAngle_Any:
      mergeTriangle<false>(0.0f);
      break;
    default:
      // An unknown mode keeps the indices of the previous triangle.
      break;
  }
  myTriIndices[3] = -1;
  myMesh->myElements.Append(myTriIndices);
  return true;
}

bool MeshData_MergeNodesTool::PushTriangles(const NCollection_Vec3<float>* theCorners,
                                            const Standard_Integer theNbTriangles)
{
  const bool isMerged = mySmoothAngle >= MeshData_MergeSmoothAngle_20 && mySmoothAngle <= MeshData_MergeSmoothAngle_Any;
  for (Standard_Integer aFirst = 0; aFirst < theNbTriangles;)
  {
    const Standard_Integer aNbInBatch = std::min(theNbTriangles - aFirst, THE_BATCH_TRIANGLES);
    const NCollection_Vec3<float>* aCorners = theCorners + size_t(aFirst) * 3;
    if (!isMerged || aNbInBatch < THE_MIN_BATCH || OSD_ThreadPool::DefaultPool()->NbDefaultThreadsToLaunch() < 2
        || OSD_ThreadPool::IsInsideJob())
    {
      // Few triangles, or one thread (also inside a parallel job, where a
      // batch would run inline), do not pay for the passes of a batch.
      for (Standard_Integer aTri = 0; aTri < aNbInBatch; ++aTri)
      {
        myTriNodes[0] = aCorners[3 * aTri];
        myTriNodes[1] = aCorners[3 * aTri + 1];
        myTriNodes[2] = aCorners[3 * aTri + 2];
        if (!pushTriangle())
          return false;
      }
    }
    else if (mySmoothAngle == MeshData_MergeSmoothAngle_Any
               ? !pushBatch<false>(aCorners, aNbInBatch, 0.0f)
               : !pushBatch<true>(aCorners, aNbInBatch, SmoothCosine(mySmoothAngle)))
    {
      return false;
    }
    aFirst += aNbInBatch;
  }
  return true;
}

//! What the passes over one batch share: its chunks and what each pass
//! leaves to the next.
struct MeshData_MergeNodesTool::BatchState
{
  Standard_Integer NbTriangles;
  int NbChunks;
  Standard_Integer NbElems0;
  // Segments[chunk * (parts + 1) + part] is where the part's corners of
  // the chunk begin.
  size_t NbSegments;
  std::vector<int> Segments;
  std::vector<int> NbNaN;     //!< per chunk: its corners with a NaN coordinate
  std::vector<int> NewByPart; //!< per part, per chunk: the nodes the part made there
  std::vector<int> NbNew;     //!< new nodes before each chunk, and in the whole batch last
  Standard_Integer NbAccepted;
  Standard_Integer NbNodes0;
  int NbStored;
  std::unique_ptr<std::atomic<bool>[]> IsNumbered; //!< per chunk

  Standard_Integer ChunkBegin(const int theChunk) const
  {
    return Standard_Integer(int64_t(NbTriangles) * theChunk / NbChunks);
  }

  void WaitNumbered(const int theEnd) const
  {
    for (int aChunk = 0; aChunk < theEnd; ++aChunk)
      while (!IsNumbered[size_t(aChunk)].load(std::memory_order_acquire))
        std::this_thread::yield();
  }
};

template <bool IsByNormal>
bool MeshData_MergeNodesTool::pushBatch(const NCollection_Vec3<float>* theCorners,
                                        const Standard_Integer theNbTriangles, const float theCosine)
{
  // A batch is merged as its triangles one by one would be. A corner's node
  // depends only on the corners before it at the same position, and each
  // position lies in one hash part: so each thread walks the batch in order
  // taking the corners of its own parts, and the nodes the batch makes,
  // known meanwhile by their corners, are numbered afterwards in corner
  // order.
  const Standard_Integer aNbElems0 = myMesh->myElements.Length();
  if (!checkMemory(aNbElems0, myNbNodes))
    return false;

  BatchState aState;
  aState.NbTriangles = theNbTriangles;
  aState.NbElems0 = aNbElems0;
  const size_t aNbCorners = size_t(theNbTriangles) * 3;
  const int aNbChunks = int(std::min<size_t>(THE_MAX_CHUNKS, (size_t(theNbTriangles) + 4095) / 4096));
  aState.NbChunks = aNbChunks;

  myBatchCorners = theCorners;
  if (IsByNormal)
  {
    myBatchNormals.resize(size_t(theNbTriangles));
    myBatchOlder.resize(aNbCorners);
  }
  myBatchNodes.resize(aNbCorners);
  myBatchSorted.resize(aNbCorners);

  aState.NbSegments = size_t(THE_NB_PARTS) + 1;
  aState.Segments.assign(size_t(aNbChunks) * aState.NbSegments, 0);
  aState.NbNaN.assign(size_t(aNbChunks), 0);
  OSD_Parallel::For(0, aNbChunks, [&](const int theChunk) { sortBatchChunk<IsByNormal>(theCorners, aState, theChunk); });

  aState.NewByPart.assign(size_t(THE_NB_PARTS) * size_t(aNbChunks), 0);
  OSD_Parallel::For(0, THE_NB_PARTS, [&](const int thePart) { mergeBatchPart<IsByNormal>(theCorners, theCosine, aState, thePart); });

  countBatchNodes(aState);
  const Standard_Integer aNbAccepted = aState.NbAccepted;
  const int aNbMade = aState.NbNew[size_t(aNbChunks)];
  myMesh->myPositions.AppendUnset(aState.NbStored);
  if (IsByNormal)
    myNodeLinks.resize(myNodeLinks.size() + size_t(aNbMade));
  if (!isKeyInMesh())
    myNodeKeys.resize(myNodeKeys.size() + size_t(aNbMade));
  myMesh->myElements.AppendUnset(aNbAccepted);

  numberBatch<IsByNormal>(theCorners, aState);
  myBatchCorners = nullptr;
  myNbNodes += aState.NbStored;

  if (aNbAccepted > 0)
  {
    myTriIndices = myMesh->myElements.Value(aNbElems0 + aNbAccepted - 1);
    if (IsByNormal)
      myTriNormal = myBatchNormals[size_t(aNbAccepted) - 1];
  }
  if (aNbAccepted < theNbTriangles)
  {
    checkMemory(myMesh->myElements.Length(), myNbNodes);
    return false;
  }
  return true;
}

template <bool IsByNormal>
void MeshData_MergeNodesTool::sortBatchChunk(const NCollection_Vec3<float>* theCorners, BatchState& theState,
                                             const int theChunk)
{
  // Per chunk: the normals, and the chunk's corners sorted by part in its
  // own range of the sorted corners, in their order within a part; a corner
  // with a NaN coordinate makes a node of its own and is left out.
  std::vector<int>& aNodes = myBatchNodes;
  const uint8_t THE_NO_PART = 0xFF;
  const size_t aFirst = size_t(theState.ChunkBegin(theChunk)) * 3, anEnd = size_t(theState.ChunkBegin(theChunk + 1)) * 3;
  std::vector<uint8_t> aParts(anEnd - aFirst);
  int aCounts[THE_NB_PARTS] = {};
  for (Standard_Integer aTri = theState.ChunkBegin(theChunk); aTri < theState.ChunkBegin(theChunk + 1); ++aTri)
  {
    const NCollection_Vec3<float>* aTriCorners = theCorners + size_t(aTri) * 3;
    if (IsByNormal)
      myBatchNormals[size_t(aTri)] = FacetNormal(aTriCorners[0], aTriCorners[1], aTriCorners[2]);
    for (int aCorner = 0; aCorner < 3; ++aCorner)
    {
      const size_t anIndex = size_t(aTri) * 3 + size_t(aCorner);
      if (hasNaN(aTriCorners[aCorner]))
      {
        aParts[anIndex - aFirst] = THE_NO_PART;
        aNodes[anIndex] = pending(anIndex);
        if (IsByNormal)
          myBatchOlder[anIndex] = -1;
        ++theState.NbNaN[size_t(theChunk)];
        continue;
      }
      const int aPart = partOf(positionHash(keyOf(aTriCorners[aCorner])));
      aParts[anIndex - aFirst] = uint8_t(aPart);
      ++aCounts[aPart];
    }
  }
  int* aBegins = &theState.Segments[size_t(theChunk) * theState.NbSegments];
  int aNext[THE_NB_PARTS];
  aBegins[0] = int(aFirst);
  for (int aPart = 0; aPart < THE_NB_PARTS; ++aPart)
  {
    aNext[aPart] = aBegins[aPart];
    aBegins[aPart + 1] = aBegins[aPart] + aCounts[aPart];
  }
  for (size_t anIndex = aFirst; anIndex < anEnd; ++anIndex)
    if (aParts[anIndex - aFirst] != THE_NO_PART)
      myBatchSorted[size_t(aNext[aParts[anIndex - aFirst]]++)] = int(anIndex);
}

template <bool IsByNormal>
void MeshData_MergeNodesTool::mergeBatchPart(const NCollection_Vec3<float>* theCorners, const float theCosine,
                                             BatchState& theState, const int thePart)
{
  // Every part on its own, as threads come free. The walk is memory bound:
  // it runs as a pipeline over the part's corners, fetching a corner's
  // position three steps ahead of its merge, the slot of its hash two steps
  // ahead and the node found there one step ahead, so that the misses of
  // many corners overlap. The fetches are hints only: a slot filled or a
  // table grown meanwhile is read again by the merge itself.
  // Each part also counts the nodes it makes per chunk, for their numbers.
  const int aNbChunks = theState.NbChunks;
  std::vector<int>& aNodes = myBatchNodes;
  int* aNewByChunk = &theState.NewByPart[size_t(thePart) * size_t(aNbChunks)];
  int aChunk = 0; // of the corner merged last: corners come in order
  std::vector<int> aCorners;
  for (int aSource = 0; aSource < aNbChunks; ++aSource)
  {
    const int* aBegins = &theState.Segments[size_t(aSource) * theState.NbSegments + size_t(thePart)];
    aCorners.insert(aCorners.end(), myBatchSorted.begin() + aBegins[0], myBatchSorted.begin() + aBegins[1]);
  }
  const int64_t THE_STEP = 8;
  const int64_t THE_RING = 32; // holds the hashes of more than two steps
  uint64_t aHashes[THE_RING];
  const HashPart& aPart = myParts[size_t(thePart)];
  const int64_t anEnd = int64_t(aCorners.size());
  const auto cornerOf = [&](const int64_t theEntry) { return size_t(aCorners[size_t(theEntry)]); };
  const auto slotOf = [&aPart](const uint64_t theHash) -> const PositionSlot* {
    return aPart.Slots.empty() ? nullptr : &aPart.Slots[size_t((theHash << THE_PART_BITS) >> aPart.Shift)];
  };
  for (int64_t aLead = 0; aLead < anEnd + 3 * THE_STEP; ++aLead)
  {
    if (aLead < anEnd)
      __builtin_prefetch(&theCorners[cornerOf(aLead)]);
    const int64_t aHashed = aLead - THE_STEP;
    if (aHashed >= 0 && aHashed < anEnd)
    {
      const uint64_t aHash = positionHash(keyOf(theCorners[cornerOf(aHashed)]));
      aHashes[aHashed & (THE_RING - 1)] = aHash;
      if (const PositionSlot* aSlot = slotOf(aHash))
        __builtin_prefetch(aSlot);
    }
    const int64_t aLooked = aLead - 2 * THE_STEP;
    if (aLooked >= 0 && aLooked < anEnd)
    {
      const PositionSlot* aSlot = slotOf(aHashes[aLooked & (THE_RING - 1)]);
      const int aNode = aSlot != nullptr ? aSlot->Node : -1;
      if (aNode >= 0)
      {
        if (IsByNormal)
          __builtin_prefetch(&myNodeLinks[size_t(aNode)]);
        if (isKeyInMesh())
          __builtin_prefetch(&myMesh->myPositions.Value(aNode));
        else
          __builtin_prefetch(&myNodeKeys[size_t(aNode)]);
      }
    }
    const int64_t aMerged = aLead - 3 * THE_STEP;
    if (aMerged >= 0)
    {
      const size_t anIndex = cornerOf(aMerged);
      int aNode = -1, anOlder = -1;
      if (mergeCorner<IsByNormal>(keyOf(theCorners[anIndex]), aHashes[aMerged & (THE_RING - 1)],
                                  IsByNormal ? myBatchNormals[anIndex / 3] : myTriNormal, theCosine,
                                  pending(anIndex), aNode, anOlder)
          && IsByNormal)
        myBatchOlder[anIndex] = anOlder;
      aNodes[anIndex] = aNode;
      if (aNode == pending(anIndex))
      {
        while (Standard_Integer(anIndex / 3) >= theState.ChunkBegin(aChunk + 1))
          ++aChunk;
        ++aNewByChunk[aChunk];
      }
    }
  }
}

void MeshData_MergeNodesTool::countBatchNodes(BatchState& theState) const
{
  const int aNbChunks = theState.NbChunks;
  const Standard_Integer theNbTriangles = theState.NbTriangles;
  const Standard_Integer aNbElems0 = theState.NbElems0;
  const std::vector<int>& aNodes = myBatchNodes;

  // New nodes before each chunk.
  std::vector<int>& aNbNew = theState.NbNew;
  aNbNew.assign(size_t(aNbChunks) + 1, 0);
  for (int aChunk = 0; aChunk < aNbChunks; ++aChunk)
  {
    int aNb = aNbNew[size_t(aChunk)] + theState.NbNaN[size_t(aChunk)];
    for (int aPart = 0; aPart < THE_NB_PARTS; ++aPart)
      aNb += theState.NewByPart[size_t(aPart) * size_t(aNbChunks) + size_t(aChunk)];
    aNbNew[size_t(aChunk) + 1] = aNb;
  }

  // The memory limit refuses the first triangle at which the elements and
  // nodes before it reach it, as it would one triangle at a time.
  Standard_Integer aNbAccepted = theNbTriangles;
  if (myMemoryLimit != ~uint64_t(0))
  {
    int aNbNodesBefore = 0;
    for (Standard_Integer aTri = 0; aTri < theNbTriangles; ++aTri)
    {
      if ((uint64_t(aNbElems0) + uint64_t(aTri) + uint64_t(myNbNodes) + uint64_t(aNbNodesBefore)) * THE_BYTES_PER_ITEM
          >= myMemoryLimit)
      {
        aNbAccepted = aTri;
        break;
      }
      for (size_t anIndex = size_t(aTri) * 3; anIndex < size_t(aTri) * 3 + 3; ++anIndex)
        aNbNodesBefore += aNodes[anIndex] == pending(anIndex) ? 1 : 0;
    }
  }
  theState.NbAccepted = aNbAccepted;

  // The corners that made a node give it its number and position; the
  // nodes of refused triangles are numbered too but never stored.
  theState.NbNodes0 = myNbNodes;
  int aNbStored = aNbNew[size_t(aNbChunks)];
  if (aNbAccepted < theNbTriangles)
  {
    aNbStored = 0;
    for (size_t anIndex = 0; anIndex < size_t(aNbAccepted) * 3; ++anIndex)
      aNbStored += aNodes[anIndex] == pending(anIndex) ? 1 : 0;
  }
  theState.NbStored = aNbStored;
}

template <bool IsByNormal>
void MeshData_MergeNodesTool::numberBatch(const NCollection_Vec3<float>* theCorners, BatchState& theState)
{
  // One pass, items handed out in order: a chunk numbers the nodes its
  // corners made and stores their positions; once the chunks before it did
  // the same (threads already hold them, so the wait is short), it turns
  // its other corners, the node links and its elements to the numbers
  // (the makers' numbers are not changed by that). The slots holding new
  // nodes come last, once every chunk numbered its nodes.
  const int aNbChunks = theState.NbChunks;
  theState.IsNumbered.reset(new std::atomic<bool>[size_t(aNbChunks)]);
  for (int aChunk = 0; aChunk < aNbChunks; ++aChunk)
    theState.IsNumbered[size_t(aChunk)].store(false, std::memory_order_relaxed);
  const quorvane::handle<OSD_ThreadPool>& aPool = OSD_ThreadPool::DefaultPool();
  OSD_ThreadPool::Launcher aLauncher(*aPool, std::min(aNbChunks + THE_NB_PARTS, aPool->NbDefaultThreadsToLaunch()));
  aLauncher.Perform(0, aNbChunks + THE_NB_PARTS, [&](const int, const int theItem) {
    if (theItem >= aNbChunks)
      numberPartSlots(theState, theItem - aNbChunks);
    else
      numberBatchChunk<IsByNormal>(theCorners, theState, theItem);
  });
}

void MeshData_MergeNodesTool::numberPartSlots(const BatchState& theState, const int thePart)
{
  theState.WaitNumbered(theState.NbChunks);
  HashPart& aPart = myParts[size_t(thePart)];
  for (const uint32_t aSlotIndex : aPart.Pending)
  {
    PositionSlot& aSlot = aPart.Slots[aSlotIndex];
    aSlot.Node = myBatchNodes[pendingCorner(aSlot.Node)];
  }
  aPart.Pending.clear();
}

template <bool IsByNormal>
void MeshData_MergeNodesTool::numberBatchChunk(const NCollection_Vec3<float>* theCorners, const BatchState& theState,
                                               const int theChunk)
{
  const Standard_Integer aNbNodes0 = theState.NbNodes0;
  const Standard_Integer aNbElems0 = theState.NbElems0;
  const Standard_Integer aNbAccepted = theState.NbAccepted;
  const int aNbStored = theState.NbStored;
  const double aFactor = myUnitFactor;
  std::vector<int>& aNodes = myBatchNodes;
  const auto numberOf = [&](const int theNode) { return isPending(theNode) ? aNodes[pendingCorner(theNode)] : theNode; };
  {
    // Marked however the numbering ends, so that no later chunk waits forever.
    struct Mark
    {
      std::atomic<bool>& Flag;
      ~Mark() { Flag.store(true, std::memory_order_release); }
    } aMark{ theState.IsNumbered[size_t(theChunk)] };
    int aNext = aNbNodes0 + theState.NbNew[size_t(theChunk)];
    for (size_t anIndex = size_t(theState.ChunkBegin(theChunk)) * 3;
         anIndex < size_t(theState.ChunkBegin(theChunk + 1)) * 3; ++anIndex)
    {
      int& aNode = aNodes[anIndex];
      if (aNode != pending(anIndex))
        continue;
      aNode = aNext++;
      if (aNode < aNbNodes0 + aNbStored)
        myMesh->myPositions.ChangeValue(aNode) = scaled(theCorners[anIndex], aFactor);
    }
  }
  theState.WaitNumbered(theChunk);

  for (Standard_Integer aTri = theState.ChunkBegin(theChunk); aTri < theState.ChunkBegin(theChunk + 1); ++aTri)
  {
    int* aTriNodes = &aNodes[size_t(aTri) * 3];
    for (int aCorner = 0; aCorner < 3; ++aCorner)
    {
      const size_t anIndex = size_t(aTri) * 3 + size_t(aCorner);
      int& aNode = aTriNodes[aCorner];
      if (isPending(aNode))
      {
        aNode = aNodes[pendingCorner(aNode)];
        continue;
      }
      if (aNode < aNbNodes0)
        continue;
      // A node of this batch met at its own corner: its maker.
      if (IsByNormal)
        myNodeLinks[size_t(aNode)] = NodeLink(myBatchNormals[size_t(aTri)], numberOf(myBatchOlder[anIndex]));
      if (!isKeyInMesh())
        myNodeKeys[size_t(aNode)] = keyOf(theCorners[anIndex]);
    }
    if (aTri < aNbAccepted)
      myMesh->myElements.ChangeValue(aNbElems0 + aTri) = NCollection_Vec4<int>(aTriNodes[0], aTriNodes[1], aTriNodes[2], -1);
  }
}

quorvane::handle<MeshData_Data> MeshData_MergeNodesTool::MergeNodes(const TopoDS_Shape& theShape,
                                                                   const MeshData_MergeSmoothAngle theSmoothAngle,
                                                                   const bool theToForce)
{
  // Counted wide: many faces may add up past the range of one mesh.
  int64_t aNbNodesWide = 0;
  int64_t aNbElemsWide = 0;
  forEachFaceMesh(theShape, [&](const Poly_Triangulation& theTris, const MeshData_Data* theMesh)
  {
    if (theMesh != nullptr)
    {
      Standard_Integer aNbTris = 0, aNbQuads = 0;
      theMesh->NbElements(aNbTris, aNbQuads);
      aNbNodesWide += theMesh->myPositions.Length();
      aNbElemsWide += int64_t(aNbTris) + 2 * int64_t(aNbQuads);
    }
    else
    {
      aNbNodesWide += theTris.NbNodes();
      aNbElemsWide += theTris.NbTriangles();
    }
  });
  if (aNbNodesWide < 3 || aNbElemsWide < 1)
    return quorvane::handle<MeshData_Data>();
  if (aNbNodesWide > INT_MAX || 3 * aNbElemsWide > INT_MAX)
  {
    Message::DefaultMessenger()->Send("Merging nodes: the meshes are too large to be joined into one", Message_Fail);
    return quorvane::handle<MeshData_Data>();
  }
  const Standard_Integer aNbNodes = Standard_Integer(aNbNodesWide);
  const Standard_Integer aNbElems = Standard_Integer(aNbElemsWide);

  quorvane::handle<MeshData_Data> aResult = new MeshData_Data(MeshData_Data::AllocStrategy_Exact, false);
  aResult->myPositions.Clear();
  aResult->myPositions.SetIncrement(aNbNodes);
  aResult->myElements.Clear();
  aResult->myElements.SetIncrement(aNbElems);
  MeshData_MergeNodesTool aTool(aResult.get(), theSmoothAngle, aNbElems);

  // Triangles go to the tool in batches, which it merges in parallel.
  std::vector<NCollection_Vec3<float>> aBatch;
  aBatch.reserve(size_t(std::min(aNbElems, THE_BATCH_TRIANGLES)) * 3);
  const auto flush = [&]()
  {
    aTool.PushTriangles(aBatch.data(), Standard_Integer(aBatch.size() / 3));
    aBatch.clear();
  };
  const auto pushCorners = [&](const NCollection_Vec3<float>& theA, const NCollection_Vec3<float>& theB,
                               const NCollection_Vec3<float>& theC)
  {
    aBatch.push_back(theA);
    aBatch.push_back(theB);
    aBatch.push_back(theC);
    if (aBatch.size() == size_t(THE_BATCH_TRIANGLES) * 3)
      flush();
  };
  const auto toFloat = [](const gp_Pnt& thePnt)
  { return NCollection_Vec3<float>(float(thePnt.X()), float(thePnt.Y()), float(thePnt.Z())); };

  forEachFaceMesh(theShape, [&](const Poly_Triangulation& theTris, const MeshData_Data* theMesh)
  {
    if (theMesh != nullptr)
    {
      const MeshData_DataVector<NCollection_Vec3<float>>& aPos = theMesh->myPositions;
      for (const NCollection_Vec4<int>& anElem : theMesh->myElements)
      {
        pushCorners(aPos.Value(anElem[0]), aPos.Value(anElem[1]), aPos.Value(anElem[2]));
        if (anElem[3] != -1)
          pushCorners(aPos.Value(anElem[0]), aPos.Value(anElem[2]), aPos.Value(anElem[3]));
      }
      return;
    }
    for (Standard_Integer aTriIter = theTris.Triangles().Lower(); aTriIter <= theTris.Triangles().Upper(); ++aTriIter)
    {
      Standard_Integer n1 = 0, n2 = 0, n3 = 0;
      theTris.Triangle(aTriIter).Get(n1, n2, n3);
      pushCorners(toFloat(theTris.Node(n1)), toFloat(theTris.Node(n2)), toFloat(theTris.Node(n3)));
    }
  });
  flush();

  if (!theToForce && aResult->myPositions.Length() == aNbNodes && aResult->myElements.Length() == aNbElems)
    return quorvane::handle<MeshData_Data>();

  // The node block was sized for the unmerged count; merged nodes move to
  // one block of their own size so the result does not keep the slack.
  const Standard_Integer aNbMerged = aResult->myPositions.Length();
  if (aNbMerged > 0 && aNbMerged < aNbNodes)
  {
    MeshData_DataVector<NCollection_Vec3<float>> aCompact(aNbMerged, aResult->myPositions.Allocator());
    for (const NCollection_Vec3<float>& aPos : aResult->myPositions)
      aCompact.Append(aPos);
    aResult->myPositions = std::move(aCompact);
  }
  return aResult;
}
