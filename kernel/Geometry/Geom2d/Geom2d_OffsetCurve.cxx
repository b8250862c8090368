#include <Geom2d_OffsetCurve.hxx>

#include <Standard_NotImplemented.hxx>

Geom2d_OffsetCurve::Geom2d_OffsetCurve(const quorvane::handle<Geom2d_Curve>& theC, const Standard_Real theOffset,
                                       const Standard_Boolean theIsNotCheckC0)
{
  throw Standard_NotImplemented("Geom2d_OffsetCurve::Geom2d_OffsetCurve");
}

void Geom2d_OffsetCurve::SetBasisCurve(const quorvane::handle<Geom2d_Curve>& theC,
                                       const Standard_Boolean theIsNotCheckC0)
{
  throw Standard_NotImplemented("Geom2d_OffsetCurve::SetBasisCurve");
}

GeomAbs_Shape Geom2d_OffsetCurve::GetBasisCurveContinuity() const
{
  throw Standard_NotImplemented("Geom2d_OffsetCurve::GetBasisCurveContinuity");
}

Standard_Real Geom2d_OffsetCurve::Period() const
{
  throw Standard_NotImplemented("Geom2d_OffsetCurve::Period");
}

void Geom2d_OffsetCurve::Reverse()
{
  throw Standard_NotImplemented("Geom2d_OffsetCurve::Reverse");
}

Standard_Real Geom2d_OffsetCurve::ReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom2d_OffsetCurve::ReversedParameter");
}

Standard_Real Geom2d_OffsetCurve::FirstParameter() const
{
  throw Standard_NotImplemented("Geom2d_OffsetCurve::FirstParameter");
}

Standard_Real Geom2d_OffsetCurve::LastParameter() const
{
  throw Standard_NotImplemented("Geom2d_OffsetCurve::LastParameter");
}

Standard_Boolean Geom2d_OffsetCurve::IsClosed() const
{
  throw Standard_NotImplemented("Geom2d_OffsetCurve::IsClosed");
}

Standard_Boolean Geom2d_OffsetCurve::IsPeriodic() const
{
  throw Standard_NotImplemented("Geom2d_OffsetCurve::IsPeriodic");
}

GeomAbs_Shape Geom2d_OffsetCurve::Continuity() const
{
  throw Standard_NotImplemented("Geom2d_OffsetCurve::Continuity");
}

Standard_Boolean Geom2d_OffsetCurve::IsCN(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom2d_OffsetCurve::IsCN");
}

void Geom2d_OffsetCurve::D0(const Standard_Real theU, gp_Pnt2d& theP) const
{
  throw Standard_NotImplemented("Geom2d_OffsetCurve::D0");
}

void Geom2d_OffsetCurve::D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  throw Standard_NotImplemented("Geom2d_OffsetCurve::D1");
}

void Geom2d_OffsetCurve::D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  throw Standard_NotImplemented("Geom2d_OffsetCurve::D2");
}

void Geom2d_OffsetCurve::D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                            gp_Vec2d& theV3) const
{
  throw Standard_NotImplemented("Geom2d_OffsetCurve::D3");
}

gp_Vec2d Geom2d_OffsetCurve::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom2d_OffsetCurve::DN");
}

void Geom2d_OffsetCurve::Transform(const gp_Trsf2d& theT)
{
  throw Standard_NotImplemented("Geom2d_OffsetCurve::Transform");
}

quorvane::handle<Geom2d_Geometry> Geom2d_OffsetCurve::Copy() const
{
  throw Standard_NotImplemented("Geom2d_OffsetCurve::Copy");
}

Standard_Real Geom2d_OffsetCurve::TransformedParameter(const Standard_Real theU, const gp_Trsf2d& theT) const
{
  throw Standard_NotImplemented("Geom2d_OffsetCurve::TransformedParameter");
}

Standard_Real Geom2d_OffsetCurve::ParametricTransformation(const gp_Trsf2d& theT) const
{
  throw Standard_NotImplemented("Geom2d_OffsetCurve::ParametricTransformation");
}
