#ifndef Standard_RangeError_HeaderFile
#define Standard_RangeError_HeaderFile

#include <Standard_DomainError.hxx>

QRV_DEFINE_EXCEPTION(Standard_RangeError, Standard_DomainError)

#endif
