#include <Poly_Polygon3D.hxx>

#include <Standard_DimensionError.hxx>

Poly_Polygon3D::Poly_Polygon3D(const Standard_Integer theNbNodes, const Standard_Boolean theHasParameters)
: myNodes(1, theNbNodes),
  myDeflection(0.0)
{
  if (theHasParameters && theNbNodes > 0)
  {
    myParameters.Resize(1, theNbNodes, Standard_False);
    myParameters.Init(0.0);
  }
}

Poly_Polygon3D::Poly_Polygon3D(const NCollection_Array1<gp_Pnt>& theNodes)
: myNodes(theNodes),
  myDeflection(0.0)
{
  myNodes.UpdateLowerBound(1);
}

Poly_Polygon3D::Poly_Polygon3D(const NCollection_Array1<gp_Pnt>& theNodes,
                               const NCollection_Array1<Standard_Real>& theParameters)
: myNodes(theNodes),
  myParameters(theParameters),
  myDeflection(0.0)
{
  if (theNodes.Length() != theParameters.Length())
    throw Standard_DimensionError("Poly_Polygon3D: wrong length of parameters");
  myNodes.UpdateLowerBound(1);
  myParameters.UpdateLowerBound(1);
}

quorvane::handle<Poly_Polygon3D> Poly_Polygon3D::Copy() const
{
  quorvane::handle<Poly_Polygon3D> aCopy = HasParameters() ? new Poly_Polygon3D(myNodes, myParameters)
                                                           : new Poly_Polygon3D(myNodes);
  aCopy->Deflection(myDeflection);
  return aCopy;
}
