#ifndef Geom2dAdaptor_Curve_HeaderFile
#define Geom2dAdaptor_Curve_HeaderFile

#include <Adaptor2d_Curve2d.hxx>
#include <Geom2d_Curve.hxx>

//! A Geom2d_Curve over a part [First, Last] of its range, as an
//! Adaptor2d_Curve2d, with the rules of GeomAdaptor_Curve (NbIntervals by
//! continuity).
class Geom2dAdaptor_Curve : public Adaptor2d_Curve2d
{
public:
  Geom2dAdaptor_Curve() = default;
  explicit Geom2dAdaptor_Curve(const quorvane::handle<Geom2d_Curve>& theC);
  //! Standard_ConstructionError when theUFirst > theULast.
  Geom2dAdaptor_Curve(const quorvane::handle<Geom2d_Curve>& theC, const Standard_Real theUFirst,
                      const Standard_Real theULast);

  void Load(const quorvane::handle<Geom2d_Curve>& theC);
  void Load(const quorvane::handle<Geom2d_Curve>& theC, const Standard_Real theUFirst, const Standard_Real theULast);

  const quorvane::handle<Geom2d_Curve>& Curve() const { return myCurve; }

  Standard_Real FirstParameter() const override;
  Standard_Real LastParameter() const override;
  GeomAbs_Shape Continuity() const override;
  Standard_Integer NbIntervals(const GeomAbs_Shape theS) const override;
  void Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const override;
  quorvane::handle<Adaptor2d_HCurve2d> Trim(const Standard_Real theFirst, const Standard_Real theLast,
                                            const Standard_Real theTol) const override;
  Standard_Boolean IsClosed() const override;
  Standard_Boolean IsPeriodic() const override;
  Standard_Real Period() const override;
  gp_Pnt2d Value(const Standard_Real theU) const override;
  void D0(const Standard_Real theU, gp_Pnt2d& theP) const override;
  void D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV) const override;
  void D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const override;
  void D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2, gp_Vec2d& theV3) const override;
  gp_Vec2d DN(const Standard_Real theU, const Standard_Integer theN) const override;
  Standard_Real Resolution(const Standard_Real theR3d) const override;
  GeomAbs_CurveType GetType() const override;
  gp_Lin2d Line() const override;
  gp_Circ2d Circle() const override;
  gp_Elips2d Ellipse() const override;
  gp_Hypr2d Hyperbola() const override;
  gp_Parab2d Parabola() const override;
  Standard_Integer Degree() const override;
  Standard_Boolean IsRational() const override;
  Standard_Integer NbPoles() const override;
  Standard_Integer NbKnots() const override;
  quorvane::handle<Geom2d_BezierCurve> Bezier() const override;
  quorvane::handle<Geom2d_BSplineCurve> BSpline() const override;

private:
  quorvane::handle<Geom2d_Curve> myCurve;
  quorvane::handle<Geom2d_Curve> myBasis; //!< the curve evaluated: a trimmed curve's basis
  GeomAbs_CurveType myTypeCurve = GeomAbs_OtherCurve;
  Standard_Real myFirst = 0.0;
  Standard_Real myLast = 0.0;
};

#endif
