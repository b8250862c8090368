#ifndef STEPControl_ActorWrite_HeaderFile
#define STEPControl_ActorWrite_HeaderFile

#include <STEPControl_StepModelType.hxx>
#include <StepWrite_Document.hxx>
#include <Transfer_ActorOfFinderProcess.hxx>

#include <memory>


//! Turns shapes into STEP entities through the StepWrite package, in the
//! model type given as the transfer mode.
class STEPControl_ActorWrite : public Transfer_ActorOfFinderProcess
{
  QRV_DEFINE_RTTI(STEPControl_ActorWrite, Transfer_ActorOfFinderProcess)
public:
  //! Whether theMode can hold the shape of theStart.
  Standard_Boolean Recognize(const quorvane::handle<Transfer_Finder>& theStart) override;

  quorvane::handle<Transfer_Binder> Transfer(const quorvane::handle<Transfer_Finder>& theStart,
                                             const quorvane::handle<Transfer_FinderProcess>& theProcess) override;

  STEPControl_ActorWrite();
  ~STEPControl_ActorWrite() override;

private:
  //! The writing context of theModel, made again when the model changes.
  StepWrite_Context& context(const quorvane::handle<StepData_StepModel>& theModel,
                             const quorvane::handle<Transfer_FinderProcess>& theProcess);

private:
  std::unique_ptr<StepWrite_Context> myContext;
  quorvane::handle<StepData_StepModel> myModel;
  //! Compared only: the process holds this actor.
  const Transfer_FinderProcess* myProcess = nullptr;
  StepWrite_Document::ProductContexts myProductContexts;
  Standard_Integer myNbProducts = 0;
};

#endif
