#ifndef TColStd_Array1OfTransient_HeaderFile
#define TColStd_Array1OfTransient_HeaderFile

#include <NCollection_Array1.hxx>
#include <Standard_Transient.hxx>

//! Array of Transient items with any lower bound.
typedef NCollection_Array1<quorvane::handle<Standard_Transient>> TColStd_Array1OfTransient;

#endif
