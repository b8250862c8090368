#include <Poly_PolygonOnTriangulation.hxx>

#include <Standard_DimensionError.hxx>

Poly_PolygonOnTriangulation::Poly_PolygonOnTriangulation(const Standard_Integer theNbNodes,
                                                         const Standard_Boolean theHasParameters)
: myNodes(1, theNbNodes),
  myDeflection(0.0)
{
  myNodes.Init(0);
  if (theHasParameters && theNbNodes > 0)
  {
    myParameters.Resize(1, theNbNodes, Standard_False);
    myParameters.Init(0.0);
  }
}

Poly_PolygonOnTriangulation::Poly_PolygonOnTriangulation(const NCollection_Array1<Standard_Integer>& theNodes)
: myNodes(theNodes),
  myDeflection(0.0)
{
  myNodes.UpdateLowerBound(1);
}

Poly_PolygonOnTriangulation::Poly_PolygonOnTriangulation(const NCollection_Array1<Standard_Integer>& theNodes,
                                                         const NCollection_Array1<Standard_Real>& theParameters)
: myNodes(theNodes),
  myDeflection(0.0)
{
  myNodes.UpdateLowerBound(1);
  SetParameters(theParameters);
}

void Poly_PolygonOnTriangulation::SetParameters(const NCollection_Array1<Standard_Real>& theParameters)
{
  if (!theParameters.IsEmpty() && theParameters.Length() != myNodes.Length())
    throw Standard_DimensionError("Poly_PolygonOnTriangulation::SetParameters : wrong length");
  myParameters = theParameters;
  myParameters.UpdateLowerBound(1);
}

quorvane::handle<Poly_PolygonOnTriangulation> Poly_PolygonOnTriangulation::Copy() const
{
  quorvane::handle<Poly_PolygonOnTriangulation> aCopy = new Poly_PolygonOnTriangulation(myNodes, myParameters);
  aCopy->Deflection(myDeflection);
  return aCopy;
}
