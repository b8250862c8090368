#ifndef Standard_NoSuchObject_HeaderFile
#define Standard_NoSuchObject_HeaderFile

#include <Standard_DomainError.hxx>

QRV_DEFINE_EXCEPTION(Standard_NoSuchObject, Standard_DomainError)

#endif
