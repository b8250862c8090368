#include <MeshData_Tools.h>

#include <BRepMesh_DataStructureOfDelaun.hxx>
#include <BRepMesh_Delaun.hxx>
#include <Message.hxx>
#include <NCollection_IncAllocator.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <vector>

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
