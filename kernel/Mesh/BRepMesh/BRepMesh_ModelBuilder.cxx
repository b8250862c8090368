#include <BRepMesh_ModelBuilder.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Boolean BRepMesh_ModelBuilder::Build(const TopoDS_Shape&, const IMeshTools_Parameters&, IMeshData_Model&)
{
  throw Standard_NotImplemented("BRepMesh_ModelBuilder::Build");
}
