#include <GeomAPI_IntSS.hxx>

#include <Standard_NotImplemented.hxx>

GeomAPI_IntSS::GeomAPI_IntSS(const quorvane::handle<Geom_Surface>& theS1, const quorvane::handle<Geom_Surface>& theS2,
                             const Standard_Real theTol)
{
  throw Standard_NotImplemented("GeomAPI_IntSS::GeomAPI_IntSS");
}

void GeomAPI_IntSS::Perform(const quorvane::handle<Geom_Surface>& theS1, const quorvane::handle<Geom_Surface>& theS2,
                            const Standard_Real theTol)
{
  throw Standard_NotImplemented("GeomAPI_IntSS::Perform");
}

Standard_Integer GeomAPI_IntSS::NbLines() const
{
  throw Standard_NotImplemented("GeomAPI_IntSS::NbLines");
}

const quorvane::handle<Geom_Curve>& GeomAPI_IntSS::Line(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("GeomAPI_IntSS::Line");
}
