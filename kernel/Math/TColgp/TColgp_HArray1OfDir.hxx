#ifndef TColgp_HArray1OfDir_HeaderFile
#define TColgp_HArray1OfDir_HeaderFile

#include <NCollection_DefineHArray1.hxx>
#include <TColgp_Array1OfDir.hxx>

//! Array of gp_Dir items shared by handle.
DEFINE_HARRAY1(TColgp_HArray1OfDir, TColgp_Array1OfDir)

#endif
