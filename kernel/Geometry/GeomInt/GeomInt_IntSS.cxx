#include <GeomInt_IntSS.hxx>

#include <Standard_NotImplemented.hxx>

GeomInt_IntSS::GeomInt_IntSS(const quorvane::handle<Geom_Surface>& theS1, const quorvane::handle<Geom_Surface>& theS2,
                             const Standard_Real theTol, const Standard_Boolean theApprox,
                             const Standard_Boolean theApproxS1, const Standard_Boolean theApproxS2)
{
  throw Standard_NotImplemented("GeomInt_IntSS::GeomInt_IntSS");
}

void GeomInt_IntSS::Perform(const quorvane::handle<Geom_Surface>& theS1, const quorvane::handle<Geom_Surface>& theS2,
                            const Standard_Real theTol, const Standard_Boolean theApprox,
                            const Standard_Boolean theApproxS1, const Standard_Boolean theApproxS2)
{
  throw Standard_NotImplemented("GeomInt_IntSS::Perform");
}

void GeomInt_IntSS::Perform(const quorvane::handle<Geom_Surface>& theS1, const quorvane::handle<Geom_Surface>& theS2,
                            const Standard_Real theTol, const Standard_Real theU1, const Standard_Real theV1,
                            const Standard_Real theU2, const Standard_Real theV2, const Standard_Boolean theApprox,
                            const Standard_Boolean theApproxS1, const Standard_Boolean theApproxS2)
{
  throw Standard_NotImplemented("GeomInt_IntSS::Perform");
}

Standard_Real GeomInt_IntSS::TolReached3d() const
{
  throw Standard_NotImplemented("GeomInt_IntSS::TolReached3d");
}

Standard_Real GeomInt_IntSS::TolReached2d() const
{
  throw Standard_NotImplemented("GeomInt_IntSS::TolReached2d");
}

Standard_Integer GeomInt_IntSS::NbLines() const
{
  throw Standard_NotImplemented("GeomInt_IntSS::NbLines");
}

const quorvane::handle<Geom_Curve>& GeomInt_IntSS::Line(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("GeomInt_IntSS::Line");
}

Standard_Boolean GeomInt_IntSS::HasLineOnS1(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("GeomInt_IntSS::HasLineOnS1");
}

const quorvane::handle<Geom2d_Curve>& GeomInt_IntSS::LineOnS1(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("GeomInt_IntSS::LineOnS1");
}

Standard_Boolean GeomInt_IntSS::HasLineOnS2(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("GeomInt_IntSS::HasLineOnS2");
}

const quorvane::handle<Geom2d_Curve>& GeomInt_IntSS::LineOnS2(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("GeomInt_IntSS::LineOnS2");
}

Standard_Integer GeomInt_IntSS::NbBoundaries() const
{
  throw Standard_NotImplemented("GeomInt_IntSS::NbBoundaries");
}

const quorvane::handle<Geom_Curve>& GeomInt_IntSS::Boundary(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("GeomInt_IntSS::Boundary");
}

Standard_Integer GeomInt_IntSS::NbPoints() const
{
  throw Standard_NotImplemented("GeomInt_IntSS::NbPoints");
}

const gp_Pnt& GeomInt_IntSS::Point(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("GeomInt_IntSS::Point");
}

gp_Pnt2d GeomInt_IntSS::Pnt2d(const Standard_Integer theIndex, const Standard_Boolean theOnFirst) const
{
  throw Standard_NotImplemented("GeomInt_IntSS::Pnt2d");
}
