#ifndef Standard_ConstructionError_HeaderFile
#define Standard_ConstructionError_HeaderFile

#include <Standard_DomainError.hxx>

QRV_DEFINE_EXCEPTION(Standard_ConstructionError, Standard_DomainError)

#endif
