#include <BRepMesh_ModelStorer.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Boolean BRepMesh_ModelStorer::Store(const IMeshData_Model&)
{
  throw Standard_NotImplemented("BRepMesh_ModelStorer::Store");
}
