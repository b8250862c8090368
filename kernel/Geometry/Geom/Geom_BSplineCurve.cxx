#include <Geom_BSplineCurve.hxx>

#include <Standard_NotImplemented.hxx>

Geom_BSplineCurve::Geom_BSplineCurve(const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal& theKnots,
                                     const TColStd_Array1OfInteger& theMults, const Standard_Integer theDegree,
                                     const Standard_Boolean thePeriodic)
{
  throw Standard_NotImplemented("Geom_BSplineCurve::Geom_BSplineCurve");
}

Geom_BSplineCurve::Geom_BSplineCurve(const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal& theWeights,
                                     const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                     const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                     const Standard_Boolean theCheckRational)
{
  throw Standard_NotImplemented("Geom_BSplineCurve::Geom_BSplineCurve");
}

void Geom_BSplineCurve::IncreaseDegree(const Standard_Integer theDegree)
{
  throw Standard_NotImplemented("Geom_BSplineCurve::IncreaseDegree");
}

void Geom_BSplineCurve::IncreaseMultiplicity(const Standard_Integer theIndex, const Standard_Integer theM)
{
  throw Standard_NotImplemented("Geom_BSplineCurve::IncreaseMultiplicity");
}

void Geom_BSplineCurve::IncreaseMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2,
                                             const Standard_Integer theM)
{
  throw Standard_NotImplemented("Geom_BSplineCurve::IncreaseMultiplicity");
}

void Geom_BSplineCurve::IncrementMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2,
                                              const Standard_Integer theStep)
{
  throw Standard_NotImplemented("Geom_BSplineCurve::IncrementMultiplicity");
}

void Geom_BSplineCurve::InsertKnot(const Standard_Real theU, const Standard_Integer theM,
                                   const Standard_Real theParametricTolerance, const Standard_Boolean theAdd)
{
  throw Standard_NotImplemented("Geom_BSplineCurve::InsertKnot");
}

void Geom_BSplineCurve::InsertKnots(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                    const Standard_Real theParametricTolerance, const Standard_Boolean theAdd)
{
  throw Standard_NotImplemented("Geom_BSplineCurve::InsertKnots");
}

Standard_Boolean Geom_BSplineCurve::RemoveKnot(const Standard_Integer theIndex, const Standard_Integer theM,
                                               const Standard_Real theTolerance)
{
  throw Standard_NotImplemented("Geom_BSplineCurve::RemoveKnot");
}

void Geom_BSplineCurve::Segment(const Standard_Real theU1, const Standard_Real theU2, const Standard_Real theTolerance)
{
  throw Standard_NotImplemented("Geom_BSplineCurve::Segment");
}

void Geom_BSplineCurve::CheckAndSegment(const Standard_Real theU1, const Standard_Real theU2,
                                        const Standard_Real theTolerance)
{
  throw Standard_NotImplemented("Geom_BSplineCurve::CheckAndSegment");
}

void Geom_BSplineCurve::SetKnot(const Standard_Integer theIndex, const Standard_Real theK)
{
  throw Standard_NotImplemented("Geom_BSplineCurve::SetKnot");
}

void Geom_BSplineCurve::SetKnot(const Standard_Integer theIndex, const Standard_Real theK, const Standard_Integer theM)
{
  throw Standard_NotImplemented("Geom_BSplineCurve::SetKnot");
}

void Geom_BSplineCurve::SetKnots(const TColStd_Array1OfReal& theK)
{
  throw Standard_NotImplemented("Geom_BSplineCurve::SetKnots");
}

void Geom_BSplineCurve::SetPeriodic()
{
  throw Standard_NotImplemented("Geom_BSplineCurve::SetPeriodic");
}

void Geom_BSplineCurve::SetNotPeriodic()
{
  throw Standard_NotImplemented("Geom_BSplineCurve::SetNotPeriodic");
}

void Geom_BSplineCurve::SetOrigin(const Standard_Integer theIndex)
{
  throw Standard_NotImplemented("Geom_BSplineCurve::SetOrigin");
}

void Geom_BSplineCurve::SetOrigin(const Standard_Real theU, const Standard_Real theTol)
{
  throw Standard_NotImplemented("Geom_BSplineCurve::SetOrigin");
}

void Geom_BSplineCurve::PeriodicNormalization(Standard_Real& theU) const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::PeriodicNormalization");
}

Standard_Boolean Geom_BSplineCurve::IsRational() const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::IsRational");
}

Standard_Integer Geom_BSplineCurve::Degree() const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::Degree");
}

Standard_Integer Geom_BSplineCurve::MaxDegree()
{
  throw Standard_NotImplemented("Geom_BSplineCurve::MaxDegree");
}

Standard_Integer Geom_BSplineCurve::NbKnots() const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::NbKnots");
}

Standard_Integer Geom_BSplineCurve::NbPoles() const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::NbPoles");
}

Standard_Real Geom_BSplineCurve::Knot(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::Knot");
}

void Geom_BSplineCurve::Knots(TColStd_Array1OfReal& theK) const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::Knots");
}

const TColStd_Array1OfReal& Geom_BSplineCurve::Knots() const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::Knots");
}

void Geom_BSplineCurve::KnotSequence(TColStd_Array1OfReal& theK) const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::KnotSequence");
}

const TColStd_Array1OfReal& Geom_BSplineCurve::KnotSequence() const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::KnotSequence");
}

Standard_Integer Geom_BSplineCurve::Multiplicity(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::Multiplicity");
}

void Geom_BSplineCurve::Multiplicities(TColStd_Array1OfInteger& theM) const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::Multiplicities");
}

const TColStd_Array1OfInteger& Geom_BSplineCurve::Multiplicities() const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::Multiplicities");
}

Standard_Integer Geom_BSplineCurve::FirstUKnotIndex() const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::FirstUKnotIndex");
}

Standard_Integer Geom_BSplineCurve::LastUKnotIndex() const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::LastUKnotIndex");
}

void Geom_BSplineCurve::LocateU(const Standard_Real theU, const Standard_Real theParametricTolerance,
                                Standard_Integer& theI1, Standard_Integer& theI2,
                                const Standard_Boolean theWithKnotRepetition) const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::LocateU");
}

void Geom_BSplineCurve::SetPole(const Standard_Integer theIndex, const gp_Pnt& theP)
{
  throw Standard_NotImplemented("Geom_BSplineCurve::SetPole");
}

void Geom_BSplineCurve::SetPole(const Standard_Integer theIndex, const gp_Pnt& theP, const Standard_Real theWeight)
{
  throw Standard_NotImplemented("Geom_BSplineCurve::SetPole");
}

void Geom_BSplineCurve::SetWeight(const Standard_Integer theIndex, const Standard_Real theWeight)
{
  throw Standard_NotImplemented("Geom_BSplineCurve::SetWeight");
}

const gp_Pnt& Geom_BSplineCurve::Pole(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::Pole");
}

void Geom_BSplineCurve::Poles(TColgp_Array1OfPnt& theP) const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::Poles");
}

const TColgp_Array1OfPnt& Geom_BSplineCurve::Poles() const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::Poles");
}

Standard_Real Geom_BSplineCurve::Weight(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::Weight");
}

void Geom_BSplineCurve::Weights(TColStd_Array1OfReal& theW) const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::Weights");
}

const TColStd_Array1OfReal* Geom_BSplineCurve::Weights() const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::Weights");
}

void Geom_BSplineCurve::Resolution(const Standard_Real theTolerance3D, Standard_Real& theUTolerance) const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::Resolution");
}

gp_Pnt Geom_BSplineCurve::StartPoint() const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::StartPoint");
}

gp_Pnt Geom_BSplineCurve::EndPoint() const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::EndPoint");
}

void Geom_BSplineCurve::Reverse()
{
  throw Standard_NotImplemented("Geom_BSplineCurve::Reverse");
}

Standard_Real Geom_BSplineCurve::ReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::ReversedParameter");
}

Standard_Real Geom_BSplineCurve::FirstParameter() const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::FirstParameter");
}

Standard_Real Geom_BSplineCurve::LastParameter() const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::LastParameter");
}

Standard_Boolean Geom_BSplineCurve::IsClosed() const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::IsClosed");
}

Standard_Boolean Geom_BSplineCurve::IsPeriodic() const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::IsPeriodic");
}

GeomAbs_Shape Geom_BSplineCurve::Continuity() const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::Continuity");
}

Standard_Boolean Geom_BSplineCurve::IsCN(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::IsCN");
}

void Geom_BSplineCurve::D0(const Standard_Real theU, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::D0");
}

void Geom_BSplineCurve::D1(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1) const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::D1");
}

void Geom_BSplineCurve::D2(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::D2");
}

void Geom_BSplineCurve::D3(const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::D3");
}

gp_Vec Geom_BSplineCurve::DN(const Standard_Real theU, const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::DN");
}

void Geom_BSplineCurve::Transform(const gp_Trsf& theT)
{
  throw Standard_NotImplemented("Geom_BSplineCurve::Transform");
}

quorvane::handle<Geom_Geometry> Geom_BSplineCurve::Copy() const
{
  throw Standard_NotImplemented("Geom_BSplineCurve::Copy");
}
