#include <BRepMesh_Deflection.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Boolean BRepMesh_Deflection::CheckParameters(IMeshTools_Parameters&)
{
  throw Standard_NotImplemented("BRepMesh_Deflection::CheckParameters");
}

void BRepMesh_Deflection::ComputeDeflection(IMeshData_Edge&, const IMeshTools_Parameters&)
{
  throw Standard_NotImplemented("BRepMesh_Deflection::ComputeDeflection");
}

void BRepMesh_Deflection::ComputeDeflection(IMeshData_Face&, const IMeshData_Model&, const IMeshTools_Parameters&)
{
  throw Standard_NotImplemented("BRepMesh_Deflection::ComputeDeflection");
}
