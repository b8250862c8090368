#ifndef TColgp_Array1OfDir_HeaderFile
#define TColgp_Array1OfDir_HeaderFile

#include <NCollection_Array1.hxx>
#include <gp_Dir.hxx>

//! Array of gp_Dir items with any lower bound.
typedef NCollection_Array1<gp_Dir> TColgp_Array1OfDir;

#endif
