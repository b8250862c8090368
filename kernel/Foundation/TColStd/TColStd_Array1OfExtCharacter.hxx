#ifndef TColStd_Array1OfExtCharacter_HeaderFile
#define TColStd_Array1OfExtCharacter_HeaderFile

#include <NCollection_Array1.hxx>
#include <Standard_TypeDef.hxx>

//! Array of ExtCharacter items with any lower bound.
typedef NCollection_Array1<Standard_ExtCharacter> TColStd_Array1OfExtCharacter;

#endif
