#include <ZelExportMaterialMap.h>

#include <FileTools.h>
#include <MeshData_TextureSource.h>
#include <ZelDocument.h>

#include <Message.hxx>
#include <OSD_Directory.hxx>
#include <OSD_File.hxx>
#include <OSD_Path.hxx>
#include <OSD_Process.hxx>
#include <OSD_Protection.hxx>
#include <XCAFDoc_VisMaterial.hxx>

namespace
{
  bool pathExists(const TCollection_AsciiString& thePath)
  {
    OSD_File aNode{ OSD_Path(thePath) };
    return aNode.Exists();
  }

  OSD_KindFile kindOf(const TCollection_AsciiString& thePath)
  {
    OSD_File aNode{ OSD_Path(thePath) };
    return aNode.KindOfFile();
  }

  //! Gives every part of a protection that has no right at all full rights,
  //! so that the writer can fill the folder it creates.
  OSD_Protection folderProtection(const OSD_Protection& theProtection)
  {
    OSD_Protection aProt = theProtection;
    if (aProt.User() == OSD_None)
    {
      aProt.SetUser(OSD_RWXD);
    }
    if (aProt.System() == OSD_None)
    {
      aProt.SetSystem(OSD_RWXD);
    }
    return aProt;
  }
}

TCollection_AsciiString ZelExportMaterialMap::SafeFileName(const TCollection_AsciiString& theName)
{
  // The name comes from the read file (a material name, a foreign path):
  // nothing in it may lead out of the texture folder.
  TCollection_AsciiString aName;
  for (int aPos = 1; aPos <= theName.Length(); ++aPos)
  {
    const char aChar = theName.Value(aPos);
    const bool isUnsafe = aChar == '/' || aChar == '\\' || aChar == ':' || static_cast<unsigned char>(aChar) < 32;
    aName += isUnsafe ? '_' : aChar;
  }
  for (int aDots = aName.Search(".."); aDots > 0; aDots = aName.Search(".."))
  {
    aName.SetValue(aDots, '_');
  }
  if (aName.IsEmpty() || aName.IsEqual("."))
  {
    aName = "texture";
  }
  return aName;
}

ZelExportMaterialMap::ZelExportMaterialMap(const TCollection_AsciiString& theFilePath,
                                           OSD_FileTransaction* theTransaction)
: myFileName(theFilePath),
  myKeyPrefix("mat_"),
  myDefaultMaterial(Graphic3d_NameOfMaterial_Silver),
  myNbMaterials(0),
  myIsFailed(false),
  myTransaction(theTransaction)
{
  TCollection_AsciiString aFile, anExt;
  FileTools::GetFolderAndFile(theFilePath, myFolder, aFile);
  FileTools::GetFileNameAndExtension(aFile, myShortFileNameBase, anExt);
}

ZelExportMaterialMap::~ZelExportMaterialMap() {}

TCollection_AsciiString ZelExportMaterialMap::AddMaterial(const CafShapeStyle& theStyle)
{
  if (myStyles.IsBound1(theStyle))
  {
    return myStyles.Find1(theStyle);
  }

  TCollection_AsciiString aName, aStem;
  unsigned int aLocalCounter = 0;
  unsigned int* aCounter = &myNbMaterials;
  const quorvane::handle<XCAFDoc_VisMaterial>& aMat = theStyle.Material();
  if (!aMat.IsNull() && (aMat->HasCommonMaterial() || aMat->HasPbrMaterial()))
  {
    aName = ZelDocument::ReadNameAttribute(aMat->Label());
    if (aName.IsEmpty())
    {
      aName = "mat";
    }
    aStem = aName;
    aCounter = &aLocalCounter;
  }
  else
  {
    ++myNbMaterials;
    aName = myKeyPrefix + int(myNbMaterials);
    aStem = myKeyPrefix;
  }

  while (myStyles.IsBound2(aName))
  {
    aName = aStem + int(*aCounter);
    ++*aCounter;
  }

  myStyles.Bind(theStyle, aName);
  writeMaterial(theStyle, aName, aName);
  return aName;
}

void ZelExportMaterialMap::writeMaterial(const CafShapeStyle& theStyle, const TCollection_AsciiString&,
                                         const TCollection_AsciiString& theName)
{
  DefineMaterial(theStyle, theName);
}

bool ZelExportMaterialMap::CreateTextureFolder()
{
  if (!myTexFolder.IsEmpty())
  {
    return true;
  }

  myTexFolderShort = myShortFileNameBase + "_textures/";
  myTexFolder = myFolder + myTexFolderShort;
  if (pathExists(myTexFolder))
  {
    return true;
  }

  // An output named without a folder lies in the current one.
  OSD_Directory anOut{ myFolder.IsEmpty() ? OSD_Process().CurrentDirectory() : OSD_Path(myFolder) };
  if (!anOut.Exists())
  {
    return false;
  }
  const OSD_Protection aProt = folderProtection(anOut.Protection());
  // A folder made for an output that then fails goes again with it.
  OSD_FileTransaction anOwnTransaction;
  OSD_FileTransaction& aTransaction = myTransaction != nullptr ? *myTransaction : anOwnTransaction;
  if (aTransaction.AddFolder(myTexFolder))
  {
    OSD_Directory aTexDir{ OSD_Path(myTexFolder) };
    aTexDir.SetProtection(aProt);
    anOwnTransaction.Commit();
  }
  else
  {
    // Textures then go beside the output file.
    myTexFolder = myFolder;
    myTexFolderShort.Clear();
  }
  return true;
}

TCollection_AsciiString ZelExportMaterialMap::uniqueTextureName(const TCollection_AsciiString& theName,
                                                                const TCollection_AsciiString& theSource)
{
  TCollection_AsciiString aStem = theName, anExt;
  const int aDot = theName.SearchFromEnd(".");
  if (aDot > 1)
  {
    aStem = theName.SubString(1, aDot - 1);
    anExt = theName.SubString(aDot, theName.Length());
  }
  TCollection_AsciiString aName = theName;
  for (int anIndex = 1;; ++anIndex)
  {
    const TCollection_AsciiString* aTaken = myCopiedTextures.Seek(aName);
    if (aTaken == nullptr)
    {
      myCopiedTextures.Bind(aName, theSource);
      return aName;
    }
    if (*aTaken == theSource)
    {
      return aName;
    }
    aName = aStem + "_" + anIndex + anExt;
  }
}

bool ZelExportMaterialMap::CopyTexture(TCollection_AsciiString& theResultPath,
                                       const quorvane::handle<Image_Texture>& theTexture,
                                       const TCollection_AsciiString& theKey)
{
  if (theTexture.IsNull())
  {
    return false;
  }

  const TCollection_AsciiString& aSrcPath = theTexture->FilePath();
  // A picture packed at an offset inside another file is written out alone.
  if (!aSrcPath.IsEmpty() && theTexture->FileOffset() <= 0 && theTexture->FileLength() < 0)
  {
    // Only a regular file holding a picture is copied: not a folder, a
    // device or an arbitrary file named by the read model.
    const char* aRefusal = nullptr;
    if (!pathExists(aSrcPath))
    {
      aRefusal = "it does not exist";
    }
    else if (kindOf(aSrcPath) != OSD_FILE)
    {
      aRefusal = "it is not a regular file";
    }
    else if (theTexture->ProbeImageFileFormat().IsEmpty() && !MeshData_TextureSource::IsQtPictureFile(aSrcPath))
    {
      aRefusal = "it holds no picture";
    }
    if (aRefusal != nullptr)
    {
      Message::DefaultMessenger()->Send("Texture file '" + aSrcPath + "' can not be copied: " + aRefusal,
                                        Message_Warning);
      return false;
    }
    CreateTextureFolder();
    TCollection_AsciiString aSrcFolder, aSrcFile;
    FileTools::GetFolderAndFile(aSrcPath, aSrcFolder, aSrcFile);
    const TCollection_AsciiString aName = uniqueTextureName(SafeFileName(aSrcFile), aSrcPath);
    theResultPath = myTexFolderShort + aName;
    return writeTextureFile(myTexFolder + aName, aSrcPath, [&](const TCollection_AsciiString& theWritePath)
                            { return FileTools::CopyFileTo(aSrcPath, theWritePath); });
  }

  CreateTextureFolder();
  TCollection_AsciiString anExt = theTexture->ProbeImageFileFormat();
  if (anExt.IsEmpty())
  {
    anExt = "bin";
  }
  const TCollection_AsciiString aName =
      uniqueTextureName(SafeFileName(theKey + "." + anExt), TCollection_AsciiString("#") + theTexture->TextureId());
  theResultPath = myTexFolderShort + aName;
  return writeTextureFile(myTexFolder + aName, aName, [&](const TCollection_AsciiString& theWritePath)
                          { return theTexture->WriteImage(theWritePath); });
}

template <class TheWrite>
bool ZelExportMaterialMap::writeTextureFile(const TCollection_AsciiString& theDestination,
                                            const TCollection_AsciiString& theSource, const TheWrite& theWrite)
{
  OSD_FileTransaction anOwnTransaction;
  OSD_FileTransaction& aTransaction = myTransaction != nullptr ? *myTransaction : anOwnTransaction;
  const TCollection_AsciiString aWritePath = aTransaction.Add(theDestination);
  if (aWritePath.IsEmpty())
  {
    Message::DefaultMessenger()->Send(
      OSD_FileTransaction::WithReason("Texture file '" + theDestination + "' can not be created", aTransaction.Error()),
      Message_Warning);
    return false;
  }
  if (!theWrite(aWritePath))
  {
    Message::DefaultMessenger()->Send("Texture file '" + theSource + "' can not be copied to '" + theDestination + "'",
                                      Message_Warning);
    aTransaction.Drop(aWritePath);
    return false;
  }
  return myTransaction != nullptr || anOwnTransaction.Commit();
}
