#ifndef TopTools_MapOfShape_HeaderFile
#define TopTools_MapOfShape_HeaderFile

#include <NCollection_Map.hxx>
#include <TopTools_ShapeMapHasher.hxx>

typedef NCollection_Map<TopoDS_Shape, TopTools_ShapeMapHasher> TopTools_MapOfShape;
typedef NCollection_Map<TopoDS_Shape, TopTools_ShapeMapHasher>::Iterator TopTools_MapIteratorOfMapOfShape;

#endif
