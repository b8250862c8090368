#include <jt/JtReaderContext.h>

#include <MeshData_MergeNodesTool.h>

#include <BRep_Tool.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Standard_Failure.hxx>

#include <cmath>

namespace
{
  bool isNode(int theIndex, int theNbNodes) { return theIndex >= 0 && theIndex < theNbNodes; }
}

bool JtReaderContext::loadFace(const TopoDS_Face& theFace, const JTCAFControl_Triangulation& thePlaceholder,
                               int theLevel, JtData_SharedIStream& theStream)
{
  quorvane::handle<MeshData_Data> aMesh;
  if (const quorvane::handle<JtProperty_LateLoaded> aLate = thePlaceholder.LoadLevel(theLevel, &theStream))
  {
    int aNbDropped = 0;
    aMesh = convert(quorvane::handle<JtElement_ShapeLOD_TriStripSet>::DownCast(aLate->Payload()),
                    thePlaceholder.Name(), aNbDropped);
    // Only the converted mesh stays in memory.
    aLate->SetPayload(quorvane::handle<JtData_Object>());
    if (aNbDropped > 0)
      countDroppedTriples(thePlaceholder.Name(), aNbDropped);
  }
  MeshData_Data::UpdateFace(theFace, aMesh);
  return !aMesh.IsNull();
}

quorvane::handle<MeshData_Data> JtReaderContext::convert(
  const quorvane::handle<JtElement_ShapeLOD_TriStripSet>& theElement, const TCollection_AsciiString& theName,
  int& theNbDropped)
{
  theNbDropped = 0;
  if (theElement.IsNull())
    return quorvane::handle<MeshData_Data>();
  const JtElement_ShapeLOD_Vertex::Tuples& aCoords = theElement->Coords();
  const JtElement_ShapeLOD_Vertex::Tuples& aNormals = theElement->Normals();
  const JtData_Array<int, int>& anIndices = theElement->Indices();
  const int aNbNodes = aCoords.Count();
  const int aNbTriangles = anIndices.Count() / 3;
  if (aNbNodes <= 0 || aNbTriangles <= 0)
    return quorvane::handle<MeshData_Data>();
  const bool isWithNormals = mySmoothMode == 0 && aNormals.Count() == aNbNodes;

  const size_t aBytes = size_t(aNbNodes) * sizeof(NCollection_Vec3<float>) * (isWithNormals ? 2 : 1)
                      + size_t(aNbTriangles) * sizeof(NCollection_Vec4<int>);
  quorvane::handle<MeshData_Data> aMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Exact, false);
  aMesh->myName = theName;
  try
  {
    const size_t aTotal = myMeshBytes.fetch_add(aBytes) + aBytes;
    if (!fitsMemoryLimit(aTotal))
    {
      myMeshBytes.fetch_sub(aBytes);
      throw Standard_Failure((TCollection_AsciiString("the memory limit of ") + MemoryLimitMiB() + " MiB is reached")
                               .ToCString());
    }
    aMesh->myPositions.SetIncrement(aNbNodes);
    aMesh->myElements.SetIncrement(aNbTriangles);
    if (isWithNormals)
      aMesh->myNormals.SetIncrement(aNbNodes);
  }
  catch (const Standard_Failure& theFailure)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Cannot allocated memory for triangulation for ")
                                        + theName + "\n[" + theFailure.GetMessageString() + "]",
                                      Message_Fail);
    return quorvane::handle<MeshData_Data>();
  }

  if (mySmoothMode == 0)
  {
    for (int aNode = 0; aNode < aNbNodes; ++aNode)
      aMesh->myPositions.Append(NCollection_Vec3<float>(aCoords[aNode][0], aCoords[aNode][1], aCoords[aNode][2]));
    if (isWithNormals)
      for (int aNode = 0; aNode < aNbNodes; ++aNode)
      {
        NCollection_Vec3<float> aNormal(aNormals[aNode][0], aNormals[aNode][1], aNormals[aNode][2]);
        const float aLength = aNormal.Modulus();
        aMesh->myNormals.Append(aLength != 0.0f ? aNormal / aLength : aNormal);
      }
    for (int aTri = 0; aTri < aNbTriangles; ++aTri)
    {
      const int* aCorner = &anIndices[3 * aTri];
      if (isNode(aCorner[0], aNbNodes) && isNode(aCorner[1], aNbNodes) && isNode(aCorner[2], aNbNodes))
        aMesh->myElements.Append(NCollection_Vec4<int>(aCorner[0], aCorner[1], aCorner[2], -1));
      else
        ++theNbDropped;
    }
  }
  else
  {
    std::vector<NCollection_Vec3<float>> aCorners;
    aCorners.reserve(size_t(aNbTriangles) * 3);
    for (int aTri = 0; aTri < aNbTriangles; ++aTri)
    {
      const int* aCorner = &anIndices[3 * aTri];
      if (!isNode(aCorner[0], aNbNodes) || !isNode(aCorner[1], aNbNodes) || !isNode(aCorner[2], aNbNodes))
      {
        ++theNbDropped;
        continue;
      }
      for (int k = 0; k < 3; ++k)
        aCorners.emplace_back(aCoords[aCorner[k]][0], aCoords[aCorner[k]][1], aCoords[aCorner[k]][2]);
    }
    MeshData_MergeNodesTool aMerge(aMesh.get(), MeshData_MergeSmoothAngle(mySmoothMode), aNbTriangles);
    aMerge.PushTriangles(aCorners.data(), static_cast<int>(aCorners.size() / 3));
  }
  if (aMesh->myElements.IsEmpty())
    return quorvane::handle<MeshData_Data>();
  return aMesh;
}

bool JtReaderContext::readLateData(NCollection_Vector<TopoDS_Face>& theFaces, const TCollection_AsciiString&,
                                   const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  // A file without range LOD offers one level per shape: level 0.
  const int aLevel = std::min(myLodIndex, std::max(myNbLods, 1) - 1);
  if (aLevel < 0)
    return JTCAFControl_Reader::readLateData(theFaces, TCollection_AsciiString(), theProgress);
  const int aNbFaces = theFaces.Length();
  if (aNbFaces == 0)
    return true;
  loadFaces(theFaces, aLevel, theProgress);
  return theProgress.IsNull() || !theProgress->UserBreak();
}
