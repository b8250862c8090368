#ifndef Standard_NotImplemented_HeaderFile
#define Standard_NotImplemented_HeaderFile

#include <Standard_ProgramError.hxx>

QRV_DEFINE_EXCEPTION(Standard_NotImplemented, Standard_ProgramError)

#endif
