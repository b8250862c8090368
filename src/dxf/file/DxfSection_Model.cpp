#include "DxfSection_Model.h"

#include "DxfSection.h"

#include <Interface_Check.hxx>
#include <Message_Messenger.hxx>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
  const char* const THE_SECTION_ORDER[] = { "HEADER",   "CLASSES", "TABLES",         "BLOCKS",
                                            "ENTITIES", "OBJECTS", "THUMBNAILIMAGE", "ACDSDATA" };
  const int THE_NB_SECTIONS = sizeof(THE_SECTION_ORDER) / sizeof(THE_SECTION_ORDER[0]);

  int sectionRank(const char* theName)
  {
    for (int aRank = 0; aRank < THE_NB_SECTIONS; ++aRank)
    {
      if (std::strcmp(THE_SECTION_ORDER[aRank], theName) == 0)
        return aRank;
    }
    return -1;
  }

  bool isNamed(const quorvane::handle<TCollection_HAsciiString>& theText, const char* theName)
  {
    return !theText.IsNull() && std::strcmp(theText->ToCString(), theName) == 0;
  }

  void send(const quorvane::handle<Message_Messenger>& theMessenger, const TCollection_AsciiString& theText)
  {
    theMessenger->Send(theText, Message_Info, Standard_False);
  }

  void endLine(const quorvane::handle<Message_Messenger>& theMessenger)
  {
    theMessenger->Send("", Message_Info, Standard_True);
  }
}

DxfSection_Model::DxfSection_Model()
: FileRecord(new DxfSection_DxfFile())
{
}

quorvane::handle<DxfSection_Section> DxfSection_Model::FindSection(const char* theName, const bool theToCreate)
{
  if (FileRecord->Sections.IsNull())
  {
    if (!theToCreate)
      return nullptr;
    FileRecord->Sections = new DxfSection_HSequenceOfObject();
  }
  const int aRank = sectionRank(theName);
  if (aRank < 0)
    return nullptr;
  DxfSection_HSequenceOfObject& aSections = *FileRecord->Sections;
  int aStop = aSections.Length() + 1;
  for (int anIndex = 1; anIndex <= aSections.Length(); ++anIndex)
  {
    const quorvane::handle<DxfSection_Section> aSection = quorvane::handle<DxfSection_Section>::DownCast(aSections.Value(anIndex));
    if (aSection.IsNull() || aSection->Name.IsNull())
      continue;
    if (isNamed(aSection->Name, theName))
      return aSection;
    if (sectionRank(aSection->Name->ToCString()) > aRank)
    {
      aStop = anIndex;
      break;
    }
  }
  if (!theToCreate)
    return nullptr;
  quorvane::handle<DxfSection_Section> aSection = new DxfSection_Section();
  aSection->Name = new TCollection_HAsciiString(theName);
  if (aStop > aSections.Length())
    aSections.Append(aSection);
  else
    aSections.InsertBefore(aStop, aSection);
  AddEntity(aSection);
  return aSection;
}

quorvane::handle<DxfSection_Table> DxfSection_Model::FindTable(const char* theName, const bool theToCreate)
{
  const quorvane::handle<DxfSection_Section> aSection = FindSection("TABLES", theToCreate);
  if (aSection.IsNull())
    return nullptr;
  if (aSection->Objects.IsNull())
  {
    if (!theToCreate)
      return nullptr;
    aSection->Objects = new DxfSection_HSequenceOfObject();
  }
  DxfSection_HSequenceOfObject& aTables = *aSection->Objects;
  const bool isLayer = std::strcmp(theName, "LAYER") == 0;
  int aLineTypes = 0;
  for (int anIndex = 1; anIndex <= aTables.Length(); ++anIndex)
  {
    const quorvane::handle<DxfSection_Table> aTable = quorvane::handle<DxfSection_Table>::DownCast(aTables.Value(anIndex));
    if (aTable.IsNull() || aTable->Name.IsNull())
      continue;
    if (isNamed(aTable->Name, theName))
      return aTable;
    if (isLayer && isNamed(aTable->Name, "LTYPE"))
      aLineTypes = anIndex;
  }
  if (!theToCreate)
    return nullptr;
  quorvane::handle<DxfSection_Table> aTable = new DxfSection_Table();
  aTable->Name = new TCollection_HAsciiString(theName);
  if (aLineTypes > 0 && aLineTypes < aTables.Length())
    aTables.InsertAfter(aLineTypes, aTable);
  else
    aTables.Append(aTable);
  AddEntity(aTable);
  return aTable;
}

quorvane::handle<DxfSection_Block> DxfSection_Model::FindBlock(const char* theName) const
{
  for (int anIndex = 1; anIndex <= NbEntities(); ++anIndex)
  {
    const quorvane::handle<DxfSection_Block> aBlock = quorvane::handle<DxfSection_Block>::DownCast(Value(anIndex));
    if (!aBlock.IsNull() && isNamed(aBlock->BlockName1, theName))
      return aBlock;
  }
  return nullptr;
}

quorvane::handle<DxfSection_HandledObject> DxfSection_Model::FindByHandle(const int theHandle) const
{
  const quorvane::handle<DxfSection_HandledObject>* aFound = HandleMap.Seek(theHandle);
  return aFound != nullptr ? *aFound : nullptr;
}

void DxfSection_Model::UpdateEntities()
{
  if (FileRecord->Sections.IsNull())
    return;
  // Depth first, with a stack of its own: containers may nest deeper than
  // the call stack should.
  std::vector<quorvane::handle<DxfSection_Object>> aStack;
  for (int anIndex = FileRecord->Sections->Length(); anIndex >= 1; --anIndex)
    aStack.push_back(FileRecord->Sections->Value(anIndex));
  while (!aStack.empty())
  {
    const quorvane::handle<DxfSection_Object> aRecord = aStack.back();
    aStack.pop_back();
    if (aRecord.IsNull())
      continue;
    AddEntity(aRecord);
    const quorvane::handle<DxfSection_HSequenceOfObject> aMembers = aRecord->GetSubObjects();
    if (aMembers.IsNull())
      continue;
    for (int anIndex = aMembers->Length(); anIndex >= 1; --anIndex)
      aStack.push_back(aMembers->Value(anIndex));
  }
  LayerMapBuilt = false;
}

void DxfSection_Model::Update()
{
  ClearEntities();
  LayerMapBuilt = false;
  if (FileRecord->Sections.IsNull())
    return;
  for (int anIndex = 1; anIndex <= FileRecord->Sections->Length(); ++anIndex)
  {
    if (!FileRecord->Sections->Value(anIndex).IsNull())
      AddEntity(FileRecord->Sections->Value(anIndex));
  }
}

int DxfSection_Model::FileVersion()
{
  const int aVersion = VersionOf(FindVariable("$ACADVER", false));
  return aVersion != 0 ? aVersion : 1015;
}

int DxfSection_Model::VersionOf(const quorvane::handle<DxfSection_Variable>& theVariable)
{
  int aVersion = 0;
  if (theVariable.IsNull() || theVariable->Value.IsNull())
    return aVersion;
  for (int anIndex = 1; anIndex <= theVariable->Value->Length(); ++anIndex)
  {
    const DxfSection_DxfGroup& aGroup = theVariable->Value->Value(anIndex);
    if (aGroup.GroupCode == 1 && !aGroup.GroupValue.IsNull() && aGroup.GroupValue->Length() >= 3)
      aVersion = std::atoi(aGroup.GroupValue->ToCString() + 2);
  }
  return aVersion;
}

quorvane::handle<DxfSection_Layer> DxfSection_Model::FindLayer(const char* theName) const
{
  for (int anIndex = 1; anIndex <= NbEntities(); ++anIndex)
  {
    const quorvane::handle<DxfSection_Layer> aLayer = quorvane::handle<DxfSection_Layer>::DownCast(Value(anIndex));
    if (!aLayer.IsNull() && !aLayer->Name.IsNull() && aLayer->Name->String().IsEqual(theName))
      return aLayer;
  }
  return nullptr;
}

quorvane::handle<DxfSection_Layer> DxfSection_Model::FindLayerUsingMap(const TCollection_AsciiString& theName)
{
  if (!LayerMapBuilt)
  {
    // A rebuild after new records only adds names not bound yet: the first
    // layer of a name keeps winning.
    for (int anIndex = 1; anIndex <= NbEntities(); ++anIndex)
    {
      const quorvane::handle<DxfSection_Layer> aLayer = quorvane::handle<DxfSection_Layer>::DownCast(Value(anIndex));
      if (!aLayer.IsNull() && !aLayer->Name.IsNull() && !LayerMap.IsBound(aLayer->Name->String()))
        LayerMap.Bind(aLayer->Name->String(), aLayer);
    }
    // Layer "0" always exists for the entities that name it; a drawing
    // without its entry gets a default one that is not a record of the file.
    if (!LayerMap.IsBound("0"))
      LayerMap.Bind("0", new DxfSection_Layer());
    LayerMapBuilt = true;
  }
  const quorvane::handle<DxfSection_Layer>* aFound = LayerMap.Seek(theName);
  return aFound != nullptr ? *aFound : nullptr;
}

quorvane::handle<DxfSection_Style> DxfSection_Model::FindStyleUsingMap(const TCollection_AsciiString& theName)
{
  if (!StyleMapBuilt)
  {
    for (int anIndex = 1; anIndex <= NbEntities(); ++anIndex)
    {
      const quorvane::handle<DxfSection_Style> aStyle = quorvane::handle<DxfSection_Style>::DownCast(Value(anIndex));
      if (aStyle.IsNull() || aStyle->Name.IsNull())
        continue;
      TCollection_AsciiString aKey = aStyle->Name->String();
      aKey.Capitalize();
      if (!StyleMap.IsBound(aKey))
        StyleMap.Bind(aKey, aStyle);
    }
    StyleMapBuilt = true;
  }
  TCollection_AsciiString aKey = theName;
  aKey.Capitalize();
  const quorvane::handle<DxfSection_Style>* aFound = StyleMap.Seek(aKey);
  return aFound != nullptr ? *aFound : nullptr;
}

void DxfSection_Model::AssignHandles()
{
  int aHighest = 100;
  bool isAssigned = false;
  for (int anIndex = 1; anIndex <= NbEntities(); ++anIndex)
  {
    const quorvane::handle<DxfSection_HandledObject> aRecord = quorvane::handle<DxfSection_HandledObject>::DownCast(Value(anIndex));
    if (aRecord.IsNull() || aRecord->Handle <= 0)
      continue;
    if (aRecord->Handle > aHighest)
      aHighest = aRecord->Handle;
    const quorvane::handle<DxfSection_HandledObject>* aHolder = HandleMap.Seek(aRecord->Handle);
    if (aHolder == nullptr)
      HandleMap.Bind(aRecord->Handle, aRecord);
    else if (*aHolder != aRecord)
      aRecord->Handle = -1;
  }
  for (int anIndex = 1; anIndex <= NbEntities(); ++anIndex)
  {
    const quorvane::handle<DxfSection_HandledObject> aRecord = quorvane::handle<DxfSection_HandledObject>::DownCast(Value(anIndex));
    if (aRecord.IsNull() || aRecord->Handle > 0)
      continue;
    if (aHighest == INT_MAX)
    {
      // Handles are 32-bit: past the last one a record stays without.
      quorvane::handle<Interface_Check> aCheck = GlobalCheck(true);
      aCheck->AddFail("No handle is left for a record: it keeps none", "");
      SetGlobalCheck(aCheck);
      continue;
    }
    aRecord->Handle = ++aHighest;
    HandleMap.Bind(aRecord->Handle, aRecord);
    isAssigned = true;
  }
  if (aHighest > 100 || isAssigned)
    SetVariable("$HANDSEED", 5, aHighest);
}

quorvane::handle<DxfSection_Variable> DxfSection_Model::FindVariable(const char* theName, const bool theToCreate)
{
  const quorvane::handle<DxfSection_Section> aSection = FindSection("HEADER", theToCreate);
  if (aSection.IsNull())
    return nullptr;
  if (aSection->Variables.IsNull())
  {
    if (!theToCreate)
      return nullptr;
    aSection->Variables = new DxfSection_HSequenceOfVariable();
  }
  quorvane::handle<DxfSection_Variable> aFound;
  for (int anIndex = 1; anIndex <= aSection->Variables->Length() && aFound.IsNull(); ++anIndex)
  {
    if (isNamed(aSection->Variables->Value(anIndex)->Name, theName))
      aFound = aSection->Variables->Value(anIndex);
  }
  if (aFound.IsNull())
  {
    if (!theToCreate)
      return nullptr;
    aFound = new DxfSection_Variable();
    aFound->Name = new TCollection_HAsciiString(theName);
    aSection->Variables->Append(aFound);
    AddEntity(aFound);
  }
  if (aFound->Value.IsNull())
    aFound->Value = new DxfSection_HSequenceOfDxfGroup();
  return aFound;
}

quorvane::handle<TCollection_HAsciiString> DxfSection_Model::GetVariableString(const char* theName)
{
  const quorvane::handle<DxfSection_Variable> aVariable = FindVariable(theName, false);
  if (aVariable.IsNull() || aVariable->Value->Length() != 1)
    return nullptr;
  return aVariable->Value->First().GroupValue;
}

quorvane::handle<DxfSection_Variable> DxfSection_Model::SetVariable(const char* theName, const DxfSection_DxfGroup& theGroup)
{
  const quorvane::handle<DxfSection_Variable> aVariable = FindVariable(theName, true);
  if (aVariable->Value->IsEmpty())
    aVariable->Value->Append(theGroup);
  else
    aVariable->Value->ChangeValue(1) = theGroup;
  return aVariable;
}

quorvane::handle<DxfSection_Variable> DxfSection_Model::SetVariable(const char* theName, const int theCode, const int theValue)
{
  return SetVariable(theName, DxfSection_DxfGroup(theCode, new TCollection_HAsciiString(theValue)));
}

quorvane::handle<DxfSection_Variable> DxfSection_Model::SetVariable(const char* theName, const int theCode, const char* theValue)
{
  return SetVariable(theName, DxfSection_DxfGroup(theCode, new TCollection_HAsciiString(theValue)));
}

quorvane::handle<DxfSection_Variable> DxfSection_Model::SetVariable(const char* theName, const int theCode, const double theValue)
{
  return SetVariable(theName, DxfSection_DxfGroup(theCode, new TCollection_HAsciiString(theValue)));
}

void DxfSection_Model::GetFromAnother(const quorvane::handle<Interface_InterfaceModel>& theOther)
{
  const quorvane::handle<DxfSection_Model> anOther = quorvane::handle<DxfSection_Model>::DownCast(theOther);
  if (!anOther.IsNull())
    FileRecord = anOther->FileRecord;
}

quorvane::handle<TCollection_HAsciiString> DxfSection_Model::StringLabel(const quorvane::handle<Standard_Transient>& theEntity) const
{
  TCollection_AsciiString aText;
  int aNbParts = 0;
  const auto addPart = [&](const TCollection_AsciiString& thePart) {
    if (!aText.IsEmpty())
      aText += ", ";
    aText += thePart;
    ++aNbParts;
  };
  const quorvane::handle<DxfSection_Variable> aVariable = quorvane::handle<DxfSection_Variable>::DownCast(theEntity);
  if (!aVariable.IsNull() && !aVariable->Name.IsNull())
    aText = TCollection_AsciiString("$") + aVariable->Name->ToCString();
  const quorvane::handle<DxfSection_HandledObject> aHandled = quorvane::handle<DxfSection_HandledObject>::DownCast(theEntity);
  if (!aHandled.IsNull() && aHandled->Handle != -1)
    addPart(TCollection_AsciiString("#") + DxfSection::HexToString(aHandled->Handle)->ToCString());
  const quorvane::handle<DxfSection_Section> aSection = quorvane::handle<DxfSection_Section>::DownCast(theEntity);
  if (!aSection.IsNull() && !aSection->Name.IsNull())
    addPart(aSection->Name->ToCString());
  const quorvane::handle<DxfSection_Table> aTable = quorvane::handle<DxfSection_Table>::DownCast(theEntity);
  if (!aTable.IsNull() && !aTable->Name.IsNull())
    addPart(aTable->Name->ToCString());
  const quorvane::handle<DxfSection_Class> aClass = quorvane::handle<DxfSection_Class>::DownCast(theEntity);
  if (!aClass.IsNull() && !aClass->DXFName.IsNull())
    addPart(aClass->DXFName->ToCString());
  const quorvane::handle<DxfSection_Block> aBlock = quorvane::handle<DxfSection_Block>::DownCast(theEntity);
  if (!aBlock.IsNull() && !aBlock->BlockName1.IsNull())
    addPart(aBlock->BlockName1->ToCString());
  if (aNbParts > 1)
    aText = TCollection_AsciiString("(") + aText + ")";
  return new TCollection_HAsciiString(aText);
}

void DxfSection_Model::PrintLabel(const quorvane::handle<Standard_Transient>& theEntity,
                                  const quorvane::handle<Message_Messenger>& theMessenger) const
{
  if (quorvane::handle<DxfSection_Object>::DownCast(theEntity).IsNull() || theMessenger.IsNull())
    return;
  send(theMessenger, StringLabel(theEntity)->String());
}

Standard_Integer DxfSection_Model::NextNumberForLabel(const Standard_CString theLabel, const Standard_Integer theLastNum,
                                                      const Standard_Boolean) const
{
  if (theLabel == nullptr)
    return 0;
  const char aKind = theLabel[0];
  const int aHandle = aKind == '#' ? DxfSection::StringToHex(theLabel + 1) : 0;
  for (int anIndex = theLastNum + 1; anIndex <= NbEntities(); ++anIndex)
  {
    const quorvane::handle<Standard_Transient>& anEntity = Value(anIndex);
    if (aKind == '#')
    {
      const quorvane::handle<DxfSection_HandledObject> aRecord = quorvane::handle<DxfSection_HandledObject>::DownCast(anEntity);
      if (!aRecord.IsNull() && aRecord->Handle == aHandle)
        return anIndex;
      continue;
    }
    if (aKind == '$' || aKind == '%')
    {
      const quorvane::handle<DxfSection_Variable> aVariable = quorvane::handle<DxfSection_Variable>::DownCast(anEntity);
      if (!aVariable.IsNull() && isNamed(aVariable->Name, theLabel + 1))
        return anIndex;
      continue;
    }
    const quorvane::handle<DxfSection_Section> aSection = quorvane::handle<DxfSection_Section>::DownCast(anEntity);
    const quorvane::handle<DxfSection_Table> aTable = quorvane::handle<DxfSection_Table>::DownCast(anEntity);
    const quorvane::handle<DxfSection_Class> aClass = quorvane::handle<DxfSection_Class>::DownCast(anEntity);
    const quorvane::handle<DxfSection_Block> aBlock = quorvane::handle<DxfSection_Block>::DownCast(anEntity);
    if ((!aSection.IsNull() && isNamed(aSection->Name, theLabel)) || (!aTable.IsNull() && isNamed(aTable->Name, theLabel))
        || (!aClass.IsNull() && isNamed(aClass->DXFName, theLabel))
        || (!aBlock.IsNull() && isNamed(aBlock->BlockName1, theLabel)))
      return anIndex;
  }
  return 0;
}

void DxfSection_Model::DumpHeader(const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer) const
{
  if (theMessenger.IsNull())
    return;
  if (!FileRecord->Comment.IsNull() && FileRecord->Comment->Length() > 0)
  {
    send(theMessenger, "        **  COMMENTS :");
    endLine(theMessenger);
    for (int anIndex = 1; anIndex <= FileRecord->Comment->Length(); ++anIndex)
    {
      send(theMessenger, FileRecord->Comment->Value(anIndex)->String());
      endLine(theMessenger);
    }
    send(theMessenger, "        **");
    endLine(theMessenger);
  }
  DxfSection_Model* aThis = const_cast<DxfSection_Model*>(this); // the look-ups create nothing
  const quorvane::handle<TCollection_HAsciiString> aVersion = aThis->GetVariableString("$ACADVER");
  if (!aVersion.IsNull())
  {
    static const struct { const char* Code; const char* Text; } THE_VERSIONS[] = {
      { "AC1003", "previous to DXF-R10" }, { "AC1006", "DXF-R10" },  { "AC1008", "DXF-R11 (?)" },
      { "AC1009", "DXF-R11/R12" },         { "AC1012", "DXF-R13" },  { "AC1014", "DXF-R14" },
      { "AC1015", "DXF-2000/2000i" },
    };
    const char* aText = " (unknown)";
    for (const auto& aRow : THE_VERSIONS)
    {
      if (isNamed(aVersion, aRow.Code))
        aText = aRow.Text;
    }
    send(theMessenger, TCollection_AsciiString("        Version Code : ") + aVersion->ToCString() + " i.e. " + aText);
    endLine(theMessenger);
  }
  const quorvane::handle<TCollection_HAsciiString> aMeasurement = aThis->GetVariableString("$MEASUREMENT");
  if (!aMeasurement.IsNull())
  {
    const bool isInteger = aMeasurement->IsIntegerValue();
    if (isInteger && aMeasurement->IntegerValue() == 1)
      send(theMessenger, "        Measurement Unit : Metric  i.e. MM");
    else if (isInteger && aMeasurement->IntegerValue() == 0)
      send(theMessenger, "        Measurement Unit : English i.e. INCH");
    else
      send(theMessenger, "        Measurement Unit unknown, assumed Metric i.e. MM");
    endLine(theMessenger);
  }
}
