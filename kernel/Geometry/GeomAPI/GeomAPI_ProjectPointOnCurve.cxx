#include <GeomAPI_ProjectPointOnCurve.hxx>

#include <Standard_NotImplemented.hxx>

GeomAPI_ProjectPointOnCurve::GeomAPI_ProjectPointOnCurve(const gp_Pnt& theP,
                                                         const quorvane::handle<Geom_Curve>& theCurve)
{
  throw Standard_NotImplemented("GeomAPI_ProjectPointOnCurve::GeomAPI_ProjectPointOnCurve");
}

GeomAPI_ProjectPointOnCurve::GeomAPI_ProjectPointOnCurve(const gp_Pnt& theP,
                                                         const quorvane::handle<Geom_Curve>& theCurve,
                                                         const Standard_Real theUMin, const Standard_Real theUSup)
{
  throw Standard_NotImplemented("GeomAPI_ProjectPointOnCurve::GeomAPI_ProjectPointOnCurve");
}

void GeomAPI_ProjectPointOnCurve::Init(const gp_Pnt& theP, const quorvane::handle<Geom_Curve>& theCurve)
{
  throw Standard_NotImplemented("GeomAPI_ProjectPointOnCurve::Init");
}

void GeomAPI_ProjectPointOnCurve::Init(const gp_Pnt& theP, const quorvane::handle<Geom_Curve>& theCurve,
                                       const Standard_Real theUMin, const Standard_Real theUSup)
{
  throw Standard_NotImplemented("GeomAPI_ProjectPointOnCurve::Init");
}

void GeomAPI_ProjectPointOnCurve::Init(const quorvane::handle<Geom_Curve>& theCurve, const Standard_Real theUMin,
                                       const Standard_Real theUSup)
{
  throw Standard_NotImplemented("GeomAPI_ProjectPointOnCurve::Init");
}

void GeomAPI_ProjectPointOnCurve::Perform(const gp_Pnt& theP)
{
  throw Standard_NotImplemented("GeomAPI_ProjectPointOnCurve::Perform");
}

gp_Pnt GeomAPI_ProjectPointOnCurve::Point(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("GeomAPI_ProjectPointOnCurve::Point");
}

Standard_Real GeomAPI_ProjectPointOnCurve::Parameter(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("GeomAPI_ProjectPointOnCurve::Parameter");
}

Standard_Real GeomAPI_ProjectPointOnCurve::Distance(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("GeomAPI_ProjectPointOnCurve::Distance");
}

gp_Pnt GeomAPI_ProjectPointOnCurve::NearestPoint() const
{
  throw Standard_NotImplemented("GeomAPI_ProjectPointOnCurve::NearestPoint");
}

Standard_Real GeomAPI_ProjectPointOnCurve::LowerDistanceParameter() const
{
  throw Standard_NotImplemented("GeomAPI_ProjectPointOnCurve::LowerDistanceParameter");
}

Standard_Real GeomAPI_ProjectPointOnCurve::LowerDistance() const
{
  throw Standard_NotImplemented("GeomAPI_ProjectPointOnCurve::LowerDistance");
}
