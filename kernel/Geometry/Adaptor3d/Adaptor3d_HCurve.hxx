#ifndef Adaptor3d_HCurve_HeaderFile
#define Adaptor3d_HCurve_HeaderFile

#include <Adaptor3d_Curve.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

//! An Adaptor3d_Curve shared by handle, as algorithms take it. Its own
//! virtual operations are Curve() and GetCurve(); the rest forwards to Curve().
class Adaptor3d_HCurve : public Standard_Transient
{
public:
  //! The adapted curve.
  virtual const Adaptor3d_Curve& Curve() const = 0;
  //! The adapted curve, modifiable.
  virtual Adaptor3d_Curve& GetCurve() = 0;

  Standard_Real FirstParameter() const { return Curve().FirstParameter(); }
  Standard_Real LastParameter() const { return Curve().LastParameter(); }
  GeomAbs_Shape Continuity() const { return Curve().Continuity(); }
  Standard_Integer NbIntervals(const GeomAbs_Shape theS) const { return Curve().NbIntervals(theS); }
  void Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const { Curve().Intervals(theT, theS); }
  quorvane::handle<Adaptor3d_HCurve> Trim(const Standard_Real theFirst, const Standard_Real theLast,
                                          const Standard_Real theTol) const
  {
    return Curve().Trim(theFirst, theLast, theTol);
  }
  Standard_Boolean IsClosed() const { return Curve().IsClosed(); }
  Standard_Boolean IsPeriodic() const { return Curve().IsPeriodic(); }
  Standard_Real Period() const { return Curve().Period(); }
  gp_Pnt Value(const Standard_Real theU) const { return Curve().Value(theU); }
  void D0(const Standard_Real theU, gp_Pnt& theP) const { Curve().D0(theU, theP); }
  void D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV) const { Curve().D1(theU, theP, theV); }
  void D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
  {
    Curve().D2(theU, theP, theV1, theV2);
  }
  void D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
  {
    Curve().D3(theU, theP, theV1, theV2, theV3);
  }
  gp_Vec DN(const Standard_Real theU, const Standard_Integer theN) const { return Curve().DN(theU, theN); }
  Standard_Real Resolution(const Standard_Real theR3d) const { return Curve().Resolution(theR3d); }
  GeomAbs_CurveType GetType() const { return Curve().GetType(); }
  gp_Lin Line() const { return Curve().Line(); }
  gp_Circ Circle() const { return Curve().Circle(); }
  gp_Elips Ellipse() const { return Curve().Ellipse(); }
  gp_Hypr Hyperbola() const { return Curve().Hyperbola(); }
  gp_Parab Parabola() const { return Curve().Parabola(); }
  Standard_Integer Degree() const { return Curve().Degree(); }
  Standard_Boolean IsRational() const { return Curve().IsRational(); }
  Standard_Integer NbPoles() const { return Curve().NbPoles(); }
  Standard_Integer NbKnots() const { return Curve().NbKnots(); }
  quorvane::handle<Geom_BezierCurve> Bezier() const { return Curve().Bezier(); }
  quorvane::handle<Geom_BSplineCurve> BSpline() const { return Curve().BSpline(); }
  quorvane::handle<Geom_OffsetCurve> OffsetCurve() const { return Curve().OffsetCurve(); }

  QRV_DEFINE_RTTI(Adaptor3d_HCurve, Standard_Transient)
};

#endif
