#ifndef TColStd_MapOfReal_HeaderFile
#define TColStd_MapOfReal_HeaderFile

#include <NCollection_Map.hxx>
#include <Standard_TypeDef.hxx>

//! Set of Real keys.
typedef NCollection_Map<Standard_Real> TColStd_MapOfReal;

#endif
