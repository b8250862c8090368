#include <Geom_OffsetCurve.hxx>

#include <Standard_NotImplemented.hxx>

Geom_OffsetCurve::Geom_OffsetCurve(const quorvane::handle<Geom_Curve>& theC, const Standard_Real theOffset,
                                   const gp_Dir& theV, const Standard_Boolean theIsNotCheckC0)
{
  throw Standard_NotImplemented("Geom_OffsetCurve::Geom_OffsetCurve");
}

void Geom_OffsetCurve::SetBasisCurve(const quorvane::handle<Geom_Curve>& theC, const Standard_Boolean theIsNotCheckC0)
{
  throw Standard_NotImplemented("Geom_OffsetCurve::SetBasisCurve");
}

GeomAbs_Shape Geom_OffsetCurve::GetBasisCurveContinuity() const
{
  throw Standard_NotImplemented("Geom_OffsetCurve::GetBasisCurveContinuity");
}

Standard_Real Geom_OffsetCurve::Period() const
{
  throw Standard_NotImplemented("Geom_OffsetCurve::Period");
}

void Geom_OffsetCurve::Reverse()
{
  throw Standard_NotImplemented("Geom_OffsetCurve::Reverse");
}

Standard_Real Geom_OffsetCurve::ReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_OffsetCurve::ReversedParameter");
}

Standard_Real Geom_OffsetCurve::FirstParameter() const
{
  throw Standard_NotImplemented("Geom_OffsetCurve::FirstParameter");
}

Standard_Real Geom_OffsetCurve::LastParameter() const
{
  throw Standard_NotImplemented("Geom_OffsetCurve::LastParameter");
}

Standard_Boolean Geom_OffsetCurve::IsClosed() const
{
  throw Standard_NotImplemented("Geom_OffsetCurve::IsClosed");
}

Standard_Boolean Geom_OffsetCurve::IsPeriodic() const
{
  throw Standard_NotImplemented("Geom_OffsetCurve::IsPeriodic");
}

GeomAbs_Shape Geom_OffsetCurve::Continuity() const
{
  throw Standard_NotImplemented("Geom_OffsetCurve::Continuity");
}

Standard_Boolean Geom_OffsetCurve::IsCN(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_OffsetCurve::IsCN");
}

void Geom_OffsetCurve::D0(const Standard_Real theU, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("Geom_OffsetCurve::D0");
}

void Geom_OffsetCurve::D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1) const
{
  throw Standard_NotImplemented("Geom_OffsetCurve::D1");
}

void Geom_OffsetCurve::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  throw Standard_NotImplemented("Geom_OffsetCurve::D2");
}

void Geom_OffsetCurve::D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  throw Standard_NotImplemented("Geom_OffsetCurve::D3");
}

gp_Vec Geom_OffsetCurve::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_OffsetCurve::DN");
}

void Geom_OffsetCurve::Transform(const gp_Trsf& theT)
{
  throw Standard_NotImplemented("Geom_OffsetCurve::Transform");
}

quorvane::handle<Geom_Geometry> Geom_OffsetCurve::Copy() const
{
  throw Standard_NotImplemented("Geom_OffsetCurve::Copy");
}

Standard_Real Geom_OffsetCurve::TransformedParameter(const Standard_Real theU, const gp_Trsf& theT) const
{
  throw Standard_NotImplemented("Geom_OffsetCurve::TransformedParameter");
}

Standard_Real Geom_OffsetCurve::ParametricTransformation(const gp_Trsf& theT) const
{
  throw Standard_NotImplemented("Geom_OffsetCurve::ParametricTransformation");
}
