#ifndef STEPControl_Writer_HeaderFile
#define STEPControl_Writer_HeaderFile

#include <STEPControl_StepModelType.hxx>
#include <StepData_StepModel.hxx>
#include <XSControl_WorkSession.hxx>

//! Writes shapes to STEP files in the schema of "write.step.schema", the
//! unit of "write.step.unit" and the precision of "write.precision.*".
class STEPControl_Writer
{
public:
  //! A writer on a new work session with the STEP norm.
  STEPControl_Writer();
  STEPControl_Writer(const quorvane::handle<XSControl_WorkSession>& theSession,
                     const Standard_Boolean theScratch = Standard_True);

  const quorvane::handle<XSControl_WorkSession>& WS() const { return myWS; }
  //! The model being filled; a new one when theNewOne or when there is none.
  quorvane::handle<StepData_StepModel> Model(const Standard_Boolean theNewOne = Standard_False);

  //! Adds theShape as a product of the model, in theMode. RetFail when the
  //! mode cannot hold the shape (a face in manifold_solid_brep mode, a
  //! solid as a geometric curve set ...), with the reason in the check list.
  IFSelect_ReturnStatus Transfer(const TopoDS_Shape& theShape, const STEPControl_StepModelType theMode,
                                 const Standard_Boolean theCompGraph = Standard_True,
                                 const quorvane::handle<Message_ProgressIndicator>& theProgress = nullptr);

  //! Writes the model to a temporary file beside theFileName and renames it
  //! over theFileName only when written whole: a failed write leaves an
  //! earlier file as it was.
  IFSelect_ReturnStatus Write(const Standard_CString theFileName);

private:
  quorvane::handle<XSControl_WorkSession> myWS;
  quorvane::handle<Transfer_ActorOfFinderProcess> myActor;
};

#endif
