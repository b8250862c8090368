#ifndef TColStd_DataMapOfIntegerListOfInteger_HeaderFile
#define TColStd_DataMapOfIntegerListOfInteger_HeaderFile

#include <NCollection_DataMap.hxx>
#include <Standard_TypeDef.hxx>
#include <TColStd_ListOfInteger.hxx>

//! Map from Integer keys to ListOfInteger values.
typedef NCollection_DataMap<Standard_Integer, TColStd_ListOfInteger> TColStd_DataMapOfIntegerListOfInteger;

#endif
