#ifndef TColStd_ListOfHAsciiString_HeaderFile
#define TColStd_ListOfHAsciiString_HeaderFile

#include <NCollection_List.hxx>
#include <TCollection_HAsciiString.hxx>

//! List of HAsciiString items.
typedef NCollection_List<quorvane::handle<TCollection_HAsciiString>> TColStd_ListOfHAsciiString;

#endif
