#ifndef Standard_TooManyUsers_HeaderFile
#define Standard_TooManyUsers_HeaderFile

#include <Standard_Failure.hxx>

QRV_DEFINE_EXCEPTION(Standard_TooManyUsers, Standard_Failure)

#endif
