#include <Interface_EntityIterator.hxx>

#include <Standard_NoSuchObject.hxx>

namespace
{
  //! The list of every iterator that has no item yet: iterators are made by
  //! the million (one per entity when a graph is built) and most stay
  //! empty. It is never added to; the first item gives an iterator a list
  //! of its own.
  const quorvane::handle<TColStd_HSequenceOfTransient>& emptyList()
  {
    static const quorvane::handle<TColStd_HSequenceOfTransient> THE_LIST = new TColStd_HSequenceOfTransient();
    return THE_LIST;
  }
}

Interface_EntityIterator::Interface_EntityIterator()
: myList(emptyList()),
  myCurrent(0)
{
}

Interface_EntityIterator::Interface_EntityIterator(const quorvane::handle<TColStd_HSequenceOfTransient>& theList)
: myList(new TColStd_HSequenceOfTransient()),
  myCurrent(0)
{
  AddList(theList);
}

void Interface_EntityIterator::AddList(const quorvane::handle<TColStd_HSequenceOfTransient>& theList)
{
  if (theList.IsNull())
    return;
  for (Standard_Integer i = 1; i <= theList->Length(); ++i)
    AddItem(theList->Value(i));
}

void Interface_EntityIterator::AddItem(const quorvane::handle<Standard_Transient>& theEntity)
{
  if (theEntity.IsNull())
    return;
  if (myList == emptyList())
    myList = new TColStd_HSequenceOfTransient();
  myList->Append(theEntity);
}

void Interface_EntityIterator::GetOneItem(const quorvane::handle<Standard_Transient>& theEntity)
{
  if (theEntity.IsNull())
    return;
  for (Standard_Integer i = 1; i <= myList->Length(); ++i)
  {
    if (myList->Value(i) == theEntity)
      return;
  }
  if (myList == emptyList())
    myList = new TColStd_HSequenceOfTransient();
  myList->Append(theEntity);
}

void Interface_EntityIterator::SelectType(const quorvane::handle<Standard_Type>& theType,
                                          const Standard_Boolean theToKeep)
{
  quorvane::handle<TColStd_HSequenceOfTransient> aKept = new TColStd_HSequenceOfTransient();
  for (Standard_Integer i = 1; i <= myList->Length(); ++i)
  {
    const quorvane::handle<Standard_Transient>& anEnt = myList->Value(i);
    if (anEnt->IsKind(theType) == theToKeep)
      aKept->Append(anEnt);
  }
  myList = aKept;
  myCurrent = 0;
}

Standard_Integer Interface_EntityIterator::NbTyped(const quorvane::handle<Standard_Type>& theType) const
{
  Standard_Integer aNb = 0;
  for (Standard_Integer i = 1; i <= myList->Length(); ++i)
  {
    if (myList->Value(i)->IsKind(theType))
      ++aNb;
  }
  return aNb;
}

Interface_EntityIterator Interface_EntityIterator::Typed(const quorvane::handle<Standard_Type>& theType) const
{
  Interface_EntityIterator aTyped(myList);
  aTyped.SelectType(theType, Standard_True);
  return aTyped;
}

const quorvane::handle<Standard_Transient>& Interface_EntityIterator::Value() const
{
  if (!More())
    throw Standard_NoSuchObject("Interface_EntityIterator::Value");
  return myList->Value(myCurrent);
}

quorvane::handle<TColStd_HSequenceOfTransient> Interface_EntityIterator::Content() const
{
  quorvane::handle<TColStd_HSequenceOfTransient> aCopy = new TColStd_HSequenceOfTransient();
  for (Standard_Integer i = 1; i <= myList->Length(); ++i)
    aCopy->Append(myList->Value(i));
  return aCopy;
}
