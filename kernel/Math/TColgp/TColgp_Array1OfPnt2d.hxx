#ifndef TColgp_Array1OfPnt2d_HeaderFile
#define TColgp_Array1OfPnt2d_HeaderFile

#include <NCollection_Array1.hxx>
#include <gp_Pnt2d.hxx>

//! Array of gp_Pnt2d items with any lower bound.
typedef NCollection_Array1<gp_Pnt2d> TColgp_Array1OfPnt2d;

#endif
