#include <MeshData_Tools.h>

#include <MeshData_Vec3Property.h>

#include <BRepMesh_DataStructureOfDelaun.hxx>
#include <BRepMesh_Delaun.hxx>
#include <Message.hxx>
#include <NCollection_IncAllocator.hxx>
#include <OSD_Parallel.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
  template <class VecT>
  bool isFinite(const VecT& theVec)
  {
    for (int aCoord = 0; aCoord < VecT::Length(); ++aCoord)
      if (!std::isfinite(theVec[aCoord]))
        return false;
    return true;
  }

  //! Keeps the items of theVector whose flag in theIsKept is set, in order.
  template <class VectorT>
  void keepItems(VectorT& theVector, const std::vector<char>& theIsKept, const int theNbKept)
  {
    VectorT aKept(std::max(theVector.Increment(), std::min(theNbKept, 256)));
    for (int anIter = 0; anIter < theVector.Length() && anIter < int(theIsKept.size()); ++anIter)
      if (theIsKept[anIter])
        aKept.Append(theVector.Value(anIter));
    theVector = std::move(aKept);
  }

  void keepValues(NCollection_Vector<quorvane::handle<MeshData_ScalarProperty>>& theQuantities,
                  const std::vector<char>& theIsKept, const int theNbKept)
  {
    for (const quorvane::handle<MeshData_ScalarProperty>& aQuantity : theQuantities)
    {
      if (aQuantity.IsNull())
        continue;
      keepItems(aQuantity->myValues, theIsKept, theNbKept);
      if (MeshData_Vec3Property* aVectors = dynamic_cast<MeshData_Vec3Property*>(aQuantity.get()))
        keepItems(aVectors->myVectors, theIsKept, theNbKept);
    }
  }
}

MeshData_Tools::NonFiniteReport MeshData_Tools::RemoveNonFiniteNodes(MeshData_Data& theMesh)
{
  NonFiniteReport aReport;
  for (NCollection_Vec3<float>& aNormal : theMesh.myNormals)
  {
    if (!isFinite(aNormal))
    {
      aNormal = NCollection_Vec3<float>(0.0f);
      ++aReport.NbAttributes;
    }
  }
  for (NCollection_Vec2<float>& aUV : theMesh.myUVs)
  {
    if (!isFinite(aUV))
    {
      aUV = NCollection_Vec2<float>(0.0f);
      ++aReport.NbAttributes;
    }
  }

  const int aNbNodes = theMesh.myPositions.Length();
  // Most meshes hold none: they are looked for on all threads first, and
  // the walk that drops them starts at the first block holding one.
  const int THE_BLOCK = 1 << 16;
  const int aNbBlocks = int((int64_t(aNbNodes) + THE_BLOCK - 1) / THE_BLOCK);
  std::vector<char> hasNonFinite(size_t(aNbBlocks), 0);
  OSD_Parallel::For(0, aNbBlocks, [&](const int theBlock) {
    for (int aNodeIter = theBlock * THE_BLOCK; aNodeIter < int(std::min<int64_t>(aNbNodes, int64_t(theBlock + 1) * THE_BLOCK)); ++aNodeIter)
      if (!isFinite(theMesh.myPositions.Value(aNodeIter)))
      {
        hasNonFinite[size_t(theBlock)] = 1;
        return;
      }
  });
  const int aFirstBlock = int(std::find(hasNonFinite.begin(), hasNonFinite.end(), 1) - hasNonFinite.begin());
  std::vector<int> aNewIndex;
  for (int aNodeIter = int(std::min<int64_t>(aNbNodes, int64_t(aFirstBlock) * THE_BLOCK)); aNodeIter < aNbNodes; ++aNodeIter)
  {
    if (isFinite(theMesh.myPositions.Value(aNodeIter)))
      continue;
    if (aNewIndex.empty())
    {
      aNewIndex.resize(size_t(aNbNodes));
      for (int i = 0; i < aNbNodes; ++i)
        aNewIndex[size_t(i)] = i;
    }
    aNewIndex[size_t(aNodeIter)] = -1;
    ++aReport.NbNodes;
  }
  if (aReport.NbNodes == 0)
    return aReport;

  std::vector<char> isNodeKept(size_t(aNbNodes), 1);
  int aNbKeptNodes = 0;
  for (int aNodeIter = 0; aNodeIter < aNbNodes; ++aNodeIter)
  {
    isNodeKept[size_t(aNodeIter)] = aNewIndex[size_t(aNodeIter)] != -1;
    aNewIndex[size_t(aNodeIter)] = isNodeKept[size_t(aNodeIter)] ? aNbKeptNodes++ : -1;
  }

  const int aNbElems = theMesh.myElements.Length();
  std::vector<char> isElemKept(size_t(aNbElems), 1);
  int aNbKeptElems = 0;
  for (int anElemIter = 0; anElemIter < aNbElems; ++anElemIter)
  {
    NCollection_Vec4<int>& anElem = theMesh.myElements.ChangeValue(anElemIter);
    const int aNbCorners = anElem[3] == -1 ? 3 : 4;
    bool isKept = true;
    for (int aCorner = 0; aCorner < aNbCorners && isKept; ++aCorner)
      isKept = anElem[aCorner] >= 0 && anElem[aCorner] < aNbNodes && aNewIndex[size_t(anElem[aCorner])] != -1;
    isElemKept[size_t(anElemIter)] = isKept;
    if (!isKept)
    {
      ++aReport.NbElements;
      continue;
    }
    ++aNbKeptElems;
    for (int aCorner = 0; aCorner < aNbCorners; ++aCorner)
      anElem[aCorner] = aNewIndex[size_t(anElem[aCorner])];
  }

  // Attribute vectors of another length than the nodes count as absent and stay so.
  const bool hasNormals = theMesh.IsPerNode(theMesh.myNormals), hasUVs = theMesh.IsPerNode(theMesh.myUVs),
             hasColors = theMesh.IsPerNode(theMesh.myColors);
  keepItems(theMesh.myPositions, isNodeKept, aNbKeptNodes);
  if (hasNormals)
    keepItems(theMesh.myNormals, isNodeKept, aNbKeptNodes);
  if (hasUVs)
    keepItems(theMesh.myUVs, isNodeKept, aNbKeptNodes);
  if (hasColors)
    keepItems(theMesh.myColors, isNodeKept, aNbKeptNodes);
  keepValues(theMesh.myNodalQuantities, isNodeKept, aNbKeptNodes);
  if (aReport.NbElements > 0)
  {
    keepItems(theMesh.myElements, isElemKept, aNbKeptElems);
    keepValues(theMesh.myElementalQuantities, isElemKept, aNbKeptElems);
  }
  return aReport;
}

int MeshData_Tools::TriangulatePolygonFan(MeshData_Data& theMesh, const NCollection_Array1<int>& thePolygon)
{
  const int aNb = thePolygon.Length();
  const int aLower = thePolygon.Lower();
  for (int i = 0; i + 2 < aNb; ++i)
    theMesh.myElements.Append(NCollection_Vec4<int>(thePolygon.Value(aLower), thePolygon.Value(aLower + i + 1),
                                                    thePolygon.Value(aLower + i + 2), -1));
  return aNb - 2;
}

int MeshData_Tools::TriangulatePolygon(MeshData_Data& theMesh, const NCollection_Array1<int>& thePolygon)
{
  const int aNb = thePolygon.Length();
  if (aNb < 3)
    return 0;

  // Bad node indices are the caller's fault, not a failed split: they go
  // out before anything is appended.
  for (int i = thePolygon.Lower(); i <= thePolygon.Upper(); ++i)
    theMesh.myPositions.Value(thePolygon.Value(i));

  // The split goes into a buffer and reaches the mesh only when complete, so
  // a failure half-way never leaves triangles under the fan.
  std::vector<NCollection_Vec4<int>> aSplit;
  try
  {
    const NCollection_Vec3<float> aNorm = PolygonNormal(theMesh.myPositions, thePolygon);

    // Plane axes: X across the smallest normal component, Y = N x X; both
    // have the same length, so (u, v) is a uniform scaling of the plane.
    int aSmallest = std::abs(aNorm.y()) <= std::abs(aNorm.x()) ? 1 : 0;
    if (std::abs(aNorm.z()) <= std::abs(aNorm[aSmallest]))
      aSmallest = 2;
    const int i1 = (aSmallest + 1) % 3;
    const int i2 = (aSmallest + 2) % 3;
    NCollection_Vec3<float> aXDir(0.0f);
    aXDir[i1] = aNorm[i2];
    aXDir[i2] = -aNorm[i1];
    const NCollection_Vec3<float> aYDir = NCollection_Vec3<float>::Cross(aNorm, aXDir);

    quorvane::handle<BRepMesh_DataStructureOfDelaun> aStructure =
      new BRepMesh_DataStructureOfDelaun(new NCollection_IncAllocator(24600), 100);
    std::vector<Standard_Integer> aNodeIds(static_cast<size_t>(aNb));
    std::vector<double> aU(static_cast<size_t>(aNb)), aV(static_cast<size_t>(aNb));
    for (int j = 0; j < aNb; ++j)
    {
      const int aMeshNode = thePolygon.Value(thePolygon.Lower() + j);
      const NCollection_Vec3<float>& aPos = theMesh.myPositions.Value(aMeshNode);
      aU[j] = double(aPos.x()) * aXDir.x() + double(aPos.y()) * aXDir.y() + double(aPos.z()) * aXDir.z();
      aV[j] = double(aPos.x()) * aYDir.x() + double(aPos.y()) * aYDir.y() + double(aPos.z()) * aYDir.z();
      aNodeIds[j] = aStructure->AddNode(BRepMesh_Vertex(gp_XY(aU[j], aV[j]), aMeshNode, BRepMesh_Frontier));
    }

    // Negative: counter-clockwise in (u, v).
    double anOrient = 0.0;
    for (int j = 0; j < aNb; ++j)
    {
      const int aNext = (j + 1) % aNb;
      anOrient += (aU[aNext] - aU[j]) * (aV[aNext] + aV[j]);
    }
    const bool isClockwise = anOrient >= 0.0;

    // The frontier always runs counter-clockwise: the domain is on its left.
    for (int j = 0; j < aNb; ++j)
    {
      const Standard_Integer aFrom = aNodeIds[j];
      const Standard_Integer aTo = aNodeIds[(j + 1) % aNb];
      aStructure->AddLink(isClockwise ? BRepMesh_Edge(aTo, aFrom, BRepMesh_Frontier)
                                      : BRepMesh_Edge(aFrom, aTo, BRepMesh_Frontier));
    }

    BRepMesh_Delaun aDelaun(aStructure, aNodeIds.data(), aNb);
    const IMeshData::MapOfInteger& aDomain = aStructure->ElementsOfDomain();
    if (aDomain.IsEmpty())
      return TriangulatePolygonFan(theMesh, thePolygon);

    // Map iteration follows buckets: sort for a stable triangle order.
    std::vector<Standard_Integer> aTriIds;
    aTriIds.reserve(static_cast<size_t>(aDomain.Extent()));
    for (IMeshData::IteratorOfMapOfInteger anIter(aDomain); anIter.More(); anIter.Next())
      aTriIds.push_back(anIter.Key());
    std::sort(aTriIds.begin(), aTriIds.end());

    aSplit.reserve(aTriIds.size());
    for (const Standard_Integer aTriId : aTriIds)
    {
      const BRepMesh_Triangle& aTri = aStructure->GetElement(aTriId);
      if (aTri.Movability() == BRepMesh_Deleted)
        continue;
      Standard_Integer aNodes[3] = { 0, 0, 0 };
      aStructure->ElementNodes(aTri, aNodes);
      if (isClockwise)
        std::swap(aNodes[1], aNodes[2]);
      aSplit.push_back(NCollection_Vec4<int>(aStructure->GetNode(aNodes[0]).Location3d(),
                                             aStructure->GetNode(aNodes[1]).Location3d(),
                                             aStructure->GetNode(aNodes[2]).Location3d(), -1));
    }
  }
  catch (const Standard_Failure& theFailure)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Exception raised during polygon split\n[")
                                        + theFailure.GetMessageString() + "]",
                                      Message_Warning);
    return TriangulatePolygonFan(theMesh, thePolygon);
  }

  if (aSplit.empty())
    return TriangulatePolygonFan(theMesh, thePolygon);
  for (const NCollection_Vec4<int>& aTri : aSplit)
    theMesh.myElements.Append(aTri);
  return static_cast<int>(aSplit.size());
}
