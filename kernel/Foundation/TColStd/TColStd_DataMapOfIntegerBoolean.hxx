#ifndef TColStd_DataMapOfIntegerBoolean_HeaderFile
#define TColStd_DataMapOfIntegerBoolean_HeaderFile

#include <NCollection_DataMap.hxx>
#include <Standard_TypeDef.hxx>

//! Map from Integer keys to Boolean values.
typedef NCollection_DataMap<Standard_Integer, Standard_Boolean> TColStd_DataMapOfIntegerBoolean;

#endif
