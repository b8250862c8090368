#ifndef TColgp_Array1OfPnt_HeaderFile
#define TColgp_Array1OfPnt_HeaderFile

#include <NCollection_Array1.hxx>
#include <gp_Pnt.hxx>

//! Array of gp_Pnt items with any lower bound.
typedef NCollection_Array1<gp_Pnt> TColgp_Array1OfPnt;

#endif
