#include <Geom_Ellipse.hxx>

#include <Standard_NotImplemented.hxx>

Geom_Ellipse::Geom_Ellipse(const gp_Elips& theE)
{
  throw Standard_NotImplemented("Geom_Ellipse::Geom_Ellipse");
}

Geom_Ellipse::Geom_Ellipse(const gp_Ax2& theA2, const Standard_Real theMajorRadius, const Standard_Real theMinorRadius)
{
  throw Standard_NotImplemented("Geom_Ellipse::Geom_Ellipse");
}

void Geom_Ellipse::SetElips(const gp_Elips& theE)
{
  throw Standard_NotImplemented("Geom_Ellipse::SetElips");
}

void Geom_Ellipse::SetMajorRadius(const Standard_Real theMajorRadius)
{
  throw Standard_NotImplemented("Geom_Ellipse::SetMajorRadius");
}

void Geom_Ellipse::SetMinorRadius(const Standard_Real theMinorRadius)
{
  throw Standard_NotImplemented("Geom_Ellipse::SetMinorRadius");
}

Standard_Real Geom_Ellipse::Focal() const
{
  throw Standard_NotImplemented("Geom_Ellipse::Focal");
}

gp_Pnt Geom_Ellipse::Focus1() const
{
  throw Standard_NotImplemented("Geom_Ellipse::Focus1");
}

gp_Pnt Geom_Ellipse::Focus2() const
{
  throw Standard_NotImplemented("Geom_Ellipse::Focus2");
}

Standard_Real Geom_Ellipse::Eccentricity() const
{
  throw Standard_NotImplemented("Geom_Ellipse::Eccentricity");
}

Standard_Real Geom_Ellipse::ReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_Ellipse::ReversedParameter");
}

Standard_Real Geom_Ellipse::FirstParameter() const
{
  throw Standard_NotImplemented("Geom_Ellipse::FirstParameter");
}

Standard_Real Geom_Ellipse::LastParameter() const
{
  throw Standard_NotImplemented("Geom_Ellipse::LastParameter");
}

Standard_Boolean Geom_Ellipse::IsClosed() const
{
  throw Standard_NotImplemented("Geom_Ellipse::IsClosed");
}

Standard_Boolean Geom_Ellipse::IsPeriodic() const
{
  throw Standard_NotImplemented("Geom_Ellipse::IsPeriodic");
}

void Geom_Ellipse::D0(const Standard_Real theU, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("Geom_Ellipse::D0");
}

void Geom_Ellipse::D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1) const
{
  throw Standard_NotImplemented("Geom_Ellipse::D1");
}

void Geom_Ellipse::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  throw Standard_NotImplemented("Geom_Ellipse::D2");
}

void Geom_Ellipse::D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  throw Standard_NotImplemented("Geom_Ellipse::D3");
}

gp_Vec Geom_Ellipse::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_Ellipse::DN");
}

void Geom_Ellipse::Transform(const gp_Trsf& theT)
{
  throw Standard_NotImplemented("Geom_Ellipse::Transform");
}

quorvane::handle<Geom_Geometry> Geom_Ellipse::Copy() const
{
  throw Standard_NotImplemented("Geom_Ellipse::Copy");
}
