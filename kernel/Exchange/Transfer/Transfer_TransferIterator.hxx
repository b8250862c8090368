#ifndef Transfer_TransferIterator_HeaderFile
#define Transfer_TransferIterator_HeaderFile

#include <Interface_Check.hxx>
#include <NCollection_Sequence.hxx>
#include <Transfer_Binder.hxx>

#include <vector>

//! A list of binders (results of a transfer process) to walk, with
//! selections by binder type, result type, uniqueness or rank; the items
//! not selected are skipped by Start/More/Next.
class Transfer_TransferIterator
{
public:
  Transfer_TransferIterator();
  virtual ~Transfer_TransferIterator() {}

  //! Appends a binder (selected).
  void AddItem(const quorvane::handle<Transfer_Binder>& theBinder);

  //! Keeps (or drops) the items whose binder is of theType (or derived).
  void SelectBinder(const quorvane::handle<Standard_Type>& theType, const Standard_Boolean theToKeep);
  //! Keeps (or drops) the items whose result is of theType (or derived).
  void SelectResult(const quorvane::handle<Standard_Type>& theType, const Standard_Boolean theToKeep);
  //! Keeps (or drops) the items with a single result.
  void SelectUnique(const Standard_Boolean theToKeep);
  //! Selects (or not) item theNum, whatever it was.
  void SelectItem(const Standard_Integer theNum, const Standard_Boolean theToKeep);

  //! Number of selected items.
  Standard_Integer Number() const;
  void Start();
  Standard_Boolean More();
  void Next();
  //! The current binder; Standard_NoSuchObject when More() is false.
  const quorvane::handle<Transfer_Binder>& Value() const;

  Standard_Boolean HasResult() const { return Value()->HasResult(); }
  Standard_Boolean HasUniqueResult() const;
  quorvane::handle<Standard_Type> ResultType() const;
  //! True when the current result is a transient object.
  Standard_Boolean HasTransientResult() const;
  //! The current transient result; Standard_NoSuchObject when there is none.
  const quorvane::handle<Standard_Transient>& TransientResult() const;
  Transfer_StatusExec Status() const { return Value()->StatusExec(); }
  Standard_Boolean HasFails() const { return Value()->Check()->HasFailed(); }
  Standard_Boolean HasWarnings() const { return Value()->Check()->HasWarnings(); }
  const quorvane::handle<Interface_Check> Check() const { return Value()->Check(); }

protected:
  //! The rank (1..) of the current item in the whole list.
  Standard_Integer currentRank() const { return myCurrent; }
  Standard_Integer nbItems() const { return myItems.Length(); }

private:
  NCollection_Sequence<quorvane::handle<Transfer_Binder>> myItems;
  std::vector<char> mySelected;
  Standard_Integer myCurrent;
};

#endif
