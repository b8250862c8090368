#ifndef Quantity_DateDefinitionError_HeaderFile
#define Quantity_DateDefinitionError_HeaderFile

#include <Standard_DomainError.hxx>

QRV_DEFINE_EXCEPTION(Quantity_DateDefinitionError, Standard_DomainError)

#endif
