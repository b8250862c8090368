#include "DxfData_TransferContext.h"

#include "DxfSection_Model.h"
#include "DxfSection_Object.h"

#include <ShapeExtend.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TransferBRep.hxx>
#include <TransferBRep_ShapeBinder.hxx>
#include <TransferBRep_ShapeListBinder.hxx>

DxfData_TransferContext::DxfData_TransferContext()
: TransientProcess(new Transfer_TransientProcess(10000)),
  FinderProcess(new Transfer_FinderProcess(10000))
{
}

DxfData_TransferContext::DxfData_TransferContext(const quorvane::handle<Transfer_TransientProcess>& theProcess)
: TransientProcess(theProcess)
{
}

DxfData_TransferContext::DxfData_TransferContext(const quorvane::handle<Transfer_FinderProcess>& theProcess)
: FinderProcess(theProcess)
{
}

bool DxfData_TransferContext::HasTranslated(const quorvane::handle<DxfSection_Object>& theRecord, TopoDS_Shape& theShape) const
{
  if (TransientProcess.IsNull())
    return false;
  const quorvane::handle<Transfer_Binder> aBinder = TransientProcess->Find(theRecord);
  if (aBinder.IsNull())
    return false;
  if (const quorvane::handle<TransferBRep_ShapeBinder> aShapeBinder = quorvane::handle<TransferBRep_ShapeBinder>::DownCast(aBinder))
  {
    theShape = aShapeBinder->Result();
    return true;
  }
  const quorvane::handle<TransferBRep_ShapeListBinder> aList = quorvane::handle<TransferBRep_ShapeListBinder>::DownCast(aBinder);
  if (aList.IsNull() || aList->NbShapes() == 0)
    return false;
  if (aList->NbShapes() == 1)
  {
    theShape = aList->Shape(1);
    return true;
  }
  TopoDS_Compound aCompound;
  TopoDS_Builder aBuilder;
  aBuilder.MakeCompound(aCompound);
  for (int anIndex = 1; anIndex <= aList->NbShapes(); ++anIndex)
    if (!aList->Shape(anIndex).IsNull())
      aBuilder.Add(aCompound, aList->Shape(anIndex));
  theShape = aCompound;
  return true;
}

void DxfData_TransferContext::SetTransferResult(const quorvane::handle<DxfSection_Object>& theRecord, const TopoDS_Shape& theShape)
{
  if (TransientProcess.IsNull())
    return;
  const quorvane::handle<Transfer_Binder> aCurrent = TransientProcess->Find(theRecord);
  const TopoDS_Shape aCurrentShape = aCurrent.IsNull() ? TopoDS_Shape() : TransferBRep::ShapeResult(aCurrent);
  const bool isList = !aCurrent.IsNull() && aCurrent->IsKind(QRV_TYPE(TransferBRep_ShapeListBinder));
  const bool isShape = !aCurrent.IsNull() && aCurrent->IsKind(QRV_TYPE(TransferBRep_ShapeBinder));
  // A list only grows: a list gives no single shape to compare with.
  if (!isList && (!isShape || aCurrentShape.IsEqual(theShape)))
  {
    TransientProcess->Rebind(theRecord, new TransferBRep_ShapeBinder(theShape));
    return;
  }
  quorvane::handle<TransferBRep_ShapeListBinder> aList = quorvane::handle<TransferBRep_ShapeListBinder>::DownCast(aCurrent);
  if (aList.IsNull())
  {
    aList = new TransferBRep_ShapeListBinder();
    if (!aCurrentShape.IsNull())
      aList->AddResult(aCurrentShape);
    aList->Merge(aCurrent);
  }
  aList->AddResult(theShape);
  TransientProcess->Rebind(theRecord, aList);
}

void DxfData_TransferContext::AddFail(const quorvane::handle<DxfSection_Object>& theRecord, const char* theMessage) const
{
  if (!TransientProcess.IsNull())
    TransientProcess->AddFail(theRecord, theMessage, "");
}

void DxfData_TransferContext::AddWarning(const quorvane::handle<DxfSection_Object>& theRecord, const char* theMessage) const
{
  if (!TransientProcess.IsNull())
    TransientProcess->AddWarning(theRecord, theMessage, "");
}

quorvane::handle<DxfSection_Model> DxfData_TransferContext::Model() const
{
  return TransientProcess.IsNull() ? nullptr : quorvane::handle<DxfSection_Model>::DownCast(TransientProcess->Model());
}

bool DxfData_TransferContext::Status(const ShapeExtend_Status theStatus) const
{
  return ShapeExtend::DecodeStatus(StatusWord, theStatus) == Standard_True;
}

void DxfData_TransferContext::AddStatus(const ShapeExtend_Status theStatus)
{
  StatusWord |= ShapeExtend::EncodeStatus(theStatus);
}

int DxfData_TransferContext::GetSATVersion() const
{
  switch (DxfVersion)
  {
    case 1015: return 400;
    case 1018: return 20800;
    case 1021: return 21200;
    case 1024: return 21500;
    default: return 106;
  }
}
