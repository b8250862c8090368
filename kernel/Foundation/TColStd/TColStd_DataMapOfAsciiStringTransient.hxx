#ifndef TColStd_DataMapOfAsciiStringTransient_HeaderFile
#define TColStd_DataMapOfAsciiStringTransient_HeaderFile

#include <NCollection_DataMap.hxx>
#include <Standard_Transient.hxx>
#include <TCollection_AsciiString.hxx>

//! Map from AsciiString keys to Transient values.
typedef NCollection_DataMap<TCollection_AsciiString, quorvane::handle<Standard_Transient>> TColStd_DataMapOfAsciiStringTransient;

#endif
