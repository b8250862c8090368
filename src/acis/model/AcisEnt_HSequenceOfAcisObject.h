#ifndef AcisEnt_HSequenceOfAcisObject_HeaderFile
#define AcisEnt_HSequenceOfAcisObject_HeaderFile

#include "AcisEnt_AcisObject.h"

#include <NCollection_DefineHSequence.hxx>
#include <NCollection_Sequence.hxx>

typedef NCollection_Sequence<quorvane::handle<AcisEnt_AcisObject>> AcisEnt_SequenceOfAcisObject;
DEFINE_HSEQUENCE(AcisEnt_HSequenceOfAcisObject, AcisEnt_SequenceOfAcisObject)

#endif
