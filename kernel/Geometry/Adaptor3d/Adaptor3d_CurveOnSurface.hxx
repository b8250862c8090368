#ifndef Adaptor3d_CurveOnSurface_HeaderFile
#define Adaptor3d_CurveOnSurface_HeaderFile

#include <Adaptor2d_HCurve2d.hxx>
#include <Adaptor3d_Curve.hxx>
#include <Adaptor3d_HSurface.hxx>

//! The 3D curve S(C(t)) of a plane curve C lying in the parameter space of a
//! surface S: the parameter range and intervals are C's (intervals also cut
//! where C crosses the surface's own continuity breaks); D1 = Su u' + Sv v',
//! and so on by the chain rule. GetType recognises lines and circles that are
//! iso curves of planes, cylinders, cones, spheres and tori, and
//! GeomAbs_OtherCurve otherwise.
class Adaptor3d_CurveOnSurface : public Adaptor3d_Curve
{
public:
  Adaptor3d_CurveOnSurface();
  explicit Adaptor3d_CurveOnSurface(const quorvane::handle<Adaptor3d_HSurface>& theS);
  Adaptor3d_CurveOnSurface(const quorvane::handle<Adaptor2d_HCurve2d>& theC,
                           const quorvane::handle<Adaptor3d_HSurface>& theS);

  void Load(const quorvane::handle<Adaptor3d_HSurface>& theS);
  void Load(const quorvane::handle<Adaptor2d_HCurve2d>& theC);
  void Load(const quorvane::handle<Adaptor2d_HCurve2d>& theC, const quorvane::handle<Adaptor3d_HSurface>& theS);

  const quorvane::handle<Adaptor2d_HCurve2d>& GetCurve() const { return myCurve; }
  const quorvane::handle<Adaptor3d_HSurface>& GetSurface() const { return mySurface; }
  quorvane::handle<Adaptor2d_HCurve2d>& ChangeCurve() { return myCurve; }
  quorvane::handle<Adaptor3d_HSurface>& ChangeSurface() { return mySurface; }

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
  quorvane::handle<Adaptor2d_HCurve2d> myCurve;
  quorvane::handle<Adaptor3d_HSurface> mySurface;
};

#endif
