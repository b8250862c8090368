#ifndef TopTools_IndexedDataMapOfShapeShape_HeaderFile
#define TopTools_IndexedDataMapOfShapeShape_HeaderFile

#include <NCollection_IndexedDataMap.hxx>
#include <TopTools_ShapeMapHasher.hxx>

typedef NCollection_IndexedDataMap<TopoDS_Shape, TopoDS_Shape, TopTools_ShapeMapHasher> TopTools_IndexedDataMapOfShapeShape;

#endif
