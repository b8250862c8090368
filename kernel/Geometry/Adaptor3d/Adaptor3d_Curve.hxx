#ifndef Adaptor3d_Curve_HeaderFile
#define Adaptor3d_Curve_HeaderFile

#include <GeomAbs_CurveType.hxx>
#include <GeomAbs_Shape.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Standard_TypeDef.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>
#include <gp_Hypr.hxx>
#include <gp_Lin.hxx>
#include <gp_Parab.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

class Adaptor3d_HCurve;

//! The curve interface that geometric algorithms evaluate, subclassable.
//! The base implementations let a subclass that overrides only
//! FirstParameter, LastParameter, D0 and D1 work under every adaptor user:
//! Value calls D0; D2, D3 and DN are central differences of D1; Continuity is
//! C0 with one interval; IsClosed compares the end points within
//! Precision::Confusion(); IsPeriodic is false and Period raises
//! Standard_NoSuchObject; Resolution divides by the largest |D1| of 33 samples;
//! GetType is GeomAbs_OtherCurve; Trim raises Standard_NotImplemented; the
//! accessors of a kind (Line ... OffsetCurve) raise Standard_NoSuchObject. The base
//! FirstParameter, LastParameter, D0 and D1 raise Standard_NotImplemented.
//! The virtual operations keep this declaration order (destructor last).
class Adaptor3d_Curve
{
public:
  virtual Standard_Real FirstParameter() const;
  virtual Standard_Real LastParameter() const;
  virtual GeomAbs_Shape Continuity() const;
  //! The number of intervals of [First, Last] on which the curve is at least theS.
  virtual Standard_Integer NbIntervals(const GeomAbs_Shape theS) const;
  //! Their bounds into theT (NbIntervals + 1 values from theT.Lower());
  //! Standard_OutOfRange when theT is shorter.
  virtual void Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const;
  //! A new adaptor on the part [theFirst, theLast]; theTol is the parametric tolerance.
  virtual quorvane::handle<Adaptor3d_HCurve> Trim(const Standard_Real theFirst, const Standard_Real theLast,
                                                  const Standard_Real theTol) const;
  virtual Standard_Boolean IsClosed() const;
  virtual Standard_Boolean IsPeriodic() const;
  virtual Standard_Real Period() const;
  virtual gp_Pnt Value(const Standard_Real theU) const;
  virtual void D0(const Standard_Real theU, gp_Pnt& theP) const;
  virtual void D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV) const;
  virtual void D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const;
  virtual void D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const;
  virtual gp_Vec DN(const Standard_Real theU, const Standard_Integer theN) const;
  //! A parametric resolution: parameters closer than it give points closer than theR3d.
  virtual Standard_Real Resolution(const Standard_Real theR3d) const;
  virtual GeomAbs_CurveType GetType() const;
  virtual gp_Lin Line() const;
  virtual gp_Circ Circle() const;
  virtual gp_Elips Ellipse() const;
  virtual gp_Hypr Hyperbola() const;
  virtual gp_Parab Parabola() const;
  virtual Standard_Integer Degree() const;
  virtual Standard_Boolean IsRational() const;
  virtual Standard_Integer NbPoles() const;
  virtual Standard_Integer NbKnots() const;
  virtual quorvane::handle<Geom_BezierCurve> Bezier() const;
  virtual quorvane::handle<Geom_BSplineCurve> BSpline() const;
  virtual quorvane::handle<Geom_OffsetCurve> OffsetCurve() const;
  virtual ~Adaptor3d_Curve();
};

#endif
