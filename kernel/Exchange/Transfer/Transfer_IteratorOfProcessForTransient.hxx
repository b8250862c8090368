#ifndef Transfer_IteratorOfProcessForTransient_HeaderFile
#define Transfer_IteratorOfProcessForTransient_HeaderFile

#include <Transfer_IteratorOfProcess.hxx>

//! Results of a process over transient starts.
class Transfer_IteratorOfProcessForTransient : public Transfer_IteratorOfProcess<quorvane::handle<Standard_Transient>>
{
public:
  explicit Transfer_IteratorOfProcessForTransient(const Standard_Boolean theWithStarts)
  : Transfer_IteratorOfProcess(theWithStarts) {}
};

#endif
