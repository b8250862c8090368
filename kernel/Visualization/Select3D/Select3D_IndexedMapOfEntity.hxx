#ifndef Select3D_IndexedMapOfEntity_HeaderFile
#define Select3D_IndexedMapOfEntity_HeaderFile

#include <NCollection_IndexedMap.hxx>
#include <Select3D_SensitiveEntity.hxx>

typedef NCollection_IndexedMap<quorvane::handle<Select3D_SensitiveEntity>> Select3D_IndexedMapOfEntity;

#endif
