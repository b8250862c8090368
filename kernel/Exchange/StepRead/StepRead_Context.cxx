#include <StepRead_Context.hxx>

#include <XSUnits_Precision.hxx>

StepRead_Context::StepRead_Context(const quorvane::handle<StepData_StepModel>& theModel,
                                   const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                   const quorvane::handle<Message_ProgressIndicator>& theProgress)
: myModel(theModel),
  myProcess(theProcess),
  myProgress(theProgress),
  myPrecision(XSUnits_Precision::ReadPrecision(0.0)),
  myMaxTolerance(XSUnits_Precision::MaxTolerance(myPrecision))
{
}

void StepRead_Context::AddFail(const quorvane::handle<Standard_Transient>& theEntity, const Standard_CString theMessage) const
{
  if (!myProcess.IsNull())
    myProcess->AddFail(theEntity, theMessage);
}

void StepRead_Context::AddWarning(const quorvane::handle<Standard_Transient>& theEntity, const Standard_CString theMessage) const
{
  if (!myProcess.IsNull())
    myProcess->AddWarning(theEntity, theMessage);
}

Standard_Boolean StepRead_Context::UserBreak() const
{
  return !myProgress.IsNull() && myProgress->UserBreak();
}
