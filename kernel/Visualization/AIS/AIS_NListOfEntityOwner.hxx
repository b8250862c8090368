#ifndef AIS_NListOfEntityOwner_HeaderFile
#define AIS_NListOfEntityOwner_HeaderFile

#include <NCollection_List.hxx>
#include <SelectMgr_EntityOwner.hxx>

typedef NCollection_List<quorvane::handle<SelectMgr_EntityOwner>> AIS_NListOfEntityOwner;

#endif
