#ifndef TopTools_DataMapOfShapeReal_HeaderFile
#define TopTools_DataMapOfShapeReal_HeaderFile

#include <NCollection_DataMap.hxx>
#include <TopTools_ShapeMapHasher.hxx>

typedef NCollection_DataMap<TopoDS_Shape, Standard_Real, TopTools_ShapeMapHasher> TopTools_DataMapOfShapeReal;
typedef NCollection_DataMap<TopoDS_Shape, Standard_Real, TopTools_ShapeMapHasher>::Iterator TopTools_DataMapIteratorOfDataMapOfShapeReal;

#endif
