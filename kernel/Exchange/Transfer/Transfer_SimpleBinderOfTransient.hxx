#ifndef Transfer_SimpleBinderOfTransient_HeaderFile
#define Transfer_SimpleBinderOfTransient_HeaderFile

#include <Transfer_Binder.hxx>

//! A binder whose result is one transient object.
class Transfer_SimpleBinderOfTransient : public Transfer_Binder
{
  QRV_DEFINE_RTTI(Transfer_SimpleBinderOfTransient, Transfer_Binder)
public:
  Transfer_SimpleBinderOfTransient() {}

  //! The result's own type, or Standard_Transient without result.
  quorvane::handle<Standard_Type> ResultType() const override;
  Standard_CString ResultTypeName() const override;

  //! Sets (or replaces) the result; a null result leaves the binder without one.
  void SetResult(const quorvane::handle<Standard_Transient>& theResult);
  const quorvane::handle<Standard_Transient>& Result() const { return myResult; }

  //! Walks the chain from theBinder for a simple binder whose result is of
  //! theType (or derived); true with that result in theResult.
  static Standard_Boolean GetTypedResult(const quorvane::handle<Transfer_Binder>& theBinder,
                                         const quorvane::handle<Standard_Type>& theType,
                                         quorvane::handle<Standard_Transient>& theResult);

private:
  quorvane::handle<Standard_Transient> myResult;
};

#endif
