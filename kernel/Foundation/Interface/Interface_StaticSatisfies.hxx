#ifndef Interface_StaticSatisfies_HeaderFile
#define Interface_StaticSatisfies_HeaderFile

#include <Standard_Transient.hxx>

class TCollection_HAsciiString;

//! An extra test of a parameter value: a value is accepted only when the
//! function returns true for its text.
typedef bool (*Interface_StaticSatisfies)(const quorvane::handle<TCollection_HAsciiString>& theValue);

#endif
