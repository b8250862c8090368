#include <RWGltf_CafWriter.hxx>

#include <Geom_Surface.hxx>
#include <Graphic3d_Vec2.hxx>

#include <Message.hxx>
#include <Message_ProgressSentry.hxx>
#include <NCollection_DataMap.hxx>
#include <OSD_FileTransaction.hxx>
#include <OSD_OpenFile.hxx>
#include <RWGltf_GltfMaterialMap.hxx>
#include <RWGltf_GltfPrimitiveMode.hxx>
#include <TDataStd_Name.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFPrs_DocumentExplorer.hxx>
#include <gp_Quaternion.hxx>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace
{
  typedef rapidjson::Writer<rapidjson::StringBuffer> JsonWriter;

  //! A node of the written scene.
  struct SceneNode
  {
    TCollection_AsciiString Name;
    gp_Trsf Trsf;
    Standard_Integer Parent = -1;
    Standard_Integer Mesh = -1;
    std::vector<Standard_Integer> Children;
    Standard_Integer NewIndex = -1; //!< index in the file; -1 when left out
  };

  //! A primitive: a face and its material.
  struct Primitive
  {
    Standard_Integer Face;
    Standard_Integer Material;
  };

  struct MeshRecord
  {
    TCollection_AsciiString Name;
    std::vector<Primitive> Primitives;
    Standard_Integer NewIndex = -1;
  };

  //! Key of a mesh: a part shown with one style.
  struct MeshKey
  {
    TDF_Label Label;
    XCAFPrs_Style Style;

    static Standard_Integer HashCode(const MeshKey& theKey, const Standard_Integer theUpper)
    {
      return ::HashCode(Standard_Integer(theKey.Label.Tag() * 31 + XCAFPrs_Style::HashCode(theKey.Style, IntegerLast())), theUpper);
    }
    static Standard_Boolean IsEqual(const MeshKey& theKey1, const MeshKey& theKey2)
    {
      return theKey1.Label == theKey2.Label && theKey1.Style.IsEqual(theKey2.Style);
    }
  };

  TCollection_AsciiString labelName(const TDF_Label& theLabel)
  {
    quorvane::handle<TDataStd_Name> aName;
    if (!theLabel.IsNull() && theLabel.FindAttribute(TDataStd_Name::GetID(), aName))
      return TCollection_AsciiString(aName->Get());
    return TCollection_AsciiString();
  }

  void writeString(JsonWriter& theWriter, const TCollection_AsciiString& theText)
  {
    theWriter.String(theText.ToCString(), rapidjson::SizeType(theText.Length()));
  }

  void writeNumbers(JsonWriter& theWriter, const char* theKey, const double* theValues, const int theNb)
  {
    theWriter.Key(theKey);
    theWriter.StartArray();
    for (int i = 0; i < theNb; ++i)
      theWriter.Double(theValues[i]);
    theWriter.EndArray();
  }

  template <class T>
  void writeValue(std::ostream& theStream, const T& theValue)
  {
    theStream.write(reinterpret_cast<const char*>(&theValue), sizeof(T));
  }

  //! The file name of thePath without its folder.
  TCollection_AsciiString fileName(const TCollection_AsciiString& thePath)
  {
    const Standard_Integer aSlash = Max(thePath.SearchFromEnd("/"), thePath.SearchFromEnd("\\"));
    return aSlash > 0 ? thePath.SubString(aSlash + 1, thePath.Length()) : thePath;
  }

  //! thePath without its extension.
  TCollection_AsciiString stripExtension(const TCollection_AsciiString& thePath)
  {
    const Standard_Integer aDot = thePath.SearchFromEnd(".");
    const Standard_Integer aSlash = Max(thePath.SearchFromEnd("/"), thePath.SearchFromEnd("\\"));
    return aDot > aSlash + 1 ? thePath.SubString(1, aDot - 1) : thePath;
  }

  void sendFail(const TCollection_AsciiString& theText)
  {
    Message::DefaultMessenger()->Send(theText, Message_Fail);
  }

  //! "File '<path>' cannot be <what>" with the system's reason.
  void sendFileFail(const TCollection_AsciiString& thePath, const char* theWhat, const int theErrno)
  {
    sendFail(OSD_FileTransaction::WithReason(TCollection_AsciiString("File '") + thePath + "' cannot be " + theWhat,
                                             theErrno));
  }
}

RWGltf_CafWriter::RWGltf_CafWriter(const TCollection_AsciiString& theFile, const Standard_Boolean theIsBinary)
: myFile(theFile),
  myTrsfFormat(RWGltf_WriterTrsfFormat_Compact),
  myIsBinary(theIsBinary),
  myIsForcedUVExport(Standard_False)
{
  myCSTrsf.SetOutputLengthUnit(1.0);
  myCSTrsf.SetOutputCoordinateSystem(RWMesh_CoordinateSystem_glTF);
  if (!myIsBinary)
  {
    myBinFileNameFull = stripExtension(theFile) + ".bin";
    myBinFileNameShort = fileName(myBinFileNameFull);
  }
}

RWGltf_CafWriter::~RWGltf_CafWriter()
{
}

bool RWGltf_CafWriter::toExportUV(const XCAFPrs_Style& theStyle) const
{
  return myIsForcedUVExport || RWGltf_GltfMaterialMap::HasTextures(theStyle.Material());
}

void RWGltf_CafWriter::saveNodes(RWGltf_GltfFace& theGltfFace, std::ostream& theBinFile,
                                 const RWMesh_FaceIterator& theFaceIter, Standard_Integer& theAccessorNb) const
{
  initAccessor(theGltfFace.NodePos, theAccessorNb, theFaceIter.NbNodes(), offsetInView(theBinFile, myBuffViewPos),
               RWGltf_GltfAccessorLayout_Vec3, RWGltf_GltfAccessorCompType_Float32);
  for (Standard_Integer aNode = theFaceIter.NodeLower(); aNode <= theFaceIter.NodeUpper(); ++aNode)
  {
    gp_XYZ aPos = theFaceIter.NodeTransformed(aNode);
    myCSTrsf.TransformPosition(aPos);
    const Graphic3d_Vec3 aVec(float(aPos.X()), float(aPos.Y()), float(aPos.Z()));
    if (!theGltfFace.NodePos.HasBounds)
    {
      theGltfFace.NodePos.Min = aVec;
      theGltfFace.NodePos.Max = aVec;
      theGltfFace.NodePos.HasBounds = true;
    }
    theGltfFace.NodePos.Min = theGltfFace.NodePos.Min.cwiseMin(aVec);
    theGltfFace.NodePos.Max = theGltfFace.NodePos.Max.cwiseMax(aVec);
    writeValue(theBinFile, aVec);
  }
}

void RWGltf_CafWriter::saveNormals(RWGltf_GltfFace& theGltfFace, std::ostream& theBinFile,
                                   RWMesh_FaceIterator& theFaceIter, Standard_Integer& theAccessorNb) const
{
  if (!theFaceIter.HasNormals())
    return;
  initAccessor(theGltfFace.NodeNorm, theAccessorNb, theFaceIter.NbNodes(), offsetInView(theBinFile, myBuffViewNorm),
               RWGltf_GltfAccessorLayout_Vec3, RWGltf_GltfAccessorCompType_Float32);
  for (Standard_Integer aNode = theFaceIter.NodeLower(); aNode <= theFaceIter.NodeUpper(); ++aNode)
  {
    const gp_Dir aDir = theFaceIter.NormalTransformed(aNode);
    Graphic3d_Vec3 aVec(float(aDir.X()), float(aDir.Y()), float(aDir.Z()));
    myCSTrsf.TransformNormal(aVec);
    writeValue(theBinFile, aVec);
  }
}

void RWGltf_CafWriter::saveTextCoords(RWGltf_GltfFace& theGltfFace, std::ostream& theBinFile,
                                      const RWMesh_FaceIterator& theFaceIter, Standard_Integer& theAccessorNb) const
{
  if (!theFaceIter.HasTexCoords() || !toExportUV(theGltfFace.Style))
    return;
  initAccessor(theGltfFace.NodeUV, theAccessorNb, theFaceIter.NbNodes(), offsetInView(theBinFile, myBuffViewTextCoord),
               RWGltf_GltfAccessorLayout_Vec2, RWGltf_GltfAccessorCompType_Float32);
  for (Standard_Integer aNode = theFaceIter.NodeLower(); aNode <= theFaceIter.NodeUpper(); ++aNode)
  {
    const gp_Pnt2d aUV = theFaceIter.NodeTexCoord(aNode);
    writeValue(theBinFile, Graphic3d_Vec2(float(aUV.X()), float(1.0 - aUV.Y())));
  }
}

void RWGltf_CafWriter::saveIndices(RWGltf_GltfFace& theGltfFace, std::ostream& theBinFile,
                                   const RWMesh_FaceIterator& theFaceIter, Standard_Integer& theAccessorNb)
{
  const bool isShort = theGltfFace.NodePos.Count <= 65535;
  initAccessor(theGltfFace.Indices, theAccessorNb, int64_t(theFaceIter.NbTriangles()) * 3,
               offsetInView(theBinFile, myBuffViewInd), RWGltf_GltfAccessorLayout_Scalar,
               isShort ? RWGltf_GltfAccessorCompType_UInt16 : RWGltf_GltfAccessorCompType_UInt32);
  const Standard_Integer aLower = theFaceIter.NodeLower();
  for (Standard_Integer aTri = theFaceIter.ElemLower(); aTri <= theFaceIter.ElemUpper(); ++aTri)
  {
    const Poly_Triangle aTriangle = theFaceIter.TriangleOriented(aTri);
    for (Standard_Integer aCorner = 1; aCorner <= 3; ++aCorner)
    {
      const Standard_Integer anIndex = aTriangle.Value(aCorner) - aLower;
      if (isShort)
        writeValue(theBinFile, uint16_t(anIndex));
      else
        writeValue(theBinFile, uint32_t(anIndex));
    }
  }
  if (isShort)
    padIndices(theBinFile);
}

Standard_Boolean RWGltf_CafWriter::Perform(const quorvane::handle<TDocStd_Document>& theDocument,
                                           const TColStd_IndexedDataMapOfStringString& theFileInfo,
                                           const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  TDF_LabelSequence aRoots;
  if (!theDocument.IsNull())
    XCAFDoc_DocumentTool::ShapeTool(theDocument->Main())->GetFreeShapes(aRoots);
  return Perform(theDocument, aRoots, nullptr, theFileInfo, theProgress);
}

Standard_Boolean RWGltf_CafWriter::Perform(const quorvane::handle<TDocStd_Document>& theDocument,
                                           const TDF_LabelSequence& theRootLabels,
                                           const NCollection_Map<TCollection_AsciiString>* theLabelFilter,
                                           const TColStd_IndexedDataMapOfStringString& theFileInfo,
                                           const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  if (theDocument.IsNull())
  {
    sendFail("glTF writer: no document to write.");
    return Standard_False;
  }
  Message_ProgressSentry aPS(theProgress, "Writing glTF file", 0, 6, 1);

  // scene graph, meshes and faces
  std::vector<SceneNode> aNodes;
  std::vector<MeshRecord> aMeshes;
  std::vector<RWGltf_GltfFace> aFaces;
  NCollection_DataMap<TCollection_AsciiString, Standard_Integer> aNodeById;
  NCollection_DataMap<MeshKey, Standard_Integer, MeshKey> aMeshByKey;
  NCollection_DataMap<TopoDS_Shape, Standard_Integer, TopTools_ShapeMapHasher> aFaceByShape;
  RWGltf_GltfMaterialMap aMaterials;
  for (XCAFPrs_DocumentExplorer anExp(theDocument, theRootLabels, XCAFPrs_DocumentExplorerFlags_None);
       anExp.More(); anExp.Next())
  {
    const XCAFPrs_DocumentNode& aDocNode = anExp.Current();
    if (!aDocNode.IsAssembly && theLabelFilter != nullptr && !theLabelFilter->Contains(aDocNode.Id))
      continue;
    SceneNode aNode;
    aNode.Name = labelName(aDocNode.Label);
    if (aNode.Name.IsEmpty())
      aNode.Name = labelName(aDocNode.RefLabel);
    aNode.Trsf = aDocNode.LocalLocation.Transformation();
    myCSTrsf.TransformTransformation(aNode.Trsf);
    const Standard_Integer aSlash = aDocNode.Id.SearchFromEnd("/");
    if (aSlash > 1)
    {
      if (const Standard_Integer* aParent = aNodeById.Seek(aDocNode.Id.SubString(1, aSlash - 1)))
        aNode.Parent = *aParent;
    }
    if (!aDocNode.IsAssembly)
    {
      const MeshKey aKey = {aDocNode.RefLabel, aDocNode.Style};
      if (const Standard_Integer* anOldMesh = aMeshByKey.Seek(aKey))
      {
        aNode.Mesh = *anOldMesh;
      }
      else
      {
        MeshRecord aMesh;
        aMesh.Name = labelName(aDocNode.RefLabel);
        for (RWMesh_FaceIterator aFaceIter(aDocNode.RefLabel, TopLoc_Location(), Standard_True, aDocNode.Style);
             aFaceIter.More(); aFaceIter.Next())
        {
          XCAFPrs_Style aStyle = aFaceIter.FaceStyle();
          if (aStyle.Material().IsNull() && !aStyle.IsSetColorSurf())
            aStyle = myDefaultStyle;
          Standard_Integer aFaceIndex = -1;
          if (const Standard_Integer* anOld = aFaceByShape.Seek(aFaceIter.Face()))
          {
            aFaceIndex = *anOld;
          }
          else
          {
            aFaceIndex = Standard_Integer(aFaces.size());
            RWGltf_GltfFace aFace;
            aFace.Shape = aFaceIter.Face();
            aFace.Style = aStyle;
            aFaces.push_back(aFace);
            aFaceByShape.Bind(aFaceIter.Face(), aFaceIndex);
          }
          aMesh.Primitives.push_back(Primitive{aFaceIndex, aMaterials.AddMaterial(aStyle)});
        }
        aNode.Mesh = Standard_Integer(aMeshes.size());
        aMeshByKey.Bind(aKey, aNode.Mesh);
        aMeshes.push_back(aMesh);
      }
    }
    const Standard_Integer aNodeIndex = Standard_Integer(aNodes.size());
    if (aNode.Parent >= 0)
      aNodes[size_t(aNode.Parent)].Children.push_back(aNodeIndex);
    aNodeById.Bind(aDocNode.Id, aNodeIndex);
    aNodes.push_back(aNode);
  }
  aPS.Next();

  // Every file goes beside its target and replaces it only when the whole
  // output is written; the buffer of a GLB is a scratch file copied into it.
  OSD_FileTransaction aTransaction;
  const TCollection_AsciiString aMainPath = aTransaction.Add(myFile);
  if (aMainPath.IsEmpty())
  {
    sendFileFail(myFile, "created", aTransaction.Error());
    return Standard_False;
  }
  const TCollection_AsciiString aBinPath =
    myIsBinary ? aTransaction.AddScratch(myFile) : aTransaction.Add(myBinFileNameFull);
  const TCollection_AsciiString& aBinName = myIsBinary ? myFile : myBinFileNameFull;

  // binary data: all positions, then normals, texture coordinates, indices
  std::ofstream aBinFile;
  if (!aBinPath.IsEmpty())
    OSD_OpenStream(aBinFile, aBinPath.ToCString(), std::ios::out | std::ios::binary | std::ios::trunc);
  if (!aBinFile.is_open() || !aBinFile.good())
  {
    sendFileFail(aBinName, "created", aBinPath.IsEmpty() ? aTransaction.Error() : errno);
    return Standard_False;
  }
  Standard_Integer anAccessorNb = 0;
  // one buffer view per kind of data; faces without nodes get nothing more
  auto writeView = [&](RWGltf_GltfBufferView& theView, const auto& theSave) {
    theView.ByteOffset = int64_t(aBinFile.tellp());
    for (RWGltf_GltfFace& aFace : aFaces)
    {
      RWMesh_FaceIterator aFaceIter(aFace.Shape, aFace.Style);
      if (aFaceIter.More() && (&theView == &myBuffViewPos || aFace.NodePos.Count > 0))
        theSave(aFace, aFaceIter);
    }
    theView.ByteLength = int64_t(aBinFile.tellp()) - theView.ByteOffset;
  };
  writeView(myBuffViewPos, [&](RWGltf_GltfFace& theFace, RWMesh_FaceIterator& theIter) {
    saveNodes(theFace, aBinFile, theIter, anAccessorNb);
  });
  aPS.Next();
  writeView(myBuffViewNorm, [&](RWGltf_GltfFace& theFace, RWMesh_FaceIterator& theIter) {
    saveNormals(theFace, aBinFile, theIter, anAccessorNb);
  });
  writeView(myBuffViewTextCoord, [&](RWGltf_GltfFace& theFace, RWMesh_FaceIterator& theIter) {
    saveTextCoords(theFace, aBinFile, theIter, anAccessorNb);
  });
  aPS.Next();
  writeView(myBuffViewInd, [&](RWGltf_GltfFace& theFace, RWMesh_FaceIterator& theIter) {
    saveIndices(theFace, aBinFile, theIter, anAccessorNb);
  });
  aPS.Next();
  if (!aPS.More())
    return Standard_False;

  // images: inside the binary buffer of a GLB, files beside a glTF
  std::vector<RWGltf_GltfBufferView> anImageViews(size_t(aMaterials.NbImages()));
  std::vector<TCollection_AsciiString> anImageUris(size_t(aMaterials.NbImages()));
  std::vector<TCollection_AsciiString> anImageMimes(size_t(aMaterials.NbImages()));
  for (Standard_Integer anImage = 0; anImage < aMaterials.NbImages(); ++anImage)
  {
    quorvane::handle<Image_Texture> aTexture = aMaterials.Image(anImage);
    const TCollection_AsciiString aFormat = aTexture->ProbeImageFileFormat();
    if (aFormat != "png" && aFormat != "jpg")
    {
      Message::DefaultMessenger()->Send(TCollection_AsciiString("glTF writer: texture '") + aTexture->TextureId()
                                        + "' is neither PNG nor JPEG; skipped.", Message_Warning);
      continue;
    }
    anImageMimes[size_t(anImage)] = aTexture->MimeType();
    if (myIsBinary)
    {
      RWGltf_GltfBufferView& aView = anImageViews[size_t(anImage)];
      aView.ByteOffset = int64_t(aBinFile.tellp());
      if (!aTexture->WriteImage(aBinFile, aTexture->TextureId()))
        continue;
      aView.ByteLength = int64_t(aBinFile.tellp()) - aView.ByteOffset;
      aView.Id = anImage;
      while (int64_t(aBinFile.tellp()) % 4 != 0)
        aBinFile.put('\0');
    }
    else
    {
      const TCollection_AsciiString aName = fileName(stripExtension(myFile)) + "_image"
                                          + TCollection_AsciiString(anImage) + "." + aFormat;
      const Standard_Integer aSlash = Max(myFile.SearchFromEnd("/"), myFile.SearchFromEnd("\\"));
      const TCollection_AsciiString aFolder = aSlash > 0 ? myFile.SubString(1, aSlash) : TCollection_AsciiString();
      const TCollection_AsciiString anImagePath = aTransaction.Add(aFolder + aName);
      if (!anImagePath.IsEmpty() && aTexture->WriteImage(anImagePath))
        anImageUris[size_t(anImage)] = aName;
      else
        aTransaction.Drop(anImagePath);
    }
  }
  const int64_t aBinLength = int64_t(aBinFile.tellp());
  aBinFile.close();
  if (aBinFile.fail() || aBinLength < 0)
  {
    sendFileFail(aBinName, "written", errno);
    return Standard_False;
  }
  if (aBinLength == 0 && !myIsBinary)
    aTransaction.Drop(aBinPath);

  // accessors with data keep their order; empty ones are dropped
  std::vector<const RWGltf_GltfAccessor*> anAccessors(size_t(anAccessorNb), nullptr);
  std::vector<Standard_Integer> anAccessorViews(size_t(anAccessorNb), -1);
  for (const RWGltf_GltfFace& aFace : aFaces)
  {
    const RWGltf_GltfAccessor* aList[4] = {&aFace.NodePos, &aFace.NodeNorm, &aFace.NodeUV, &aFace.Indices};
    for (int aKind = 0; aKind < 4; ++aKind)
    {
      if (aList[aKind]->Id >= 0 && aList[aKind]->Id < anAccessorNb && aList[aKind]->Count > 0)
      {
        anAccessors[size_t(aList[aKind]->Id)] = aList[aKind];
        anAccessorViews[size_t(aList[aKind]->Id)] = aKind;
      }
    }
  }
  std::vector<Standard_Integer> aNewAccessor(size_t(anAccessorNb), -1);
  Standard_Integer aNbAccessors = 0;
  for (size_t i = 0; i < anAccessors.size(); ++i)
  {
    if (anAccessors[i] != nullptr)
      aNewAccessor[i] = aNbAccessors++;
  }
  const RWGltf_GltfBufferView* aDataViews[4] = {&myBuffViewPos, &myBuffViewNorm, &myBuffViewTextCoord, &myBuffViewInd};
  std::vector<Standard_Integer> aNewView(4 + anImageViews.size(), -1);
  Standard_Integer aNbViews = 0;
  for (int aKind = 0; aKind < 4; ++aKind)
  {
    if (aDataViews[aKind]->ByteLength > 0)
      aNewView[size_t(aKind)] = aNbViews++;
  }
  for (size_t i = 0; i < anImageViews.size(); ++i)
  {
    if (anImageViews[i].Id >= 0 && anImageViews[i].ByteLength > 0)
      aNewView[4 + i] = aNbViews++;
  }
  auto isValidFace = [&](const Standard_Integer theFace) {
    const RWGltf_GltfFace& aFace = aFaces[size_t(theFace)];
    return aFace.NodePos.Id >= 0 && aNewAccessor[size_t(aFace.NodePos.Id)] >= 0 && aFace.Indices.Id >= 0
        && aNewAccessor[size_t(aFace.Indices.Id)] >= 0;
  };
  Standard_Integer aNbMeshes = 0;
  for (MeshRecord& aMesh : aMeshes)
  {
    for (const Primitive& aPrim : aMesh.Primitives)
    {
      if (isValidFace(aPrim.Face))
      {
        aMesh.NewIndex = aNbMeshes++;
        break;
      }
    }
  }
  // a node is kept when it shows a mesh or keeps a child; children come after parents
  for (size_t i = aNodes.size(); i-- > 0;)
  {
    SceneNode& aNode = aNodes[i];
    bool isKept = aNode.Mesh >= 0 && aMeshes[size_t(aNode.Mesh)].NewIndex >= 0;
    for (Standard_Integer aChild : aNode.Children)
      isKept = isKept || aNodes[size_t(aChild)].NewIndex == 0;
    aNode.NewIndex = isKept ? 0 : -1;
  }
  Standard_Integer aNbNodes = 0;
  for (SceneNode& aNode : aNodes)
  {
    if (aNode.NewIndex == 0)
      aNode.NewIndex = aNbNodes++;
  }
  std::vector<bool> anUsedImages(anImageViews.size(), false);
  for (size_t i = 0; i < anImageViews.size(); ++i)
    anUsedImages[i] = myIsBinary ? aNewView[4 + i] >= 0 : !anImageUris[i].IsEmpty();
  std::vector<Standard_Integer> aNewImage(anImageViews.size(), -1);
  Standard_Integer aNbImages = 0;
  for (size_t i = 0; i < anImageViews.size(); ++i)
  {
    if (anUsedImages[i])
      aNewImage[i] = aNbImages++;
  }

  // a textured material on a primitive without texture coordinates is
  // invalid: such primitives get a copy of the material without textures
  std::vector<Standard_Integer> aTwinOf(size_t(aMaterials.NbMaterials()), -1);
  std::vector<Standard_Integer> aTwinSources;
  for (MeshRecord& aMesh : aMeshes)
  {
    for (Primitive& aPrim : aMesh.Primitives)
    {
      const RWGltf_GltfFace& aFace = aFaces[size_t(aPrim.Face)];
      const bool hasUV = aFace.NodeUV.Id >= 0 && aNewAccessor[size_t(aFace.NodeUV.Id)] >= 0;
      if (hasUV || !RWGltf_GltfMaterialMap::HasTextures(aMaterials.Material(aPrim.Material).Material()))
        continue;
      Standard_Integer& aTwin = aTwinOf[size_t(aPrim.Material)];
      if (aTwin < 0)
      {
        aTwin = aMaterials.NbMaterials() + Standard_Integer(aTwinSources.size());
        aTwinSources.push_back(aPrim.Material);
      }
      aPrim.Material = aTwin;
    }
  }

  // the JSON description
  rapidjson::StringBuffer aBuffer;
  JsonWriter aWriter(aBuffer);
  aWriter.StartObject();
  aWriter.Key("asset");
  aWriter.StartObject();
  aWriter.Key("generator");
  aWriter.String("Quorvane glTF writer");
  aWriter.Key("version");
  aWriter.String("2.0");
  if (!theFileInfo.IsEmpty())
  {
    aWriter.Key("extras");
    aWriter.StartObject();
    for (TColStd_IndexedDataMapOfStringString::Iterator anIter(theFileInfo); anIter.More(); anIter.Next())
    {
      writeString(aWriter, TCollection_AsciiString(anIter.Key()));
      writeString(aWriter, TCollection_AsciiString(anIter.Value()));
    }
    aWriter.EndObject();
  }
  aWriter.EndObject();

  if (aNbNodes > 0)
  {
    aWriter.Key("scene");
    aWriter.Int(0);
    aWriter.Key("scenes");
    aWriter.StartArray();
    aWriter.StartObject();
    aWriter.Key("nodes");
    aWriter.StartArray();
    for (const SceneNode& aNode : aNodes)
    {
      if (aNode.NewIndex >= 0 && (aNode.Parent < 0 || aNodes[size_t(aNode.Parent)].NewIndex < 0))
        aWriter.Int(aNode.NewIndex);
    }
    aWriter.EndArray();
    aWriter.EndObject();
    aWriter.EndArray();

    aWriter.Key("nodes");
    aWriter.StartArray();
    for (const SceneNode& aNode : aNodes)
    {
      if (aNode.NewIndex < 0)
        continue;
      aWriter.StartObject();
      if (!aNode.Name.IsEmpty())
      {
        aWriter.Key("name");
        writeString(aWriter, aNode.Name);
      }
      if (aNode.Mesh >= 0 && aMeshes[size_t(aNode.Mesh)].NewIndex >= 0)
      {
        aWriter.Key("mesh");
        aWriter.Int(aMeshes[size_t(aNode.Mesh)].NewIndex);
      }
      bool hasChildren = false;
      for (Standard_Integer aChild : aNode.Children)
        hasChildren = hasChildren || aNodes[size_t(aChild)].NewIndex >= 0;
      if (hasChildren)
      {
        aWriter.Key("children");
        aWriter.StartArray();
        for (Standard_Integer aChild : aNode.Children)
        {
          if (aNodes[size_t(aChild)].NewIndex >= 0)
            aWriter.Int(aNodes[size_t(aChild)].NewIndex);
        }
        aWriter.EndArray();
      }
      const gp_Trsf& aTrsf = aNode.Trsf;
      if (aTrsf.Form() != gp_Identity)
      {
        const gp_XYZ& aTransl = aTrsf.TranslationPart();
        const gp_Quaternion aRot = aTrsf.GetRotation();
        const double aScale = aTrsf.ScaleFactor();
        if (myTrsfFormat == RWGltf_WriterTrsfFormat_Mat4)
        {
          double aMat[16];
          for (int aCol = 0; aCol < 4; ++aCol)
          {
            for (int aRow = 0; aRow < 3; ++aRow)
              aMat[aCol * 4 + aRow] = aTrsf.Value(aRow + 1, aCol + 1);
            aMat[aCol * 4 + 3] = aCol == 3 ? 1.0 : 0.0;
          }
          writeNumbers(aWriter, "matrix", aMat, 16);
        }
        else
        {
          const bool isTRS = myTrsfFormat == RWGltf_WriterTrsfFormat_TRS;
          const double aRotValues[4] = {aRot.X(), aRot.Y(), aRot.Z(), aRot.W()};
          const double aTranslValues[3] = {aTransl.X(), aTransl.Y(), aTransl.Z()};
          const double aScaleValues[3] = {aScale, aScale, aScale};
          if (isTRS || std::abs(aRot.W()) < 1.0 - 1.0e-15)
            writeNumbers(aWriter, "rotation", aRotValues, 4);
          if (isTRS || aScale != 1.0)
            writeNumbers(aWriter, "scale", aScaleValues, 3);
          if (isTRS || aTransl.SquareModulus() > 0.0)
            writeNumbers(aWriter, "translation", aTranslValues, 3);
        }
      }
      aWriter.EndObject();
    }
    aWriter.EndArray();
  }

  if (aNbMeshes > 0)
  {
    aWriter.Key("meshes");
    aWriter.StartArray();
    for (const MeshRecord& aMesh : aMeshes)
    {
      if (aMesh.NewIndex < 0)
        continue;
      aWriter.StartObject();
      if (!aMesh.Name.IsEmpty())
      {
        aWriter.Key("name");
        writeString(aWriter, aMesh.Name);
      }
      aWriter.Key("primitives");
      aWriter.StartArray();
      for (const Primitive& aPrim : aMesh.Primitives)
      {
        if (!isValidFace(aPrim.Face))
          continue;
        const RWGltf_GltfFace& aFace = aFaces[size_t(aPrim.Face)];
        aWriter.StartObject();
        aWriter.Key("attributes");
        aWriter.StartObject();
        aWriter.Key("POSITION");
        aWriter.Int(aNewAccessor[size_t(aFace.NodePos.Id)]);
        if (aFace.NodeNorm.Id >= 0 && aNewAccessor[size_t(aFace.NodeNorm.Id)] >= 0)
        {
          aWriter.Key("NORMAL");
          aWriter.Int(aNewAccessor[size_t(aFace.NodeNorm.Id)]);
        }
        if (aFace.NodeUV.Id >= 0 && aNewAccessor[size_t(aFace.NodeUV.Id)] >= 0)
        {
          aWriter.Key("TEXCOORD_0");
          aWriter.Int(aNewAccessor[size_t(aFace.NodeUV.Id)]);
        }
        aWriter.EndObject();
        aWriter.Key("indices");
        aWriter.Int(aNewAccessor[size_t(aFace.Indices.Id)]);
        aWriter.Key("material");
        aWriter.Int(aPrim.Material);
        aWriter.Key("mode");
        aWriter.Int(RWGltf_GltfPrimitiveMode_Triangles);
        aWriter.EndObject();
      }
      aWriter.EndArray();
      aWriter.EndObject();
    }
    aWriter.EndArray();
  }

  if (aNbAccessors > 0)
  {
    aWriter.Key("accessors");
    aWriter.StartArray();
    for (size_t i = 0; i < anAccessors.size(); ++i)
    {
      const RWGltf_GltfAccessor* anAcc = anAccessors[i];
      if (anAcc == nullptr)
        continue;
      aWriter.StartObject();
      aWriter.Key("bufferView");
      aWriter.Int(aNewView[size_t(anAccessorViews[i])]);
      aWriter.Key("byteOffset");
      aWriter.Int64(anAcc->ByteOffset);
      aWriter.Key("componentType");
      aWriter.Int(anAcc->ComponentType);
      aWriter.Key("count");
      aWriter.Int64(anAcc->Count);
      aWriter.Key("type");
      aWriter.String(RWGltf_GltfAccessorTypeName(anAcc->Type));
      if (anAcc->HasBounds)
      {
        const double aMin[3] = {anAcc->Min.x(), anAcc->Min.y(), anAcc->Min.z()};
        const double aMax[3] = {anAcc->Max.x(), anAcc->Max.y(), anAcc->Max.z()};
        writeNumbers(aWriter, "max", aMax, 3);
        writeNumbers(aWriter, "min", aMin, 3);
      }
      aWriter.EndObject();
    }
    aWriter.EndArray();
  }

  if (aNbViews > 0)
  {
    aWriter.Key("bufferViews");
    aWriter.StartArray();
    const int aStrides[4] = {12, 12, 8, 0};
    for (int aKind = 0; aKind < 4; ++aKind)
    {
      if (aNewView[size_t(aKind)] < 0)
        continue;
      aWriter.StartObject();
      aWriter.Key("buffer");
      aWriter.Int(0);
      aWriter.Key("byteLength");
      aWriter.Int64(aDataViews[aKind]->ByteLength);
      aWriter.Key("byteOffset");
      aWriter.Int64(aDataViews[aKind]->ByteOffset);
      if (aStrides[aKind] != 0)
      {
        aWriter.Key("byteStride");
        aWriter.Int(aStrides[aKind]);
      }
      aWriter.Key("target");
      aWriter.Int(aKind == 3 ? RWGltf_GltfBufferViewTarget_ELEMENT_ARRAY_BUFFER : RWGltf_GltfBufferViewTarget_ARRAY_BUFFER);
      aWriter.EndObject();
    }
    for (size_t i = 0; i < anImageViews.size(); ++i)
    {
      if (aNewView[4 + i] < 0)
        continue;
      aWriter.StartObject();
      aWriter.Key("buffer");
      aWriter.Int(0);
      aWriter.Key("byteLength");
      aWriter.Int64(anImageViews[i].ByteLength);
      aWriter.Key("byteOffset");
      aWriter.Int64(anImageViews[i].ByteOffset);
      aWriter.EndObject();
    }
    aWriter.EndArray();

    aWriter.Key("buffers");
    aWriter.StartArray();
    aWriter.StartObject();
    aWriter.Key("byteLength");
    aWriter.Int64(aBinLength);
    if (!myIsBinary)
    {
      aWriter.Key("uri");
      writeString(aWriter, myBinFileNameShort);
    }
    aWriter.EndObject();
    aWriter.EndArray();
  }

  if (aMaterials.NbMaterials() > 0)
  {
    bool isTextured = true;
    auto writeTexture = [&](const char* theKey, const quorvane::handle<Image_Texture>& theTexture) {
      const Standard_Integer anImage = isTextured ? aMaterials.ImageIndex(theTexture) : -1;
      if (anImage < 0 || aNewImage[size_t(anImage)] < 0)
        return;
      aWriter.Key(theKey);
      aWriter.StartObject();
      aWriter.Key("index");
      aWriter.Int(aNewImage[size_t(anImage)]);
      aWriter.EndObject();
    };
    aWriter.Key("materials");
    aWriter.StartArray();
    for (Standard_Integer anEntry = 0; anEntry < aMaterials.NbMaterials() + Standard_Integer(aTwinSources.size()); ++anEntry)
    {
      isTextured = anEntry < aMaterials.NbMaterials();
      const Standard_Integer aMatIndex = isTextured ? anEntry : aTwinSources[size_t(anEntry - aMaterials.NbMaterials())];
      const XCAFPrs_Style& aStyle = aMaterials.Material(aMatIndex);
      const quorvane::handle<XCAFDoc_VisMaterial>& aMat = aStyle.Material();
      XCAFDoc_VisMaterialPBR aPbr;
      if (!aMat.IsNull())
        aPbr = aMat->ConvertToPbrMaterial();
      if (aStyle.IsSetColorSurf())
        aPbr.BaseColor = aStyle.GetColorSurfRGBA();
      aWriter.StartObject();
      aWriter.Key("name");
      if (!aMat.IsNull() && !aMat->RawName().IsNull() && !aMat->RawName()->String().IsEmpty())
        writeString(aWriter, aMat->RawName()->String());
      else
        writeString(aWriter, TCollection_AsciiString("mat_") + TCollection_AsciiString(aMatIndex));
      aWriter.Key("pbrMetallicRoughness");
      aWriter.StartObject();
      const double aBaseColor[4] = {Min(Max(aPbr.BaseColor.GetRGB().Red(), 0.0), 1.0),
                                    Min(Max(aPbr.BaseColor.GetRGB().Green(), 0.0), 1.0),
                                    Min(Max(aPbr.BaseColor.GetRGB().Blue(), 0.0), 1.0),
                                    Min(Max(double(aPbr.BaseColor.Alpha()), 0.0), 1.0)};
      writeNumbers(aWriter, "baseColorFactor", aBaseColor, 4);
      writeTexture("baseColorTexture", RWGltf_GltfMaterialMap::baseColorTexture(aMat));
      aWriter.Key("metallicFactor");
      aWriter.Double(Min(Max(double(aPbr.Metallic), 0.0), 1.0));
      writeTexture("metallicRoughnessTexture", aPbr.MetallicRoughnessTexture);
      aWriter.Key("roughnessFactor");
      aWriter.Double(Min(Max(double(aPbr.Roughness), 0.0), 1.0));
      aWriter.EndObject();
      writeTexture("normalTexture", aPbr.NormalTexture);
      writeTexture("occlusionTexture", aPbr.OcclusionTexture);
      writeTexture("emissiveTexture", aPbr.EmissiveTexture);
      if (aPbr.EmissiveFactor.x() > 0.0f || aPbr.EmissiveFactor.y() > 0.0f || aPbr.EmissiveFactor.z() > 0.0f)
      {
        const double anEmissive[3] = {Min(Max(double(aPbr.EmissiveFactor.x()), 0.0), 1.0),
                                      Min(Max(double(aPbr.EmissiveFactor.y()), 0.0), 1.0),
                                      Min(Max(double(aPbr.EmissiveFactor.z()), 0.0), 1.0)};
        writeNumbers(aWriter, "emissiveFactor", anEmissive, 3);
      }
      const Graphic3d_AlphaMode anAlphaMode = aMat.IsNull() ? Graphic3d_AlphaMode_BlendAuto : aMat->AlphaMode();
      if (anAlphaMode == Graphic3d_AlphaMode_Mask || anAlphaMode == Graphic3d_AlphaMode_MaskBlend)
      {
        aWriter.Key("alphaMode");
        aWriter.String("MASK");
        aWriter.Key("alphaCutoff");
        aWriter.Double(Max(double(aMat->AlphaCutOff()), 0.0));
      }
      else if (anAlphaMode == Graphic3d_AlphaMode_Blend
            || (anAlphaMode == Graphic3d_AlphaMode_BlendAuto && aBaseColor[3] < 1.0))
      {
        aWriter.Key("alphaMode");
        aWriter.String("BLEND");
      }
      if (!aMat.IsNull() && aMat->IsDoubleSided())
      {
        aWriter.Key("doubleSided");
        aWriter.Bool(true);
      }
      aWriter.EndObject();
    }
    aWriter.EndArray();
  }

  if (aNbImages > 0)
  {
    aWriter.Key("images");
    aWriter.StartArray();
    for (size_t i = 0; i < anImageViews.size(); ++i)
    {
      if (aNewImage[i] < 0)
        continue;
      aWriter.StartObject();
      if (myIsBinary)
      {
        aWriter.Key("bufferView");
        aWriter.Int(aNewView[4 + i]);
        aWriter.Key("mimeType");
        writeString(aWriter, anImageMimes[i]);
      }
      else
      {
        aWriter.Key("uri");
        writeString(aWriter, anImageUris[i]);
      }
      aWriter.EndObject();
    }
    aWriter.EndArray();
    aWriter.Key("samplers");
    aWriter.StartArray();
    aWriter.StartObject();
    aWriter.EndObject();
    aWriter.EndArray();
    aWriter.Key("textures");
    aWriter.StartArray();
    for (Standard_Integer anImage = 0; anImage < aNbImages; ++anImage)
    {
      aWriter.StartObject();
      aWriter.Key("sampler");
      aWriter.Int(0);
      aWriter.Key("source");
      aWriter.Int(anImage);
      aWriter.EndObject();
    }
    aWriter.EndArray();
  }
  aWriter.EndObject();
  aPS.Next();

  // puts the finished files in place; a failure leaves the earlier ones
  const auto commit = [&]() {
    if (!aTransaction.Commit())
    {
      sendFileFail(myFile, "written", aTransaction.Error());
      return Standard_False;
    }
    aPS.Next();
    return Standard_True;
  };

  std::ofstream aFile;
  OSD_OpenStream(aFile, aMainPath.ToCString(), std::ios::out | std::ios::binary | std::ios::trunc);
  if (!aFile.is_open() || !aFile.good())
  {
    sendFileFail(myFile, "created", errno);
    return Standard_False;
  }
  if (!myIsBinary)
  {
    aFile.write(aBuffer.GetString(), std::streamsize(aBuffer.GetSize()));
    aFile.close();
    if (aFile.fail())
    {
      sendFileFail(myFile, "written", errno);
      return Standard_False;
    }
    return commit();
  }

  // GLB: header, JSON chunk padded with blanks, binary chunk padded with zeros
  const uint32_t aJsonLength = uint32_t((aBuffer.GetSize() + 3) / 4 * 4);
  const uint64_t aBinChunk = uint64_t((aBinLength + 3) / 4 * 4);
  const uint64_t aTotal = 12 + 8 + uint64_t(aJsonLength) + (aBinLength > 0 ? 8 + aBinChunk : 0);
  if (aTotal > uint64_t(UINT32_MAX))
  {
    sendFail(TCollection_AsciiString("File '") + myFile + "' would exceed the 4 GiB limit of GLB!");
    return Standard_False;
  }
  const uint32_t aHeader[5] = {0x46546C67, 2, uint32_t(aTotal), aJsonLength, 0x4E4F534A};
  aFile.write(reinterpret_cast<const char*>(aHeader), sizeof(aHeader));
  aFile.write(aBuffer.GetString(), std::streamsize(aBuffer.GetSize()));
  for (Standard_Size aPad = aBuffer.GetSize(); aPad < aJsonLength; ++aPad)
    aFile.put(' ');
  if (aBinLength > 0)
  {
    const uint32_t aChunkHeader[2] = {uint32_t(aBinChunk), 0x004E4942};
    aFile.write(reinterpret_cast<const char*>(aChunkHeader), sizeof(aChunkHeader));
    std::ifstream aBinIn;
    OSD_OpenStream(aBinIn, aBinPath.ToCString(), std::ios::in | std::ios::binary);
    std::vector<char> aCopy(1 << 20);
    int64_t aLeft = aBinLength;
    while (aLeft > 0 && aBinIn.good())
    {
      const std::streamsize aNb = std::streamsize(std::min<int64_t>(aLeft, int64_t(aCopy.size())));
      if (!aBinIn.read(aCopy.data(), aNb))
        break;
      aFile.write(aCopy.data(), aNb);
      aLeft -= aNb;
    }
    for (uint64_t aPad = uint64_t(aBinLength); aPad < aBinChunk; ++aPad)
      aFile.put('\0');
    if (aLeft != 0)
      aFile.setstate(std::ios::failbit);
  }
  aFile.close();
  if (aFile.fail())
  {
    sendFileFail(myFile, "written", errno);
    return Standard_False;
  }
  return commit();
}
