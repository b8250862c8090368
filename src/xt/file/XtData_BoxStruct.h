#ifndef XtData_BoxStruct_HeaderFile
#define XtData_BoxStruct_HeaderFile

#include <gp_XYZ.hxx>

//! A box value: two vectors.
struct XtData_BoxStruct
{
  gp_XYZ First;
  gp_XYZ Second;
};

#endif
