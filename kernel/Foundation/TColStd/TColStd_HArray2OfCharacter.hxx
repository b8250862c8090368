#ifndef TColStd_HArray2OfCharacter_HeaderFile
#define TColStd_HArray2OfCharacter_HeaderFile

#include <NCollection_DefineHArray2.hxx>
#include <TColStd_Array2OfCharacter.hxx>

//! Two-dimensional array of Character items shared by handle.
DEFINE_HARRAY2(TColStd_HArray2OfCharacter, TColStd_Array2OfCharacter)

#endif
