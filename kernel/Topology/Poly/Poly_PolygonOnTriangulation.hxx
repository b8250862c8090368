#ifndef Poly_PolygonOnTriangulation_HeaderFile
#define Poly_PolygonOnTriangulation_HeaderFile

#include <NCollection_Array1.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

//! A polyline whose nodes are nodes of a triangulation, given by their
//! indices (numbered from 1), with optional curve parameters.
class Poly_PolygonOnTriangulation : public Standard_Transient
{
public:
  //! theNbNodes indices 0, with parameters (0) when asked.
  Poly_PolygonOnTriangulation(const Standard_Integer theNbNodes, const Standard_Boolean theHasParameters);
  //! A copy of theNodes renumbered from 1, without parameters.
  explicit Poly_PolygonOnTriangulation(const NCollection_Array1<Standard_Integer>& theNodes);
  //! Indices and parameters; Standard_DimensionError when their counts differ.
  Poly_PolygonOnTriangulation(const NCollection_Array1<Standard_Integer>& theNodes,
                              const NCollection_Array1<Standard_Real>& theParameters);

  virtual quorvane::handle<Poly_PolygonOnTriangulation> Copy() const;

  Standard_Real Deflection() const { return myDeflection; }
  void Deflection(const Standard_Real theDefl) { myDeflection = theDefl; }

  Standard_Integer NbNodes() const { return myNodes.Length(); }
  //! Triangulation node index of polygon node theIndex; Standard_OutOfRange outside 1..NbNodes.
  Standard_Integer Node(const Standard_Integer theIndex) const { return myNodes.Value(theIndex); }
  void SetNode(const Standard_Integer theIndex, const Standard_Integer theNode) { myNodes.SetValue(theIndex, theNode); }
  const NCollection_Array1<Standard_Integer>& Nodes() const { return myNodes; }

  Standard_Boolean HasParameters() const { return !myParameters.IsEmpty(); }
  Standard_Real Parameter(const Standard_Integer theIndex) const { return myParameters.Value(theIndex); }
  void SetParameter(const Standard_Integer theIndex, const Standard_Real theValue)
  {
    myParameters.SetValue(theIndex, theValue);
  }
  const NCollection_Array1<Standard_Real>& Parameters() const { return myParameters; }
  //! Replaces the parameters; Standard_DimensionError unless empty or of NbNodes values.
  void SetParameters(const NCollection_Array1<Standard_Real>& theParameters);

  QRV_DEFINE_RTTI(Poly_PolygonOnTriangulation, Standard_Transient)

private:
  NCollection_Array1<Standard_Integer> myNodes;
  NCollection_Array1<Standard_Real> myParameters;
  Standard_Real myDeflection;
};

#endif
