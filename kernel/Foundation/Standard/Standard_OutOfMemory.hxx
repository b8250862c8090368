#ifndef Standard_OutOfMemory_HeaderFile
#define Standard_OutOfMemory_HeaderFile

#include <Standard_ProgramError.hxx>

QRV_DEFINE_EXCEPTION(Standard_OutOfMemory, Standard_ProgramError)

#endif
