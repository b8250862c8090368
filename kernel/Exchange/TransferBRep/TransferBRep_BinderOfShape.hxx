#ifndef TransferBRep_BinderOfShape_HeaderFile
#define TransferBRep_BinderOfShape_HeaderFile

#include <TopoDS_Shape.hxx>
#include <Transfer_Binder.hxx>

//! A binder whose result is a shape.
class TransferBRep_BinderOfShape : public Transfer_Binder
{
  QRV_DEFINE_RTTI(TransferBRep_BinderOfShape, Transfer_Binder)
public:
  TransferBRep_BinderOfShape() {}
  explicit TransferBRep_BinderOfShape(const TopoDS_Shape& theResult) { SetResult(theResult); }

  quorvane::handle<Standard_Type> ResultType() const override { return QRV_TYPE(TopoDS_TShape); }
  Standard_CString ResultTypeName() const override { return "TopoDS_Shape"; }

  //! Sets (or replaces) the result; a null shape is a result too (an
  //! empty shape can be what a start becomes).
  void SetResult(const TopoDS_Shape& theResult)
  {
    SetResultPresent();
    myResult = theResult;
  }
  const TopoDS_Shape& Result() const { return myResult; }
  TopoDS_Shape& CResult()
  {
    SetResultPresent();
    return myResult;
  }

private:
  TopoDS_Shape myResult;
};

#endif
