#ifndef TColStd_Array2OfCharacter_HeaderFile
#define TColStd_Array2OfCharacter_HeaderFile

#include <NCollection_Array2.hxx>
#include <Standard_TypeDef.hxx>

//! Two-dimensional array of Character items.
typedef NCollection_Array2<Standard_Character> TColStd_Array2OfCharacter;

#endif
