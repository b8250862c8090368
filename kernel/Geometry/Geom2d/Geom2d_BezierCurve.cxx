#include <Geom2d_BezierCurve.hxx>

#include <Standard_NotImplemented.hxx>

Geom2d_BezierCurve::Geom2d_BezierCurve(const TColgp_Array1OfPnt2d& thePoles)
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::Geom2d_BezierCurve");
}

Geom2d_BezierCurve::Geom2d_BezierCurve(const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal& theWeights)
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::Geom2d_BezierCurve");
}

void Geom2d_BezierCurve::Increase(const Standard_Integer theDegree)
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::Increase");
}

void Geom2d_BezierCurve::InsertPoleAfter(const Standard_Integer theIndex, const gp_Pnt2d& theP)
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::InsertPoleAfter");
}

void Geom2d_BezierCurve::InsertPoleAfter(const Standard_Integer theIndex, const gp_Pnt2d& theP,
                                         const Standard_Real theWeight)
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::InsertPoleAfter");
}

void Geom2d_BezierCurve::InsertPoleBefore(const Standard_Integer theIndex, const gp_Pnt2d& theP)
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::InsertPoleBefore");
}

void Geom2d_BezierCurve::InsertPoleBefore(const Standard_Integer theIndex, const gp_Pnt2d& theP,
                                          const Standard_Real theWeight)
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::InsertPoleBefore");
}

void Geom2d_BezierCurve::RemovePole(const Standard_Integer theIndex)
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::RemovePole");
}

void Geom2d_BezierCurve::Segment(const Standard_Real theU1, const Standard_Real theU2)
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::Segment");
}

void Geom2d_BezierCurve::SetPole(const Standard_Integer theIndex, const gp_Pnt2d& theP)
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::SetPole");
}

void Geom2d_BezierCurve::SetPole(const Standard_Integer theIndex, const gp_Pnt2d& theP, const Standard_Real theWeight)
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::SetPole");
}

void Geom2d_BezierCurve::SetWeight(const Standard_Integer theIndex, const Standard_Real theWeight)
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::SetWeight");
}

Standard_Integer Geom2d_BezierCurve::Degree() const
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::Degree");
}

Standard_Integer Geom2d_BezierCurve::NbPoles() const
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::NbPoles");
}

const gp_Pnt2d& Geom2d_BezierCurve::Pole(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::Pole");
}

void Geom2d_BezierCurve::Poles(TColgp_Array1OfPnt2d& thePoles) const
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::Poles");
}

const TColgp_Array1OfPnt2d& Geom2d_BezierCurve::Poles() const
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::Poles");
}

Standard_Real Geom2d_BezierCurve::Weight(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::Weight");
}

void Geom2d_BezierCurve::Weights(TColStd_Array1OfReal& theWeights) const
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::Weights");
}

const TColStd_Array1OfReal* Geom2d_BezierCurve::Weights() const
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::Weights");
}

Standard_Boolean Geom2d_BezierCurve::IsRational() const
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::IsRational");
}

void Geom2d_BezierCurve::Resolution(const Standard_Real theToleranceUV, Standard_Real& theUTolerance) const
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::Resolution");
}

Standard_Integer Geom2d_BezierCurve::MaxDegree()
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::MaxDegree");
}

gp_Pnt2d Geom2d_BezierCurve::StartPoint() const
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::StartPoint");
}

gp_Pnt2d Geom2d_BezierCurve::EndPoint() const
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::EndPoint");
}

void Geom2d_BezierCurve::Reverse()
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::Reverse");
}

Standard_Real Geom2d_BezierCurve::ReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::ReversedParameter");
}

Standard_Real Geom2d_BezierCurve::FirstParameter() const
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::FirstParameter");
}

Standard_Real Geom2d_BezierCurve::LastParameter() const
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::LastParameter");
}

Standard_Boolean Geom2d_BezierCurve::IsClosed() const
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::IsClosed");
}

Standard_Boolean Geom2d_BezierCurve::IsPeriodic() const
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::IsPeriodic");
}

GeomAbs_Shape Geom2d_BezierCurve::Continuity() const
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::Continuity");
}

Standard_Boolean Geom2d_BezierCurve::IsCN(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::IsCN");
}

void Geom2d_BezierCurve::D0(const Standard_Real theU, gp_Pnt2d& theP) const
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::D0");
}

void Geom2d_BezierCurve::D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::D1");
}

void Geom2d_BezierCurve::D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::D2");
}

void Geom2d_BezierCurve::D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                            gp_Vec2d& theV3) const
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::D3");
}

gp_Vec2d Geom2d_BezierCurve::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::DN");
}

void Geom2d_BezierCurve::Transform(const gp_Trsf2d& theT)
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::Transform");
}

quorvane::handle<Geom2d_Geometry> Geom2d_BezierCurve::Copy() const
{
  throw Standard_NotImplemented("Geom2d_BezierCurve::Copy");
}
