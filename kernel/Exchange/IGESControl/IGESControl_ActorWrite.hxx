#ifndef IGESControl_ActorWrite_HeaderFile
#define IGESControl_ActorWrite_HeaderFile

#include <Transfer_ActorOfFinderProcess.hxx>

//! The write actor of the IGES norm: a shape mapper becomes entities of the
//! process's model through BRepToIGES_Translator.
class IGESControl_ActorWrite : public Transfer_ActorOfFinderProcess
{
  QRV_DEFINE_RTTI(IGESControl_ActorWrite, Transfer_ActorOfFinderProcess)
public:
  IGESControl_ActorWrite() {}

  //! True for a shape mapper.
  Standard_Boolean Recognize(const quorvane::handle<Transfer_Finder>& theStart) override;
  //! The entity standing for the shape; none (a fail) when nothing was written.
  quorvane::handle<Transfer_Binder> Transfer(const quorvane::handle<Transfer_Finder>& theStart,
                                             const quorvane::handle<Transfer_FinderProcess>& theProcess) override;
};

#endif
