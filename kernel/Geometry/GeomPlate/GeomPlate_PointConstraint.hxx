#ifndef GeomPlate_PointConstraint_HeaderFile
#define GeomPlate_PointConstraint_HeaderFile

#include <Geom_Surface.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

//! A point a plate surface goes through (order 0), and also tangent there
//! to a surface (order 1, made from a point of that surface).
class GeomPlate_PointConstraint : public Standard_Transient
{
public:
  //! A point of order theOrder; an order above 0 has no tangent plane here,
  //! and the plate builder refuses it.
  GeomPlate_PointConstraint(const gp_Pnt& thePt, Standard_Integer theOrder, Standard_Real theTolDist = 0.0001);
  //! The point (theU, theV) of theSurf, with the surface's tangent plane
  //! when theOrder is 1.
  GeomPlate_PointConstraint(Standard_Real theU, Standard_Real theV, const quorvane::handle<Geom_Surface>& theSurf,
                            Standard_Integer theOrder, Standard_Real theTolDist = 0.0001,
                            Standard_Real theTolAng = 0.01, Standard_Real theTolCurv = 0.1);

  Standard_Integer Order() const { return myOrder; }
  const gp_Pnt& Point() const { return myPoint; }
  Standard_Boolean HasNormal() const { return myHasNormal; }
  //! The unit normal of the tangent plane (with HasNormal()).
  const gp_Vec& Normal() const { return myNormal; }
  Standard_Real G0Criterion() const { return myTolDist; }
  Standard_Real G1Criterion() const { return myTolAng; }

private:
  gp_Pnt myPoint;
  gp_Vec myNormal;
  Standard_Boolean myHasNormal = Standard_False;
  Standard_Integer myOrder;
  Standard_Real myTolDist;
  Standard_Real myTolAng = 0.01;
  Standard_Real myTolCurv = 0.1;

  QRV_DEFINE_RTTI(GeomPlate_PointConstraint, Standard_Transient)
};

#endif
