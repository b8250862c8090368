#ifndef TColgp_HArray1OfPnt2d_HeaderFile
#define TColgp_HArray1OfPnt2d_HeaderFile

#include <NCollection_DefineHArray1.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

//! Array of gp_Pnt2d items shared by handle.
DEFINE_HARRAY1(TColgp_HArray1OfPnt2d, TColgp_Array1OfPnt2d)

#endif
