#include <Transfer_ProcessForTransient.hxx>

template class Transfer_Process<quorvane::handle<Standard_Transient>,
                                NCollection_DefaultHasher<quorvane::handle<Standard_Transient>>,
                                Transfer_ActorOfProcessForTransient,
                                Transfer_IteratorOfProcessForTransient,
                                Transfer_ProcessForTransient>;
