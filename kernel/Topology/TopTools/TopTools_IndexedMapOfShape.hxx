#ifndef TopTools_IndexedMapOfShape_HeaderFile
#define TopTools_IndexedMapOfShape_HeaderFile

#include <NCollection_IndexedMap.hxx>
#include <TopTools_ShapeMapHasher.hxx>

typedef NCollection_IndexedMap<TopoDS_Shape, TopTools_ShapeMapHasher> TopTools_IndexedMapOfShape;

#endif
