#ifndef TopTools_DataMapOfShapeInteger_HeaderFile
#define TopTools_DataMapOfShapeInteger_HeaderFile

#include <NCollection_DataMap.hxx>
#include <TopTools_ShapeMapHasher.hxx>

typedef NCollection_DataMap<TopoDS_Shape, Standard_Integer, TopTools_ShapeMapHasher> TopTools_DataMapOfShapeInteger;
typedef NCollection_DataMap<TopoDS_Shape, Standard_Integer, TopTools_ShapeMapHasher>::Iterator TopTools_DataMapIteratorOfDataMapOfShapeInteger;

#endif
