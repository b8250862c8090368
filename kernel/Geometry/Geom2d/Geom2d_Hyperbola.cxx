#include <Geom2d_Hyperbola.hxx>

#include <Standard_NotImplemented.hxx>

Geom2d_Hyperbola::Geom2d_Hyperbola(const gp_Hypr2d& theH)
{
  throw Standard_NotImplemented("Geom2d_Hyperbola::Geom2d_Hyperbola");
}

Geom2d_Hyperbola::Geom2d_Hyperbola(const gp_Ax2d& theMajorAxis, const Standard_Real theMajorRadius,
                                   const Standard_Real theMinorRadius, const Standard_Boolean theSense)
{
  throw Standard_NotImplemented("Geom2d_Hyperbola::Geom2d_Hyperbola");
}

Geom2d_Hyperbola::Geom2d_Hyperbola(const gp_Ax22d& theA, const Standard_Real theMajorRadius,
                                   const Standard_Real theMinorRadius)
{
  throw Standard_NotImplemented("Geom2d_Hyperbola::Geom2d_Hyperbola");
}

void Geom2d_Hyperbola::SetHypr2d(const gp_Hypr2d& theH)
{
  throw Standard_NotImplemented("Geom2d_Hyperbola::SetHypr2d");
}

void Geom2d_Hyperbola::SetMajorRadius(const Standard_Real theMajorRadius)
{
  throw Standard_NotImplemented("Geom2d_Hyperbola::SetMajorRadius");
}

void Geom2d_Hyperbola::SetMinorRadius(const Standard_Real theMinorRadius)
{
  throw Standard_NotImplemented("Geom2d_Hyperbola::SetMinorRadius");
}

Standard_Real Geom2d_Hyperbola::Focal() const
{
  throw Standard_NotImplemented("Geom2d_Hyperbola::Focal");
}

Standard_Real Geom2d_Hyperbola::Eccentricity() const
{
  throw Standard_NotImplemented("Geom2d_Hyperbola::Eccentricity");
}

Standard_Real Geom2d_Hyperbola::ReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom2d_Hyperbola::ReversedParameter");
}

Standard_Real Geom2d_Hyperbola::FirstParameter() const
{
  throw Standard_NotImplemented("Geom2d_Hyperbola::FirstParameter");
}

Standard_Real Geom2d_Hyperbola::LastParameter() const
{
  throw Standard_NotImplemented("Geom2d_Hyperbola::LastParameter");
}

Standard_Boolean Geom2d_Hyperbola::IsClosed() const
{
  throw Standard_NotImplemented("Geom2d_Hyperbola::IsClosed");
}

Standard_Boolean Geom2d_Hyperbola::IsPeriodic() const
{
  throw Standard_NotImplemented("Geom2d_Hyperbola::IsPeriodic");
}

void Geom2d_Hyperbola::D0(const Standard_Real theU, gp_Pnt2d& theP) const
{
  throw Standard_NotImplemented("Geom2d_Hyperbola::D0");
}

void Geom2d_Hyperbola::D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  throw Standard_NotImplemented("Geom2d_Hyperbola::D1");
}

void Geom2d_Hyperbola::D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  throw Standard_NotImplemented("Geom2d_Hyperbola::D2");
}

void Geom2d_Hyperbola::D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                          gp_Vec2d& theV3) const
{
  throw Standard_NotImplemented("Geom2d_Hyperbola::D3");
}

gp_Vec2d Geom2d_Hyperbola::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom2d_Hyperbola::DN");
}

void Geom2d_Hyperbola::Transform(const gp_Trsf2d& theT)
{
  throw Standard_NotImplemented("Geom2d_Hyperbola::Transform");
}

quorvane::handle<Geom2d_Geometry> Geom2d_Hyperbola::Copy() const
{
  throw Standard_NotImplemented("Geom2d_Hyperbola::Copy");
}
