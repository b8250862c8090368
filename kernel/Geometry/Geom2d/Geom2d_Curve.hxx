#ifndef Geom2d_Curve_HeaderFile
#define Geom2d_Curve_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <Geom2d_Geometry.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

//! Base of parametric 2D curves C(U), U in [FirstParameter, LastParameter].
class Geom2d_Curve : public Geom2d_Geometry
{
public:
  //! Reverses the direction of parametrisation in place.
  virtual void Reverse() = 0;

  //! Parameter on the reversed curve of the point at theU on this curve.
  virtual Standard_Real ReversedParameter(const Standard_Real theU) const = 0;

  virtual Standard_Real TransformedParameter(const Standard_Real theU, const gp_Trsf2d& theT) const;
  virtual Standard_Real ParametricTransformation(const gp_Trsf2d& theT) const;

  //! A reversed copy.
  quorvane::handle<Geom2d_Curve> Reversed() const;

  virtual Standard_Real FirstParameter() const = 0;
  virtual Standard_Real LastParameter() const = 0;
  virtual Standard_Boolean IsClosed() const = 0;
  virtual Standard_Boolean IsPeriodic() const = 0;

  //! The period; Standard_NoSuchObject when the curve is not periodic.
  virtual Standard_Real Period() const;

  //! The global continuity of the curve over its whole range.
  virtual GeomAbs_Shape Continuity() const = 0;
  //! True when the curve is at least C^theN everywhere; Standard_RangeError when theN < 0.
  virtual Standard_Boolean IsCN(const Standard_Integer theN) const = 0;

  //! The point at theU. Parameters outside the range evaluate the curve's
  //! natural extension (the end span for B-splines), never data past the ends.
  virtual void D0(const Standard_Real theU, gp_Pnt2d& theP) const = 0;
  virtual void D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1) const = 0;
  virtual void D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const = 0;
  virtual void D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                  gp_Vec2d& theV3) const = 0;
  //! The derivative of order theN at theU; Standard_RangeError when theN < 1.
  virtual gp_Vec2d DN(const Standard_Real theU, const Standard_Integer theN) const = 0;

  gp_Pnt2d Value(const Standard_Real theU) const
  {
    gp_Pnt2d aP;
    D0(theU, aP);
    return aP;
  }

  QRV_DEFINE_RTTI(Geom2d_Curve, Geom2d_Geometry)
};

#endif
