#ifndef TColStd_DataMapOfIntegerTransient_HeaderFile
#define TColStd_DataMapOfIntegerTransient_HeaderFile

#include <NCollection_DataMap.hxx>
#include <Standard_Transient.hxx>
#include <Standard_TypeDef.hxx>

//! Map from Integer keys to Transient values.
typedef NCollection_DataMap<Standard_Integer, quorvane::handle<Standard_Transient>> TColStd_DataMapOfIntegerTransient;

#endif
