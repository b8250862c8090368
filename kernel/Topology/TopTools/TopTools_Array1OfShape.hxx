#ifndef TopTools_Array1OfShape_HeaderFile
#define TopTools_Array1OfShape_HeaderFile

#include <NCollection_Array1.hxx>
#include <TopoDS_Shape.hxx>

typedef NCollection_Array1<TopoDS_Shape> TopTools_Array1OfShape;

#endif
