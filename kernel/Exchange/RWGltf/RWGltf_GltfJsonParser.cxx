#include <RWGltf_GltfJsonParser.hxx>

#include <BRep_Builder.hxx>
#include <Message.hxx>
#include <Message_ProgressSentry.hxx>
#include <RWGltf_GltfBufferView.hxx>
#include <RWGltf_GltfLatePrimitiveArray.hxx>
#include <RWMesh_ModelFolder.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Quaternion.hxx>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <sys/stat.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace
{
  typedef rapidjson::Value JsonValue;

  //! Deeper node trees are refused rather than risking the stack.
  const int THE_MAX_NODE_DEPTH = 1024;

  const JsonValue* findMember(const JsonValue& theObject, const char* theName)
  {
    if (!theObject.IsObject())
      return nullptr;
    JsonValue::ConstMemberIterator anIter = theObject.FindMember(theName);
    return anIter != theObject.MemberEnd() ? &anIter->value : nullptr;
  }

  const JsonValue* findArray(const JsonValue& theObject, const char* theName)
  {
    const JsonValue* aValue = findMember(theObject, theName);
    return aValue != nullptr && aValue->IsArray() ? aValue : nullptr;
  }

  //! A non-negative integer member; theDefault when absent, -2 when malformed.
  int64_t getIndex(const JsonValue& theObject, const char* theName, const int64_t theDefault = -1)
  {
    const JsonValue* aValue = findMember(theObject, theName);
    if (aValue == nullptr)
      return theDefault;
    if (aValue->IsUint64() && aValue->GetUint64() <= uint64_t(INT64_MAX))
      return int64_t(aValue->GetUint64());
    return -2;
  }

  double getNumber(const JsonValue& theObject, const char* theName, const double theDefault)
  {
    const JsonValue* aValue = findMember(theObject, theName);
    return aValue != nullptr && aValue->IsNumber() ? aValue->GetDouble() : theDefault;
  }

  TCollection_AsciiString getString(const JsonValue& theObject, const char* theName)
  {
    const JsonValue* aValue = findMember(theObject, theName);
    if (aValue == nullptr || !aValue->IsString())
      return TCollection_AsciiString();
    return TCollection_AsciiString(std::string(aValue->GetString(), aValue->GetStringLength()).c_str());
  }

  //! Reads theNb numbers of an array member into theValues; false when
  //! the member is absent or not such an array.
  bool getNumbers(const JsonValue& theObject, const char* theName, const int theNb, double* theValues)
  {
    const JsonValue* anArray = findArray(theObject, theName);
    if (anArray == nullptr || anArray->Size() != rapidjson::SizeType(theNb))
      return false;
    for (int i = 0; i < theNb; ++i)
    {
      const JsonValue& anItem = (*anArray)[rapidjson::SizeType(i)];
      if (!anItem.IsNumber() || !std::isfinite(anItem.GetDouble()))
        return false;
      theValues[i] = anItem.GetDouble();
    }
    return true;
  }

  int64_t fileSize(const TCollection_AsciiString& thePath, bool& theIsRegular)
  {
    struct stat aStat;
    theIsRegular = false;
    if (::stat(thePath.ToCString(), &aStat) != 0)
      return -1;
    theIsRegular = S_ISREG(aStat.st_mode);
    return int64_t(aStat.st_size);
  }

  //! The reason a URI was refused, as the warnings of this reader put it.
  const char* refusalText(const RWMesh_ModelFolder::Status theStatus, const TCollection_AsciiString& theUri)
  {
    switch (theStatus)
    {
      case RWMesh_ModelFolder::Status_Empty:
        return "empty path";
      case RWMesh_ModelFolder::Status_Absolute:
        return RWMesh_ModelFolder::HasUriScheme(theUri) ? "URI schemes are not accepted"
                                                        : "absolute paths are not accepted";
      case RWMesh_ModelFolder::Status_Outside:
        return "the path leaves the folder of the model";
      case RWMesh_ModelFolder::Status_NotFound:
        return "the file does not exist";
      case RWMesh_ModelFolder::Status_NotRegular:
        return "not a regular file";
      case RWMesh_ModelFolder::Status_NoName:
        return "the path names no file";
      case RWMesh_ModelFolder::Status_OK:
        break;
    }
    return "";
  }

  //! Texture slot of a material.
  struct TextureRef
  {
    const char* Member;
    quorvane::handle<Image_Texture> XCAFDoc_VisMaterialPBR::*Slot;
  };
}

//! Parsed state of one file.
struct RWGltf_GltfJsonParser::Impl
{
  struct Buffer
  {
    int64_t ByteLength = 0;
    TCollection_AsciiString Path;         //!< file holding the bytes (GLB or .bin)
    int64_t FileOffset = 0;               //!< start of the bytes in Path
    quorvane::handle<NCollection_Buffer> Data; //!< decoded data URI
    bool IsValid = false;
  };

  RWGltf_GltfJsonParser& myParser;
  rapidjson::Document myDoc;
  std::vector<Buffer> myBuffers;
  std::vector<RWGltf_GltfBufferView> myViews;
  std::vector<quorvane::handle<XCAFDoc_VisMaterial>> myMaterials;
  std::vector<bool> myMaterialsDone;
  std::vector<quorvane::handle<Image_Texture>> myImages;
  std::vector<bool> myImagesDone;
  std::vector<TopoDS_Shape> myMeshShapes;
  std::vector<int> myMeshState;  //!< 0 not made, 1 made
  std::vector<int> myNodeState;  //!< 0 not made, 1 in progress, 2 made
  const JsonValue* myAccessors = nullptr;
  const JsonValue* myMeshes = nullptr;
  const JsonValue* myNodes = nullptr;
  const JsonValue* myMaterialsJson = nullptr;
  const JsonValue* myTextures = nullptr;
  const JsonValue* myImagesJson = nullptr;
  bool myHasErrors = false;

  explicit Impl(RWGltf_GltfJsonParser& theParser) : myParser(theParser) {}

  void reportError(const TCollection_AsciiString& theText)
  {
    myHasErrors = true;
    Message::DefaultMessenger()->Send(myParser.myErrorPrefix + theText, Message_Fail);
  }

  void reportWarning(const TCollection_AsciiString& theText)
  {
    Message::DefaultMessenger()->Send(myParser.myErrorPrefix + theText, Message_Warning);
  }

  static TCollection_AsciiString text(const char* theText, const int64_t theIndex)
  {
    return TCollection_AsciiString(theText) + TCollection_AsciiString(Standard_Integer(theIndex));
  }

  //! Resolves a URI to a file inside the model's folder, reporting refusals.
  bool resolveFile(const TCollection_AsciiString& theUri, const TCollection_AsciiString& theWhat,
                   TCollection_AsciiString& thePath)
  {
    RWMesh_ModelFolder aFolder(myParser.myFolder);
    aFolder.SetPercentEncoded(true);
    TCollection_AsciiString aPath;
    const RWMesh_ModelFolder::Status aStatus = aFolder.Resolve(theUri, aPath);
    if (aStatus != RWMesh_ModelFolder::Status_OK)
    {
      reportWarning(theWhat + " refers to '" + theUri + "': " + refusalText(aStatus, theUri) + "; skipped.");
      return false;
    }
    thePath = aPath;
    if (myParser.myExternalFiles != nullptr)
      myParser.myExternalFiles->Add(thePath);
    return true;
  }

  bool decodeDataUri(const JsonValue& theUri, std::vector<Standard_Byte>& theData, TCollection_AsciiString& theMime)
  {
    const char* aText = theUri.GetString();
    const Standard_Size aLength = theUri.GetStringLength();
    const char* aComma = static_cast<const char*>(std::memchr(aText, ',', aLength));
    if (aComma == nullptr)
      return false;
    const std::string aHeader(aText + 5, aComma);
    const std::string::size_type aBase64 = aHeader.find(";base64");
    if (aBase64 == std::string::npos)
      return false;
    theMime = TCollection_AsciiString(aHeader.substr(0, aBase64).c_str());
    return RWGltf_GltfJsonParser::DecodeBase64(aComma + 1, aLength - Standard_Size(aComma + 1 - aText), theData);
  }

  static bool isDataUri(const JsonValue& theUri)
  {
    return theUri.GetStringLength() >= 5 && std::strncmp(theUri.GetString(), "data:", 5) == 0;
  }

  void parseBuffers()
  {
    const JsonValue* aBuffers = findArray(myDoc, "buffers");
    if (aBuffers == nullptr)
      return;
    myBuffers.resize(aBuffers->Size());
    for (rapidjson::SizeType anIndex = 0; anIndex < aBuffers->Size(); ++anIndex)
    {
      const JsonValue& aJson = (*aBuffers)[anIndex];
      Buffer& aBuffer = myBuffers[anIndex];
      const TCollection_AsciiString aWhat = text("Buffer #", anIndex);
      aBuffer.ByteLength = getIndex(aJson, "byteLength");
      if (aBuffer.ByteLength < 1)
      {
        reportError(aWhat + " has no valid byteLength.");
        continue;
      }
      const JsonValue* anUri = findMember(aJson, "uri");
      if (anUri == nullptr)
      {
        // only the first buffer of a GLB may lack a URI: it is the binary chunk
        if (!myParser.myIsBinary || anIndex != 0)
        {
          reportError(aWhat + " has no uri.");
          continue;
        }
        if (aBuffer.ByteLength > myParser.myBinBodyLength)
        {
          reportError(aWhat + " is longer than the binary chunk of the file.");
          continue;
        }
        aBuffer.Path = myParser.myFilePath;
        aBuffer.FileOffset = myParser.myBinBodyOffset;
        aBuffer.IsValid = true;
        continue;
      }
      if (!anUri->IsString())
      {
        reportError(aWhat + " has an invalid uri.");
        continue;
      }
      if (isDataUri(*anUri))
      {
        if (myParser.myToProbeHeader)
          continue;
        std::vector<Standard_Byte> aData;
        TCollection_AsciiString aMime;
        if (!decodeDataUri(*anUri, aData, aMime) || int64_t(aData.size()) < aBuffer.ByteLength)
        {
          reportError(aWhat + " has an invalid or too short data URI.");
          continue;
        }
        aBuffer.Data = new NCollection_Buffer(NCollection_BaseAllocator::CommonBaseAllocator(), aData.size());
        std::memcpy(aBuffer.Data->ChangeData(), aData.data(), aData.size());
        aBuffer.IsValid = true;
        continue;
      }
      const TCollection_AsciiString anUriText(std::string(anUri->GetString(), anUri->GetStringLength()).c_str());
      if (!resolveFile(anUriText, aWhat, aBuffer.Path))
      {
        myHasErrors = true;
        continue;
      }
      bool isRegular = false;
      if (fileSize(aBuffer.Path, isRegular) < aBuffer.ByteLength)
      {
        reportError(aWhat + " file '" + aBuffer.Path + "' is shorter than its byteLength.");
        continue;
      }
      aBuffer.IsValid = true;
    }
  }

  void parseBufferViews()
  {
    const JsonValue* aViews = findArray(myDoc, "bufferViews");
    if (aViews == nullptr)
      return;
    myViews.resize(aViews->Size());
    for (rapidjson::SizeType anIndex = 0; anIndex < aViews->Size(); ++anIndex)
    {
      const JsonValue& aJson = (*aViews)[anIndex];
      RWGltf_GltfBufferView& aView = myViews[anIndex];
      const int64_t aBuffer = getIndex(aJson, "buffer");
      const int64_t anOffset = getIndex(aJson, "byteOffset", 0);
      const int64_t aLength = getIndex(aJson, "byteLength");
      const int64_t aStride = getIndex(aJson, "byteStride", 0);
      if (aBuffer < 0 || aBuffer >= int64_t(myBuffers.size()) || anOffset < 0 || aLength < 1 || aStride < 0
       || aStride > 252)
      {
        reportError(text("Buffer view #", anIndex) + " is invalid.");
        continue;
      }
      if (!myBuffers[size_t(aBuffer)].IsValid)
        continue;
      if (anOffset > myBuffers[size_t(aBuffer)].ByteLength
       || aLength > myBuffers[size_t(aBuffer)].ByteLength - anOffset)
      {
        reportError(text("Buffer view #", anIndex) + " lies outside of its buffer.");
        continue;
      }
      aView.Id = Standard_Integer(anIndex);
      aView.BufferId = Standard_Integer(aBuffer);
      aView.ByteOffset = anOffset;
      aView.ByteLength = aLength;
      aView.ByteStride = Standard_Integer(aStride);
      aView.Target = RWGltf_GltfBufferViewTarget(getIndex(aJson, "target", 0));
    }
  }

  //! The accessor theIndex, checked against its buffer view, and where
  //! its bytes lie; false (reported) when it cannot be read.
  bool parseAccessor(const int64_t theIndex, const TCollection_AsciiString& theWhat, RWGltf_GltfPrimArrayData& theData)
  {
    if (myAccessors == nullptr || theIndex < 0 || theIndex >= int64_t(myAccessors->Size()))
    {
      reportError(theWhat + " refers to a missing accessor.");
      return false;
    }
    const JsonValue& aJson = (*myAccessors)[rapidjson::SizeType(theIndex)];
    RWGltf_GltfAccessor& anAcc = theData.Accessor;
    anAcc.Id = Standard_Integer(theIndex);
    anAcc.Count = getIndex(aJson, "count");
    anAcc.ByteOffset = getIndex(aJson, "byteOffset", 0);
    anAcc.ComponentType = RWGltf_GltfAccessorCompTypeFromNumber(Standard_Integer(getIndex(aJson, "componentType")));
    const JsonValue* aType = findMember(aJson, "type");
    anAcc.Type = aType != nullptr && aType->IsString() ? RWGltf_GltfParseAccessorType(aType->GetString())
                                                       : RWGltf_GltfAccessorLayout_UNKNOWN;
    if (anAcc.Count < 1 || anAcc.ByteOffset < 0 || anAcc.ElementSize() == 0)
    {
      reportError(theWhat + text(" refers to invalid accessor #", theIndex) + ".");
      return false;
    }
    if (findMember(aJson, "sparse") != nullptr)
      reportWarning(theWhat + text(": sparse data of accessor #", theIndex) + " are ignored.");
    const int64_t aViewIndex = getIndex(aJson, "bufferView");
    if (aViewIndex < 0 || aViewIndex >= int64_t(myViews.size()) || myViews[size_t(aViewIndex)].Id < 0)
    {
      // without a view the data are zeros or come from an extension: the
      // primitive is left out, which is not an error of the file
      if (aViewIndex == -1)
        reportWarning(theWhat + text(": accessor #", theIndex) + " has no buffer view (compressed or zero data); skipped.");
      else
        reportError(theWhat + text(": accessor #", theIndex) + " refers to an invalid buffer view.");
      return false;
    }
    const RWGltf_GltfBufferView& aView = myViews[size_t(aViewIndex)];
    anAcc.ByteStride = aView.ByteStride;
    const int64_t anElemSize = anAcc.ElementSize();
    const int64_t aStride = anAcc.Stride();
    // (count - 1) * stride + element size must fit the view; count is bounded
    // by the view length first so that nothing overflows.
    if (aStride < anElemSize || anAcc.ByteOffset > aView.ByteLength || anAcc.Count > aView.ByteLength
     || (anAcc.Count - 1) * aStride + anElemSize > aView.ByteLength - anAcc.ByteOffset)
    {
      reportError(theWhat + text(": accessor #", theIndex) + " lies outside of its buffer view.");
      return false;
    }
    double aMin[3], aMax[3];
    if (anAcc.Type == RWGltf_GltfAccessorLayout_Vec3 && getNumbers(aJson, "min", 3, aMin)
     && getNumbers(aJson, "max", 3, aMax))
    {
      anAcc.HasBounds = true;
      anAcc.Min.SetValues(float(aMin[0]), float(aMin[1]), float(aMin[2]));
      anAcc.Max.SetValues(float(aMax[0]), float(aMax[1]), float(aMax[2]));
    }
    const Buffer& aBuffer = myBuffers[size_t(aView.BufferId)];
    theData.StreamData = aBuffer.Data;
    theData.StreamUri = aBuffer.Path;
    theData.StreamOffset = aBuffer.FileOffset + aView.ByteOffset + anAcc.ByteOffset;
    theData.StreamLength = (anAcc.Count - 1) * aStride + anElemSize;
    return true;
  }

  quorvane::handle<Image_Texture> image(const int64_t theImage)
  {
    if (myImagesJson == nullptr || theImage < 0 || theImage >= int64_t(myImagesJson->Size()))
      return quorvane::handle<Image_Texture>();
    if (myImagesDone[size_t(theImage)])
      return myImages[size_t(theImage)];
    myImagesDone[size_t(theImage)] = true;
    const JsonValue& aJson = (*myImagesJson)[rapidjson::SizeType(theImage)];
    const TCollection_AsciiString aWhat = text("Image #", theImage);
    const JsonValue* anUri = findMember(aJson, "uri");
    quorvane::handle<Image_Texture> aTexture;
    if (anUri != nullptr && anUri->IsString())
    {
      if (isDataUri(*anUri))
      {
        std::vector<Standard_Byte> aData;
        TCollection_AsciiString aMime;
        if (!decodeDataUri(*anUri, aData, aMime) || aData.empty())
        {
          reportWarning(aWhat + " has an invalid data URI; skipped.");
          return aTexture;
        }
        quorvane::handle<NCollection_Buffer> aBuffer =
          new NCollection_Buffer(NCollection_BaseAllocator::CommonBaseAllocator(), aData.size());
        std::memcpy(aBuffer->ChangeData(), aData.data(), aData.size());
        aTexture = new Image_Texture(aBuffer, myParser.myFilePath + "@image" + TCollection_AsciiString(Standard_Integer(theImage)));
      }
      else
      {
        TCollection_AsciiString aPath;
        if (resolveFile(TCollection_AsciiString(std::string(anUri->GetString(), anUri->GetStringLength()).c_str()),
                        aWhat, aPath))
          aTexture = new Image_Texture(aPath);
      }
    }
    else
    {
      const int64_t aViewIndex = getIndex(aJson, "bufferView");
      if (aViewIndex < 0 || aViewIndex >= int64_t(myViews.size()) || myViews[size_t(aViewIndex)].Id < 0)
      {
        reportWarning(aWhat + " has neither a valid uri nor a valid buffer view; skipped.");
        return aTexture;
      }
      const RWGltf_GltfBufferView& aView = myViews[size_t(aViewIndex)];
      const Buffer& aBuffer = myBuffers[size_t(aView.BufferId)];
      if (!aBuffer.Data.IsNull())
      {
        quorvane::handle<NCollection_Buffer> aSlice =
          new NCollection_Buffer(NCollection_BaseAllocator::CommonBaseAllocator(), Standard_Size(aView.ByteLength));
        std::memcpy(aSlice->ChangeData(), aBuffer.Data->Data() + aView.ByteOffset, Standard_Size(aView.ByteLength));
        aTexture = new Image_Texture(aSlice, myParser.myFilePath + "@image" + TCollection_AsciiString(Standard_Integer(theImage)));
      }
      else
      {
        aTexture = new Image_Texture(aBuffer.Path, aBuffer.FileOffset + aView.ByteOffset, aView.ByteLength);
      }
    }
    myImages[size_t(theImage)] = aTexture;
    return aTexture;
  }

  //! The image of a texture info object ({"index": texture}).
  quorvane::handle<Image_Texture> textureOf(const JsonValue* theInfo)
  {
    if (theInfo == nullptr || myTextures == nullptr)
      return quorvane::handle<Image_Texture>();
    const int64_t aTexture = getIndex(*theInfo, "index");
    if (aTexture < 0 || aTexture >= int64_t(myTextures->Size()))
    {
      reportWarning(text("Texture #", aTexture) + " does not exist; skipped.");
      return quorvane::handle<Image_Texture>();
    }
    return image(getIndex((*myTextures)[rapidjson::SizeType(aTexture)], "source"));
  }

  quorvane::handle<XCAFDoc_VisMaterial> material(const int64_t theIndex)
  {
    if (myMaterialsJson == nullptr || theIndex < 0 || theIndex >= int64_t(myMaterialsJson->Size()))
    {
      if (theIndex != -1)
        reportWarning(text("Material #", theIndex) + " does not exist; the primitive has no material.");
      return quorvane::handle<XCAFDoc_VisMaterial>();
    }
    if (myMaterialsDone[size_t(theIndex)])
      return myMaterials[size_t(theIndex)];
    myMaterialsDone[size_t(theIndex)] = true;

    const JsonValue& aJson = (*myMaterialsJson)[rapidjson::SizeType(theIndex)];
    quorvane::handle<XCAFDoc_VisMaterial> aMat = new XCAFDoc_VisMaterial();
    const TCollection_AsciiString aName = getString(aJson, "name");
    aMat->SetRawName(new TCollection_HAsciiString(aName.IsEmpty() ? text("material_", theIndex) : aName));

    XCAFDoc_VisMaterialPBR aPbr;
    double aValues[4];
    if (const JsonValue* aMetal = findMember(aJson, "pbrMetallicRoughness"))
    {
      if (getNumbers(*aMetal, "baseColorFactor", 4, aValues))
        aPbr.BaseColor = Quantity_ColorRGBA(float(aValues[0]), float(aValues[1]), float(aValues[2]), float(aValues[3]));
      aPbr.Metallic = float(getNumber(*aMetal, "metallicFactor", 1.0));
      aPbr.Roughness = float(getNumber(*aMetal, "roughnessFactor", 1.0));
      aPbr.BaseColorTexture = textureOf(findMember(*aMetal, "baseColorTexture"));
      aPbr.MetallicRoughnessTexture = textureOf(findMember(*aMetal, "metallicRoughnessTexture"));
    }
    else
    {
      aPbr.Metallic = 1.0f; // the defaults of an absent block
    }
    aPbr.NormalTexture = textureOf(findMember(aJson, "normalTexture"));
    aPbr.OcclusionTexture = textureOf(findMember(aJson, "occlusionTexture"));
    aPbr.EmissiveTexture = textureOf(findMember(aJson, "emissiveTexture"));
    if (getNumbers(aJson, "emissiveFactor", 3, aValues))
      aPbr.EmissiveFactor.SetValues(float(aValues[0]), float(aValues[1]), float(aValues[2]));

    const JsonValue* anExt = findMember(aJson, "extensions");
    const JsonValue* aSpecGloss = anExt != nullptr ? findMember(*anExt, "KHR_materials_pbrSpecularGlossiness") : nullptr;
    if (aSpecGloss != nullptr && aSpecGloss->IsObject())
    {
      XCAFDoc_VisMaterialCommon aCommon;
      float anAlpha = 1.0f;
      if (getNumbers(*aSpecGloss, "diffuseFactor", 4, aValues))
      {
        aCommon.DiffuseColor = Quantity_Color(aValues[0], aValues[1], aValues[2], Quantity_TOC_RGB);
        anAlpha = float(aValues[3]);
      }
      else
      {
        aCommon.DiffuseColor = Quantity_Color(1.0, 1.0, 1.0, Quantity_TOC_RGB);
      }
      aCommon.Transparency = 1.0f - anAlpha;
      if (getNumbers(*aSpecGloss, "specularFactor", 3, aValues))
        aCommon.SpecularColor = Quantity_Color(aValues[0], aValues[1], aValues[2], Quantity_TOC_RGB);
      else
        aCommon.SpecularColor = Quantity_Color(1.0, 1.0, 1.0, Quantity_TOC_RGB);
      aCommon.Shininess = float(getNumber(*aSpecGloss, "glossinessFactor", 1.0));
      aCommon.DiffuseTexture = textureOf(findMember(*aSpecGloss, "diffuseTexture"));
      aCommon.AmbientColor = Quantity_Color(aCommon.DiffuseColor.Red() * 0.1, aCommon.DiffuseColor.Green() * 0.1,
                                            aCommon.DiffuseColor.Blue() * 0.1, Quantity_TOC_RGB);
      aCommon.EmissiveColor = Quantity_Color(aPbr.EmissiveFactor.r(), aPbr.EmissiveFactor.g(), aPbr.EmissiveFactor.b(),
                                             Quantity_TOC_RGB);
      aMat->SetCommonMaterial(aCommon);
      // a file that has only the specular-glossiness model gets no metallic one
      if (findMember(aJson, "pbrMetallicRoughness") == nullptr)
        aPbr.IsDefined = false;
      if (!aPbr.IsDefined)
        aMat->UnsetPbrMaterial();
    }
    if (aPbr.IsDefined)
      aMat->SetPbrMaterial(aPbr);

    const TCollection_AsciiString anAlphaMode = getString(aJson, "alphaMode");
    if (anAlphaMode == "MASK")
      aMat->SetAlphaMode(Graphic3d_AlphaMode_Mask, float(getNumber(aJson, "alphaCutoff", 0.5)));
    else if (anAlphaMode == "BLEND")
      aMat->SetAlphaMode(Graphic3d_AlphaMode_Blend);
    else
      aMat->SetAlphaMode(Graphic3d_AlphaMode_Opaque);
    const JsonValue* aDouble = findMember(aJson, "doubleSided");
    aMat->SetDoubleSided(aDouble != nullptr && aDouble->IsBool() && aDouble->GetBool());
    myMaterials[size_t(theIndex)] = aMat;
    return aMat;
  }

  //! The compound of the faces of mesh theIndex (made once).
  TopoDS_Shape mesh(const int64_t theIndex)
  {
    if (myMeshes == nullptr || theIndex < 0 || theIndex >= int64_t(myMeshes->Size()))
    {
      reportError(text("Mesh #", theIndex) + " does not exist.");
      return TopoDS_Shape();
    }
    if (myMeshState[size_t(theIndex)] != 0)
      return myMeshShapes[size_t(theIndex)];
    myMeshState[size_t(theIndex)] = 1;

    const JsonValue& aJson = (*myMeshes)[rapidjson::SizeType(theIndex)];
    const TCollection_AsciiString aName = getString(aJson, "name");
    const TCollection_AsciiString aMeshId = aName.IsEmpty() ? text("mesh_", theIndex) : aName;
    const JsonValue* aPrims = findArray(aJson, "primitives");
    if (aPrims == nullptr)
    {
      reportError(TCollection_AsciiString("Mesh '") + aMeshId + "' has no primitives.");
      return TopoDS_Shape();
    }
    BRep_Builder aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound(aCompound);
    for (rapidjson::SizeType aPrimIndex = 0; aPrimIndex < aPrims->Size(); ++aPrimIndex)
    {
      const TCollection_AsciiString anId = aPrims->Size() == 1 ? aMeshId
                                         : aMeshId + "_" + TCollection_AsciiString(Standard_Integer(aPrimIndex));
      TopoDS_Face aFace;
      if (primitive((*aPrims)[aPrimIndex], anId, aName, aFace))
      {
        aBuilder.Add(aCompound, aFace);
        myParser.myFaceList.Append(aFace);
      }
    }
    if (!aName.IsEmpty() && myParser.myAttribMap != nullptr)
    {
      RWMesh_NodeAttributes anAttribs;
      anAttribs.Name = aName;
      anAttribs.RawName = aName;
      myParser.myAttribMap->Bind(aCompound, anAttribs);
    }
    myMeshShapes[size_t(theIndex)] = aCompound;
    return aCompound;
  }

  bool primitive(const JsonValue& theJson, const TCollection_AsciiString& theId, const TCollection_AsciiString& theName,
                 TopoDS_Face& theFace)
  {
    const TCollection_AsciiString aWhat = TCollection_AsciiString("Primitive '") + theId + "'";
    const JsonValue* anAttribs = findMember(theJson, "attributes");
    if (anAttribs == nullptr || !anAttribs->IsObject())
    {
      reportError(aWhat + " has no attributes.");
      return false;
    }
    const JsonValue* anExt = findMember(theJson, "extensions");
    if (anExt != nullptr && findMember(*anExt, "KHR_draco_mesh_compression") != nullptr)
    {
      reportError(aWhat + " is Draco-compressed (KHR_draco_mesh_compression), which this reader does not decode.");
      return false;
    }
    const int64_t aMode = getIndex(theJson, "mode", RWGltf_GltfPrimitiveMode_Triangles);
    if (aMode < 0 || aMode > RWGltf_GltfPrimitiveMode_TriangleFan)
    {
      reportError(aWhat + " has an invalid mode.");
      return false;
    }
    quorvane::handle<RWGltf_GltfLatePrimitiveArray> aLate = new RWGltf_GltfLatePrimitiveArray(theId, theName);
    aLate->SetPrimitiveMode(RWGltf_GltfPrimitiveMode(aMode));
    aLate->SetMaterial(material(getIndex(theJson, "material")));

    bool hasPositions = false;
    for (JsonValue::ConstMemberIterator anIter = anAttribs->MemberBegin(); anIter != anAttribs->MemberEnd(); ++anIter)
    {
      const RWGltf_GltfArrayType aType = RWGltf_GltfParseAttribType(anIter->name.GetString());
      if (aType != RWGltf_GltfArrayType_Position && aType != RWGltf_GltfArrayType_Normal
       && aType != RWGltf_GltfArrayType_TCoord0 && aType != RWGltf_GltfArrayType_Color)
        continue; // arrays that are never imported need no checking
      RWGltf_GltfPrimArrayData aData(aType);
      if (!anIter->value.IsUint64())
      {
        reportError(aWhat + " has an invalid attribute '" + anIter->name.GetString() + "'.");
        return false;
      }
      if (!parseAccessor(int64_t(anIter->value.GetUint64()), aWhat, aData))
        return false;
      hasPositions = hasPositions || aType == RWGltf_GltfArrayType_Position;
      aLate->AddPrimArrayData(aType) = aData;
    }
    if (!hasPositions)
    {
      reportError(aWhat + " has no POSITION attribute.");
      return false;
    }
    const int64_t anIndices = getIndex(theJson, "indices");
    if (anIndices != -1)
    {
      RWGltf_GltfPrimArrayData aData(RWGltf_GltfArrayType_Indices);
      if (!parseAccessor(anIndices, aWhat, aData))
        return false;
      aLate->AddPrimArrayData(RWGltf_GltfArrayType_Indices) = aData;
    }

    BRep_Builder().MakeFace(theFace, aLate);
    if (!aLate->Material().IsNull() && myParser.myAttribMap != nullptr)
    {
      RWMesh_NodeAttributes aFaceAttribs;
      aFaceAttribs.Style.SetMaterial(aLate->Material());
      myParser.myAttribMap->Bind(theFace, aFaceAttribs);
    }
    return true;
  }

  //! The placement of a node; false (reported) for an invalid one.
  bool nodeTransformation(const JsonValue& theJson, const TCollection_AsciiString& theWhat, gp_Trsf& theTrsf)
  {
    double aMat[16];
    bool isNonUniform = false;
    if (findMember(theJson, "matrix") != nullptr)
    {
      if (!getNumbers(theJson, "matrix", 16, aMat))
      {
        reportWarning(theWhat + " has an invalid matrix; ignored.");
        return true;
      }
      // column-major: columns 0..2 are the axes, column 3 the translation
      gp_XYZ aCols[3] = {gp_XYZ(aMat[0], aMat[1], aMat[2]), gp_XYZ(aMat[4], aMat[5], aMat[6]),
                         gp_XYZ(aMat[8], aMat[9], aMat[10])};
      double aScales[3];
      for (int i = 0; i < 3; ++i)
        aScales[i] = aCols[i].Modulus();
      if (aScales[0] < 1.0e-12 || aScales[1] < 1.0e-12 || aScales[2] < 1.0e-12)
      {
        reportWarning(theWhat + " has a degenerate matrix; ignored.");
        return true;
      }
      const double aDet = aCols[0].Dot(aCols[1].Crossed(aCols[2]));
      const double aScale = std::cbrt(std::fabs(aDet));
      if (!(aScale > 1.0e-12 * Max(aScales[0], Max(aScales[1], aScales[2]))))
      {
        // flat or shearing to a plane: no placement of the kernel comes near
        reportWarning(theWhat + " has a degenerate matrix; ignored.");
        return true;
      }
      isNonUniform = std::fabs(aScales[0] - aScales[1]) > 1.0e-6 * aScale || std::fabs(aScales[0] - aScales[2]) > 1.0e-6 * aScale;
      const double aSign = aDet < 0.0 ? -1.0 : 1.0;
      gp_Mat aRot;
      for (int i = 0; i < 3; ++i)
      {
        const gp_XYZ anAxis = aCols[i] * (aSign / aScales[i]);
        aRot.SetCol(i + 1, anAxis);
      }
      gp_Trsf aTrsf;
      aTrsf.SetRotation(gp_Quaternion(aRot));
      // a mirroring matrix is a rotation of the point-mirrored axes
      if (aSign < 0.0 || std::fabs(aScale - 1.0) > 1.0e-12)
        aTrsf.SetScaleFactor(aSign * aScale);
      aTrsf.SetTranslationPart(gp_Vec(aMat[12], aMat[13], aMat[14]));
      theTrsf = aTrsf;
    }
    else
    {
      double aT[3] = {0.0, 0.0, 0.0}, aR[4] = {0.0, 0.0, 0.0, 1.0}, aS[3] = {1.0, 1.0, 1.0};
      const bool hasT = getNumbers(theJson, "translation", 3, aT);
      const bool hasR = getNumbers(theJson, "rotation", 4, aR);
      const bool hasS = getNumbers(theJson, "scale", 3, aS);
      gp_Trsf aTrsf;
      if (hasR)
      {
        gp_Quaternion aQuat(aR[0], aR[1], aR[2], aR[3]);
        if (aQuat.SquareNorm() > 1.0e-12)
        {
          aQuat.Normalize();
          aTrsf.SetRotation(aQuat);
        }
      }
      if (hasS)
      {
        const double aScale = (aS[0] + aS[1] + aS[2]) / 3.0;
        isNonUniform = std::fabs(aS[0] - aS[1]) > 1.0e-6 * std::fabs(aScale) || std::fabs(aS[0] - aS[2]) > 1.0e-6 * std::fabs(aScale);
        if (std::fabs(aScale) < 1.0e-12)
        {
          reportWarning(theWhat + " has a zero scale; ignored.");
        }
        else if (std::fabs(aScale - 1.0) > 1.0e-12)
        {
          aTrsf.SetScaleFactor(aScale);
        }
      }
      if (hasT)
        aTrsf.SetTranslationPart(gp_Vec(aT[0], aT[1], aT[2]));
      theTrsf = aTrsf;
    }
    if (isNonUniform)
      reportWarning(theWhat + " has a non-uniform scale, which is replaced by its mean.");
    myParser.myCSTrsf.TransformTransformation(theTrsf);
    return true;
  }

  TopoDS_Shape node(const int64_t theIndex, const int theDepth)
  {
    if (myNodes == nullptr || theIndex < 0 || theIndex >= int64_t(myNodes->Size()))
    {
      reportError(text("Node #", theIndex) + " does not exist.");
      return TopoDS_Shape();
    }
    // nodes form a tree: a node met twice would make a shared subtree whose
    // faces multiply with every level
    if (myNodeState[size_t(theIndex)] == 2)
    {
      reportError(text("Node #", theIndex) + " has several parents; the second use is skipped.");
      return TopoDS_Shape();
    }
    if (myNodeState[size_t(theIndex)] == 1 || theDepth > THE_MAX_NODE_DEPTH)
    {
      reportError(text("Node #", theIndex) + " is its own ancestor or nested too deep; skipped.");
      return TopoDS_Shape();
    }
    myNodeState[size_t(theIndex)] = 1;

    const JsonValue& aJson = (*myNodes)[rapidjson::SizeType(theIndex)];
    const TCollection_AsciiString aName = getString(aJson, "name");
    const TCollection_AsciiString aWhat = aName.IsEmpty() ? text("Node #", theIndex)
                                                          : TCollection_AsciiString("Node '") + aName + "'";
    gp_Trsf aTrsf;
    nodeTransformation(aJson, aWhat, aTrsf);

    const int64_t aMesh = getIndex(aJson, "mesh");
    TopoDS_Shape aMeshShape;
    if (aMesh != -1)
      aMeshShape = mesh(aMesh);
    const JsonValue* aChildren = findArray(aJson, "children");
    BRep_Builder aBuilder;
    TopoDS_Shape aShape;
    if (aChildren == nullptr || aChildren->Empty())
    {
      aShape = aMeshShape;
      if (aShape.IsNull())
      {
        TopoDS_Compound anEmpty;
        aBuilder.MakeCompound(anEmpty);
        aShape = anEmpty;
      }
    }
    else
    {
      TopoDS_Compound aCompound;
      aBuilder.MakeCompound(aCompound);
      if (!aMeshShape.IsNull())
        aBuilder.Add(aCompound, aMeshShape);
      for (rapidjson::SizeType aChild = 0; aChild < aChildren->Size(); ++aChild)
      {
        const JsonValue& aChildJson = (*aChildren)[aChild];
        const TopoDS_Shape aChildShape = node(aChildJson.IsUint64() && aChildJson.GetUint64() < uint64_t(INT_MAX)
                                              ? int64_t(aChildJson.GetUint64()) : -2,
                                              theDepth + 1);
        if (!aChildShape.IsNull())
          aBuilder.Add(aCompound, aChildShape);
      }
      aShape = aCompound;
    }
    if (aTrsf.Form() != gp_Identity)
      aShape.Location(TopLoc_Location(aTrsf));

    if (myParser.myAttribMap != nullptr && (!aName.IsEmpty() || aShape.ShapeType() != TopAbs_FACE))
    {
      RWMesh_NodeAttributes anAttribs;
      if (const RWMesh_NodeAttributes* anOld = myParser.myAttribMap->Seek(aShape))
        anAttribs = *anOld;
      if (!aName.IsEmpty())
      {
        anAttribs.Name = aName;
        anAttribs.RawName = aName;
      }
      myParser.myAttribMap->Bind(aShape, anAttribs);
    }
    myNodeState[size_t(theIndex)] = 2;
    return aShape;
  }

  void parseScene()
  {
    std::vector<int64_t> aRoots;
    const JsonValue* aScenes = findArray(myDoc, "scenes");
    if (aScenes != nullptr && !aScenes->Empty())
    {
      int64_t aScene = getIndex(myDoc, "scene", 0);
      if (aScene < 0 || aScene >= int64_t(aScenes->Size()))
      {
        reportWarning("The default scene does not exist; the first one is read.");
        aScene = 0;
      }
      if (const JsonValue* aNodes = findArray((*aScenes)[rapidjson::SizeType(aScene)], "nodes"))
      {
        for (rapidjson::SizeType i = 0; i < aNodes->Size(); ++i)
          aRoots.push_back((*aNodes)[i].IsUint64() && (*aNodes)[i].GetUint64() < uint64_t(INT_MAX)
                           ? int64_t((*aNodes)[i].GetUint64()) : -2);
      }
    }
    else if (myNodes != nullptr)
    {
      // without scenes, every node that is nobody's child is a root
      std::vector<bool> isChild(myNodes->Size(), false);
      for (rapidjson::SizeType i = 0; i < myNodes->Size(); ++i)
      {
        if (const JsonValue* aChildren = findArray((*myNodes)[i], "children"))
        {
          for (rapidjson::SizeType j = 0; j < aChildren->Size(); ++j)
          {
            if ((*aChildren)[j].IsUint64() && (*aChildren)[j].GetUint64() < myNodes->Size())
              isChild[size_t((*aChildren)[j].GetUint64())] = true;
          }
        }
      }
      for (rapidjson::SizeType i = 0; i < myNodes->Size(); ++i)
      {
        if (!isChild[i])
          aRoots.push_back(i);
      }
    }
    else if (myMeshes != nullptr)
    {
      for (rapidjson::SizeType i = 0; i < myMeshes->Size(); ++i)
      {
        const TopoDS_Shape aMesh = mesh(i);
        if (!aMesh.IsNull())
          myParser.myRootShapes->Append(aMesh);
      }
      return;
    }
    for (int64_t aRoot : aRoots)
    {
      const TopoDS_Shape aShape = node(aRoot, 0);
      if (!aShape.IsNull())
        myParser.myRootShapes->Append(aShape);
    }
  }
};

RWGltf_GltfJsonParser::RWGltf_GltfJsonParser(NCollection_Sequence<TopoDS_Shape>& theRootShapes)
: myImpl(nullptr),
  myRootShapes(&theRootShapes),
  myAttribMap(nullptr),
  myExternalFiles(nullptr),
  myMetadata(nullptr),
  myBinBodyOffset(0),
  myBinBodyLength(0),
  myIsBinary(false),
  myToProbeHeader(false)
{
}

RWGltf_GltfJsonParser::~RWGltf_GltfJsonParser()
{
  delete myImpl;
}

void RWGltf_GltfJsonParser::SetFilePath(const TCollection_AsciiString& theFilePath)
{
  myFilePath = theFilePath;
  const Standard_Integer aSlash = Max(theFilePath.SearchFromEnd("/"), theFilePath.SearchFromEnd("\\"));
  myFolder = aSlash > 0 ? theFilePath.SubString(1, aSlash - 1) : TCollection_AsciiString(".");
  if (aSlash == 1)
    myFolder = "/";
}

bool RWGltf_GltfJsonParser::IsSupportedExtension(const char* theName)
{
  static const char* const THE_SUPPORTED[] = {"KHR_materials_pbrSpecularGlossiness", "KHR_materials_unlit",
                                              "KHR_materials_emissive_strength", "KHR_texture_transform"};
  for (const char* aName : THE_SUPPORTED)
  {
    if (std::strcmp(aName, theName) == 0)
      return true;
  }
  return false;
}

bool RWGltf_GltfJsonParser::DecodeBase64(const char* theText, const Standard_Size theLength,
                                         std::vector<Standard_Byte>& theData)
{
  theData.clear();
  theData.reserve(theLength / 4 * 3 + 3);
  unsigned int anAccum = 0;
  int aNbBits = 0;
  for (Standard_Size i = 0; i < theLength; ++i)
  {
    const char aChar = theText[i];
    int aValue;
    if (aChar >= 'A' && aChar <= 'Z')
      aValue = aChar - 'A';
    else if (aChar >= 'a' && aChar <= 'z')
      aValue = aChar - 'a' + 26;
    else if (aChar >= '0' && aChar <= '9')
      aValue = aChar - '0' + 52;
    else if (aChar == '+' || aChar == '-')
      aValue = 62;
    else if (aChar == '/' || aChar == '_')
      aValue = 63;
    else if (aChar == '=')
      break;
    else if (aChar == ' ' || aChar == '\n' || aChar == '\r' || aChar == '\t')
      continue;
    else
      return false;
    anAccum = (anAccum << 6) | unsigned(aValue);
    aNbBits += 6;
    if (aNbBits >= 8)
    {
      aNbBits -= 8;
      theData.push_back(Standard_Byte((anAccum >> aNbBits) & 0xFF));
    }
  }
  return true;
}

bool RWGltf_GltfJsonParser::Parse(const char* theJson, const Standard_Size theLength,
                                  const quorvane::handle<Message_ProgressIndicator>& theProgress)
{
  delete myImpl;
  myImpl = new Impl(*this);
  Impl& anImpl = *myImpl;
  // iterative parsing: deeply nested input must not exhaust the stack
  anImpl.myDoc.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseStopWhenDoneFlag>(theJson, theLength);
  if (anImpl.myDoc.HasParseError())
  {
    anImpl.reportError(TCollection_AsciiString("JSON syntax error at offset ")
                       + TCollection_AsciiString(Standard_Integer(anImpl.myDoc.GetErrorOffset())) + ": "
                       + rapidjson::GetParseError_En(anImpl.myDoc.GetParseError()));
    return false;
  }
  if (!anImpl.myDoc.IsObject())
  {
    anImpl.reportError("the JSON root is not an object.");
    return false;
  }
  const JsonValue* anAsset = findMember(anImpl.myDoc, "asset");
  if (anAsset == nullptr || !anAsset->IsObject())
  {
    anImpl.reportError("the file has no asset description.");
    return false;
  }
  const TCollection_AsciiString aVersion = getString(*anAsset, "version");
  if (aVersion.Length() < 2 || aVersion.Value(1) != '2' || aVersion.Value(2) != '.')
  {
    anImpl.reportError(TCollection_AsciiString("glTF version '") + aVersion + "' is not supported; only glTF 2.0 is read.");
    return false;
  }
  if (myMetadata != nullptr)
  {
    const TCollection_AsciiString aGenerator = getString(*anAsset, "generator");
    const TCollection_AsciiString aCopyright = getString(*anAsset, "copyright");
    if (!aGenerator.IsEmpty())
      myMetadata->Add("generator", aGenerator);
    if (!aCopyright.IsEmpty())
      myMetadata->Add("copyright", aCopyright);
  }
  if (const JsonValue* aRequired = findArray(anImpl.myDoc, "extensionsRequired"))
  {
    for (rapidjson::SizeType i = 0; i < aRequired->Size(); ++i)
    {
      const JsonValue& anExt = (*aRequired)[i];
      if (!anExt.IsString() || IsSupportedExtension(anExt.GetString()))
        continue;
      const bool isDraco = std::strcmp(anExt.GetString(), "KHR_draco_mesh_compression") == 0;
      anImpl.reportError(TCollection_AsciiString("the file requires the extension '") + anExt.GetString()
                         + "', which this reader does not support"
                         + (isDraco ? " (Draco-compressed meshes cannot be read)." : "."));
      return false;
    }
  }

  anImpl.myAccessors = findArray(anImpl.myDoc, "accessors");
  anImpl.myMeshes = findArray(anImpl.myDoc, "meshes");
  anImpl.myNodes = findArray(anImpl.myDoc, "nodes");
  anImpl.myMaterialsJson = findArray(anImpl.myDoc, "materials");
  anImpl.myTextures = findArray(anImpl.myDoc, "textures");
  anImpl.myImagesJson = findArray(anImpl.myDoc, "images");
  anImpl.parseBuffers();
  if (myToProbeHeader)
  {
    // the header lists the files the model needs, textures included
    if (anImpl.myImagesJson != nullptr)
    {
      for (rapidjson::SizeType i = 0; i < anImpl.myImagesJson->Size(); ++i)
      {
        const JsonValue* anUri = findMember((*anImpl.myImagesJson)[i], "uri");
        TCollection_AsciiString aPath;
        if (anUri != nullptr && anUri->IsString() && !Impl::isDataUri(*anUri))
          anImpl.resolveFile(TCollection_AsciiString(std::string(anUri->GetString(), anUri->GetStringLength()).c_str()),
                             Impl::text("Image #", i), aPath);
      }
    }
    return true;
  }
  anImpl.parseBufferViews();
  anImpl.myMaterialsDone.assign(anImpl.myMaterialsJson != nullptr ? anImpl.myMaterialsJson->Size() : 0, false);
  anImpl.myMaterials.resize(anImpl.myMaterialsDone.size());
  anImpl.myImagesDone.assign(anImpl.myImagesJson != nullptr ? anImpl.myImagesJson->Size() : 0, false);
  anImpl.myImages.resize(anImpl.myImagesDone.size());
  anImpl.myMeshState.assign(anImpl.myMeshes != nullptr ? anImpl.myMeshes->Size() : 0, 0);
  anImpl.myMeshShapes.resize(anImpl.myMeshState.size());
  anImpl.myNodeState.assign(anImpl.myNodes != nullptr ? anImpl.myNodes->Size() : 0, 0);

  Message_ProgressSentry aPS(theProgress, "Parsing glTF scene", 0, 1, 1);
  anImpl.parseScene();
  aPS.Next();
  return !anImpl.myHasErrors;
}
