#ifndef OSD_ThreadFunction_HeaderFile
#define OSD_ThreadFunction_HeaderFile

#include <Standard_TypeDef.hxx>

//! The function a thread runs: takes the data given to OSD_Thread::Run and
//! returns the result that OSD_Thread::Wait hands back.
typedef Standard_Address (*OSD_ThreadFunction)(Standard_Address theData);

//! Identifier of a thread, unique among the live threads of the process.
typedef Standard_Size Standard_ThreadId;

#endif
