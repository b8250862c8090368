#include "AcisGeom_GeomObject.h"

#include "AcisEnt_Pointer.h"
#include "AcisGeom_Records.h"

#include <AcisEnt_Writer.h>

#include <Interface_EntityIterator.hxx>

namespace
{
  bool hasPatternFields(const int theVersion) { return theVersion >= 700; }
  bool isPlainPattern(const int theVersion) { return theVersion >= 2300 && theVersion <= 2900; }
  bool hasDroppedPointer(const int theVersion) { return theVersion >= 1001 && theVersion <= 20799; }
}

AcisGeom_GeomObject::AcisGeom_GeomObject()
: myPatternIndex(-1),
  myPatternInteger(0)
{
}

AcisGeom_GeomObject::~AcisGeom_GeomObject() = default;

bool AcisGeom_GeomObject::SetData(AcisEnt_Reader& theReader)
{
  myList.clear();
  if (!AcisEnt_Entity::SetData(theReader))
    return false;
  if (!IsRecord())
    return true;
  SetValid(false);
  const int aVersion = theReader.Version();
  if (hasPatternFields(aVersion))
  {
    const bool isRead = isPlainPattern(aVersion) ? theReader.ToInteger(myPatternIndex) : theReader.ToPointer(myPatternIndex);
    if (!isRead)
      return failWith(theReader, "cannot read pPattern in AcisGeom_GeomObject");
    if (myPatternIndex != -1)
    {
      int aLength = 0;
      if (!theReader.ToInteger(aLength))
        return failWith(theReader, "cannot read list length in AcisGeom_GeomObject");
      if (!theReader.ToInteger(myPatternInteger))
        return failWith(theReader, "cannot read integer in AcisGeom_GeomObject");
      if (aLength > 0)
      {
        bool aFlag = false;
        if (!theReader.ToBoolean(aFlag, "T", "F"))
          return failWith(theReader, "cannot read Boolean in AcisGeom_GeomObject");
        // Each value is read before it is kept: a length the record cannot hold fails at its end.
        for (int anIndex = 0; anIndex < aLength; ++anIndex)
        {
          int aValue = 0;
          if (!theReader.ToPointer(aValue))
            return failWith(theReader, "cannot read pointer in AcisGeom_GeomObject");
          myList.push_back(aValue);
        }
      }
    }
  }
  if (hasDroppedPointer(aVersion))
  {
    int aDropped = 0;
    if (!theReader.ToPointer(aDropped))
      return failWith(theReader, "cannot read pointer in AcisGeom_GeomObject");
  }
  SetValid(true);
  return true;
}

void AcisGeom_GeomObject::GetData(AcisEnt_Writer& theWriter) const
{
  AcisEnt_Entity::GetData(theWriter);
  if (!IsRecord())
    return;
  const int aVersion = theWriter.Version();
  if (hasPatternFields(aVersion))
  {
    if (isPlainPattern(aVersion))
      theWriter.AddInteger(myPatternIndex);
    else
      theWriter.AddPointer(myPatternIndex);
    if (myPatternIndex != -1)
    {
      theWriter.AddInteger(static_cast<int>(myList.size()));
      theWriter.AddInteger(0);
      if (!myList.empty())
      {
        theWriter.AddBoolean(false, "T", "F");
        theWriter.AddNewLine(false);
        for (const int aValue : myList)
          theWriter.AddPointer(aValue);
      }
    }
  }
  if (hasDroppedPointer(aVersion))
    theWriter.AddPointer(-1);
}

void AcisGeom_GeomObject::SetPointers(const RecordMap& theRecords, const int theOffset)
{
  if (!IsValid())
    return;
  AcisEnt_Entity::SetPointers(theRecords, theOffset);
  SetValid(AcisEnt_Reader::SetPointer(theRecords, theOffset, myPatternIndex, myPattern));
}

void AcisGeom_GeomObject::SetReferences(int& theCounter)
{
  AcisEnt_Entity::SetReferences(theCounter);
  if (!myPattern.IsNull())
    myPatternIndex = AcisEnt_DataConv::GetReference(myPattern);
}

void AcisGeom_GeomObject::FillShared(Interface_EntityIterator& theIterator) const
{
  if (!myPattern.IsNull())
    theIterator.AddItem(myPattern);
  AcisEnt_Entity::FillShared(theIterator);
}
