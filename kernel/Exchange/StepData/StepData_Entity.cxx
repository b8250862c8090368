#include <StepData_Entity.hxx>

#include <StepData_Blocks.pxx>

#include <Standard_OutOfRange.hxx>

#include <cstring>
#include <new>

static_assert(alignof(StepData_Entity) <= StepData_Blocks::THE_ALIGNMENT, "entities are cut at the blocks' alignment");

StepData_Entity* StepData_Entity::New(StepData_Blocks& theBlocks)
{
  void* aRoom = theBlocks.Allocate(sizeof(StepData_Entity));
  if (aRoom == nullptr)
    return new StepData_Entity();
  StepData_Entity* anEntity = new (aRoom) StepData_Entity();
  anEntity->myIsInBlock = true;
  return anEntity;
}

void StepData_Entity::Delete() const
{
  if (!myIsInBlock)
  {
    delete this;
    return;
  }
  this->~StepData_Entity();
  StepData_Blocks::Release(this);
}

const StepData_Entity::Part& StepData_Entity::PartValue(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > myNbParts)
    throw Standard_OutOfRange("StepData_Entity::PartValue");
  return theIndex == 1 ? myFirst : myOthers[static_cast<size_t>(theIndex - 2)];
}

StepData_Entity::Part& StepData_Entity::ChangePart(const Standard_Integer theIndex)
{
  if (theIndex < 1 || theIndex > myNbParts)
    throw Standard_OutOfRange("StepData_Entity::ChangePart");
  return theIndex == 1 ? myFirst : myOthers[static_cast<size_t>(theIndex - 2)];
}

const TCollection_AsciiString& StepData_Entity::Type() const
{
  return myFirst.Type;
}

const StepData_Entity::Part* StepData_Entity::FindPart(const Standard_CString theType) const
{
  for (Standard_Integer anIndex = 1; anIndex <= myNbParts; ++anIndex)
  {
    const Part& aPart = PartValue(anIndex);
    if (std::strcmp(aPart.Type.ToCString(), theType) == 0)
      return &aPart;
  }
  return nullptr;
}

StepData_Entity::Part& StepData_Entity::AddPart(const TCollection_AsciiString& theType)
{
  if (myNbParts == 0)
  {
    myFirst = Part{ theType, {} };
    myNbParts = 1;
    return myFirst;
  }
  // Complex instances are rare and short: the array grows by one.
  std::unique_ptr<Part[]> anOthers(new Part[static_cast<size_t>(myNbParts)]);
  for (Standard_Integer anIndex = 0; anIndex + 1 < myNbParts; ++anIndex)
    anOthers[static_cast<size_t>(anIndex)] = std::move(myOthers[static_cast<size_t>(anIndex)]);
  Part& aPart = anOthers[static_cast<size_t>(myNbParts - 1)];
  aPart.Type = theType;
  myOthers = std::move(anOthers);
  ++myNbParts;
  return aPart;
}

void StepData_Entity::SetParts(std::vector<Part>&& theParts)
{
  // Moved out first: the parts given may hold the last references to parts
  // of this entity, freed below.
  std::vector<Part> aParts = std::move(theParts);
  myFirst = aParts.empty() ? Part() : std::move(aParts.front());
  myOthers.reset(aParts.size() > 1 ? new Part[aParts.size() - 1] : nullptr);
  for (size_t anIndex = 1; anIndex < aParts.size(); ++anIndex)
    myOthers[anIndex - 1] = std::move(aParts[anIndex]);
  myNbParts = static_cast<Standard_Integer>(aParts.size());
}

void StepData_Entity::SetSimple(TCollection_AsciiString&& theType, StepData_Fields&& theFields)
{
  myFirst.Type = std::move(theType);
  myFirst.Fields = std::move(theFields);
  myOthers.reset();
  myNbParts = 1;
}
