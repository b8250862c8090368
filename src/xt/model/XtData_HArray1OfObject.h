#ifndef XtData_HArray1OfObject_HeaderFile
#define XtData_HArray1OfObject_HeaderFile

#include "XtData_Object.h"

#include <NCollection_Array1.hxx>
#include <NCollection_DefineHArray1.hxx>

typedef NCollection_Array1<quorvane::handle<XtData_Object>> XtData_Array1OfObject;

//! An array of entity handles, numbered from 1, shared by handle.
DEFINE_HARRAY1(XtData_HArray1OfObject, XtData_Array1OfObject)

#endif
