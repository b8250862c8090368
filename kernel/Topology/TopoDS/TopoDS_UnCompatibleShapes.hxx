#ifndef TopoDS_UnCompatibleShapes_HeaderFile
#define TopoDS_UnCompatibleShapes_HeaderFile

#include <Standard_DomainError.hxx>

//! Raised when a shape of one kind is put into a kind that cannot hold it.
QRV_DEFINE_EXCEPTION(TopoDS_UnCompatibleShapes, Standard_DomainError)

#endif
