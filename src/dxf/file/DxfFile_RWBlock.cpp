#include "DxfFile_RWBlock.h"

#include "DxfFile_RWObject.h"

quorvane::handle<DxfSection_Block> DxfFile_RWBlock::Read(std::istream& theStream,
                                                         const quorvane::handle<DxfFile_FileReader>& theReader)
{
  return DxfFile_ReadRecord<DxfSection_Block, DxfFile_RWBlock>(theStream, theReader);
}

bool DxfFile_RWBlock::ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                                const quorvane::handle<DxfSection_Block>& theBlock)
{
  switch (theReader->Code())
  {
    case 0:
      if (theReader->ValueIs("ENDBLK"))
      {
        theBlock->EndMarker = DxfFile_RWEndBlk::Read(theStream, theReader);
        return false;
      }
      if (theReader->EndsUnclosed("BLOCK without ENDBLK: it ends with its section"))
        return false;
      if (theBlock->Objects.IsNull())
        theBlock->Objects = new DxfSection_HSequenceOfObject();
      theBlock->Objects->Append(theReader->ReadObject(theStream));
      return true;
    case 1: theBlock->XRefPathName = theReader->Value(); return true;
    case 2: theBlock->BlockName1 = theReader->Value(); return true;
    case 3: theBlock->BlockName2 = theReader->Value(); return true;
    case 4: theBlock->Description = theReader->Value(); return true;
    case 10: theBlock->BasePoint = theReader->ReadXYZ(theStream); return true;
    case 70: theBlock->BlockTypeFlag = theReader->ReadInteger(theStream); return true;
    case 100: return true;
    default: return DxfFile_RWEntity::ReadField(theStream, theReader, theBlock);
  }
}

void DxfFile_RWBlock::Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                            const quorvane::handle<DxfSection_Block>& theBlock)
{
  DxfFile_WriterSentry aSentry(theWriter, theBlock);
  DxfFile_RWEntity::Write(theStream, theWriter, theBlock);
  theWriter->WriteString(theStream, 100, "AcDbBlockBegin");
  if (!theBlock->BlockName1.IsNull())
    theWriter->WriteString(theStream, 2, theBlock->BlockName1);
  theWriter->WriteInteger(theStream, 70, theBlock->BlockTypeFlag);
  theWriter->WriteXYZ(theStream, 10, theBlock->BasePoint);
  if (!theBlock->BlockName2.IsNull())
    theWriter->WriteString(theStream, 3, theBlock->BlockName2);
  if (!theBlock->XRefPathName.IsNull())
    theWriter->WriteString(theStream, 1, theBlock->XRefPathName);
  if (!theBlock->Description.IsNull())
    theWriter->WriteString(theStream, 4, theBlock->Description);
  if (!theBlock->Objects.IsNull())
  {
    for (int anIndex = 1; anIndex <= theBlock->Objects->Length(); ++anIndex)
      theWriter->WriteObject(theStream, theBlock->Objects->Value(anIndex));
  }
  theWriter->WriteString(theStream, 0, "ENDBLK");
  const quorvane::handle<DxfSection_EndBlk> anEnd = quorvane::handle<DxfSection_EndBlk>::DownCast(theBlock->EndMarker);
  DxfFile_RWEndBlk::Write(theStream, theWriter, anEnd.IsNull() ? new DxfSection_EndBlk() : anEnd);
}

void DxfFile_RWBlock::Dump(std::ostream& theStream, const quorvane::handle<DxfSection_Block>& theBlock, const int theLevel)
{
  DxfFile_DumpTools::Inherits<DxfSection_Entity, DxfFile_RWEntity>(theStream, "DxfSection_Entity", theBlock, theLevel);
  DxfFile_DumpTools::Marker(theStream, "@SubclassMarker2", "AcDbBlockBegin");
  DxfFile_DumpTools::Text(theStream, "BlockName1", theBlock->BlockName1);
  DxfFile_DumpTools::Integer(theStream, "BlockTypeFlag", theBlock->BlockTypeFlag);
  DxfFile_DumpTools::Point(theStream, "BasePoint", theBlock->BasePoint);
  DxfFile_DumpTools::Text(theStream, "BlockName2", theBlock->BlockName2);
  DxfFile_DumpTools::Text(theStream, "XRefPathName", theBlock->XRefPathName);
  DxfFile_DumpTools::Text(theStream, "Description", theBlock->Description);
  DxfFile_DumpTools::Records(theStream, "Objects", theBlock->Objects, theLevel);
  DxfFile_DumpTools::Record(theStream, "EndMarker", "DxfSection_Object", theBlock->EndMarker, theLevel);
}

quorvane::handle<DxfSection_EndBlk> DxfFile_RWEndBlk::Read(std::istream& theStream,
                                                           const quorvane::handle<DxfFile_FileReader>& theReader)
{
  return DxfFile_ReadRecord<DxfSection_EndBlk, DxfFile_RWEndBlk>(theStream, theReader);
}

bool DxfFile_RWEndBlk::ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                                 const quorvane::handle<DxfSection_EndBlk>& theEnd)
{
  return DxfFile_RWEntity::ReadField(theStream, theReader, theEnd);
}

void DxfFile_RWEndBlk::Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                             const quorvane::handle<DxfSection_EndBlk>& theEnd)
{
  DxfFile_WriterSentry aSentry(theWriter, theEnd);
  DxfFile_RWEntity::Write(theStream, theWriter, theEnd);
  theWriter->WriteString(theStream, 100, "AcDbBlockEnd");
}

void DxfFile_RWEndBlk::Dump(std::ostream& theStream, const quorvane::handle<DxfSection_EndBlk>& theEnd, const int theLevel)
{
  DxfFile_DumpTools::Inherits<DxfSection_Entity, DxfFile_RWEntity>(theStream, "DxfSection_Entity", theEnd, theLevel);
  DxfFile_DumpTools::Marker(theStream, "@SubclassMarker2", "AcDbBlockEnd");
}
