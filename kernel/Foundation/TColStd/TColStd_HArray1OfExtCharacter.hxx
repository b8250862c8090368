#ifndef TColStd_HArray1OfExtCharacter_HeaderFile
#define TColStd_HArray1OfExtCharacter_HeaderFile

#include <NCollection_DefineHArray1.hxx>
#include <TColStd_Array1OfExtCharacter.hxx>

//! Array of ExtCharacter items shared by handle.
DEFINE_HARRAY1(TColStd_HArray1OfExtCharacter, TColStd_Array1OfExtCharacter)

#endif
