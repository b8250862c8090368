#ifndef SatControl_ActorWrite_HeaderFile
#define SatControl_ActorWrite_HeaderFile

#include <Transfer_ActorOfFinderProcess.hxx>

//! The write actor of the SAT norm: a shape, after the kernel's shape
//! processing ("write.sat.resource.name", "write.sat.sequence"), becomes a
//! body of the ACIS model the process's interface model holds. A shape
//! that gives nothing, or whose translation the kernel stops, is a fail on
//! that shape in the process; the others are written all the same.
class SatControl_ActorWrite : public Transfer_ActorOfFinderProcess
{
  QRV_DEFINE_RTTI(SatControl_ActorWrite, Transfer_ActorOfFinderProcess)
public:
  SatControl_ActorWrite() = default;

  //! The binder then bound to theStart's shape; null for no shape mapper
  //! or a model that is no SAT model.
  quorvane::handle<Transfer_Binder> Transfer(const quorvane::handle<Transfer_Finder>& theStart,
                                             const quorvane::handle<Transfer_FinderProcess>& theProcess) override;
};

#endif
