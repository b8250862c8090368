#ifndef TColStd_HArray1OfCharacter_HeaderFile
#define TColStd_HArray1OfCharacter_HeaderFile

#include <NCollection_DefineHArray1.hxx>
#include <TColStd_Array1OfCharacter.hxx>

//! Array of Character items shared by handle.
DEFINE_HARRAY1(TColStd_HArray1OfCharacter, TColStd_Array1OfCharacter)

#endif
