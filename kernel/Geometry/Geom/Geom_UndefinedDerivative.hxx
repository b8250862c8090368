#ifndef Geom_UndefinedDerivative_HeaderFile
#define Geom_UndefinedDerivative_HeaderFile

#include <Standard_DomainError.hxx>

//! Raised where a derivative of an offset is not defined.
QRV_DEFINE_EXCEPTION(Geom_UndefinedDerivative, Standard_DomainError)

#endif
