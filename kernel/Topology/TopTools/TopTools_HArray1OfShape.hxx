#ifndef TopTools_HArray1OfShape_HeaderFile
#define TopTools_HArray1OfShape_HeaderFile

#include <NCollection_DefineHArray1.hxx>
#include <TopTools_Array1OfShape.hxx>

DEFINE_HARRAY1(TopTools_HArray1OfShape, TopTools_Array1OfShape)

#endif
