#ifndef TColStd_ListOfExtendedString_HeaderFile
#define TColStd_ListOfExtendedString_HeaderFile

#include <NCollection_List.hxx>
#include <TCollection_ExtendedString.hxx>

//! List of ExtendedString items.
typedef NCollection_List<TCollection_ExtendedString> TColStd_ListOfExtendedString;

#endif
