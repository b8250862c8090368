#ifndef Transfer_ActorOfProcessForTransient_HeaderFile
#define Transfer_ActorOfProcessForTransient_HeaderFile

#include <Transfer_ActorOfProcess.hxx>

class Transfer_ProcessForTransient;

//! Actor of a process whose starts are transient objects.
class Transfer_ActorOfProcessForTransient
: public Transfer_ActorOfProcess<quorvane::handle<Standard_Transient>, Transfer_ProcessForTransient,
                                 Transfer_ActorOfProcessForTransient>
{
  QRV_DEFINE_RTTI(Transfer_ActorOfProcessForTransient, Standard_Transient)
public:
  Transfer_ActorOfProcessForTransient() {}
};

#endif
