#include <3dm/OpenNurbsReader.h>

#include <3dm/opennurbs/OpenNurbsModel.h>
#include <assimp/MaterialDeepHasher.h>
#include <common/MeshReaderTools.h>
#include <FileProperties.h>
#include <MeshData_Data.h>
#include <MeshData_Tools.h>

#include <BRep_Builder.hxx>
#include <Image_Texture.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <OSD_Path.hxx>
#include <RWMesh_ModelFolder.hxx>
#include <Standard_CLocaleSentry.hxx>
#include <Standard_ProgramError.hxx>
#include <TCollection_HAsciiString.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <XCAFDoc_VisMaterialCommon.hxx>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace
{
  //! Sends the reading routines' texts to the default messenger as warnings.
  class OpenNurbsLogger : public ON_TextLog
  {
  public:
    void AppendText(const char* theText) override
    {
      Message::DefaultMessenger()->Send(TCollection_AsciiString(theText), Message_Warning);
    }
  };

  Standard_GUID toGuid(const ON_UUID& theId)
  {
    Standard_UUID aUuid;
    std::memcpy(&aUuid.Data1, theId.Bytes, 4);
    std::memcpy(&aUuid.Data2, theId.Bytes + 4, 2);
    std::memcpy(&aUuid.Data3, theId.Bytes + 6, 2);
    std::memcpy(aUuid.Data4, theId.Bytes + 8, 8);
    return Standard_GUID(aUuid);
  }

  //! theCount items, left for the caller to set, appended to an empty vector
  //! of an exact mesh (its increment unset), so that they lie in one block;
  //! returns that block.
  template <class T>
  T* oneBlock(MeshData_DataVector<T>& theVector, const int theCount)
  {
    if (!theVector.IsEmpty() || theVector.Increment() != 0)
      throw Standard_ProgramError("OpenNurbsReader, a mesh vector to fill is not fresh");
    theVector.SetIncrement(theCount);
    theVector.AppendUnset(theCount);
    return &theVector.ChangeValue(0);
  }

  Quantity_Color toSRgb(const ON_Color& theColor)
  {
    return Quantity_Color(theColor.FractionRed(), theColor.FractionGreen(), theColor.FractionBlue(),
                          Quantity_TOC_sRGB);
  }

  bool hasRawName(const quorvane::handle<XCAFDoc_VisMaterial>& theMat)
  {
    return !theMat->RawName().IsNull();
  }

  //! The texture file of a bitmap path as written in the model: found inside
  //! the model's folder, or nothing. An absolute path is also looked up by its
  //! trailing names, since files carry the paths of the machine that wrote them.
  TCollection_AsciiString resolveTexture(const TCollection_AsciiString& theFolder, const TCollection_AsciiString& thePath)
  {
    RWMesh_ModelFolder aFolder(theFolder);
    aFolder.SetTrailingNameLookup(true);
    TCollection_AsciiString aResolved;
    const RWMesh_ModelFolder::Status aStatus = aFolder.Resolve(thePath, aResolved);
    const bool isAbsolute = OSD_Path::IsAbsolutePath(thePath.ToCString()) || RWMesh_ModelFolder::HasUriScheme(thePath);
    if (isAbsolute)
    {
      Message::DefaultMessenger()->Send(
        TCollection_AsciiString(
          "3DM file specifies absolute path to the texture image file which may be inaccessible on another device\n")
          + thePath,
        Message_Warning);
    }
    // A relative path names a file of the folder even when it is missing
    // here; an absolute one counts only when found inside the folder.
    const bool isKept = aStatus == RWMesh_ModelFolder::Status_OK
                     || (!isAbsolute && aStatus == RWMesh_ModelFolder::Status_NotFound);
    return isKept ? aResolved : TCollection_AsciiString();
  }
}

Standard_Integer OpenNurbsReader::VisMaterialHasher::HashCode(const quorvane::handle<XCAFDoc_VisMaterial>& theMat,
                                                              const Standard_Integer theUpperBound)
{
  const Quantity_Color& aColor = theMat->CommonMaterial().DiffuseColor;
  const double aComps[3] = { aColor.Red(), aColor.Green(), aColor.Blue() };
  uint32_t aHash = 0;
  for (const double aComp : aComps)
  {
    aHash += uint32_t(int(aComp * 255.0));
    aHash += aHash << 10;
    aHash ^= aHash >> 6;
  }
  aHash += aHash << 3;
  aHash ^= aHash >> 11;
  aHash += aHash << 15;
  return Standard_Integer((aHash & 0x7FFFu) % uint32_t(theUpperBound)) + 1;
}

Standard_Boolean OpenNurbsReader::VisMaterialHasher::IsEqual(const quorvane::handle<XCAFDoc_VisMaterial>& theMat1,
                                                             const quorvane::handle<XCAFDoc_VisMaterial>& theMat2)
{
  if (hasRawName(theMat1) != hasRawName(theMat2))
    return Standard_False;
  if (hasRawName(theMat1) && !theMat1->RawName()->String().IsEqual(theMat2->RawName()->String()))
    return Standard_False;
  return MaterialDeepHasher::AreContentEqual(theMat1, theMat2);
}

quorvane::handle<MeshData_Data> OpenNurbsReader::openNurbsParseMesh(const RWMesh_CoordinateSystemConverter& theConverter,
                                                                    const ON_Mesh& theMesh)
{
  const int aNbNodes = theMesh.VertexCount;
  if (theMesh.FaceCount() <= 0 || aNbNodes <= 0)
    return quorvane::handle<MeshData_Data>();
  if (!theMesh.HasSinglePrecisionVertices())
  {
    Message::DefaultMessenger()->Send("opeNURBS reader, broken mesh", Message_Warning);
    return quorvane::handle<MeshData_Data>();
  }

  quorvane::handle<MeshData_Data> aMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Exact, false);
  // The positions go straight into the mesh (inflated there when the model
  // left them packed), then pass the converter in place.
  NCollection_Vec3<float>* aPositions = oneBlock(aMesh->myPositions, aNbNodes);
  if (!theMesh.GetVertices(reinterpret_cast<float*>(aPositions)))
  {
    Message::DefaultMessenger()->Send("opeNURBS reader, broken mesh", Message_Warning);
    return quorvane::handle<MeshData_Data>();
  }
  if (!theConverter.IsEmpty())
  {
    for (int aNode = 0; aNode < aNbNodes; ++aNode)
    {
      gp_XYZ aPos(aPositions[aNode].x(), aPositions[aNode].y(), aPositions[aNode].z());
      theConverter.TransformPosition(aPos);
      aPositions[aNode] = NCollection_Vec3<float>(float(aPos.X()), float(aPos.Y()), float(aPos.Z()));
    }
  }
  if (theMesh.HasVertexNormals())
  {
    Graphic3d_Vec3* aNormals = oneBlock(aMesh->myNormals, aNbNodes);
    std::memcpy(static_cast<void*>(aNormals), theMesh.N.data(), size_t(aNbNodes) * sizeof(Graphic3d_Vec3));
    if (theConverter.HasInputCoordinateSystem())
      for (int aNode = 0; aNode < aNbNodes; ++aNode)
        theConverter.TransformNormal(aNormals[aNode]);
  }
  if (theMesh.HasTextureCoordinates())
    std::memcpy(static_cast<void*>(oneBlock(aMesh->myUVs, aNbNodes)), theMesh.T.data(),
                size_t(aNbNodes) * sizeof(NCollection_Vec2<float>));
  if (theMesh.HasVertexColors())
  {
    // The file's alpha byte is a transparency; the mesh keeps an opacity.
    NCollection_Vec4<unsigned char>* aColors = oneBlock(aMesh->myColors, aNbNodes);
    for (int aNode = 0; aNode < aNbNodes; ++aNode)
    {
      const ON_Color& aColor = theMesh.C[size_t(aNode)];
      aColors[aNode] = NCollection_Vec4<unsigned char>((unsigned char)aColor.Red(), (unsigned char)aColor.Green(),
                                                      (unsigned char)aColor.Blue(), (unsigned char)(255 - aColor.Alpha()));
    }
  }

  // Elements, in one pass over the faces: the sound ones are written in
  // order into a block sized for all; when some are left out, the vector is
  // filled again with the sound ones only (broken files only; the block,
  // sized for all, holds them whole).
  const auto isNode = [aNbNodes](const int theIndex) { return theIndex >= 0 && theIndex < aNbNodes; };
  const int aNbFaces = theMesh.FaceCount();
  NCollection_Vec4<int>* anElements = oneBlock(aMesh->myElements, aNbFaces);
  int aNbSound = 0;
  for (int aFaceIter = 0; aFaceIter < aNbFaces; ++aFaceIter)
  {
    const ON_MeshFace aFace = theMesh.Face(aFaceIter);
    const bool isQuad = aFace.IsQuad();
    if (isNode(aFace.vi[0]) && isNode(aFace.vi[1]) && isNode(aFace.vi[2])
        && (!isQuad || aFace.vi[3] == -1 || isNode(aFace.vi[3])))
      anElements[aNbSound++] = NCollection_Vec4<int>(aFace.vi[0], aFace.vi[1], aFace.vi[2], isQuad ? aFace.vi[3] : -1);
    else
      Message::DefaultMessenger()->Send("opeNURBS reader, broken mesh element", Message_Warning);
  }
  if (aNbSound < aNbFaces)
  {
    const std::vector<NCollection_Vec4<int>> aSound(anElements, anElements + aNbSound);
    aMesh->myElements.Clear();
    if (aNbSound > 0)
    {
      aMesh->myElements.AppendUnset(aNbSound);
      std::copy(aSound.begin(), aSound.end(), &aMesh->myElements.ChangeValue(0));
    }
  }
  // A float array read from a file may hold anything.
  MeshReaderTools::WarnNonFinite("opeNURBS", MeshData_Tools::RemoveNonFiniteNodes(*aMesh));
  return aMesh;
}

quorvane::handle<XCAFDoc_VisMaterial> OpenNurbsReader::openNurbsParseMaterial(MaterialCache& theCache,
                                                                              MaterialMergeSet& theMergeSet,
                                                                              const TCollection_AsciiString& theFolder,
                                                                              const ON_Material* theMaterial)
{
  if (theMaterial == nullptr)
    return quorvane::handle<XCAFDoc_VisMaterial>();
  const Standard_GUID anId = toGuid(theMaterial->Id);
  if (const quorvane::handle<XCAFDoc_VisMaterial>* aDone = theCache.Seek(anId))
    return *aDone;

  quorvane::handle<XCAFDoc_VisMaterial> aMat = new XCAFDoc_VisMaterial();
  if (!theMaterial->Name.empty())
    aMat->SetRawName(new TCollection_HAsciiString(theMaterial->Name.c_str()));

  XCAFDoc_VisMaterialCommon aCommon;
  aCommon.IsDefined = Standard_True;
  aCommon.DiffuseColor = toSRgb(theMaterial->Diffuse);
  aCommon.AmbientColor = toSRgb(theMaterial->Ambient);
  aCommon.SpecularColor = toSRgb(theMaterial->Specular);
  aCommon.EmissiveColor = toSRgb(theMaterial->Emission);
  aCommon.Transparency = float(theMaterial->Transparency);
  if (!theMaterial->Textures.empty() && theMaterial->Textures.front().Type == ON_Texture::BitmapTexture)
  {
    const ON_Texture& aTexture = theMaterial->Textures.front();
    const TCollection_AsciiString aPath = resolveTexture(theFolder, aTexture.FullPath.c_str());
    if (!aPath.IsEmpty())
      aCommon.DiffuseTexture = new Image_Texture(aPath);
    if (aTexture.Mode == ON_Texture::DecalMode)
      aCommon.DiffuseColor = Quantity_Color(Quantity_NOC_WHITE);
  }
  aMat->SetCommonMaterial(aCommon);

  // An equal material made before stands for this one.
  aMat = theMergeSet.Added(aMat);
  theCache.Bind(anId, aMat);
  return aMat;
}

bool OpenNurbsReader::addBrepMeshes(const ONX_Model& theModel,
                                    const ON_Brep& theBrep,
                                    const ON_Material* theRenderMat,
                                    const RWMesh_NodeAttributes& theAttribs,
                                    MaterialCache& theCache,
                                    MaterialMergeSet& theMergeSet,
                                    const TCollection_AsciiString& theFolder,
                                    TopoDS_Compound& theLayerCompound,
                                    int& theNbBroken)
{
  std::vector<const ON_Mesh*> aMeshes;
  if (theBrep.GetMesh(aMeshes) == 0)
    return false;

  BRep_Builder aBuilder;
  const quorvane::handle<XCAFDoc_VisMaterial> anObjectMat =
    openNurbsParseMaterial(theCache, theMergeSet, theFolder, theRenderMat);
  TopoDS_Compound aParts;
  if (aMeshes.size() > 1)
    aBuilder.MakeCompound(aParts);
  for (size_t aFaceIndex = 0; aFaceIndex < aMeshes.size(); ++aFaceIndex)
  {
    if (aMeshes[aFaceIndex] == nullptr)
      continue;
    // A face's material channel picks an entry of the object's material
    // channel list (counted from 1); the entry's material replaces the
    // object's own when it is found.
    const ON_Material* aFaceMat = theRenderMat;
    const int aChannel = theBrep.Faces[aFaceIndex].MaterialChannel;
    if (theRenderMat != nullptr && aChannel >= 1 && size_t(aChannel) <= theRenderMat->MaterialChannels.size())
    {
      const ON_MaterialChannel& anEntry = theRenderMat->MaterialChannels[size_t(aChannel) - 1];
      const ON_Material* aChannelMat = theModel.RenderMaterialFromId(anEntry.Id);
      if (aChannelMat != nullptr)
        aFaceMat = aChannelMat;
    }
    quorvane::handle<MeshData_Data> aMesh = openNurbsParseMesh(myCoordSysConverter, *aMeshes[aFaceIndex]);
    theNbBroken += aMeshes[aFaceIndex]->IsBroken ? 1 : 0;
    if (aMesh.IsNull())
      continue;
    const quorvane::handle<XCAFDoc_VisMaterial> aMat =
      aFaceMat == theRenderMat ? anObjectMat : openNurbsParseMaterial(theCache, theMergeSet, theFolder, aFaceMat);
    const TopoDS_Face aFace = MeshData_Data::MakeFace(aMesh);
    if (aMeshes.size() == 1)
    {
      RWMesh_NodeAttributes anAttribs = theAttribs;
      anAttribs.Style.SetMaterial(aMat);
      aBuilder.Add(theLayerCompound, aFace);
      myAttribMap.Bind(TopoDS_Shape(aFace), std::move(anAttribs));
      continue;
    }
    aBuilder.Add(aParts, aFace);
    if (aMat != anObjectMat)
    {
      // A face of its own material: a style, no name, no part of its own.
      RWMesh_NodeAttributes aFaceAttribs;
      aFaceAttribs.Style.SetMaterial(aMat);
      myAttribMap.Bind(aFace, aFaceAttribs);
    }
  }
  if (aMeshes.size() > 1)
  {
    // The B-Rep as one part holding its faces, with the object's material.
    RWMesh_NodeAttributes anAttribs = theAttribs;
    anAttribs.Style.SetMaterial(anObjectMat);
    aBuilder.Add(theLayerCompound, aParts);
    myAttribMap.Bind(aParts, anAttribs);
  }
  return true;
}

bool OpenNurbsReader::performMesh(const TCollection_AsciiString& thePath,
                                  const quorvane::handle<Message_ProgressIndicator>&,
                                  const Standard_Boolean theToProbe)
{
  if (theToProbe)
    return false;
  Standard_CLocaleSentry aLocaleSentry;

  const TCollection_AsciiString aFolder = RWMesh_ModelFolder::FolderOf(thePath);
  MaterialCache aCache;
  MaterialMergeSet aMergeSet;
  OpenNurbsLogger aLogger;
  ONX_Model aModel;
  if (MemoryLimitMiB() > 0)
    aModel.SetMemoryLimit(uint64_t(MemoryLimitMiB()) * 1024 * 1024);
  if (!aModel.Read(thePath.ToCString(), &aLogger))
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("File '") + thePath + "' cannot be read", Message_Fail);
    return false;
  }

  // Metres per model unit; a model without a usable unit is read unscaled.
  const double aMetersPerUnit = aModel.ModelUnitSystem().MetersPerUnit();
  myCoordSysConverter.SetInputLengthUnit(aMetersPerUnit > 0.0 ? aMetersPerUnit : -1.0);

  if (!myFileProps.IsNull())
  {
    TCollection_AsciiString aNotes(aModel.Notes().c_str());
    aNotes.LeftAdjust();
    aNotes.RightAdjust();
    if (!aNotes.IsEmpty())
      myFileProps->AppendToProperty(FileProperty::THE_COMMENTS_ID, aNotes, "\n");
    if (!aModel.ApplicationName().empty())
      myFileProps->AppendToProperty(FileProperty::THE_ORIG_SYSTEM_ID, aModel.ApplicationName().c_str(), "\n");
  }

  // Sized once for every object and layer, so that a file of many objects
  // does not grow the attribute map step by step.
  myAttribMap.ReSize(myAttribMap.Extent() + int(aModel.Objects().size()) + int(aModel.Layers().size()) + 1);
  NCollection_IndexedDataMap<int, TopoDS_Compound> aLayerCompounds;
  BRep_Builder aBuilder;
  int aNbSkipped = 0;
  int aNbBroken = 0; // meshes whose packed positions turned out broken
  // Each object goes once converted, so that the model's arrays and the
  // document's meshes are not all held at once.
  for (std::deque<ON_ModelGeometryComponent>& anObjects = aModel.ChangeObjects(); !anObjects.empty();
       anObjects.pop_front())
  {
    const ON_ModelGeometryComponent& anObject = anObjects.front();
    // Block members are drawn through their references, never where the definition lies.
    if (anObject.HasAttributes && anObject.Attributes.Mode == ON_3dmObjectAttributes::InstanceDefinitionObject)
      continue;

    RWMesh_NodeAttributes anAttribs;
    anAttribs.Name = anObject.Attributes.Name.c_str();
    anAttribs.RawName = anAttribs.Name;
    const ON_Material* aRenderMat = nullptr;
    const ON_Layer* aLayer = nullptr;
    if (anObject.HasAttributes)
    {
      aRenderMat = aModel.RenderMaterialFromAttributes(anObject.Attributes);
      aLayer = aModel.LayerFromAttributes(anObject.Attributes);
    }
    const int aLayerKey = aLayer != nullptr ? aLayer->Index : -1;
    if (!aLayerCompounds.Contains(aLayerKey))
    {
      TopoDS_Compound aCompound;
      aBuilder.MakeCompound(aCompound);
      aLayerCompounds.Add(aLayerKey, aCompound);
      RWMesh_NodeAttributes aLayerAttribs;
      if (aLayer != nullptr)
        aLayerAttribs.Name = aLayer->Name.c_str();
      if (aLayerAttribs.Name.IsEmpty())
        aLayerAttribs.Name = TCollection_AsciiString("LAYER") + aLayerKey;
      aLayerAttribs.RawName = aLayerAttribs.Name;
      myAttribMap.Bind(aCompound, aLayerAttribs);
    }
    TopoDS_Compound& aLayerCompound = aLayerCompounds.ChangeFromKey(aLayerKey);

    switch (anObject.GeometryKind)
    {
      case ON_ModelGeometryComponent::Kind_Mesh:
      case ON_ModelGeometryComponent::Kind_Extrusion:
      {
        // An extrusion shows the render mesh of its mesh cache as a mesh object would.
        const ON_Mesh* anOnMesh = &anObject.Mesh;
        if (anObject.GeometryKind == ON_ModelGeometryComponent::Kind_Extrusion
            && (anOnMesh = anObject.ExtrusionRenderMesh()) == nullptr)
        {
          ++aNbSkipped;
          break;
        }
        quorvane::handle<MeshData_Data> aMesh = openNurbsParseMesh(myCoordSysConverter, *anOnMesh);
        aNbBroken += anOnMesh->IsBroken ? 1 : 0;
        if (aMesh.IsNull())
          break;
        anAttribs.Style.SetMaterial(openNurbsParseMaterial(aCache, aMergeSet, aFolder, aRenderMat));
        const TopoDS_Face aFace = MeshData_Data::MakeFace(aMesh);
        aBuilder.Add(aLayerCompound, aFace);
        // The attributes go into the map whole (their names are not copied).
        myAttribMap.Bind(TopoDS_Shape(aFace), std::move(anAttribs));
        break;
      }
      case ON_ModelGeometryComponent::Kind_Brep:
      {
        if (!addBrepMeshes(aModel, anObject.Brep, aRenderMat, anAttribs, aCache, aMergeSet, aFolder, aLayerCompound,
                           aNbBroken))
          ++aNbSkipped;
        break;
      }
      case ON_ModelGeometryComponent::Kind_Other: break;
    }
  }

  for (NCollection_IndexedDataMap<int, TopoDS_Compound>::Iterator anIter(aLayerCompounds); anIter.More();
       anIter.Next())
  {
    const TopoDS_Compound& aCompound = anIter.Value();
    TopoDS_Iterator aChild(aCompound);
    if (aChild.More())
    {
      const TopoDS_Shape aShape = aChild.Value();
      aChild.Next();
      if (!aChild.More())
      {
        RWMesh_NodeAttributes* aShapeAttribs = myAttribMap.ChangeSeek(aShape);
        if (aShapeAttribs != nullptr && aShapeAttribs->Name.IsEmpty())
          aShapeAttribs->Name = myAttribMap.Find(aCompound).Name;
        myRootShapes.Append(aShape);
        continue;
      }
    }
    myRootShapes.Append(aCompound);
  }

  if (aNbSkipped > 0)
    Message::DefaultMessenger()->Send(TCollection_AsciiString("opeNURBS reader, skipped ") + aNbSkipped
                                        + " BRep object with no cached Meshes",
                                      Message_Warning);
  // Objects lost to a broken file make the reading partial.
  return aModel.RecordsLost() == 0 && aNbBroken == 0;
}
