#ifndef XCAFPrs_IndexedDataMapOfShapeStyle_HeaderFile
#define XCAFPrs_IndexedDataMapOfShapeStyle_HeaderFile

#include <NCollection_IndexedDataMap.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <XCAFPrs_Style.hxx>

typedef NCollection_IndexedDataMap<TopoDS_Shape, XCAFPrs_Style, TopTools_ShapeMapHasher> XCAFPrs_IndexedDataMapOfShapeStyle;

#endif
