#ifndef GeomPlate_CurveConstraint_HeaderFile
#define GeomPlate_CurveConstraint_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

//! A curve a plate surface goes through (order 0), and also tangent to a
//! surface along it (order 1: the curve is an Adaptor3d_HCurveOnSurface,
//! whose surface gives the tangent plane), within TolDist of the curve and
//! TolAng of its tangent planes. NbPoints is the least number of points
//! the plate takes on it.
class GeomPlate_CurveConstraint : public Standard_Transient
{
public:
  GeomPlate_CurveConstraint(const quorvane::handle<Adaptor3d_HCurve>& theBoundary, Standard_Integer theOrder,
                            Standard_Integer theNPt = 10, Standard_Real theTolDist = 0.0001,
                            Standard_Real theTolAng = 0.01, Standard_Real theTolCurv = 0.1);

  Standard_Integer Order() const { return myOrder; }
  Standard_Integer NbPoints() const { return myNbPoints; }
  Standard_Real G0Criterion() const { return myTolDist; }
  Standard_Real G1Criterion() const { return myTolAng; }
  Standard_Real G2Criterion() const { return myTolCurv; }
  const quorvane::handle<Adaptor3d_HCurve>& Curve3d() const { return myCurve; }
  Standard_Real FirstParameter() const;
  Standard_Real LastParameter() const;

  //! The point at theU.
  gp_Pnt Value(Standard_Real theU) const;
  //! The point and the unit normal of the surface there; false when the
  //! curve lies on no surface or the surface has no normal there.
  Standard_Boolean Normal(Standard_Real theU, gp_Pnt& theP, gp_Vec& theNormal) const;

private:
  quorvane::handle<Adaptor3d_HCurve> myCurve;
  Standard_Integer myOrder;
  Standard_Integer myNbPoints;
  Standard_Real myTolDist;
  Standard_Real myTolAng;
  Standard_Real myTolCurv;

  QRV_DEFINE_RTTI(GeomPlate_CurveConstraint, Standard_Transient)
};

#endif
