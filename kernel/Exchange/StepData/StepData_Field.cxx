#include <StepData_Field.hxx>

#include <StepData_Blocks.pxx>

#include <Standard_OutOfRange.hxx>
#include <Standard_TypeMismatch.hxx>

#include <cstring>
#include <new>

struct StepData_Field::Typed
{
  TCollection_AsciiString Name;
  StepData_Field Value;
};

namespace
{
  bool isText(const StepData_ParamKind theKind)
  {
    return theKind == StepData_ParamKind_Text || theKind == StepData_ParamKind_Enum || theKind == StepData_ParamKind_Binary;
  }
}

StepData_Field& StepData_Field::operator=(const StepData_Field& theOther)
{
  if (this != &theOther)
  {
    // theOther may live inside this field's items: copy it out first.
    StepData_Field aCopy(theOther);
    clear(StepData_ParamKind_Unset);
    moveFrom(aCopy);
  }
  return *this;
}

StepData_Field& StepData_Field::operator=(StepData_Field&& theOther) noexcept
{
  if (this != &theOther)
  {
    StepData_Field aTaken;
    aTaken.moveFrom(theOther);
    clear(StepData_ParamKind_Unset);
    moveFrom(aTaken);
  }
  return *this;
}

void StepData_Field::moveFrom(StepData_Field& theOther) noexcept
{
  myKind = theOther.myKind;
  myIsInBlock = theOther.myIsInBlock;
  myCount = theOther.myCount;
  // The union's bytes, whichever member they hold.
  std::memcpy(static_cast<void*>(&myReal), static_cast<const void*>(&theOther.myReal), sizeof(myReal));
  theOther.myKind = StepData_ParamKind_Unset;
  theOther.myIsInBlock = false;
  theOther.myCount = 0;
  theOther.myInteger = 0;
}

void StepData_Field::copyFrom(const StepData_Field& theOther)
{
  switch (theOther.myKind)
  {
    case StepData_ParamKind_Integer: SetInteger(theOther.myInteger); return;
    case StepData_ParamKind_Real: SetReal(theOther.myReal); return;
    case StepData_ParamKind_Reference: SetEntity(theOther.Entity()); return;
    case StepData_ParamKind_Text:
    case StepData_ParamKind_Enum:
    case StepData_ParamKind_Binary: SetText(theOther.myKind, theOther.Text()); return;
    case StepData_ParamKind_List:
    {
      std::vector<StepData_Field> anItems(theOther.myItems, theOther.myItems + theOther.myCount);
      SetList(std::move(anItems));
      return;
    }
    case StepData_ParamKind_Typed: SetTyped(theOther.myTyped->Name, StepData_Field(theOther.myTyped->Value)); return;
    default: clear(theOther.myKind); return;
  }
}

Standard_Integer StepData_Field::Integer() const
{
  if (myKind != StepData_ParamKind_Integer)
    throw Standard_TypeMismatch("StepData_Field::Integer");
  return myInteger;
}

Standard_Real StepData_Field::Real() const
{
  if (myKind == StepData_ParamKind_Integer)
    return static_cast<Standard_Real>(myInteger);
  if (myKind != StepData_ParamKind_Real)
    throw Standard_TypeMismatch("StepData_Field::Real");
  return myReal;
}

const TCollection_AsciiString& StepData_Field::Text() const
{
  static const TCollection_AsciiString THE_EMPTY;
  if (myKind == StepData_ParamKind_Typed)
    return myTyped->Name;
  if (!isText(myKind))
    throw Standard_TypeMismatch("StepData_Field::Text");
  return myText != nullptr ? *myText : THE_EMPTY;
}

quorvane::handle<Standard_Transient> StepData_Field::Entity() const
{
  if (myKind != StepData_ParamKind_Reference)
    throw Standard_TypeMismatch("StepData_Field::Entity");
  return quorvane::handle<Standard_Transient>(myEntity);
}

const StepData_Field& StepData_Field::Item(const Standard_Integer theIndex) const
{
  if (theIndex < 1 || theIndex > NbItems())
    throw Standard_OutOfRange("StepData_Field::Item");
  return myKind == StepData_ParamKind_Typed ? myTyped->Value : myItems[theIndex - 1];
}

StepData_Field& StepData_Field::ChangeItem(const Standard_Integer theIndex)
{
  if (theIndex < 1 || theIndex > NbItems())
    throw Standard_OutOfRange("StepData_Field::ChangeItem");
  return myKind == StepData_ParamKind_Typed ? myTyped->Value : myItems[theIndex - 1];
}

void StepData_Field::release()
{
  switch (myKind)
  {
    case StepData_ParamKind_Reference:
      if (myEntity != nullptr && myEntity->DecrementRefCounter() == 0)
        myEntity->Delete();
      break;
    case StepData_ParamKind_Text:
    case StepData_ParamKind_Enum:
    case StepData_ParamKind_Binary:
      if (!myIsInBlock)
        delete myText;
      else if (myText != nullptr)
      {
        myText->~TCollection_AsciiString();
        StepData_Blocks::Release(myText);
      }
      break;
    case StepData_ParamKind_List:
      if (!myIsInBlock)
        delete[] myItems;
      else if (myItems != nullptr)
      {
        for (Standard_Integer anIndex = 0; anIndex < myCount; ++anIndex)
          myItems[anIndex].~StepData_Field();
        StepData_Blocks::Release(myItems);
      }
      break;
    case StepData_ParamKind_Typed: delete myTyped; break;
    default: break;
  }
}

void StepData_Field::SetInteger(const Standard_Integer theValue)
{
  clear(StepData_ParamKind_Integer);
  myInteger = theValue;
}

void StepData_Field::SetReal(const Standard_Real theValue)
{
  clear(StepData_ParamKind_Real);
  myReal = theValue;
}

void StepData_Field::SetText(const StepData_ParamKind theKind, const TCollection_AsciiString& theText)
{
  if (!isText(theKind))
    throw Standard_TypeMismatch("StepData_Field::SetText");
  TCollection_AsciiString* aText = theText.IsEmpty() ? nullptr : new TCollection_AsciiString(theText);
  clear(theKind);
  myText = aText;
}

void StepData_Field::SetText(const StepData_ParamKind theKind, TCollection_AsciiString&& theText)
{
  if (!isText(theKind))
    throw Standard_TypeMismatch("StepData_Field::SetText");
  TCollection_AsciiString* aText = theText.IsEmpty() ? nullptr : new TCollection_AsciiString(std::move(theText));
  clear(theKind);
  myText = aText;
}

void StepData_Field::SetEntity(const quorvane::handle<Standard_Transient>& theEntity)
{
  Standard_Transient* anEntity = theEntity.get();
  if (anEntity != nullptr)
    anEntity->IncrementRefCounter();
  clear(StepData_ParamKind_Reference);
  myEntity = anEntity;
}

void StepData_Field::SetList(std::vector<StepData_Field>&& theItems)
{
  MoveList(theItems.data(), static_cast<Standard_Integer>(theItems.size()));
}

void StepData_Field::MoveList(StepData_Field* theFirst, const Standard_Integer theCount)
{
  StepData_Field* anItems = theCount <= 0 ? nullptr : new StepData_Field[static_cast<size_t>(theCount)];
  for (Standard_Integer anIndex = 0; anIndex < theCount; ++anIndex)
    anItems[anIndex].moveFrom(theFirst[anIndex]);
  clear(StepData_ParamKind_List);
  myItems = anItems;
  myCount = theCount > 0 ? theCount : 0;
}

static_assert(alignof(StepData_Field) <= StepData_Blocks::THE_ALIGNMENT, "lists are cut at the blocks' alignment");
static_assert(alignof(TCollection_AsciiString) <= StepData_Blocks::THE_ALIGNMENT, "texts are cut at the blocks' alignment");

void StepData_Field::MoveList(StepData_Field* theFirst, const Standard_Integer theCount, StepData_Blocks& theBlocks)
{
  if (theCount <= 0)
  {
    MoveList(theFirst, theCount);
    return;
  }
  void* aRoom = theBlocks.Allocate(sizeof(StepData_Field) * static_cast<size_t>(theCount));
  if (aRoom == nullptr)
  {
    MoveList(theFirst, theCount);
    return;
  }
  StepData_Field* anItems = static_cast<StepData_Field*>(aRoom);
  for (Standard_Integer anIndex = 0; anIndex < theCount; ++anIndex)
    new (anItems + anIndex) StepData_Field(std::move(theFirst[anIndex]));
  clear(StepData_ParamKind_List);
  myItems = anItems;
  myCount = theCount;
  myIsInBlock = true;
}

void StepData_Field::SetText(const StepData_ParamKind theKind, const char* theText, const size_t theLength,
                             StepData_Blocks& theBlocks)
{
  if (!isText(theKind))
    throw Standard_TypeMismatch("StepData_Field::SetText");
  if (theLength == 0)
  {
    clear(theKind);
    myText = nullptr;
    return;
  }
  void* aRoom = theBlocks.Allocate(sizeof(TCollection_AsciiString));
  if (aRoom == nullptr)
  {
    SetText(theKind, TCollection_AsciiString(theText, static_cast<Standard_Integer>(theLength)));
    return;
  }
  TCollection_AsciiString* aText = nullptr;
  try
  {
    aText = new (aRoom) TCollection_AsciiString(theText, static_cast<Standard_Integer>(theLength));
  }
  catch (...)
  {
    StepData_Blocks::Release(aRoom);
    throw;
  }
  clear(theKind);
  myText = aText;
  myIsInBlock = true;
}

void StepData_Field::SetTyped(const TCollection_AsciiString& theType, StepData_Field&& theValue)
{
  // The value is moved out before clear() frees the items it may live in.
  Typed* aTyped = new Typed{ theType, std::move(theValue) };
  clear(StepData_ParamKind_Typed);
  myTyped = aTyped;
  myCount = 1;
}
