#ifndef AIS_DataMapOfShapeDrawer_HeaderFile
#define AIS_DataMapOfShapeDrawer_HeaderFile

#include <AIS_ColoredDrawer.hxx>
#include <NCollection_DataMap.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS_Shape.hxx>

//! Drawers of sub-shapes, keyed by shape and location (orientation ignored).
typedef NCollection_DataMap<TopoDS_Shape, quorvane::handle<AIS_ColoredDrawer>, TopTools_ShapeMapHasher>
  AIS_DataMapOfShapeDrawer;

#endif
