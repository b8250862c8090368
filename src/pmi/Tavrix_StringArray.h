#ifndef Tavrix_StringArray_HeaderFile
#define Tavrix_StringArray_HeaderFile

#include <NCollection_Array1.hxx>
#include <NCollection_DefineHArray1.hxx>
#include <TCollection_AsciiString.hxx>

typedef NCollection_Array1<TCollection_AsciiString> Tavrix_Array1OfAsciiString;

//! UTF-8 parts of a label text, shared by handle.
DEFINE_HARRAY1(Tavrix_StringArray, Tavrix_Array1OfAsciiString)

#endif
