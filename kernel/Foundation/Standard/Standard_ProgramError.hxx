#ifndef Standard_ProgramError_HeaderFile
#define Standard_ProgramError_HeaderFile

#include <Standard_Failure.hxx>

QRV_DEFINE_EXCEPTION(Standard_ProgramError, Standard_Failure)

#endif
