#include <MeshData_MergeNodesTool.h>

#include <BRep_Tool.hxx>
#include <Message.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <climits>
#include <cstring>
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
  myPosShift(64),
  myNbPositions(0),
  mySmoothAngle(theSmoothAngle)
{
  if (theSmoothAngle < MeshData_MergeSmoothAngle_20 || theSmoothAngle > MeshData_MergeSmoothAngle_Any)
    return;
  // A closed mesh has about half as many positions as elements, so as many
  // slots as elements keeps the load under one half. The estimate comes
  // from a file header: the table starts no larger than 2^22 slots and
  // grows from there as positions really come in.
  size_t aNbSlots = THE_DEFAULT_SLOTS;
  if (theNbElemsExpected >= 1)
  {
    const size_t aWanted = std::min<size_t>(size_t(theNbElemsExpected), size_t(1) << 22);
    while (aNbSlots < aWanted)
      aNbSlots <<= 1;
    const size_t aNbNodesGuess = std::min<size_t>(size_t(theNbElemsExpected), size_t(1) << 22);
    myNodeKeys.reserve(aNbNodesGuess);
    if (theSmoothAngle != MeshData_MergeSmoothAngle_Any)
      myNodeLinks.reserve(aNbNodesGuess);
  }
  resizeSlots(aNbSlots);
}

void MeshData_MergeNodesTool::resizeSlots(const size_t theNbSlots)
{
  std::vector<PositionSlot> anOld;
  anOld.swap(myPosSlots);
  PositionSlot aFree;
  aFree.Tag = 0;
  aFree.Node = -1;
  myPosSlots.assign(theNbSlots, aFree);
  myPosShift = 64;
  for (size_t aNb = theNbSlots; aNb > 1; aNb >>= 1)
    --myPosShift;
  for (const PositionSlot& aSlot : anOld)
    if (aSlot.Node >= 0)
    {
      const uint32_t* aBits = myNodeKeys[size_t(aSlot.Node)].Bits;
      findSlot(aBits, positionHash(aBits)) = aSlot;
    }
}

MeshData_MergeNodesTool::PositionSlot& MeshData_MergeNodesTool::findSlot(const uint32_t theBits[3],
                                                                         const uint64_t theHash)
{
  // Slots hold 8 bytes so that more of the table stays in cache; the key
  // itself is read from the per-node array only when the tag matches.
  const size_t aMask = myPosSlots.size() - 1;
  const uint32_t aTag = uint32_t(theHash);
  for (size_t anIndex = size_t(theHash >> myPosShift);; anIndex = (anIndex + 1) & aMask)
  {
    PositionSlot& aSlot = myPosSlots[anIndex];
    if (aSlot.Node < 0)
      return aSlot;
    if (aSlot.Tag == aTag)
    {
      const uint32_t* aBits = myNodeKeys[size_t(aSlot.Node)].Bits;
      if (aBits[0] == theBits[0] && aBits[1] == theBits[1] && aBits[2] == theBits[2])
        return aSlot;
    }
  }
}

void MeshData_MergeNodesTool::fillSlot(PositionSlot& theSlot, const uint64_t theHash, const int theNode)
{
  theSlot.Tag = uint32_t(theHash);
  theSlot.Node = theNode;
  if (++myNbPositions * 2 > myPosSlots.size())
    resizeSlots(myPosSlots.size() * 2);
}

int MeshData_MergeNodesTool::addNode(const NCollection_Vec3<float>& thePos)
{
  myMesh->myPositions.Append(NCollection_Vec3<float>(float(double(thePos.x()) * myUnitFactor),
                                                     float(double(thePos.y()) * myUnitFactor),
                                                     float(double(thePos.z()) * myUnitFactor)));
  return myNbNodes++;
}

template <bool IsByNormal>
int MeshData_MergeNodesTool::mergeCorner(const NCollection_Vec3<float>& thePos, const uint64_t theHash,
                                         const float theCosine)
{
  // Positions compare by bits, so -0 and +0 stay apart; a NaN coordinate
  // never equals itself, so such a corner always gets a node of its own.
  PositionBits aKey;
  std::memcpy(aKey.Bits, thePos.GetData(), sizeof(aKey.Bits));
  const uint32_t* aBits = aKey.Bits;
  if (hasNaN(thePos))
  {
    if (IsByNormal)
      myNodeLinks.push_back(NodeLink{ myTriNormal, -1 });
    myNodeKeys.push_back(aKey);
    return addNode(thePos);
  }
  PositionSlot& aSlot = findSlot(aBits, theHash);
  const int aNewest = aSlot.Node;
  if (aNewest >= 0)
  {
    if (!IsByNormal)
      return aNewest;
    const NCollection_Vec3<float>& aNorm = myTriNormal;
    for (int aNode = aNewest; aNode >= 0; aNode = myNodeLinks[size_t(aNode)].Older)
    {
      const NCollection_Vec3<float>& anOther = myNodeLinks[size_t(aNode)].Normal;
      const float aDot = anOther.z() * aNorm.z() + (anOther.y() * aNorm.y() + anOther.x() * aNorm.x());
      if (std::abs(aDot) >= theCosine)
        return aNode;
    }
  }
  if (IsByNormal)
    myNodeLinks.push_back(NodeLink{ myTriNormal, aNewest });
  myNodeKeys.push_back(aKey);
  const int aNew = addNode(thePos);
  if (aNewest >= 0)
    aSlot.Node = aNew;
  else
    fillSlot(aSlot, theHash, aNew);
  return aNew;
}

template <bool IsByNormal>
void MeshData_MergeNodesTool::mergeTriangle(const float theCosine)
{
  uint64_t aHashes[3];
  for (int aCorner = 0; aCorner < 3; ++aCorner)
  {
    uint32_t aBits[3];
    std::memcpy(aBits, myTriNodes[aCorner].GetData(), sizeof(aBits));
    aHashes[aCorner] = positionHash(aBits);
    // The slots are scattered over the table: start all three loads now.
    __builtin_prefetch(&myPosSlots[size_t(aHashes[aCorner] >> myPosShift)]);
  }
  if (IsByNormal)
  {
    const NCollection_Vec3<float> aNormal =
      NCollection_Vec3<float>::Cross(myTriNodes[1] - myTriNodes[0], myTriNodes[2] - myTriNodes[0]);
    const float aLength = aNormal.Modulus();
    // A degenerate facet keeps the zero normal: its dot product with any
    // normal is 0, so its corners always become new nodes.
    myTriNormal = aLength != 0.0f ? aNormal / aLength : aNormal;
  }
  for (int aCorner = 0; aCorner < 3; ++aCorner)
    myTriIndices[aCorner] = mergeCorner<IsByNormal>(myTriNodes[aCorner], aHashes[aCorner], theCosine);
}

bool MeshData_MergeNodesTool::pushTriangle()
{
  const uint64_t aNbElems = uint64_t(myMesh->myElements.Length());
  if ((aNbElems + uint64_t(myNbNodes)) * THE_BYTES_PER_ITEM >= myMemoryLimit)
  {
    const Standard_Integer aNbElemsShown = std::max(myNbElemsExpected, myMesh->myElements.Length());
    const TCollection_AsciiString aText = TCollection_AsciiString("STL file contains more than ") + aNbElemsShown
                                        + " elements and " + myNbNodes + " vertices"
                                        + "\nwhich does not fit into "
                                        + TCollection_AsciiString(std::to_string(myMemoryLimit >> 20))
                                        + " MiB limit." + "\nMesh data will be truncated!";
    Message::DefaultMessenger()->Send(aText, Message_Fail);
    return false;
  }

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

  const auto pushCorners = [&aTool](const NCollection_Vec3<float>& theA, const NCollection_Vec3<float>& theB,
                                    const NCollection_Vec3<float>& theC)
  {
    aTool.myTriNodes[0] = theA;
    aTool.myTriNodes[1] = theB;
    aTool.myTriNodes[2] = theC;
    aTool.pushTriangle();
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
