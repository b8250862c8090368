#ifndef TColStd_MapOfExtendedString_HeaderFile
#define TColStd_MapOfExtendedString_HeaderFile

#include <NCollection_Map.hxx>
#include <TCollection_ExtendedString.hxx>

//! Set of ExtendedString keys.
typedef NCollection_Map<TCollection_ExtendedString> TColStd_MapOfExtendedString;

#endif
