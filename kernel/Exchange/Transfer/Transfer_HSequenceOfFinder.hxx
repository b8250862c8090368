#ifndef Transfer_HSequenceOfFinder_HeaderFile
#define Transfer_HSequenceOfFinder_HeaderFile

#include <NCollection_DefineHSequence.hxx>
#include <Transfer_Finder.hxx>

typedef NCollection_Sequence<quorvane::handle<Transfer_Finder>> Transfer_SequenceOfFinder;
DEFINE_HSEQUENCE(Transfer_HSequenceOfFinder, Transfer_SequenceOfFinder)

#endif
