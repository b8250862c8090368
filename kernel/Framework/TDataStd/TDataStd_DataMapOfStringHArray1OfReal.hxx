#ifndef TDataStd_DataMapOfStringHArray1OfReal_HeaderFile
#define TDataStd_DataMapOfStringHArray1OfReal_HeaderFile

#include <NCollection_DataMap.hxx>
#include <TCollection_ExtendedString.hxx>
#include <TColStd_HArray1OfReal.hxx>

//! Map from 16-bit text to an array of reals.
typedef NCollection_DataMap<TCollection_ExtendedString, quorvane::handle<TColStd_HArray1OfReal>> TDataStd_DataMapOfStringHArray1OfReal;

#endif
