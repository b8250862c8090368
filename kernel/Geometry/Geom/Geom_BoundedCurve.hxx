#ifndef Geom_BoundedCurve_HeaderFile
#define Geom_BoundedCurve_HeaderFile

#include <Geom_Curve.hxx>

//! Base of curves with finite ends: Bezier and B-spline curves, trimmed curves.
class Geom_BoundedCurve : public Geom_Curve
{
public:
  virtual gp_Pnt StartPoint() const = 0;
  virtual gp_Pnt EndPoint() const = 0;

  QRV_DEFINE_RTTI(Geom_BoundedCurve, Geom_Curve)
};

#endif
