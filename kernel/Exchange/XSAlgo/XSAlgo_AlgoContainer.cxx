#include <XSAlgo_AlgoContainer.hxx>

#include <TopTools_DataMapOfShapeShape.hxx>
#include <Transfer_FinderProcess.hxx>
#include <Transfer_TransientProcess.hxx>
#include <TransferBRep.hxx>
#include <TransferBRep_BinderOfShape.hxx>

namespace
{
  //! What processing replaced: each original shape with its result.
  class XSAlgo_ShapeHistory : public Standard_Transient
  {
  public:
    TopTools_DataMapOfShapeShape Replacements;
  };
}

TopoDS_Shape XSAlgo_AlgoContainer::ProcessShape(const TopoDS_Shape& theShape,
                                                const Standard_Real,
                                                const Standard_Real,
                                                const Standard_CString,
                                                const Standard_CString,
                                                quorvane::handle<Standard_Transient>& theInfo,
                                                const quorvane::handle<Message_ProgressIndicator>&,
                                                const Standard_Boolean) const
{
  theInfo = new XSAlgo_ShapeHistory();
  return theShape;
}

Standard_Boolean XSAlgo_AlgoContainer::CheckPCurve(const TopoDS_Edge&, const TopoDS_Face&, const Standard_Real,
                                                   const Standard_Boolean) const
{
  return Standard_False;
}

void XSAlgo_AlgoContainer::MergeTransferInfo(const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                             const quorvane::handle<Standard_Transient>& theInfo,
                                             const Standard_Integer theFirstItem) const
{
  const XSAlgo_ShapeHistory* aHistory = dynamic_cast<const XSAlgo_ShapeHistory*>(theInfo.get());
  if (theProcess.IsNull() || aHistory == nullptr || aHistory->Replacements.IsEmpty())
    return;
  for (Standard_Integer i = Max(theFirstItem, 1); i <= theProcess->NbMapped(); ++i)
  {
    const quorvane::handle<TransferBRep_BinderOfShape> aBinder =
      quorvane::handle<TransferBRep_BinderOfShape>::DownCast(theProcess->MapItem(i));
    if (aBinder.IsNull() || !aBinder->HasResult())
      continue;
    if (const TopoDS_Shape* aNew = aHistory->Replacements.Seek(aBinder->Result()))
    {
      TopoDS_Shape aResult = *aNew;
      aResult.Orientation(aBinder->Result().Orientation());
      aBinder->SetResult(aResult);
    }
  }
}

void XSAlgo_AlgoContainer::MergeTransferInfo(const quorvane::handle<Transfer_FinderProcess>& theProcess,
                                             const quorvane::handle<Standard_Transient>& theInfo) const
{
  const XSAlgo_ShapeHistory* aHistory = dynamic_cast<const XSAlgo_ShapeHistory*>(theInfo.get());
  if (theProcess.IsNull() || aHistory == nullptr)
    return;
  for (TopTools_DataMapOfShapeShape::Iterator anIter(aHistory->Replacements); anIter.More(); anIter.Next())
  {
    const quorvane::handle<Transfer_Binder> aResult = TransferBRep::ResultFromShape(theProcess, anIter.Value());
    if (!aResult.IsNull() && TransferBRep::ResultFromShape(theProcess, anIter.Key()).IsNull())
      theProcess->Bind(TransferBRep::ShapeMapper(theProcess, anIter.Key()), aResult);
  }
}
