#ifndef Select3D_EntitySequence_HeaderFile
#define Select3D_EntitySequence_HeaderFile

#include <NCollection_Sequence.hxx>
#include <Select3D_SensitiveEntity.hxx>

typedef NCollection_Sequence<quorvane::handle<Select3D_SensitiveEntity>> Select3D_EntitySequence;

#endif
