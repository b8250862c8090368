#include <Geom_TrimmedCurve.hxx>

#include <Standard_NotImplemented.hxx>

Geom_TrimmedCurve::Geom_TrimmedCurve(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theU1,
                                     const Standard_Real theU2, const Standard_Boolean theSense,
                                     const Standard_Boolean theAdjustPeriodic)
{
  throw Standard_NotImplemented("Geom_TrimmedCurve::Geom_TrimmedCurve");
}

void Geom_TrimmedCurve::SetTrim(const Standard_Real theU1, const Standard_Real theU2, const Standard_Boolean theSense,
                                const Standard_Boolean theAdjustPeriodic)
{
  throw Standard_NotImplemented("Geom_TrimmedCurve::SetTrim");
}

gp_Pnt Geom_TrimmedCurve::StartPoint() const
{
  throw Standard_NotImplemented("Geom_TrimmedCurve::StartPoint");
}

gp_Pnt Geom_TrimmedCurve::EndPoint() const
{
  throw Standard_NotImplemented("Geom_TrimmedCurve::EndPoint");
}

Standard_Real Geom_TrimmedCurve::Period() const
{
  throw Standard_NotImplemented("Geom_TrimmedCurve::Period");
}

void Geom_TrimmedCurve::Reverse()
{
  throw Standard_NotImplemented("Geom_TrimmedCurve::Reverse");
}

Standard_Real Geom_TrimmedCurve::ReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_TrimmedCurve::ReversedParameter");
}

Standard_Real Geom_TrimmedCurve::FirstParameter() const
{
  throw Standard_NotImplemented("Geom_TrimmedCurve::FirstParameter");
}

Standard_Real Geom_TrimmedCurve::LastParameter() const
{
  throw Standard_NotImplemented("Geom_TrimmedCurve::LastParameter");
}

Standard_Boolean Geom_TrimmedCurve::IsClosed() const
{
  throw Standard_NotImplemented("Geom_TrimmedCurve::IsClosed");
}

Standard_Boolean Geom_TrimmedCurve::IsPeriodic() const
{
  throw Standard_NotImplemented("Geom_TrimmedCurve::IsPeriodic");
}

GeomAbs_Shape Geom_TrimmedCurve::Continuity() const
{
  throw Standard_NotImplemented("Geom_TrimmedCurve::Continuity");
}

Standard_Boolean Geom_TrimmedCurve::IsCN(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_TrimmedCurve::IsCN");
}

void Geom_TrimmedCurve::D0(const Standard_Real theU, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("Geom_TrimmedCurve::D0");
}

void Geom_TrimmedCurve::D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1) const
{
  throw Standard_NotImplemented("Geom_TrimmedCurve::D1");
}

void Geom_TrimmedCurve::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  throw Standard_NotImplemented("Geom_TrimmedCurve::D2");
}

void Geom_TrimmedCurve::D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  throw Standard_NotImplemented("Geom_TrimmedCurve::D3");
}

gp_Vec Geom_TrimmedCurve::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_TrimmedCurve::DN");
}

void Geom_TrimmedCurve::Transform(const gp_Trsf& theT)
{
  throw Standard_NotImplemented("Geom_TrimmedCurve::Transform");
}

quorvane::handle<Geom_Geometry> Geom_TrimmedCurve::Copy() const
{
  throw Standard_NotImplemented("Geom_TrimmedCurve::Copy");
}

Standard_Real Geom_TrimmedCurve::TransformedParameter(const Standard_Real theU, const gp_Trsf& theT) const
{
  throw Standard_NotImplemented("Geom_TrimmedCurve::TransformedParameter");
}

Standard_Real Geom_TrimmedCurve::ParametricTransformation(const gp_Trsf& theT) const
{
  throw Standard_NotImplemented("Geom_TrimmedCurve::ParametricTransformation");
}
