#ifndef TShort_HArray1OfShortReal_HeaderFile
#define TShort_HArray1OfShortReal_HeaderFile

#include <NCollection_DefineHArray1.hxx>
#include <TShort_Array1OfShortReal.hxx>

//! Array of single-precision reals shared by handle.
DEFINE_HARRAY1(TShort_HArray1OfShortReal, TShort_Array1OfShortReal)

#endif
