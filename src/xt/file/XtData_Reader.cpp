#include "XtData_Reader.h"

#include "XtData.h"
#include "XtData_Object.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>

namespace
{
  // Blocks pulled from the stream at once.
  constexpr std::size_t THE_BLOCK = 1 << 16;
  // Counted strings hold at most this many characters.
  constexpr int THE_MAX_STRING = 1023;
  // A text token and its ending blank take at most this many characters.
  constexpr int THE_TOKEN_LIMIT = 255;

  bool isLineBreak(int theChar) { return theChar == '\r' || theChar == '\n'; }
}

XtData_Reader::XtData_Reader(std::istream& theStream, int theFormat)
: myStream(&theStream),
  myStart(theStream.tellg()),
  mySize(-1),
  myBuffer(THE_BLOCK),
  myPos(myBuffer.data()),
  myEnd(myBuffer.data()),
  myConsumed(0),
  myFormat(theFormat)
{
  if (myStart != std::streampos(-1))
  {
    theStream.seekg(0, std::ios::end);
    const std::streampos anEnd = theStream.tellg();
    theStream.seekg(myStart);
    if (anEnd != std::streampos(-1) && theStream.good())
    {
      mySize = static_cast<std::int64_t>(anEnd - myStart);
      myIndices.Reserve(NodesGuess());
      // Most references of a file wait for a node further on: room for one
      // per node, so that the list seldom moves (and touches again) what it
      // holds.
      myWaiting.reserve(static_cast<std::size_t>(NodesGuess()));
    }
    theStream.clear();
  }
}

bool XtData_Reader::fill()
{
  myConsumed += myEnd - myBegin();
  myPos = myEnd = myBuffer.data();
  if (!myStream->good())
  {
    return false;
  }
  myStream->read(myBuffer.data(), static_cast<std::streamsize>(myBuffer.size()));
  myEnd = myBuffer.data() + myStream->gcount();
  return myEnd != myPos;
}

int XtData_Reader::getNext(bool theToTake)
{
  if (myPos == myEnd && !fill())
  {
    return -1;
  }
  const int aByte = static_cast<unsigned char>(*myPos);
  if (theToTake)
  {
    ++myPos;
  }
  return aByte;
}

bool XtData_Reader::CanHold(std::int64_t theCount, int theMinBytes) const
{
  if (theCount < 0)
  {
    return false;
  }
  if (mySize < 0)
  {
    return true;
  }
  // Asked for every field: a product, not a division. Counts are below
  // 2^31 and widths below 64, so it cannot overflow.
  const std::int64_t aLeft = mySize - Offset();
  return aLeft >= 0 ? theCount * (theMinBytes > 0 ? theMinBytes : 1) <= aLeft : theCount == 0;
}

int XtData_Reader::NodesGuess() const
{
  // Nodes take some tens of bytes: room for the nodes of most files. A
  // reservation costs no memory until it is used.
  return mySize > 0 ? static_cast<int>(std::min<std::int64_t>(mySize / 32, 1 << 26)) : 0;
}

bool XtData_Reader::Rewind()
{
  myStream->clear();
  myStream->seekg(myStart);
  myPos = myEnd = myBuffer.data();
  myConsumed = 0;
  return !myStream->fail();
}

void XtData_Reader::ReleaseStream()
{
  myStream->clear();
  if (myStart != std::streampos(-1))
  {
    myStream->seekg(myStart + static_cast<std::streamoff>(Offset()));
  }
  myPos = myEnd = myBuffer.data();
  myConsumed = 0;
}

const unsigned char* XtData_Reader::readBytes(unsigned char* theSpare, int theCount)
{
  if (myEnd - myPos >= theCount)
  {
    const unsigned char* aBytes = reinterpret_cast<const unsigned char*>(myPos);
    myPos += theCount;
    return aBytes;
  }
  for (int i = 0; i < theCount; ++i)
  {
    const int aByte = Get();
    if (aByte < 0)
    {
      return nullptr;
    }
    theSpare[i] = static_cast<unsigned char>(aByte);
  }
  return theSpare;
}

bool XtData_Reader::readBinaryInt(int& theValue, int theWidth)
{
  unsigned char aSpare[4];
  if (theWidth != 1 && theWidth != 2 && theWidth != 4)
  {
    return false;
  }
  const unsigned char* aBytes = readBytes(aSpare, theWidth);
  if (aBytes == nullptr)
  {
    return false;
  }
  const bool isLE = (myFormat & Format_LittleEndian) != 0;
  std::uint32_t aValue = 0;
  for (int i = 0; i < theWidth; ++i)
  {
    const unsigned char aByte = aBytes[isLE ? theWidth - 1 - i : i];
    aValue = (aValue << 8) | aByte;
  }
  theValue = theWidth == 4 ? static_cast<int>(static_cast<std::int32_t>(aValue)) : static_cast<int>(aValue);
  return true;
}

bool XtData_Reader::readIndex(int& theValue)
{
  int aFirst = 0;
  if (!readBinaryInt(aFirst, 2))
  {
    return false;
  }
  const int aSigned = static_cast<std::int16_t>(aFirst);
  if (aSigned >= 0)
  {
    theValue = aSigned - 1;
    return true;
  }
  int aSecond = 0;
  if (!readBinaryInt(aSecond, 2))
  {
    return false;
  }
  // Indices of 32767 and more take two shorts: the remainder, negated and
  // less one, then the quotient.
  theValue = (-aSigned - 1) + 32767 * static_cast<std::int16_t>(aSecond);
  return true;
}

bool XtData_Reader::readToken(const char*& theBegin, const char*& theEnd)
{
  for (;;)
  {
    while (myPos != myEnd && (*myPos == ' ' || isLineBreak(*myPos)))
    {
      ++myPos;
    }
    if (myPos != myEnd)
    {
      break;
    }
    if (!fill())
    {
      return false;
    }
  }
  const char* aStart = myPos;
  if (*aStart == '?')
  {
    ++myPos;
    theBegin = aStart;
    theEnd = myPos;
    return true;
  }
  // Most tokens lie whole in the block, their blank within the limit: they
  // are parsed where they are. One cut by a line break or by the block's
  // end, or too long, takes the byte-wise path, which also tells the fault.
  const char* aLast = myEnd - aStart > THE_TOKEN_LIMIT ? aStart + THE_TOKEN_LIMIT : myEnd;
  for (const char* aChar = aStart + 1; aChar != aLast; ++aChar)
  {
    if (*aChar == ' ')
    {
      myPos = aChar + 1;
      theBegin = aStart;
      theEnd = myPos;
      return true;
    }
    if (isLineBreak(*aChar))
    {
      break;
    }
  }
  if (!ReadField(theBegin, THE_TOKEN_LIMIT))
  {
    return false;
  }
  theEnd = theBegin + myTokenLength;
  return true;
}

bool XtData_Reader::ReadField(const char*& theBuffer, int theLimit)
{
  int aChar = Get();
  while (aChar == ' ' || isLineBreak(aChar))
  {
    aChar = Get();
  }
  if (aChar < 0)
  {
    return false;
  }
  const int aLimit = theLimit < 1 || theLimit > static_cast<int>(sizeof(myToken)) ? static_cast<int>(sizeof(myToken)) : theLimit;
  int aLength = 0;
  myToken[aLength++] = static_cast<char>(aChar);
  if (aChar != '?')
  {
    // The ending blank is stored too; a token and its blank fill at most
    // aLimit - 1 places, keeping one for the terminating zero.
    for (;;)
    {
      aChar = Get();
      if (aChar < 0)
      {
        break;
      }
      if (isLineBreak(aChar))
      {
        continue;
      }
      if (aLength >= aLimit)
      {
        return false;
      }
      myToken[aLength++] = static_cast<char>(aChar);
      if (aChar == ' ')
      {
        break;
      }
    }
  }
  myToken[aLength] = '\0';
  myTokenLength = aLength;
  theBuffer = myToken;
  return true;
}

bool XtData_Reader::Read(int& theValue, int theWidth)
{
  if (IsBinary())
  {
    return theWidth == 0 ? readIndex(theValue) : readBinaryInt(theValue, theWidth);
  }
  const char* aToken = nullptr;
  const char* anEnd = nullptr;
  if (!readToken(aToken, anEnd))
  {
    return false;
  }
  if (aToken[0] == '?')
  {
    theValue = XtData::NullInteger;
    return true;
  }
  const char* aBegin = aToken;
  if (*aBegin == '+' && aBegin + 1 != anEnd && aBegin[1] != '-')
  {
    ++aBegin;
  }
  long long aValue = 0;
  const std::from_chars_result aResult = std::from_chars(aBegin, anEnd, aValue);
  if (aResult.ptr == aBegin)
  {
    return false;
  }
  if (aResult.ec == std::errc::result_out_of_range)
  {
    aValue = *aBegin == '-' ? LLONG_MIN : LLONG_MAX;
  }
  theValue = aValue > INT_MAX ? INT_MAX : (aValue < INT_MIN ? INT_MIN : static_cast<int>(aValue));
  return true;
}

bool XtData_Reader::readText(double& theValue)
{
  const char* aToken = nullptr;
  const char* anEnd = nullptr;
  if (!readToken(aToken, anEnd))
  {
    return false;
  }
  if (aToken[0] == '?')
  {
    theValue = XtData::NullReal;
    return true;
  }
  if (aToken[0] == '-' && (aToken + 1 == anEnd || aToken[1] == ' '))
  {
    theValue = 0.0;
    return true;
  }
  const char* aBegin = aToken[0] == '+' ? aToken + 1 : aToken;
  const std::from_chars_result aResult = std::from_chars(aBegin, anEnd, theValue);
  if (aResult.ptr == aBegin)
  {
    return false;
  }
  if (aResult.ec == std::errc::result_out_of_range)
  {
    // Beyond the range of doubles: the nearest value that strtod gives.
    theValue = 0.0;
    const bool isNegative = *aBegin == '-';
    const char* anExp = std::find_if(aBegin, anEnd, [](char theChar) { return theChar == 'e' || theChar == 'E'; });
    const bool isLarge = anExp != anEnd && (anExp + 1 == anEnd || anExp[1] != '-');
    if (isLarge)
    {
      theValue = isNegative ? -HUGE_VAL : HUGE_VAL;
    }
  }
  return true;
}

bool XtData_Reader::Read(double& theValue)
{
  if (!IsBinary())
  {
    return readText(theValue);
  }
  unsigned char aSpare[8];
  const unsigned char* aBytes = readBytes(aSpare, 8);
  if (aBytes == nullptr)
  {
    return false;
  }
  std::uint64_t aBits = 0;
  const bool isLE = (myFormat & Format_LittleEndian) != 0;
  for (int i = 0; i < 8; ++i)
  {
    aBits = (aBits << 8) | aBytes[isLE ? 7 - i : i];
  }
  std::memcpy(&theValue, &aBits, sizeof(theValue));
  return true;
}

bool XtData_Reader::skipLineBreaks(int& theChar)
{
  theChar = Get();
  while (isLineBreak(theChar))
  {
    theChar = Get();
  }
  return theChar >= 0;
}

bool XtData_Reader::Read(bool& theValue)
{
  int aChar = Get();
  if (IsBinary())
  {
    theValue = aChar > 0;
    return aChar >= 0;
  }
  while (aChar == ' ' || isLineBreak(aChar))
  {
    aChar = Get();
  }
  if (aChar != 'T' && aChar != 'F')
  {
    return false;
  }
  theValue = aChar == 'T';
  return true;
}

bool XtData_Reader::Read(char& theValue)
{
  int aChar = 0;
  if (IsBinary())
  {
    aChar = Get();
  }
  else if (!skipLineBreaks(aChar))
  {
    return false;
  }
  theValue = static_cast<char>(aChar);
  return aChar >= 0;
}

bool XtData_Reader::Read(gp_XY& theValue)
{
  double aFirst = 0.0;
  if (!Read(aFirst))
  {
    return false;
  }
  if (!IsBinary() && aFirst == XtData::NullReal)
  {
    theValue.SetCoord(aFirst, aFirst);
    return true;
  }
  double aSecond = 0.0;
  if (!Read(aSecond))
  {
    return false;
  }
  theValue.SetCoord(aFirst, aSecond);
  return true;
}

bool XtData_Reader::Read(gp_XYZ& theValue)
{
  double aCoords[3] = {0.0, 0.0, 0.0};
  if (!Read(aCoords[0]))
  {
    return false;
  }
  if (!IsBinary() && aCoords[0] == XtData::NullReal)
  {
    theValue.SetCoord(aCoords[0], aCoords[0], aCoords[0]);
    return true;
  }
  if (!Read(aCoords[1]) || !Read(aCoords[2]))
  {
    return false;
  }
  theValue.SetCoord(aCoords[0], aCoords[1], aCoords[2]);
  return true;
}

bool XtData_Reader::Read(gp_XYZ& theFirst, gp_XYZ& theSecond)
{
  if (!Read(theFirst))
  {
    return false;
  }
  const bool isNull = theFirst.X() == XtData::NullReal && theFirst.Y() == XtData::NullReal
                   && theFirst.Z() == XtData::NullReal;
  if (!IsBinary() && isNull)
  {
    return true;
  }
  return Read(theSecond);
}

bool XtData_Reader::ReadShort(int theLength, TCollection_AsciiString& theString)
{
  if (theLength < 0 || theLength > THE_MAX_STRING)
  {
    return false;
  }
  if (theLength == 0)
  {
    return true;
  }
  char aText[THE_MAX_STRING + 1];
  for (int i = 0; i < theLength; ++i)
  {
    char aChar = 0;
    if (!Read(aChar))
    {
      return false;
    }
    if (i > 0 && aChar == '\\')
    {
      char anEscaped = 0;
      if (!Read(anEscaped))
      {
        return false;
      }
      aChar = anEscaped == 'n' ? '\n' : (anEscaped == 'r' ? '\r' : (anEscaped == '0' ? '\0' : anEscaped));
    }
    aText[i] = aChar;
  }
  aText[theLength] = '\0';
  theString = TCollection_AsciiString(aText);
  return true;
}

bool XtData_Reader::ReadLong(TCollection_AsciiString& theString)
{
  char aText[THE_MAX_STRING + 1];
  int aLength = 0;
  for (int aChar = Get(); aChar >= 0 && aChar != ';' && aLength < THE_MAX_STRING; aChar = Get())
  {
    aText[aLength++] = static_cast<char>(aChar);
  }
  aText[aLength] = '\0';
  theString = TCollection_AsciiString(aText);
  return true;
}

void XtData_Reader::SetObject(int theIndex, quorvane::handle<XtData_Object>& theSlot)
{
  Slot& aSlot = myIndices.Bind(theIndex);
  if (!aSlot.Entity.IsNull())
  {
    theSlot = aSlot.Entity;
    return;
  }
  myWaiting.push_back(Waiting{&theSlot, aSlot.Pending});
  aSlot.Pending = static_cast<int>(myWaiting.size()) - 1;
}

void XtData_Reader::SetPointer(const quorvane::handle<Standard_Transient>& theEntity, int theIndex)
{
  const quorvane::handle<XtData_Object> anObject = quorvane::handle<XtData_Object>::DownCast(theEntity);
  if (!anObject.IsNull())
  {
    SetPointer(anObject, theIndex);
  }
}

void XtData_Reader::SetPointer(const quorvane::handle<XtData_Object>& theEntity, int theIndex)
{
  Slot& aSlot = myIndices.Bind(theIndex);
  if (!aSlot.Entity.IsNull())
  {
    return;
  }
  aSlot.Entity = theEntity;
  for (int aWaiting = aSlot.Pending; aWaiting >= 0; aWaiting = myWaiting[static_cast<std::size_t>(aWaiting)].Next)
  {
    *myWaiting[static_cast<std::size_t>(aWaiting)].Slot = theEntity;
  }
  aSlot.Pending = -1;
}
