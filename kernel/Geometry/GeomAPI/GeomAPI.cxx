#include <GeomAPI.hxx>

#include <Standard_NotImplemented.hxx>

quorvane::handle<Geom2d_Curve> GeomAPI::To2d(const quorvane::handle<Geom_Curve>& theC, const gp_Pln& thePlane)
{
  throw Standard_NotImplemented("GeomAPI::To2d");
}

quorvane::handle<Geom_Curve> GeomAPI::To3d(const quorvane::handle<Geom2d_Curve>& theC, const gp_Pln& thePlane)
{
  throw Standard_NotImplemented("GeomAPI::To3d");
}
