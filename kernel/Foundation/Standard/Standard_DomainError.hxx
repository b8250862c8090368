#ifndef Standard_DomainError_HeaderFile
#define Standard_DomainError_HeaderFile

#include <Standard_Failure.hxx>

QRV_DEFINE_EXCEPTION(Standard_DomainError, Standard_Failure)

#endif
