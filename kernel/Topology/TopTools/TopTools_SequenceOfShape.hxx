#ifndef TopTools_SequenceOfShape_HeaderFile
#define TopTools_SequenceOfShape_HeaderFile

#include <NCollection_Sequence.hxx>
#include <TopoDS_Shape.hxx>

typedef NCollection_Sequence<TopoDS_Shape> TopTools_SequenceOfShape;

#endif
