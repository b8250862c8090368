#ifndef TShort_HArray2OfShortReal_HeaderFile
#define TShort_HArray2OfShortReal_HeaderFile

#include <NCollection_DefineHArray2.hxx>
#include <TShort_Array2OfShortReal.hxx>

//! Two-dimensional array of single-precision reals shared by handle.
DEFINE_HARRAY2(TShort_HArray2OfShortReal, TShort_Array2OfShortReal)

#endif
