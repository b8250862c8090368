#ifndef TColgp_Array2OfPnt_HeaderFile
#define TColgp_Array2OfPnt_HeaderFile

#include <NCollection_Array2.hxx>
#include <gp_Pnt.hxx>

//! Two-dimensional array of gp_Pnt items.
typedef NCollection_Array2<gp_Pnt> TColgp_Array2OfPnt;

#endif
