#ifndef Geom_SweptSurface_HeaderFile
#define Geom_SweptSurface_HeaderFile

#include <Geom_Surface.hxx>
#include <gp_Dir.hxx>

//! Base of the surfaces swept by a basis curve: extrusion along a direction,
//! revolution about an axis. The surface keeps its own copy of the basis curve;
//! its continuity is the basis curve's.
class Geom_SweptSurface : public Geom_Surface
{
public:
  const quorvane::handle<Geom_Curve>& BasisCurve() const { return myBasisCurve; }
  //! The extrusion direction, or the direction of the axis of revolution.
  const gp_Dir& Direction() const { return myDirection; }
  GeomAbs_Shape Continuity() const override;

protected:
  Geom_SweptSurface() = default;

protected:
  quorvane::handle<Geom_Curve> myBasisCurve;
  gp_Dir myDirection;

  QRV_DEFINE_RTTI(Geom_SweptSurface, Geom_Surface)
};

#endif
