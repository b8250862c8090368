#include <Geom_BSplineSurface.hxx>

#include <Standard_NotImplemented.hxx>

Geom_BSplineSurface::Geom_BSplineSurface(const TColgp_Array2OfPnt& thePoles, const TColStd_Array1OfReal& theUKnots,
                                         const TColStd_Array1OfReal& theVKnots,
                                         const TColStd_Array1OfInteger& theUMults,
                                         const TColStd_Array1OfInteger& theVMults, const Standard_Integer theUDegree,
                                         const Standard_Integer theVDegree, const Standard_Boolean theUPeriodic,
                                         const Standard_Boolean theVPeriodic)
{
  throw Standard_NotImplemented("Geom_BSplineSurface::Geom_BSplineSurface");
}

Geom_BSplineSurface::Geom_BSplineSurface(const TColgp_Array2OfPnt& thePoles, const TColStd_Array2OfReal& theWeights,
                                         const TColStd_Array1OfReal& theUKnots, const TColStd_Array1OfReal& theVKnots,
                                         const TColStd_Array1OfInteger& theUMults,
                                         const TColStd_Array1OfInteger& theVMults, const Standard_Integer theUDegree,
                                         const Standard_Integer theVDegree, const Standard_Boolean theUPeriodic,
                                         const Standard_Boolean theVPeriodic)
{
  throw Standard_NotImplemented("Geom_BSplineSurface::Geom_BSplineSurface");
}

void Geom_BSplineSurface::ExchangeUV()
{
  throw Standard_NotImplemented("Geom_BSplineSurface::ExchangeUV");
}

void Geom_BSplineSurface::IncreaseDegree(const Standard_Integer theUDegree, const Standard_Integer theVDegree)
{
  throw Standard_NotImplemented("Geom_BSplineSurface::IncreaseDegree");
}

void Geom_BSplineSurface::IncreaseUMultiplicity(const Standard_Integer theIndex, const Standard_Integer theM)
{
  throw Standard_NotImplemented("Geom_BSplineSurface::IncreaseUMultiplicity");
}

void Geom_BSplineSurface::IncreaseUMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2,
                                                const Standard_Integer theM)
{
  throw Standard_NotImplemented("Geom_BSplineSurface::IncreaseUMultiplicity");
}

void Geom_BSplineSurface::InsertUKnots(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                       const Standard_Real theParametricTolerance, const Standard_Boolean theAdd)
{
  throw Standard_NotImplemented("Geom_BSplineSurface::InsertUKnots");
}

Standard_Boolean Geom_BSplineSurface::RemoveUKnot(const Standard_Integer theIndex, const Standard_Integer theM,
                                                  const Standard_Real theTolerance)
{
  throw Standard_NotImplemented("Geom_BSplineSurface::RemoveUKnot");
}

void Geom_BSplineSurface::SetUKnot(const Standard_Integer theIndex, const Standard_Real theK)
{
  throw Standard_NotImplemented("Geom_BSplineSurface::SetUKnot");
}

void Geom_BSplineSurface::SetUKnot(const Standard_Integer theIndex, const Standard_Real theK,
                                   const Standard_Integer theM)
{
  throw Standard_NotImplemented("Geom_BSplineSurface::SetUKnot");
}

void Geom_BSplineSurface::SetUKnots(const TColStd_Array1OfReal& theK)
{
  throw Standard_NotImplemented("Geom_BSplineSurface::SetUKnots");
}

void Geom_BSplineSurface::SetUPeriodic()
{
  throw Standard_NotImplemented("Geom_BSplineSurface::SetUPeriodic");
}

void Geom_BSplineSurface::SetUNotPeriodic()
{
  throw Standard_NotImplemented("Geom_BSplineSurface::SetUNotPeriodic");
}

void Geom_BSplineSurface::SetUOrigin(const Standard_Integer theIndex)
{
  throw Standard_NotImplemented("Geom_BSplineSurface::SetUOrigin");
}

Standard_Boolean Geom_BSplineSurface::IsURational() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::IsURational");
}

Standard_Integer Geom_BSplineSurface::UDegree() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::UDegree");
}

Standard_Integer Geom_BSplineSurface::NbUKnots() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::NbUKnots");
}

Standard_Integer Geom_BSplineSurface::NbUPoles() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::NbUPoles");
}

Standard_Real Geom_BSplineSurface::UKnot(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::UKnot");
}

void Geom_BSplineSurface::UKnots(TColStd_Array1OfReal& theK) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::UKnots");
}

const TColStd_Array1OfReal& Geom_BSplineSurface::UKnots() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::UKnots");
}

void Geom_BSplineSurface::UKnotSequence(TColStd_Array1OfReal& theK) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::UKnotSequence");
}

const TColStd_Array1OfReal& Geom_BSplineSurface::UKnotSequence() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::UKnotSequence");
}

Standard_Integer Geom_BSplineSurface::UMultiplicity(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::UMultiplicity");
}

void Geom_BSplineSurface::UMultiplicities(TColStd_Array1OfInteger& theM) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::UMultiplicities");
}

const TColStd_Array1OfInteger& Geom_BSplineSurface::UMultiplicities() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::UMultiplicities");
}

Standard_Integer Geom_BSplineSurface::FirstUKnotIndex() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::FirstUKnotIndex");
}

Standard_Integer Geom_BSplineSurface::LastUKnotIndex() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::LastUKnotIndex");
}

void Geom_BSplineSurface::LocateU(const Standard_Real theU, const Standard_Real theParametricTolerance,
                                  Standard_Integer& theI1, Standard_Integer& theI2,
                                  const Standard_Boolean theWithKnotRepetition) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::LocateU");
}

void Geom_BSplineSurface::IncreaseVMultiplicity(const Standard_Integer theIndex, const Standard_Integer theM)
{
  throw Standard_NotImplemented("Geom_BSplineSurface::IncreaseVMultiplicity");
}

void Geom_BSplineSurface::IncreaseVMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2,
                                                const Standard_Integer theM)
{
  throw Standard_NotImplemented("Geom_BSplineSurface::IncreaseVMultiplicity");
}

void Geom_BSplineSurface::InsertVKnots(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                       const Standard_Real theParametricTolerance, const Standard_Boolean theAdd)
{
  throw Standard_NotImplemented("Geom_BSplineSurface::InsertVKnots");
}

Standard_Boolean Geom_BSplineSurface::RemoveVKnot(const Standard_Integer theIndex, const Standard_Integer theM,
                                                  const Standard_Real theTolerance)
{
  throw Standard_NotImplemented("Geom_BSplineSurface::RemoveVKnot");
}

void Geom_BSplineSurface::SetVKnot(const Standard_Integer theIndex, const Standard_Real theK)
{
  throw Standard_NotImplemented("Geom_BSplineSurface::SetVKnot");
}

void Geom_BSplineSurface::SetVKnot(const Standard_Integer theIndex, const Standard_Real theK,
                                   const Standard_Integer theM)
{
  throw Standard_NotImplemented("Geom_BSplineSurface::SetVKnot");
}

void Geom_BSplineSurface::SetVKnots(const TColStd_Array1OfReal& theK)
{
  throw Standard_NotImplemented("Geom_BSplineSurface::SetVKnots");
}

void Geom_BSplineSurface::SetVPeriodic()
{
  throw Standard_NotImplemented("Geom_BSplineSurface::SetVPeriodic");
}

void Geom_BSplineSurface::SetVNotPeriodic()
{
  throw Standard_NotImplemented("Geom_BSplineSurface::SetVNotPeriodic");
}

void Geom_BSplineSurface::SetVOrigin(const Standard_Integer theIndex)
{
  throw Standard_NotImplemented("Geom_BSplineSurface::SetVOrigin");
}

Standard_Boolean Geom_BSplineSurface::IsVRational() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::IsVRational");
}

Standard_Integer Geom_BSplineSurface::VDegree() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::VDegree");
}

Standard_Integer Geom_BSplineSurface::NbVKnots() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::NbVKnots");
}

Standard_Integer Geom_BSplineSurface::NbVPoles() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::NbVPoles");
}

Standard_Real Geom_BSplineSurface::VKnot(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::VKnot");
}

void Geom_BSplineSurface::VKnots(TColStd_Array1OfReal& theK) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::VKnots");
}

const TColStd_Array1OfReal& Geom_BSplineSurface::VKnots() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::VKnots");
}

void Geom_BSplineSurface::VKnotSequence(TColStd_Array1OfReal& theK) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::VKnotSequence");
}

const TColStd_Array1OfReal& Geom_BSplineSurface::VKnotSequence() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::VKnotSequence");
}

Standard_Integer Geom_BSplineSurface::VMultiplicity(const Standard_Integer theIndex) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::VMultiplicity");
}

void Geom_BSplineSurface::VMultiplicities(TColStd_Array1OfInteger& theM) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::VMultiplicities");
}

const TColStd_Array1OfInteger& Geom_BSplineSurface::VMultiplicities() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::VMultiplicities");
}

Standard_Integer Geom_BSplineSurface::FirstVKnotIndex() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::FirstVKnotIndex");
}

Standard_Integer Geom_BSplineSurface::LastVKnotIndex() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::LastVKnotIndex");
}

void Geom_BSplineSurface::LocateV(const Standard_Real theV, const Standard_Real theParametricTolerance,
                                  Standard_Integer& theI1, Standard_Integer& theI2,
                                  const Standard_Boolean theWithKnotRepetition) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::LocateV");
}

void Geom_BSplineSurface::Segment(const Standard_Real theU1, const Standard_Real theU2, const Standard_Real theV1,
                                  const Standard_Real theV2, const Standard_Real theUTolerance,
                                  const Standard_Real theVTolerance)
{
  throw Standard_NotImplemented("Geom_BSplineSurface::Segment");
}

void Geom_BSplineSurface::CheckAndSegment(const Standard_Real theU1, const Standard_Real theU2,
                                          const Standard_Real theV1, const Standard_Real theV2,
                                          const Standard_Real theUTolerance, const Standard_Real theVTolerance)
{
  throw Standard_NotImplemented("Geom_BSplineSurface::CheckAndSegment");
}

void Geom_BSplineSurface::PeriodicNormalization(Standard_Real& theU, Standard_Real& theV) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::PeriodicNormalization");
}

void Geom_BSplineSurface::SetPole(const Standard_Integer theUIndex, const Standard_Integer theVIndex,
                                  const gp_Pnt& theP)
{
  throw Standard_NotImplemented("Geom_BSplineSurface::SetPole");
}

void Geom_BSplineSurface::SetPole(const Standard_Integer theUIndex, const Standard_Integer theVIndex,
                                  const gp_Pnt& theP, const Standard_Real theWeight)
{
  throw Standard_NotImplemented("Geom_BSplineSurface::SetPole");
}

void Geom_BSplineSurface::SetWeight(const Standard_Integer theUIndex, const Standard_Integer theVIndex,
                                    const Standard_Real theWeight)
{
  throw Standard_NotImplemented("Geom_BSplineSurface::SetWeight");
}

const gp_Pnt& Geom_BSplineSurface::Pole(const Standard_Integer theUIndex, const Standard_Integer theVIndex) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::Pole");
}

void Geom_BSplineSurface::Poles(TColgp_Array2OfPnt& theP) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::Poles");
}

const TColgp_Array2OfPnt& Geom_BSplineSurface::Poles() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::Poles");
}

Standard_Real Geom_BSplineSurface::Weight(const Standard_Integer theUIndex, const Standard_Integer theVIndex) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::Weight");
}

void Geom_BSplineSurface::Weights(TColStd_Array2OfReal& theW) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::Weights");
}

const TColStd_Array2OfReal* Geom_BSplineSurface::Weights() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::Weights");
}

void Geom_BSplineSurface::Resolution(const Standard_Real theTolerance3D, Standard_Real& theUTolerance,
                                     Standard_Real& theVTolerance) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::Resolution");
}

Standard_Integer Geom_BSplineSurface::MaxDegree()
{
  throw Standard_NotImplemented("Geom_BSplineSurface::MaxDegree");
}

void Geom_BSplineSurface::UReverse()
{
  throw Standard_NotImplemented("Geom_BSplineSurface::UReverse");
}

void Geom_BSplineSurface::VReverse()
{
  throw Standard_NotImplemented("Geom_BSplineSurface::VReverse");
}

Standard_Real Geom_BSplineSurface::UReversedParameter(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::UReversedParameter");
}

Standard_Real Geom_BSplineSurface::VReversedParameter(const Standard_Real theV) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::VReversedParameter");
}

void Geom_BSplineSurface::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                                 Standard_Real& theV2) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::Bounds");
}

Standard_Boolean Geom_BSplineSurface::IsUClosed() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::IsUClosed");
}

Standard_Boolean Geom_BSplineSurface::IsVClosed() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::IsVClosed");
}

Standard_Boolean Geom_BSplineSurface::IsUPeriodic() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::IsUPeriodic");
}

Standard_Boolean Geom_BSplineSurface::IsVPeriodic() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::IsVPeriodic");
}

GeomAbs_Shape Geom_BSplineSurface::Continuity() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::Continuity");
}

Standard_Boolean Geom_BSplineSurface::IsCNu(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::IsCNu");
}

Standard_Boolean Geom_BSplineSurface::IsCNv(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::IsCNv");
}

quorvane::handle<Geom_Curve> Geom_BSplineSurface::UIso(const Standard_Real theU) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::UIso");
}

quorvane::handle<Geom_Curve> Geom_BSplineSurface::VIso(const Standard_Real theV) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::VIso");
}

void Geom_BSplineSurface::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::D0");
}

void Geom_BSplineSurface::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                             gp_Vec& theD1V) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::D1");
}

void Geom_BSplineSurface::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                             gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::D2");
}

void Geom_BSplineSurface::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                             gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                             gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::D3");
}

gp_Vec Geom_BSplineSurface::DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                               const Standard_Integer theNv) const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::DN");
}

void Geom_BSplineSurface::Transform(const gp_Trsf& theT)
{
  throw Standard_NotImplemented("Geom_BSplineSurface::Transform");
}

quorvane::handle<Geom_Geometry> Geom_BSplineSurface::Copy() const
{
  throw Standard_NotImplemented("Geom_BSplineSurface::Copy");
}
