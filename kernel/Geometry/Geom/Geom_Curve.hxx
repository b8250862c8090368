#ifndef Geom_Curve_HeaderFile
#define Geom_Curve_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <Geom_Geometry.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

//! Base of parametric 3D curves C(U), U in [FirstParameter, LastParameter].
class Geom_Curve : public Geom_Geometry
{
public:
  //! Reverses the direction of parametrisation in place.
  virtual void Reverse() = 0;

  //! Parameter on the reversed curve of the point at theU on this curve.
  virtual Standard_Real ReversedParameter(const Standard_Real theU) const = 0;

  //! Parameter on the curve transformed by theT of the point at theU;
  //! theU unless the transformation changes the parametrisation.
  virtual Standard_Real TransformedParameter(const Standard_Real theU, const gp_Trsf& theT) const;

  //! Factor by which parameters are multiplied under theT (1 by default).
  virtual Standard_Real ParametricTransformation(const gp_Trsf& theT) const;

  //! A reversed copy.
  quorvane::handle<Geom_Curve> Reversed() const;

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
  virtual void D0(const Standard_Real theU, gp_Pnt& theP) const = 0;
  //! The point and the first derivative at theU.
  virtual void D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1) const = 0;
  //! The point and the first two derivatives at theU.
  virtual void D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const = 0;
  //! The point and the first three derivatives at theU.
  virtual void D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const = 0;
  //! The derivative of order theN at theU; Standard_RangeError when theN < 1.
  virtual gp_Vec DN(const Standard_Real theU, const Standard_Integer theN) const = 0;

  gp_Pnt Value(const Standard_Real theU) const
  {
    gp_Pnt aP;
    D0(theU, aP);
    return aP;
  }

  QRV_DEFINE_RTTI(Geom_Curve, Geom_Geometry)
};

#endif
