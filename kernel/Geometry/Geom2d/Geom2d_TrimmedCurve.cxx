#include <Geom2d_TrimmedCurve.hxx>

#include <Standard_NotImplemented.hxx>

Geom2d_TrimmedCurve::Geom2d_TrimmedCurve(const quorvane::handle<Geom2d_Curve>& theC, const Standard_Real theU1,
                                         const Standard_Real theU2, const Standard_Boolean theSense,
                                         const Standard_Boolean theAdjustPeriodic)
{
  throw Standard_NotImplemented("Geom2d_TrimmedCurve::Geom2d_TrimmedCurve");
}

void Geom2d_TrimmedCurve::SetTrim(const Standard_Real theU1, const Standard_Real theU2, const Standard_Boolean theSense,
                                  const Standard_Boolean theAdjustPeriodic)
{
  throw Standard_NotImplemented("Geom2d_TrimmedCurve::SetTrim");
}

gp_Pnt2d Geom2d_TrimmedCurve::StartPoint() const
{
  throw Standard_NotImplemented("Geom2d_TrimmedCurve::StartPoint");
}

gp_Pnt2d Geom2d_TrimmedCurve::EndPoint() const
{
  throw Standard_NotImplemented("Geom2d_TrimmedCurve::EndPoint");
}

Standard_Real Geom2d_TrimmedCurve::Period() const
{
  throw Standard_NotImplemented("Geom2d_TrimmedCurve::Period");
}

void Geom2d_TrimmedCurve::Reverse()
{
  throw Standard_NotImplemented("Geom2d_TrimmedCurve::Reverse");
}

Standard_Real Geom2d_TrimmedCurve::ReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom2d_TrimmedCurve::ReversedParameter");
}

Standard_Real Geom2d_TrimmedCurve::FirstParameter() const
{
  throw Standard_NotImplemented("Geom2d_TrimmedCurve::FirstParameter");
}

Standard_Real Geom2d_TrimmedCurve::LastParameter() const
{
  throw Standard_NotImplemented("Geom2d_TrimmedCurve::LastParameter");
}

Standard_Boolean Geom2d_TrimmedCurve::IsClosed() const
{
  throw Standard_NotImplemented("Geom2d_TrimmedCurve::IsClosed");
}

Standard_Boolean Geom2d_TrimmedCurve::IsPeriodic() const
{
  throw Standard_NotImplemented("Geom2d_TrimmedCurve::IsPeriodic");
}

GeomAbs_Shape Geom2d_TrimmedCurve::Continuity() const
{
  throw Standard_NotImplemented("Geom2d_TrimmedCurve::Continuity");
}

Standard_Boolean Geom2d_TrimmedCurve::IsCN(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom2d_TrimmedCurve::IsCN");
}

void Geom2d_TrimmedCurve::D0(const Standard_Real theU, gp_Pnt2d& theP) const
{
  throw Standard_NotImplemented("Geom2d_TrimmedCurve::D0");
}

void Geom2d_TrimmedCurve::D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  throw Standard_NotImplemented("Geom2d_TrimmedCurve::D1");
}

void Geom2d_TrimmedCurve::D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  throw Standard_NotImplemented("Geom2d_TrimmedCurve::D2");
}

void Geom2d_TrimmedCurve::D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                             gp_Vec2d& theV3) const
{
  throw Standard_NotImplemented("Geom2d_TrimmedCurve::D3");
}

gp_Vec2d Geom2d_TrimmedCurve::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom2d_TrimmedCurve::DN");
}

void Geom2d_TrimmedCurve::Transform(const gp_Trsf2d& theT)
{
  throw Standard_NotImplemented("Geom2d_TrimmedCurve::Transform");
}

quorvane::handle<Geom2d_Geometry> Geom2d_TrimmedCurve::Copy() const
{
  throw Standard_NotImplemented("Geom2d_TrimmedCurve::Copy");
}

Standard_Real Geom2d_TrimmedCurve::TransformedParameter(const Standard_Real theU, const gp_Trsf2d& theT) const
{
  throw Standard_NotImplemented("Geom2d_TrimmedCurve::TransformedParameter");
}

Standard_Real Geom2d_TrimmedCurve::ParametricTransformation(const gp_Trsf2d& theT) const
{
  throw Standard_NotImplemented("Geom2d_TrimmedCurve::ParametricTransformation");
}
