#ifndef TColStd_ListOfAsciiString_HeaderFile
#define TColStd_ListOfAsciiString_HeaderFile

#include <NCollection_List.hxx>
#include <TCollection_AsciiString.hxx>

//! List of AsciiString items.
typedef NCollection_List<TCollection_AsciiString> TColStd_ListOfAsciiString;

#endif
