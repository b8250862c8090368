#include <BRepMesh_FaceNodes.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Real BRepMesh_FaceNodes::EstimateNbTriangles(const IMeshData_Model&, const Standard_Integer)
{
  throw Standard_NotImplemented("BRepMesh_FaceNodes::EstimateNbTriangles");
}

Standard_Boolean BRepMesh_FaceNodes::Generate(const IMeshData_Model&, const Standard_Integer,
                                              const IMeshTools_Parameters&, std::vector<gp_Pnt2d>&)
{
  throw Standard_NotImplemented("BRepMesh_FaceNodes::Generate");
}
