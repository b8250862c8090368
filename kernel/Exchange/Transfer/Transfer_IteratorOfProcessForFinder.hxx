#ifndef Transfer_IteratorOfProcessForFinder_HeaderFile
#define Transfer_IteratorOfProcessForFinder_HeaderFile

#include <Transfer_Finder.hxx>
#include <Transfer_IteratorOfProcess.hxx>

//! Results of a process over finders.
class Transfer_IteratorOfProcessForFinder : public Transfer_IteratorOfProcess<quorvane::handle<Transfer_Finder>>
{
public:
  explicit Transfer_IteratorOfProcessForFinder(const Standard_Boolean theWithStarts)
  : Transfer_IteratorOfProcess(theWithStarts) {}
};

#endif
