#include <BRepMesh_EdgeDiscret.hxx>

#include <Standard_NotImplemented.hxx>

void BRepMesh_EdgeDiscret::Perform(IMeshData_Model&, const IMeshTools_Parameters&)
{
  throw Standard_NotImplemented("BRepMesh_EdgeDiscret::Perform");
}

Standard_Boolean BRepMesh_EdgeDiscret::Refine(IMeshData_Model&, const Standard_Integer, const IMeshTools_Parameters&)
{
  throw Standard_NotImplemented("BRepMesh_EdgeDiscret::Refine");
}
