#ifndef Transfer_VoidBinder_HeaderFile
#define Transfer_VoidBinder_HeaderFile

#include <Transfer_Binder.hxx>

//! A binder without result: it holds the check of a start that has no
//! result (yet), and gives way to the first real binder bound for it.
class Transfer_VoidBinder : public Transfer_Binder
{
  QRV_DEFINE_RTTI(Transfer_VoidBinder, Transfer_Binder)
public:
  Transfer_VoidBinder() {}
  quorvane::handle<Standard_Type> ResultType() const override { return QRV_TYPE(Transfer_VoidBinder); }
  Standard_CString ResultTypeName() const override { return "(void)"; }
};

#endif
