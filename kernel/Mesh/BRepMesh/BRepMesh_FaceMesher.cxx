#include <BRepMesh_FaceMesher.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Integer BRepMesh_FaceMesher::Perform(IMeshData_Model&, const Standard_Integer, const std::vector<gp_Pnt2d>&,
                                              const IMeshTools_Parameters&)
{
  throw Standard_NotImplemented("BRepMesh_FaceMesher::Perform");
}
