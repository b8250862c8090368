#ifndef Standard_TypeMismatch_HeaderFile
#define Standard_TypeMismatch_HeaderFile

#include <Standard_DomainError.hxx>

QRV_DEFINE_EXCEPTION(Standard_TypeMismatch, Standard_DomainError)

#endif
