#ifndef Standard_MultiplyDefined_HeaderFile
#define Standard_MultiplyDefined_HeaderFile

#include <Standard_DomainError.hxx>

QRV_DEFINE_EXCEPTION(Standard_MultiplyDefined, Standard_DomainError)

#endif
