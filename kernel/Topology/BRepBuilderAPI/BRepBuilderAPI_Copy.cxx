#include <BRepBuilderAPI_Copy.hxx>

#include <Standard_NotImplemented.hxx>

BRepBuilderAPI_Copy::BRepBuilderAPI_Copy()
{
  throw Standard_NotImplemented("BRepBuilderAPI_Copy::BRepBuilderAPI_Copy");
}

BRepBuilderAPI_Copy::BRepBuilderAPI_Copy(const TopoDS_Shape& theS, const Standard_Boolean theCopyGeom,
                                         const Standard_Boolean theCopyMesh)
{
  throw Standard_NotImplemented("BRepBuilderAPI_Copy::BRepBuilderAPI_Copy");
}

void BRepBuilderAPI_Copy::Perform(const TopoDS_Shape& theS, const Standard_Boolean theCopyGeom,
                                  const Standard_Boolean theCopyMesh)
{
  throw Standard_NotImplemented("BRepBuilderAPI_Copy::Perform");
}
