#ifndef Transfer_ActorOfTransientProcess_HeaderFile
#define Transfer_ActorOfTransientProcess_HeaderFile

#include <Transfer_ActorOfProcessForTransient.hxx>

class Transfer_TransientProcess;

//! Base of the read actors of the norms: the process hands each start it
//! transfers to Transfer, with itself as a Transfer_TransientProcess. An
//! actor implements Transfer (a binder) or TransferTransient (an object).
class Transfer_ActorOfTransientProcess : public Transfer_ActorOfProcessForTransient
{
  QRV_DEFINE_RTTI(Transfer_ActorOfTransientProcess, Transfer_ActorOfProcessForTransient)
public:
  Transfer_ActorOfTransientProcess() {}

  //! Calls Transfer when theProcess is a transient process; else no result.
  quorvane::handle<Transfer_Binder> Transferring(const quorvane::handle<Standard_Transient>& theStart,
                                                 const quorvane::handle<Transfer_ProcessForTransient>& theProcess) override;

  //! The result of theStart as a binder; by default the object that
  //! TransferTransient gives, in a simple binder.
  virtual quorvane::handle<Transfer_Binder> Transfer(const quorvane::handle<Standard_Transient>& theStart,
                                                     const quorvane::handle<Transfer_TransientProcess>& theProcess);
  //! The result of theStart as an object; null by default.
  virtual quorvane::handle<Standard_Transient> TransferTransient(const quorvane::handle<Standard_Transient>& theStart,
                                                                 const quorvane::handle<Transfer_TransientProcess>& theProcess);
};

#endif
