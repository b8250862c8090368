#include <Geom_Hyperbola.hxx>

#include <Standard_NotImplemented.hxx>

Geom_Hyperbola::Geom_Hyperbola(const gp_Hypr& theH)
{
  throw Standard_NotImplemented("Geom_Hyperbola::Geom_Hyperbola");
}

Geom_Hyperbola::Geom_Hyperbola(const gp_Ax2& theA2, const Standard_Real theMajorRadius,
                               const Standard_Real theMinorRadius)
{
  throw Standard_NotImplemented("Geom_Hyperbola::Geom_Hyperbola");
}

void Geom_Hyperbola::SetHypr(const gp_Hypr& theH)
{
  throw Standard_NotImplemented("Geom_Hyperbola::SetHypr");
}

void Geom_Hyperbola::SetMajorRadius(const Standard_Real theMajorRadius)
{
  throw Standard_NotImplemented("Geom_Hyperbola::SetMajorRadius");
}

void Geom_Hyperbola::SetMinorRadius(const Standard_Real theMinorRadius)
{
  throw Standard_NotImplemented("Geom_Hyperbola::SetMinorRadius");
}

Standard_Real Geom_Hyperbola::Focal() const
{
  throw Standard_NotImplemented("Geom_Hyperbola::Focal");
}

gp_Pnt Geom_Hyperbola::Focus1() const
{
  throw Standard_NotImplemented("Geom_Hyperbola::Focus1");
}

gp_Pnt Geom_Hyperbola::Focus2() const
{
  throw Standard_NotImplemented("Geom_Hyperbola::Focus2");
}

Standard_Real Geom_Hyperbola::Eccentricity() const
{
  throw Standard_NotImplemented("Geom_Hyperbola::Eccentricity");
}

Standard_Real Geom_Hyperbola::ReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_Hyperbola::ReversedParameter");
}

Standard_Real Geom_Hyperbola::FirstParameter() const
{
  throw Standard_NotImplemented("Geom_Hyperbola::FirstParameter");
}

Standard_Real Geom_Hyperbola::LastParameter() const
{
  throw Standard_NotImplemented("Geom_Hyperbola::LastParameter");
}

Standard_Boolean Geom_Hyperbola::IsClosed() const
{
  throw Standard_NotImplemented("Geom_Hyperbola::IsClosed");
}

Standard_Boolean Geom_Hyperbola::IsPeriodic() const
{
  throw Standard_NotImplemented("Geom_Hyperbola::IsPeriodic");
}

void Geom_Hyperbola::D0(const Standard_Real theU, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("Geom_Hyperbola::D0");
}

void Geom_Hyperbola::D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1) const
{
  throw Standard_NotImplemented("Geom_Hyperbola::D1");
}

void Geom_Hyperbola::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  throw Standard_NotImplemented("Geom_Hyperbola::D2");
}

void Geom_Hyperbola::D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  throw Standard_NotImplemented("Geom_Hyperbola::D3");
}

gp_Vec Geom_Hyperbola::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_Hyperbola::DN");
}

void Geom_Hyperbola::Transform(const gp_Trsf& theT)
{
  throw Standard_NotImplemented("Geom_Hyperbola::Transform");
}

quorvane::handle<Geom_Geometry> Geom_Hyperbola::Copy() const
{
  throw Standard_NotImplemented("Geom_Hyperbola::Copy");
}
