#ifndef TColgp_HArray2OfPnt2d_HeaderFile
#define TColgp_HArray2OfPnt2d_HeaderFile

#include <NCollection_DefineHArray2.hxx>
#include <TColgp_Array2OfPnt2d.hxx>

//! Two-dimensional array of gp_Pnt2d items shared by handle.
DEFINE_HARRAY2(TColgp_HArray2OfPnt2d, TColgp_Array2OfPnt2d)

#endif
