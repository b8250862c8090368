#ifndef Geom_ElementarySurface_HeaderFile
#define Geom_ElementarySurface_HeaderFile

#include <Geom_Surface.hxx>
#include <gp_Ax3.hxx>

//! Base of the analytic surfaces placed by a coordinate system (gp_Ax3, which
//! may be left-handed): radial(u) = cos u X + sin u Y, Z the main direction.
//! They are CN everywhere.
class Geom_ElementarySurface : public Geom_Surface
{
public:
  void SetAxis(const gp_Ax1& theA1) { myPos.SetAxis(theA1); }
  void SetLocation(const gp_Pnt& theLoc) { myPos.SetLocation(theLoc); }
  void SetPosition(const gp_Ax3& theAx3) { myPos = theAx3; }

  const gp_Ax1& Axis() const { return myPos.Axis(); }
  const gp_Pnt& Location() const { return myPos.Location(); }
  const gp_Ax3& Position() const { return myPos; }

  GeomAbs_Shape Continuity() const override;
  Standard_Boolean IsCNu(const Standard_Integer theN) const override;
  Standard_Boolean IsCNv(const Standard_Integer theN) const override;

protected:
  Geom_ElementarySurface() = default;
  explicit Geom_ElementarySurface(const gp_Ax3& theAx3) : myPos(theAx3) {}

protected:
  gp_Ax3 myPos;

  QRV_DEFINE_RTTI(Geom_ElementarySurface, Geom_Surface)
};

#endif
