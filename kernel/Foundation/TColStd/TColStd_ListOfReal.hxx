#ifndef TColStd_ListOfReal_HeaderFile
#define TColStd_ListOfReal_HeaderFile

#include <NCollection_List.hxx>
#include <Standard_TypeDef.hxx>

//! List of Real items.
typedef NCollection_List<Standard_Real> TColStd_ListOfReal;

#endif
