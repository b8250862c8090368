#ifndef Standard_NullObject_HeaderFile
#define Standard_NullObject_HeaderFile

#include <Standard_DomainError.hxx>

QRV_DEFINE_EXCEPTION(Standard_NullObject, Standard_DomainError)

#endif
