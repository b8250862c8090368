#ifndef TShort_Array2OfShortReal_HeaderFile
#define TShort_Array2OfShortReal_HeaderFile

#include <NCollection_Array2.hxx>
#include <Standard_TypeDef.hxx>

//! Two-dimensional array of single-precision reals.
typedef NCollection_Array2<Standard_ShortReal> TShort_Array2OfShortReal;

#endif
