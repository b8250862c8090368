// The writing half of the transfer context: shapes bound to their records
// in the finder process.
#include "DxfData_TransferContext.h"

#include "DxfSection_Object.h"

#include <ShapeExtend.hxx>
#include <TransferBRep.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <Transfer_SimpleBinderOfTransient.hxx>

bool DxfData_TransferContext::HasTranslated(const TopoDS_Shape& theShape, quorvane::handle<DxfSection_Object>& theRecord) const
{
  if (FinderProcess.IsNull() || theShape.IsNull())
    return false;
  const quorvane::handle<Transfer_Binder> aBinder = TransferBRep::ResultFromShape(FinderProcess, theShape);
  quorvane::handle<Standard_Transient> aResult;
  if (aBinder.IsNull() || !FinderProcess->GetTypedTransient(aBinder, QRV_TYPE(DxfSection_Object), aResult))
    return false;
  theRecord = quorvane::handle<DxfSection_Object>::DownCast(aResult);
  return !theRecord.IsNull();
}

void DxfData_TransferContext::SetTransferResult(const TopoDS_Shape& theShape, const quorvane::handle<DxfSection_Object>& theRecord)
{
  if (FinderProcess.IsNull() || theShape.IsNull() || theRecord.IsNull())
    return;
  // One look-up of the shape: its binder takes the new record in place, so
  // the messages recorded on the shape so far stay with it.
  const quorvane::handle<TransferBRep_ShapeMapper> aMapper = new TransferBRep_ShapeMapper(theShape);
  const int anIndex = FinderProcess->MapIndex(aMapper);
  if (anIndex == 0)
  {
    const quorvane::handle<Transfer_SimpleBinderOfTransient> aBinder = new Transfer_SimpleBinderOfTransient();
    aBinder->SetResult(theRecord);
    FinderProcess->Bind(aMapper, aBinder);
    return;
  }
  const quorvane::handle<Transfer_Binder> aCurrent = FinderProcess->MapItem(anIndex);
  if (Transfer_SimpleBinderOfTransient* aSimple = dynamic_cast<Transfer_SimpleBinderOfTransient*>(aCurrent.get()))
  {
    aSimple->SetResult(theRecord);
    return;
  }
  const quorvane::handle<Transfer_SimpleBinderOfTransient> aBinder = new Transfer_SimpleBinderOfTransient();
  aBinder->SetResult(theRecord);
  aBinder->Merge(aCurrent);
  FinderProcess->Rebind(FinderProcess->Mapped(anIndex), aBinder);
}

void DxfData_TransferContext::AddTransferResult(const TopoDS_Shape& theShape, const quorvane::handle<DxfSection_Object>& theRecord)
{
  if (FinderProcess.IsNull() || theShape.IsNull() || theRecord.IsNull())
    return;
  const quorvane::handle<TransferBRep_ShapeMapper> aMapper = TransferBRep::ShapeMapper(FinderProcess, theShape);
  const quorvane::handle<Transfer_Binder> aCurrent = FinderProcess->Find(aMapper);
  if (aCurrent.IsNull() || !aCurrent->HasResult())
  {
    SetTransferResult(theShape, theRecord);
    return;
  }
  const quorvane::handle<Transfer_SimpleBinderOfTransient> aNext = new Transfer_SimpleBinderOfTransient();
  aNext->SetResult(theRecord);
  aCurrent->AddResult(aNext);
}

void DxfData_TransferContext::AddFail(const TopoDS_Shape& theShape, const char* theMessage) const
{
  if (FinderProcess.IsNull() || theShape.IsNull())
    return;
  FinderProcess->AddFail(TransferBRep::ShapeMapper(FinderProcess, theShape), theMessage);
}

void DxfData_TransferContext::EndShape(const TopoDS_Shape& theShape, const quorvane::handle<DxfSection_Object>& theRecord)
{
  SetTransferResult(theShape, theRecord);
  if (theRecord.IsNull())
  {
    StatusWord = ShapeExtend::EncodeStatus(ShapeExtend_FAIL1);
    AddFail(theShape, "Shape was not written");
  }
  else
    StatusWord = ShapeExtend::EncodeStatus(ShapeExtend_DONE1);
}
