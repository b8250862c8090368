#include "DxfFile_RWDxfFile.h"

#include "DxfFile_RWObject.h"
#include "DxfFile_RWUnrecognizedObject.h"
#include "DxfSection_Model.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace
{
  template <class Sequence, class Item>
  void appendTo(quorvane::handle<Sequence>& theList, const Item& theItem)
  {
    if (theList.IsNull())
      theList = new Sequence();
    theList->Append(theItem);
  }

  void writeComments(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                     const quorvane::handle<TColStd_HSequenceOfHAsciiString>& theComments)
  {
    if (theComments.IsNull())
      return;
    for (int anIndex = 1; anIndex <= theComments->Length(); ++anIndex)
      theWriter->WriteString(theStream, 999, theComments->Value(anIndex));
  }

  void writeRecords(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                    const quorvane::handle<DxfSection_HSequenceOfObject>& theRecords)
  {
    if (theRecords.IsNull())
      return;
    for (int anIndex = 1; anIndex <= theRecords->Length(); ++anIndex)
      theWriter->WriteObject(theStream, theRecords->Value(anIndex));
  }
}

void DxfFile_RWUnrecognizedObject::Dump(std::ostream& theStream, const quorvane::handle<DxfSection_UnrecognizedObject>& theRecord,
                                        const int theLevel)
{
  DxfFile_DumpTools::Text(theStream, "Type", theRecord->Type);
  DxfFile_DumpTools::Groups(theStream, "Data", theRecord->Data, theLevel);
}

quorvane::handle<DxfSection_UnrecognizedObject> DxfFile_RWUnrecognizedObject::Read(
  std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader)
{
  return DxfFile_ReadRecord<DxfSection_UnrecognizedObject, DxfFile_RWUnrecognizedObject>(theStream, theReader);
}

bool DxfFile_RWUnrecognizedObject::ReadField(std::istream&, const quorvane::handle<DxfFile_FileReader>& theReader,
                                             const quorvane::handle<DxfSection_UnrecognizedObject>& theRecord)
{
  if (theReader->Code() == 0)
  {
    theReader->PushBack();
    return false;
  }
  appendTo(theRecord->Data, DxfSection_DxfGroup(theReader->Code(), theReader->Value()));
  return true;
}

void DxfFile_RWUnrecognizedObject::Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                                         const quorvane::handle<DxfSection_UnrecognizedObject>& theRecord)
{
  if (theRecord->Data.IsNull())
    return;
  for (int anIndex = 1; anIndex <= theRecord->Data->Length(); ++anIndex)
  {
    const DxfSection_DxfGroup& aGroup = theRecord->Data->Value(anIndex);
    theWriter->WriteString(theStream, aGroup.GroupCode, aGroup.GroupValue);
  }
}

quorvane::handle<DxfSection_DxfFile> DxfFile_RWDxfFile::Read(std::istream& theStream,
                                                             const quorvane::handle<DxfFile_FileReader>& theReader)
{
  quorvane::handle<DxfSection_DxfFile> aFile = new DxfSection_DxfFile();
  while (theReader->More())
  {
    if (!ReadField(theStream, theReader, aFile))
      break;
    theReader->Next(theStream);
  }
  return aFile;
}

bool DxfFile_RWDxfFile::ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                                  const quorvane::handle<DxfSection_DxfFile>& theFile)
{
  const int aCode = theReader->Code();
  if (aCode == 999)
  {
    appendTo(theFile->Comment, theReader->Value());
    return true;
  }
  if (aCode == 0)
  {
    if (theReader->ValueIs("EOF"))
      return false;
    appendTo(theFile->Sections, theReader->ReadObject(theStream));
    return true;
  }
  char aText[128];
  std::snprintf(aText, sizeof(aText), "DxfFile_RWDxfFile: Unrecognized group (code %d) skipped at line %d", aCode,
                theReader->LineNumber());
  theReader->SendWarning(aText);
  return true;
}

void DxfFile_RWDxfFile::Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                              const quorvane::handle<DxfSection_DxfFile>& theFile)
{
  writeComments(theStream, theWriter, theFile->Comment);
  writeRecords(theStream, theWriter, theFile->Sections);
  theWriter->WriteString(theStream, 0, "EOF");
}

void DxfFile_RWDxfFile::Dump(std::ostream& theStream, const quorvane::handle<DxfSection_DxfFile>& theFile, const int theLevel)
{
  DxfFile_DumpTools::Texts(theStream, "Comment", theFile->Comment, theLevel);
  DxfFile_DumpTools::Records(theStream, "Sections", theFile->Sections, theLevel);
}

quorvane::handle<DxfSection_Section> DxfFile_RWSection::Read(std::istream& theStream,
                                                             const quorvane::handle<DxfFile_FileReader>& theReader)
{
  return DxfFile_ReadRecord<DxfSection_Section, DxfFile_RWSection>(theStream, theReader);
}

bool DxfFile_RWSection::ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                                  const quorvane::handle<DxfSection_Section>& theSection)
{
  switch (theReader->Code())
  {
    case 0:
      if (theReader->ValueIs("ENDSEC"))
        return false;
      if (theReader->ValueIs("EOF"))
      {
        theReader->SendWarning("SECTION without ENDSEC: it ends at EOF");
        theReader->PushBack();
        return false;
      }
      appendTo(theSection->Objects, theReader->ReadObject(theStream));
      return true;
    case 2: theSection->Name = theReader->Value(); return true;
    case 9: appendTo(theSection->Variables, DxfFile_RWVariable::Read(theStream, theReader)); return true;
    case 999: appendTo(theSection->Comment, theReader->Value()); return true;
    default: return DxfFile_RWObject::ReadField(theStream, theReader, theSection);
  }
}

void DxfFile_RWSection::Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                              const quorvane::handle<DxfSection_Section>& theSection)
{
  DxfFile_WriterSentry aSentry(theWriter, theSection);
  writeComments(theStream, theWriter, theSection->Comment);
  if (!theSection->Name.IsNull())
    theWriter->WriteString(theStream, 2, theSection->Name);
  if (!theSection->Variables.IsNull())
  {
    for (int anIndex = 1; anIndex <= theSection->Variables->Length(); ++anIndex)
      DxfFile_RWVariable::Write(theStream, theWriter, theSection->Variables->Value(anIndex));
  }
  writeRecords(theStream, theWriter, theSection->Objects);
  theWriter->WriteString(theStream, 0, "ENDSEC");
}

void DxfFile_RWSection::Dump(std::ostream& theStream, const quorvane::handle<DxfSection_Section>& theSection, const int theLevel)
{
  DxfFile_DumpTools::Texts(theStream, "Comment", theSection->Comment, theLevel);
  DxfFile_DumpTools::Text(theStream, "Name", theSection->Name);
  const quorvane::handle<DxfSection_HSequenceOfVariable>& aVariables = theSection->Variables;
  if (DxfFile_DumpTools::OpenList(theStream, "Variables", aVariables.get(), aVariables.IsNull() ? 0 : aVariables->Length(),
                                  theLevel))
  {
    for (int anIndex = 1; anIndex <= aVariables->Length(); ++anIndex)
    {
      theStream << "  {DxfSection_Variable\n";
      DxfFile_RWVariable::Dump(theStream, aVariables->Value(anIndex), theLevel - 1);
      theStream << "  }\n";
    }
    theStream << "}\n";
  }
  DxfFile_DumpTools::Records(theStream, "Objects", theSection->Objects, theLevel);
}

quorvane::handle<DxfSection_Variable> DxfFile_RWVariable::Read(std::istream& theStream,
                                                               const quorvane::handle<DxfFile_FileReader>& theReader)
{
  quorvane::handle<DxfSection_Variable> aVariable = new DxfSection_Variable();
  aVariable->Name = theReader->Value();
  theReader->Next(theStream);
  while (theReader->More())
  {
    const int aCode = theReader->Code();
    if (aCode == 9 || aCode == 0)
    {
      theReader->PushBack();
      break;
    }
    appendTo(aVariable->Value, DxfSection_DxfGroup(aCode, theReader->Value()));
    theReader->Next(theStream);
  }
  // Records read later may depend on the version (hatch spline edges).
  if (!aVariable->Name.IsNull() && aVariable->Name->String().IsEqual("$ACADVER") && DxfSection_Model::VersionOf(aVariable) != 0)
    theReader->SetFileVersion(DxfSection_Model::VersionOf(aVariable));
  return aVariable;
}

void DxfFile_RWVariable::Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                               const quorvane::handle<DxfSection_Variable>& theVariable)
{
  if (!theVariable->Name.IsNull())
    theWriter->WriteString(theStream, 9, theVariable->Name);
  if (theVariable->Value.IsNull())
    return;
  for (int anIndex = 1; anIndex <= theVariable->Value->Length(); ++anIndex)
  {
    const DxfSection_DxfGroup& aGroup = theVariable->Value->Value(anIndex);
    theWriter->WriteString(theStream, aGroup.GroupCode, aGroup.GroupValue);
  }
}

void DxfFile_RWVariable::Dump(std::ostream& theStream, const quorvane::handle<DxfSection_Variable>& theVariable, const int theLevel)
{
  DxfFile_DumpTools::Text(theStream, "Name", theVariable->Name);
  DxfFile_DumpTools::Groups(theStream, "Value", theVariable->Value, theLevel);
}

quorvane::handle<DxfSection_Table> DxfFile_RWTable::Read(std::istream& theStream,
                                                         const quorvane::handle<DxfFile_FileReader>& theReader)
{
  return DxfFile_ReadRecord<DxfSection_Table, DxfFile_RWTable>(theStream, theReader);
}

bool DxfFile_RWTable::ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                                const quorvane::handle<DxfSection_Table>& theTable)
{
  switch (theReader->Code())
  {
    case 0:
      if (theReader->ValueIs("ENDTAB"))
        return false;
      if (theReader->EndsUnclosed("TABLE without ENDTAB: it ends with its section"))
        return false;
      appendTo(theTable->Objects, theReader->ReadObject(theStream));
      return true;
    case 2: theTable->Name = theReader->Value(); return true;
    case 5: theTable->Handle = theReader->ReadHex(theStream); return true;
    case 70: theTable->MaxEntries = theReader->ReadInteger(theStream); return true;
    case 71: theTable->XZProperty = theReader->ReadInteger(theStream); return true;
    case 100:
      if (theTable->SubclassMarker.IsNull())
        theTable->SubclassMarker = theReader->Value();
      else
        theTable->DimStyleMarker = theReader->Value();
      return true;
    default: return DxfFile_RWHandledObject::ReadField(theStream, theReader, theTable);
  }
}

void DxfFile_RWTable::Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                            const quorvane::handle<DxfSection_Table>& theTable)
{
  DxfFile_WriterSentry aSentry(theWriter, theTable);
  if (!theTable->Name.IsNull())
    theWriter->WriteString(theStream, 2, theTable->Name);
  DxfFile_RWHandledObject::WriteHandle(theStream, theWriter, theTable);
  if (!theTable->SubclassMarker.IsNull())
    theWriter->WriteString(theStream, 100, theTable->SubclassMarker);
  theWriter->WriteInteger(theStream, 70, theTable->MaxEntries);
  if (theWriter->FileVersion() >= 1015)
  {
    const bool isDimStyle = !theTable->Name.IsNull() && std::strcmp(theTable->Name->ToCString(), "DIMSTYLE") == 0;
    if (!theTable->DimStyleMarker.IsNull())
      theWriter->WriteString(theStream, 100, theTable->DimStyleMarker);
    else if (isDimStyle)
      theWriter->WriteString(theStream, 100, "AcDbDimStyleTable");
    if (theTable->XZProperty != -1)
      theWriter->WriteInteger(theStream, 71, theTable->XZProperty);
  }
  writeRecords(theStream, theWriter, theTable->Objects);
  theWriter->WriteString(theStream, 0, "ENDTAB");
}

void DxfFile_RWTable::Dump(std::ostream& theStream, const quorvane::handle<DxfSection_Table>& theTable, const int theLevel)
{
  DxfFile_DumpTools::Inherits<DxfSection_HandledObject, DxfFile_RWHandledObject>(theStream, "DxfSection_HandledObject",
                                                                                  theTable, theLevel);
  DxfFile_DumpTools::Text(theStream, "Name", theTable->Name);
  DxfFile_DumpTools::Text(theStream, "SubclassMarker", theTable->SubclassMarker);
  DxfFile_DumpTools::Integer(theStream, "MaxEntries", theTable->MaxEntries);
  DxfFile_DumpTools::Text(theStream, "DimStyleMarker", theTable->DimStyleMarker);
  DxfFile_DumpTools::Integer(theStream, "XZProperty", theTable->XZProperty);
  DxfFile_DumpTools::Records(theStream, "Objects", theTable->Objects, theLevel);
}

quorvane::handle<DxfSection_Class> DxfFile_RWClass::Read(std::istream& theStream,
                                                         const quorvane::handle<DxfFile_FileReader>& theReader)
{
  return DxfFile_ReadRecord<DxfSection_Class, DxfFile_RWClass>(theStream, theReader);
}

bool DxfFile_RWClass::ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                                const quorvane::handle<DxfSection_Class>& theClass)
{
  switch (theReader->Code())
  {
    case 1: theClass->DXFName = theReader->Value(); return true;
    case 2: theClass->CPPName = theReader->Value(); return true;
    case 3: theClass->APPName = theReader->Value(); return true;
    case 90: theClass->ProxyFlag = theReader->ReadInteger(theStream); return true;
    case 280: theClass->WasAProxy = theReader->ReadInteger(theStream); return true;
    case 281: theClass->IsAnEntity = theReader->ReadInteger(theStream); return true;
    default: return DxfFile_RWObject::ReadField(theStream, theReader, theClass);
  }
}

void DxfFile_RWClass::Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                            const quorvane::handle<DxfSection_Class>& theClass)
{
  DxfFile_WriterSentry aSentry(theWriter, theClass);
  if (!theClass->DXFName.IsNull())
    theWriter->WriteString(theStream, 1, theClass->DXFName);
  if (!theClass->CPPName.IsNull())
    theWriter->WriteString(theStream, 2, theClass->CPPName);
  if (!theClass->APPName.IsNull())
    theWriter->WriteString(theStream, 3, theClass->APPName);
  theWriter->WriteInteger(theStream, 90, theClass->ProxyFlag);
  theWriter->WriteInteger(theStream, 280, theClass->WasAProxy);
  theWriter->WriteInteger(theStream, 281, theClass->IsAnEntity);
}

void DxfFile_RWClass::Dump(std::ostream& theStream, const quorvane::handle<DxfSection_Class>& theClass, const int)
{
  DxfFile_DumpTools::Text(theStream, "DXFName", theClass->DXFName);
  DxfFile_DumpTools::Text(theStream, "CPPName", theClass->CPPName);
  DxfFile_DumpTools::Text(theStream, "APPName", theClass->APPName);
  DxfFile_DumpTools::Integer(theStream, "ProxyFlag", theClass->ProxyFlag);
  DxfFile_DumpTools::Integer(theStream, "WasAProxy", theClass->WasAProxy);
  DxfFile_DumpTools::Integer(theStream, "IsAnEntity", theClass->IsAnEntity);
}

quorvane::handle<DxfSection_AcDsRecord> DxfFile_RWAcDsRecord::Read(std::istream& theStream,
                                                                   const quorvane::handle<DxfFile_FileReader>& theReader)
{
  const quorvane::handle<DxfSection_AcDsRecord> aRecord =
    DxfFile_ReadRecord<DxfSection_AcDsRecord, DxfFile_RWAcDsRecord>(theStream, theReader);
  if (aRecord->Groups.IsNull())
    return aRecord;
  // The data block is the byte count of a 94 group and the 310 groups
  // right after it; bytes are gathered as they come, so a count the
  // groups do not hold allocates nothing.
  const DxfSection_HSequenceOfDxfGroup& aGroups = *aRecord->Groups;
  for (int anIndex = 1; anIndex <= aGroups.Length(); ++anIndex)
  {
    if (aGroups.Value(anIndex).GroupCode != 94)
      continue;
    int aCount = 0;
    const quorvane::handle<TCollection_HAsciiString>& aValue = aGroups.Value(anIndex).GroupValue;
    if (!aValue->IsIntegerValue() || (aCount = aValue->IntegerValue()) <= 0)
      continue;
    std::string aBytes;
    for (int aChunk = anIndex + 1; aChunk <= aGroups.Length() && aGroups.Value(aChunk).GroupCode == 310; ++aChunk)
    {
      const quorvane::handle<TCollection_HAsciiString>& aText = aGroups.Value(aChunk).GroupValue;
      DxfFile_FileReader::DecodeHex(aText->ToCString(), aText->Length(), aBytes, aCount);
    }
    if (static_cast<int>(aBytes.size()) != aCount)
    {
      aRecord->BinaryData.Nullify();
      continue;
    }
    aRecord->BinaryData = new TColStd_HArray1OfByte(0, aCount - 1);
    for (int aByte = 0; aByte < aCount; ++aByte)
      aRecord->BinaryData->SetValue(aByte, static_cast<Standard_Byte>(aBytes[aByte]));
  }
  return aRecord;
}

bool DxfFile_RWAcDsRecord::ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                                     const quorvane::handle<DxfSection_AcDsRecord>& theRecord)
{
  const int aCode = theReader->Code();
  if (aCode == 0)
  {
    theReader->PushBack();
    return false;
  }
  appendTo(theRecord->Groups, DxfSection_DxfGroup(aCode, theReader->Value()));
  if (aCode == 320)
    theRecord->ObjectHandle = theReader->ReadHex(theStream);
  else if (aCode == 2)
    appendTo(theRecord->FieldNames, TCollection_AsciiString(theReader->Value()->ToCString()));
  return true;
}

void DxfFile_RWAcDsRecord::Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                                 const quorvane::handle<DxfSection_AcDsRecord>& theRecord)
{
  if (theRecord->Groups.IsNull())
    return;
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  for (int anIndex = 1; anIndex <= theRecord->Groups->Length(); ++anIndex)
  {
    const DxfSection_DxfGroup& aGroup = theRecord->Groups->Value(anIndex);
    theWriter->WriteString(theStream, aGroup.GroupCode, aGroup.GroupValue);
  }
}

void DxfFile_RWAcDsRecord::Dump(std::ostream& theStream, const quorvane::handle<DxfSection_AcDsRecord>&, const int theLevel)
{
  theStream << "Inherits DxfSection_Object\n";
  if (theLevel > 0)
    theStream << "{\n}\n";
}
