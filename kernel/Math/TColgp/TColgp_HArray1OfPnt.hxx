#ifndef TColgp_HArray1OfPnt_HeaderFile
#define TColgp_HArray1OfPnt_HeaderFile

#include <NCollection_DefineHArray1.hxx>
#include <TColgp_Array1OfPnt.hxx>

//! Array of gp_Pnt items shared by handle.
DEFINE_HARRAY1(TColgp_HArray1OfPnt, TColgp_Array1OfPnt)

#endif
