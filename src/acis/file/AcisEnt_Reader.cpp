#include "AcisEnt_Reader.h"

#include "AcisEnt_Writer.h"

#include <AcisData_ObjectData.h>
#include <AcisEnt_Entity.h>
#include <AcisEnt_UnrecognObj.h>

#include <Standard_CString.hxx>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace
{
  //! The value that stands for an infinite end of a range.
  const double THE_INFINITE = 2e100;

  //! Bytes read from a stream at once while a long binary string is framed,
  //! so that a length field never allocates more than the stream holds.
  const size_t THE_CHUNK = 1 << 16;

  bool isSeparator(const char theChar)
  {
    return theChar == ' ' || theChar == '\t' || theChar == '#' || theChar == '\r' || theChar == '\n';
  }

  bool equalsNoCase(const char* theText, const size_t theLength, const char* theWord)
  {
    return theLength > 0 && std::strlen(theWord) >= theLength && strncasecmp(theText, theWord, theLength) == 0;
  }

  //! The binary end marker: the identifier chain "End-of-ASM-data".
  const char THE_ASM_END[] = "\x0E\x03"
                             "End"
                             "\x0E\x02"
                             "of"
                             "\x0E\x03"
                             "ASM"
                             "\x0D\x04"
                             "data";
}

AcisEnt_Reader::AcisEnt_Reader(const quorvane::handle<AcisEnt_SaveFileInfo>& theHeader)
: AcisEnt_DataConv(theHeader),
  myCursor(0),
  myLine(0),
  myOk(true),
  myCut(0),
  myIsCut(false),
  myOffset(0),
  myExplicit(-1),
  myTerminator(std::string::npos - 1)
{
}

size_t AcisEnt_Reader::terminator()
{
  // Found once per record: strings and kept fields ask for it again and again.
  if (myTerminator == std::string::npos - 1)
    myTerminator = myBuffer.rfind('#');
  return myTerminator;
}

int AcisEnt_Reader::raw32(const size_t thePos) const
{
  const unsigned char* aBytes = reinterpret_cast<const unsigned char*>(myBuffer.data()) + thePos;
  const unsigned int aValue = aBytes[0] | (aBytes[1] << 8) | (aBytes[2] << 16) | (static_cast<unsigned int>(aBytes[3]) << 24);
  return static_cast<int>(aValue);
}

double AcisEnt_Reader::rawReal(const size_t thePos) const
{
  const unsigned char* aBytes = reinterpret_cast<const unsigned char*>(myBuffer.data()) + thePos;
  unsigned long long aBits = 0;
  for (int aByte = 7; aByte >= 0; --aByte)
    aBits = (aBits << 8) | aBytes[aByte];
  double aValue = 0.0;
  std::memcpy(&aValue, &aBits, 8);
  return aValue;
}

bool AcisEnt_Reader::readLine(std::istream& theStream, int& theLines, const bool theKeepBreak)
{
  for (;;)
  {
    const size_t aStart = myBuffer.size();
    std::streambuf* aBuf = theStream.rdbuf();
    bool isEnd = true;
    bool isBlank = true;
    for (;;)
    {
      const int aChar = aBuf->sbumpc();
      if (aChar == std::char_traits<char>::eof())
        break;
      isEnd = false;
      if (aChar == '\n')
        break;
      if (aChar != ' ' && aChar != '\t' && aChar != '\r')
        isBlank = false;
      myBuffer.push_back(static_cast<char>(aChar));
    }
    if (isEnd)
    {
      theStream.setstate(std::ios::eofbit);
      return false;
    }
    ++theLines;
    myOffset += static_cast<long long>(myBuffer.size() - aStart) + 1;
    if (isBlank)
    {
      myBuffer.resize(aStart);
      continue;
    }
    if (theKeepBreak)
      myBuffer.push_back('\n');
    return true;
  }
}

bool AcisEnt_Reader::readBytes(std::istream& theStream, const size_t theCount)
{
  size_t aLeft = theCount;
  while (aLeft > 0)
  {
    const size_t aPart = std::min(aLeft, THE_CHUNK);
    const size_t aStart = myBuffer.size();
    myBuffer.resize(aStart + aPart);
    const std::streamsize aGot = theStream.rdbuf()->sgetn(&myBuffer[aStart], static_cast<std::streamsize>(aPart));
    myOffset += aGot;
    if (aGot != static_cast<std::streamsize>(aPart))
    {
      myBuffer.resize(aStart + static_cast<size_t>(std::max<std::streamsize>(aGot, 0)));
      theStream.setstate(std::ios::eofbit);
      return false;
    }
    aLeft -= aPart;
  }
  return true;
}

namespace
{
  const int THE_MIN_VERSION = 100;
  const int THE_MAX_VERSION = 99999;
}

bool AcisEnt_Reader::ReadHeader(std::istream& theStream, int& theLines)
{
  myLine = theLines;
  myOk = true;
  myBuffer.clear();
  myCursor = 0;
  myTerminator = std::string::npos - 1;
  const bool isText = myHeader->IsText();
  int aNumbers[4] = { 0, 0, 0, 0 };
  if (isText)
  {
    if (!readLine(theStream, theLines, true))
      return false;
    for (int& aNumber : aNumbers)
      if (!ToInteger(aNumber))
        return false;
  }
  else
  {
    if (!readBytes(theStream, 15))
      return false;
    // A writer may begin every block with the magic.
    if (myBuffer.compare(0, 15, "ACIS BinaryFile") == 0 || myBuffer.compare(0, 15, "ASM BinaryFile4") == 0)
    {
      myBuffer.clear();
      if (!readBytes(theStream, 16))
        return false;
    }
    else if (!readBytes(theStream, 1))
      return false;
    for (int anIndex = 0; anIndex < 4; ++anIndex)
      aNumbers[anIndex] = raw32(4 * anIndex);
  }
  // No save file of a version outside these numbers exists; a header that
  // gives one is not a header.
  if (aNumbers[0] < THE_MIN_VERSION || aNumbers[0] > THE_MAX_VERSION)
    return false;
  myHeader->SetVersion(aNumbers[0]);
  myHeader->SetRecordCount(aNumbers[1]);
  myHeader->SetEntityCount(aNumbers[2]);
  myHeader->SetFlags(aNumbers[3]);
  if (aNumbers[0] < 200)
    return true;

  myBuffer.clear();
  myCursor = 0;
  // Header lines have no terminator: a "#" in the product texts is theirs.
  myTerminator = std::string::npos;
  if (isText)
  {
    if (!readLine(theStream, theLines, true))
      return false;
  }
  else
  {
    for (int anIndex = 0; anIndex < 3; ++anIndex)
    {
      const size_t aTagAt = myBuffer.size();
      if (!readBytes(theStream, 1))
        return false;
      const unsigned char aTag = static_cast<unsigned char>(myBuffer[aTagAt]);
      if (aTag == 7)
      {
        if (!readBytes(theStream, 1))
          return false;
        const size_t aLength = static_cast<unsigned char>(myBuffer.back());
        if (aLength > 0 && !readBytes(theStream, aLength))
          return false;
      }
      else if (aTag == 18)
      {
        if (!readBytes(theStream, 4))
          return false;
        const int aLength = raw32(myBuffer.size() - 4);
        if (aLength < 0 || !readBytes(theStream, static_cast<size_t>(aLength)))
          return false;
      }
      else
        return false;
    }
  }
  TCollection_AsciiString aTexts[3];
  for (TCollection_AsciiString& aText : aTexts)
    if (!ToString(aText))
      return false;
  // A count that took the date's line break along: the date is what stands before it.
  while (aTexts[2].Length() > 0 && (aTexts[2].Value(aTexts[2].Length()) == '\n' || aTexts[2].Value(aTexts[2].Length()) == '\r'))
    aTexts[2].Trunc(aTexts[2].Length() - 1);
  myHeader->SetProductId(aTexts[0]);
  myHeader->SetAcisVersion(aTexts[1]);
  myHeader->SetDate(aTexts[2]);

  myBuffer.clear();
  myCursor = 0;
  myTerminator = std::string::npos - 1;
  if (isText ? !readLine(theStream, theLines, true) : !readBytes(theStream, 27))
    return false;
  double aReals[3] = { 0.0, 0.0, 0.0 };
  for (double& aReal : aReals)
    if (!ToReal(aReal))
      return false;
  myHeader->SetUnit(aReals[0]);
  myHeader->SetResAbs(aReals[1]);
  myHeader->SetResNor(aReals[2]);

  if (aNumbers[0] >= 2500 && aNumbers[0] <= 2900)
  {
    myBuffer.clear();
    myCursor = 0;
    if (isText)
      return readLine(theStream, theLines, true);
    if (!readBytes(theStream, 2))
      return false;
    // A flag, a byte of any value, then a counted text.
    bool aFlag = false;
    if (!ToBoolean(aFlag, "T", "F") || !readBytes(theStream, 1))
      return false;
    const size_t aLength = static_cast<unsigned char>(myBuffer.back());
    if (aLength > 0 && !readBytes(theStream, aLength))
      return false;
  }
  return true;
}

bool AcisEnt_Reader::readIdentifier(std::istream& theStream, NCollection_DataMap<int, TCollection_AsciiString>& theShared)
{
  if (!readBytes(theStream, 1))
    return false;
  const size_t aLengthAt = myBuffer.size() - 1;
  const size_t aLength = static_cast<unsigned char>(myBuffer[aLengthAt]);
  if (aLength == 0)
    return true;
  if (!readBytes(theStream, aLength))
    return false;
  // Shared texts: "text%N" defines text N, "%N" alone reads it back.
  const size_t aStart = aLengthAt + 1;
  if (aLength >= 5 && myBuffer[aStart + aLength - 5] == '%')
  {
    const int aNumber = raw32(aStart + aLength - 4);
    if (aLength > 5)
    {
      theShared.Bind(aNumber, TCollection_AsciiString(myBuffer.substr(aStart, aLength - 5).c_str()));
      myBuffer[aLengthAt] = static_cast<char>(aLength - 5);
      myBuffer.resize(aStart + aLength - 5);
    }
    else if (const TCollection_AsciiString* aText = theShared.Seek(aNumber))
    {
      myBuffer.resize(aStart);
      myBuffer[aLengthAt] = static_cast<char>(aText->Length() & 0xFF);
      myBuffer.append(aText->ToCString(), static_cast<size_t>(std::min(aText->Length(), 255)));
    }
  }
  return true;
}

bool AcisEnt_Reader::ReadRecord(std::istream& theStream, int& theLines,
                                NCollection_DataMap<int, TCollection_AsciiString>& theShared)
{
  myOk = true;
  myExplicit = -1;
  myBuffer.clear();
  myCursor = 0;
  myTerminator = std::string::npos - 1;
  if (myHeader->IsText())
  {
    for (bool isFirst = true;; isFirst = false)
    {
      const size_t aStart = myBuffer.size();
      if (!readLine(theStream, theLines, true))
      {
        if (isFirst)
          return false;
        // Cut by the end of the stream: keep what was read.
        cut(myLine);
        break;
      }
      // The counter holds the number of the next line.
      if (isFirst)
        myLine = theLines - 1;
      // The end marker stands at the start of its line; a string may hold it.
      const size_t aFirst = myBuffer.find_first_not_of(" \t", aStart);
      if (aFirst != std::string::npos
          && (myBuffer.compare(aFirst, 16, "End-of-ACIS-data") == 0 || myBuffer.compare(aFirst, 15, "End-of-ASM-data") == 0))
        return false;
      if (myBuffer.find('#', aStart) != std::string::npos)
        break;
    }
    return true;
  }

  const long long aRecordStart = myOffset;
  for (;;)
  {
    const size_t aTagAt = myBuffer.size();
    if (!readBytes(theStream, 1))
    {
      if (aTagAt > 0)
        cut(aRecordStart);
      return aTagAt > 0 && (myBuffer.resize(aTagAt), true);
    }
    const unsigned char aTag = static_cast<unsigned char>(myBuffer[aTagAt]);
    bool isRead = true;
    switch (aTag)
    {
      case 4:
      case 12:
      case 21:
        isRead = readBytes(theStream, 4);
        break;
      case 6:
      case 23:
        isRead = readBytes(theStream, 8);
        break;
      case 19:
      case 20:
        isRead = readBytes(theStream, 24);
        break;
      case 7:
        isRead = readBytes(theStream, 1);
        if (isRead && myBuffer.back() != 0)
          isRead = readBytes(theStream, static_cast<unsigned char>(myBuffer.back()));
        break;
      case 18:
      {
        isRead = readBytes(theStream, 4);
        const int aLength = isRead ? raw32(myBuffer.size() - 4) : 0;
        if (aLength < 0)
        {
          cut(aRecordStart);
          return false;
        }
        isRead = isRead && readBytes(theStream, static_cast<size_t>(aLength));
        break;
      }
      case 10:
      case 11:
      case 15:
      case 16:
        break;
      case 13:
      case 14:
        isRead = readIdentifier(theStream, theShared);
        if (isRead && aTag == 13)
        {
          if (myBuffer.size() >= 20 && myBuffer.compare(0, 20, THE_ASM_END, 20) == 0)
            return false;
          if (aTagAt == 0 && myBuffer.size() >= 18 && myBuffer.compare(2, 16, "End-of-ACIS-data") == 0)
            return false;
        }
        break;
      case 17:
        myBuffer.resize(aTagAt + 1);
        return true;
      default:
        // A tag outside the table: the record cannot be framed.
        cut(aRecordStart);
        return false;
    }
    if (!isRead)
    {
      // Cut inside a value: keep the whole values before it.
      cut(aRecordStart);
      myBuffer.resize(aTagAt);
      return aTagAt > 0;
    }
  }
}

const char* AcisEnt_Reader::CurrentField(size_t& theLength)
{
  theLength = 0;
  if (!myOk)
    return nullptr;
  while (myCursor < myBuffer.size() && isSeparator(myBuffer[myCursor]))
  {
    if (myBuffer[myCursor] == '\n')
      ++myLine;
    ++myCursor;
  }
  if (myCursor >= myBuffer.size())
  {
    myOk = false;
    return nullptr;
  }
  const size_t aStart = myCursor;
  while (myCursor < myBuffer.size() && !isSeparator(myBuffer[myCursor]))
    ++myCursor;
  theLength = myCursor - aStart;
  return myBuffer.data() + aStart;
}

bool AcisEnt_Reader::textInteger(int& theValue, const char theMark)
{
  size_t aLength = 0;
  const char* aToken = CurrentField(aLength);
  if (aToken == nullptr)
    return false;
  if (theMark != '\0' && aLength > 0 && aToken[0] == theMark)
  {
    ++aToken;
    --aLength;
  }
  const std::string aText(aToken, aLength);
  char* anEnd = nullptr;
  errno = 0;
  const long aValue = std::strtol(aText.c_str(), &anEnd, 10);
  if (anEnd == aText.c_str() || errno == ERANGE || aValue < std::numeric_limits<int>::min()
      || aValue > std::numeric_limits<int>::max())
    return fail();
  theValue = static_cast<int>(aValue);
  return true;
}

bool AcisEnt_Reader::ToInteger(int& theValue, const bool theUntagged)
{
  if (!myOk)
    return false;
  if (IsSat())
    return textInteger(theValue, '\0');
  if (!theUntagged)
  {
    if (!has(5) || (myBuffer[myCursor] != 4 && myBuffer[myCursor] != 21))
      return fail();
    ++myCursor;
  }
  else if (!has(4))
    return fail();
  theValue = raw32(myCursor);
  myCursor += 4;
  return true;
}

bool AcisEnt_Reader::ToInteger64(unsigned long long& theValue)
{
  if (!myOk)
    return false;
  if (IsSat())
  {
    size_t aLength = 0;
    const char* aToken = CurrentField(aLength);
    if (aToken == nullptr)
      return false;
    const std::string aText(aToken, aLength);
    char* anEnd = nullptr;
    errno = 0;
    const unsigned long long aValue = std::strtoull(aText.c_str(), &anEnd, 10);
    if (anEnd == aText.c_str() || errno == ERANGE)
      return fail();
    theValue = aValue;
    return true;
  }
  if (!has(9) || myBuffer[myCursor] != 23)
    return fail();
  unsigned long long aValue = 0;
  for (int aByte = 8; aByte >= 1; --aByte)
    aValue = (aValue << 8) | static_cast<unsigned char>(myBuffer[myCursor + aByte]);
  theValue = aValue;
  myCursor += 9;
  return true;
}

bool AcisEnt_Reader::textReal(double& theValue)
{
  size_t aLength = 0;
  const char* aToken = CurrentField(aLength);
  if (aToken == nullptr)
    return false;
  const std::string aText(aToken, aLength);
  char* anEnd = nullptr;
  const double aValue = Strtod(aText.c_str(), &anEnd);
  if (anEnd == aText.c_str() || std::isnan(aValue))
    return fail();
  theValue = aValue;
  return true;
}

bool AcisEnt_Reader::ToReal(double& theValue)
{
  if (!myOk)
    return false;
  if (IsSat())
    return textReal(theValue);
  if (!has(9) || myBuffer[myCursor] != 6)
    return fail();
  const double aValue = rawReal(myCursor + 1);
  if (std::isnan(aValue))
    return fail();
  theValue = aValue;
  myCursor += 9;
  return true;
}

bool AcisEnt_Reader::ToString(TCollection_AsciiString& theText)
{
  if (!myOk)
    return false;
  if (IsSat())
  {
    int aCount = 0;
    if (!textInteger(aCount, '@'))
      return false;
    theText.Clear();
    if (aCount <= 0)
      return true;
    // The characters start one after the count and may run to the record's
    // end, but never take its terminator along. A string that would take
    // the blank before the terminator too ends at its last other character.
    const size_t aStart = std::min(myCursor + 1, myBuffer.size());
    size_t aStop = myBuffer.size();
    const size_t aTerminator = terminator();
    if (aTerminator != std::string::npos && aTerminator >= aStart)
    {
      aStop = aTerminator;
      if (static_cast<size_t>(aCount) >= aStop - aStart)
        while (aStop > aStart && (myBuffer[aStop - 1] == ' ' || myBuffer[aStop - 1] == '\t'))
          --aStop;
    }
    const size_t aTake = std::min(static_cast<size_t>(aCount), aStop - aStart);
    theText = TCollection_AsciiString(myBuffer.substr(aStart, aTake).c_str());
    for (size_t aPos = aStart; aPos < aStart + aTake; ++aPos)
      if (myBuffer[aPos] == '\n')
        ++myLine;
    myCursor = aStart + aTake;
    return true;
  }
  if (!has(2))
    return fail();
  size_t aLength = 0;
  size_t aStart = 0;
  if (myBuffer[myCursor] == 7)
  {
    aLength = static_cast<unsigned char>(myBuffer[myCursor + 1]);
    aStart = myCursor + 2;
  }
  else if (myBuffer[myCursor] == 18 && has(5))
  {
    const int aValue = raw32(myCursor + 1);
    if (aValue < 0)
      return fail();
    aLength = static_cast<size_t>(aValue);
    aStart = myCursor + 5;
  }
  else
    return fail();
  if (myBuffer.size() - aStart < aLength)
    return fail();
  theText = TCollection_AsciiString(myBuffer.substr(aStart, aLength).c_str());
  myCursor = aStart + aLength;
  return true;
}

bool AcisEnt_Reader::ToPointer(int& theValue)
{
  if (!myOk)
    return false;
  if (IsSat())
    return textInteger(theValue, '$');
  if (!has(5) || myBuffer[myCursor] != 12)
    return fail();
  theValue = raw32(myCursor + 1);
  myCursor += 5;
  return true;
}

namespace
{
  //! A SAB identifier holds at most this many characters.
  const size_t THE_MAX_KEYWORD_PART = 255;
}

bool AcisEnt_Reader::WritableKeyword(std::string& theKeyword)
{
  std::string aResult;
  size_t aFrom = 0;
  for (;;)
  {
    const size_t aDash = theKeyword.find('-', aFrom);
    std::string aPart = theKeyword.substr(aFrom, aDash == std::string::npos ? std::string::npos : aDash - aFrom);
    if (aPart.empty())
      aPart = "_";
    if (aPart.size() > THE_MAX_KEYWORD_PART)
      aPart.resize(THE_MAX_KEYWORD_PART);
    for (char& aChar : aPart)
    {
      const unsigned char aCode = static_cast<unsigned char>(aChar);
      if (aCode <= ' ' || aCode > '~' || std::strchr("#$%@{}", aChar) != nullptr)
        aChar = '_';
    }
    if (aFrom > 0)
      aResult.push_back('-');
    aResult += aPart;
    if (aDash == std::string::npos)
      break;
    aFrom = aDash + 1;
  }
  const bool isSame = aResult == theKeyword;
  theKeyword.swap(aResult);
  return isSame;
}

bool AcisEnt_Reader::ToName(TCollection_AsciiString& theText)
{
  std::string aName;
  if (!toName(aName))
    return false;
  theText = TCollection_AsciiString(aName.c_str());
  return true;
}

bool AcisEnt_Reader::toName(std::string& theText)
{
  if (!myOk)
    return false;
  if (IsSat())
  {
    size_t aLength = 0;
    const char* aToken = CurrentField(aLength);
    if (aToken == nullptr)
      return false;
    theText.assign(aToken, aLength);
    return true;
  }
  std::string& aName = theText;
  aName.clear();
  for (;;)
  {
    if (!has(2))
      return fail();
    const char aTag = myBuffer[myCursor];
    if (aTag != 13 && aTag != 14)
      return fail();
    const size_t aLength = static_cast<unsigned char>(myBuffer[myCursor + 1]);
    if (myBuffer.size() - myCursor - 2 < aLength)
      return fail();
    if (!aName.empty())
      aName.push_back('-');
    aName.append(myBuffer, myCursor + 2, aLength);
    myCursor += 2 + aLength;
    if (aTag == 13)
      break;
  }
  return true;
}

bool AcisEnt_Reader::ToField(TCollection_AsciiString& theText)
{
  if (!myOk)
    return false;
  if (IsSat())
  {
    size_t aLength = 0;
    const char* aToken = CurrentField(aLength);
    if (aToken == nullptr)
      return false;
    theText = TCollection_AsciiString(std::string(aToken, aLength).c_str());
    return true;
  }
  if (atEnd())
    return true;
  const unsigned char aTag = static_cast<unsigned char>(myBuffer[myCursor]);
  switch (aTag)
  {
    case 4:
    case 21:
    {
      int aValue = 0;
      if (!ToInteger(aValue))
        return false;
      theText = TCollection_AsciiString(aValue);
      return true;
    }
    case 12:
    {
      int aValue = 0;
      if (!ToPointer(aValue))
        return false;
      theText = TCollection_AsciiString(aValue);
      return true;
    }
    case 6:
    {
      double aValue = 0.0;
      if (!ToReal(aValue))
        return false;
      theText = TCollection_AsciiString(AcisEnt_Writer::RealText(aValue).c_str());
      return true;
    }
    case 7:
    case 18:
      theText.Clear();
      return ToString(theText);
    case 10:
    case 11:
      ++myCursor;
      theText = aTag == 10 ? "1" : "0";
      return true;
    case 13:
    case 14:
      return ToName(theText);
    case 15:
    case 16:
      ++myCursor;
      theText = aTag == 15 ? "{" : "}";
      return true;
    case 19:
    case 20:
    {
      gp_XYZ aValue;
      if (!ToXYZ(aValue))
        return false;
      theText = TCollection_AsciiString((AcisEnt_Writer::RealText(aValue.X()) + " " + AcisEnt_Writer::RealText(aValue.Y())
                                         + " " + AcisEnt_Writer::RealText(aValue.Z()))
                                          .c_str());
      return true;
    }
    case 23:
    {
      unsigned long long aValue = 0;
      if (!ToInteger64(aValue))
        return false;
      theText = TCollection_AsciiString(std::to_string(aValue).c_str());
      return true;
    }
    case 17:
      ++myCursor;
      return false;
    case 0:
      return true;
    default:
      return fail();
  }
}

bool AcisEnt_Reader::ToContents(TCollection_AsciiString& theText)
{
  std::string aContents;
  if (!ToRawContents(aContents))
    return false;
  if (IsSat())
  {
    while (!aContents.empty() && std::isspace(static_cast<unsigned char>(aContents.back())))
      aContents.pop_back();
    theText = TCollection_AsciiString(aContents.c_str());
    return true;
  }
  theText.Clear();
  for (;;)
  {
    TCollection_AsciiString aField;
    if (atEnd() || myBuffer[myCursor] == 17 || !ToField(aField))
      break;
    theText += aField;
    theText += " ";
  }
  return true;
}

bool AcisEnt_Reader::ToRawContents(std::string& theContents)
{
  theContents.clear();
  if (!myOk)
    return false;
  if (IsSat())
  {
    size_t aFrom = myCursor;
    // The terminator is the record's last "#": strings before it may hold one.
    size_t aTo = terminator();
    if (aTo == std::string::npos || aTo < aFrom)
      aTo = myBuffer.size();
    // Leading blanks are the separator that the writer puts back.
    while (aFrom < aTo && (myBuffer[aFrom] == ' ' || myBuffer[aFrom] == '\t'))
      ++aFrom;
    theContents.assign(myBuffer, aFrom, aTo - aFrom);
    for (size_t aPos = myCursor; aPos < aTo; ++aPos)
      if (myBuffer[aPos] == '\n')
        ++myLine;
    myCursor = aTo;
    return true;
  }
  // The framed record ends with the record-end tag.
  const size_t anEnd = !myBuffer.empty() && myBuffer.back() == 17 ? myBuffer.size() - 1 : myBuffer.size();
  if (myCursor < anEnd)
    theContents.assign(myBuffer, myCursor, anEnd - myCursor);
  myCursor = anEnd;
  return true;
}

bool AcisEnt_Reader::ToXYZ(gp_XYZ& theValue, const bool theNonZero)
{
  if (!myOk)
    return false;
  double aCoords[3] = { 0.0, 0.0, 0.0 };
  if (IsSat())
  {
    for (double& aCoord : aCoords)
      if (!textReal(aCoord))
        return false;
  }
  else
  {
    if (!has(25) || (myBuffer[myCursor] != 19 && myBuffer[myCursor] != 20))
      return fail();
    for (int anIndex = 0; anIndex < 3; ++anIndex)
      aCoords[anIndex] = rawReal(myCursor + 1 + 8 * anIndex);
    if (std::isnan(aCoords[0]) || std::isnan(aCoords[1]) || std::isnan(aCoords[2]))
      return fail();
    myCursor += 25;
  }
  theValue.SetCoord(aCoords[0], aCoords[1], aCoords[2]);
  if (theNonZero && theValue.Modulus() < std::numeric_limits<double>::min())
    return fail();
  return true;
}

bool AcisEnt_Reader::ToBoolean(bool& theValue, const char* theTrueWord, const char* theFalseWord)
{
  if (!myOk)
    return false;
  if (!IsSat())
  {
    if (!has(1) || (myBuffer[myCursor] != 10 && myBuffer[myCursor] != 11))
      return fail();
    theValue = myBuffer[myCursor] == 10;
    ++myCursor;
    return true;
  }
  size_t aLength = 0;
  const char* aToken = CurrentField(aLength);
  if (aToken == nullptr)
    return false;
  const std::string aText(aToken, aLength);
  char* anEnd = nullptr;
  const long aValue = std::strtol(aText.c_str(), &anEnd, 10);
  const size_t aDot = aText.find('.');
  if (anEnd != aText.c_str() && (aDot == std::string::npos || aDot + 1 >= aText.size()))
  {
    theValue = aValue != 0;
    return true;
  }
  if (equalsNoCase(aToken, aLength, theTrueWord))
  {
    theValue = true;
    return true;
  }
  if (equalsNoCase(aToken, aLength, theFalseWord))
  {
    theValue = false;
    return true;
  }
  return fail();
}

bool AcisEnt_Reader::ToEnumeration(int& theValue, const char*& theWord)
{
  if (!myOk)
    return false;
  if (IsSat())
  {
    size_t aLength = 0;
    const char* aToken = CurrentField(aLength);
    if (aToken == nullptr)
      return false;
    const std::string aText(aToken, aLength);
    char* anEnd = nullptr;
    const long aValue = std::strtol(aText.c_str(), &anEnd, 10);
    if (anEnd != aText.c_str() && *anEnd == '\0')
    {
      theValue = static_cast<int>(aValue);
      theWord = nullptr;
      return true;
    }
    theWord = aToken;
    theValue = static_cast<int>(aLength);
    return true;
  }
  if (!has(1))
    return fail();
  const char aTag = myBuffer[myCursor];
  if (aTag == 4 || aTag == 21)
  {
    theWord = nullptr;
    return ToInteger(theValue);
  }
  if (aTag == 13 && has(2))
  {
    const size_t aLength = static_cast<unsigned char>(myBuffer[myCursor + 1]);
    if (myBuffer.size() - myCursor - 2 < aLength)
      return fail();
    theWord = myBuffer.data() + myCursor + 2;
    theValue = static_cast<int>(aLength);
    myCursor += 2 + aLength;
    return true;
  }
  return fail();
}

bool AcisEnt_Reader::ToRangeOfCurve(double& theLow, double& theHigh)
{
  if (!myOk)
    return false;
  double anEnds[2] = { 0.0, 0.0 };
  const size_t aStart = myCursor;
  const int aStartLine = myLine;
  for (int anEnd = 0; anEnd < 2; ++anEnd)
  {
    if (IsSat())
    {
      size_t aLength = 0;
      const char* aToken = CurrentField(aLength);
      if (aToken == nullptr)
        return false;
      if (aToken[0] == 'I')
      {
        anEnds[anEnd] = THE_INFINITE;
        continue;
      }
      if (aToken[0] == 'F')
      {
        if (!textReal(anEnds[anEnd]))
          return false;
        continue;
      }
      if (anEnd == 1)
        return fail();
      // The plain form: two reals.
      myCursor = aStart;
      myLine = aStartLine;
      if (!textReal(anEnds[0]) || !textReal(anEnds[1]))
        return false;
      break;
    }
    if (!has(1))
      return fail();
    const char aTag = myBuffer[myCursor];
    if (aTag == 11)
    {
      ++myCursor;
      anEnds[anEnd] = THE_INFINITE;
      continue;
    }
    if (aTag == 10)
    {
      ++myCursor;
      if (!ToReal(anEnds[anEnd]))
        return false;
      continue;
    }
    if (anEnd == 1 || aTag != 6)
      return fail();
    if (!ToReal(anEnds[0]) || !ToReal(anEnds[1]))
      return false;
    break;
  }
  theLow = anEnds[0];
  theHigh = anEnds[1];
  return true;
}

bool AcisEnt_Reader::ToRangeOfSurface(double& theULow, double& theUHigh, double& theVLow, double& theVHigh)
{
  return ToRangeOfCurve(theULow, theUHigh) && ToRangeOfCurve(theVLow, theVHigh);
}

bool AcisEnt_Reader::FindBs3Def()
{
  if (!myOk || myCursor >= myBuffer.size())
    return false;
  std::string aLower = myBuffer.substr(myCursor);
  for (char& aChar : aLower)
    aChar = static_cast<char>(std::tolower(static_cast<unsigned char>(aChar)));
  size_t aFound = std::string::npos;
  for (const char* aWord : { "save_approx_full", "full" })
  {
    const size_t aPos = aLower.rfind(aWord);
    if (aPos != std::string::npos && (aFound == std::string::npos || aPos > aFound))
      aFound = aPos;
  }
  if (aFound == std::string::npos)
    for (const char* aWord : { "save_approx_summary", "summary" })
    {
      const size_t aPos = aLower.rfind(aWord);
      if (aPos != std::string::npos && (aFound == std::string::npos || aPos > aFound))
        aFound = aPos;
    }
  if (aFound == std::string::npos)
    return false;
  if (aFound > 0)
    myCursor += aFound;
  return true;
}

bool AcisEnt_Reader::ToAcisObj(quorvane::handle<AcisEnt_AcisObject>& theObject, const bool theIsRecord)
{
  const int aLine = myLine;
  myExplicit = -1;
  TCollection_AsciiString aKeyword;
  std::string aRaw;
  bool hasKeyword = false;
  if (IsSat())
  {
    size_t aLength = 0;
    const char* aToken = CurrentField(aLength);
    if (aToken != nullptr && aLength > 1 && aToken[0] == '-' && std::isdigit(static_cast<unsigned char>(aToken[1])))
    {
      const std::string aText(aToken + 1, aLength - 1);
      char* anEnd = nullptr;
      errno = 0;
      const long aValue = std::strtol(aText.c_str(), &anEnd, 10);
      if (errno != ERANGE && aValue <= std::numeric_limits<int>::max() / 2)
        myExplicit = static_cast<int>(aValue);
      aToken = CurrentField(aLength);
    }
    if (aToken != nullptr && aLength > 0)
    {
      aRaw.assign(aToken, aLength);
      hasKeyword = true;
    }
  }
  else
    hasKeyword = toName(aRaw);
  const bool isWritable = !hasKeyword || WritableKeyword(aRaw);
  aKeyword = TCollection_AsciiString(aRaw.c_str());

  if (!hasKeyword)
  {
    // Kept under a placeholder keyword, so that the records after it keep
    // their positions when it is written.
    const quorvane::handle<AcisEnt_UnrecognObj> anUnread = new AcisEnt_UnrecognObj();
    anUnread->SetName("_");
    InterfaceCheck(anUnread)->AddFail("cannot read keyword");
    theObject = anUnread;
    myOk = false;
    if (theIsRecord)
      theObject->SetRecordLine(aLine);
    return false;
  }
  const AcisData_ObjectData aFactory;
  theObject = aFactory.CreateObject(aFactory.TypeOfObject(aKeyword));
  if (const quorvane::handle<AcisEnt_Entity> anEntity = quorvane::handle<AcisEnt_Entity>::DownCast(theObject))
    anEntity->SetRecord(theIsRecord);
  theObject->SetReadKeyword(aKeyword);
  if (!theObject->SetData(*this))
    myOk = false;
  if (!isWritable)
  {
    // The record is kept under a keyword both forms can write, and marked.
    const TCollection_AsciiString aMessage = "keyword with characters no save file holds, read as " + aKeyword;
    InterfaceCheck(theObject)->AddFail(aMessage.ToCString());
    theObject->SetValid(false);
  }
  if (myExplicit >= 0)
    theObject->SetSequenceNumber(myExplicit);
  if (theIsRecord)
    theObject->SetRecordLine(aLine);
  return myOk;
}

namespace
{
  const char* const THE_SPLIT_ACTIONS[] = { "lose", "keep", "copy", "custom" };
  const char* const THE_MERGE_ACTIONS[] = { "lose", "keep_kept", "keep_lost", "keep_one", "keep_all", "custom" };
  const char* const THE_TRANS_ACTIONS[] = { "lose", "ignore", "apply", "custom" };
  const char* const THE_XZ_WORDS[] = { "copy" };
}

bool AcisEnt_Reader::ToKeywordEnum(int& theValue, const char* const* theWords, const int theCount)
{
  int aValue = 0;
  const char* aWord = nullptr;
  if (!ToEnumeration(aValue, aWord))
    return false;
  if (aWord == nullptr)
  {
    if (aValue < 0 || aValue >= theCount)
      return fail();
    theValue = aValue;
    return true;
  }
  for (int anIndex = 0; anIndex < theCount; ++anIndex)
    if (equalsNoCase(aWord, static_cast<size_t>(aValue), theWords[anIndex]))
    {
      theValue = anIndex;
      return true;
    }
  return fail();
}

bool AcisEnt_Reader::ToSplitAction(int& theValue) { return ToKeywordEnum(theValue, THE_SPLIT_ACTIONS, 4); }
bool AcisEnt_Reader::ToMergeAction(int& theValue) { return ToKeywordEnum(theValue, THE_MERGE_ACTIONS, 6); }
bool AcisEnt_Reader::ToTransAction(int& theValue) { return ToKeywordEnum(theValue, THE_TRANS_ACTIONS, 4); }

bool AcisEnt_Reader::ToXZEnum(int& theValue)
{
  int aValue = 0;
  const char* aWord = nullptr;
  if (!ToEnumeration(aValue, aWord))
    return false;
  if (aWord == nullptr || !equalsNoCase(aWord, static_cast<size_t>(aValue), THE_XZ_WORDS[0]))
    return fail();
  theValue = 0;
  return true;
}

const char* const* AcisEnt_Reader::ActionWords(const int theKind, int& theCount)
{
  switch (theKind)
  {
    case 0: theCount = 4; return THE_SPLIT_ACTIONS;
    case 1: theCount = 6; return THE_MERGE_ACTIONS;
    default: theCount = 4; return THE_TRANS_ACTIONS;
  }
}
