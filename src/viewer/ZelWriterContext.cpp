#include "ZelWriterContext.h"

#include <cstring>
#include <limits>

ZelWriterContext::ChunkSentry::ChunkSentry(std::ostream& theStream, ZelWriterContext& theContext,
                                           const TCollection_AsciiString& theTypeName,
                                           const TCollection_AsciiString& theId)
: myStream(theStream),
  myStart(-1)
{
  (void)theContext;
  if (theStream.good())
    myStart = theStream.tellp();
  StoreInt32(theStream, 0); // the size, known when the chunk ends
  StoreString(theStream, theTypeName);
  StoreString(theStream, theId);
}

ZelWriterContext::ChunkSentry::~ChunkSentry()
{
  try
  {
    const std::streamoff anEnd = myStream.good() ? std::streamoff(myStream.tellp()) : std::streamoff(-1);
    const std::streamoff aSize = anEnd - myStart;
    if (myStart < 0 || anEnd < 0 || aSize > std::numeric_limits<int32_t>::max())
    {
      myStream.setstate(std::ios::failbit);
      return;
    }
    if (!myStream.seekp(myStart))
      return;
    StoreInt32(myStream, int32_t(aSize));
    myStream.seekp(anEnd);
  }
  catch (...)
  {
    // a stream that throws on failure: the state already tells
  }
}

bool ZelWriterContext::StoreInt32(std::ostream& theStream, int32_t theValue)
{
  const uint32_t aBits = uint32_t(theValue);
  const char aBytes[4] = {char(aBits & 0xFF), char((aBits >> 8) & 0xFF), char((aBits >> 16) & 0xFF),
                          char((aBits >> 24) & 0xFF)};
  theStream.write(aBytes, 4);
  return theStream.good();
}

bool ZelWriterContext::StoreDoubles(std::ostream& theStream, const double* theValues, int theNb)
{
  char aBytes[8];
  for (int anIndex = 0; anIndex < theNb; ++anIndex)
  {
    uint64_t aBits = 0;
    std::memcpy(&aBits, &theValues[anIndex], 8);
    for (int aByte = 0; aByte < 8; ++aByte)
      aBytes[aByte] = char((aBits >> (8 * aByte)) & 0xFF);
    theStream.write(aBytes, 8);
  }
  return theStream.good();
}

bool ZelWriterContext::StoreString(std::ostream& theStream, const TCollection_AsciiString& theString)
{
  if (!StoreInt32(theStream, theString.Length()))
    return false;
  if (theString.Length() > 0)
    theStream.write(theString.ToCString(), theString.Length());
  return theStream.good();
}
