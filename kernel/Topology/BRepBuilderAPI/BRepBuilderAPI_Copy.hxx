#ifndef BRepBuilderAPI_Copy_HeaderFile
#define BRepBuilderAPI_Copy_HeaderFile

#include <BRepBuilderAPI_ModifyShape.hxx>

//! A copy of a shape: new entities of the same structure (shared
//! sub-shapes stay shared once in the copy), locations and orientations
//! kept, geometry copied (theCopyGeom) or shared, meshes (triangulations,
//! polygons) copied with theCopyMesh, dropped otherwise. Not done for a
//! null shape.
class BRepBuilderAPI_Copy : public BRepBuilderAPI_ModifyShape
{
public:
  BRepBuilderAPI_Copy();
  explicit BRepBuilderAPI_Copy(const TopoDS_Shape& theS, const Standard_Boolean theCopyGeom = Standard_True,
                               const Standard_Boolean theCopyMesh = Standard_False);

  void Perform(const TopoDS_Shape& theS, const Standard_Boolean theCopyGeom = Standard_True,
               const Standard_Boolean theCopyMesh = Standard_False);
};

#endif
