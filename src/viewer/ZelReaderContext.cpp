#include "ZelReaderContext.h"

#include <Standard_NotImplemented.hxx>

ZelReaderContext::ZelReaderContext()
: NCollection_Buffer(NCollection_BaseAllocator::CommonBaseAllocator()),
  myChunkSize(0),
  myChunkHeaderLength(0)
{
}

ZelReaderContext::~ZelReaderContext() {}

bool ZelReaderContext::RestoreChunkHeader(std::istream& theStream)
{
  throw Standard_NotImplemented("ZelReaderContext::RestoreChunkHeader");
}

bool ZelReaderContext::restoreString(std::istream& theStream, TCollection_AsciiString& theString)
{
  throw Standard_NotImplemented("ZelReaderContext::restoreString");
}

std::streamoff ZelReaderContext::bytesLeft(std::istream& theStream)
{
  throw Standard_NotImplemented("ZelReaderContext::bytesLeft");
}
