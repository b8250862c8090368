#include <Geom_ElementarySurface.hxx>

#include <Standard_NotImplemented.hxx>

GeomAbs_Shape Geom_ElementarySurface::Continuity() const
{
  throw Standard_NotImplemented("Geom_ElementarySurface::Continuity");
}

Standard_Boolean Geom_ElementarySurface::IsCNu(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_ElementarySurface::IsCNu");
}

Standard_Boolean Geom_ElementarySurface::IsCNv(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_ElementarySurface::IsCNv");
}
