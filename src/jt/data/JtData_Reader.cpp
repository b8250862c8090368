#include "JtData_Reader.h"

#include <cstdlib>

JtData_Reader::JtData_Reader(const quorvane::handle<JtData_Model>& theModel)
: myModel(theModel),
  myNeedsSwap(!theModel.IsNull() && ((JtData_Model::IsLittleEndianHost != 0) != theModel->IsFileLE()))
{
}

bool JtData_Reader::ReadFvdVersion(short& theVersion)
{
  const int aMajor = MajorVersion();
  if (aMajor < 8)
    return false;
  if (aMajor >= 10)
  {
    unsigned char aByte = 0;
    if (!ReadBytes(&aByte, 1))
      return false;
    theVersion = static_cast<short>(aByte);
    return true;
  }
  return ReadValue(theVersion);
}

bool JtData_Reader::ReadFvdOffset(unsigned long long& theOffset)
{
  if (MajorVersion() >= 10)
  {
    uint64_t anOffset = 0;
    if (!ReadValue(anOffset))
      return false;
    theOffset = anOffset;
    return true;
  }
  uint32_t anOffset = 0;
  if (!ReadValue(anOffset))
    return false;
  theOffset = anOffset;
  return true;
}

void JtData_Reader::UnloadBytes(const void* theBuffer)
{
  if (theBuffer != nullptr)
    std::free(const_cast<void*>(theBuffer));
}

bool JtData_Reader::ReadGUID(Jt_GUID& theGuid)
{
  uint32_t aU32 = 0;
  uint16_t aU16a = 0, aU16b = 0;
  uint8_t aBytes[8];
  if (!ReadValue(aU32) || !ReadValue(aU16a) || !ReadValue(aU16b) || !ReadBytes(aBytes, 8))
    return false;
  theGuid = Jt_GUID(aU32, aU16a, aU16b, aBytes[0], aBytes[1], aBytes[2], aBytes[3], aBytes[4], aBytes[5], aBytes[6],
                    aBytes[7]);
  return true;
}

bool JtData_Reader::readUnits(JtData_Array<uint16_t, int>& theUnits)
{
  int aCount = 0;
  if (!ReadValue(aCount))
    return false;
  theUnits.Clear();
  return aCount <= 0 || (CanHold(aCount, sizeof(uint16_t)) && ReadArray(theUnits, aCount));
}

bool JtData_Reader::ReadString(TCollection_ExtendedString& theString)
{
  JtData_Array<uint16_t, int> aUnits;
  if (!readUnits(aUnits))
    return false;
  static_assert(sizeof(Standard_ExtCharacter) == sizeof(uint16_t), "UTF-16 code units");
  theString = aUnits.IsEmpty() ? TCollection_ExtendedString()
                               : TCollection_ExtendedString(reinterpret_cast<Standard_ExtString>(aUnits.Data()),
                                                            aUnits.Count());
  return true;
}

bool JtData_Reader::ReadUtf8String(TCollection_AsciiString& theString)
{
  JtData_Array<uint16_t, int> aUnits;
  if (!readUnits(aUnits))
    return false;
  theString = Utf16ToUtf8(aUnits.Data(), aUnits.Count());
  return true;
}

TCollection_AsciiString JtData_Reader::Utf16ToUtf8(const uint16_t* theUnits, int theCount)
{
  std::string aText;
  aText.reserve(static_cast<size_t>(theCount));
  for (int i = 0; i < theCount; ++i)
  {
    uint32_t aCode = theUnits[i];
    if (aCode >= 0xD800 && aCode <= 0xDBFF)
    {
      if (i + 1 >= theCount || theUnits[i + 1] < 0xDC00 || theUnits[i + 1] > 0xDFFF)
        continue;
      aCode = 0x10000 + ((aCode - 0xD800) << 10) + (theUnits[++i] - 0xDC00u);
    }
    else if (aCode >= 0xDC00 && aCode <= 0xDFFF)
      continue;
    if (aCode == 0)
      continue;
    if (aCode < 0x80)
      aText.push_back(static_cast<char>(aCode));
    else if (aCode < 0x800)
    {
      aText.push_back(static_cast<char>(0xC0 | (aCode >> 6)));
      aText.push_back(static_cast<char>(0x80 | (aCode & 0x3F)));
    }
    else if (aCode < 0x10000)
    {
      aText.push_back(static_cast<char>(0xE0 | (aCode >> 12)));
      aText.push_back(static_cast<char>(0x80 | ((aCode >> 6) & 0x3F)));
      aText.push_back(static_cast<char>(0x80 | (aCode & 0x3F)));
    }
    else
    {
      aText.push_back(static_cast<char>(0xF0 | (aCode >> 18)));
      aText.push_back(static_cast<char>(0x80 | ((aCode >> 12) & 0x3F)));
      aText.push_back(static_cast<char>(0x80 | ((aCode >> 6) & 0x3F)));
      aText.push_back(static_cast<char>(0x80 | (aCode & 0x3F)));
    }
  }
  return TCollection_AsciiString(aText.c_str());
}

std::vector<uint16_t> JtData_Reader::Utf8ToUtf16(const TCollection_AsciiString& theText)
{
  std::vector<uint16_t> aUnits;
  const unsigned char* aBytes = reinterpret_cast<const unsigned char*>(theText.ToCString());
  const int aLength = theText.Length();
  for (int i = 0; i < aLength;)
  {
    const unsigned char aLead = aBytes[i];
    const int aMore = aLead < 0x80 ? 0 : (aLead >> 5) == 6 ? 1 : (aLead >> 4) == 14 ? 2 : (aLead >> 3) == 30 ? 3 : -1;
    if (aMore < 0 || i + aMore >= aLength)
    {
      ++i;
      continue;
    }
    uint32_t aCode = aMore == 0 ? aLead : aMore == 1 ? (aLead & 0x1Fu) : aMore == 2 ? (aLead & 0x0Fu) : (aLead & 0x07u);
    bool isValid = true;
    for (int k = 1; k <= aMore; ++k)
    {
      if ((aBytes[i + k] & 0xC0) != 0x80)
        isValid = false;
      aCode = (aCode << 6) | (aBytes[i + k] & 0x3Fu);
    }
    i += isValid ? aMore + 1 : 1;
    if (!isValid)
      continue;
    if (aCode >= 0x10000)
    {
      aCode -= 0x10000;
      aUnits.push_back(static_cast<uint16_t>(0xD800 + (aCode >> 10)));
      aUnits.push_back(static_cast<uint16_t>(0xDC00 + (aCode & 0x3FF)));
    }
    else
      aUnits.push_back(static_cast<uint16_t>(aCode));
  }
  return aUnits;
}
