#ifndef Standard_DimensionError_HeaderFile
#define Standard_DimensionError_HeaderFile

#include <Standard_DomainError.hxx>

QRV_DEFINE_EXCEPTION(Standard_DimensionError, Standard_DomainError)

#endif
