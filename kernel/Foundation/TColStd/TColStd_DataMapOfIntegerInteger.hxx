#ifndef TColStd_DataMapOfIntegerInteger_HeaderFile
#define TColStd_DataMapOfIntegerInteger_HeaderFile

#include <NCollection_DataMap.hxx>
#include <Standard_TypeDef.hxx>

//! Map from Integer keys to Integer values.
typedef NCollection_DataMap<Standard_Integer, Standard_Integer> TColStd_DataMapOfIntegerInteger;

#endif
