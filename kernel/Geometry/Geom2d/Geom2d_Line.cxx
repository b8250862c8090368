#include <Geom2d_Line.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Real Geom2d_Line::Distance(const gp_Pnt2d& theP) const
{
  throw Standard_NotImplemented("Geom2d_Line::Distance");
}

void Geom2d_Line::Reverse()
{
  throw Standard_NotImplemented("Geom2d_Line::Reverse");
}

Standard_Real Geom2d_Line::ReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom2d_Line::ReversedParameter");
}

Standard_Real Geom2d_Line::FirstParameter() const
{
  throw Standard_NotImplemented("Geom2d_Line::FirstParameter");
}

Standard_Real Geom2d_Line::LastParameter() const
{
  throw Standard_NotImplemented("Geom2d_Line::LastParameter");
}

Standard_Boolean Geom2d_Line::IsClosed() const
{
  throw Standard_NotImplemented("Geom2d_Line::IsClosed");
}

Standard_Boolean Geom2d_Line::IsPeriodic() const
{
  throw Standard_NotImplemented("Geom2d_Line::IsPeriodic");
}

GeomAbs_Shape Geom2d_Line::Continuity() const
{
  throw Standard_NotImplemented("Geom2d_Line::Continuity");
}

Standard_Boolean Geom2d_Line::IsCN(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom2d_Line::IsCN");
}

void Geom2d_Line::D0(const Standard_Real theU, gp_Pnt2d& theP) const
{
  throw Standard_NotImplemented("Geom2d_Line::D0");
}

void Geom2d_Line::D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  throw Standard_NotImplemented("Geom2d_Line::D1");
}

void Geom2d_Line::D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  throw Standard_NotImplemented("Geom2d_Line::D2");
}

void Geom2d_Line::D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2, gp_Vec2d& theV3) const
{
  throw Standard_NotImplemented("Geom2d_Line::D3");
}

gp_Vec2d Geom2d_Line::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom2d_Line::DN");
}

void Geom2d_Line::Transform(const gp_Trsf2d& theT)
{
  throw Standard_NotImplemented("Geom2d_Line::Transform");
}

quorvane::handle<Geom2d_Geometry> Geom2d_Line::Copy() const
{
  throw Standard_NotImplemented("Geom2d_Line::Copy");
}

Standard_Real Geom2d_Line::TransformedParameter(const Standard_Real theU, const gp_Trsf2d& theT) const
{
  throw Standard_NotImplemented("Geom2d_Line::TransformedParameter");
}

Standard_Real Geom2d_Line::ParametricTransformation(const gp_Trsf2d& theT) const
{
  throw Standard_NotImplemented("Geom2d_Line::ParametricTransformation");
}
