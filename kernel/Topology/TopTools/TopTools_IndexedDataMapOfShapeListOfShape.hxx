#ifndef TopTools_IndexedDataMapOfShapeListOfShape_HeaderFile
#define TopTools_IndexedDataMapOfShapeListOfShape_HeaderFile

#include <NCollection_IndexedDataMap.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>

typedef NCollection_IndexedDataMap<TopoDS_Shape, TopTools_ListOfShape, TopTools_ShapeMapHasher> TopTools_IndexedDataMapOfShapeListOfShape;

#endif
