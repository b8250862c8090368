#ifndef STEPControl_ActorRead_HeaderFile
#define STEPControl_ActorRead_HeaderFile

#include <Transfer_ActorOfTransientProcess.hxx>

//! Turns STEP entities into shapes: products, shape representations and
//! their items, through the StepRead package. Units and tolerances are
//! those of each representation's context (XSUnits scales them to the
//! working unit and caps them). The user's break ends the transfer.
class STEPControl_ActorRead : public Transfer_ActorOfTransientProcess
{
  QRV_DEFINE_RTTI(STEPControl_ActorRead, Transfer_ActorOfTransientProcess)
public:
  //! Products, product definitions, shape definition representations,
  //! shape representations, and the shape items of "read.step.shape.repr".
  Standard_Boolean Recognize(const quorvane::handle<Standard_Transient>& theStart) override;

  quorvane::handle<Transfer_Binder> Transfer(const quorvane::handle<Standard_Transient>& theStart,
                                             const quorvane::handle<Transfer_TransientProcess>& theProcess) override;
};

#endif
