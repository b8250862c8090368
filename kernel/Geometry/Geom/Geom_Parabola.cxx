#include <Geom_Parabola.hxx>

#include <Standard_NotImplemented.hxx>

Geom_Parabola::Geom_Parabola(const gp_Parab& theP)
{
  throw Standard_NotImplemented("Geom_Parabola::Geom_Parabola");
}

Geom_Parabola::Geom_Parabola(const gp_Ax2& theA2, const Standard_Real theFocal)
{
  throw Standard_NotImplemented("Geom_Parabola::Geom_Parabola");
}

void Geom_Parabola::SetParab(const gp_Parab& theP)
{
  throw Standard_NotImplemented("Geom_Parabola::SetParab");
}

void Geom_Parabola::SetFocal(const Standard_Real theFocal)
{
  throw Standard_NotImplemented("Geom_Parabola::SetFocal");
}

gp_Pnt Geom_Parabola::Focus() const
{
  throw Standard_NotImplemented("Geom_Parabola::Focus");
}

Standard_Real Geom_Parabola::ReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_Parabola::ReversedParameter");
}

Standard_Real Geom_Parabola::FirstParameter() const
{
  throw Standard_NotImplemented("Geom_Parabola::FirstParameter");
}

Standard_Real Geom_Parabola::LastParameter() const
{
  throw Standard_NotImplemented("Geom_Parabola::LastParameter");
}

Standard_Boolean Geom_Parabola::IsClosed() const
{
  throw Standard_NotImplemented("Geom_Parabola::IsClosed");
}

Standard_Boolean Geom_Parabola::IsPeriodic() const
{
  throw Standard_NotImplemented("Geom_Parabola::IsPeriodic");
}

void Geom_Parabola::D0(const Standard_Real theU, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("Geom_Parabola::D0");
}

void Geom_Parabola::D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1) const
{
  throw Standard_NotImplemented("Geom_Parabola::D1");
}

void Geom_Parabola::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  throw Standard_NotImplemented("Geom_Parabola::D2");
}

void Geom_Parabola::D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  throw Standard_NotImplemented("Geom_Parabola::D3");
}

gp_Vec Geom_Parabola::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_Parabola::DN");
}

void Geom_Parabola::Transform(const gp_Trsf& theT)
{
  throw Standard_NotImplemented("Geom_Parabola::Transform");
}

quorvane::handle<Geom_Geometry> Geom_Parabola::Copy() const
{
  throw Standard_NotImplemented("Geom_Parabola::Copy");
}

Standard_Real Geom_Parabola::TransformedParameter(const Standard_Real theU, const gp_Trsf& theT) const
{
  throw Standard_NotImplemented("Geom_Parabola::TransformedParameter");
}

Standard_Real Geom_Parabola::ParametricTransformation(const gp_Trsf& theT) const
{
  throw Standard_NotImplemented("Geom_Parabola::ParametricTransformation");
}
