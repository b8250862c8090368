#ifndef Standard_ImmutableObject_HeaderFile
#define Standard_ImmutableObject_HeaderFile

#include <Standard_DomainError.hxx>

QRV_DEFINE_EXCEPTION(Standard_ImmutableObject, Standard_DomainError)

#endif
