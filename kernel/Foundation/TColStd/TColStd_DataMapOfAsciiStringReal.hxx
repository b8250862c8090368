#ifndef TColStd_DataMapOfAsciiStringReal_HeaderFile
#define TColStd_DataMapOfAsciiStringReal_HeaderFile

#include <NCollection_DataMap.hxx>
#include <TCollection_AsciiString.hxx>

//! Map from AsciiString keys to Real values.
typedef NCollection_DataMap<TCollection_AsciiString, Standard_Real> TColStd_DataMapOfAsciiStringReal;

#endif
