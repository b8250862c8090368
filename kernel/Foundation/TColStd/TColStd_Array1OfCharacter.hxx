#ifndef TColStd_Array1OfCharacter_HeaderFile
#define TColStd_Array1OfCharacter_HeaderFile

#include <NCollection_Array1.hxx>
#include <Standard_TypeDef.hxx>

//! Array of Character items with any lower bound.
typedef NCollection_Array1<Standard_Character> TColStd_Array1OfCharacter;

#endif
