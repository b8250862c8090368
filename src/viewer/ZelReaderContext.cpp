#include "ZelReaderContext.h"

#include <cstring>
#include <string>

namespace
{
  TCollection_AsciiString number(int64_t theValue)
  {
    return TCollection_AsciiString(std::to_string(theValue).c_str());
  }
} // namespace

ZelReaderContext::ZelReaderContext()
: NCollection_Buffer(NCollection_BaseAllocator::CommonBaseAllocator()),
  myChunkSize(0),
  myChunkHeaderLength(0)
{
}

ZelReaderContext::~ZelReaderContext() {}

bool ZelReaderContext::RestoreChunkHeader(std::istream& theStream)
{
  myChunkSize = 0;
  myChunkHeaderLength = 0;
  myChunkTypeName.Clear();
  myChunkId.Clear();
  myError.Clear();

  const std::streamoff aLeft = bytesLeft(theStream);
  int32_t aSize = 0;
  int32_t aTypeLength = 0, anIdLength = 0;
  if (!RestoreInt32(theStream, aSize) || !restoreString(theStream, myChunkTypeName, aTypeLength)
      || !restoreString(theStream, myChunkId, anIdLength))
    return false;

  // Both strings lie within the file, so the sum stays far from overflowing.
  const int64_t aHeaderLength = 12 + int64_t(aTypeLength) + int64_t(anIdLength);
  if (int64_t(aSize) < aHeaderLength)
  {
    // skipping the rest of such a chunk would go backwards
    myError = "chunk size " + number(aSize) + " is below its header length " + number(aHeaderLength);
    return false;
  }
  if (std::streamoff(aSize) > aLeft)
  {
    myError = "chunk size " + number(aSize) + " goes beyond the " + number(aLeft) + " bytes left in the file";
    return false;
  }
  myChunkSize = aSize;
  myChunkHeaderLength = int(aHeaderLength);
  return theStream.good();
}

bool ZelReaderContext::restoreString(std::istream& theStream, TCollection_AsciiString& theString)
{
  int32_t aLength = 0;
  return restoreString(theStream, theString, aLength);
}

bool ZelReaderContext::restoreString(std::istream& theStream, TCollection_AsciiString& theString, int32_t& theLength)
{
  theString.Clear();
  theLength = 0;
  int32_t aLength = 0;
  if (!RestoreInt32(theStream, aLength))
    return false;
  if (aLength < 1)
    return true;

  const std::streamoff aLeft = bytesLeft(theStream);
  if (std::streamoff(aLength) > aLeft)
  {
    myError = "a string of " + number(aLength) + " bytes where " + number(aLeft) + " are left";
    return false;
  }
  if (mySize <= Standard_Size(aLength) && !Allocate(Standard_Size(aLength) + 1))
    return false;
  if (!theStream.read(reinterpret_cast<char*>(myData), aLength))
    return false;
  myData[aLength] = 0;
  theString = reinterpret_cast<const char*>(myData);
  theLength = aLength;
  return true;
}

std::streamoff ZelReaderContext::bytesLeft(std::istream& theStream)
{
  if (!theStream.good())
    return 0;
  const std::streampos aPos = theStream.tellg();
  if (aPos == std::streampos(-1))
  {
    theStream.clear();
    return 0;
  }
  theStream.seekg(0, std::ios::end);
  const std::streampos anEnd = theStream.tellg();
  // a stream that cannot seek stays where it was, still readable
  theStream.clear();
  theStream.seekg(aPos);
  if (anEnd == std::streampos(-1) || anEnd < aPos)
    return 0;
  return std::streamoff(anEnd - aPos);
}

bool ZelReaderContext::RestoreInt32(std::istream& theStream, int32_t& theValue)
{
  unsigned char aBytes[4];
  if (!theStream.read(reinterpret_cast<char*>(aBytes), 4))
    return false;
  theValue = int32_t(uint32_t(aBytes[0]) | (uint32_t(aBytes[1]) << 8) | (uint32_t(aBytes[2]) << 16)
                     | (uint32_t(aBytes[3]) << 24));
  return true;
}

bool ZelReaderContext::RestoreDoubles(std::istream& theStream, double* theValues, int theNb)
{
  unsigned char aBytes[8];
  for (int anIndex = 0; anIndex < theNb; ++anIndex)
  {
    if (!theStream.read(reinterpret_cast<char*>(aBytes), 8))
      return false;
    uint64_t aBits = 0;
    for (int aByte = 0; aByte < 8; ++aByte)
      aBits |= uint64_t(aBytes[aByte]) << (8 * aByte);
    std::memcpy(&theValues[anIndex], &aBits, 8);
  }
  return true;
}
