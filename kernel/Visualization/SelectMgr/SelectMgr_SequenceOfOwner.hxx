#ifndef SelectMgr_SequenceOfOwner_HeaderFile
#define SelectMgr_SequenceOfOwner_HeaderFile

#include <NCollection_Sequence.hxx>
#include <SelectMgr_EntityOwner.hxx>

typedef NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>> SelectMgr_SequenceOfOwner;

#endif
