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

bool JtData_Reader::ReadString(TCollection_ExtendedString& theString)
{
  int aCount = 0;
  if (!ReadValue(aCount))
    return false;
  theString.Clear();
  if (aCount <= 0)
    return true;
  JtData_Array<uint16_t, int> aUnits;
  if (!ReadArray(aUnits, aCount))
    return false;
  static_assert(sizeof(Standard_ExtCharacter) == sizeof(uint16_t), "UTF-16 code units");
  theString = TCollection_ExtendedString(reinterpret_cast<Standard_ExtString>(aUnits.Data()), aCount);
  return true;
}
