#include <Geom2d_Parabola.hxx>

#include <Standard_NotImplemented.hxx>

Geom2d_Parabola::Geom2d_Parabola(const gp_Parab2d& theP)
{
  throw Standard_NotImplemented("Geom2d_Parabola::Geom2d_Parabola");
}

Geom2d_Parabola::Geom2d_Parabola(const gp_Ax2d& theMirrorAxis, const Standard_Real theFocal,
                                 const Standard_Boolean theSense)
{
  throw Standard_NotImplemented("Geom2d_Parabola::Geom2d_Parabola");
}

Geom2d_Parabola::Geom2d_Parabola(const gp_Ax22d& theA, const Standard_Real theFocal)
{
  throw Standard_NotImplemented("Geom2d_Parabola::Geom2d_Parabola");
}

void Geom2d_Parabola::SetParab2d(const gp_Parab2d& theP)
{
  throw Standard_NotImplemented("Geom2d_Parabola::SetParab2d");
}

void Geom2d_Parabola::SetFocal(const Standard_Real theFocal)
{
  throw Standard_NotImplemented("Geom2d_Parabola::SetFocal");
}

gp_Pnt2d Geom2d_Parabola::Focus() const
{
  throw Standard_NotImplemented("Geom2d_Parabola::Focus");
}

Standard_Real Geom2d_Parabola::ReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom2d_Parabola::ReversedParameter");
}

Standard_Real Geom2d_Parabola::FirstParameter() const
{
  throw Standard_NotImplemented("Geom2d_Parabola::FirstParameter");
}

Standard_Real Geom2d_Parabola::LastParameter() const
{
  throw Standard_NotImplemented("Geom2d_Parabola::LastParameter");
}

Standard_Boolean Geom2d_Parabola::IsClosed() const
{
  throw Standard_NotImplemented("Geom2d_Parabola::IsClosed");
}

Standard_Boolean Geom2d_Parabola::IsPeriodic() const
{
  throw Standard_NotImplemented("Geom2d_Parabola::IsPeriodic");
}

void Geom2d_Parabola::D0(const Standard_Real theU, gp_Pnt2d& theP) const
{
  throw Standard_NotImplemented("Geom2d_Parabola::D0");
}

void Geom2d_Parabola::D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  throw Standard_NotImplemented("Geom2d_Parabola::D1");
}

void Geom2d_Parabola::D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  throw Standard_NotImplemented("Geom2d_Parabola::D2");
}

void Geom2d_Parabola::D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                         gp_Vec2d& theV3) const
{
  throw Standard_NotImplemented("Geom2d_Parabola::D3");
}

gp_Vec2d Geom2d_Parabola::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom2d_Parabola::DN");
}

void Geom2d_Parabola::Transform(const gp_Trsf2d& theT)
{
  throw Standard_NotImplemented("Geom2d_Parabola::Transform");
}

quorvane::handle<Geom2d_Geometry> Geom2d_Parabola::Copy() const
{
  throw Standard_NotImplemented("Geom2d_Parabola::Copy");
}

Standard_Real Geom2d_Parabola::TransformedParameter(const Standard_Real theU, const gp_Trsf2d& theT) const
{
  throw Standard_NotImplemented("Geom2d_Parabola::TransformedParameter");
}

Standard_Real Geom2d_Parabola::ParametricTransformation(const gp_Trsf2d& theT) const
{
  throw Standard_NotImplemented("Geom2d_Parabola::ParametricTransformation");
}
