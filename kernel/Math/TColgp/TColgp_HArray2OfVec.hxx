#ifndef TColgp_HArray2OfVec_HeaderFile
#define TColgp_HArray2OfVec_HeaderFile

#include <NCollection_DefineHArray2.hxx>
#include <TColgp_Array2OfVec.hxx>

//! Two-dimensional array of gp_Vec items shared by handle.
DEFINE_HARRAY2(TColgp_HArray2OfVec, TColgp_Array2OfVec)

#endif
