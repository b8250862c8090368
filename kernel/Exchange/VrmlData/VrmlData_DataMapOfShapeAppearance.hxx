#ifndef VrmlData_DataMapOfShapeAppearance_HeaderFile
#define VrmlData_DataMapOfShapeAppearance_HeaderFile

#include <NCollection_DataMap.hxx>
#include <TopoDS_TShape.hxx>
#include <VrmlData_Appearance.hxx>

//! Appearance of each shape built from a VRML scene, by its TShape.
typedef NCollection_DataMap<quorvane::handle<TopoDS_TShape>, quorvane::handle<VrmlData_Appearance>>
  VrmlData_DataMapOfShapeAppearance;

#endif
