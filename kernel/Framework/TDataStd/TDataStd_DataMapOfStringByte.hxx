#ifndef TDataStd_DataMapOfStringByte_HeaderFile
#define TDataStd_DataMapOfStringByte_HeaderFile

#include <NCollection_DataMap.hxx>
#include <TCollection_ExtendedString.hxx>


//! Map from 16-bit text to byte.
typedef NCollection_DataMap<TCollection_ExtendedString, Standard_Byte> TDataStd_DataMapOfStringByte;

#endif
