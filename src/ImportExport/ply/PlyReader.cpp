#include <ply/PlyReader.h>

#include <common/FaceSentry.h>
#include <FileProperties.h>
#include <common/MeshReaderTools.h>
#include <MeshData_Vec3Property.h>
#include <ply/PlyReaderContext.h>
#include <UnitsTools.h>

#include <BRep_Builder.hxx>
#include <Image_Texture.hxx>
#include <Message.hxx>
#include <NCollection_DataMap.hxx>
#include <OSD_File.hxx>
#include <OSD_Parallel.hxx>
#include <OSD_Path.hxx>
#include <RWMesh_ModelFolder.hxx>
#include <Standard_CLocaleSentry.hxx>
#include <TopoDS_Compound.hxx>
#include <XCAFDoc_VisMaterial.hxx>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{
  bool isIntegerType(const e_ply_type theType)
  {
    switch (theType)
    {
      case PLY_INT8: case PLY_UINT8: case PLY_INT16: case PLY_UINT16: case PLY_INT32: case PLY_UINT32:
      case PLY_CHAR: case PLY_UCHAR: case PLY_SHORT: case PLY_USHORT: case PLY_INT: case PLY_UINT:
        return true;
      default:
        return false;
    }
  }

  bool isFloatingType(const e_ply_type theType)
  {
    return theType == PLY_FLOAT32 || theType == PLY_FLOAT64 || theType == PLY_FLOAT || theType == PLY_DOUBLE;
  }

  bool isFile(const TCollection_AsciiString& thePath)
  {
    OSD_File aFile(thePath);
    return aFile.Exists() && aFile.KindOfFile() == OSD_FILE;
  }

  //! Clamps node indices into the node range, blocks of elements on all
  //! threads; returns the number of elements changed.
  int clampIndices(MeshData_Data& theMesh)
  {
    const int THE_BLOCK = 1 << 16;
    const int aLast = theMesh.myPositions.Length() - 1;
    const int aNbElems = theMesh.myElements.Length();
    std::vector<int> aNbBad(size_t((aNbElems + THE_BLOCK - 1) / THE_BLOCK), 0);
    OSD_Parallel::For(0, int(aNbBad.size()), [&](const int theBlock) {
      for (int anIndex = theBlock * THE_BLOCK; anIndex < std::min(aNbElems, (theBlock + 1) * THE_BLOCK); ++anIndex)
      {
        NCollection_Vec4<int>& anElem = theMesh.myElements.ChangeValue(anIndex);
        bool isBad = false;
        for (int aCorner = 0; aCorner < 4; ++aCorner)
        {
          if (aCorner == 3 && anElem[3] == -1)
            break;
          if (anElem[aCorner] < 0 || anElem[aCorner] > aLast)
          {
            anElem[aCorner] = anElem[aCorner] < 0 ? 0 : Max(aLast, 0);
            isBad = true;
          }
        }
        aNbBad[size_t(theBlock)] += isBad ? 1 : 0;
      }
    });
    int aTotal = 0;
    for (const int aCount : aNbBad)
      aTotal += aCount;
    return aTotal;
  }

  //! Every quantity of one identifier (its time steps) gets the union of their ranges.
  void shareRanges(NCollection_Vector<quorvane::handle<MeshData_ScalarProperty>>& theQuantities)
  {
    NCollection_DataMap<TCollection_AsciiString, std::pair<double, double>> aRanges;
    for (int aPass = 0; aPass < 2; ++aPass)
    {
      for (NCollection_Vector<quorvane::handle<MeshData_ScalarProperty>>::Iterator anIter(theQuantities); anIter.More();
           anIter.Next())
      {
        MeshData_ScalarProperty& aQuantity = *anIter.ChangeValue();
        if (!aRanges.IsBound(aQuantity.myId))
          aRanges.Bind(aQuantity.myId, std::make_pair(0.0, -1.0));
        std::pair<double, double>& aRange = aRanges.ChangeFind(aQuantity.myId);
        if (aPass == 1)
        {
          aQuantity.myMinValue = aRange.first;
          aQuantity.myMaxValue = aRange.second;
        }
        else if (aQuantity.HasRange())
        {
          aRange = aRange.first > aRange.second
                     ? std::make_pair(aQuantity.myMinValue, aQuantity.myMaxValue)
                     : std::make_pair(Min(aRange.first, aQuantity.myMinValue), Max(aRange.second, aQuantity.myMaxValue));
        }
      }
    }
  }

  //! A copy of theSource named and mapped alike, with theBlockSize.
  quorvane::handle<MeshData_ScalarProperty> copyQuantityShape(const MeshData_ScalarProperty& theSource,
                                                              const int theBlockSize)
  {
    quorvane::handle<MeshData_ScalarProperty> aCopy;
    if (theSource.IsKind(QRV_TYPE(MeshData_Vec3Property)))
      aCopy = new MeshData_Vec3Property(theSource.myName, theSource.myMapping, Max(theBlockSize, 1));
    else
      aCopy = new MeshData_ScalarProperty(theSource.myName, theSource.myMapping, Max(theBlockSize, 1));
    aCopy->myId = theSource.myId;
    aCopy->myTimeValue = theSource.myTimeValue;
    aCopy->myTimeStep = theSource.myTimeStep;
    aCopy->myMinValue = theSource.myMinValue;
    aCopy->myMaxValue = theSource.myMaxValue;
    return aCopy;
  }

  //! Copies value theIndex of theSource (a vector too) to the end of theTarget.
  void appendCopiedValue(const MeshData_ScalarProperty& theSource, const int theIndex, MeshData_ScalarProperty& theTarget)
  {
    theTarget.myValues.Append(theIndex < theSource.myValues.Length() ? theSource.myValues.Value(theIndex)
                                                                     : std::nanf(""));
    const MeshData_Vec3Property* aSourceVec = dynamic_cast<const MeshData_Vec3Property*>(&theSource);
    if (MeshData_Vec3Property* aTargetVec = dynamic_cast<MeshData_Vec3Property*>(&theTarget))
    {
      aTargetVec->myVectors.Append(aSourceVec != nullptr && theIndex < aSourceVec->myVectors.Length()
                                     ? aSourceVec->myVectors.Value(theIndex)
                                     : NCollection_Vec3<float>(0.0f, 0.0f, 0.0f));
    }
  }

  //! The sub-mesh of elements [theFirst, theLast) of theSource, with the nodes they use.
  quorvane::handle<MeshData_Data> makeSubMesh(const MeshData_Data& theSource, const int theFirst, const int theLast)
  {
    // the quantity lists come with the id counter; the group keeps the source's id
    quorvane::handle<MeshData_Data> aSub = new MeshData_Data(MeshData_Data::AllocStrategy_Exact, true);
    aSub->myId = theSource.myId;
    const int aNbElems = theLast - theFirst;
    NCollection_DataMap<int, int> aNewIndex(2 * aNbElems + 1);
    std::vector<int> anOldNodes;
    aSub->myElements.SetIncrement(Max(aNbElems, 1));
    for (int anElemIter = theFirst; anElemIter < theLast; ++anElemIter)
    {
      NCollection_Vec4<int> anElem = theSource.myElements.Value(anElemIter);
      for (int aCorner = 0; aCorner < 4; ++aCorner)
      {
        if (aCorner == 3 && anElem[3] == -1)
          break;
        if (const int* aFound = aNewIndex.Seek(anElem[aCorner]))
          anElem[aCorner] = *aFound;
        else
        {
          aNewIndex.Bind(anElem[aCorner], int(anOldNodes.size()));
          anOldNodes.push_back(anElem[aCorner]);
          anElem[aCorner] = int(anOldNodes.size()) - 1;
        }
      }
      aSub->myElements.Append(anElem);
    }

    const int aNbNodes = int(anOldNodes.size());
    const int aBlock = Max(aNbNodes, 1);
    const bool hasNormals = theSource.IsPerNode(theSource.myNormals);
    const bool hasColors = theSource.IsPerNode(theSource.myColors);
    const bool hasUVs = theSource.IsPerNode(theSource.myUVs);
    aSub->myPositions.SetIncrement(aBlock);
    aSub->myNormals.SetIncrement(hasNormals ? aBlock : 0);
    aSub->myColors.SetIncrement(hasColors ? aBlock : 0);
    aSub->myUVs.SetIncrement(hasUVs ? aBlock : 0);
    for (const int anOld : anOldNodes)
    {
      aSub->myPositions.Append(theSource.myPositions.Value(anOld));
      if (hasNormals)
        aSub->myNormals.Append(theSource.myNormals.Value(anOld));
      if (hasColors)
        aSub->myColors.Append(theSource.myColors.Value(anOld));
      if (hasUVs)
        aSub->myUVs.Append(theSource.myUVs.Value(anOld));
    }

    for (NCollection_Vector<quorvane::handle<MeshData_ScalarProperty>>::Iterator anIter(theSource.myNodalQuantities);
         anIter.More(); anIter.Next())
    {
      quorvane::handle<MeshData_ScalarProperty> aCopy = copyQuantityShape(*anIter.Value(), aNbNodes);
      for (const int anOld : anOldNodes)
        appendCopiedValue(*anIter.Value(), anOld, *aCopy);
      aSub->myNodalQuantities.Append(aCopy);
    }
    for (NCollection_Vector<quorvane::handle<MeshData_ScalarProperty>>::Iterator anIter(theSource.myElementalQuantities);
         anIter.More(); anIter.Next())
    {
      quorvane::handle<MeshData_ScalarProperty> aCopy = copyQuantityShape(*anIter.Value(), aNbElems);
      for (int anElemIter = theFirst; anElemIter < theLast; ++anElemIter)
        appendCopiedValue(*anIter.Value(), anElemIter, *aCopy);
      aSub->myElementalQuantities.Append(aCopy);
    }
    return aSub;
  }
}

void PlyReader::StaticInit()
{
  UnitsTools::DefineStaticUnitsOption("XPLY", "read.ply.unit", LengthUnit_MM);
}

PlyReader::PlyReader()
{
  const LengthUnit aUnit = UnitsTools::StaticOptionUnits("read.ply.unit");
  myCoordSysConverter.SetInputLengthUnit(aUnit != LengthUnit_UNDEFINED
                                           ? UnitsTools::UnitsScaleFactor(aUnit, LengthUnit_M)
                                           : -1.0);
}

int PlyReader::appendQuantity(MeshData_Data& theMesh, const quorvane::handle<MeshData_ScalarProperty>& theQuantity)
{
  const bool isNodal = theQuantity->myMapping == MeshData_Property::MappingType_Nodal;
  NCollection_Vector<quorvane::handle<MeshData_ScalarProperty>>& aList =
    isNodal ? theMesh.myNodalQuantities : theMesh.myElementalQuantities;

  // "base,t=number" and "base t=number" name a time step of the quantity "base"
  const TCollection_AsciiString aName = theQuantity->myName;
  const int aPos = aName.SearchFromEnd("t=");
  if (aPos > 0 && aPos + 1 < aName.Length())
  {
    const TCollection_AsciiString aTime = aName.SubString(aPos + 2, aName.Length());
    if (aTime.IsRealValue(Standard_True))
    {
      TCollection_AsciiString aBase = aPos > 1 ? aName.SubString(1, aPos - 1) : TCollection_AsciiString();
      if (!aBase.IsEmpty() && aBase.Value(aBase.Length()) == ',')
        aBase.Trunc(aBase.Length() - 1);
      if (aBase.IsEmpty())
        aBase = "t";
      theQuantity->myName = aBase;
      theQuantity->myTimeValue = aTime.RealValue();
      int aNbSteps = 0;
      for (NCollection_Vector<quorvane::handle<MeshData_ScalarProperty>>::Iterator anIter(aList); anIter.More();
           anIter.Next())
      {
        if (anIter.Value()->myName == aBase)
        {
          if (aNbSteps++ == 0)
            theQuantity->myId = anIter.Value()->myId;
        }
      }
      theQuantity->myTimeStep = aNbSteps;
    }
  }
  aList.Append(theQuantity);
  return aList.Length() - 1;
}

bool PlyReader::resolveTexturePath(const TCollection_AsciiString& thePlyPath, const TCollection_AsciiString& theName,
                                   TCollection_AsciiString& theTexturePath)
{
  // A comment may name any file: only names inside the PLY file's folder are taken;
  // a missing or special file is still named, and reported as not found.
  const RWMesh_ModelFolder aFolder(RWMesh_ModelFolder::FolderOf(thePlyPath));
  switch (aFolder.Resolve(theName, theTexturePath))
  {
    case RWMesh_ModelFolder::Status_OK:
    case RWMesh_ModelFolder::Status_NotFound:
    case RWMesh_ModelFolder::Status_NotRegular:
      return true;
    default:
      theTexturePath.Clear();
      return false;
  }
}

//! What the header tells of the memory the data needs.
struct PlyReader::HeaderFacts
{
  int NbCoords = 3;
  bool HasNormals = false;
  bool HasColors = false;
  int NbNodalQuantities = 0;
  int NbElemQuantities = 0;
};

//! Registers the read callback of one property of one element.
struct PlyReader::PropertyBinder
{
  p_ply Ply;
  const char* Element;
  PlyReaderContext* Context;

  //! The number of instances of the element; 0 when the property is missing.
  long operator()(const char* theProp, p_ply_read_cb theCb, const long theData) const
  {
    return ply_set_read_cb(Ply, Element, theProp, theCb, Context, theData);
  }
};

bool PlyReader::parseHeader(PlyReaderContext& theContext, quorvane::handle<Image_Texture>& theTexture,
                            const TCollection_AsciiString& thePath)
{
  myExternalFiles.Clear();
  p_ply aPly = ply_open(thePath.ToCString(), PlyReaderContext::plyErrorCallback, 0,
                        const_cast<char*>(thePath.ToCString()));
  if (aPly == nullptr)
    return false;
  theContext.myPly = aPly;
  if (ply_read_header(aPly) == 0)
  {
    theContext.Close();
    return false;
  }

  HeaderFacts aFacts;
  for (p_ply_element anElem = ply_get_next_element(aPly, nullptr); anElem != nullptr;
       anElem = ply_get_next_element(aPly, anElem))
  {
    const char* anElemName = nullptr;
    ply_get_element_info(anElem, &anElemName, nullptr);
    const bool isVertex = std::strcmp(anElemName, "vertex") == 0;
    const bool isFace = std::strcmp(anElemName, "face") == 0;
    if (!isVertex && !isFace)
      continue;
    const PropertyBinder aBinder{aPly, anElemName, &theContext};
    for (p_ply_property aProp = ply_get_next_property(anElem, nullptr); aProp != nullptr;
         aProp = ply_get_next_property(anElem, aProp))
    {
      if (isVertex)
        bindVertexProperty(aBinder, anElem, aProp, aFacts);
      else
        bindFaceProperty(aBinder, aProp, aFacts);
    }
  }

  // Blocks of values rather than a call per value: the same callbacks' work, faster.
  theContext.ReadValuesInBlocks("vertex");
  theContext.ReadValuesInBlocks("face");
  readComments(theContext, thePath, theTexture);
  return fitsMemory(theContext, aFacts, MemoryLimitMiB());
}

void PlyReader::bindVertexProperty(const PropertyBinder& theBinder, p_ply_element theElem, p_ply_property& theProp,
                                   HeaderFacts& theFacts)
{
  const char* aName = nullptr;
  e_ply_type aType = PLY_FLOAT;
  ply_get_property_info(theProp, &aName, &aType, nullptr, nullptr);
  const TCollection_AsciiString aPropName(aName);
  PlyReaderContext& aContext = *theBinder.Context;
  if (aPropName == "x")
  {
    const long aNbX = theBinder("x", PlyReaderContext::pushVertexX, 0);
    const long aNbY = theBinder("y", PlyReaderContext::pushVertexY, 0);
    if (aNbX != 0 && aNbY != 0)
    {
      aContext.myNbVertices = int(aNbX);
      if (theBinder("z", PlyReaderContext::pushVertexZ, 1) == 0)
      {
        theFacts.NbCoords = 2;
        theBinder("y", PlyReaderContext::pushVertexY, 1);
      }
    }
    return;
  }
  // the other components of a vector are bound with its first one
  if (aPropName == "y" || aPropName == "z" || aPropName == "ny" || aPropName == "nz" || aPropName == "normal_y"
      || aPropName == "normal_z" || aPropName == "green" || aPropName == "blue" || aPropName == "alpha"
      || aPropName == "diffuse_green" || aPropName == "diffuse_blue" || aPropName == "diffuse_alpha")
    return;
  if (aPropName == "nx" || aPropName == "normal_x")
  {
    const bool isShort = aPropName == "nx";
    theFacts.HasNormals = theBinder(isShort ? "nx" : "normal_x", PlyReaderContext::pushNormalX, 0) != 0
                          && theBinder(isShort ? "ny" : "normal_y", PlyReaderContext::pushNormalY, 0) != 0
                          && theBinder(isShort ? "nz" : "normal_z", PlyReaderContext::pushNormalZ, 1) != 0;
    return;
  }
  if (aPropName == "red" || aPropName == "diffuse_red")
  {
    if (aType != PLY_UINT8 && aType != PLY_UCHAR)
      return;
    const bool isShort = aPropName == "red";
    const char* aBlue = isShort ? "blue" : "diffuse_blue";
    theFacts.HasColors = theBinder(aName, PlyReaderContext::pushVertexRed, 0) != 0
                         && theBinder(isShort ? "green" : "diffuse_green", PlyReaderContext::pushVertexGreen, 0) != 0
                         && theBinder(aBlue, PlyReaderContext::pushVertexBlue, 1) != 0;
    if (theFacts.HasColors && theBinder(isShort ? "alpha" : "diffuse_alpha", PlyReaderContext::pushVertexAlpha, 1) != 0)
      theBinder(aBlue, PlyReaderContext::pushVertexBlue, 0);
    return;
  }
  if (aPropName == "s")
  {
    p_ply_property aNext = ply_get_next_property(theElem, theProp);
    const char* aNextName = nullptr;
    if (aNext != nullptr && ply_get_property_info(aNext, &aNextName, nullptr, nullptr, nullptr) != 0
        && std::strcmp(aNextName, "t") == 0)
    {
      theBinder("s", PlyReaderContext::pushVertexST, 0);
      theBinder("t", PlyReaderContext::pushVertexST, 1);
      theProp = aNext; // "t" is taken
    }
    return;
  }
  if (isIntegerType(aType) || isFloatingType(aType))
  {
    const int anIndex = appendQuantity(*aContext.myMesh,
                                       new MeshData_ScalarProperty(aPropName, MeshData_Property::MappingType_Nodal, 256));
    theBinder(aName, PlyReaderContext::pushNodeProp, anIndex);
    ++theFacts.NbNodalQuantities;
  }
}

void PlyReader::bindFaceProperty(const PropertyBinder& theBinder, p_ply_property theProp, HeaderFacts& theFacts)
{
  const char* aName = nullptr;
  e_ply_type aType = PLY_FLOAT;
  ply_get_property_info(theProp, &aName, &aType, nullptr, nullptr);
  const TCollection_AsciiString aPropName(aName);
  PlyReaderContext& aContext = *theBinder.Context;
  if (aPropName == "vertex_indices" || aPropName == "vertex_index")
  {
    aContext.myNbFaces = int(theBinder(aName, PlyReaderContext::pushNode, 0));
    return;
  }
  if (aPropName == "texcoord")
  {
    if (aContext.myNbFaces != 0)
      theBinder(aName, PlyReaderContext::pushElementNodeST, 0);
    else
      Message::DefaultMessenger()->Send("PLY Reader, skipping unknown 'texcoord' format", Message_Warning);
    return;
  }
  if (isIntegerType(aType) || isFloatingType(aType))
  {
    const int anIndex = appendQuantity(
      *aContext.myMesh, new MeshData_ScalarProperty(aPropName, MeshData_Property::MappingType_Elemental, 256));
    theBinder(aName, PlyReaderContext::pushElemProp, anIndex);
    ++theFacts.NbElemQuantities;
  }
}

void PlyReader::readComments(PlyReaderContext& theContext, const TCollection_AsciiString& thePath,
                             quorvane::handle<Image_Texture>& theTexture)
{
  // every comment goes to the file properties; "TextureFile name" names a texture
  TCollection_AsciiString aComments;
  for (const char* aComment = ply_get_next_comment(theContext.myPly, nullptr); aComment != nullptr;
       aComment = ply_get_next_comment(theContext.myPly, aComment))
  {
    if (std::strlen(aComment) >= 13 && std::strncmp(aComment, "TextureFile ", 12) == 0)
    {
      const TCollection_AsciiString aName(aComment + 12);
      TCollection_AsciiString aTexturePath;
      if (resolveTexturePath(thePath, aName, aTexturePath))
      {
        theTexture = new Image_Texture(aTexturePath);
        myExternalFiles.Add(aTexturePath);
        if (!isFile(aTexturePath))
          Message::DefaultMessenger()->Send(TCollection_AsciiString("PLY reader, texture file '") + aTexturePath
                                              + "' is not found",
                                            Message_Warning);
      }
      else
        Message::DefaultMessenger()->Send(TCollection_AsciiString("PLY reader, texture file '") + aName
                                            + "' is outside the folder of the PLY file and is ignored",
                                          Message_Warning);
    }
    if (!aComments.IsEmpty())
      aComments += "\n";
    aComments += aComment;
  }
  if (!aComments.IsEmpty() && !myFileProps.IsNull())
    myFileProps->AppendToProperty(FileProperty::THE_COMMENTS_ID, aComments, "\n");
}

bool PlyReader::fitsMemory(const PlyReaderContext& theContext, const HeaderFacts& theFacts, const int theLimitMiB)
{
  if (theLimitMiB <= 0)
    return true;
  // MiB of the arrays the read fills and of the copies made after it
  const int64_t aNbNodes = theContext.myNbVertices, aNbFaces = theContext.myNbFaces;
  const int64_t aN = theFacts.HasNormals ? 1 : 0;
  const int64_t aP = 4 * theFacts.NbCoords * aNbNodes / (1 << 20);
  const int64_t aNrm = theFacts.HasNormals ? aP : 0;
  const int64_t aCol = theFacts.HasColors ? aNbNodes / (1 << 18) : 0;
  const int64_t aCol16 = theFacts.HasColors ? aNbNodes / (1 << 16) : 0;
  const int64_t anE = 12 * aNbFaces / (1 << 20);
  const int64_t aNP = (aNbNodes / (1 << 18)) * theFacts.NbNodalQuantities;
  const int64_t anEP = (aNbFaces / (1 << 18)) * theFacts.NbElemQuantities;
  const int64_t aT = (4 * theFacts.NbCoords + 12 * aN + 4) * 3 * aNbFaces / (1 << 20);
  const int aRequired = int(aP + anE + aCol + aNP + anEP + aNrm + 2 * (std::max<int64_t>(aP + aNrm + aCol16, aT) + anE));
  if (aRequired < theLimitMiB)
    return true;
  Message::DefaultMessenger()->Send(TCollection_AsciiString("PLY file contains ") + int(aNbFaces) + " elements and "
                                      + int(aNbNodes) + " vertices" + "\nrequires ~" + aRequired + " MiB of memory"
                                      + "\nwhile only " + theLimitMiB + " MiB are available",
                                    Message_Fail);
  return false;
}

bool PlyReader::performMesh(const TCollection_AsciiString& thePath,
                            const quorvane::handle<Message_ProgressIndicator>& theProgress,
                            const bool theToProbe)
{
  Standard_CLocaleSentry aLocaleSentry;
  quorvane::handle<MeshData_Data> aMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Dynamic, true);
  PlyReaderContext aContext(aMesh.get(), myCoordSysConverter);
  quorvane::handle<Image_Texture> aTexture;
  const bool isHeaderOk = parseHeader(aContext, aTexture, thePath);
  if (!isHeaderOk || theToProbe)
    return isHeaderOk;

  aContext.StartProgress(theProgress);
  FaceSentry aFaceSentry(this, aMesh, TCollection_AsciiString());
  quorvane::handle<XCAFDoc_VisMaterial> aMaterial;
  if (!aTexture.IsNull())
  {
    aMaterial = new XCAFDoc_VisMaterial();
    XCAFDoc_VisMaterialCommon aCommon;
    aCommon.DiffuseTexture = aTexture;
    aCommon.IsDefined = Standard_True;
    aMaterial->SetCommonMaterial(aCommon);
    const TCollection_AsciiString& aTexPath = aTexture->FilePath();
    const int aSlash = Max(aTexPath.SearchFromEnd("/"), aTexPath.SearchFromEnd("\\"));
    // the name after the last separator, empty for a name that ends with one
    const TCollection_AsciiString aRawName =
      aSlash <= 0 ? aTexPath
                  : (aSlash < aTexPath.Length() ? aTexPath.SubString(aSlash + 1, aTexPath.Length())
                                                : TCollection_AsciiString());
    aMaterial->SetRawName(new TCollection_HAsciiString(aRawName));
    aFaceSentry.myAttribs.Style.SetMaterial(aMaterial);
  }

  const bool isRead = ply_read(aContext.myPly) != 0;
  if (!isRead)
  {
    aContext.Close();
    // the faces read so far are handed over with valid indices
    clampIndices(*aMesh);
    if (!theProgress.IsNull() && theProgress->UserBreak())
      return false;
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Error occuring during reading PLY file!\n") + thePath,
                                      Message_Fail);
    return false;
  }
  aContext.FinishProgress();
  aContext.Close();
  if (!theProgress.IsNull() && theProgress->UserBreak())
  {
    // A file shorter than a progress batch ends before any callback asked.
    PlyReaderContext::SendError(thePath.ToCString(), "Aborted by user");
    clampIndices(*aMesh);
    return false;
  }

  const int aNbBad = clampIndices(*aMesh);
  if (aNbBad > 0)
    Message::DefaultMessenger()->Send(TCollection_AsciiString("PLY file contains ") + aNbBad
                                        + " elements with out of range indices",
                                      Message_Warning);
  // Before the ranges are shared and the surface groups split: dropped nodes take their values along.
  const MeshData_Tools::NonFiniteReport aNonFinite = MeshData_Tools::RemoveNonFiniteNodes(*aMesh);
  aContext.FlushMessages();
  MeshReaderTools::WarnNonFinite("PLY", aNonFinite);
  shareRanges(aMesh->myNodalQuantities);
  shareRanges(aMesh->myElementalQuantities);

  if (slipSubgroups(aMesh, aMaterial))
  {
    aFaceSentry.myMesh.Nullify();
    aFaceSentry.myAttribs = RWMesh_NodeAttributes();
    aFaceSentry.myLocation = TopLoc_Location();
  }
  return true;
}

bool PlyReader::slipSubgroups(const quorvane::handle<MeshData_Data>& theMesh,
                              const quorvane::handle<XCAFDoc_VisMaterial>& theMaterial)
{
  quorvane::handle<MeshData_ScalarProperty> aSurfIds;
  if (!theMesh->FindElementalQuantity("SurfaceID", aSurfIds))
    return false;

  std::vector<std::pair<TopoDS_Face, TCollection_AsciiString>> aFaces;
  const int aNbElems = theMesh->myElements.Length();
  const auto aSurfaceId = [&](const int theElem) -> int64_t {
    const double aValue = theElem < aSurfIds->myValues.Length() ? double(aSurfIds->myValues.Value(theElem)) : 0.0;
    return std::isfinite(aValue) && std::abs(aValue) < 9.0e18 ? int64_t(aValue) : 0;
  };
  const auto closeGroup = [&](const int theFirst, const int theLast) {
    quorvane::handle<MeshData_Data> aSub = makeSubMesh(*theMesh, theFirst, theLast);
    if (aSub->myPositions.Length() < 2)
      return;
    // named after the last non-zero id of the group
    double aNameId = 0.0;
    for (int anElem = theFirst; anElem < theLast; ++anElem)
    {
      if (aSurfaceId(anElem) != 0)
        aNameId = aSurfIds->myValues.Value(anElem);
    }
    const TCollection_AsciiString aName = TCollection_AsciiString("elem") + TCollection_AsciiString(aNameId);
    aSub->myName = aName;
    aFaces.emplace_back(MeshData_Data::MakeFace(aSub), aName);
  };

  int64_t aPrevId = -1;
  int aStart = -1;
  for (int anElem = 0; anElem <= aNbElems; ++anElem)
  {
    const bool isEnd = anElem == aNbElems;
    const int64_t anId = isEnd ? -1 : aSurfaceId(anElem);
    if (!isEnd && (anId == aPrevId || anId == 0))
      continue;
    if (aStart >= 0)
      closeGroup(aStart, anElem);
    aStart = anElem;
    aPrevId = anId;
  }
  if (aFaces.size() < 2)
    return false;

  BRep_Builder aBuilder;
  TopoDS_Compound aCompound;
  aBuilder.MakeCompound(aCompound);
  for (const std::pair<TopoDS_Face, TCollection_AsciiString>& aFace : aFaces)
  {
    aBuilder.Add(aCompound, aFace.first);
    RWMesh_NodeAttributes anAttribs;
    anAttribs.Name = aFace.second;
    anAttribs.Style.SetMaterial(theMaterial);
    myAttribMap.Bind(aFace.first, anAttribs);
  }
  myRootShapes.Append(aCompound);
  return true;
}
