#ifndef Geom2d_Conic_HeaderFile
#define Geom2d_Conic_HeaderFile

#include <Geom2d_Curve.hxx>
#include <gp_Ax22d.hxx>

//! Base of the conics of the plane, placed by a gp_Ax22d whose X direction
//! marks u = 0; the curve turns from X towards Y (counter-clockwise for a
//! direct system). Reverse() reverses the Y direction, so the point at u moves
//! to ReversedParameter(u).
class Geom2d_Conic : public Geom2d_Curve
{
public:
  void SetAxis(const gp_Ax22d& theA) { myPos = theA; }
  void SetXAxis(const gp_Ax2d& theA) { myPos.SetXAxis(theA); }
  void SetYAxis(const gp_Ax2d& theA) { myPos.SetYAxis(theA); }
  void SetLocation(const gp_Pnt2d& theP) { myPos.SetLocation(theP); }

  gp_Ax2d XAxis() const { return myPos.XAxis(); }
  gp_Ax2d YAxis() const { return myPos.YAxis(); }
  const gp_Pnt2d& Location() const { return myPos.Location(); }
  const gp_Ax22d& Position() const { return myPos; }

  virtual Standard_Real Eccentricity() const = 0;

  void Reverse() override;
  GeomAbs_Shape Continuity() const override;
  Standard_Boolean IsCN(const Standard_Integer theN) const override;

protected:
  Geom2d_Conic() = default;
  explicit Geom2d_Conic(const gp_Ax22d& theA) : myPos(theA) {}

protected:
  gp_Ax22d myPos;

  QRV_DEFINE_RTTI(Geom2d_Conic, Geom2d_Curve)
};

#endif
