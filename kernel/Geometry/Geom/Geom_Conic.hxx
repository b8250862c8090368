#ifndef Geom_Conic_HeaderFile
#define Geom_Conic_HeaderFile

#include <Geom_Curve.hxx>
#include <gp_Ax2.hxx>

//! Base of the conics. The placement's X direction marks u = 0 and the curve
//! turns counter-clockwise about its main direction. Reverse() reverses the main
//! direction (the X direction stays), so the point at u moves to
//! ReversedParameter(u).
class Geom_Conic : public Geom_Curve
{
public:
  void SetAxis(const gp_Ax1& theA1) { myPos.SetAxis(theA1); }
  void SetLocation(const gp_Pnt& theP) { myPos.SetLocation(theP); }
  void SetPosition(const gp_Ax2& theA2) { myPos = theA2; }

  const gp_Ax1& Axis() const { return myPos.Axis(); }
  const gp_Pnt& Location() const { return myPos.Location(); }
  const gp_Ax2& Position() const { return myPos; }
  gp_Ax1 XAxis() const { return gp_Ax1(myPos.Location(), myPos.XDirection()); }
  gp_Ax1 YAxis() const { return gp_Ax1(myPos.Location(), myPos.YDirection()); }

  //! 0 for a circle, c / a for an ellipse or a hyperbola, 1 for a parabola.
  virtual Standard_Real Eccentricity() const = 0;

  void Reverse() override;
  //! CN: conics are analytic.
  GeomAbs_Shape Continuity() const override;
  Standard_Boolean IsCN(const Standard_Integer theN) const override;

protected:
  Geom_Conic() = default;
  explicit Geom_Conic(const gp_Ax2& theA2) : myPos(theA2) {}

protected:
  gp_Ax2 myPos;

  QRV_DEFINE_RTTI(Geom_Conic, Geom_Curve)
};

#endif
