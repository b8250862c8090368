#ifndef Poly_Polygon3D_HeaderFile
#define Poly_Polygon3D_HeaderFile

#include <NCollection_Array1.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <gp_Pnt.hxx>

//! A polyline approximating a 3D curve: nodes numbered from 1 and,
//! optionally, the curve parameter of each node.
class Poly_Polygon3D : public Standard_Transient
{
public:
  //! theNbNodes nodes at the origin, with parameters (0) when asked.
  Poly_Polygon3D(const Standard_Integer theNbNodes, const Standard_Boolean theHasParameters);
  //! A copy of theNodes renumbered from 1, without parameters.
  explicit Poly_Polygon3D(const NCollection_Array1<gp_Pnt>& theNodes);
  //! Nodes and parameters; Standard_DimensionError when their counts differ.
  Poly_Polygon3D(const NCollection_Array1<gp_Pnt>& theNodes, const NCollection_Array1<Standard_Real>& theParameters);

  virtual quorvane::handle<Poly_Polygon3D> Copy() const;

  Standard_Real Deflection() const { return myDeflection; }
  void Deflection(const Standard_Real theDefl) { myDeflection = theDefl; }

  Standard_Integer NbNodes() const { return myNodes.Length(); }
  const NCollection_Array1<gp_Pnt>& Nodes() const { return myNodes; }
  NCollection_Array1<gp_Pnt>& ChangeNodes() { return myNodes; }

  Standard_Boolean HasParameters() const { return !myParameters.IsEmpty(); }
  //! Standard_OutOfRange (via the array) without parameters.
  const NCollection_Array1<Standard_Real>& Parameters() const { return myParameters; }
  NCollection_Array1<Standard_Real>& ChangeParameters() { return myParameters; }

  QRV_DEFINE_RTTI(Poly_Polygon3D, Standard_Transient)

private:
  NCollection_Array1<gp_Pnt> myNodes;
  NCollection_Array1<Standard_Real> myParameters;
  Standard_Real myDeflection;
};

#endif
