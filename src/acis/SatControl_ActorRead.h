#ifndef SatControl_ActorRead_HeaderFile
#define SatControl_ActorRead_HeaderFile

#include <AcisData_AcisToQuorvane.h>

#include <Transfer_ActorOfTransientProcess.hxx>

//! The read actor of the SAT norm: a body, lump, shell, face, loop, coedge,
//! edge or vertex becomes a shape through one shape translator kept for the
//! actor's life; a loose surface becomes a face on it, a loose curve an edge.
class SatControl_ActorRead : public Transfer_ActorOfTransientProcess
{
  QRV_DEFINE_RTTI(SatControl_ActorRead, Transfer_ActorOfTransientProcess)
public:
  SatControl_ActorRead() = default;

  Standard_Boolean Recognize(const quorvane::handle<Standard_Transient>& theStart) override;
  //! A shape binder; null when the entity gives no shape. A kernel failure
  //! while translating (a transform that is not a rotation, say) is a fail
  //! on the entity: the other roots are transferred all the same.
  quorvane::handle<Transfer_Binder> Transfer(const quorvane::handle<Standard_Transient>& theStart,
                                             const quorvane::handle<Transfer_TransientProcess>& theProcess) override;

  AcisData_AcisToQuorvane& Translator() { return myTranslator; }

private:
  AcisData_AcisToQuorvane myTranslator;
};

#endif
