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

void DxfFile_FileWriter::writeCode(std::ostream& theStream, const int theCode)
{
  char aText[16];
  const int aLength = std::snprintf(aText, sizeof(aText), "%3d\n", theCode);
  theStream.write(aText, aLength);
}

void DxfFile_FileWriter::WriteInteger(std::ostream& theStream, const int theCode, const int theValue)
{
  writeCode(theStream, theCode);
  if (theValue == -1)
  {
    theStream.put('\n');
    return;
  }
  char aText[16];
  const int aLength = std::snprintf(aText, sizeof(aText), "%4d\n", theValue);
  theStream.write(aText, aLength);
}

void DxfFile_FileWriter::WriteBoolean(std::ostream& theStream, const int theCode, const bool theValue)
{
  WriteInteger(theStream, theCode, theValue ? 1 : 0);
}

void DxfFile_FileWriter::WriteHex(std::ostream& theStream, const int theCode, const int theValue)
{
  writeCode(theStream, theCode);
  if (theValue != -1)
  {
    char aText[16];
    const int aLength = std::snprintf(aText, sizeof(aText), "%X", static_cast<unsigned int>(theValue));
    theStream.write(aText, aLength);
  }
  theStream.put('\n');
}

void DxfFile_FileWriter::FormatReal(const double theValue, char* theText, const size_t theSize)
{
  // The fixed form reads well and is what other programs write; it loses
  // digits of small values and grows past any buffer for huge ones, where
  // the shortest exact form takes over.
  char aFixed[400];
  int aLength = std::abs(theValue) < 1e233 ? std::snprintf(aFixed, sizeof(aFixed), "%.20f", theValue) : -1;
  if (aLength > 0 && aLength < static_cast<int>(sizeof(aFixed)))
  {
    const char* aPoint = std::strchr(aFixed, '.');
    const int aKeep = aPoint != nullptr ? static_cast<int>(aPoint - aFixed) + 2 : aLength;
    while (aLength > aKeep && aFixed[aLength - 1] == '0')
      --aLength;
    aFixed[aLength] = '\0';
    if (aLength <= 255 && static_cast<size_t>(aLength) < theSize && Strtod(aFixed, nullptr) == theValue)
    {
      std::memcpy(theText, aFixed, aLength + 1);
      return;
    }
  }
  const std::to_chars_result aResult = std::to_chars(theText, theText + theSize - 1, theValue, std::chars_format::scientific);
  *aResult.ptr = '\0';
}

void DxfFile_FileWriter::WriteReal(std::ostream& theStream, const int theCode, const double theValue)
{
  writeCode(theStream, theCode);
  if (theValue == -1e100)
  {
    theStream.put('\n');
    return;
  }
  if (!std::isfinite(theValue))
  {
    SendFail("Real value is not finite: written as 0.0");
    theStream.write("0.0\n", 4);
    return;
  }
  char aText[THE_REAL_TEXT_SIZE];
  FormatReal(theValue, aText, sizeof(aText));
  theStream << aText << '\n';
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

void DxfFile_FileWriter::WriteString(std::ostream& theStream, const int theCode, const char* theText)
{
  writeCode(theStream, theCode);
  theStream << theText << '\n';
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
  {
    writeCode(theStream, theCode);
    theStream.write(theText->ToCString(), theText->Length());
    theStream.put('\n');
  }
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
  const quorvane::handle<DxfFile_ObjectRegistrator> aRegistrator = DxfFile_ObjectRegistrator::Find(theRecord->DynamicType());
  if (aRegistrator.IsNull())
    return;
  WriteString(theStream, 0, aRegistrator->Name().ToCString());
  aRegistrator->Write(theStream, this, theRecord);
  // Extended data closes a record, so a record read with it is written back
  // whole. Containers write their members after their own groups: a POLYLINE
  // puts its extended data before its vertices itself; a table's and a
  // block's stay in memory.
  const quorvane::handle<DxfSection_HandledObject> aHandled = quorvane::handle<DxfSection_HandledObject>::DownCast(theRecord);
  if (!aHandled.IsNull() && !aHandled->IsKind(QRV_TYPE(DxfSection_Table)) && aHandled->GetSubObjects().IsNull())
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
