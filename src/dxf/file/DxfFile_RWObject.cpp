#include "DxfFile_RWObject.h"

#include "DxfFile_ObjectRegistrator.h"

#include <cstdio>
#include <cstring>

bool DxfFile_RWObject::ReadField(std::istream&, const quorvane::handle<DxfFile_FileReader>& theReader,
                                 const quorvane::handle<DxfSection_Object>&)
{
  if (theReader->Code() == 0)
  {
    theReader->PushBack();
    return false;
  }
  char aText[128];
  std::snprintf(aText, sizeof(aText), "DxfFile_RWObject: Unrecognized group (code %d) skipped at line %d", theReader->Code(),
                theReader->LineNumber());
  theReader->SendWarning(aText);
  return true;
}

void DxfFile_RWObject::Dump(std::ostream& theStream, const quorvane::handle<DxfSection_Object>& theRecord, const int theLevel)
{
  if (theRecord.IsNull())
    return;
  const quorvane::handle<DxfFile_ObjectRegistrator> aRegistrator = DxfFile_ObjectRegistrator::Find(theRecord->DynamicType());
  if (!aRegistrator.IsNull())
    aRegistrator->Dump(theStream, theRecord, theLevel);
}

bool DxfFile_RWHandledObject::ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                                        const quorvane::handle<DxfSection_HandledObject>& theRecord)
{
  switch (theReader->Code())
  {
    case 102:
      if (theRecord->AppData.IsNull())
        theRecord->AppData = new DxfSection_HSequenceOfAppData();
      theRecord->AppData->Append(DxfFile_RWAppData::Read(theStream, theReader));
      return true;
    case 330: theRecord->Owner = theReader->ReadHex(theStream); return true;
    case 1000: theRecord->XDataName = theReader->Value(); return true;
    case 1001:
    {
      if (theRecord->XAppData.IsNull())
        theRecord->XAppData = new DxfSection_HSequenceOfXAppData();
      quorvane::handle<DxfSection_XAppData> anItem = new DxfSection_XAppData();
      anItem->XAppName = theReader->Value();
      theReader->Next(theStream);
      anItem->XData = DxfFile_RWXData::Read(theStream, theReader);
      theRecord->XAppData->Append(anItem);
      return true;
    }
    default: return DxfFile_RWObject::ReadField(theStream, theReader, theRecord);
  }
}

void DxfFile_RWHandledObject::Dump(std::ostream& theStream, const quorvane::handle<DxfSection_HandledObject>& theRecord,
                                   const int theLevel)
{
  DxfFile_DumpTools::Integer(theStream, "Handle", theRecord->Handle);
  const quorvane::handle<DxfSection_HSequenceOfAppData>& anAppData = theRecord->AppData;
  if (DxfFile_DumpTools::OpenList(theStream, "AppData", anAppData.get(), anAppData.IsNull() ? 0 : anAppData->Length(), theLevel))
  {
    for (int anIndex = 1; anIndex <= anAppData->Length(); ++anIndex)
    {
      theStream << "  {DxfSection_AppData\n";
      DxfFile_RWAppData::Dump(theStream, anAppData->Value(anIndex), theLevel - 1);
      theStream << "  }\n";
    }
    theStream << "}\n";
  }
  DxfFile_DumpTools::Integer(theStream, "Owner", theRecord->Owner);
  DxfFile_DumpTools::Text(theStream, "XDataName", theRecord->XDataName);
  if (theRecord->XAppData.IsNull())
    return;
  for (int anIndex = 1; anIndex <= theRecord->XAppData->Length(); ++anIndex)
  {
    const quorvane::handle<DxfSection_XAppData>& anItem = theRecord->XAppData->Value(anIndex);
    DxfFile_DumpTools::Text(theStream, "XAppName", anItem->XAppName);
    theStream << "XData: \t";
    if (anItem->XData.IsNull())
      theStream << "<NULL>\n";
    else if (theLevel < 1)
      theStream << "[DxfSection_XData]\n";
    else
    {
      theStream << "{DxfSection_XData\n";
      DxfFile_RWXData::Dump(theStream, anItem->XData, theLevel - 1);
      theStream << "  }\n";
    }
  }
}

void DxfFile_RWHandledObject::WriteHandle(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                                          const quorvane::handle<DxfSection_HandledObject>& theRecord, const int theCode)
{
  theWriter->WriteHex(theStream, theCode, theRecord->Handle);
  if (!theRecord->AppData.IsNull())
  {
    for (int anIndex = 1; anIndex <= theRecord->AppData->Length(); ++anIndex)
      DxfFile_RWAppData::Write(theStream, theWriter, theRecord->AppData->Value(anIndex));
  }
  if (theRecord->Owner != -1)
    theWriter->WriteHex(theStream, 330, theRecord->Owner);
}

void DxfFile_RWHandledObject::WriteXData(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                                         const quorvane::handle<DxfSection_HandledObject>& theRecord)
{
  if (theRecord->XAppData.IsNull())
    return;
  for (int anIndex = 1; anIndex <= theRecord->XAppData->Length(); ++anIndex)
  {
    const quorvane::handle<DxfSection_XAppData>& anItem = theRecord->XAppData->Value(anIndex);
    if (anItem.IsNull() || anItem->XAppName.IsNull())
      continue;
    theWriter->WriteString(theStream, 1001, anItem->XAppName);
    const quorvane::handle<DxfSection_XData>& aList = anItem->XData;
    if (aList.IsNull())
      continue;
    // A list that opened with its own brace is written with its braces;
    // otherwise its groups stand bare after the 1001, as they were read.
    if (!aList->FirstValue.IsNull() && std::strcmp(aList->FirstValue->ToCString(), "{") == 0)
    {
      DxfFile_RWXData::Write(theStream, theWriter, aList);
      continue;
    }
    for (int aGroup = 1; !aList->Value.IsNull() && aGroup <= aList->Value->Length(); ++aGroup)
      theWriter->WriteString(theStream, aList->Value->Value(aGroup).GroupCode, aList->Value->Value(aGroup).GroupValue);
    for (int aNested = 1; !aList->XData.IsNull() && aNested <= aList->XData->Length(); ++aNested)
      DxfFile_RWXData::Write(theStream, theWriter, aList->XData->Value(aNested));
  }
}

bool DxfFile_RWNgEntity::ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                                   const quorvane::handle<DxfSection_NgEntity>& theRecord)
{
  if (theReader->Code() == 5)
  {
    theRecord->Handle = theReader->ReadHex(theStream);
    return true;
  }
  return DxfFile_RWHandledObject::ReadField(theStream, theReader, theRecord);
}

void DxfFile_RWNgEntity::Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                               const quorvane::handle<DxfSection_NgEntity>& theRecord)
{
  DxfFile_RWHandledObject::WriteHandle(theStream, theWriter, theRecord);
}

void DxfFile_RWNgEntity::Dump(std::ostream& theStream, const quorvane::handle<DxfSection_NgEntity>& theRecord, const int theLevel)
{
  DxfFile_DumpTools::Inherits<DxfSection_HandledObject, DxfFile_RWHandledObject>(theStream, "DxfSection_HandledObject",
                                                                                  theRecord, theLevel);
}

bool DxfFile_RWEntity::ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                                 const quorvane::handle<DxfSection_Entity>& theRecord)
{
  switch (theReader->Code())
  {
    case 5: theRecord->Handle = theReader->ReadHex(theStream); return true;
    case 6: theRecord->Linetype = theReader->Value(); return true;
    case 8: theRecord->Layer = theReader->Value(); return true;
    case 38: theRecord->Elevation0 = theReader->ReadReal(theStream); return true;
    case 48: theRecord->LinetypeScale = theReader->ReadReal(theStream); return true;
    case 60: theRecord->Visibility = theReader->ReadInteger(theStream); return true;
    case 62: theRecord->Color = theReader->ReadInteger(theStream); return true;
    case 67: theRecord->InModelSpace = theReader->ReadInteger(theStream); return true;
    case 92: theRecord->ImageLength = theReader->ReadInteger(theStream); return true;
    case 100: return true;
    case 310: theRecord->ImageData = DxfFile_RWBinData::Read(theStream, theReader); return true;
    case 370: theRecord->Lineweight = theReader->ReadInteger(theStream); return true;
    default: return DxfFile_RWHandledObject::ReadField(theStream, theReader, theRecord);
  }
}

void DxfFile_RWEntity::Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                             const quorvane::handle<DxfSection_Entity>& theRecord)
{
  DxfFile_RWHandledObject::WriteHandle(theStream, theWriter, theRecord);
  theWriter->WriteString(theStream, 100, "AcDbEntity");
  if (theRecord->InModelSpace != 0)
    theWriter->WriteInteger(theStream, 67, theRecord->InModelSpace);
  if (!theRecord->Layer.IsNull())
    theWriter->WriteString(theStream, 8, theRecord->Layer);
  if (!theRecord->Linetype.IsNull() && std::strcmp(theRecord->Linetype->ToCString(), "BYLAYER") != 0)
    theWriter->WriteString(theStream, 6, theRecord->Linetype);
  if (theRecord->Color != 256)
    theWriter->WriteInteger(theStream, 62, theRecord->Color);
  if (theWriter->FileVersion() <= 1009 && theRecord->Elevation0 != 0.0)
    theWriter->WriteReal(theStream, 38, theRecord->Elevation0);
  if (theWriter->FileVersion() >= 1016)
    theWriter->WriteInteger(theStream, 370, theRecord->Lineweight);
  if (theRecord->LinetypeScale != 1.0)
    theWriter->WriteReal(theStream, 48, theRecord->LinetypeScale);
  if (theRecord->Visibility != 0)
    theWriter->WriteInteger(theStream, 60, theRecord->Visibility);
  if (theRecord->ImageLength != -1)
    theWriter->WriteInteger(theStream, 92, theRecord->ImageLength);
  if (!theRecord->ImageData.IsNull())
    DxfFile_RWBinData::Write(theStream, theWriter, theRecord->ImageData);
}

void DxfFile_RWEntity::Dump(std::ostream& theStream, const quorvane::handle<DxfSection_Entity>& theRecord, const int theLevel)
{
  DxfFile_DumpTools::Inherits<DxfSection_HandledObject, DxfFile_RWHandledObject>(theStream, "DxfSection_HandledObject",
                                                                                  theRecord, theLevel);
  DxfFile_DumpTools::Marker(theStream, "@SubclassMarker", "AcDbEntity");
  DxfFile_DumpTools::Integer(theStream, "InModelSpace", theRecord->InModelSpace);
  DxfFile_DumpTools::Text(theStream, "Layer", theRecord->Layer);
  DxfFile_DumpTools::Text(theStream, "Linetype", theRecord->Linetype);
  DxfFile_DumpTools::Integer(theStream, "Color", theRecord->Color);
  DxfFile_DumpTools::Real(theStream, "Elevation0", theRecord->Elevation0);
  DxfFile_DumpTools::Integer(theStream, "Lineweight", theRecord->Lineweight);
  DxfFile_DumpTools::Real(theStream, "LinetypeScale", theRecord->LinetypeScale);
  DxfFile_DumpTools::Integer(theStream, "Visibility", theRecord->Visibility);
  DxfFile_DumpTools::Integer(theStream, "ImageLength", theRecord->ImageLength);
  theStream << "ImageData: \t";
  if (theRecord->ImageData.IsNull())
    theStream << "<NULL>\n";
  else if (theLevel < 1)
    theStream << "[DxfSection_BinData]\n";
  else
  {
    theStream << "{DxfSection_BinData\n";
    DxfFile_RWBinData::Dump(theStream, theRecord->ImageData, theLevel - 1);
    theStream << "  }\n";
  }
}

void DxfFile_RWEntity::WriteWithMarker(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                                       const quorvane::handle<DxfSection_Entity>& theRecord, const char* theMarker)
{
  Write(theStream, theWriter, theRecord);
  theWriter->WriteString(theStream, 100, theMarker);
}

void DxfFile_RWEntity::DumpWithMarker(std::ostream& theStream, const quorvane::handle<DxfSection_Entity>& theRecord,
                                      const int theLevel, const char* theMarker)
{
  DxfFile_DumpTools::Inherits<DxfSection_Entity, DxfFile_RWEntity>(theStream, "DxfSection_Entity", theRecord, theLevel);
  DxfFile_DumpTools::Marker(theStream, "@SubclassMarker", theMarker);
}

bool DxfFile_RWTabEntry::ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                                   const quorvane::handle<DxfSection_TabEntry>& theRecord)
{
  if (theReader->Code() == 100)
    return true;
  return DxfFile_RWHandledObject::ReadField(theStream, theReader, theRecord);
}

void DxfFile_RWTabEntry::Dump(std::ostream& theStream, const quorvane::handle<DxfSection_TabEntry>& theRecord, const int theLevel)
{
  DxfFile_DumpTools::Inherits<DxfSection_HandledObject, DxfFile_RWHandledObject>(theStream, "DxfSection_HandledObject",
                                                                                  theRecord, theLevel);
  DxfFile_DumpTools::Marker(theStream, "@SubclassMarker1", "AcDbSymbolTableRecord");
}

quorvane::handle<DxfSection_AppData> DxfFile_RWAppData::Read(std::istream& theStream,
                                                             const quorvane::handle<DxfFile_FileReader>& theReader)
{
  quorvane::handle<DxfSection_AppData> aData = new DxfSection_AppData();
  while (theReader->More())
  {
    if (!ReadField(theStream, theReader, aData))
      break;
    theReader->Next(theStream);
  }
  return aData;
}

bool DxfFile_RWAppData::ReadField(std::istream&, const quorvane::handle<DxfFile_FileReader>& theReader,
                                  const quorvane::handle<DxfSection_AppData>& theData)
{
  const int aCode = theReader->Code();
  if (aCode == 0)
  {
    theReader->PushBack();
    return false;
  }
  if (aCode == 102)
  {
    if (std::strcmp(theReader->Value()->ToCString(), "}") == 0)
      return false;
    theData->Name = theReader->Value();
    return true;
  }
  if (theData->Value.IsNull())
    theData->Value = new DxfSection_HSequenceOfDxfGroup();
  theData->Value->Append(DxfSection_DxfGroup(aCode, theReader->Value()));
  return true;
}

void DxfFile_RWAppData::Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                              const quorvane::handle<DxfSection_AppData>& theData)
{
  if (!theData->Name.IsNull())
    theWriter->WriteString(theStream, 102, theData->Name);
  if (!theData->Value.IsNull())
  {
    for (int anIndex = 1; anIndex <= theData->Value->Length(); ++anIndex)
    {
      const DxfSection_DxfGroup& aGroup = theData->Value->Value(anIndex);
      theWriter->WriteString(theStream, aGroup.GroupCode, aGroup.GroupValue);
    }
  }
  theWriter->WriteString(theStream, 102, "}");
}

void DxfFile_RWAppData::Dump(std::ostream& theStream, const quorvane::handle<DxfSection_AppData>& theData, const int theLevel)
{
  DxfFile_DumpTools::Text(theStream, "Name", theData->Name);
  DxfFile_DumpTools::Groups(theStream, "Value", theData->Value, theLevel);
}

quorvane::handle<DxfSection_BinData> DxfFile_RWBinData::Read(std::istream& theStream,
                                                             const quorvane::handle<DxfFile_FileReader>& theReader)
{
  quorvane::handle<DxfSection_BinData> aData = new DxfSection_BinData();
  while (theReader->More())
  {
    if (!ReadField(theStream, theReader, aData))
      break;
    theReader->Next(theStream);
  }
  return aData;
}

bool DxfFile_RWBinData::ReadField(std::istream&, const quorvane::handle<DxfFile_FileReader>& theReader,
                                  const quorvane::handle<DxfSection_BinData>& theData)
{
  if (theReader->Code() != 310)
  {
    theReader->PushBack();
    return false;
  }
  if (theData->Value.IsNull())
    theData->Value = new TColStd_HSequenceOfHAsciiString();
  theData->Value->Append(theReader->Value());
  return true;
}

void DxfFile_RWBinData::Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                              const quorvane::handle<DxfSection_BinData>& theData)
{
  if (theData->Value.IsNull())
    return;
  for (int anIndex = 1; anIndex <= theData->Value->Length(); ++anIndex)
    theWriter->WriteString(theStream, 310, theData->Value->Value(anIndex));
}

void DxfFile_RWBinData::Dump(std::ostream& theStream, const quorvane::handle<DxfSection_BinData>& theData, const int theLevel)
{
  DxfFile_DumpTools::Texts(theStream, "Value", theData->Value, theLevel);
}

quorvane::handle<DxfSection_XData> DxfFile_RWXData::Read(std::istream& theStream,
                                                         const quorvane::handle<DxfFile_FileReader>& theReader,
                                                         const int theDepth)
{
  quorvane::handle<DxfSection_XData> aData = new DxfSection_XData();
  const int aCode = theReader->Code();
  if (aCode == 1000 || (aCode >= 1003 && aCode <= 1071))
    aData->FirstValue = theReader->Value();
  while (theReader->More())
  {
    if (!ReadField(theStream, theReader, aData, theDepth))
      break;
    theReader->Next(theStream);
  }
  return aData;
}

bool DxfFile_RWXData::ReadField(std::istream& theStream, const quorvane::handle<DxfFile_FileReader>& theReader,
                                const quorvane::handle<DxfSection_XData>& theData, const int theDepth)
{
  const int aCode = theReader->Code();
  if (aCode == 1000 || (aCode >= 1003 && aCode <= 1071))
  {
    if (theData->Value.IsNull())
      theData->Value = new DxfSection_HSequenceOfDxfGroup();
    theData->Value->Append(DxfSection_DxfGroup(aCode, theReader->Value()));
    return true;
  }
  if (aCode != 1002)
  {
    theReader->PushBack();
    return false;
  }
  if (std::strcmp(theReader->Value()->ToCString(), "}") == 0)
    return false;
  if (theData->FirstValue.IsNull())
  {
    theData->FirstValue = theReader->Value();
    return true;
  }
  if (theDepth + 1 >= THE_MAX_NESTING)
  {
    theReader->SendFail("Extended data nested too deep: the list is not opened");
    return true;
  }
  if (theData->XData.IsNull())
    theData->XData = new DxfSection_HSequenceOfXData();
  theData->XData->Append(Read(theStream, theReader, theDepth + 1));
  return true;
}

void DxfFile_RWXData::Write(std::ostream& theStream, const quorvane::handle<DxfFile_FileWriter>& theWriter,
                            const quorvane::handle<DxfSection_XData>& theData)
{
  theWriter->WriteString(theStream, 1002, "{");
  if (!theData->Value.IsNull())
  {
    for (int anIndex = 1; anIndex <= theData->Value->Length(); ++anIndex)
    {
      const DxfSection_DxfGroup& aGroup = theData->Value->Value(anIndex);
      theWriter->WriteString(theStream, aGroup.GroupCode, aGroup.GroupValue);
    }
  }
  if (!theData->XData.IsNull())
  {
    for (int anIndex = 1; anIndex <= theData->XData->Length(); ++anIndex)
      Write(theStream, theWriter, theData->XData->Value(anIndex));
  }
  theWriter->WriteString(theStream, 1002, "}");
}

void DxfFile_RWXData::Dump(std::ostream& theStream, const quorvane::handle<DxfSection_XData>& theData, const int theLevel)
{
  DxfFile_DumpTools::Groups(theStream, "Value", theData->Value, theLevel);
  const quorvane::handle<DxfSection_HSequenceOfXData>& aLists = theData->XData;
  if (DxfFile_DumpTools::OpenList(theStream, "XData", aLists.get(), aLists.IsNull() ? 0 : aLists->Length(), theLevel))
  {
    for (int anIndex = 1; anIndex <= aLists->Length(); ++anIndex)
    {
      theStream << "  {DxfSection_XData\n";
      Dump(theStream, aLists->Value(anIndex), theLevel - 1);
      theStream << "  }\n";
    }
    theStream << "}\n";
  }
}

void DxfFile_DumpTools::Integer(std::ostream& theStream, const char* theLabel, const int theValue)
{
  theStream << theLabel << ": \t" << theValue << "\n";
}

void DxfFile_DumpTools::Real(std::ostream& theStream, const char* theLabel, const double theValue)
{
  theStream << theLabel << ": \t" << theValue << "\n";
}

void DxfFile_DumpTools::Text(std::ostream& theStream, const char* theLabel, const quorvane::handle<TCollection_HAsciiString>& theText)
{
  if (!theText.IsNull())
    theStream << theLabel << ": \t\"" << theText->ToCString() << "\"\n";
}

void DxfFile_DumpTools::Point(std::ostream& theStream, const char* theLabel, const gp_XYZ& thePoint)
{
  theStream << theLabel << ": \t(" << thePoint.X() << ", " << thePoint.Y() << ", " << thePoint.Z() << ")\n";
}

void DxfFile_DumpTools::Point(std::ostream& theStream, const char* theLabel, const gp_XY& thePoint)
{
  theStream << theLabel << ": \t(" << thePoint.X() << ", " << thePoint.Y() << ")\n";
}

void DxfFile_DumpTools::Marker(std::ostream& theStream, const char* theLabel, const char* theMarker)
{
  theStream << theLabel << ": \t" << theMarker << "\n";
}

bool DxfFile_DumpTools::OpenList(std::ostream& theStream, const char* theLabel, const Standard_Transient* theList,
                                 const int theLength, const int theLevel)
{
  theStream << theLabel << ": \t";
  if (theList == nullptr)
  {
    theStream << "<NOT DEFINED>\n";
    return false;
  }
  if (theLevel < 1)
  {
    theStream << "{ [array of " << theLength << " items] }\n";
    return false;
  }
  theStream << "{\n";
  return true;
}

void DxfFile_DumpTools::Groups(std::ostream& theStream, const char* theLabel,
                               const quorvane::handle<DxfSection_HSequenceOfDxfGroup>& theGroups, const int theLevel)
{
  if (!OpenList(theStream, theLabel, theGroups.get(), theGroups.IsNull() ? 0 : theGroups->Length(), theLevel))
    return;
  for (int anIndex = 1; anIndex <= theGroups->Length(); ++anIndex)
  {
    const DxfSection_DxfGroup& aGroup = theGroups->Value(anIndex);
    theStream << "  {" << aGroup.GroupCode << ", " << (aGroup.GroupValue.IsNull() ? "" : aGroup.GroupValue->ToCString())
              << "}\n";
  }
  theStream << "}\n";
}

void DxfFile_DumpTools::Texts(std::ostream& theStream, const char* theLabel,
                              const quorvane::handle<TColStd_HSequenceOfHAsciiString>& theTexts, const int theLevel)
{
  if (!OpenList(theStream, theLabel, theTexts.get(), theTexts.IsNull() ? 0 : theTexts->Length(), theLevel))
    return;
  for (int anIndex = 1; anIndex <= theTexts->Length(); ++anIndex)
  {
    const quorvane::handle<TCollection_HAsciiString>& aText = theTexts->Value(anIndex);
    theStream << "  \"" << (aText.IsNull() ? "" : aText->ToCString()) << "\"\n";
  }
  theStream << "}\n";
}

void DxfFile_DumpTools::Reals(std::ostream& theStream, const char* theLabel,
                              const quorvane::handle<TColStd_HSequenceOfReal>& theValues, const int theLevel)
{
  if (!OpenList(theStream, theLabel, theValues.get(), theValues.IsNull() ? 0 : theValues->Length(), theLevel))
    return;
  for (int anIndex = 1; anIndex <= theValues->Length(); ++anIndex)
    theStream << theValues->Value(anIndex) << "\n";
  theStream << "}\n";
}

void DxfFile_DumpTools::Points(std::ostream& theStream, const char* theLabel,
                               const quorvane::handle<TColgp_HSequenceOfXYZ>& thePoints, const int theLevel)
{
  if (!OpenList(theStream, theLabel, thePoints.get(), thePoints.IsNull() ? 0 : thePoints->Length(), theLevel))
    return;
  for (int anIndex = 1; anIndex <= thePoints->Length(); ++anIndex)
  {
    const gp_XYZ& aPoint = thePoints->Value(anIndex);
    theStream << "(" << aPoint.X() << ", " << aPoint.Y() << ", " << aPoint.Z() << ")\n";
  }
  theStream << "}\n";
}

void DxfFile_DumpTools::Points(std::ostream& theStream, const char* theLabel,
                               const quorvane::handle<TColgp_HSequenceOfXY>& thePoints, const int theLevel)
{
  if (!OpenList(theStream, theLabel, thePoints.get(), thePoints.IsNull() ? 0 : thePoints->Length(), theLevel))
    return;
  for (int anIndex = 1; anIndex <= thePoints->Length(); ++anIndex)
    theStream << "(" << thePoints->Value(anIndex).X() << ", " << thePoints->Value(anIndex).Y() << ")\n";
  theStream << "}\n";
}

void DxfFile_DumpTools::Integers(std::ostream& theStream, const char* theLabel,
                                 const quorvane::handle<TColStd_HSequenceOfInteger>& theValues, const int theLevel)
{
  if (!OpenList(theStream, theLabel, theValues.get(), theValues.IsNull() ? 0 : theValues->Length(), theLevel))
    return;
  for (int anIndex = 1; anIndex <= theValues->Length(); ++anIndex)
    theStream << theValues->Value(anIndex) << "\n";
  theStream << "}\n";
}

void DxfFile_DumpTools::Records(std::ostream& theStream, const char* theLabel,
                                const quorvane::handle<DxfSection_HSequenceOfObject>& theRecords, const int theLevel)
{
  if (!OpenList(theStream, theLabel, theRecords.get(), theRecords.IsNull() ? 0 : theRecords->Length(), theLevel))
    return;
  for (int anIndex = 1; anIndex <= theRecords->Length(); ++anIndex)
  {
    const quorvane::handle<DxfSection_Object>& aRecord = theRecords->Value(anIndex);
    theStream << "  {" << (aRecord.IsNull() ? "<NULL>" : aRecord->DynamicType()->Name()) << "\n";
    DxfFile_RWObject::Dump(theStream, aRecord, theLevel - 1);
    theStream << "  }\n";
  }
  theStream << "}\n";
}

void DxfFile_DumpTools::Record(std::ostream& theStream, const char* theLabel, const char* theDeclared,
                               const quorvane::handle<DxfSection_Object>& theRecord, const int theLevel)
{
  theStream << theLabel << ": \t";
  if (theRecord.IsNull())
    theStream << "<NULL>\n";
  else if (theLevel < 1)
    theStream << "[" << theDeclared << "]\n";
  else
  {
    theStream << "{" << theRecord->DynamicType()->Name() << "\n";
    DxfFile_RWObject::Dump(theStream, theRecord, theLevel - 1);
    theStream << "  }\n";
  }
}
