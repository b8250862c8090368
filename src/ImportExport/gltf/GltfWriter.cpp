#include <gltf/GltfWriter.h>

#include <MeshData_Data.h>
#include <common/MeshWriterTools.h>

#include <Graphic3d_MaterialAspect.hxx>
#include <Interface_Static.hxx>
#include <RWGltf_GltfMaterialMap.hxx>
#include <TopoDS_Face.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
  const int THE_ITEMS_PER_BLOCK = 8192;

  //! The bytes of a block of accessor items, and the bounds of positions.
  struct BinBlock
  {
    std::vector<char> Bytes;
    Graphic3d_Vec3 Min;
    Graphic3d_Vec3 Max;
    bool HasBounds = false;
    int NbNonFinite = 0;

    template <class T>
    void Put(const T& theValue)
    {
      const char* aBytes = reinterpret_cast<const char*>(&theValue);
      Bytes.insert(Bytes.end(), aBytes, aBytes + sizeof(T));
    }

    //! Widens the bounds as a fold in item order does (the later of equal values wins).
    void AddBounds(const Graphic3d_Vec3& theMin, const Graphic3d_Vec3& theMax)
    {
      Min = HasBounds ? Min.cwiseMin(theMin) : theMin;
      Max = HasBounds ? Max.cwiseMax(theMax) : theMax;
      HasBounds = true;
    }
  };

  size_t HeldBytes(const BinBlock& theBlock) { return theBlock.Bytes.capacity(); }

  //! Items 0 .. theNbItems - 1 of an accessor: theEncode(block, item) puts
  //! each into a block, blocks are encoded on all threads and, in order,
  //! handed to theDone(block) and written to theStream.
  template <class EncodeFunc, class DoneFunc>
  void writeItems(std::ostream& theStream, const int theNbItems, const EncodeFunc& theEncode, const DoneFunc& theDone)
  {
    const int aNbBlocks = (theNbItems + THE_ITEMS_PER_BLOCK - 1) / THE_ITEMS_PER_BLOCK;
    int aFailed = -1;
    MeshWriterTools::WriteBlocksInOrder(aNbBlocks, BinBlock(),
      [&](const int theBlock, BinBlock& theBin) {
        theBin.Bytes.clear();
        theBin.HasBounds = false;
        theBin.NbNonFinite = 0;
        const int anEnd = std::min((theBlock + 1) * THE_ITEMS_PER_BLOCK, theNbItems);
        for (int anItem = theBlock * THE_ITEMS_PER_BLOCK; anItem < anEnd; ++anItem)
          theEncode(theBin, anItem);
        return true;
      },
      [&](const int, const BinBlock& theBin) {
        theDone(theBin);
        theStream.write(theBin.Bytes.data(), std::streamsize(theBin.Bytes.size()));
        return true;
      },
      aFailed);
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

  //! Makes theVector a unit vector; false when it is zero or not finite.
  bool toUnit(gp_XYZ& theVector)
  {
    const double aLength = theVector.Modulus();
    if (!std::isfinite(aLength) || aLength <= 1.0e-30)
      return false;
    theVector /= aLength;
    return true;
  }

  //! Per node, the sum of the normals (area-weighted, by the winding) of the
  //! elements using it, for the nodes whose own normal is no direction.
  std::vector<gp_XYZ> elementNormalsAtNodes(const MeshData_Data& theMesh)
  {
    const int aNbNodes = theMesh.myPositions.Length();
    std::vector<gp_XYZ> aSums(size_t(aNbNodes), gp_XYZ(0.0, 0.0, 0.0));
    const auto aPoint = [&](const int theNode) {
      const NCollection_Vec3<float>& aPos = theMesh.myPositions.Value(theNode);
      return gp_XYZ(aPos.x(), aPos.y(), aPos.z());
    };
    const auto addTriangle = [&](const int theA, const int theB, const int theC) {
      const gp_XYZ aNormal = (aPoint(theB) - aPoint(theA)).Crossed(aPoint(theC) - aPoint(theA));
      for (const int aNode : {theA, theB, theC})
        aSums[size_t(aNode)] += aNormal;
    };
    for (const NCollection_Vec4<int>& anElem : theMesh.myElements)
    {
      bool isValid = true;
      for (int aCorner = 0; aCorner < (anElem[3] == -1 ? 3 : 4); ++aCorner)
        isValid = isValid && anElem[aCorner] >= 0 && anElem[aCorner] < aNbNodes;
      if (!isValid)
        continue;
      addTriangle(anElem[0], anElem[1], anElem[2]);
      if (anElem[3] != -1)
        addTriangle(anElem[0], anElem[2], anElem[3]);
    }
    return aSums;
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

GltfWriter::GltfWriter(const quorvane::handle<ZelDocument>& theDocument, const quorvane::handle<AIS_InteractiveContext>& theContext,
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
  const bool isDone = aWriter->Perform(myDocument->Document(), aRoots, &myExportedIds, aFileInfo, theProgress);
  if (aWriter->myNbNonFinite > 0)
  {
    MeshWriterTools::SendNonFiniteFail(thePath);
    return false;
  }
  return isDone;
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
  writeItems(theBinFile, aMesh->myPositions.Length(),
    [&](BinBlock& theBin, const int theNode) {
      const NCollection_Vec3<float>& aNode = aMesh->myPositions.Value(theNode);
      gp_XYZ aPos(aNode.x(), aNode.y(), aNode.z());
      aTrsf.Transforms(aPos);
      myCSTrsf.TransformPosition(aPos);
      Graphic3d_Vec3 aVec(float(aPos.X()), float(aPos.Y()), float(aPos.Z()));
      if (!std::isfinite(aVec.x()) || !std::isfinite(aVec.y()) || !std::isfinite(aVec.z()))
      {
        ++theBin.NbNonFinite;
        aVec = Graphic3d_Vec3(0.0f);
      }
      theBin.AddBounds(aVec, aVec);
      theBin.Put(aVec);
    },
    [&](const BinBlock& theBin) {
      myNbNonFinite += theBin.NbNonFinite;
      if (!theBin.HasBounds)
        return;
      anAcc.Min = anAcc.HasBounds ? anAcc.Min.cwiseMin(theBin.Min) : theBin.Min;
      anAcc.Max = anAcc.HasBounds ? anAcc.Max.cwiseMax(theBin.Max) : theBin.Max;
      anAcc.HasBounds = true;
    });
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
  // glTF normals are unit vectors: a node whose normal is no direction (zero,
  // or not a number) gets the normal of the elements around it, else the mean
  // normal of the mesh, else +Z.
  std::vector<gp_XYZ> anElemNormals;
  gp_XYZ aMeanNormal(0.0, 0.0, 1.0);
  for (const NCollection_Vec3<float>& aNormal : aMesh->myNormals)
  {
    gp_XYZ aDir(aNormal.x(), aNormal.y(), aNormal.z());
    if (!toUnit(aDir))
    {
      anElemNormals = elementNormalsAtNodes(*aMesh);
      aMeanNormal.SetCoord(0.0, 0.0, 0.0);
      for (const gp_XYZ& aNodeSum : anElemNormals)
        aMeanNormal += aNodeSum;
      if (!toUnit(aMeanNormal))
        aMeanNormal.SetCoord(0.0, 0.0, 1.0);
      break;
    }
  }
  writeItems(theBinFile, aMesh->myNormals.Length(),
    [&](BinBlock& theBin, const int theNode) {
      const NCollection_Vec3<float>& aNormal = aMesh->myNormals.Value(theNode);
      gp_XYZ aDir(aNormal.x(), aNormal.y(), aNormal.z());
      if (!toUnit(aDir))
      {
        aDir = anElemNormals[size_t(theNode)];
        if (!toUnit(aDir))
          aDir = aMeanNormal;
      }
      aTrsf.TransformsVector(aDir);
      if (!toUnit(aDir))
        aDir.SetCoord(0.0, 0.0, 1.0);
      if (toReverse)
        aDir.Reverse();
      Graphic3d_Vec3 aVec(float(aDir.X()), float(aDir.Y()), float(aDir.Z()));
      myCSTrsf.TransformNormal(aVec);
      theBin.Put(aVec);
    },
    [](const BinBlock&) {});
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
  writeItems(theBinFile, aMesh->myUVs.Length(),
    [&](BinBlock& theBin, const int theNode) {
      const NCollection_Vec2<float>& anUV = aMesh->myUVs.Value(theNode);
      const bool isFinite = std::isfinite(anUV.x()) && std::isfinite(anUV.y());
      theBin.Put(isFinite ? anUV.x() : 0.0f);
      theBin.Put(isFinite ? 1.0f - anUV.y() : 1.0f);
    },
    [](const BinBlock&) {});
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
  writeItems(theBinFile, aMesh->myElements.Length(),
    [&](BinBlock& theBin, const int theElem) {
      const auto putIndex = [&](const int theIndex) {
        if (isShort)
          theBin.Put(uint16_t(theIndex));
        else
          theBin.Put(uint32_t(theIndex));
      };
      NCollection_Vec4<int> aNodes = aMesh->myElements.Value(theElem);
      if (toFlip)
        aNodes = aNodes.w() == -1 ? NCollection_Vec4<int>(aNodes.x(), aNodes.z(), aNodes.y(), -1)
                                  : NCollection_Vec4<int>(aNodes.x(), aNodes.w(), aNodes.z(), aNodes.y());
      putIndex(aNodes.x());
      putIndex(aNodes.y());
      putIndex(aNodes.z());
      if (aNodes.w() != -1)
      {
        putIndex(aNodes.x());
        putIndex(aNodes.z());
        putIndex(aNodes.w());
      }
    },
    [](const BinBlock&) {});
  if (isShort)
    padIndices(theBinFile);
}
