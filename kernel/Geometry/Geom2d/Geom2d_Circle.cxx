#include <Geom2d_Circle.hxx>

#include <Standard_NotImplemented.hxx>

Geom2d_Circle::Geom2d_Circle(const gp_Circ2d& theC)
{
  throw Standard_NotImplemented("Geom2d_Circle::Geom2d_Circle");
}

Geom2d_Circle::Geom2d_Circle(const gp_Ax2d& theA, const Standard_Real theRadius, const Standard_Boolean theSense)
{
  throw Standard_NotImplemented("Geom2d_Circle::Geom2d_Circle");
}

Geom2d_Circle::Geom2d_Circle(const gp_Ax22d& theA, const Standard_Real theRadius)
{
  throw Standard_NotImplemented("Geom2d_Circle::Geom2d_Circle");
}

void Geom2d_Circle::SetCirc2d(const gp_Circ2d& theC)
{
  throw Standard_NotImplemented("Geom2d_Circle::SetCirc2d");
}

void Geom2d_Circle::SetRadius(const Standard_Real theR)
{
  throw Standard_NotImplemented("Geom2d_Circle::SetRadius");
}

Standard_Real Geom2d_Circle::ReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom2d_Circle::ReversedParameter");
}

Standard_Real Geom2d_Circle::FirstParameter() const
{
  throw Standard_NotImplemented("Geom2d_Circle::FirstParameter");
}

Standard_Real Geom2d_Circle::LastParameter() const
{
  throw Standard_NotImplemented("Geom2d_Circle::LastParameter");
}

Standard_Boolean Geom2d_Circle::IsClosed() const
{
  throw Standard_NotImplemented("Geom2d_Circle::IsClosed");
}

Standard_Boolean Geom2d_Circle::IsPeriodic() const
{
  throw Standard_NotImplemented("Geom2d_Circle::IsPeriodic");
}

void Geom2d_Circle::D0(const Standard_Real theU, gp_Pnt2d& theP) const
{
  throw Standard_NotImplemented("Geom2d_Circle::D0");
}

void Geom2d_Circle::D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  throw Standard_NotImplemented("Geom2d_Circle::D1");
}

void Geom2d_Circle::D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  throw Standard_NotImplemented("Geom2d_Circle::D2");
}

void Geom2d_Circle::D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                       gp_Vec2d& theV3) const
{
  throw Standard_NotImplemented("Geom2d_Circle::D3");
}

gp_Vec2d Geom2d_Circle::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom2d_Circle::DN");
}

void Geom2d_Circle::Transform(const gp_Trsf2d& theT)
{
  throw Standard_NotImplemented("Geom2d_Circle::Transform");
}

quorvane::handle<Geom2d_Geometry> Geom2d_Circle::Copy() const
{
  throw Standard_NotImplemented("Geom2d_Circle::Copy");
}
