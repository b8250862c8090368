#ifndef TColgp_Array2OfPnt2d_HeaderFile
#define TColgp_Array2OfPnt2d_HeaderFile

#include <NCollection_Array2.hxx>
#include <gp_Pnt2d.hxx>

//! Two-dimensional array of gp_Pnt2d items.
typedef NCollection_Array2<gp_Pnt2d> TColgp_Array2OfPnt2d;

#endif
