#include <Geom_SweptSurface.hxx>

#include <Standard_NotImplemented.hxx>

GeomAbs_Shape Geom_SweptSurface::Continuity() const
{
  throw Standard_NotImplemented("Geom_SweptSurface::Continuity");
}
