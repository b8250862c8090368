#include <Geom_SweptSurface.hxx>

GeomAbs_Shape Geom_SweptSurface::Continuity() const
{
  return myBasisCurve->Continuity();
}
