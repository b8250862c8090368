#include "DxfFile_RWObjects.h"

#include "DxfFile_FieldTable.h"

namespace
{
  using Reader = quorvane::handle<DxfFile_FileReader>;
  using Writer = quorvane::handle<DxfFile_FileWriter>;
  using Tools = DxfFile_DumpTools;
  using When = DxfFile_WriteWhen;

  const DxfFile_FieldTable<DxfEnt_Dictionary>& dictionaryTable()
  {
    using F = DxfFile_Field<DxfEnt_Dictionary>;
    using R = DxfEnt_Dictionary;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbDictionary"),
      F::Integer(280, "HardOwnerFlag", &R::HardOwnerFlag).Since(1015),
      F::Integer(281, "CloningFlag", &R::CloningFlag).Since(1015),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_Dictionary, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_DictionaryEntry>& entryTable()
  {
    using F = DxfFile_Field<DxfEnt_DictionaryEntry>;
    using R = DxfEnt_DictionaryEntry;
    static const F THE_ROWS[] = {
      F::Text(3, "EntryName", &R::EntryName),
      F::Hex(350, "EntryObjectID", &R::EntryObjectID, When::Set),
      F::Hex(360, "EntryObjectID360", &R::EntryObjectID360, When::Set),
      F::Integer(370, "EntryObjectID370", &R::EntryObjectID370, When::Set),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_DictionaryEntry, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_AcDbDictionaryWDflt>& defaultTable()
  {
    using F = DxfFile_Field<DxfEnt_AcDbDictionaryWDflt>;
    using R = DxfEnt_AcDbDictionaryWDflt;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "AcDbDictionary"),
      F::Integer(281, "CloningFlag", &R::CloningFlag),
      F::Text(3, "EntryName", &R::EntryName),
      F::Hex(350, "EntryObjectID", &R::EntryObjectID),
      F::Marker("@DefaultMarker", "AcDbDictionaryWithDefault"),
      F::Hex(340, "DefaultObjectID", &R::DefaultObjectID, When::Set),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_AcDbDictionaryWDflt, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_AcDbPlaceHolder>& placeHolderTable()
  {
    using F = DxfFile_Field<DxfEnt_AcDbPlaceHolder>;
    static const F THE_ROWS[] = {
      // Written to R14 files only.
      F::Marker("@SubclassMarker", "AcDbPlaceHolder").Since(1014),
      F::Integer(280, "XZData", &DxfEnt_AcDbPlaceHolder::XZData, When::Set).Since(1014),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_AcDbPlaceHolder, THE_ROWS)
  }

  const DxfFile_FieldTable<DxfEnt_DictionaryVar>& variableTable()
  {
    using F = DxfFile_Field<DxfEnt_DictionaryVar>;
    static const F THE_ROWS[] = {
      F::Marker("@SubclassMarker", "DictionaryVariables"),
      F::Integer(280, "SchemaNumber", &DxfEnt_DictionaryVar::SchemaNumber),
      F::Text(1, "Value", &DxfEnt_DictionaryVar::Value),
    };
    DXFFILE_FIELD_TABLE(DxfEnt_DictionaryVar, THE_ROWS)
  }
}

DXFFILE_OBJECT_TABLE_TOOL(DxfFile_RWAcDbDictionaryWDflt, DxfEnt_AcDbDictionaryWDflt, defaultTable)
DXFFILE_OBJECT_TABLE_TOOL(DxfFile_RWDictionaryVar, DxfEnt_DictionaryVar, variableTable)

quorvane::handle<DxfEnt_AcDbPlaceHolder> DxfFile_RWAcDbPlaceHolder::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_AcDbPlaceHolder, DxfFile_RWAcDbPlaceHolder>(theStream, theReader);
}

bool DxfFile_RWAcDbPlaceHolder::ReadField(std::istream& theStream, const Reader& theReader,
                                          const quorvane::handle<DxfEnt_AcDbPlaceHolder>& theRecord)
{
  return DxfFile_ReadTableField<DxfFile_RWNgEntity>(theStream, theReader, theRecord, placeHolderTable());
}

void DxfFile_RWAcDbPlaceHolder::Write(std::ostream& theStream, const Writer& theWriter,
                                      const quorvane::handle<DxfEnt_AcDbPlaceHolder>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWNgEntity::Write(theStream, theWriter, theRecord);
  if (theWriter->FileVersion() == 1014)
    placeHolderTable().Write(theStream, theWriter, *theRecord);
}

void DxfFile_RWAcDbPlaceHolder::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_AcDbPlaceHolder>& theRecord,
                                     const int theLevel)
{
  DxfFile_DumpTable<DxfSection_NgEntity, DxfFile_RWNgEntity>(theStream, "DxfSection_NgEntity", theRecord, theLevel, placeHolderTable());
}

quorvane::handle<DxfEnt_Dictionary> DxfFile_RWDictionary::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_Dictionary, DxfFile_RWDictionary>(theStream, theReader);
}

bool DxfFile_RWDictionary::ReadField(std::istream& theStream, const Reader& theReader,
                                     const quorvane::handle<DxfEnt_Dictionary>& theRecord)
{
  if (theReader->Code() != 3)
    return DxfFile_ReadTableField<DxfFile_RWNgEntity>(theStream, theReader, theRecord, dictionaryTable());
  if (theRecord->DictionaryEntries.IsNull())
    theRecord->DictionaryEntries = new DxfEnt_HSequenceOfDictionaryEntry();
  theRecord->DictionaryEntries->Append(DxfFile_RWDictionaryEntry::Read(theStream, theReader));
  return true;
}

void DxfFile_RWDictionary::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_Dictionary>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_WriteTable<DxfFile_RWNgEntity>(theStream, theWriter, theRecord, dictionaryTable());
  for (int anIndex = 1; !theRecord->DictionaryEntries.IsNull() && anIndex <= theRecord->DictionaryEntries->Length(); ++anIndex)
    DxfFile_RWDictionaryEntry::Write(theStream, theWriter, theRecord->DictionaryEntries->Value(anIndex));
}

void DxfFile_RWDictionary::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_Dictionary>& theRecord, const int theLevel)
{
  DxfFile_DumpTable<DxfSection_NgEntity, DxfFile_RWNgEntity>(theStream, "DxfSection_NgEntity", theRecord, theLevel, dictionaryTable());
  Tools::Items<DxfFile_RWDictionaryEntry>(theStream, "DictionaryEntries", theRecord->DictionaryEntries, theLevel,
                                          "DxfEnt_DictionaryEntry");
}

quorvane::handle<DxfEnt_DictionaryEntry> DxfFile_RWDictionaryEntry::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadSubRecord<DxfEnt_DictionaryEntry, DxfFile_RWDictionaryEntry>(theStream, theReader);
}

bool DxfFile_RWDictionaryEntry::ReadField(std::istream& theStream, const Reader& theReader,
                                          const quorvane::handle<DxfEnt_DictionaryEntry>& theRecord)
{
  // A second name opens the next entry.
  if ((theReader->Code() != 3 || theRecord->EntryName.IsNull()) && entryTable().Read(theStream, theReader, *theRecord))
    return true;
  theReader->PushBack();
  return false;
}

void DxfFile_RWDictionaryEntry::Write(std::ostream& theStream, const Writer& theWriter,
                                      const quorvane::handle<DxfEnt_DictionaryEntry>& theRecord)
{
  entryTable().Write(theStream, theWriter, *theRecord);
}

void DxfFile_RWDictionaryEntry::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_DictionaryEntry>& theRecord, const int)
{
  entryTable().Dump(theStream, *theRecord);
}

quorvane::handle<DxfEnt_XRecord> DxfFile_RWXRecord::Read(std::istream& theStream, const Reader& theReader)
{
  return DxfFile_ReadRecord<DxfEnt_XRecord, DxfFile_RWXRecord>(theStream, theReader);
}

bool DxfFile_RWXRecord::ReadField(std::istream& theStream, const Reader& theReader, const quorvane::handle<DxfEnt_XRecord>& theRecord)
{
  if (theReader->Code() != 100)
    return DxfFile_RWNgEntity::ReadField(theStream, theReader, theRecord);
  theRecord->Data = DxfFile_RWXRecordData::Read(theStream, theReader);
  return true;
}

void DxfFile_RWXRecord::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_XRecord>& theRecord)
{
  DxfFile_WriterSentry aSentry(theWriter, theRecord);
  DxfFile_RWNgEntity::Write(theStream, theWriter, theRecord);
  if (!theRecord->Data.IsNull())
    DxfFile_RWXRecordData::Write(theStream, theWriter, theRecord->Data);
}

void DxfFile_RWXRecord::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_XRecord>& theRecord, const int theLevel)
{
  Tools::Inherits<DxfSection_NgEntity, DxfFile_RWNgEntity>(theStream, "DxfSection_NgEntity", theRecord, theLevel);
  Tools::Item<DxfFile_RWXRecordData>(theStream, "Data", theRecord->Data, theLevel, "DxfEnt_XRecordData", "<NULL>");
}

quorvane::handle<DxfEnt_XRecordData> DxfFile_RWXRecordData::Read(std::istream& theStream, const Reader& theReader)
{
  // The marker, then the cloning flag when it comes right after it; every
  // later group is data, a 280 or a 100 too, so that the data written back
  // is the data read.
  const quorvane::handle<DxfEnt_XRecordData> aData = new DxfEnt_XRecordData();
  theReader->Next(theStream);
  if (theReader->More() && theReader->Code() == 280)
  {
    aData->CloningFlag = theReader->ReadInteger(theStream);
    theReader->Next(theStream);
  }
  while (theReader->More() && ReadField(theStream, theReader, aData))
    theReader->Next(theStream);
  return aData;
}

bool DxfFile_RWXRecordData::ReadField(std::istream&, const Reader& theReader, const quorvane::handle<DxfEnt_XRecordData>& theRecord)
{
  if (theReader->Code() == 0)
  {
    theReader->PushBack();
    return false;
  }
  if (theRecord->Data.IsNull())
    theRecord->Data = new DxfSection_HSequenceOfDxfGroup();
  theRecord->Data->Append(DxfSection_DxfGroup(theReader->Code(), theReader->Value()));
  return true;
}

void DxfFile_RWXRecordData::Write(std::ostream& theStream, const Writer& theWriter, const quorvane::handle<DxfEnt_XRecordData>& theRecord)
{
  theWriter->WriteString(theStream, 100, "AcDbXrecord");
  theWriter->WriteInteger(theStream, 280, theRecord->CloningFlag);
  for (int anIndex = 1; !theRecord->Data.IsNull() && anIndex <= theRecord->Data->Length(); ++anIndex)
    theWriter->WriteString(theStream, theRecord->Data->Value(anIndex).GroupCode, theRecord->Data->Value(anIndex).GroupValue);
}

void DxfFile_RWXRecordData::Dump(std::ostream& theStream, const quorvane::handle<DxfEnt_XRecordData>& theRecord, const int theLevel)
{
  Tools::Marker(theStream, "@SubclassMarker", "AcDbXrecord");
  Tools::Integer(theStream, "CloningFlag", theRecord->CloningFlag);
  Tools::Groups(theStream, "Data", theRecord->Data, theLevel);
}
