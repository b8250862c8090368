#include "SatControl_ActorWrite.h"

#include "AcisData_InterfaceModel.h"

#include <Interface_Static.hxx>
#include <ShapeAnalysis_ShapeTolerance.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TransferBRep.hxx>
#include <TransferBRep_ShapeMapper.hxx>
#include <Transfer_FinderProcess.hxx>
#include <XSAlgo.hxx>
#include <XSAlgo_AlgoContainer.hxx>

quorvane::handle<Transfer_Binder> SatControl_ActorWrite::Transfer(const quorvane::handle<Transfer_Finder>& theStart,
                                                                  const quorvane::handle<Transfer_FinderProcess>& theProcess)
{
  const quorvane::handle<TransferBRep_ShapeMapper> aMapper = quorvane::handle<TransferBRep_ShapeMapper>::DownCast(theStart);
  if (aMapper.IsNull() || aMapper->Value().IsNull() || theProcess.IsNull())
    return NullResult();
  const TopoDS_Shape& aShape = aMapper->Value();

  const int aMode = Interface_Static::IVal("write.precision.mode");
  double aPrecision = Interface_Static::RVal("write.precision.val");
  if (aMode != 2 || !(aPrecision > 0.0))
  {
    ShapeAnalysis_ShapeTolerance aTolerances;
    aPrecision = aTolerances.Tolerance(aShape, aMode == -1 ? -1 : (aMode == 0 ? 0 : 1));
  }
  const double aMaxTolerance = Interface_Static::RVal("read.maxprecision.val");

  const quorvane::handle<AcisData_InterfaceModel> aModel = quorvane::handle<AcisData_InterfaceModel>::DownCast(theProcess->Model());
  if (aModel.IsNull())
    return NullResult();
  quorvane::handle<AcisData_AcisModel> anAcis = aModel->AcisModel();
  if (anAcis.IsNull())
    anAcis = new AcisData_AcisModel();

  quorvane::handle<Standard_Transient> anInfo;
  TopoDS_Shape aProcessed;
  try
  {
    QRV_CATCH_SIGNALS
    aProcessed = XSAlgo::AlgoContainer()->ProcessShape(aShape, aPrecision, aMaxTolerance, "write.sat.resource.name",
                                                       "write.sat.sequence", anInfo, nullptr, false);
  }
  catch (const Standard_Failure& theFailure)
  {
    theProcess->AddFail(aMapper, (TCollection_AsciiString("Shape processing failed: ") + theFailure.GetMessageString()).ToCString());
    aProcessed = aShape;
    anInfo.Nullify();
  }
  if (aProcessed.IsNull())
    aProcessed = aShape;

  AcisData_QuorvaneToAcis& aTranslator = anAcis->Translator();
  aTranslator.Shape(aProcessed, theProcess);
  aModel->LoadData(anAcis);
  if (!anInfo.IsNull())
    XSAlgo::AlgoContainer()->MergeTransferInfo(theProcess, anInfo);

  // What the translation could not write is a fail on its shape, or on the
  // shape given when processing replaced it.
  for (const std::pair<TopoDS_Shape, TCollection_AsciiString>& aFail : aTranslator.Fails())
  {
    const TopoDS_Shape& aFailed = aFail.first.IsSame(aProcessed) ? aShape : aFail.first;
    theProcess->AddFail(TransferBRep::ShapeMapper(theProcess, aFailed), aFail.second.ToCString());
  }
  return theProcess->Find(aMapper);
}
