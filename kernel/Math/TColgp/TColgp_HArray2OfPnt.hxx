#ifndef TColgp_HArray2OfPnt_HeaderFile
#define TColgp_HArray2OfPnt_HeaderFile

#include <NCollection_DefineHArray2.hxx>
#include <TColgp_Array2OfPnt.hxx>

//! Two-dimensional array of gp_Pnt items shared by handle.
DEFINE_HARRAY2(TColgp_HArray2OfPnt, TColgp_Array2OfPnt)

#endif
