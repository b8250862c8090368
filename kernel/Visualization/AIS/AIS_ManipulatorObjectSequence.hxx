#ifndef AIS_ManipulatorObjectSequence_HeaderFile
#define AIS_ManipulatorObjectSequence_HeaderFile

#include <NCollection_Sequence.hxx>
#include <NCollection_Shared.hxx>
#include <Standard_Handle.hxx>

class AIS_InteractiveObject;

//! Objects moved together by a manipulator, shared by handle.
typedef NCollection_Shared<NCollection_Sequence<quorvane::handle<AIS_InteractiveObject>>> AIS_ManipulatorObjectSequence;

#endif
