#ifndef Geom2d_UndefinedDerivative_HeaderFile
#define Geom2d_UndefinedDerivative_HeaderFile

#include <Standard_DomainError.hxx>

//! Raised where a derivative of an offset is not defined.
QRV_DEFINE_EXCEPTION(Geom2d_UndefinedDerivative, Standard_DomainError)

#endif
