#include <GltfWriter.h>

#include <MeshData_Data.h>
#include <MeshWriterTools.h>

#include <Graphic3d_MaterialAspect.hxx>
#include <Interface_Static.hxx>
#include <RWGltf_GltfMaterialMap.hxx>
#include <TopoDS_Face.hxx>

namespace
{
  template <class T>
  void writeValue(std::ostream& theStream, const T& theValue)
  {
    theStream.write(reinterpret_cast<const char*>(&theValue), sizeof(T));
  }

  //! The mesh container of the current face, null for a plain triangulation.
  quorvane::handle<MeshData_Data> meshOf(const RWMesh_FaceIterator& theFaceIter)
  {
    return quorvane::handle<MeshData_Data>::DownCast(theFaceIter.Triangulation());
  }

  bool isReversed(const RWMesh_FaceIterator& theFaceIter)
  {
    return theFaceIter.Face().Orientation() == TopAbs_REVERSED;
  }
}

void GltfWriter::StaticInit()
{
  if (!Interface_Static::IsPresent("write.gltf.trsfformat"))
  {
    Interface_Static::Init("XGLTF", "write.gltf.trsfformat", 'e', "");
    for (const char* aLine : {"enum 0", "eval Compact", "eval Mat4", "eval TRS"})
      Interface_Static::Init("XGLTF", "write.gltf.trsfformat", '&', aLine);
    Interface_Static::SetCVal("write.gltf.trsfformat", "Compact");
  }
  if (!Interface_Static::IsPresent("write.gltf.forceuv"))
  {
    Interface_Static::Init("XGLTF", "write.gltf.forceuv", 'e', "");
    for (const char* aLine : {"ematch 0", "eval Off", "eval On"})
      Interface_Static::Init("XGLTF", "write.gltf.forceuv", '&', aLine);
    Interface_Static::SetIVal("write.gltf.forceuv", 0);
  }
}

GltfWriter::GltfWriter(const quorvane::handle<ZelDocument>& theDocument, const quorvane::handle<VelkContext>& theContext,
                       FileFormat theFormat, PartsFilter theFilter)
: ZelExportMesh(theDocument, theContext, theFormat, theFilter),
  myTrsfFormat(RWGltf_WriterTrsfFormat_Compact),
  myIsBinary(theFormat == FileFormat_glb),
  myToForceUV(Interface_Static::IsPresent("write.gltf.forceuv") && Interface_Static::IVal("write.gltf.forceuv") == 1)
{
  if (Interface_Static::IsPresent("write.gltf.trsfformat"))
  {
    const Standard_Integer aFormat = Interface_Static::IVal("write.gltf.trsfformat");
    if (aFormat >= RWGltf_WriterTrsfFormat_Compact && aFormat <= RWGltf_WriterTrsfFormat_TRS)
      myTrsfFormat = aFormat;
  }
  myCoordSysConverter.SetInputCoordinateSystem(RWMesh_CoordinateSystem_Zup);
  myCoordSysConverter.SetOutputCoordinateSystem(RWMesh_CoordinateSystem_glTF);
  myCoordSysConverter.SetOutputLengthUnit(1.0);
}

bool GltfWriter::perform(const TCollection_AsciiString& thePath, const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  // An empty scene is refused as by every other mesh writer.
  if (!checkHasExportedNodes())
    return false;
  int64_t aNbNodes = 0, aNbElements = 0;
  MeshWriterTools::CountMeshData(myDocument->Document(), myRoots, myExportedIds, aNbNodes, aNbElements);
  if (!checkHasMeshData(aNbNodes, aNbElements))
    return false;

  TColStd_IndexedDataMapOfStringString aFileInfo;
  if (!myDocument.IsNull() && !myDocument->FileProps().IsNull())
  {
    const NCollection_Map<TCollection_AsciiString, TCollection_AsciiString>& aReadOnly = FileProperties::ReadOnlyMap();
    for (FileProperties::MapType::Iterator anIter(*myDocument->FileProps()); anIter.More(); anIter.Next())
    {
      if (anIter.Value().IsNull() || aReadOnly.Contains(anIter.Key()))
        continue;
      aFileInfo.Add(TCollection_ExtendedString(anIter.Key()), TCollection_ExtendedString(anIter.Value()->String()));
    }
  }

  // faces without style are shown in silver: they are written so
  const Graphic3d_MaterialAspect aSilver(Graphic3d_NameOfMaterial_Silver);
  XCAFDoc_VisMaterialPBR aPbr;
  aPbr.BaseColor = aSilver.PBRMaterial().Color();
  aPbr.Metallic = aSilver.PBRMaterial().Metallic();
  aPbr.Roughness = aSilver.PBRMaterial().NormalizedRoughness();
  aPbr.IsDefined = Standard_True;
  quorvane::handle<XCAFDoc_VisMaterial> aDefMaterial = new XCAFDoc_VisMaterial();
  aDefMaterial->SetPbrMaterial(aPbr);
  XCAFPrs_Style aDefStyle;
  aDefStyle.SetMaterial(aDefMaterial);

  quorvane::handle<WriterCafContext> aWriter = new WriterCafContext(thePath, myIsBinary);
  aWriter->SetCoordinateSystemConverter(myCoordSysConverter);
  aWriter->SetTransformationFormat(RWGltf_WriterTrsfFormat(myTrsfFormat));
  aWriter->SetForcedUVExport(myToForceUV);
  aWriter->SetDefaultStyle(aDefStyle);
  TDF_LabelSequence aRoots;
  for (NCollection_Sequence<TDF_Label>::Iterator anIter(myRoots); anIter.More(); anIter.Next())
    aRoots.Append(anIter.Value());
  return aWriter->Perform(myDocument->Document(), aRoots, &myExportedIds, aFileInfo, theProgress);
}

void GltfWriter::WriterCafContext::saveNodes(RWGltf_GltfFace& theGltfFace, std::ostream& theBinFile,
                                             const RWMesh_FaceIterator& theFaceIter,
                                             Standard_Integer& theAccessorNb) const
{
  const quorvane::handle<MeshData_Data> aMesh = meshOf(theFaceIter);
  if (aMesh.IsNull())
  {
    RWGltf_CafWriter::saveNodes(theGltfFace, theBinFile, theFaceIter, theAccessorNb);
    return;
  }
  RWGltf_GltfAccessor& anAcc = theGltfFace.NodePos;
  initAccessor(anAcc, theAccessorNb, aMesh->myPositions.Length(), offsetInView(theBinFile, myBuffViewPos), RWGltf_GltfAccessorLayout_Vec3,
               RWGltf_GltfAccessorCompType_Float32);
  const gp_Trsf& aTrsf = theFaceIter.Transformation();
  for (const NCollection_Vec3<float>& aNode : aMesh->myPositions)
  {
    gp_XYZ aPos(aNode.x(), aNode.y(), aNode.z());
    aTrsf.Transforms(aPos);
    myCSTrsf.TransformPosition(aPos);
    const Graphic3d_Vec3 aVec(float(aPos.X()), float(aPos.Y()), float(aPos.Z()));
    if (!anAcc.HasBounds)
    {
      anAcc.Min = aVec;
      anAcc.Max = aVec;
      anAcc.HasBounds = true;
    }
    anAcc.Min = anAcc.Min.cwiseMin(aVec);
    anAcc.Max = anAcc.Max.cwiseMax(aVec);
    writeValue(theBinFile, aVec);
  }
}

void GltfWriter::WriterCafContext::saveNormals(RWGltf_GltfFace& theGltfFace, std::ostream& theBinFile,
                                               RWMesh_FaceIterator& theFaceIter, Standard_Integer& theAccessorNb) const
{
  const quorvane::handle<MeshData_Data> aMesh = meshOf(theFaceIter);
  if (aMesh.IsNull())
  {
    RWGltf_CafWriter::saveNormals(theGltfFace, theBinFile, theFaceIter, theAccessorNb);
    return;
  }
  if (!aMesh->IsPerNode(aMesh->myNormals))
    return;
  RWGltf_GltfAccessor& anAcc = theGltfFace.NodeNorm;
  initAccessor(anAcc, theAccessorNb, aMesh->myPositions.Length(), offsetInView(theBinFile, myBuffViewNorm), RWGltf_GltfAccessorLayout_Vec3,
               RWGltf_GltfAccessorCompType_Float32);
  const gp_Trsf& aTrsf = theFaceIter.Transformation();
  const bool toReverse = isReversed(theFaceIter);
  for (const NCollection_Vec3<float>& aNormal : aMesh->myNormals)
  {
    Graphic3d_Vec3 aVec = aNormal;
    if (aNormal.Modulus() != 0.0f)
    {
      gp_XYZ aDir(aNormal.x(), aNormal.y(), aNormal.z());
      aDir.Normalize();
      aTrsf.TransformsVector(aDir);
      aDir.Normalize();
      if (toReverse)
        aDir.Reverse();
      aVec.SetValues(float(aDir.X()), float(aDir.Y()), float(aDir.Z()));
    }
    myCSTrsf.TransformNormal(aVec);
    writeValue(theBinFile, aVec);
  }
}

void GltfWriter::WriterCafContext::saveTextCoords(RWGltf_GltfFace& theGltfFace, std::ostream& theBinFile,
                                                  const RWMesh_FaceIterator& theFaceIter,
                                                  Standard_Integer& theAccessorNb) const
{
  const quorvane::handle<MeshData_Data> aMesh = meshOf(theFaceIter);
  if (aMesh.IsNull())
  {
    RWGltf_CafWriter::saveTextCoords(theGltfFace, theBinFile, theFaceIter, theAccessorNb);
    return;
  }
  if (!aMesh->IsPerNode(aMesh->myUVs) || !toExportUV(theGltfFace.Style))
    return;
  RWGltf_GltfAccessor& anAcc = theGltfFace.NodeUV;
  initAccessor(anAcc, theAccessorNb, aMesh->myPositions.Length(), offsetInView(theBinFile, myBuffViewTextCoord), RWGltf_GltfAccessorLayout_Vec2,
               RWGltf_GltfAccessorCompType_Float32);
  for (const NCollection_Vec2<float>& anUV : aMesh->myUVs)
  {
    writeValue(theBinFile, anUV.x());
    writeValue(theBinFile, 1.0f - anUV.y());
  }
}

void GltfWriter::WriterCafContext::saveIndices(RWGltf_GltfFace& theGltfFace, std::ostream& theBinFile,
                                               const RWMesh_FaceIterator& theFaceIter, Standard_Integer& theAccessorNb)
{
  const quorvane::handle<MeshData_Data> aMesh = meshOf(theFaceIter);
  if (aMesh.IsNull())
  {
    RWGltf_CafWriter::saveIndices(theGltfFace, theBinFile, theFaceIter, theAccessorNb);
    return;
  }
  const bool toFlip = (theFaceIter.Transformation().VectorialPart().Determinant() < 0.0) != isReversed(theFaceIter);
  Standard_Integer aNbTris = 0, aNbQuads = 0;
  aMesh->NbElements(aNbTris, aNbQuads);
  const bool isShort = theGltfFace.NodePos.Count <= 65535;
  initAccessor(theGltfFace.Indices, theAccessorNb, int64_t(aNbTris) * 3 + int64_t(aNbQuads) * 6,
               offsetInView(theBinFile, myBuffViewInd), RWGltf_GltfAccessorLayout_Scalar,
               isShort ? RWGltf_GltfAccessorCompType_UInt16 : RWGltf_GltfAccessorCompType_UInt32);
  auto writeIndex = [&](const int theIndex) {
    if (isShort)
      writeValue(theBinFile, uint16_t(theIndex));
    else
      writeValue(theBinFile, uint32_t(theIndex));
  };
  for (const NCollection_Vec4<int>& anElem : aMesh->myElements)
  {
    NCollection_Vec4<int> aNodes = anElem;
    if (toFlip)
      aNodes = aNodes.w() == -1 ? NCollection_Vec4<int>(aNodes.x(), aNodes.z(), aNodes.y(), -1)
                                : NCollection_Vec4<int>(aNodes.x(), aNodes.w(), aNodes.z(), aNodes.y());
    writeIndex(aNodes.x());
    writeIndex(aNodes.y());
    writeIndex(aNodes.z());
    if (aNodes.w() != -1)
    {
      writeIndex(aNodes.x());
      writeIndex(aNodes.z());
      writeIndex(aNodes.w());
    }
  }
  if (isShort)
    padIndices(theBinFile);
}
