#ifndef TDataStd_DataMapOfStringHArray1OfInteger_HeaderFile
#define TDataStd_DataMapOfStringHArray1OfInteger_HeaderFile

#include <NCollection_DataMap.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TColStd_HArray1OfInteger.hxx>

//! Map from 16-bit text to an array of integers.
typedef NCollection_DataMap<TCollection_ExtendedString, quorvane::handle<TColStd_HArray1OfInteger>> TDataStd_DataMapOfStringHArray1OfInteger;

#endif
