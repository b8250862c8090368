#include <Geom_BezierCurve.hxx>

#include <Standard_NotImplemented.hxx>

Geom_BezierCurve::Geom_BezierCurve(const TColgp_Array1OfPnt& thePoles)
{
  throw Standard_NotImplemented("Geom_BezierCurve::Geom_BezierCurve");
}

Geom_BezierCurve::Geom_BezierCurve(const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal& theWeights)
{
  throw Standard_NotImplemented("Geom_BezierCurve::Geom_BezierCurve");
}

void Geom_BezierCurve::Increase(const Standard_Integer theDegree)
{
  throw Standard_NotImplemented("Geom_BezierCurve::Increase");
}

void Geom_BezierCurve::InsertPoleAfter(const Standard_Integer theIndex, const gp_Pnt& theP)
{
  throw Standard_NotImplemented("Geom_BezierCurve::InsertPoleAfter");
}

void Geom_BezierCurve::InsertPoleAfter(const Standard_Integer theIndex, const gp_Pnt& theP,
                                       const Standard_Real theWeight)
{
  throw Standard_NotImplemented("Geom_BezierCurve::InsertPoleAfter");
}

void Geom_BezierCurve::InsertPoleBefore(const Standard_Integer theIndex, const gp_Pnt& theP)
{
  throw Standard_NotImplemented("Geom_BezierCurve::InsertPoleBefore");
}

void Geom_BezierCurve::InsertPoleBefore(const Standard_Integer theIndex, const gp_Pnt& theP,
                                        const Standard_Real theWeight)
{
  throw Standard_NotImplemented("Geom_BezierCurve::InsertPoleBefore");
}

void Geom_BezierCurve::RemovePole(const Standard_Integer theIndex)
{
  throw Standard_NotImplemented("Geom_BezierCurve::RemovePole");
}

void Geom_BezierCurve::Segment(const Standard_Real theU1, const Standard_Real theU2)
{
  throw Standard_NotImplemented("Geom_BezierCurve::Segment");
}

void Geom_BezierCurve::SetPole(const Standard_Integer theIndex, const gp_Pnt& theP)
{
  throw Standard_NotImplemented("Geom_BezierCurve::SetPole");
}

void Geom_BezierCurve::SetPole(const Standard_Integer theIndex, const gp_Pnt& theP, const Standard_Real theWeight)
{
  throw Standard_NotImplemented("Geom_BezierCurve::SetPole");
}

void Geom_BezierCurve::SetWeight(const Standard_Integer theIndex, const Standard_Real theWeight)
{
  throw Standard_NotImplemented("Geom_BezierCurve::SetWeight");
}

Standard_Integer Geom_BezierCurve::Degree() const
{
  throw Standard_NotImplemented("Geom_BezierCurve::Degree");
}

Standard_Integer Geom_BezierCurve::NbPoles() const
{
  throw Standard_NotImplemented("Geom_BezierCurve::NbPoles");
}

const gp_Pnt& Geom_BezierCurve::Pole(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("Geom_BezierCurve::Pole");
}

void Geom_BezierCurve::Poles(TColgp_Array1OfPnt& thePoles) const
{
  throw Standard_NotImplemented("Geom_BezierCurve::Poles");
}

const TColgp_Array1OfPnt& Geom_BezierCurve::Poles() const
{
  throw Standard_NotImplemented("Geom_BezierCurve::Poles");
}

Standard_Real Geom_BezierCurve::Weight(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("Geom_BezierCurve::Weight");
}

void Geom_BezierCurve::Weights(TColStd_Array1OfReal& theWeights) const
{
  throw Standard_NotImplemented("Geom_BezierCurve::Weights");
}

const TColStd_Array1OfReal* Geom_BezierCurve::Weights() const
{
  throw Standard_NotImplemented("Geom_BezierCurve::Weights");
}

Standard_Boolean Geom_BezierCurve::IsRational() const
{
  throw Standard_NotImplemented("Geom_BezierCurve::IsRational");
}

void Geom_BezierCurve::Resolution(const Standard_Real theTolerance3D, Standard_Real& theUTolerance) const
{
  throw Standard_NotImplemented("Geom_BezierCurve::Resolution");
}

Standard_Integer Geom_BezierCurve::MaxDegree()
{
  throw Standard_NotImplemented("Geom_BezierCurve::MaxDegree");
}

gp_Pnt Geom_BezierCurve::StartPoint() const
{
  throw Standard_NotImplemented("Geom_BezierCurve::StartPoint");
}

gp_Pnt Geom_BezierCurve::EndPoint() const
{
  throw Standard_NotImplemented("Geom_BezierCurve::EndPoint");
}

void Geom_BezierCurve::Reverse()
{
  throw Standard_NotImplemented("Geom_BezierCurve::Reverse");
}

Standard_Real Geom_BezierCurve::ReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_BezierCurve::ReversedParameter");
}

Standard_Real Geom_BezierCurve::FirstParameter() const
{
  throw Standard_NotImplemented("Geom_BezierCurve::FirstParameter");
}

Standard_Real Geom_BezierCurve::LastParameter() const
{
  throw Standard_NotImplemented("Geom_BezierCurve::LastParameter");
}

Standard_Boolean Geom_BezierCurve::IsClosed() const
{
  throw Standard_NotImplemented("Geom_BezierCurve::IsClosed");
}

Standard_Boolean Geom_BezierCurve::IsPeriodic() const
{
  throw Standard_NotImplemented("Geom_BezierCurve::IsPeriodic");
}

GeomAbs_Shape Geom_BezierCurve::Continuity() const
{
  throw Standard_NotImplemented("Geom_BezierCurve::Continuity");
}

Standard_Boolean Geom_BezierCurve::IsCN(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_BezierCurve::IsCN");
}

void Geom_BezierCurve::D0(const Standard_Real theU, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("Geom_BezierCurve::D0");
}

void Geom_BezierCurve::D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1) const
{
  throw Standard_NotImplemented("Geom_BezierCurve::D1");
}

void Geom_BezierCurve::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  throw Standard_NotImplemented("Geom_BezierCurve::D2");
}

void Geom_BezierCurve::D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  throw Standard_NotImplemented("Geom_BezierCurve::D3");
}

gp_Vec Geom_BezierCurve::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_BezierCurve::DN");
}

void Geom_BezierCurve::Transform(const gp_Trsf& theT)
{
  throw Standard_NotImplemented("Geom_BezierCurve::Transform");
}

quorvane::handle<Geom_Geometry> Geom_BezierCurve::Copy() const
{
  throw Standard_NotImplemented("Geom_BezierCurve::Copy");
}
