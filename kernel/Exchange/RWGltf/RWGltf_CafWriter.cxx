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

namespace
{
  //! What the document gives to write: nodes, meshes, faces and materials.
  struct GltfScene
  {
    std::vector<SceneNode> Nodes;
    std::vector<MeshRecord> Meshes;
    std::vector<RWGltf_GltfFace> Faces;
    RWGltf_GltfMaterialMap Materials;
  };

  //! The images of the materials: buffer views in a GLB, file names beside a glTF.
  struct GltfImages
  {
    std::vector<RWGltf_GltfBufferView> Views;
    std::vector<TCollection_AsciiString> Uris;
    std::vector<TCollection_AsciiString> Mimes;
  };

  //! The numbers of what the file holds: accessors, buffer views, meshes,
  //! nodes and images with data are numbered densely, the others left out.
  struct GltfNumbering
  {
    std::vector<const RWGltf_GltfAccessor*> Accessors; //!< by old number; null when empty
    std::vector<Standard_Integer> AccessorViews;       //!< kind of data (0 to 3) by old number
    std::vector<Standard_Integer> NewAccessor;
    Standard_Integer NbAccessors = 0;
    const RWGltf_GltfBufferView* DataViews[4] = {};
    std::vector<Standard_Integer> NewView; //!< the four data views, then the image views
    Standard_Integer NbViews = 0;
    Standard_Integer NbMeshes = 0;
    Standard_Integer NbNodes = 0;
    std::vector<Standard_Integer> NewImage;
    Standard_Integer NbImages = 0;
    std::vector<Standard_Integer> TwinSources; //!< materials copied without textures, after the others

    //! A face with positions and indices in the file.
    bool IsValidFace(const GltfScene& theScene, const Standard_Integer theFace) const
    {
      const RWGltf_GltfFace& aFace = theScene.Faces[size_t(theFace)];
      return aFace.NodePos.Id >= 0 && NewAccessor[size_t(aFace.NodePos.Id)] >= 0 && aFace.Indices.Id >= 0
          && NewAccessor[size_t(aFace.Indices.Id)] >= 0;
    }

    //! The new number of theAccessor, -1 when it is left out.
    Standard_Integer NewAccessorOf(const RWGltf_GltfAccessor& theAccessor) const
    {
      return theAccessor.Id >= 0 ? NewAccessor[size_t(theAccessor.Id)] : -1;
    }
  };

  //! The meshes of a part shown with one style, gathered once per part and style.
  Standard_Integer addMesh(GltfScene& theScene, const XCAFPrs_DocumentNode& theDocNode,
                           const XCAFPrs_Style& theDefaultStyle,
                           NCollection_DataMap<TopoDS_Shape, Standard_Integer, TopTools_ShapeMapHasher>& theFaceByShape)
  {
    MeshRecord aMesh;
    aMesh.Name = labelName(theDocNode.RefLabel);
    for (RWMesh_FaceIterator aFaceIter(theDocNode.RefLabel, TopLoc_Location(), Standard_True, theDocNode.Style);
         aFaceIter.More(); aFaceIter.Next())
    {
      XCAFPrs_Style aStyle = aFaceIter.FaceStyle();
      if (aStyle.Material().IsNull() && !aStyle.IsSetColorSurf())
        aStyle = theDefaultStyle;
      Standard_Integer aFaceIndex = -1;
      if (const Standard_Integer* anOld = theFaceByShape.Seek(aFaceIter.Face()))
      {
        aFaceIndex = *anOld;
      }
      else
      {
        aFaceIndex = Standard_Integer(theScene.Faces.size());
        RWGltf_GltfFace aFace;
        aFace.Shape = aFaceIter.Face();
        aFace.Style = aStyle;
        theScene.Faces.push_back(aFace);
        theFaceByShape.Bind(aFaceIter.Face(), aFaceIndex);
      }
      aMesh.Primitives.push_back(Primitive{aFaceIndex, theScene.Materials.AddMaterial(aStyle)});
    }
    theScene.Meshes.push_back(aMesh);
    return Standard_Integer(theScene.Meshes.size()) - 1;
  }

  //! Walks the document below theRootLabels: one scene node per document
  //! node, parts filtered by theLabelFilter, a face shared by parts once.
  void collectScene(GltfScene& theScene, const quorvane::handle<TDocStd_Document>& theDocument,
                    const TDF_LabelSequence& theRootLabels, const NCollection_Map<TCollection_AsciiString>* theLabelFilter,
                    const RWMesh_CoordinateSystemConverter& theCSTrsf, const XCAFPrs_Style& theDefaultStyle)
  {
    NCollection_DataMap<TCollection_AsciiString, Standard_Integer> aNodeById;
    NCollection_DataMap<MeshKey, Standard_Integer, MeshKey> aMeshByKey;
    NCollection_DataMap<TopoDS_Shape, Standard_Integer, TopTools_ShapeMapHasher> aFaceByShape;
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
      theCSTrsf.TransformTransformation(aNode.Trsf);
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
          aNode.Mesh = addMesh(theScene, aDocNode, theDefaultStyle, aFaceByShape);
          aMeshByKey.Bind(aKey, aNode.Mesh);
        }
      }
      const Standard_Integer aNodeIndex = Standard_Integer(theScene.Nodes.size());
      if (aNode.Parent >= 0)
        theScene.Nodes[size_t(aNode.Parent)].Children.push_back(aNodeIndex);
      aNodeById.Bind(aDocNode.Id, aNodeIndex);
      theScene.Nodes.push_back(aNode);
    }
  }

  //! Writes the images of the materials: into theBinFile for a GLB (each
  //! padded to 4 bytes), as files beside theFile for a glTF. An image that
  //! is neither PNG nor JPEG, or that cannot be written, is left out.
  void writeImages(const GltfScene& theScene, GltfImages& theImages, std::ostream& theBinFile, const bool theIsBinary,
                   const TCollection_AsciiString& theFile, OSD_FileTransaction& theTransaction)
  {
    const size_t aNbImages = size_t(theScene.Materials.NbImages());
    theImages.Views.resize(aNbImages);
    theImages.Uris.resize(aNbImages);
    theImages.Mimes.resize(aNbImages);
    for (Standard_Integer anImage = 0; anImage < theScene.Materials.NbImages(); ++anImage)
    {
      quorvane::handle<Image_Texture> aTexture = theScene.Materials.Image(anImage);
      const TCollection_AsciiString aFormat = aTexture->ProbeImageFileFormat();
      if (aFormat != "png" && aFormat != "jpg")
      {
        Message::DefaultMessenger()->Send(TCollection_AsciiString("glTF writer: texture '") + aTexture->TextureId()
                                          + "' is neither PNG nor JPEG; skipped.", Message_Warning);
        continue;
      }
      theImages.Mimes[size_t(anImage)] = aTexture->MimeType();
      if (theIsBinary)
      {
        RWGltf_GltfBufferView& aView = theImages.Views[size_t(anImage)];
        aView.ByteOffset = int64_t(theBinFile.tellp());
        if (!aTexture->WriteImage(theBinFile, aTexture->TextureId()))
          continue;
        aView.ByteLength = int64_t(theBinFile.tellp()) - aView.ByteOffset;
        aView.Id = anImage;
        while (int64_t(theBinFile.tellp()) % 4 != 0)
          theBinFile.put('\0');
      }
      else
      {
        const TCollection_AsciiString aName = fileName(stripExtension(theFile)) + "_image"
                                            + TCollection_AsciiString(anImage) + "." + aFormat;
        const Standard_Integer aSlash = Max(theFile.SearchFromEnd("/"), theFile.SearchFromEnd("\\"));
        const TCollection_AsciiString aFolder = aSlash > 0 ? theFile.SubString(1, aSlash) : TCollection_AsciiString();
        const TCollection_AsciiString anImagePath = theTransaction.Add(aFolder + aName);
        if (!anImagePath.IsEmpty() && aTexture->WriteImage(anImagePath))
          theImages.Uris[size_t(anImage)] = aName;
        else
          theTransaction.Drop(anImagePath);
      }
    }
  }

  //! Accessors with data keep their order; empty ones are dropped. Views
  //! with data likewise, the four data views before the image views.
  void numberAccessorsAndViews(const GltfScene& theScene, const GltfImages& theImages, const Standard_Integer theNbAccessors,
                               GltfNumbering& theNum)
  {
    theNum.Accessors.assign(size_t(theNbAccessors), nullptr);
    theNum.AccessorViews.assign(size_t(theNbAccessors), -1);
    for (const RWGltf_GltfFace& aFace : theScene.Faces)
    {
      const RWGltf_GltfAccessor* aList[4] = {&aFace.NodePos, &aFace.NodeNorm, &aFace.NodeUV, &aFace.Indices};
      for (int aKind = 0; aKind < 4; ++aKind)
      {
        if (aList[aKind]->Id >= 0 && aList[aKind]->Id < theNbAccessors && aList[aKind]->Count > 0)
        {
          theNum.Accessors[size_t(aList[aKind]->Id)] = aList[aKind];
          theNum.AccessorViews[size_t(aList[aKind]->Id)] = aKind;
        }
      }
    }
    theNum.NewAccessor.assign(size_t(theNbAccessors), -1);
    for (size_t i = 0; i < theNum.Accessors.size(); ++i)
    {
      if (theNum.Accessors[i] != nullptr)
        theNum.NewAccessor[i] = theNum.NbAccessors++;
    }
    theNum.NewView.assign(4 + theImages.Views.size(), -1);
    for (int aKind = 0; aKind < 4; ++aKind)
    {
      if (theNum.DataViews[aKind]->ByteLength > 0)
        theNum.NewView[size_t(aKind)] = theNum.NbViews++;
    }
    for (size_t i = 0; i < theImages.Views.size(); ++i)
    {
      if (theImages.Views[i].Id >= 0 && theImages.Views[i].ByteLength > 0)
        theNum.NewView[4 + i] = theNum.NbViews++;
    }
  }

  //! A mesh is kept when a primitive has data; a node when it shows a kept
  //! mesh or keeps a child (children come after their parents). The images
  //! kept are those written.
  void numberMeshesNodesImages(GltfScene& theScene, const GltfImages& theImages, const bool theIsBinary,
                               GltfNumbering& theNum)
  {
    for (MeshRecord& aMesh : theScene.Meshes)
    {
      for (const Primitive& aPrim : aMesh.Primitives)
      {
        if (theNum.IsValidFace(theScene, aPrim.Face))
        {
          aMesh.NewIndex = theNum.NbMeshes++;
          break;
        }
      }
    }
    std::vector<SceneNode>& aNodes = theScene.Nodes;
    for (size_t i = aNodes.size(); i-- > 0;)
    {
      SceneNode& aNode = aNodes[i];
      bool isKept = aNode.Mesh >= 0 && theScene.Meshes[size_t(aNode.Mesh)].NewIndex >= 0;
      for (Standard_Integer aChild : aNode.Children)
        isKept = isKept || aNodes[size_t(aChild)].NewIndex == 0;
      aNode.NewIndex = isKept ? 0 : -1;
    }
    for (SceneNode& aNode : aNodes)
    {
      if (aNode.NewIndex == 0)
        aNode.NewIndex = theNum.NbNodes++;
    }
    theNum.NewImage.assign(theImages.Views.size(), -1);
    for (size_t i = 0; i < theImages.Views.size(); ++i)
    {
      const bool isUsed = theIsBinary ? theNum.NewView[4 + i] >= 0 : !theImages.Uris[i].IsEmpty();
      if (isUsed)
        theNum.NewImage[i] = theNum.NbImages++;
    }
  }

  //! A textured material on a primitive without texture coordinates is
  //! invalid: such primitives get a copy of the material without textures.
  void addUntexturedTwins(GltfScene& theScene, GltfNumbering& theNum)
  {
    std::vector<Standard_Integer> aTwinOf(size_t(theScene.Materials.NbMaterials()), -1);
    for (MeshRecord& aMesh : theScene.Meshes)
    {
      for (Primitive& aPrim : aMesh.Primitives)
      {
        const RWGltf_GltfFace& aFace = theScene.Faces[size_t(aPrim.Face)];
        const bool hasUV = theNum.NewAccessorOf(aFace.NodeUV) >= 0;
        if (hasUV || !RWGltf_GltfMaterialMap::HasTextures(theScene.Materials.Material(aPrim.Material).Material()))
          continue;
        Standard_Integer& aTwin = aTwinOf[size_t(aPrim.Material)];
        if (aTwin < 0)
        {
          aTwin = theScene.Materials.NbMaterials() + Standard_Integer(theNum.TwinSources.size());
          theNum.TwinSources.push_back(aPrim.Material);
        }
        aPrim.Material = aTwin;
      }
    }
  }

  void writeAsset(JsonWriter& theWriter, const TColStd_IndexedDataMapOfStringString& theFileInfo)
  {
    theWriter.Key("asset");
    theWriter.StartObject();
    theWriter.Key("generator");
    theWriter.String("Quorvane glTF writer");
    theWriter.Key("version");
    theWriter.String("2.0");
    if (!theFileInfo.IsEmpty())
    {
      theWriter.Key("extras");
      theWriter.StartObject();
      for (TColStd_IndexedDataMapOfStringString::Iterator anIter(theFileInfo); anIter.More(); anIter.Next())
      {
        writeString(theWriter, TCollection_AsciiString(anIter.Key()));
        writeString(theWriter, TCollection_AsciiString(anIter.Value()));
      }
      theWriter.EndObject();
    }
    theWriter.EndObject();
  }

  //! A node's placement: a matrix, or rotation, scale and translation
  //! (those that differ from identity, unless all are asked for).
  void writeTransform(JsonWriter& theWriter, const gp_Trsf& theTrsf, const RWGltf_WriterTrsfFormat theFormat)
  {
    if (theTrsf.Form() == gp_Identity)
      return;
    const gp_XYZ& aTransl = theTrsf.TranslationPart();
    const gp_Quaternion aRot = theTrsf.GetRotation();
    const double aScale = theTrsf.ScaleFactor();
    if (theFormat == RWGltf_WriterTrsfFormat_Mat4)
    {
      double aMat[16];
      for (int aCol = 0; aCol < 4; ++aCol)
      {
        for (int aRow = 0; aRow < 3; ++aRow)
          aMat[aCol * 4 + aRow] = theTrsf.Value(aRow + 1, aCol + 1);
        aMat[aCol * 4 + 3] = aCol == 3 ? 1.0 : 0.0;
      }
      writeNumbers(theWriter, "matrix", aMat, 16);
      return;
    }
    const bool isTRS = theFormat == RWGltf_WriterTrsfFormat_TRS;
    const double aRotValues[4] = {aRot.X(), aRot.Y(), aRot.Z(), aRot.W()};
    const double aTranslValues[3] = {aTransl.X(), aTransl.Y(), aTransl.Z()};
    const double aScaleValues[3] = {aScale, aScale, aScale};
    if (isTRS || std::abs(aRot.W()) < 1.0 - 1.0e-15)
      writeNumbers(theWriter, "rotation", aRotValues, 4);
    if (isTRS || aScale != 1.0)
      writeNumbers(theWriter, "scale", aScaleValues, 3);
    if (isTRS || aTransl.SquareModulus() > 0.0)
      writeNumbers(theWriter, "translation", aTranslValues, 3);
  }

  void writeNodes(JsonWriter& theWriter, const GltfScene& theScene, const RWGltf_WriterTrsfFormat theFormat)
  {
    const std::vector<SceneNode>& aNodes = theScene.Nodes;
    theWriter.Key("scene");
    theWriter.Int(0);
    theWriter.Key("scenes");
    theWriter.StartArray();
    theWriter.StartObject();
    theWriter.Key("nodes");
    theWriter.StartArray();
    for (const SceneNode& aNode : aNodes)
    {
      if (aNode.NewIndex >= 0 && (aNode.Parent < 0 || aNodes[size_t(aNode.Parent)].NewIndex < 0))
        theWriter.Int(aNode.NewIndex);
    }
    theWriter.EndArray();
    theWriter.EndObject();
    theWriter.EndArray();

    theWriter.Key("nodes");
    theWriter.StartArray();
    for (const SceneNode& aNode : aNodes)
    {
      if (aNode.NewIndex < 0)
        continue;
      theWriter.StartObject();
      if (!aNode.Name.IsEmpty())
      {
        theWriter.Key("name");
        writeString(theWriter, aNode.Name);
      }
      if (aNode.Mesh >= 0 && theScene.Meshes[size_t(aNode.Mesh)].NewIndex >= 0)
      {
        theWriter.Key("mesh");
        theWriter.Int(theScene.Meshes[size_t(aNode.Mesh)].NewIndex);
      }
      bool hasChildren = false;
      for (Standard_Integer aChild : aNode.Children)
        hasChildren = hasChildren || aNodes[size_t(aChild)].NewIndex >= 0;
      if (hasChildren)
      {
        theWriter.Key("children");
        theWriter.StartArray();
        for (Standard_Integer aChild : aNode.Children)
        {
          if (aNodes[size_t(aChild)].NewIndex >= 0)
            theWriter.Int(aNodes[size_t(aChild)].NewIndex);
        }
        theWriter.EndArray();
      }
      writeTransform(theWriter, aNode.Trsf, theFormat);
      theWriter.EndObject();
    }
    theWriter.EndArray();
  }

  void writeMeshes(JsonWriter& theWriter, const GltfScene& theScene, const GltfNumbering& theNum)
  {
    theWriter.Key("meshes");
    theWriter.StartArray();
    for (const MeshRecord& aMesh : theScene.Meshes)
    {
      if (aMesh.NewIndex < 0)
        continue;
      theWriter.StartObject();
      if (!aMesh.Name.IsEmpty())
      {
        theWriter.Key("name");
        writeString(theWriter, aMesh.Name);
      }
      theWriter.Key("primitives");
      theWriter.StartArray();
      for (const Primitive& aPrim : aMesh.Primitives)
      {
        if (!theNum.IsValidFace(theScene, aPrim.Face))
          continue;
        const RWGltf_GltfFace& aFace = theScene.Faces[size_t(aPrim.Face)];
        theWriter.StartObject();
        theWriter.Key("attributes");
        theWriter.StartObject();
        theWriter.Key("POSITION");
        theWriter.Int(theNum.NewAccessorOf(aFace.NodePos));
        if (theNum.NewAccessorOf(aFace.NodeNorm) >= 0)
        {
          theWriter.Key("NORMAL");
          theWriter.Int(theNum.NewAccessorOf(aFace.NodeNorm));
        }
        if (theNum.NewAccessorOf(aFace.NodeUV) >= 0)
        {
          theWriter.Key("TEXCOORD_0");
          theWriter.Int(theNum.NewAccessorOf(aFace.NodeUV));
        }
        theWriter.EndObject();
        theWriter.Key("indices");
        theWriter.Int(theNum.NewAccessorOf(aFace.Indices));
        theWriter.Key("material");
        theWriter.Int(aPrim.Material);
        theWriter.Key("mode");
        theWriter.Int(RWGltf_GltfPrimitiveMode_Triangles);
        theWriter.EndObject();
      }
      theWriter.EndArray();
      theWriter.EndObject();
    }
    theWriter.EndArray();
  }

  void writeAccessors(JsonWriter& theWriter, const GltfNumbering& theNum)
  {
    theWriter.Key("accessors");
    theWriter.StartArray();
    for (size_t i = 0; i < theNum.Accessors.size(); ++i)
    {
      const RWGltf_GltfAccessor* anAcc = theNum.Accessors[i];
      if (anAcc == nullptr)
        continue;
      theWriter.StartObject();
      theWriter.Key("bufferView");
      theWriter.Int(theNum.NewView[size_t(theNum.AccessorViews[i])]);
      theWriter.Key("byteOffset");
      theWriter.Int64(anAcc->ByteOffset);
      theWriter.Key("componentType");
      theWriter.Int(anAcc->ComponentType);
      theWriter.Key("count");
      theWriter.Int64(anAcc->Count);
      theWriter.Key("type");
      theWriter.String(RWGltf_GltfAccessorTypeName(anAcc->Type));
      if (anAcc->HasBounds)
      {
        const double aMin[3] = {anAcc->Min.x(), anAcc->Min.y(), anAcc->Min.z()};
        const double aMax[3] = {anAcc->Max.x(), anAcc->Max.y(), anAcc->Max.z()};
        writeNumbers(theWriter, "max", aMax, 3);
        writeNumbers(theWriter, "min", aMin, 3);
      }
      theWriter.EndObject();
    }
    theWriter.EndArray();
  }

  //! The buffer views and the one buffer (named by theBinUri beside a glTF, none in a GLB).
  void writeBuffers(JsonWriter& theWriter, const GltfImages& theImages, const GltfNumbering& theNum,
                    const int64_t theBinLength, const TCollection_AsciiString* theBinUri)
  {
    theWriter.Key("bufferViews");
    theWriter.StartArray();
    const int aStrides[4] = {12, 12, 8, 0};
    for (int aKind = 0; aKind < 4; ++aKind)
    {
      if (theNum.NewView[size_t(aKind)] < 0)
        continue;
      theWriter.StartObject();
      theWriter.Key("buffer");
      theWriter.Int(0);
      theWriter.Key("byteLength");
      theWriter.Int64(theNum.DataViews[aKind]->ByteLength);
      theWriter.Key("byteOffset");
      theWriter.Int64(theNum.DataViews[aKind]->ByteOffset);
      if (aStrides[aKind] != 0)
      {
        theWriter.Key("byteStride");
        theWriter.Int(aStrides[aKind]);
      }
      theWriter.Key("target");
      theWriter.Int(aKind == 3 ? RWGltf_GltfBufferViewTarget_ELEMENT_ARRAY_BUFFER : RWGltf_GltfBufferViewTarget_ARRAY_BUFFER);
      theWriter.EndObject();
    }
    for (size_t i = 0; i < theImages.Views.size(); ++i)
    {
      if (theNum.NewView[4 + i] < 0)
        continue;
      theWriter.StartObject();
      theWriter.Key("buffer");
      theWriter.Int(0);
      theWriter.Key("byteLength");
      theWriter.Int64(theImages.Views[i].ByteLength);
      theWriter.Key("byteOffset");
      theWriter.Int64(theImages.Views[i].ByteOffset);
      theWriter.EndObject();
    }
    theWriter.EndArray();

    theWriter.Key("buffers");
    theWriter.StartArray();
    theWriter.StartObject();
    theWriter.Key("byteLength");
    theWriter.Int64(theBinLength);
    if (theBinUri != nullptr)
    {
      theWriter.Key("uri");
      writeString(theWriter, *theBinUri);
    }
    theWriter.EndObject();
    theWriter.EndArray();
  }

  //! One material as glTF's metallic-roughness model; theIsTextured false
  //! leaves the textures out (the twin of a textured material).
  void writeMaterial(JsonWriter& theWriter, const GltfScene& theScene, const GltfNumbering& theNum,
                     const Standard_Integer theMatIndex, const bool theIsTextured)
  {
    const XCAFPrs_Style& aStyle = theScene.Materials.Material(theMatIndex);
    const quorvane::handle<XCAFDoc_VisMaterial>& aMat = aStyle.Material();
    const auto writeTexture = [&](const char* theKey, const quorvane::handle<Image_Texture>& theTexture) {
      const Standard_Integer anImage = theIsTextured ? theScene.Materials.ImageIndex(theTexture) : -1;
      if (anImage < 0 || theNum.NewImage[size_t(anImage)] < 0)
        return;
      theWriter.Key(theKey);
      theWriter.StartObject();
      theWriter.Key("index");
      theWriter.Int(theNum.NewImage[size_t(anImage)]);
      theWriter.EndObject();
    };
    XCAFDoc_VisMaterialPBR aPbr;
    if (!aMat.IsNull())
      aPbr = aMat->ConvertToPbrMaterial();
    if (aStyle.IsSetColorSurf())
      aPbr.BaseColor = aStyle.GetColorSurfRGBA();
    theWriter.StartObject();
    theWriter.Key("name");
    if (!aMat.IsNull() && !aMat->RawName().IsNull() && !aMat->RawName()->String().IsEmpty())
      writeString(theWriter, aMat->RawName()->String());
    else
      writeString(theWriter, TCollection_AsciiString("mat_") + TCollection_AsciiString(theMatIndex));
    theWriter.Key("pbrMetallicRoughness");
    theWriter.StartObject();
    const double aBaseColor[4] = {Min(Max(aPbr.BaseColor.GetRGB().Red(), 0.0), 1.0),
                                  Min(Max(aPbr.BaseColor.GetRGB().Green(), 0.0), 1.0),
                                  Min(Max(aPbr.BaseColor.GetRGB().Blue(), 0.0), 1.0),
                                  Min(Max(double(aPbr.BaseColor.Alpha()), 0.0), 1.0)};
    writeNumbers(theWriter, "baseColorFactor", aBaseColor, 4);
    writeTexture("baseColorTexture", RWGltf_GltfMaterialMap::baseColorTexture(aMat));
    theWriter.Key("metallicFactor");
    theWriter.Double(Min(Max(double(aPbr.Metallic), 0.0), 1.0));
    writeTexture("metallicRoughnessTexture", aPbr.MetallicRoughnessTexture);
    theWriter.Key("roughnessFactor");
    theWriter.Double(Min(Max(double(aPbr.Roughness), 0.0), 1.0));
    theWriter.EndObject();
    writeTexture("normalTexture", aPbr.NormalTexture);
    writeTexture("occlusionTexture", aPbr.OcclusionTexture);
    writeTexture("emissiveTexture", aPbr.EmissiveTexture);
    if (aPbr.EmissiveFactor.x() > 0.0f || aPbr.EmissiveFactor.y() > 0.0f || aPbr.EmissiveFactor.z() > 0.0f)
    {
      const double anEmissive[3] = {Min(Max(double(aPbr.EmissiveFactor.x()), 0.0), 1.0),
                                    Min(Max(double(aPbr.EmissiveFactor.y()), 0.0), 1.0),
                                    Min(Max(double(aPbr.EmissiveFactor.z()), 0.0), 1.0)};
      writeNumbers(theWriter, "emissiveFactor", anEmissive, 3);
    }
    const Graphic3d_AlphaMode anAlphaMode = aMat.IsNull() ? Graphic3d_AlphaMode_BlendAuto : aMat->AlphaMode();
    if (anAlphaMode == Graphic3d_AlphaMode_Mask || anAlphaMode == Graphic3d_AlphaMode_MaskBlend)
    {
      theWriter.Key("alphaMode");
      theWriter.String("MASK");
      theWriter.Key("alphaCutoff");
      theWriter.Double(Max(double(aMat->AlphaCutOff()), 0.0));
    }
    else if (anAlphaMode == Graphic3d_AlphaMode_Blend
          || (anAlphaMode == Graphic3d_AlphaMode_BlendAuto && aBaseColor[3] < 1.0))
    {
      theWriter.Key("alphaMode");
      theWriter.String("BLEND");
    }
    if (!aMat.IsNull() && aMat->IsDoubleSided())
    {
      theWriter.Key("doubleSided");
      theWriter.Bool(true);
    }
    theWriter.EndObject();
  }

  void writeMaterials(JsonWriter& theWriter, const GltfScene& theScene, const GltfNumbering& theNum)
  {
    const Standard_Integer aNbMaterials = theScene.Materials.NbMaterials();
    theWriter.Key("materials");
    theWriter.StartArray();
    for (Standard_Integer anEntry = 0; anEntry < aNbMaterials + Standard_Integer(theNum.TwinSources.size()); ++anEntry)
    {
      const bool isTextured = anEntry < aNbMaterials;
      writeMaterial(theWriter, theScene, theNum,
                    isTextured ? anEntry : theNum.TwinSources[size_t(anEntry - aNbMaterials)], isTextured);
    }
    theWriter.EndArray();
  }

  void writeImagesAndTextures(JsonWriter& theWriter, const GltfImages& theImages, const GltfNumbering& theNum,
                              const bool theIsBinary)
  {
    theWriter.Key("images");
    theWriter.StartArray();
    for (size_t i = 0; i < theImages.Views.size(); ++i)
    {
      if (theNum.NewImage[i] < 0)
        continue;
      theWriter.StartObject();
      if (theIsBinary)
      {
        theWriter.Key("bufferView");
        theWriter.Int(theNum.NewView[4 + i]);
        theWriter.Key("mimeType");
        writeString(theWriter, theImages.Mimes[i]);
      }
      else
      {
        theWriter.Key("uri");
        writeString(theWriter, theImages.Uris[i]);
      }
      theWriter.EndObject();
    }
    theWriter.EndArray();
    theWriter.Key("samplers");
    theWriter.StartArray();
    theWriter.StartObject();
    theWriter.EndObject();
    theWriter.EndArray();
    theWriter.Key("textures");
    theWriter.StartArray();
    for (Standard_Integer anImage = 0; anImage < theNum.NbImages; ++anImage)
    {
      theWriter.StartObject();
      theWriter.Key("sampler");
      theWriter.Int(0);
      theWriter.Key("source");
      theWriter.Int(anImage);
      theWriter.EndObject();
    }
    theWriter.EndArray();
  }

  //! Writes the GLB container into theFile: header, JSON chunk padded with
  //! blanks, binary chunk (copied from theBinPath) padded with zeros. False
  //! (reported) when it would exceed the 4 GiB that GLB sizes can hold; a
  //! failed copy sets the stream's fail bit.
  bool writeGlb(std::ostream& theFile, const rapidjson::StringBuffer& theJson, const TCollection_AsciiString& theBinPath,
                const int64_t theBinLength, const TCollection_AsciiString& theTarget)
  {
    const uint32_t aJsonLength = uint32_t((theJson.GetSize() + 3) / 4 * 4);
    const uint64_t aBinChunk = uint64_t((theBinLength + 3) / 4 * 4);
    const uint64_t aTotal = 12 + 8 + uint64_t(aJsonLength) + (theBinLength > 0 ? 8 + aBinChunk : 0);
    if (aTotal > uint64_t(UINT32_MAX))
    {
      sendFail(TCollection_AsciiString("File '") + theTarget + "' would exceed the 4 GiB limit of GLB!");
      return false;
    }
    const uint32_t aHeader[5] = {0x46546C67, 2, uint32_t(aTotal), aJsonLength, 0x4E4F534A};
    theFile.write(reinterpret_cast<const char*>(aHeader), sizeof(aHeader));
    theFile.write(theJson.GetString(), std::streamsize(theJson.GetSize()));
    for (Standard_Size aPad = theJson.GetSize(); aPad < aJsonLength; ++aPad)
      theFile.put(' ');
    if (theBinLength <= 0)
      return true;
    const uint32_t aChunkHeader[2] = {uint32_t(aBinChunk), 0x004E4942};
    theFile.write(reinterpret_cast<const char*>(aChunkHeader), sizeof(aChunkHeader));
    std::ifstream aBinIn;
    OSD_OpenStream(aBinIn, theBinPath.ToCString(), std::ios::in | std::ios::binary);
    std::vector<char> aCopy(1 << 20);
    int64_t aLeft = theBinLength;
    while (aLeft > 0 && aBinIn.good())
    {
      const std::streamsize aNb = std::streamsize(std::min<int64_t>(aLeft, int64_t(aCopy.size())));
      if (!aBinIn.read(aCopy.data(), aNb))
        break;
      theFile.write(aCopy.data(), aNb);
      aLeft -= aNb;
    }
    for (uint64_t aPad = uint64_t(theBinLength); aPad < aBinChunk; ++aPad)
      theFile.put('\0');
    if (aLeft != 0)
      theFile.setstate(std::ios::failbit);
    return true;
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

  GltfScene aScene;
  collectScene(aScene, theDocument, theRootLabels, theLabelFilter, myCSTrsf, myDefaultStyle);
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

  std::ofstream aBinFile;
  if (!aBinPath.IsEmpty())
    OSD_OpenStream(aBinFile, aBinPath.ToCString(), std::ios::out | std::ios::binary | std::ios::trunc);
  if (!aBinFile.is_open() || !aBinFile.good())
  {
    sendFileFail(aBinName, "created", aBinPath.IsEmpty() ? aTransaction.Error() : errno);
    return Standard_False;
  }
  Standard_Integer anAccessorNb = 0;
  if (!writeBinaryData(aScene.Faces, aBinFile, anAccessorNb, aPS))
    return Standard_False;

  GltfImages anImages;
  writeImages(aScene, anImages, aBinFile, myIsBinary, myFile, aTransaction);
  const int64_t aBinLength = int64_t(aBinFile.tellp());
  aBinFile.close();
  if (aBinFile.fail() || aBinLength < 0)
  {
    sendFileFail(aBinName, "written", errno);
    return Standard_False;
  }
  if (aBinLength == 0 && !myIsBinary)
    aTransaction.Drop(aBinPath);

  GltfNumbering aNum;
  aNum.DataViews[0] = &myBuffViewPos;
  aNum.DataViews[1] = &myBuffViewNorm;
  aNum.DataViews[2] = &myBuffViewTextCoord;
  aNum.DataViews[3] = &myBuffViewInd;
  numberAccessorsAndViews(aScene, anImages, anAccessorNb, aNum);
  numberMeshesNodesImages(aScene, anImages, myIsBinary, aNum);
  addUntexturedTwins(aScene, aNum);

  rapidjson::StringBuffer aBuffer;
  JsonWriter aWriter(aBuffer);
  aWriter.StartObject();
  writeAsset(aWriter, theFileInfo);
  if (aNum.NbNodes > 0)
    writeNodes(aWriter, aScene, myTrsfFormat);
  if (aNum.NbMeshes > 0)
    writeMeshes(aWriter, aScene, aNum);
  if (aNum.NbAccessors > 0)
    writeAccessors(aWriter, aNum);
  if (aNum.NbViews > 0)
    writeBuffers(aWriter, anImages, aNum, aBinLength, myIsBinary ? nullptr : &myBinFileNameShort);
  if (aScene.Materials.NbMaterials() > 0)
    writeMaterials(aWriter, aScene, aNum);
  if (aNum.NbImages > 0)
    writeImagesAndTextures(aWriter, anImages, aNum, myIsBinary);
  aWriter.EndObject();
  aPS.Next();

  std::ofstream aFile;
  OSD_OpenStream(aFile, aMainPath.ToCString(), std::ios::out | std::ios::binary | std::ios::trunc);
  if (!aFile.is_open() || !aFile.good())
  {
    sendFileFail(myFile, "created", errno);
    return Standard_False;
  }
  if (!myIsBinary)
    aFile.write(aBuffer.GetString(), std::streamsize(aBuffer.GetSize()));
  else if (!writeGlb(aFile, aBuffer, aBinPath, aBinLength, myFile))
    return Standard_False;
  aFile.close();
  if (aFile.fail())
  {
    sendFileFail(myFile, "written", errno);
    return Standard_False;
  }
  // puts the finished files in place; a failure leaves the earlier ones
  if (!aTransaction.Commit())
  {
    sendFileFail(myFile, "written", aTransaction.Error());
    return Standard_False;
  }
  aPS.Next();
  return Standard_True;
}

Standard_Boolean RWGltf_CafWriter::writeBinaryData(std::vector<RWGltf_GltfFace>& theFaces, std::ostream& theBinFile,
                                                   Standard_Integer& theAccessorNb, Message_ProgressSentry& thePS)
{
  // one buffer view per kind of data: all positions, then normals, texture
  // coordinates, indices; faces without nodes get nothing more
  const auto writeView = [&](RWGltf_GltfBufferView& theView, const auto& theSave) {
    theView.ByteOffset = int64_t(theBinFile.tellp());
    for (RWGltf_GltfFace& aFace : theFaces)
    {
      RWMesh_FaceIterator aFaceIter(aFace.Shape, aFace.Style);
      if (aFaceIter.More() && (&theView == &myBuffViewPos || aFace.NodePos.Count > 0))
        theSave(aFace, aFaceIter);
    }
    theView.ByteLength = int64_t(theBinFile.tellp()) - theView.ByteOffset;
  };
  writeView(myBuffViewPos, [&](RWGltf_GltfFace& theFace, RWMesh_FaceIterator& theIter) {
    saveNodes(theFace, theBinFile, theIter, theAccessorNb);
  });
  thePS.Next();
  writeView(myBuffViewNorm, [&](RWGltf_GltfFace& theFace, RWMesh_FaceIterator& theIter) {
    saveNormals(theFace, theBinFile, theIter, theAccessorNb);
  });
  writeView(myBuffViewTextCoord, [&](RWGltf_GltfFace& theFace, RWMesh_FaceIterator& theIter) {
    saveTextCoords(theFace, theBinFile, theIter, theAccessorNb);
  });
  thePS.Next();
  writeView(myBuffViewInd, [&](RWGltf_GltfFace& theFace, RWMesh_FaceIterator& theIter) {
    saveIndices(theFace, theBinFile, theIter, theAccessorNb);
  });
  thePS.Next();
  return thePS.More();
}
