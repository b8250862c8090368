#ifndef GeomAdaptor_Curve_HeaderFile
#define GeomAdaptor_Curve_HeaderFile

#include <Adaptor3d_Curve.hxx>
#include <Geom_Curve.hxx>

//! A Geom_Curve over a part [First, Last] of its range, as an Adaptor3d_Curve.
//! A trimmed curve is adapted through its basis (GetType gives the basis's
//! kind). NbIntervals(S) counts the spans between the knots (or the breaks of
//! an offset's basis) where the curve is less than S, within the part.
class GeomAdaptor_Curve : public Adaptor3d_Curve
{
public:
  GeomAdaptor_Curve() = default;
  explicit GeomAdaptor_Curve(const quorvane::handle<Geom_Curve>& theC);
  //! Standard_ConstructionError when theUFirst > theULast.
  GeomAdaptor_Curve(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theUFirst,
                    const Standard_Real theULast);

  void Load(const quorvane::handle<Geom_Curve>& theC);
  void Load(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theUFirst, const Standard_Real theULast);

  //! The curve as given (a trimmed curve stays trimmed).
  const quorvane::handle<Geom_Curve>& Curve() const { return myCurve; }

  Standard_Real FirstParameter() const override;
  Standard_Real LastParameter() const override;
  GeomAbs_Shape Continuity() const override;
  Standard_Integer NbIntervals(const GeomAbs_Shape theS) const override;
  void Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const override;
  quorvane::handle<Adaptor3d_HCurve> Trim(const Standard_Real theFirst, const Standard_Real theLast,
                                          const Standard_Real theTol) const override;
  Standard_Boolean IsClosed() const override;
  Standard_Boolean IsPeriodic() const override;
  Standard_Real Period() const override;
  gp_Pnt Value(const Standard_Real theU) const override;
  void D0(const Standard_Real theU, gp_Pnt& theP) const override;
  void D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV) const override;
  void D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const override;
  void D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const override;
  gp_Vec DN(const Standard_Real theU, const Standard_Integer theN) const override;
  Standard_Real Resolution(const Standard_Real theR3d) const override;
  GeomAbs_CurveType GetType() const override;
  gp_Lin Line() const override;
  gp_Circ Circle() const override;
  gp_Elips Ellipse() const override;
  gp_Hypr Hyperbola() const override;
  gp_Parab Parabola() const override;
  Standard_Integer Degree() const override;
  Standard_Boolean IsRational() const override;
  Standard_Integer NbPoles() const override;
  Standard_Integer NbKnots() const override;
  quorvane::handle<Geom_BezierCurve> Bezier() const override;
  quorvane::handle<Geom_BSplineCurve> BSpline() const override;
  quorvane::handle<Geom_OffsetCurve> OffsetCurve() const override;

private:
  quorvane::handle<Geom_Curve> myCurve;
  quorvane::handle<Geom_Curve> myBasis; //!< the curve evaluated: a trimmed curve's basis
  GeomAbs_CurveType myTypeCurve = GeomAbs_OtherCurve;
  Standard_Real myFirst = 0.0;
  Standard_Real myLast = 0.0;
};

#endif
