#ifndef TColStd_DataMapOfIntegerReal_HeaderFile
#define TColStd_DataMapOfIntegerReal_HeaderFile

#include <NCollection_DataMap.hxx>
#include <Standard_TypeDef.hxx>

//! Map from Integer keys to Real values.
typedef NCollection_DataMap<Standard_Integer, Standard_Real> TColStd_DataMapOfIntegerReal;

#endif
