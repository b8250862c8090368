#include <Geom2d_Ellipse.hxx>

#include <Standard_NotImplemented.hxx>

Geom2d_Ellipse::Geom2d_Ellipse(const gp_Elips2d& theE)
{
  throw Standard_NotImplemented("Geom2d_Ellipse::Geom2d_Ellipse");
}

Geom2d_Ellipse::Geom2d_Ellipse(const gp_Ax2d& theMajorAxis, const Standard_Real theMajorRadius,
                               const Standard_Real theMinorRadius, const Standard_Boolean theSense)
{
  throw Standard_NotImplemented("Geom2d_Ellipse::Geom2d_Ellipse");
}

Geom2d_Ellipse::Geom2d_Ellipse(const gp_Ax22d& theA, const Standard_Real theMajorRadius,
                               const Standard_Real theMinorRadius)
{
  throw Standard_NotImplemented("Geom2d_Ellipse::Geom2d_Ellipse");
}

void Geom2d_Ellipse::SetElips2d(const gp_Elips2d& theE)
{
  throw Standard_NotImplemented("Geom2d_Ellipse::SetElips2d");
}

void Geom2d_Ellipse::SetMajorRadius(const Standard_Real theMajorRadius)
{
  throw Standard_NotImplemented("Geom2d_Ellipse::SetMajorRadius");
}

void Geom2d_Ellipse::SetMinorRadius(const Standard_Real theMinorRadius)
{
  throw Standard_NotImplemented("Geom2d_Ellipse::SetMinorRadius");
}

Standard_Real Geom2d_Ellipse::Focal() const
{
  throw Standard_NotImplemented("Geom2d_Ellipse::Focal");
}

Standard_Real Geom2d_Ellipse::Eccentricity() const
{
  throw Standard_NotImplemented("Geom2d_Ellipse::Eccentricity");
}

Standard_Real Geom2d_Ellipse::ReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom2d_Ellipse::ReversedParameter");
}

Standard_Real Geom2d_Ellipse::FirstParameter() const
{
  throw Standard_NotImplemented("Geom2d_Ellipse::FirstParameter");
}

Standard_Real Geom2d_Ellipse::LastParameter() const
{
  throw Standard_NotImplemented("Geom2d_Ellipse::LastParameter");
}

Standard_Boolean Geom2d_Ellipse::IsClosed() const
{
  throw Standard_NotImplemented("Geom2d_Ellipse::IsClosed");
}

Standard_Boolean Geom2d_Ellipse::IsPeriodic() const
{
  throw Standard_NotImplemented("Geom2d_Ellipse::IsPeriodic");
}

void Geom2d_Ellipse::D0(const Standard_Real theU, gp_Pnt2d& theP) const
{
  throw Standard_NotImplemented("Geom2d_Ellipse::D0");
}

void Geom2d_Ellipse::D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  throw Standard_NotImplemented("Geom2d_Ellipse::D1");
}

void Geom2d_Ellipse::D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  throw Standard_NotImplemented("Geom2d_Ellipse::D2");
}

void Geom2d_Ellipse::D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                        gp_Vec2d& theV3) const
{
  throw Standard_NotImplemented("Geom2d_Ellipse::D3");
}

gp_Vec2d Geom2d_Ellipse::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom2d_Ellipse::DN");
}

void Geom2d_Ellipse::Transform(const gp_Trsf2d& theT)
{
  throw Standard_NotImplemented("Geom2d_Ellipse::Transform");
}

quorvane::handle<Geom2d_Geometry> Geom2d_Ellipse::Copy() const
{
  throw Standard_NotImplemented("Geom2d_Ellipse::Copy");
}
