#ifndef Standard_DimensionMismatch_HeaderFile
#define Standard_DimensionMismatch_HeaderFile

#include <Standard_DimensionError.hxx>

QRV_DEFINE_EXCEPTION(Standard_DimensionMismatch, Standard_DimensionError)

#endif
