#ifndef Transfer_ActorOfProcessForFinder_HeaderFile
#define Transfer_ActorOfProcessForFinder_HeaderFile

#include <Transfer_ActorOfProcess.hxx>
#include <Transfer_Finder.hxx>

class Transfer_ProcessForFinder;

//! Actor of a process whose starts are finders.
class Transfer_ActorOfProcessForFinder
: public Transfer_ActorOfProcess<quorvane::handle<Transfer_Finder>, Transfer_ProcessForFinder,
                                 Transfer_ActorOfProcessForFinder>
{
  QRV_DEFINE_RTTI(Transfer_ActorOfProcessForFinder, Standard_Transient)
public:
  Transfer_ActorOfProcessForFinder() {}
};

#endif
