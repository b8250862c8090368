#ifndef Adaptor2d_HCurve2d_HeaderFile
#define Adaptor2d_HCurve2d_HeaderFile

#include <Adaptor2d_Curve2d.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

//! An Adaptor2d_Curve2d shared by handle. Its own virtual operations are
//! Curve2d() and ChangeCurve2d(); the rest forwards to Curve2d().
class Adaptor2d_HCurve2d : public Standard_Transient
{
public:
  //! The adapted curve.
  virtual const Adaptor2d_Curve2d& Curve2d() const = 0;
  //! The adapted curve, modifiable.
  virtual Adaptor2d_Curve2d& ChangeCurve2d() = 0;

  Standard_Real FirstParameter() const { return Curve2d().FirstParameter(); }
  Standard_Real LastParameter() const { return Curve2d().LastParameter(); }
  GeomAbs_Shape Continuity() const { return Curve2d().Continuity(); }
  Standard_Integer NbIntervals(const GeomAbs_Shape theS) const { return Curve2d().NbIntervals(theS); }
  void Intervals(TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const { Curve2d().Intervals(theT, theS); }
  quorvane::handle<Adaptor2d_HCurve2d> Trim(const Standard_Real theFirst, const Standard_Real theLast,
                                            const Standard_Real theTol) const
  {
    return Curve2d().Trim(theFirst, theLast, theTol);
  }
  Standard_Boolean IsClosed() const { return Curve2d().IsClosed(); }
  Standard_Boolean IsPeriodic() const { return Curve2d().IsPeriodic(); }
  Standard_Real Period() const { return Curve2d().Period(); }
  gp_Pnt2d Value(const Standard_Real theU) const { return Curve2d().Value(theU); }
  void D0(const Standard_Real theU, gp_Pnt2d& theP) const { Curve2d().D0(theU, theP); }
  void D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV) const { Curve2d().D1(theU, theP, theV); }
  void D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
  {
    Curve2d().D2(theU, theP, theV1, theV2);
  }
  void D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2, gp_Vec2d& theV3) const
  {
    Curve2d().D3(theU, theP, theV1, theV2, theV3);
  }
  gp_Vec2d DN(const Standard_Real theU, const Standard_Integer theN) const { return Curve2d().DN(theU, theN); }
  Standard_Real Resolution(const Standard_Real theR3d) const { return Curve2d().Resolution(theR3d); }
  GeomAbs_CurveType GetType() const { return Curve2d().GetType(); }
  gp_Lin2d Line() const { return Curve2d().Line(); }
  gp_Circ2d Circle() const { return Curve2d().Circle(); }
  gp_Elips2d Ellipse() const { return Curve2d().Ellipse(); }
  gp_Hypr2d Hyperbola() const { return Curve2d().Hyperbola(); }
  gp_Parab2d Parabola() const { return Curve2d().Parabola(); }
  Standard_Integer Degree() const { return Curve2d().Degree(); }
  Standard_Boolean IsRational() const { return Curve2d().IsRational(); }
  Standard_Integer NbPoles() const { return Curve2d().NbPoles(); }
  Standard_Integer NbKnots() const { return Curve2d().NbKnots(); }
  quorvane::handle<Geom2d_BezierCurve> Bezier() const { return Curve2d().Bezier(); }
  quorvane::handle<Geom2d_BSplineCurve> BSpline() const { return Curve2d().BSpline(); }

  QRV_DEFINE_RTTI(Adaptor2d_HCurve2d, Standard_Transient)
};

#endif
