#ifndef AIS_NArray1OfEntityOwner_HeaderFile
#define AIS_NArray1OfEntityOwner_HeaderFile

#include <NCollection_Array1.hxx>
#include <SelectMgr_EntityOwner.hxx>

typedef NCollection_Array1<quorvane::handle<SelectMgr_EntityOwner>> AIS_NArray1OfEntityOwner;

#endif
