#include "DxfFile_FileReader.h"

#include "DxfFile_ObjectRegistrator.h"
#include "DxfFile_RWUnrecognizedObject.h"
#include "DxfSection.h"
#include "DxfSection_DxfFile.h"

#include <AcisData_AcisModel.h>
#include <Interface_Check.hxx>
#include <Interface_ReportEntity.hxx>
#include <Standard_CString.hxx>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace
{
  bool isBlank(const char theChar)
  {
    return theChar == ' ' || theChar == '\t' || theChar == '\r' || theChar == '\n' || theChar == '\v'
        || theChar == '\f';
  }

  //! A decimal integer with blanks around it, within 32 bits.
  bool parseInteger(const char* theText, int& theValue)
  {
    const char* aStart = theText;
    while (*aStart == ' ' || *aStart == '\t')
      ++aStart;
    const char* aDigits = aStart;
    if (*aDigits == '+' || *aDigits == '-')
      ++aDigits;
    if (*aDigits < '0' || *aDigits > '9')
      return false;
    errno = 0;
    char* anEnd = nullptr;
    const long aValue = std::strtol(aStart, &anEnd, 10);
    if (errno == ERANGE || aValue < INT_MIN || aValue > INT_MAX)
      return false;
    for (; *anEnd != '\0'; ++anEnd)
    {
      if (!isBlank(*anEnd))
        return false;
    }
    theValue = static_cast<int>(aValue);
    return true;
  }

  //! Coordinate of a point code: 0 for X, 1 for Y, 2 for Z; -1 when the code
  //! is not of theFirst's family.
  int coordinateOf(const int theCode, const int theFirst, const int theNbCoords)
  {
    if (theCode < 0 || theCode / 100 != theFirst / 100 || theCode % 10 != theFirst % 10)
      return -1;
    const int aTens = (theCode / 10) % 10;
    return aTens >= 1 && aTens <= theNbCoords ? aTens - 1 : -1;
  }

  int hexDigit(const char theChar)
  {
    if (theChar >= '0' && theChar <= '9')
      return theChar - '0';
    if (theChar >= 'a' && theChar <= 'f')
      return theChar - 'a' + 10;
    if (theChar >= 'A' && theChar <= 'F')
      return theChar - 'A' + 10;
    return -1;
  }
}

DxfFile_FileReader::DxfFile_FileReader(const quorvane::handle<Interface_InterfaceModel>& theModel)
: myModel(theModel),
  myValue(new TCollection_HAsciiString())
{
}

bool DxfFile_FileReader::readLine(std::istream& theStream)
{
  // A line of any length is taken whole: a fixed buffer would end the
  // reading in the middle of the file.
  std::getline(theStream, myLine, myDelimiter);
  return !theStream.fail();
}

void DxfFile_FileReader::Next(std::istream& theStream)
{
  if (myIsPushedBack)
  {
    myIsPushedBack = false;
    return;
  }
  if (myModel.IsNull())
  {
    myMore = false;
    myIsOK = false;
    return;
  }
  if (!theStream.good())
  {
    myMore = false;
    return;
  }
  ++myLineNumber;
  readLine(theStream);
  int aCode = -1;
  if (!parseInteger(myLine.c_str(), aCode))
  {
    myCode = -1;
    SendFail("Group code is not an integer value");
    myIsOK = false;
    return;
  }
  myCode = aCode;
  if (!theStream.good())
  {
    SendFail("Unexpected end of file or I/O failure");
    myIsOK = false;
    return;
  }
  readLine(theStream);
  size_t aLength = myLine.size();
  while (aLength > 0 && (myLine[aLength - 1] == '\r' || myLine[aLength - 1] == '\n'))
    --aLength;
  myLine.resize(aLength);
  myValue = new TCollection_HAsciiString(myLine.c_str());
  ++myLineNumber;
  myMore = true;
}

int DxfFile_FileReader::ReadInteger(std::istream&)
{
  int aValue = 0;
  if (parseInteger(myValue->ToCString(), aValue))
    return aValue;
  SendFail("Group value is not an integer value");
  return 0;
}

bool DxfFile_FileReader::ReadBoolean(std::istream& theStream)
{
  return ReadInteger(theStream) != 0;
}

int DxfFile_FileReader::ReadHex(std::istream&)
{
  if (myValue->IsEmpty())
    return -1;
  const int aValue = DxfSection::StringToHex(myValue->ToCString());
  if (aValue >= 0)
    return aValue;
  SendFail("Group value is not a hex value");
  return 0;
}

bool DxfFile_FileReader::realValue(double& theValue) const
{
  const char* aText = myValue->ToCString();
  char* anEnd = nullptr;
  const double aValue = Strtod(aText, &anEnd);
  if (anEnd == aText || !std::isfinite(aValue))
    return false;
  for (; *anEnd != '\0'; ++anEnd)
  {
    if (!isBlank(*anEnd))
      return false;
  }
  theValue = aValue;
  return true;
}

double DxfFile_FileReader::ReadReal(std::istream&)
{
  double aValue = 0.0;
  if (realValue(aValue))
    return aValue;
  SendFail("Group value is not a real value");
  return 0.0;
}

void DxfFile_FileReader::readPoint(std::istream& theStream, const int theNbCoords, double* theCoords)
{
  const int aFirst = myCode;
  bool isRead[3] = { false, false, false };
  for (int aGroup = 0; aGroup < theNbCoords && myMore; ++aGroup)
  {
    // A coordinate met again starts the next point (points given without
    // their z, one after the other).
    const int aCoord = coordinateOf(myCode, aFirst, theNbCoords);
    if (aCoord < 0 || isRead[aCoord])
      break;
    isRead[aCoord] = true;
    theCoords[aCoord] = ReadReal(theStream);
    Next(theStream);
  }
  PushBack();
}

gp_XYZ DxfFile_FileReader::ReadXYZ(std::istream& theStream)
{
  double aCoords[3] = { 0.0, 0.0, 0.0 };
  readPoint(theStream, 3, aCoords);
  return gp_XYZ(aCoords[0], aCoords[1], aCoords[2]);
}

gp_XY DxfFile_FileReader::ReadXY(std::istream& theStream)
{
  double aCoords[2] = { 0.0, 0.0 };
  readPoint(theStream, 2, aCoords);
  return gp_XY(aCoords[0], aCoords[1]);
}

quorvane::handle<AcisData_AcisModel> DxfFile_FileReader::ReadSatData(std::istream& theStream)
{
  // Each character but white space is coded as 159 - c; "^ " stands for a
  // coded '^' (an 'A'). Group 3 pieces join the group 1 that ends the line.
  std::string aText;
  while (myMore && (myCode == 1 || myCode == 3) && myValue->Length() <= THE_MAX_SAT_LINE)
  {
    const char* aCoded = myValue->ToCString();
    const int aLength = myValue->Length();
    std::string aLine;
    for (int anIndex = 0; anIndex < aLength; ++anIndex)
    {
      const unsigned char aChar = static_cast<unsigned char>(aCoded[anIndex]);
      if (std::isspace(aChar))
      {
        aLine += static_cast<char>(aChar);
        continue;
      }
      aLine += static_cast<char>((159 - aChar) & 0xFF);
      if (aChar == '^' && anIndex + 1 < aLength && aCoded[anIndex + 1] == ' ')
        ++anIndex;
    }
    if (!aLine.empty())
      aText += myCode == 3 ? aLine : aLine + '\n';
    else if (!aText.empty() && aText.back() == '#')
      aText += '\n';
    Next(theStream);
  }
  const quorvane::handle<AcisData_AcisModel> aModel = new AcisData_AcisModel();
  std::istringstream aStream(aText);
  aModel->ReadStream(aStream);
  PushBack();
  return aModel;
}

quorvane::handle<DxfSection_Object> DxfFile_FileReader::ReadObject(std::istream& theStream)
{
  if (!myMore || myCode != 0)
    return nullptr;
  const quorvane::handle<TCollection_HAsciiString> aType = myValue;
  const quorvane::handle<DxfFile_ObjectRegistrator> aRegistrator = DxfFile_ObjectRegistrator::Find(aType->ToCString());
  if (!aRegistrator.IsNull() && myDepth < THE_MAX_NESTING)
  {
    ++myDepth;
    const quorvane::handle<DxfSection_Object> aRecord = aRegistrator->Read(theStream, this);
    --myDepth;
    return aRecord;
  }
  if (!aRegistrator.IsNull())
  {
    // Kept whole without reading its members, so that no input can
    // nest readers without end.
    SendFail("Records nested too deep: the record is kept unread");
  }
  const quorvane::handle<DxfSection_UnrecognizedObject> aRecord = DxfFile_RWUnrecognizedObject::Read(theStream, this);
  aRecord->Type = aType;
  return aRecord;
}

quorvane::handle<TColStd_HArray1OfByte> DxfFile_FileReader::ReadBinData(std::istream& theStream)
{
  int aCount = 0;
  if (!parseInteger(myValue->ToCString(), aCount))
  {
    SendFail("Group value is not an integer value");
    return nullptr;
  }
  if (aCount <= 0)
    return nullptr;
  Next(theStream);
  // The bytes are gathered as the groups come, so that a count the data
  // does not hold allocates nothing.
  std::string aBytes;
  while (myMore && static_cast<int>(aBytes.size()) < aCount)
  {
    if (myCode != 310)
    {
      PushBack();
      return nullptr;
    }
    DecodeHex(myValue->ToCString(), myValue->Length(), aBytes, aCount);
    Next(theStream);
  }
  PushBack();
  if (static_cast<int>(aBytes.size()) != aCount)
    return nullptr;
  quorvane::handle<TColStd_HArray1OfByte> anArray = new TColStd_HArray1OfByte(0, aCount - 1);
  for (int anIndex = 0; anIndex < aCount; ++anIndex)
    anArray->SetValue(anIndex, static_cast<Standard_Byte>(aBytes[anIndex]));
  return anArray;
}

void DxfFile_FileReader::DecodeHex(const char* theText, const int theLength, std::string& theBytes, const int theCount)
{
  for (int aPos = 0; aPos < theLength && static_cast<int>(theBytes.size()) < theCount; aPos += 2)
  {
    // A pair that is not hexadecimal gives what its leading digits give.
    const int aHigh = hexDigit(theText[aPos]);
    const int aLow = aPos + 1 < theLength ? hexDigit(theText[aPos + 1]) : -1;
    int aByte = 0;
    if (aHigh >= 0)
      aByte = aLow >= 0 ? aHigh * 16 + aLow : aHigh;
    theBytes.push_back(static_cast<char>(aByte));
  }
}

bool DxfFile_FileReader::ValueIs(const char* theText) const
{
  return std::strcmp(myValue->ToCString(), theText) == 0;
}

bool DxfFile_FileReader::EndsUnclosed(const char* theWarning)
{
  if (!ValueIs("ENDSEC") && !ValueIs("EOF"))
    return false;
  SendWarning(theWarning);
  PushBack();
  return true;
}

void DxfFile_FileReader::send(const char* theText, const bool theIsFail) const
{
  if (myModel.IsNull())
    return;
  const int aNumber = myObject.IsNull() ? 0 : myModel->Number(myObject);
  if (aNumber == 0)
  {
    quorvane::handle<Interface_Check> aCheck = myModel->GlobalCheck(true);
    if (theIsFail)
      aCheck->AddFail(theText, "");
    else
      aCheck->AddWarning(theText, "");
    myModel->SetGlobalCheck(aCheck);
    return;
  }
  quorvane::handle<Interface_ReportEntity> aReport = myModel->ReportEntity(aNumber, false);
  if (aReport.IsNull())
  {
    quorvane::handle<Interface_Check> aCheck = new Interface_Check(myObject);
    aReport = new Interface_ReportEntity(aCheck, myObject);
    myModel->AddReportEntity(aReport, false);
  }
  if (theIsFail)
    aReport->CCheck()->AddFail(theText, "");
  else
    aReport->CCheck()->AddWarning(theText, "");
}
