#include <BRepMesh_WireChecker.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Integer BRepMesh_WireChecker::Check(const IMeshData_Model&, const Standard_Integer,
                                             std::vector<Standard_Integer>&)
{
  throw Standard_NotImplemented("BRepMesh_WireChecker::Check");
}
