#ifndef Transfer_TransientListBinder_HeaderFile
#define Transfer_TransientListBinder_HeaderFile

#include <TColStd_HSequenceOfTransient.hxx>
#include <Transfer_Binder.hxx>

//! A binder whose result is a list of transient objects (a start that
//! became several objects of one kind).
class Transfer_TransientListBinder : public Transfer_Binder
{
  QRV_DEFINE_RTTI(Transfer_TransientListBinder, Transfer_Binder)
public:
  Transfer_TransientListBinder();
  explicit Transfer_TransientListBinder(const quorvane::handle<TColStd_HSequenceOfTransient>& theList);

  //! True with more than one object.
  Standard_Boolean IsMultiple() const override { return myList->Length() > 1; }
  quorvane::handle<Standard_Type> ResultType() const override { return QRV_TYPE(Standard_Transient); }
  Standard_CString ResultTypeName() const override { return "list(Standard_Transient)"; }

  //! Appends theResult (ignored when null).
  void AddResult(const quorvane::handle<Standard_Transient>& theResult);
  using Transfer_Binder::AddResult;
  const quorvane::handle<TColStd_HSequenceOfTransient>& Result() const { return myList; }
  //! Replaces object theNum (1..NbTransients); Standard_OutOfRange outside.
  void SetResult(const Standard_Integer theNum, const quorvane::handle<Standard_Transient>& theResult);
  Standard_Integer NbTransients() const { return myList->Length(); }
  const quorvane::handle<Standard_Transient>& Transient(const Standard_Integer theNum) const;

private:
  quorvane::handle<TColStd_HSequenceOfTransient> myList;
};

#endif
