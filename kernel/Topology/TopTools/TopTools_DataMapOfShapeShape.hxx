#ifndef TopTools_DataMapOfShapeShape_HeaderFile
#define TopTools_DataMapOfShapeShape_HeaderFile

#include <NCollection_DataMap.hxx>
#include <TopTools_ShapeMapHasher.hxx>

typedef NCollection_DataMap<TopoDS_Shape, TopoDS_Shape, TopTools_ShapeMapHasher> TopTools_DataMapOfShapeShape;
typedef NCollection_DataMap<TopoDS_Shape, TopoDS_Shape, TopTools_ShapeMapHasher>::Iterator TopTools_DataMapIteratorOfDataMapOfShapeShape;

#endif
