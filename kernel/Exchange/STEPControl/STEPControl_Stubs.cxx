// Translation classes whose bodies come with the STEP translator; until
// then every call says so instead of pretending to work.
#include <StepData_StepModel.hxx>
#include <STEPControl_ActorWrite.hxx>
#include <STEPControl_SchemaTool.hxx>
#include <STEPControl_Writer.hxx>

#include <Standard_NotImplemented.hxx>
#include <StepData_StepModel.hxx>
#include <Transfer_Binder.hxx>
#include <Transfer_FinderProcess.hxx>

STEPControl_Writer::STEPControl_Writer() { throw Standard_NotImplemented("STEPControl_Writer"); }
STEPControl_Writer::STEPControl_Writer(const quorvane::handle<XSControl_WorkSession>&, const Standard_Boolean)
{
  throw Standard_NotImplemented("STEPControl_Writer");
}
quorvane::handle<StepData_StepModel> STEPControl_Writer::Model(const Standard_Boolean)
{
  throw Standard_NotImplemented("STEPControl_Writer::Model");
}
IFSelect_ReturnStatus STEPControl_Writer::Transfer(const TopoDS_Shape&, const STEPControl_StepModelType, const Standard_Boolean,
                                                   const quorvane::handle<Message_ProgressIndicator>&)
{
  throw Standard_NotImplemented("STEPControl_Writer::Transfer");
}
IFSelect_ReturnStatus STEPControl_Writer::Write(const Standard_CString) { throw Standard_NotImplemented("STEPControl_Writer::Write"); }

Standard_Boolean STEPControl_ActorWrite::Recognize(const quorvane::handle<Transfer_Finder>&)
{
  throw Standard_NotImplemented("STEPControl_ActorWrite::Recognize");
}
quorvane::handle<Transfer_Binder> STEPControl_ActorWrite::Transfer(const quorvane::handle<Transfer_Finder>&,
                                                                   const quorvane::handle<Transfer_FinderProcess>&)
{
  throw Standard_NotImplemented("STEPControl_ActorWrite::Transfer");
}
