#ifndef TColgp_HArray1OfVec_HeaderFile
#define TColgp_HArray1OfVec_HeaderFile

#include <NCollection_DefineHArray1.hxx>
#include <TColgp_Array1OfVec.hxx>

//! Array of gp_Vec items shared by handle.
DEFINE_HARRAY1(TColgp_HArray1OfVec, TColgp_Array1OfVec)

#endif
