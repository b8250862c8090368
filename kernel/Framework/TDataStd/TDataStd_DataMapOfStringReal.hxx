#ifndef TDataStd_DataMapOfStringReal_HeaderFile
#define TDataStd_DataMapOfStringReal_HeaderFile

#include <NCollection_DataMap.hxx>
#include <TCollection_ExtendedString.hxx>


//! Map from 16-bit text to real.
typedef NCollection_DataMap<TCollection_ExtendedString, Standard_Real> TDataStd_DataMapOfStringReal;

#endif
