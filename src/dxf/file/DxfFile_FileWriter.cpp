#include "DxfFile_FileWriter.h"

#include "DxfFile_ObjectRegistrator.h"
#include "DxfFile_RWObject.h"
#include "DxfFile_RWUnrecognizedObject.h"
#include "DxfSection.h"
#include "DxfSection_DxfFile.h"
#include "DxfSection_Model.h"

#include <Interface_Check.hxx>
#include <Interface_ReportEntity.hxx>
#include <Standard_CString.hxx>

#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

DxfFile_FileWriter::DxfFile_FileWriter(const quorvane::handle<DxfSection_Model>& theModel)
: myModel(theModel),
  myIsOK(!theModel.IsNull())
{
  if (!myModel.IsNull())
    myFileVersion = myModel->FileVersion();
}

namespace
{
  //! theValue right-aligned in theWidth columns ("%*d"), then a line end;
  //! the length written (at most 13 bytes).
  int formatInteger(char* theText, const int theValue, const int theWidth)
  {
    char aDigits[16];
    const std::to_chars_result aResult = std::to_chars(aDigits, aDigits + sizeof(aDigits), theValue);
    const int aLength = static_cast<int>(aResult.ptr - aDigits);
    int aPosition = 0;
    for (; aPosition < theWidth - aLength; ++aPosition)
      theText[aPosition] = ' ';
    std::memcpy(theText + aPosition, aDigits, static_cast<size_t>(aLength));
    aPosition += aLength;
    theText[aPosition++] = '\n';
    return aPosition;
  }
}

void DxfFile_FileWriter::WriteInteger(std::ostream& theStream, const int theCode, const int theValue)
{
  // The code and the value in one write.
  char aText[32];
  int aLength = formatInteger(aText, theCode, 3);
  if (theValue == -1)
    aText[aLength++] = '\n';
  else
    aLength += formatInteger(aText + aLength, theValue, 4);
  theStream.write(aText, aLength);
}

void DxfFile_FileWriter::WriteBoolean(std::ostream& theStream, const int theCode, const bool theValue)
{
  WriteInteger(theStream, theCode, theValue ? 1 : 0);
}

void DxfFile_FileWriter::WriteHex(std::ostream& theStream, const int theCode, const int theValue)
{
  char aText[32];
  int aLength = formatInteger(aText, theCode, 3);
  if (theValue != -1)
  {
    const std::to_chars_result aResult =
      std::to_chars(aText + aLength, aText + sizeof(aText) - 1, static_cast<unsigned int>(theValue), 16);
    for (char* aChar = aText + aLength; aChar != aResult.ptr; ++aChar)
      *aChar = static_cast<char>(std::toupper(static_cast<unsigned char>(*aChar)));
    aLength = static_cast<int>(aResult.ptr - aText);
  }
  aText[aLength++] = '\n';
  theStream.write(aText, aLength);
}

void DxfFile_FileWriter::FormatReal(const double theValue, char* theText, const size_t theSize)
{
  // The fixed form reads well and is what other programs write; it loses
  // digits of small values and grows past any buffer for huge ones, where
  // the shortest exact form takes over. Both conversions are exact (the
  // fixed form as printf's "%.20f" gives it), without the C library's
  // locale and format parsing.
  char aFixed[400];
  int aLength = -1;
  if (std::abs(theValue) < 1e233)
  {
    const std::to_chars_result aResult =
      std::to_chars(aFixed, aFixed + sizeof(aFixed) - 1, theValue, std::chars_format::fixed, 20);
    if (aResult.ec == std::errc())
      aLength = static_cast<int>(aResult.ptr - aFixed);
  }
  if (aLength > 0)
  {
    aFixed[aLength] = '\0';
    const char* aPoint = static_cast<const char*>(std::memchr(aFixed, '.', static_cast<size_t>(aLength)));
    const int aKeep = aPoint != nullptr ? static_cast<int>(aPoint - aFixed) + 2 : aLength;
    while (aLength > aKeep && aFixed[aLength - 1] == '0')
      --aLength;
    aFixed[aLength] = '\0';
    double aBack = 0.0;
    const std::from_chars_result aRead = std::from_chars(aFixed, aFixed + aLength, aBack);
    if (aRead.ec == std::errc() && aRead.ptr == aFixed + aLength && aLength <= 255
        && static_cast<size_t>(aLength) < theSize && aBack == theValue)
    {
      std::memcpy(theText, aFixed, static_cast<size_t>(aLength) + 1);
      return;
    }
  }
  const std::to_chars_result aResult = std::to_chars(theText, theText + theSize - 1, theValue, std::chars_format::scientific);
  *aResult.ptr = '\0';
}

void DxfFile_FileWriter::WriteReal(std::ostream& theStream, const int theCode, const double theValue)
{
  char aText[THE_REAL_TEXT_SIZE + 16];
  int aLength = formatInteger(aText, theCode, 3);
  if (theValue == -1e100)
  {
    aText[aLength++] = '\n';
    theStream.write(aText, aLength);
    return;
  }
  if (!std::isfinite(theValue))
  {
    SendFail("Real value is not finite: written as 0.0");
    std::memcpy(aText + aLength, "0.0\n", 4);
    theStream.write(aText, aLength + 4);
    return;
  }
  FormatReal(theValue, aText + aLength, THE_REAL_TEXT_SIZE);
  aLength += static_cast<int>(std::strlen(aText + aLength));
  aText[aLength++] = '\n';
  theStream.write(aText, aLength);
}

void DxfFile_FileWriter::WriteXYZ(std::ostream& theStream, const int theCode, const gp_XYZ& thePoint)
{
  WriteReal(theStream, theCode, thePoint.X());
  WriteReal(theStream, theCode + 10, thePoint.Y());
  WriteReal(theStream, theCode + 20, thePoint.Z());
}

void DxfFile_FileWriter::WriteRealUnless(std::ostream& theStream, const int theCode, const double theValue,
                                         const double theDefault)
{
  if (theValue != theDefault)
    WriteReal(theStream, theCode, theValue);
}

void DxfFile_FileWriter::WriteIntegerUnless(std::ostream& theStream, const int theCode, const int theValue, const int theDefault)
{
  if (theValue != theDefault)
    WriteInteger(theStream, theCode, theValue);
}

void DxfFile_FileWriter::WriteExtrusion(std::ostream& theStream, const int theCode, const gp_XYZ& theDirection)
{
  if (!theDirection.IsEqual(gp_XYZ(0.0, 0.0, 1.0), 1e-10))
    WriteXYZ(theStream, theCode, theDirection);
}

void DxfFile_FileWriter::WriteXY(std::ostream& theStream, const int theCode, const gp_XY& thePoint)
{
  WriteReal(theStream, theCode, thePoint.X());
  WriteReal(theStream, theCode + 10, thePoint.Y());
}

void DxfFile_FileWriter::writeText(std::ostream& theStream, const int theCode, const char* theText, const size_t theLength)
{
  // A short group in one write.
  char aText[256];
  int aLength = formatInteger(aText, theCode, 3);
  if (theLength < sizeof(aText) - 16)
  {
    std::memcpy(aText + aLength, theText, theLength);
    aLength += static_cast<int>(theLength);
    aText[aLength++] = '\n';
    theStream.write(aText, aLength);
    return;
  }
  theStream.write(aText, aLength);
  theStream.write(theText, static_cast<std::streamsize>(theLength));
  theStream.put('\n');
}

void DxfFile_FileWriter::WriteString(std::ostream& theStream, const int theCode, const char* theText)
{
  if (theText != nullptr)
    writeText(theStream, theCode, theText, std::strlen(theText));
  else
    // As a stream refuses a null text: the file is not whole.
    theStream.setstate(std::ios::badbit);
}

void DxfFile_FileWriter::WriteString(std::ostream& theStream, const int theCode,
                                     const quorvane::handle<TCollection_HAsciiString>& theText)
{
  if (theText.IsNull())
  {
    SendFail("Handle on string is null during writing string group");
    WriteString(theStream, theCode, "");
  }
  else
    writeText(theStream, theCode, theText->ToCString(), static_cast<size_t>(theText->Length()));
  myIsOK = theStream.good();
}

void DxfFile_FileWriter::WriteObject(std::ostream& theStream, const quorvane::handle<DxfSection_Object>& theRecord)
{
  if (theRecord.IsNull())
    return;
  const quorvane::handle<DxfSection_UnrecognizedObject> anUnknown =
    quorvane::handle<DxfSection_UnrecognizedObject>::DownCast(theRecord);
  if (!anUnknown.IsNull())
  {
    WriteString(theStream, 0, anUnknown->Type);
    DxfFile_RWUnrecognizedObject::Write(theStream, this, anUnknown);
    return;
  }
  const quorvane::handle<Standard_Type>& aType = theRecord->DynamicType();
  auto aTool = myTools.find(aType.get());
  if (aTool == myTools.end())
    aTool = myTools.emplace(aType.get(), DxfFile_ObjectRegistrator::Find(aType)).first;
  const quorvane::handle<DxfFile_ObjectRegistrator> aRegistrator = aTool->second;
  if (aRegistrator.IsNull())
    return;
  WriteString(theStream, 0, aRegistrator->Name().ToCString());
  aRegistrator->Write(theStream, this, theRecord);
  // Extended data closes a record, so a record read with it is written back
  // whole. Containers write their members after their own groups: a POLYLINE
  // puts its extended data before its vertices itself; a table's and a
  // block's stay in memory.
  const quorvane::handle<DxfSection_HandledObject> aHandled = quorvane::handle<DxfSection_HandledObject>::DownCast(theRecord);
  if (!aHandled.IsNull() && !aHandled->IsKind(QRV_TYPE(DxfSection_Table)) && !aHandled->HasSubObjects())
    DxfFile_RWHandledObject::WriteXData(theStream, this, aHandled);
  myIsOK = theStream.good();
}

void DxfFile_FileWriter::WriteSatData(std::ostream& theStream, const int, const quorvane::handle<TCollection_HAsciiString>& theText)
{
  if (theText.IsNull())
    return;
  const char* aText = theText->ToCString();
  const int aLength = theText->Length();
  int aStart = 0;
  while (aStart < aLength)
  {
    int anEnd = aStart;
    while (anEnd < aLength && aText[anEnd] != '\n')
      ++anEnd;
    // Every line is written, a "$" line too: the data of newer versions
    // follows such lines. An 'A' is coded as two characters, so pieces are
    // cut by their coded length.
    std::string aPiece;
    for (int anIndex = aStart; anIndex < anEnd; ++anIndex)
    {
      const unsigned char aChar = static_cast<unsigned char>(aText[anIndex]);
      std::string aCoded(1, std::isspace(aChar) ? static_cast<char>(aChar) : static_cast<char>((159 - aChar) & 0xFF));
      if (aCoded[0] == '^')
        aCoded += ' ';
      if (aPiece.size() + aCoded.size() > static_cast<size_t>(THE_MAX_SAT_VALUE))
      {
        WriteString(theStream, 3, aPiece.c_str());
        aPiece.clear();
      }
      aPiece += aCoded;
    }
    WriteString(theStream, 1, aPiece.c_str());
    aStart = anEnd + 1;
  }
}

void DxfFile_FileWriter::send(const char* theText, const bool theIsFail) const
{
  if (myModel.IsNull())
    return;
  const int aNumber = myObject.IsNull() ? 0 : myModel->Number(myObject);
  const quorvane::handle<Interface_ReportEntity> aReport =
    aNumber == 0 ? quorvane::handle<Interface_ReportEntity>() : myModel->ReportEntity(aNumber, false);
  quorvane::handle<Interface_Check> aCheck = aReport.IsNull() ? myModel->GlobalCheck(true) : aReport->Check();
  if (theIsFail)
    aCheck->AddFail(theText, "");
  else
    aCheck->AddWarning(theText, "");
  if (aReport.IsNull())
    myModel->SetGlobalCheck(aCheck);
}
