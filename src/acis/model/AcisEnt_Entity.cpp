#include "AcisEnt_Entity.h"

#include "AcisEnt_Attrib.h"
#include "AcisEnt_SubTransObject.h"

#include <AcisEnt_Reader.h>
#include <AcisEnt_Writer.h>

#include <Interface_EntityIterator.hxx>
#include <NCollection_Map.hxx>

const quorvane::handle<AcisEnt_SubTransObject>& AcisEnt_AcisObject::GetSubtype() const
{
  static const quorvane::handle<AcisEnt_SubTransObject> THE_NONE;
  return THE_NONE;
}

bool AcisEnt_SubTransObject::SetData(AcisEnt_Reader& theReader)
{
  if (RecordLine() == 0)
    SetRecordLine(theReader.Line());
  setObjectType(AcisAbs_SubTrans);
  return true;
}

AcisEnt_Entity::AcisEnt_Entity() = default;

AcisEnt_Entity::~AcisEnt_Entity() = default;

void AcisEnt_Entity::SetAttribute(const quorvane::handle<AcisEnt_Attrib>& theAttribute)
{
  myAttribute = theAttribute;
}

bool AcisEnt_Entity::failWith(AcisEnt_Reader& theReader, const char* theMessage)
{
  theReader.InterfaceCheck(this)->AddFail(theMessage);
  return false;
}

void AcisEnt_Entity::warnWith(AcisEnt_Reader& theReader, const char* theMessage)
{
  theReader.InterfaceCheck(this)->AddWarning(theMessage);
}

bool AcisEnt_Entity::SetData(AcisEnt_Reader& theReader)
{
  if (RecordLine() == 0)
    SetRecordLine(theReader.Line());
  if (!myIsRecord)
  {
    SetValid(true);
    return true;
  }
  SetValid(false);
  if (!theReader.ToPointer(myAttributeIndex))
    return false;
  if (theReader.Version() >= 700 && !theReader.ToInteger(myHistory))
    return false;
  SetValid(true);
  return true;
}

void AcisEnt_Entity::GetData(AcisEnt_Writer& theWriter) const
{
  if (!myIsRecord)
    return;
  const bool isExact = DynamicType() == AcisEnt_Entity::get_type_descriptor();
  if (isExact)
    theWriter.FirstKeyword("entity", false);
  theWriter.AddPointer(myAttributeIndex);
  if (theWriter.Version() >= 700)
    theWriter.AddInteger(myHistory);
  if (isExact)
    theWriter.AddTerminator();
}

void AcisEnt_Entity::SetPointers(const RecordMap& theRecords, const int theOffset)
{
  AcisEnt_Reader::SetPointer(theRecords, theOffset, myAttributeIndex, myAttribute);
}

void AcisEnt_Entity::SetReferences(int& /*theCounter*/)
{
  if (!myAttribute.IsNull())
    myAttributeIndex = AcisEnt_DataConv::GetReference(myAttribute);
}

void AcisEnt_Entity::NullifyPointers()
{
  myAttribute.Nullify();
}

void AcisEnt_Entity::FillShared(Interface_EntityIterator& theIterator) const
{
  // A chain that loops back on itself ends at the first repeat.
  NCollection_Map<const Standard_Transient*> aVisited;
  for (quorvane::handle<AcisEnt_Attrib> anAttrib = myAttribute; !anAttrib.IsNull(); anAttrib = anAttrib->Next())
  {
    if (!aVisited.Add(anAttrib.get()))
      break;
    if (anAttrib.get() != this)
      theIterator.AddItem(anAttrib);
  }
}

bool AcisEnt_Attrib::SetData(AcisEnt_Reader& theReader)
{
  if (!AcisEnt_Entity::SetData(theReader))
    return false;
  SetValid(false);
  if (!theReader.ToPointer(myNextIndex) || !theReader.ToPointer(myPreviousIndex) || !theReader.ToPointer(myOwnerIndex))
    return false;
  const int aVersion = theReader.Version();
  myExtra.clear();
  if (aVersion >= 1600 && aVersion <= 21199)
  {
    const int aCount = aVersion >= 2300 && aVersion <= 2700 ? 1 : 18;
    for (int anIndex = 0; anIndex < aCount; ++anIndex)
    {
      int aValue = 0;
      if (!theReader.ToInteger(aValue))
        return false;
      myExtra.push_back(aValue);
    }
  }
  SetValid(true);
  return true;
}

void AcisEnt_Attrib::GetData(AcisEnt_Writer& theWriter) const
{
  theWriter.FirstKeyword(SatId(), true);
  AcisEnt_Entity::GetData(theWriter);
  theWriter.AddPointer(myNextIndex);
  theWriter.AddPointer(myPreviousIndex);
  theWriter.AddPointer(myOwnerIndex);
  // The integers that a reader of these versions expects: as read, or 0.
  const int aVersion = theWriter.Version();
  if (aVersion >= 1600 && aVersion <= 21199)
  {
    const size_t aCount = aVersion >= 2300 && aVersion <= 2700 ? 1 : 18;
    for (size_t anIndex = 0; anIndex < aCount; ++anIndex)
      theWriter.AddInteger(anIndex < myExtra.size() ? myExtra[anIndex] : 0);
  }
  endIf(theWriter, AcisAbs_Attrib);
}

void AcisEnt_Attrib::endIf(AcisEnt_Writer& theWriter, const AcisAbs_ObjectNum theType) const
{
  if (ObjectType() == theType)
    theWriter.AddTerminator();
}

void AcisEnt_Attrib::SetPointers(const RecordMap& theRecords, const int theOffset)
{
  if (!IsValid())
    return;
  AcisEnt_Entity::SetPointers(theRecords, theOffset);
  AcisEnt_Reader::SetPointer(theRecords, theOffset, myNextIndex, myNext);
  AcisEnt_Reader::SetPointer(theRecords, theOffset, myPreviousIndex, myPrevious);
  AcisEnt_Reader::SetPointer(theRecords, theOffset, myOwnerIndex, myOwner);
}

void AcisEnt_Attrib::SetReferences(int& theCounter)
{
  AcisEnt_Entity::SetReferences(theCounter);
  // Indices that never resolved stay as read.
  if (!myNext.IsNull())
    myNextIndex = AcisEnt_DataConv::GetReference(myNext);
  if (!myPrevious.IsNull())
    myPreviousIndex = AcisEnt_DataConv::GetReference(myPrevious);
  if (!myOwner.IsNull())
    myOwnerIndex = AcisEnt_DataConv::GetReference(myOwner);
}

void AcisEnt_Attrib::NullifyPointers()
{
  AcisEnt_Entity::NullifyPointers();
  myNext.Nullify();
  myPrevious.Nullify();
  myOwner.Nullify();
}
