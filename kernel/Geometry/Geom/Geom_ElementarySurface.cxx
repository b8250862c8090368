#include <Geom_ElementarySurface.hxx>

#include <Geom_Tools.pxx>

GeomAbs_Shape Geom_ElementarySurface::Continuity() const
{
  return GeomAbs_CN;
}

Standard_Boolean Geom_ElementarySurface::IsCNu(const Standard_Integer theN) const
{
  Geom_Tools::CheckContinuityOrder(theN, DynamicType()->Name());
  return Standard_True;
}

Standard_Boolean Geom_ElementarySurface::IsCNv(const Standard_Integer theN) const
{
  Geom_Tools::CheckContinuityOrder(theN, DynamicType()->Name());
  return Standard_True;
}
