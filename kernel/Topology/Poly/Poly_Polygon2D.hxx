#ifndef Poly_Polygon2D_HeaderFile
#define Poly_Polygon2D_HeaderFile

#include <NCollection_Array1.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <gp_Pnt2d.hxx>

//! A polyline in the parametric plane of a surface, nodes numbered from 1.
class Poly_Polygon2D : public Standard_Transient
{
public:
  //! theNbNodes nodes at the origin.
  explicit Poly_Polygon2D(const Standard_Integer theNbNodes) : myNodes(1, theNbNodes), myDeflection(0.0) {}
  //! A copy of theNodes renumbered from 1.
  explicit Poly_Polygon2D(const NCollection_Array1<gp_Pnt2d>& theNodes) : myNodes(theNodes), myDeflection(0.0)
  {
    myNodes.UpdateLowerBound(1);
  }

  Standard_Real Deflection() const { return myDeflection; }
  void Deflection(const Standard_Real theDefl) { myDeflection = theDefl; }

  Standard_Integer NbNodes() const { return myNodes.Length(); }
  const NCollection_Array1<gp_Pnt2d>& Nodes() const { return myNodes; }
  NCollection_Array1<gp_Pnt2d>& ChangeNodes() { return myNodes; }

  QRV_DEFINE_RTTI(Poly_Polygon2D, Standard_Transient)

private:
  NCollection_Array1<gp_Pnt2d> myNodes;
  Standard_Real myDeflection;
};

#endif
