#ifndef TColStd_MapOfInteger_HeaderFile
#define TColStd_MapOfInteger_HeaderFile

#include <NCollection_Map.hxx>
#include <Standard_TypeDef.hxx>

//! Set of Integer keys.
typedef NCollection_Map<Standard_Integer> TColStd_MapOfInteger;

#endif
