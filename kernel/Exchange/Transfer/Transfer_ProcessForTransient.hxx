#ifndef Transfer_ProcessForTransient_HeaderFile
#define Transfer_ProcessForTransient_HeaderFile

#include <Transfer_ActorOfProcessForTransient.hxx>
#include <Transfer_IteratorOfProcessForTransient.hxx>
#include <Transfer_Process.hxx>

class Transfer_ProcessForTransient;
typedef Transfer_Process<quorvane::handle<Standard_Transient>,
                         NCollection_DefaultHasher<quorvane::handle<Standard_Transient>>,
                         Transfer_ActorOfProcessForTransient,
                         Transfer_IteratorOfProcessForTransient,
                         Transfer_ProcessForTransient>
  Transfer_ProcessOfTransients;

//! Transfer process whose starts are transient objects (the entities of
//! a file model), compared by identity.
class Transfer_ProcessForTransient : public Transfer_ProcessOfTransients
{
  QRV_DEFINE_RTTI(Transfer_ProcessForTransient, Standard_Transient)
public:
  explicit Transfer_ProcessForTransient(const Standard_Integer theNb = 10000)
  : Transfer_ProcessOfTransients(theNb) {}
  Transfer_ProcessForTransient(const quorvane::handle<Message_Messenger>& theMessenger,
                               const Standard_Integer theNb = 10000)
  : Transfer_ProcessOfTransients(theMessenger, theNb) {}
};

extern template class Transfer_Process<quorvane::handle<Standard_Transient>,
                                       NCollection_DefaultHasher<quorvane::handle<Standard_Transient>>,
                                       Transfer_ActorOfProcessForTransient,
                                       Transfer_IteratorOfProcessForTransient,
                                       Transfer_ProcessForTransient>;

#endif
