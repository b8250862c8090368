#include <Transfer_ProcessForFinder.hxx>

template class Transfer_Process<quorvane::handle<Transfer_Finder>,
                                Transfer_FindHasher,
                                Transfer_ActorOfProcessForFinder,
                                Transfer_IteratorOfProcessForFinder,
                                Transfer_ProcessForFinder>;
