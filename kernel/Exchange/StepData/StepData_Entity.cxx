#include <StepData_Entity.hxx>

#include <Standard_OutOfRange.hxx>

#include <cstring>

const StepData_Entity::Part& StepData_Entity::PartValue(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbParts())
    throw Standard_OutOfRange("StepData_Entity::PartValue");
  return myParts[static_cast<size_t>(theIndex - 1)];
}

StepData_Entity::Part& StepData_Entity::ChangePart(const Standard_Integer theIndex)
{
  if (theIndex < 1 || theIndex > NbParts())
    throw Standard_OutOfRange("StepData_Entity::ChangePart");
  return myParts[static_cast<size_t>(theIndex - 1)];
}

const TCollection_AsciiString& StepData_Entity::Type() const
{
  static const TCollection_AsciiString THE_NONE;
  return myParts.empty() ? THE_NONE : myParts.front().Type;
}

const StepData_Entity::Part* StepData_Entity::FindPart(const Standard_CString theType) const
{
  for (const Part& aPart : myParts)
    if (std::strcmp(aPart.Type.ToCString(), theType) == 0)
      return &aPart;
  return nullptr;
}

StepData_Entity::Part& StepData_Entity::AddPart(const TCollection_AsciiString& theType)
{
  myParts.push_back(Part{ theType, {} });
  return myParts.back();
}
