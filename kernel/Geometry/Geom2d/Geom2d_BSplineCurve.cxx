#include <Geom2d_BSplineCurve.hxx>

#include <Standard_NotImplemented.hxx>

Geom2d_BSplineCurve::Geom2d_BSplineCurve(const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal& theKnots,
                                         const TColStd_Array1OfInteger& theMults, const Standard_Integer theDegree,
                                         const Standard_Boolean thePeriodic)
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::Geom2d_BSplineCurve");
}

Geom2d_BSplineCurve::Geom2d_BSplineCurve(const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal& theWeights,
                                         const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                         const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                         const Standard_Boolean theCheckRational)
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::Geom2d_BSplineCurve");
}

void Geom2d_BSplineCurve::IncreaseDegree(const Standard_Integer theDegree)
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::IncreaseDegree");
}

void Geom2d_BSplineCurve::IncreaseMultiplicity(const Standard_Integer theIndex, const Standard_Integer theM)
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::IncreaseMultiplicity");
}

void Geom2d_BSplineCurve::IncreaseMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2,
                                               const Standard_Integer theM)
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::IncreaseMultiplicity");
}

void Geom2d_BSplineCurve::IncrementMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2,
                                                const Standard_Integer theStep)
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::IncrementMultiplicity");
}

void Geom2d_BSplineCurve::InsertKnot(const Standard_Real theU, const Standard_Integer theM,
                                     const Standard_Real theParametricTolerance, const Standard_Boolean theAdd)
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::InsertKnot");
}

void Geom2d_BSplineCurve::InsertKnots(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                      const Standard_Real theParametricTolerance, const Standard_Boolean theAdd)
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::InsertKnots");
}

Standard_Boolean Geom2d_BSplineCurve::RemoveKnot(const Standard_Integer theIndex, const Standard_Integer theM,
                                                 const Standard_Real theTolerance)
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::RemoveKnot");
}

void Geom2d_BSplineCurve::Segment(const Standard_Real theU1, const Standard_Real theU2,
                                  const Standard_Real theTolerance)
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::Segment");
}

void Geom2d_BSplineCurve::CheckAndSegment(const Standard_Real theU1, const Standard_Real theU2,
                                          const Standard_Real theTolerance)
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::CheckAndSegment");
}

void Geom2d_BSplineCurve::SetKnot(const Standard_Integer theIndex, const Standard_Real theK)
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::SetKnot");
}

void Geom2d_BSplineCurve::SetKnot(const Standard_Integer theIndex, const Standard_Real theK,
                                  const Standard_Integer theM)
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::SetKnot");
}

void Geom2d_BSplineCurve::SetKnots(const TColStd_Array1OfReal& theK)
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::SetKnots");
}

void Geom2d_BSplineCurve::SetPeriodic()
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::SetPeriodic");
}

void Geom2d_BSplineCurve::SetNotPeriodic()
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::SetNotPeriodic");
}

void Geom2d_BSplineCurve::SetOrigin(const Standard_Integer theIndex)
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::SetOrigin");
}

void Geom2d_BSplineCurve::SetOrigin(const Standard_Real theU, const Standard_Real theTol)
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::SetOrigin");
}

void Geom2d_BSplineCurve::PeriodicNormalization(Standard_Real& theU) const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::PeriodicNormalization");
}

Standard_Boolean Geom2d_BSplineCurve::IsRational() const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::IsRational");
}

Standard_Integer Geom2d_BSplineCurve::Degree() const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::Degree");
}

Standard_Integer Geom2d_BSplineCurve::MaxDegree()
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::MaxDegree");
}

Standard_Integer Geom2d_BSplineCurve::NbKnots() const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::NbKnots");
}

Standard_Integer Geom2d_BSplineCurve::NbPoles() const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::NbPoles");
}

Standard_Real Geom2d_BSplineCurve::Knot(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::Knot");
}

void Geom2d_BSplineCurve::Knots(TColStd_Array1OfReal& theK) const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::Knots");
}

const TColStd_Array1OfReal& Geom2d_BSplineCurve::Knots() const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::Knots");
}

void Geom2d_BSplineCurve::KnotSequence(TColStd_Array1OfReal& theK) const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::KnotSequence");
}

const TColStd_Array1OfReal& Geom2d_BSplineCurve::KnotSequence() const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::KnotSequence");
}

Standard_Integer Geom2d_BSplineCurve::Multiplicity(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::Multiplicity");
}

void Geom2d_BSplineCurve::Multiplicities(TColStd_Array1OfInteger& theM) const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::Multiplicities");
}

const TColStd_Array1OfInteger& Geom2d_BSplineCurve::Multiplicities() const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::Multiplicities");
}

Standard_Integer Geom2d_BSplineCurve::FirstUKnotIndex() const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::FirstUKnotIndex");
}

Standard_Integer Geom2d_BSplineCurve::LastUKnotIndex() const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::LastUKnotIndex");
}

void Geom2d_BSplineCurve::LocateU(const Standard_Real theU, const Standard_Real theParametricTolerance,
                                  Standard_Integer& theI1, Standard_Integer& theI2,
                                  const Standard_Boolean theWithKnotRepetition) const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::LocateU");
}

void Geom2d_BSplineCurve::SetPole(const Standard_Integer theIndex, const gp_Pnt2d& theP)
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::SetPole");
}

void Geom2d_BSplineCurve::SetPole(const Standard_Integer theIndex, const gp_Pnt2d& theP, const Standard_Real theWeight)
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::SetPole");
}

void Geom2d_BSplineCurve::SetWeight(const Standard_Integer theIndex, const Standard_Real theWeight)
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::SetWeight");
}

const gp_Pnt2d& Geom2d_BSplineCurve::Pole(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::Pole");
}

void Geom2d_BSplineCurve::Poles(TColgp_Array1OfPnt2d& theP) const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::Poles");
}

const TColgp_Array1OfPnt2d& Geom2d_BSplineCurve::Poles() const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::Poles");
}

Standard_Real Geom2d_BSplineCurve::Weight(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::Weight");
}

void Geom2d_BSplineCurve::Weights(TColStd_Array1OfReal& theW) const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::Weights");
}

const TColStd_Array1OfReal* Geom2d_BSplineCurve::Weights() const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::Weights");
}

void Geom2d_BSplineCurve::Resolution(const Standard_Real theToleranceUV, Standard_Real& theUTolerance) const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::Resolution");
}

gp_Pnt2d Geom2d_BSplineCurve::StartPoint() const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::StartPoint");
}

gp_Pnt2d Geom2d_BSplineCurve::EndPoint() const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::EndPoint");
}

void Geom2d_BSplineCurve::Reverse()
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::Reverse");
}

Standard_Real Geom2d_BSplineCurve::ReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::ReversedParameter");
}

Standard_Real Geom2d_BSplineCurve::FirstParameter() const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::FirstParameter");
}

Standard_Real Geom2d_BSplineCurve::LastParameter() const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::LastParameter");
}

Standard_Boolean Geom2d_BSplineCurve::IsClosed() const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::IsClosed");
}

Standard_Boolean Geom2d_BSplineCurve::IsPeriodic() const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::IsPeriodic");
}

GeomAbs_Shape Geom2d_BSplineCurve::Continuity() const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::Continuity");
}

Standard_Boolean Geom2d_BSplineCurve::IsCN(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::IsCN");
}

void Geom2d_BSplineCurve::D0(const Standard_Real theU, gp_Pnt2d& theP) const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::D0");
}

void Geom2d_BSplineCurve::D1(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1) const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::D1");
}

void Geom2d_BSplineCurve::D2(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::D2");
}

void Geom2d_BSplineCurve::D3(const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2,
                             gp_Vec2d& theV3) const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::D3");
}

gp_Vec2d Geom2d_BSplineCurve::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::DN");
}

void Geom2d_BSplineCurve::Transform(const gp_Trsf2d& theT)
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::Transform");
}

quorvane::handle<Geom2d_Geometry> Geom2d_BSplineCurve::Copy() const
{
  throw Standard_NotImplemented("Geom2d_BSplineCurve::Copy");
}
