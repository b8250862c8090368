#ifndef SelectMgr_IndexedMapOfOwner_HeaderFile
#define SelectMgr_IndexedMapOfOwner_HeaderFile

#include <NCollection_IndexedMap.hxx>
#include <NCollection_Shared.hxx>
#include <SelectMgr_EntityOwner.hxx>

typedef NCollection_Shared<NCollection_IndexedMap<quorvane::handle<SelectMgr_EntityOwner>>>
  SelectMgr_IndexedMapOfOwner;

#endif
