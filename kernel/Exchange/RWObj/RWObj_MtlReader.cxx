#include <RWObj_MtlReader.hxx>

#include <Message.hxx>
#include <OSD_OpenFile.hxx>
#include <OSD_TextFile.hxx>
#include <RWMesh_ModelFolder.hxx>
#include <RWObj_Tools.hxx>
#include <Standard_CLocaleSentry.hxx>
#include <Standard_ReadLineBuffer.hxx>

#include <algorithm>
#include <cstring>
#include <string>

namespace
{
  inline bool isKeyword(const char* thePos, const char* theWord)
  {
    const size_t aLength = std::strlen(theWord);
    return std::strncmp(thePos, theWord, aLength) == 0 && RWObj_Tools::IsBlank(thePos[aLength]);
  }

  //! Reads up to three components; a single one is a grey.
  bool readColor(const char* theArgs, Quantity_Color& theColor)
  {
    float aValues[3] = {0.0f, 0.0f, 0.0f};
    int aNbValues = 0;
    const char* aPos = theArgs;
    for (; aNbValues < 3; ++aNbValues)
    {
      const char* aNext = aPos;
      const double aValue = RWObj_Tools::ReadReal(aPos, aNext);
      if (aNext == aPos)
        break;
      aValues[aNbValues] = float(std::min(std::max(aValue, 0.0), 1.0));
      aPos = aNext;
    }
    if (aNbValues == 0)
      return false;
    if (aNbValues < 3)
      aValues[1] = aValues[2] = aValues[0];
    // MTL colours are written as displayed: sRGB components.
    theColor = Quantity_Color(aValues[0], aValues[1], aValues[2], Quantity_TOC_sRGB);
    return true;
  }

  bool readNumber(const char* theArgs, double& theValue)
  {
    const char* aNext = theArgs;
    theValue = RWObj_Tools::ReadReal(theArgs, aNext);
    return aNext != theArgs && theValue == theValue;
  }
}

Standard_Boolean RWObj_MtlReader::Read(const TCollection_AsciiString& thePath)
{
  FILE* aFile = OSD_TextFile::Open(thePath.ToCString());
  if (aFile == nullptr)
    return Standard_False;

  Standard_CLocaleSentry aLocaleSentry;
  const TCollection_AsciiString aFolder = RWMesh_ModelFolder::FolderOf(thePath);
  Standard_ReadLineBuffer aBuffer(64 * 1024);
  RWObj_Material* aMaterial = nullptr;
  bool hasDissolve = false; // "d" seen in the current block: it wins over "Tr"
  for (;;)
  {
    Standard_Size aLength = 0;
    const char* aLine = aBuffer.ReadLine(aFile, aLength);
    if (aLine == nullptr)
      break;
    const char* aPos = RWObj_Tools::SkipBlanks(aLine);
    if (*aPos == '\0' || *aPos == '#')
      continue;

    if (isKeyword(aPos, "newmtl"))
    {
      std::string aName(RWObj_Tools::SkipBlanks(aPos + 6));
      while (!aName.empty() && RWObj_Tools::IsBlank(aName.back()))
        aName.pop_back();
      RWObj_Material aNew;
      aNew.Name = TCollection_AsciiString(aName.c_str());
      aMaterial = myMaterials.Bound(aNew.Name, aNew);
      hasDissolve = false;
      continue;
    }
    if (aMaterial == nullptr)
      continue; // properties before any "newmtl" belong to nobody

    double aValue = 0.0;
    if (isKeyword(aPos, "Ka"))
      readColor(aPos + 2, aMaterial->AmbientColor);
    else if (isKeyword(aPos, "Kd"))
      readColor(aPos + 2, aMaterial->DiffuseColor);
    else if (isKeyword(aPos, "Ks"))
      readColor(aPos + 2, aMaterial->SpecularColor);
    else if (isKeyword(aPos, "Ns"))
    {
      if (readNumber(aPos + 2, aValue))
        aMaterial->Shininess = float(std::min(std::max(aValue / 1000.0, 0.0), 1.0));
    }
    else if (isKeyword(aPos, "Tr"))
    {
      // Some writers put the opacity into "Tr"; a fully invisible material
      // is never what they mean, so "Tr 1" reads as opaque.
      if (!hasDissolve && readNumber(aPos + 2, aValue))
        aMaterial->Transparency = aValue >= 0.9999 ? 0.0f : float(std::max(aValue, 0.0));
    }
    else if (isKeyword(aPos, "d"))
    {
      if (readNumber(aPos + 1, aValue))
      {
        aMaterial->Transparency = float(1.0 - std::min(std::max(aValue, 0.0), 1.0));
        hasDissolve = true;
      }
    }
    else if (isKeyword(aPos, "map_Kd"))
      aMaterial->DiffuseTexture = resolveTexture(aPos + 6, aFolder, thePath);
    else if (isKeyword(aPos, "map_Ks"))
      aMaterial->SpecularTexture = resolveTexture(aPos + 6, aFolder, thePath);
    else if (isKeyword(aPos, "map_bump") || isKeyword(aPos, "map_Bump"))
      aMaterial->BumpTexture = resolveTexture(aPos + 8, aFolder, thePath);
    else if (isKeyword(aPos, "bump"))
      aMaterial->BumpTexture = resolveTexture(aPos + 4, aFolder, thePath);
  }
  std::fclose(aFile);
  return Standard_True;
}

TCollection_AsciiString RWObj_MtlReader::resolveTexture(const char* theArgs, const TCollection_AsciiString& theFolder,
                                                        const TCollection_AsciiString& theMtlPath)
{
  // Options ("-s 1 1 1", "-clamp on", "-bm 0.5") come before the file
  // name; the name is the rest of the line, blanks included.
  const char* aPos = RWObj_Tools::SkipBlanks(theArgs);
  while (*aPos == '-')
  {
    while (*aPos != '\0' && !RWObj_Tools::IsBlank(*aPos))
      ++aPos;
    for (;;)
    {
      aPos = RWObj_Tools::SkipBlanks(aPos);
      const char* aNext = aPos;
      RWObj_Tools::ReadReal(aPos, aNext);
      const bool isNumber = aNext != aPos && (*aNext == '\0' || RWObj_Tools::IsBlank(*aNext));
      const bool isSwitch = (std::strncmp(aPos, "on", 2) == 0 && (aPos[2] == '\0' || RWObj_Tools::IsBlank(aPos[2])))
                         || (std::strncmp(aPos, "off", 3) == 0 && (aPos[3] == '\0' || RWObj_Tools::IsBlank(aPos[3])));
      if (isNumber)
        aPos = aNext;
      else if (isSwitch)
        aPos += aPos[1] == 'n' ? 2 : 3;
      else
        break;
    }
  }
  std::string aName(aPos);
  while (!aName.empty() && RWObj_Tools::IsBlank(aName.back()))
    aName.pop_back();
  if (aName.empty())
    return TCollection_AsciiString();

  TCollection_AsciiString aResolved;
  const RWMesh_ModelFolder aModelFolder(theFolder);
  const RWMesh_ModelFolder::Status aStatus = aModelFolder.Resolve(TCollection_AsciiString(aName.c_str()), aResolved);
  if (aStatus != RWMesh_ModelFolder::Status_OK)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Material file '") + theMtlPath + "': texture '"
                                        + aName.c_str() + "' is not used: " + RWMesh_ModelFolder::StatusText(aStatus),
                                      Message_Warning);
    return TCollection_AsciiString();
  }
  myExternalFiles.Add(aResolved);
  return aResolved;
}
