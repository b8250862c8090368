#ifndef Transfer_ProcessForFinder_HeaderFile
#define Transfer_ProcessForFinder_HeaderFile

#include <Transfer_ActorOfProcessForFinder.hxx>
#include <Transfer_FindHasher.hxx>
#include <Transfer_IteratorOfProcessForFinder.hxx>
#include <Transfer_Process.hxx>

class Transfer_ProcessForFinder;
typedef Transfer_Process<quorvane::handle<Transfer_Finder>,
                         Transfer_FindHasher,
                         Transfer_ActorOfProcessForFinder,
                         Transfer_IteratorOfProcessForFinder,
                         Transfer_ProcessForFinder>
  Transfer_ProcessOfFinders;

//! Transfer process whose starts are finders, compared by the value they
//! stand for (two mappers of one shape are one start).
class Transfer_ProcessForFinder : public Transfer_ProcessOfFinders
{
  QRV_DEFINE_RTTI(Transfer_ProcessForFinder, Standard_Transient)
public:
  explicit Transfer_ProcessForFinder(const Standard_Integer theNb = 10000)
  : Transfer_ProcessOfFinders(theNb) {}
  Transfer_ProcessForFinder(const quorvane::handle<Message_Messenger>& theMessenger,
                            const Standard_Integer theNb = 10000)
  : Transfer_ProcessOfFinders(theMessenger, theNb) {}
};

extern template class Transfer_Process<quorvane::handle<Transfer_Finder>,
                                       Transfer_FindHasher,
                                       Transfer_ActorOfProcessForFinder,
                                       Transfer_IteratorOfProcessForFinder,
                                       Transfer_ProcessForFinder>;

#endif
