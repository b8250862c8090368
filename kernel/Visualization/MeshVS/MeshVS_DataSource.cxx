#include <MeshVS_DataSource.hxx>

#include <gp_XYZ.hxx>

Standard_Boolean MeshVS_DataSource::GetNormal(Standard_Integer theId, Standard_Integer theMax,
                                              Standard_Real& theNx, Standard_Real& theNy, Standard_Real& theNz) const
{
  if (theMax < 3)
    return Standard_False;
  TColStd_Array1OfReal aCoords(1, 3 * theMax);
  Standard_Integer aNbNodes = 0;
  MeshVS_EntityType aType = MeshVS_ET_NONE;
  if (!GetGeom(theId, Standard_True, aCoords, aNbNodes, aType) || aType != MeshVS_ET_Face || aNbNodes < 3)
    return Standard_False;
  const gp_XYZ aP1(aCoords(1), aCoords(2), aCoords(3));
  const gp_XYZ aP2(aCoords(4), aCoords(5), aCoords(6));
  const gp_XYZ aP3(aCoords(7), aCoords(8), aCoords(9));
  const gp_XYZ aNorm = (aP2 - aP1).Crossed(aP3 - aP1);
  const Standard_Real aMod = aNorm.Modulus();
  if (aMod <= gp::Resolution())
    return Standard_False;
  theNx = aNorm.X() / aMod;
  theNy = aNorm.Y() / aMod;
  theNz = aNorm.Z() / aMod;
  return Standard_True;
}

Standard_Boolean MeshVS_DataSource::GetNodeNormal(Standard_Integer, Standard_Integer,
                                                  Standard_Real&, Standard_Real&, Standard_Real&) const
{
  return Standard_False;
}

Bnd_Box MeshVS_DataSource::GetBoundingBox() const
{
  Bnd_Box aBox;
  TColStd_Array1OfReal aCoords(1, 3);
  for (TColStd_PackedMapOfInteger::Iterator aNodeIter(GetAllNodes()); aNodeIter.More(); aNodeIter.Next())
  {
    Standard_Integer aNbNodes = 0;
    MeshVS_EntityType aType = MeshVS_ET_NONE;
    if (GetGeom(aNodeIter.Key(), Standard_False, aCoords, aNbNodes, aType) && aNbNodes > 0)
      aBox.Add(gp_Pnt(aCoords(1), aCoords(2), aCoords(3)));
  }
  return aBox;
}
