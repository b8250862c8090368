#ifndef Geom2d_BoundedCurve_HeaderFile
#define Geom2d_BoundedCurve_HeaderFile

#include <Geom2d_Curve.hxx>

//! Base of plane curves with finite ends.
class Geom2d_BoundedCurve : public Geom2d_Curve
{
public:
  virtual gp_Pnt2d StartPoint() const = 0;
  virtual gp_Pnt2d EndPoint() const = 0;

  QRV_DEFINE_RTTI(Geom2d_BoundedCurve, Geom2d_Curve)
};

#endif
