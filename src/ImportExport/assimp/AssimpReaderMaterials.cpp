// The material step of the Assimp reader: Assimp materials into visual
// materials, texture references into textures, equal materials merged.

#include <assimp/AssimpReader.h>
#include <assimp/MaterialDeepHasher.h>

#include <Message.hxx>
#include <NCollection_Buffer.hxx>
#include <NCollection_IndexedMap.hxx>
#include <RWMesh_ModelFolder.hxx>
#include <TCollection_HAsciiString.hxx>

#include <assimp/material.h>
#include <assimp/scene.h>

#include <cstring>
#include <string>

namespace
{
  //! Brings theColor into 0..1, reporting material theIndex when it was not.
  void assimpClampColor(const unsigned int theIndex, aiColor4D& theColor)
  {
    float* aComps[4] = { &theColor.r, &theColor.g, &theColor.b, &theColor.a };
    bool isValid = true;
    for (float* aComp : aComps)
      isValid = isValid && *aComp >= 0.0f && *aComp <= 1.0f;
    if (isValid)
      return;
    for (float* aComp : aComps)
      *aComp = !(*aComp > 0.0f) ? 0.0f : (*aComp > 1.0f ? 1.0f : *aComp);
    Message::DefaultMessenger()->Send(
      TCollection_AsciiString("Invalid color defined by assimp material #") + int(theIndex), Message_Warning);
  }

  Quantity_Color toSRgb(const aiColor4D& theColor)
  {
    return Quantity_Color(theColor.r, theColor.g, theColor.b, Quantity_TOC_sRGB);
  }

  bool hasRawName(const quorvane::handle<XCAFDoc_VisMaterial>& theMat)
  {
    return !theMat->RawName().IsNull() && !theMat->RawName()->String().IsEmpty();
  }

  //! Buckets materials by base colour; equal when the content is equal and
  //! the raw names do not differ.
  struct NamedVisMatHasher
  {
    static Standard_Integer HashCode(const quorvane::handle<XCAFDoc_VisMaterial>& theMat,
                                     const Standard_Integer theUpperBound)
    {
      const Quantity_ColorRGBA aColor = theMat->BaseColor();
      const auto toByte = [](const double theValue) { return uint32_t(int(float(theValue) * 255.0f)); };
      const uint32_t aHash = toByte(aColor.GetRGB().Red()) + toByte(aColor.GetRGB().Green()) * 256u
                           + toByte(aColor.GetRGB().Blue()) * 65536u + toByte(aColor.Alpha()) * 16777216u;
      return Standard_Integer((aHash & 0x7FFFFFFFu) % uint32_t(theUpperBound)) + 1;
    }

    static Standard_Boolean IsEqual(const quorvane::handle<XCAFDoc_VisMaterial>& theMat1,
                                    const quorvane::handle<XCAFDoc_VisMaterial>& theMat2)
    {
      if (hasRawName(theMat1) && hasRawName(theMat2) && !theMat1->RawName()->String().IsEqual(theMat2->RawName()->String()))
        return Standard_False;
      return MaterialDeepHasher::AreContentEqual(theMat1, theMat2);
    }
  };

  //! Reads one colour key; false when the material lacks it.
  bool readColor(const aiMaterial* theMat, const char* theKey, aiColor4D& theColor)
  {
    return aiGetMaterialColor(theMat, theKey, 0, 0, &theColor) == aiReturn_SUCCESS;
  }

  bool readFloat(const aiMaterial* theMat, const char* theKey, ai_real& theValue)
  {
    unsigned int aMax = 1;
    return aiGetMaterialFloatArray(theMat, theKey, 0, 0, &theValue, &aMax) == aiReturn_SUCCESS;
  }
}

void AssimpReader::assimpParseMaterials(const aiScene& theScene, const TCollection_AsciiString& thePath)
{
  if (theScene.mMaterials == nullptr || theScene.mNumMaterials == 0)
    return;

  myMaterials.Resize(0, int(theScene.mNumMaterials) - 1, Standard_False);
  NCollection_IndexedMap<quorvane::handle<XCAFDoc_VisMaterial>, NamedVisMatHasher> aMerged;
  for (unsigned int aMatIter = 0; aMatIter < theScene.mNumMaterials; ++aMatIter)
  {
    const aiMaterial* anAiMat = theScene.mMaterials[aMatIter];
    if (anAiMat == nullptr)
      continue;

    XCAFDoc_VisMaterialCommon aCommon;
    aCommon.IsDefined = Standard_True;
    aiColor4D aColor;
    if (readColor(anAiMat, "$clr.ambient", aColor))
    {
      assimpClampColor(aMatIter, aColor);
      aCommon.AmbientColor = toSRgb(aColor);
      if (aColor.a > 0.0f && aColor.a < 1.0f)
        aCommon.Transparency = 1.0f - aColor.a;
    }
    if (readColor(anAiMat, "$clr.diffuse", aColor))
    {
      assimpClampColor(aMatIter, aColor);
      aCommon.DiffuseColor = toSRgb(aColor);
      if (aColor.a > 0.0f && aColor.a < 1.0f)
        aCommon.Transparency = 1.0f - aColor.a;
    }
    if (readColor(anAiMat, "$clr.specular", aColor))
    {
      assimpClampColor(aMatIter, aColor);
      aCommon.SpecularColor = toSRgb(aColor);
    }
    if (readColor(anAiMat, "$clr.emissive", aColor))
    {
      assimpClampColor(aMatIter, aColor);
      aCommon.EmissiveColor = toSRgb(aColor);
    }

    ai_real aShininess = 0;
    if (readFloat(anAiMat, "$mat.shininess", aShininess))
    {
      ai_real aStrength = 0;
      if (readFloat(anAiMat, "$mat.shinpercent", aStrength))
        aShininess *= aStrength;
      const double aValue = double(aShininess) / 1000.0;
      aCommon.Shininess = aValue > 1.0 ? 1.0f : float(aValue);
    }
    ai_real anOpacity = 1;
    if (readFloat(anAiMat, "$mat.opacity", anOpacity) && anOpacity > 0 && anOpacity <= 1)
      aCommon.Transparency = float(1.0 - anOpacity);

    aCommon.DiffuseTexture = assimpParseTexture(thePath, theScene, anAiMat, aiTextureType_DIFFUSE);

    quorvane::handle<XCAFDoc_VisMaterial> aMat = new XCAFDoc_VisMaterial();
    aMat->SetCommonMaterial(aCommon);

    XCAFDoc_VisMaterialPBR aPbr;
    aPbr.BaseColorTexture = assimpParseTexture(thePath, theScene, anAiMat, aiTextureType_BASE_COLOR);
    aPbr.EmissiveTexture = assimpParseTexture(thePath, theScene, anAiMat, aiTextureType_EMISSION_COLOR);
    aPbr.OcclusionTexture = assimpParseTexture(thePath, theScene, anAiMat, aiTextureType_AMBIENT_OCCLUSION);
    aPbr.NormalTexture = assimpParseTexture(thePath, theScene, anAiMat, aiTextureType_NORMAL_CAMERA);
    aPbr.MetallicRoughnessTexture = assimpParseTexture(thePath, theScene, anAiMat, aiTextureType_METALNESS);
    if (aPbr.MetallicRoughnessTexture.IsNull())
      aPbr.MetallicRoughnessTexture = assimpParseTexture(thePath, theScene, anAiMat, aiTextureType_DIFFUSE_ROUGHNESS);
    // A normal map alone does not make a metallic-roughness material.
    if (!aPbr.BaseColorTexture.IsNull() || !aPbr.EmissiveTexture.IsNull() || !aPbr.OcclusionTexture.IsNull()
        || !aPbr.MetallicRoughnessTexture.IsNull())
    {
      aPbr.IsDefined = Standard_True;
      aMat->SetPbrMaterial(aPbr);
    }

    aiString aName;
    if (aiGetMaterialString(anAiMat, "?mat.name", 0, 0, &aName) == aiReturn_SUCCESS)
      aMat->SetRawName(new TCollection_HAsciiString(aName.C_Str()));

    const Standard_Integer aFound = aMerged.FindIndex(aMat);
    if (aFound != 0)
    {
      myMaterials.SetValue(int(aMatIter), aMerged.FindKey(aFound));
      continue;
    }
    aMerged.Add(aMat);
    if (!hasRawName(aMat))
      aMat->SetRawName(new TCollection_HAsciiString(TCollection_AsciiString("mat_") + int(aMatIter)));
    myMaterials.SetValue(int(aMatIter), aMat);
  }
}

quorvane::handle<Image_Texture> AssimpReader::assimpParseTexture(const TCollection_AsciiString& thePath,
                                                                 const aiScene& theScene, const void* theMaterial,
                                                                 int theType)
{
  const aiMaterial* aMat = static_cast<const aiMaterial*>(theMaterial);
  aiString aPath;
  if (aiGetMaterialTexture(aMat, aiTextureType(theType), 0, &aPath) != aiReturn_SUCCESS || aPath.length == 0)
    return quorvane::handle<Image_Texture>();

  const TCollection_AsciiString aTexPath(aPath.C_Str());
  if (aTexPath.Value(1) == '*')
  {
    const TCollection_AsciiString aDigits = aTexPath.SubString(2, aTexPath.Length());
    bool isNumber = !aDigits.IsEmpty() && aDigits.Length() <= 9;
    for (int aCharIter = 1; isNumber && aCharIter <= aDigits.Length(); ++aCharIter)
      isNumber = aDigits.Value(aCharIter) >= '0' && aDigits.Value(aCharIter) <= '9';
    const long anIndex = isNumber ? std::stol(aDigits.ToCString()) : -1;
    if (anIndex < 0 || anIndex >= long(theScene.mNumTextures) || theScene.mTextures == nullptr
        || theScene.mTextures[anIndex] == nullptr)
    {
      Message::DefaultMessenger()->Send(
        TCollection_AsciiString("Assimp reader, invalid texture item '") + aTexPath + "'", Message_Warning);
      return quorvane::handle<Image_Texture>();
    }
    const aiTexture& aTex = *theScene.mTextures[anIndex];
    if (aTex.mHeight != 0 || aTex.pcData == nullptr)
    {
      Message::DefaultMessenger()->Send(TCollection_AsciiString("Assimp reader, skipping uncompressed texture item '")
                                          + aTexPath + "'",
                                        Message_Warning);
      return quorvane::handle<Image_Texture>();
    }
    quorvane::handle<NCollection_Buffer> aBuffer =
      new NCollection_Buffer(NCollection_BaseAllocator::CommonBaseAllocator(), aTex.mWidth);
    if (aTex.mWidth != 0)
      memcpy(aBuffer->ChangeData(), aTex.pcData, aTex.mWidth);
    return new Image_Texture(aBuffer, thePath + "?" + aDigits);
  }

  TCollection_AsciiString aFullPath;
  if (!resolveTexturePath(aTexPath, aFullPath))
    return quorvane::handle<Image_Texture>();
  return new Image_Texture(aFullPath);
}

bool AssimpReader::resolveTexturePath(const TCollection_AsciiString& theRelative,
                                      TCollection_AsciiString& theFullPath) const
{
  RWMesh_ModelFolder aFolder(myFolder);
  // Exporters often write the absolute path of the machine that made the
  // file: a file with the same trailing name inside the folder is taken.
  aFolder.SetTrailingNameLookup(true);
  const char* aProblem = nullptr;
  switch (aFolder.Resolve(theRelative, theFullPath))
  {
    case RWMesh_ModelFolder::Status_OK:
    case RWMesh_ModelFolder::Status_NotFound: // missing textures are reported when they are loaded
      return true;
    case RWMesh_ModelFolder::Status_Absolute:
    case RWMesh_ModelFolder::Status_Outside:
      aProblem = "' lies outside the model's folder; it is ignored";
      break;
    case RWMesh_ModelFolder::Status_NotRegular:
      aProblem = "' is not a regular file; it is ignored";
      break;
    case RWMesh_ModelFolder::Status_Empty:
    case RWMesh_ModelFolder::Status_NoName:
      aProblem = "' names no file; it is ignored";
      break;
  }
  theFullPath.Clear();
  Message::DefaultMessenger()->Send(TCollection_AsciiString("Assimp reader, texture '") + theRelative + aProblem,
                                    Message_Warning);
  return false;
}
