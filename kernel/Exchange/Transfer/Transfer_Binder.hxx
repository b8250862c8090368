#ifndef Transfer_Binder_HeaderFile
#define Transfer_Binder_HeaderFile

#include <Interface_Check.hxx>
#include <Transfer_StatusExec.hxx>
#include <Transfer_StatusResult.hxx>

//! What a transfer process records for one start: the result (held by the
//! subclasses), the state of the transfer, and the check collecting its
//! fails and warnings. Binders may be chained: a start with several
//! results has one binder per result, the next ones reached through
//! NextResult.
class Transfer_Binder : public Standard_Transient
{
  QRV_DEFINE_RTTI(Transfer_Binder, Standard_Transient)
public:
  //! Takes the execution state of theOther when it is further on, and its
  //! messages.
  void Merge(const quorvane::handle<Transfer_Binder>& theOther);

  //! True when more than one binder of the chain holds a result.
  virtual Standard_Boolean IsMultiple() const;
  //! The type of the result (fixed by the binder's kind).
  virtual quorvane::handle<Standard_Type> ResultType() const = 0;
  virtual Standard_CString ResultTypeName() const = 0;

  //! Appends theNext at the end of the chain (nothing when it is this
  //! binder, null, or already in the chain).
  void AddResult(const quorvane::handle<Transfer_Binder>& theNext);
  const quorvane::handle<Transfer_Binder>& NextResult() const { return myNext; }

  Standard_Boolean HasResult() const { return myStatus != Transfer_StatusVoid; }
  //! Marks a defined result as handed out again.
  void SetAlreadyUsed();
  Transfer_StatusResult Status() const { return myStatus; }
  Transfer_StatusExec StatusExec() const { return myExecStatus; }
  void SetStatusExec(const Transfer_StatusExec theStatus) { myExecStatus = theStatus; }

  //! Messages about the transfer; they do not change the execution state.
  void AddFail(const Standard_CString theMessage, const Standard_CString theOriginal = "");
  void AddWarning(const Standard_CString theMessage, const Standard_CString theOriginal = "");
  const quorvane::handle<Interface_Check> Check() const { return myCheck; }
  quorvane::handle<Interface_Check> CCheck() { return myCheck; }

protected:
  Transfer_Binder();
  //! Called by subclasses when they get a result: status defined,
  //! execution done.
  void SetResultPresent();
  //! Removes theNext from the chain that follows this binder.
  void CutResult(const quorvane::handle<Transfer_Binder>& theNext);

private:
  Transfer_StatusResult myStatus;
  Transfer_StatusExec myExecStatus;
  quorvane::handle<Interface_Check> myCheck;
  quorvane::handle<Transfer_Binder> myNext;
};

#endif
