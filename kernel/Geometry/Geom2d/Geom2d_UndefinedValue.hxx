#ifndef Geom2d_UndefinedValue_HeaderFile
#define Geom2d_UndefinedValue_HeaderFile

#include <Standard_DomainError.hxx>

//! Raised where a point of an offset is not defined (no normal and no limit of normals there).
QRV_DEFINE_EXCEPTION(Geom2d_UndefinedValue, Standard_DomainError)

#endif
