#ifndef Standard_NoMoreObject_HeaderFile
#define Standard_NoMoreObject_HeaderFile

#include <Standard_DomainError.hxx>

QRV_DEFINE_EXCEPTION(Standard_NoMoreObject, Standard_DomainError)

#endif
