#ifndef Adaptor2d_Curve2d_HeaderFile
#define Adaptor2d_Curve2d_HeaderFile

#include <GeomAbs_CurveType.hxx>
#include <GeomAbs_Shape.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Standard_TypeDef.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Elips2d.hxx>
#include <gp_Hypr2d.hxx>
#include <gp_Lin2d.hxx>
#include <gp_Parab2d.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

class Adaptor2d_HCurve2d;

//! The plane-curve interface that algorithms evaluate, with the base
//! behaviours of Adaptor3d_Curve (a subclass overriding FirstParameter,
//! LastParameter, D0 and D1 works everywhere). The virtual operations keep this
//! declaration order (destructor last).
class Adaptor2d_Curve2d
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
  virtual quorvane::handle<Adaptor2d_HCurve2d> Trim(const Standard_Real theFirst, const Standard_Real theLast,
                                                    const Standard_Real theTol) const;
  virtual Standard_Boolean IsClosed() const;
  virtual Standard_Boolean IsPeriodic() const;
  virtual Standard_Real Period() const;
  virtual gp_Pnt2d Value(const Standard_Real theU) const;
  virtual void D0(const Standard_Real theU, gp_Pnt2d& theP) const;
  virtual void D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV) const;
  virtual void D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const;
  virtual void D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2, gp_Vec2d& theV3) const;
  virtual gp_Vec2d DN(const Standard_Real theU, const Standard_Integer theN) const;
  //! A parametric resolution: parameters closer than it give points closer than theR3d.
  virtual Standard_Real Resolution(const Standard_Real theR3d) const;
  virtual GeomAbs_CurveType GetType() const;
  virtual gp_Lin2d Line() const;
  virtual gp_Circ2d Circle() const;
  virtual gp_Elips2d Ellipse() const;
  virtual gp_Hypr2d Hyperbola() const;
  virtual gp_Parab2d Parabola() const;
  virtual Standard_Integer Degree() const;
  virtual Standard_Boolean IsRational() const;
  virtual Standard_Integer NbPoles() const;
  virtual Standard_Integer NbKnots() const;
  virtual quorvane::handle<Geom2d_BezierCurve> Bezier() const;
  virtual quorvane::handle<Geom2d_BSplineCurve> BSpline() const;
  virtual ~Adaptor2d_Curve2d();
};

#endif
