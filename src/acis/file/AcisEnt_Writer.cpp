#include "AcisEnt_Writer.h"

#include "AcisEnt_Reader.h"
#include "AcisEnt_SubTransObject.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace
{
  //! Values written as an infinite end of a range.
  const double THE_INFINITE_END = 1e100;
}

int AcisEnt_DataConv::GetReference(const quorvane::handle<AcisEnt_AcisObject>& theObject)
{
  return theObject.IsNull() ? -1 : theObject->SequenceNumber();
}

AcisEnt_Writer::AcisEnt_Writer(const quorvane::handle<AcisEnt_SaveFileInfo>& theHeader)
: AcisEnt_DataConv(theHeader)
{
  myBuffer.reserve(2048);
}

std::string AcisEnt_Writer::RealText(const double theValue)
{
  char aText[64];
  const std::to_chars_result aResult = std::to_chars(aText, aText + sizeof(aText), theValue);
  return std::string(aText, aResult.ptr);
}

void AcisEnt_Writer::addPiece(const std::string& thePiece)
{
  if (!thePiece.empty() && thePiece[0] == ' ' && !myBuffer.empty() && myBuffer.back() == '\t')
    myBuffer.append(thePiece, 1, std::string::npos);
  else
    myBuffer.append(thePiece);
}

void AcisEnt_Writer::addRaw32(const int theValue)
{
  const unsigned int aValue = static_cast<unsigned int>(theValue);
  for (int aByte = 0; aByte < 4; ++aByte)
    myBuffer.push_back(static_cast<char>((aValue >> (8 * aByte)) & 0xFF));
}

void AcisEnt_Writer::FirstKeyword(const char* theName, const bool theMore)
{
  const char* aDash = std::strchr(theName, '-');
  size_t aLength = aDash != nullptr ? static_cast<size_t>(aDash - theName) : std::strlen(theName);
  if (IsSat())
  {
    if (aDash != nullptr && theMore)
      ++aLength;
    myBuffer.append(theName, aLength);
    return;
  }
  aLength = std::min<size_t>(aLength, 255);
  myBuffer.push_back(static_cast<char>(aDash != nullptr && theMore ? 14 : 13));
  myBuffer.push_back(static_cast<char>(aLength));
  myBuffer.append(theName, aLength);
}

void AcisEnt_Writer::AddText(const char* theText)
{
  myBuffer.append(theText);
}

void AcisEnt_Writer::AddText(const char* theText, const size_t theLength)
{
  myBuffer.append(theText, theLength);
}

void AcisEnt_Writer::AddKey(const unsigned char theByte)
{
  myBuffer.push_back(static_cast<char>(theByte));
}

void AcisEnt_Writer::AddString(const TCollection_AsciiString& theText, const bool theTagged)
{
  const int aLength = theText.Length();
  if (IsSat())
  {
    // The blank after the count leads the characters; an empty string has none.
    addPiece((Version() >= 700 ? " @" : " ") + std::to_string(aLength) + (aLength > 0 ? " " : ""));
    // A line that holds a "#" ends the record for a reader: the line breaks
    // after the first "#" of the text are written as blanks.
    std::string aText(theText.ToCString(), static_cast<size_t>(aLength));
    const size_t aHash = aText.find('#');
    if (aHash != std::string::npos)
      std::replace_if(aText.begin() + static_cast<std::ptrdiff_t>(aHash), aText.end(),
                      [](const char theChar) { return theChar == '\n' || theChar == '\r'; }, ' ');
    myBuffer.append(aText);
    return;
  }
  if (aLength > 255)
  {
    myBuffer.push_back(18);
    addRaw32(aLength);
  }
  else
  {
    if (theTagged)
      myBuffer.push_back(7);
    myBuffer.push_back(static_cast<char>(aLength));
  }
  myBuffer.append(theText.ToCString(), static_cast<size_t>(aLength));
}

void AcisEnt_Writer::AddNewLine(const bool theTab)
{
  if (IsSat())
    myBuffer.append(theTab ? "\n\t" : "\n");
}

void AcisEnt_Writer::AddSeparator()
{
  if (IsSat())
    myBuffer.push_back(' ');
}

void AcisEnt_Writer::AddTabulation()
{
  if (IsSat())
    myBuffer.push_back('\t');
}

void AcisEnt_Writer::AddTerminator()
{
  if (IsSat())
    addPiece(" #\n");
  else
    myBuffer.push_back(17);
}

void AcisEnt_Writer::BeginSubtype(const char* theName)
{
  if (IsSat())
  {
    addPiece(" { ");
    myBuffer.append(theName);
    return;
  }
  const size_t aLength = std::min<size_t>(std::strlen(theName), 255);
  myBuffer.push_back(15);
  myBuffer.push_back(13);
  myBuffer.push_back(static_cast<char>(aLength));
  myBuffer.append(theName, aLength);
}

void AcisEnt_Writer::EndSubtype()
{
  if (IsSat())
    addPiece(" }");
  else
    myBuffer.push_back(16);
}

void AcisEnt_Writer::AddSubtype(const quorvane::handle<AcisEnt_SubTransObject>& theSubtype)
{
  NCollection_IndexedMap<quorvane::handle<Standard_Transient>>& aRegister = myHeader->Subtypes();
  const int anIndex = aRegister.FindIndex(theSubtype);
  if (anIndex > 0)
  {
    AddReference(anIndex - 1);
    return;
  }
  aRegister.Add(theSubtype);
  theSubtype->GetData(*this);
}

void AcisEnt_Writer::AddReference(const int theNumber)
{
  if (IsSat())
  {
    addPiece(" { ref " + std::to_string(theNumber) + " }");
    return;
  }
  myBuffer.append("\x0F\x0D\x03ref\x04", 7);
  addRaw32(theNumber);
  myBuffer.push_back(16);
}

void AcisEnt_Writer::AddBoolean(const bool theValue, const bool theAsWord)
{
  if (IsSat())
    addPiece(theAsWord ? (theValue ? " TRUE" : " FALSE") : (theValue ? " 1" : " 0"));
  else
    myBuffer.push_back(static_cast<char>(theValue ? 10 : 11));
}

void AcisEnt_Writer::AddBoolean(const bool theValue, const char* theTrueWord, const char* theFalseWord)
{
  if (IsSat() && Version() < 105)
    addPiece(theValue ? " 1" : " 0");
  else if (IsSat())
    addPiece(std::string(" ") + (theValue ? theTrueWord : theFalseWord));
  else
    myBuffer.push_back(static_cast<char>(theValue ? 10 : 11));
}

void AcisEnt_Writer::AddInteger(const int theValue)
{
  if (IsSat())
  {
    addPiece(" " + std::to_string(theValue));
    return;
  }
  myBuffer.push_back(4);
  addRaw32(theValue);
}

void AcisEnt_Writer::AddBInteger(const int theValue)
{
  addRaw32(theValue);
}

void AcisEnt_Writer::AddInteger64(const unsigned long long theValue)
{
  if (IsSat())
  {
    addPiece(" " + std::to_string(theValue));
    return;
  }
  myBuffer.push_back(23);
  for (int aByte = 0; aByte < 8; ++aByte)
    myBuffer.push_back(static_cast<char>((theValue >> (8 * aByte)) & 0xFF));
}

void AcisEnt_Writer::AddPointer(const int theValue)
{
  if (IsSat())
  {
    addPiece(" $" + std::to_string(theValue));
    return;
  }
  myBuffer.push_back(12);
  addRaw32(theValue);
}

void AcisEnt_Writer::AddReal(const double theValue, const bool theTagged)
{
  if (IsSat())
  {
    addPiece(" " + RealText(theValue));
    return;
  }
  if (theTagged)
    myBuffer.push_back(6);
  unsigned long long aBits = 0;
  std::memcpy(&aBits, &theValue, 8);
  // The file is little-endian whatever the machine.
  for (int aByte = 0; aByte < 8; ++aByte)
    myBuffer.push_back(static_cast<char>((aBits >> (8 * aByte)) & 0xFF));
}

void AcisEnt_Writer::AddXYZ(const gp_XYZ& theValue, const bool thePosition)
{
  if (!IsSat())
    myBuffer.push_back(static_cast<char>(thePosition ? 19 : 20));
  AddReal(theValue.X(), false);
  AddReal(theValue.Y(), false);
  AddReal(theValue.Z(), false);
}

void AcisEnt_Writer::AddRangeOfCurve(const double theLow, const double theHigh)
{
  if (IsSat() && Version() < 106)
  {
    AddReal(theLow);
    AddReal(theHigh);
    return;
  }
  for (const double anEnd : { theLow, theHigh })
  {
    if (std::fabs(anEnd) >= THE_INFINITE_END)
    {
      if (IsSat())
        addPiece(" I");
      else
        myBuffer.push_back(11);
      continue;
    }
    if (IsSat())
      addPiece(" F");
    else
      myBuffer.push_back(10);
    AddReal(anEnd);
  }
}

void AcisEnt_Writer::AddEnumeration(const int theValue, const char* theWord)
{
  if (IsSat())
  {
    addPiece(std::string(" ") + theWord);
    return;
  }
  myBuffer.push_back(21);
  addRaw32(theValue);
}

void AcisEnt_Writer::AddKeywordEnum(const int theValue, const char* const* theWords, const int theCount, const int theGate)
{
  if (Version() < theGate)
  {
    if (!IsSat())
    {
      myBuffer.push_back(21);
      addRaw32(theValue);
    }
    else if (theValue >= 0 && theValue < theCount)
      addPiece(" " + std::to_string(theValue));
    return;
  }
  if (theValue < 0 || theValue >= theCount)
    return;
  if (IsSat())
  {
    addPiece(std::string(" ") + theWords[theValue]);
    return;
  }
  const size_t aLength = std::strlen(theWords[theValue]);
  myBuffer.push_back(13);
  myBuffer.push_back(static_cast<char>(aLength));
  myBuffer.append(theWords[theValue], aLength);
}

void AcisEnt_Writer::addAction(const int theKind, const int theValue)
{
  int aCount = 0;
  const char* const* aWords = AcisEnt_Reader::ActionWords(theKind, aCount);
  AddKeywordEnum(theValue, aWords, aCount, 200);
}

void AcisEnt_Writer::AddSplitAction(const int theValue) { addAction(0, theValue); }
void AcisEnt_Writer::AddMergeAction(const int theValue) { addAction(1, theValue); }
void AcisEnt_Writer::AddTransAction(const int theValue) { addAction(2, theValue); }

void AcisEnt_Writer::AddXZEnum(const int theValue)
{
  static const char* const THE_WORDS[] = { "copy" };
  AddKeywordEnum(theValue, THE_WORDS, 1, 0);
}
