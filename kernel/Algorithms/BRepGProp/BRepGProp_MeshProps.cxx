#include <BRepGProp_MeshProps.hxx>

#include <Standard_NotImplemented.hxx>

void BRepGProp_MeshProps::Perform(const quorvane::handle<Poly_Triangulation>& theMesh, const TopLoc_Location& theLoc,
                                  const TopAbs_Orientation theOri)
{
  throw Standard_NotImplemented("BRepGProp_MeshProps::Perform");
}

void BRepGProp_MeshProps::CalculateProps(const gp_Pnt& theP1, const gp_Pnt& theP2, const gp_Pnt& theP3,
                                         const gp_Pnt& theApex, const Standard_Boolean theIsVolume,
                                         Standard_Real theGProps[10], const Standard_Integer theNbGaussPoints,
                                         const Standard_Real* theGaussPnts)
{
  throw Standard_NotImplemented("BRepGProp_MeshProps::CalculateProps");
}
