#ifndef TopoDS_FrozenShape_HeaderFile
#define TopoDS_FrozenShape_HeaderFile

#include <Standard_DomainError.hxx>

//! Raised when sub-shapes are added to or removed from a shape that is not free.
QRV_DEFINE_EXCEPTION(TopoDS_FrozenShape, Standard_DomainError)

#endif
