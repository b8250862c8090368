#ifndef Geom2d_Curve_HeaderFile
#define Geom2d_Curve_HeaderFile

#include <Geom2d_Geometry.hxx>
#include <gp_Pnt2d.hxx>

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

  //! The point at theU.
  virtual void D0(const Standard_Real theU, gp_Pnt2d& theP) const = 0;

  gp_Pnt2d Value(const Standard_Real theU) const
  {
    gp_Pnt2d aP;
    D0(theU, aP);
    return aP;
  }

  QRV_DEFINE_RTTI(Geom2d_Curve, Geom2d_Geometry)
};

#endif
