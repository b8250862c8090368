#ifndef TShort_Array1OfShortReal_HeaderFile
#define TShort_Array1OfShortReal_HeaderFile

#include <NCollection_Array1.hxx>
#include <Standard_TypeDef.hxx>

//! Array of single-precision reals with any lower bound.
typedef NCollection_Array1<Standard_ShortReal> TShort_Array1OfShortReal;

#endif
