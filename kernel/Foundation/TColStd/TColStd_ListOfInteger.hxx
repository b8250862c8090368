#ifndef TColStd_ListOfInteger_HeaderFile
#define TColStd_ListOfInteger_HeaderFile

#include <NCollection_List.hxx>
#include <Standard_TypeDef.hxx>

//! List of Integer items.
typedef NCollection_List<Standard_Integer> TColStd_ListOfInteger;

#endif
