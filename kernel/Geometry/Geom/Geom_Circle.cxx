#include <Geom_Circle.hxx>

#include <Standard_NotImplemented.hxx>

Geom_Circle::Geom_Circle(const gp_Circ& theC)
{
  throw Standard_NotImplemented("Geom_Circle::Geom_Circle");
}

Geom_Circle::Geom_Circle(const gp_Ax2& theA2, const Standard_Real theRadius)
{
  throw Standard_NotImplemented("Geom_Circle::Geom_Circle");
}

void Geom_Circle::SetCirc(const gp_Circ& theC)
{
  throw Standard_NotImplemented("Geom_Circle::SetCirc");
}

void Geom_Circle::SetRadius(const Standard_Real theR)
{
  throw Standard_NotImplemented("Geom_Circle::SetRadius");
}

Standard_Real Geom_Circle::ReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_Circle::ReversedParameter");
}

Standard_Real Geom_Circle::FirstParameter() const
{
  throw Standard_NotImplemented("Geom_Circle::FirstParameter");
}

Standard_Real Geom_Circle::LastParameter() const
{
  throw Standard_NotImplemented("Geom_Circle::LastParameter");
}

Standard_Boolean Geom_Circle::IsClosed() const
{
  throw Standard_NotImplemented("Geom_Circle::IsClosed");
}

Standard_Boolean Geom_Circle::IsPeriodic() const
{
  throw Standard_NotImplemented("Geom_Circle::IsPeriodic");
}

void Geom_Circle::D0(const Standard_Real theU, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("Geom_Circle::D0");
}

void Geom_Circle::D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1) const
{
  throw Standard_NotImplemented("Geom_Circle::D1");
}

void Geom_Circle::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  throw Standard_NotImplemented("Geom_Circle::D2");
}

void Geom_Circle::D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  throw Standard_NotImplemented("Geom_Circle::D3");
}

gp_Vec Geom_Circle::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_Circle::DN");
}

void Geom_Circle::Transform(const gp_Trsf& theT)
{
  throw Standard_NotImplemented("Geom_Circle::Transform");
}

quorvane::handle<Geom_Geometry> Geom_Circle::Copy() const
{
  throw Standard_NotImplemented("Geom_Circle::Copy");
}
