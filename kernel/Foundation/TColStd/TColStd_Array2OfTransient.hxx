#ifndef TColStd_Array2OfTransient_HeaderFile
#define TColStd_Array2OfTransient_HeaderFile

#include <NCollection_Array2.hxx>
#include <Standard_Transient.hxx>

//! Two-dimensional array of Transient items.
typedef NCollection_Array2<quorvane::handle<Standard_Transient>> TColStd_Array2OfTransient;

#endif
