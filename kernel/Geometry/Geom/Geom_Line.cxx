#include <Geom_Line.hxx>

#include <Standard_NotImplemented.hxx>

void Geom_Line::Reverse()
{
  throw Standard_NotImplemented("Geom_Line::Reverse");
}

Standard_Real Geom_Line::ReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_Line::ReversedParameter");
}

Standard_Real Geom_Line::FirstParameter() const
{
  throw Standard_NotImplemented("Geom_Line::FirstParameter");
}

Standard_Real Geom_Line::LastParameter() const
{
  throw Standard_NotImplemented("Geom_Line::LastParameter");
}

Standard_Boolean Geom_Line::IsClosed() const
{
  throw Standard_NotImplemented("Geom_Line::IsClosed");
}

Standard_Boolean Geom_Line::IsPeriodic() const
{
  throw Standard_NotImplemented("Geom_Line::IsPeriodic");
}

GeomAbs_Shape Geom_Line::Continuity() const
{
  throw Standard_NotImplemented("Geom_Line::Continuity");
}

Standard_Boolean Geom_Line::IsCN(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_Line::IsCN");
}

void Geom_Line::D0(const Standard_Real theU, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("Geom_Line::D0");
}

void Geom_Line::D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1) const
{
  throw Standard_NotImplemented("Geom_Line::D1");
}

void Geom_Line::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  throw Standard_NotImplemented("Geom_Line::D2");
}

void Geom_Line::D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  throw Standard_NotImplemented("Geom_Line::D3");
}

gp_Vec Geom_Line::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_Line::DN");
}

void Geom_Line::Transform(const gp_Trsf& theT)
{
  throw Standard_NotImplemented("Geom_Line::Transform");
}

quorvane::handle<Geom_Geometry> Geom_Line::Copy() const
{
  throw Standard_NotImplemented("Geom_Line::Copy");
}

Standard_Real Geom_Line::TransformedParameter(const Standard_Real theU, const gp_Trsf& theT) const
{
  throw Standard_NotImplemented("Geom_Line::TransformedParameter");
}

Standard_Real Geom_Line::ParametricTransformation(const gp_Trsf& theT) const
{
  throw Standard_NotImplemented("Geom_Line::ParametricTransformation");
}
