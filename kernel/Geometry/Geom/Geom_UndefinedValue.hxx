#ifndef Geom_UndefinedValue_HeaderFile
#define Geom_UndefinedValue_HeaderFile

#include <Standard_DomainError.hxx>

//! Raised where a point of an offset is not defined (no normal and no limit of normals there).
QRV_DEFINE_EXCEPTION(Geom_UndefinedValue, Standard_DomainError)

#endif
