#include "JtData_Writer.h"

JtData_Writer::JtData_Writer(const quorvane::handle<JtData_Model>& theModel)
: myModel(theModel),
  myNeedsSwap(!theModel.IsNull() && ((JtData_Model::IsLittleEndianHost != 0) != theModel->IsFileLE()))
{
}

bool JtData_Writer::WriteFvdVersion(const short& theVersion)
{
  const int aMajor = MajorVersion();
  if (aMajor < 8)
    return false;
  if (aMajor >= 10)
  {
    const unsigned char aByte = static_cast<unsigned char>(theVersion & 0xff);
    return WriteBytes(&aByte, 1);
  }
  return WriteValue(theVersion);
}

bool JtData_Writer::WriteFvdOffset(const unsigned long long& theOffset)
{
  if (MajorVersion() >= 10)
    return WriteValue(static_cast<uint64_t>(theOffset));
  // A 4-byte offset field cannot hold a position from 4 GiB on; writing its
  // low half would point readers at the wrong data.
  if (theOffset > 0xFFFFFFFFull)
    return false;
  return WriteValue(static_cast<uint32_t>(theOffset));
}

bool JtData_Writer::WriteGUID(const Jt_GUID& theGuid)
{
  if (!WriteValue(theGuid.U32()) || !WriteValue(theGuid.U16(0)) || !WriteValue(theGuid.U16(1)))
    return false;
  for (int i = 0; i < 8; ++i)
  {
    const uint8_t aByte = theGuid.Byte(i);
    if (!WriteBytes(&aByte, 1))
      return false;
  }
  return true;
}

bool JtData_Writer::WriteUtf8String(const TCollection_AsciiString& theText)
{
  const std::vector<uint16_t> aUnits = JtData_Reader::Utf8ToUtf16(theText);
  if (!WriteValue(static_cast<int>(aUnits.size())))
    return false;
  for (uint16_t aUnit : aUnits)
    if (!WriteValue(aUnit))
      return false;
  return true;
}
