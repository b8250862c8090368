#include <IGESControl_ActorWrite.hxx>

#include <BRepToIGES_Translator.hxx>
#include <Transfer_FinderProcess.hxx>
#include <Transfer_SimpleBinderOfTransient.hxx>
#include <TransferBRep_ShapeMapper.hxx>

Standard_Boolean IGESControl_ActorWrite::Recognize(const quorvane::handle<Transfer_Finder>& theStart)
{
  return !quorvane::handle<TransferBRep_ShapeMapper>::DownCast(theStart).IsNull();
}

quorvane::handle<Transfer_Binder> IGESControl_ActorWrite::Transfer(const quorvane::handle<Transfer_Finder>& theStart,
                                                                   const quorvane::handle<Transfer_FinderProcess>& theProcess)
{
  const quorvane::handle<TransferBRep_ShapeMapper> aMapper = quorvane::handle<TransferBRep_ShapeMapper>::DownCast(theStart);
  const quorvane::handle<IGESData_IGESModel> aModel =
    theProcess.IsNull() ? nullptr : quorvane::handle<IGESData_IGESModel>::DownCast(theProcess->Model());
  const quorvane::handle<Transfer_SimpleBinderOfTransient> aBinder = new Transfer_SimpleBinderOfTransient();
  if (aMapper.IsNull() || aModel.IsNull())
  {
    aBinder->AddFail("IGES export: no shape or no IGES model to write it into");
    return aBinder;
  }
  BRepToIGES_Translator aTranslator(aModel);
  aTranslator.SetProgress(theProcess->GetProgress());
  const Standard_Integer aDir = aTranslator.TransferShape(aMapper->Value());
  if (aTranslator.NbSkippedTriangulations() > 0)
    aBinder->AddWarning(BRepToIGES_Translator::SkippedMessage(aTranslator.NbSkippedTriangulations()).ToCString());
  if (aTranslator.NbFacesWithoutSeam() > 0)
    aBinder->AddWarning(BRepToIGES_Translator::NoSeamMessage(aTranslator.NbFacesWithoutSeam()).ToCString());
  if (aTranslator.NbUnwrittenFaces() > 0)
  {
    aBinder->AddFail(BRepToIGES_Translator::UnwrittenMessage(aTranslator.NbUnwrittenFaces()).ToCString());
    return aBinder;
  }
  if (aDir == 0)
  {
    aBinder->AddFail("IGES export: nothing of the shape could be written");
    return aBinder;
  }
  aBinder->SetResult(aModel->EntityByDirNumber(aDir));
  return aBinder;
}
