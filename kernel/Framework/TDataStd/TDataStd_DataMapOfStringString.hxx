#ifndef TDataStd_DataMapOfStringString_HeaderFile
#define TDataStd_DataMapOfStringString_HeaderFile

#include <NCollection_DataMap.hxx>
#include <TCollection_ExtendedString.hxx>


//! Map from 16-bit text to 16-bit text.
typedef NCollection_DataMap<TCollection_ExtendedString, TCollection_ExtendedString> TDataStd_DataMapOfStringString;

#endif
