#ifndef Transfer_IteratorOfProcess_HeaderFile
#define Transfer_IteratorOfProcess_HeaderFile

#include <Standard_NoSuchObject.hxx>
#include <Transfer_TransferIterator.hxx>

//! The results of a transfer process with, when asked for, the start of
//! each result. TheStart is the kind of start of the process.
template <class TheStart>
class Transfer_IteratorOfProcess : public Transfer_TransferIterator
{
public:
  //! theWithStarts: the starts are kept with the binders.
  explicit Transfer_IteratorOfProcess(const Standard_Boolean theWithStarts)
  : myWithStarts(theWithStarts) {}

  //! Appends a binder without start.
  void Add(const quorvane::handle<Transfer_Binder>& theBinder)
  {
    if (myWithStarts)
      throw Standard_NoSuchObject("Transfer_IteratorOfProcess : Add, start required");
    AddItem(theBinder);
  }
  //! Appends a binder with its start (the start is dropped when starts are not kept).
  void Add(const quorvane::handle<Transfer_Binder>& theBinder, const TheStart& theStart)
  {
    AddItem(theBinder);
    if (myWithStarts)
      myStarts.Append(theStart);
  }

  //! Keeps (or drops) the items whose start is in theList.
  template <class TheList>
  void Filter(const TheList& theList, const Standard_Boolean theToKeep = Standard_True)
  {
    if (!myWithStarts)
      return;
    for (Standard_Integer i = 1; i <= myStarts.Length(); ++i)
    {
      Standard_Boolean isIn = Standard_False;
      for (Standard_Integer j = 1; j <= theList.Length() && !isIn; ++j)
        isIn = theList.Value(j) == myStarts.Value(i);
      if (isIn != theToKeep)
        SelectItem(i, Standard_False);
    }
  }

  Standard_Boolean HasStarting() const { return myWithStarts; }
  //! The start of the current item; Standard_NoSuchObject without starts.
  const TheStart& Starting() const
  {
    if (!myWithStarts || currentRank() < 1 || currentRank() > myStarts.Length())
      throw Standard_NoSuchObject("Transfer_IteratorOfProcess : Starting");
    return myStarts.Value(currentRank());
  }

private:
  Standard_Boolean myWithStarts;
  NCollection_Sequence<TheStart> myStarts;
};

#endif
