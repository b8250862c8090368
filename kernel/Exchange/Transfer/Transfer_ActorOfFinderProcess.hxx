#ifndef Transfer_ActorOfFinderProcess_HeaderFile
#define Transfer_ActorOfFinderProcess_HeaderFile

#include <Transfer_ActorOfProcessForFinder.hxx>

class Transfer_FinderProcess;

//! Base of the write actors of the norms: the process hands each finder it
//! transfers (a shape mapper ...) to Transfer, with itself as a
//! Transfer_FinderProcess. ModeTrans is the writing mode the caller chose.
class Transfer_ActorOfFinderProcess : public Transfer_ActorOfProcessForFinder
{
  QRV_DEFINE_RTTI(Transfer_ActorOfFinderProcess, Transfer_ActorOfProcessForFinder)
public:
  Transfer_ActorOfFinderProcess() : myModeTrans(0) {}

  //! The writing mode (norm-specific meaning), set by the writer.
  Standard_Integer& ModeTrans() { return myModeTrans; }

  //! Calls Transfer when theProcess is a finder process; else no result.
  quorvane::handle<Transfer_Binder> Transferring(const quorvane::handle<Transfer_Finder>& theStart,
                                                 const quorvane::handle<Transfer_ProcessForFinder>& theProcess) override;
  //! The result of theStart; by default: for a transient mapper, the object
  //! TransferTransient gives for its value, in a simple binder.
  virtual quorvane::handle<Transfer_Binder> Transfer(const quorvane::handle<Transfer_Finder>& theStart,
                                                     const quorvane::handle<Transfer_FinderProcess>& theProcess);
  //! The result made for a transient; null by default.
  virtual quorvane::handle<Standard_Transient> TransferTransient(const quorvane::handle<Standard_Transient>& theStart,
                                                                 const quorvane::handle<Transfer_FinderProcess>& theProcess);

private:
  Standard_Integer myModeTrans;
};

#endif
