#ifndef XtToGeom_MakeBlendSurf_HeaderFile
#define XtToGeom_MakeBlendSurf_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <Approx_SweepFunction.hxx>
#include <Geom_Curve.hxx>

//! The section law of a rolling-ball blend: at each parameter of the spine
//! (the path of the ball's centre), the arc of the blend radius centred on
//! the spine point, in the plane across the spine, from the ray towards
//! the first contact curve to the ray towards the second, turning the
//! shorter way. The contact points are taken at the same fraction of their
//! curves' ranges as the spine point is of the spine's. Every section is
//! one rational span of degree 6 (7 poles); contact points that meet, or
//! lie on one ray, give the straight section from the second to the first.
class XtToGeom_MakeBlendSurf : public Approx_SweepFunction
{
  QRV_DEFINE_RTTI(XtToGeom_MakeBlendSurf, Approx_SweepFunction)
public:
  //! Raises Standard_NullObject for a null spine.
  XtToGeom_MakeBlendSurf(const quorvane::handle<Geom_Curve>& theSpine, const quorvane::handle<Geom_Curve>& theCurve1,
                         const quorvane::handle<Geom_Curve>& theCurve2, const double theRadius);

  //! False, the arrays untouched, where the spine has no tangent (its
  //! first and second derivatives vanish).
  Standard_Boolean D0(const Standard_Real theParam, const Standard_Real theFirst, const Standard_Real theLast,
                      NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Pnt2d>& thePoles2d,
                      NCollection_Array1<Standard_Real>& theWeights) override;
  //! The section with the spine's derivative for every pole; D0's result,
  //! so that no derivatives are handed on without a section.
  Standard_Boolean D1(const Standard_Real theParam, const Standard_Real theFirst, const Standard_Real theLast,
                      NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Vec>& theDPoles,
                      NCollection_Array1<gp_Pnt2d>& thePoles2d, NCollection_Array1<gp_Vec2d>& theDPoles2d,
                      NCollection_Array1<Standard_Real>& theWeights,
                      NCollection_Array1<Standard_Real>& theDWeights) override;
  Standard_Boolean D2(const Standard_Real theParam, const Standard_Real theFirst, const Standard_Real theLast,
                      NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Vec>& theDPoles,
                      NCollection_Array1<gp_Vec>& theD2Poles, NCollection_Array1<gp_Pnt2d>& thePoles2d,
                      NCollection_Array1<gp_Vec2d>& theDPoles2d, NCollection_Array1<gp_Vec2d>& theD2Poles2d,
                      NCollection_Array1<Standard_Real>& theWeights, NCollection_Array1<Standard_Real>& theDWeights,
                      NCollection_Array1<Standard_Real>& theD2Weights) override;
  Standard_Integer Nb2dCurves() const override { return 0; }
  void SectionShape(Standard_Integer& theNbPoles, Standard_Integer& theNbKnots,
                    Standard_Integer& theDegree) const override;
  void Knots(TColStd_Array1OfReal& theKnots) const override;
  void Mults(TColStd_Array1OfInteger& theMults) const override;
  Standard_Boolean IsRational() const override { return Standard_True; }
  Standard_Integer NbIntervals(const GeomAbs_Shape theS) const override;
  void Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const override;
  void SetInterval(const Standard_Real, const Standard_Real) override {}
  //! Ten times the boundary tolerance for every pole.
  void GetTolerance(const Standard_Real theBoundTol, const Standard_Real theSurfTol, const Standard_Real theAngleTol,
                    TColStd_Array1OfReal& theTol3d) const override;
  void SetTolerance(const Standard_Real, const Standard_Real) override {}
  //! The spine point at the middle of its range.
  gp_Pnt BarycentreOfSurf() const override;
  //! The full circle of the radius.
  Standard_Real MaximalSection() const override;
  //! The weights of the section at the spine's start.
  void GetMinimalWeight(TColStd_Array1OfReal& theWeights) override;

private:
  quorvane::handle<Adaptor3d_HCurve> myGuide;
  quorvane::handle<Geom_Curve> myCurve1;
  quorvane::handle<Geom_Curve> myCurve2;
  double myRadius = 0.0;
  double myFirstKnot = 0.0;
  double myLastKnot = 1.0;
  int myDegree = 6;
  int myNbKnots = 2;
  int myNbPoles = 7;
};

#endif
