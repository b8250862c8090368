#ifndef SelectMgr_SequenceOfSelection_HeaderFile
#define SelectMgr_SequenceOfSelection_HeaderFile

#include <NCollection_Sequence.hxx>
#include <SelectMgr_Selection.hxx>

typedef NCollection_Sequence<quorvane::handle<SelectMgr_Selection>> SelectMgr_SequenceOfSelection;

#endif
