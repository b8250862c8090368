#include <GeomAPI_IntCS.hxx>

#include <Standard_NotImplemented.hxx>

GeomAPI_IntCS::GeomAPI_IntCS(const quorvane::handle<Geom_Curve>& theC, const quorvane::handle<Geom_Surface>& theS)
{
  throw Standard_NotImplemented("GeomAPI_IntCS::GeomAPI_IntCS");
}

void GeomAPI_IntCS::Perform(const quorvane::handle<Geom_Curve>& theC, const quorvane::handle<Geom_Surface>& theS)
{
  throw Standard_NotImplemented("GeomAPI_IntCS::Perform");
}

Standard_Integer GeomAPI_IntCS::NbPoints() const
{
  throw Standard_NotImplemented("GeomAPI_IntCS::NbPoints");
}

const gp_Pnt& GeomAPI_IntCS::Point(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("GeomAPI_IntCS::Point");
}

void GeomAPI_IntCS::Parameters(const Standard_Integer theIndex, Standard_Real& theU, Standard_Real& theV,
                               Standard_Real& theW) const
{
  throw Standard_NotImplemented("GeomAPI_IntCS::Parameters");
}

Standard_Integer GeomAPI_IntCS::NbSegments() const
{
  throw Standard_NotImplemented("GeomAPI_IntCS::NbSegments");
}

quorvane::handle<Geom_Curve> GeomAPI_IntCS::Segment(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("GeomAPI_IntCS::Segment");
}
