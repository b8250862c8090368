#include <Geom_BSplineSurface.hxx>

#include <BSplCLib_Geom.pxx>
#include <Geom_BSplineCurve.hxx>
#include <Precision.hxx>
#include <Standard_NoSuchObject.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  const char* const THE_NAME = "Geom_BSplineSurface";

  void checkSurface(const TColgp_Array2OfPnt& thePoles, const TColStd_Array1OfReal& theUKnots,
                    const TColStd_Array1OfReal& theVKnots, const TColStd_Array1OfInteger& theUMults,
                    const TColStd_Array1OfInteger& theVMults, const Standard_Integer theUDegree,
                    const Standard_Integer theVDegree, const Standard_Boolean theUPeriodic,
                    const Standard_Boolean theVPeriodic)
  {
    BSplCLib_Geom::CheckKnots(THE_NAME, theUDegree, theUPeriodic, theUKnots, theUMults, thePoles.NbRows());
    BSplCLib_Geom::CheckKnots(THE_NAME, theVDegree, theVPeriodic, theVKnots, theVMults, thePoles.NbColumns());
    BSplCLib_Geom::CheckPoles(THE_NAME, thePoles);
  }

  //! Rows of homogeneous poles, a row a pole of the spline along u.
  BSplCLib_Spline::Data alongU(const TColgp_Array2OfPnt& thePoles, const TColStd_Array2OfReal* theWeights,
                               const TColStd_Array1OfReal& theUKnots, const TColStd_Array1OfInteger& theUMults,
                               const Standard_Integer theUDegree, const Standard_Boolean theUPeriodic)
  {
    BSplCLib_Spline::Data aD = BSplCLib_Geom::KnotData(theUDegree, theUPeriodic, theUKnots, theUMults);
    aD.Rational = theWeights != nullptr;
    aD.Block = aD.Rational ? 4 : 3;
    aD.Dim = aD.Block * thePoles.NbColumns();
    aD.Poles = BSplCLib_Geom::Homogeneous(thePoles.begin(), thePoles.Length(),
                                          aD.Rational ? theWeights->begin() : nullptr);
    return aD;
  }

}

Geom_BSplineSurface::Geom_BSplineSurface(const TColgp_Array2OfPnt& thePoles, const TColStd_Array1OfReal& theUKnots,
                                         const TColStd_Array1OfReal& theVKnots,
                                         const TColStd_Array1OfInteger& theUMults,
                                         const TColStd_Array1OfInteger& theVMults, const Standard_Integer theUDegree,
                                         const Standard_Integer theVDegree, const Standard_Boolean theUPeriodic,
                                         const Standard_Boolean theVPeriodic)
{
  checkSurface(thePoles, theUKnots, theVKnots, theUMults, theVMults, theUDegree, theVDegree, theUPeriodic,
               theVPeriodic);
  init(alongU(thePoles, nullptr, theUKnots, theUMults, theUDegree, theUPeriodic),
       BSplCLib_Geom::KnotData(theVDegree, theVPeriodic, theVKnots, theVMults));
}

Geom_BSplineSurface::Geom_BSplineSurface(const TColgp_Array2OfPnt& thePoles, const TColStd_Array2OfReal& theWeights,
                                         const TColStd_Array1OfReal& theUKnots, const TColStd_Array1OfReal& theVKnots,
                                         const TColStd_Array1OfInteger& theUMults,
                                         const TColStd_Array1OfInteger& theVMults, const Standard_Integer theUDegree,
                                         const Standard_Integer theVDegree, const Standard_Boolean theUPeriodic,
                                         const Standard_Boolean theVPeriodic)
{
  checkSurface(thePoles, theUKnots, theVKnots, theUMults, theVMults, theUDegree, theVDegree, theUPeriodic,
               theVPeriodic);
  if (theWeights.NbRows() != thePoles.NbRows() || theWeights.NbColumns() != thePoles.NbColumns())
    BSplCLib_Spline::Raise(THE_NAME, "weights do not match the poles");
  BSplCLib_Geom::CheckWeights(THE_NAME, theWeights);
  const bool aRational = !BSplCLib_Geom::AllEqual(theWeights);
  init(alongU(thePoles, aRational ? &theWeights : nullptr, theUKnots, theUMults, theUDegree, theUPeriodic),
       BSplCLib_Geom::KnotData(theVDegree, theVPeriodic, theVKnots, theVMults));
}

Geom_BSplineSurface::Geom_BSplineSurface(const BSplCLib_Spline::Data& theAlongU, const BSplCLib_Spline::Data& theV)
{
  init(theAlongU, theV);
}

void Geom_BSplineSurface::init(BSplCLib_Spline::Data theAlongU, BSplCLib_Spline::Data theV)
{
  theV.Poles.clear();
  myAlongU = std::make_shared<const BSplCLib_Spline::Data>(std::move(theAlongU));
  myV = std::make_shared<const BSplCLib_Spline::Data>(std::move(theV));
  const BSplCLib_Spline::Data& aU = *myAlongU;
  const BSplCLib_Spline::Data& aV = *myV;
  myUDegree = aU.Degree;
  myVDegree = aV.Degree;
  myUPeriodic = aU.Periodic;
  myVPeriodic = aV.Periodic;
  bool aRu = false, aRv = false;
  BSplCLib_Geom::SplitSurface(aU, myPoles, myWeights, aRu, aRv);
  myURational = aRu;
  myVRational = aRv;
  auto aFill = [](const BSplCLib_Spline::Data& theD, quorvane::handle<TColStd_HArray1OfReal>& theK,
                  quorvane::handle<TColStd_HArray1OfInteger>& theM, quorvane::handle<TColStd_HArray1OfReal>& theF) {
    theK = new TColStd_HArray1OfReal(1, theD.NbKnots());
    BSplCLib_Geom::FillReal(theK->ChangeArray1(), theD.Knots);
    theM = new TColStd_HArray1OfInteger(1, theD.NbKnots());
    BSplCLib_Geom::FillInt(theM->ChangeArray1(), theD.Mults);
    const std::vector<double> aFlat = BSplCLib_Spline::FlatKnots(theD.Knots, theD.Mults);
    theF = new TColStd_HArray1OfReal(1, int(aFlat.size()));
    BSplCLib_Geom::FillReal(theF->ChangeArray1(), aFlat);
  };
  aFill(aU, myUKnots, myUMults, myUFlatKnots);
  aFill(aV, myVKnots, myVMults, myVFlatKnots);
  myUGap = aU.Smoothness();
  myVGap = aV.Smoothness();
  auto anEval = std::make_shared<BSplCLib_Spline::SurfaceEval>();
  anEval->Init(aU, aV);
  myEval = std::move(anEval);
}

BSplCLib_Spline::Data Geom_BSplineSurface::knotsOf(const bool theU) const
{
  BSplCLib_Spline::Data aD = theU ? *myAlongU : *myV;
  aD.Poles.clear();
  return aD;
}

BSplCLib_Spline::Data Geom_BSplineSurface::along(const bool theU) const
{
  if (theU)
    return *myAlongU;
  BSplCLib_Spline::Data aD = *myV;
  aD.Rational = myAlongU->Rational;
  aD.Block = myAlongU->Block;
  aD.Dim = myAlongU->NbPoles() * aD.Block;
  aD.Poles = BSplCLib_Spline::Transpose(myAlongU->Poles, myAlongU->NbPoles(), myAlongU->Dim / aD.Block, aD.Block);
  return aD;
}

void Geom_BSplineSurface::setAlong(const bool theU, BSplCLib_Spline::Data theData)
{
  if (theU)
  {
    init(std::move(theData), *myV);
    return;
  }
  BSplCLib_Spline::Data anU = *myAlongU;
  const int aNbU = theData.Dim / theData.Block, aNbV = theData.NbPoles();
  anU.Poles = BSplCLib_Spline::Transpose(theData.Poles, aNbV, aNbU, theData.Block);
  anU.Dim = aNbV * theData.Block;
  init(std::move(anU), std::move(theData));
}

template <class Op>
void Geom_BSplineSurface::modify(const bool theU, Op theOp)
{
  BSplCLib_Spline::Data aD = along(theU);
  if (theOp(aD))
    setAlong(theU, std::move(aD));
}

void Geom_BSplineSurface::ExchangeUV()
{
  BSplCLib_Spline::Data aV = along(false);
  init(std::move(aV), knotsOf(true));
}

void Geom_BSplineSurface::IncreaseDegree(const Standard_Integer theUDegree, const Standard_Integer theVDegree)
{
  if (theUDegree > MaxDegree() || theVDegree > MaxDegree())
    BSplCLib_Spline::Raise(THE_NAME, "degree out of range");
  modify(true, [&](BSplCLib_Spline::Data& d) { return theUDegree > d.Degree && (BSplCLib_Spline::Elevate(d, theUDegree), true); });
  modify(false, [&](BSplCLib_Spline::Data& d) { return theVDegree > d.Degree && (BSplCLib_Spline::Elevate(d, theVDegree), true); });
}

namespace
{
  //! The knot operations shared by both directions.
  bool raiseMults(BSplCLib_Spline::Data& theD, int theI1, int theI2, int theM)
  {
    for (int i = theI1; i <= theI2; ++i)
    {
      BSplCLib_Geom::CheckIndex(i, 1, theD.NbKnots(), "Geom_BSplineSurface::IncreaseMultiplicity");
      BSplCLib_Spline::InsertKnot(theD, theD.Knots[size_t(i - 1)], theM, 0.0, false);
    }
    return true;
  }

  bool insertKnots(BSplCLib_Spline::Data& theD, const TColStd_Array1OfReal& theKnots,
                   const TColStd_Array1OfInteger& theMults, double theTol, bool theAdd)
  {
    if (theKnots.Length() != theMults.Length())
      BSplCLib_Spline::Raise(THE_NAME, "multiplicities do not match the knots");
    for (int i = 0; i < theKnots.Length(); ++i)
      if (!BSplCLib_Spline::InsertKnot(theD, theKnots(theKnots.Lower() + i), theMults(theMults.Lower() + i), theTol,
                                       theAdd))
        BSplCLib_Spline::Raise(THE_NAME, "knot outside the range");
    return true;
  }

  bool setKnots(BSplCLib_Spline::Data& theD, const TColStd_Array1OfReal& theK)
  {
    if (theK.Length() != theD.NbKnots())
      BSplCLib_Spline::Raise(THE_NAME, "wrong number of knots");
    theD.Knots.assign(theK.begin(), theK.end());
    BSplCLib_Spline::Check(THE_NAME, theD.Degree, theD.Periodic, theD.Knots.data(), theD.Mults.data(),
                           theD.NbKnots(), theD.NbPoles());
    return true;
  }

  bool setKnot(BSplCLib_Spline::Data& theD, int theIndex, double theK)
  {
    BSplCLib_Geom::CheckIndex(theIndex, 1, theD.NbKnots(), "Geom_BSplineSurface::SetKnot");
    theD.Knots[size_t(theIndex - 1)] = theK;
    BSplCLib_Spline::Check(THE_NAME, theD.Degree, theD.Periodic, theD.Knots.data(), theD.Mults.data(),
                           theD.NbKnots(), theD.NbPoles());
    return true;
  }

  bool setOrigin(BSplCLib_Spline::Data& theD, int theIndex)
  {
    if (!theD.Periodic)
      throw Standard_NoSuchObject("Geom_BSplineSurface::SetOrigin - not periodic");
    BSplCLib_Geom::CheckIndex(theIndex, 1, theD.NbKnots(), "Geom_BSplineSurface::SetOrigin");
    BSplCLib_Spline::SetOrigin(theD, theIndex - 1);
    return true;
  }
}

void Geom_BSplineSurface::IncreaseUMultiplicity(const Standard_Integer theIndex, const Standard_Integer theM)
{
  IncreaseUMultiplicity(theIndex, theIndex, theM);
}

void Geom_BSplineSurface::IncreaseUMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2,
                                                const Standard_Integer theM)
{
  modify(true, [&](BSplCLib_Spline::Data& d) { return raiseMults(d, theI1, theI2, theM); });
}

void Geom_BSplineSurface::InsertUKnots(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                       const Standard_Real theParametricTolerance, const Standard_Boolean theAdd)
{
  modify(true, [&](BSplCLib_Spline::Data& d) { return insertKnots(d, theKnots, theMults, theParametricTolerance, theAdd); });
}

Standard_Boolean Geom_BSplineSurface::RemoveUKnot(const Standard_Integer theIndex, const Standard_Integer theM,
                                                  const Standard_Real theTolerance)
{
  bool aDone = false;
  modify(true, [&](BSplCLib_Spline::Data& d) { return aDone = BSplCLib_Spline::RemoveKnot(d, theIndex - 1, theM, theTolerance); });
  return aDone;
}

void Geom_BSplineSurface::SetUKnot(const Standard_Integer theIndex, const Standard_Real theK)
{
  modify(true, [&](BSplCLib_Spline::Data& d) { return setKnot(d, theIndex, theK); });
}

void Geom_BSplineSurface::SetUKnot(const Standard_Integer theIndex, const Standard_Real theK,
                                   const Standard_Integer theM)
{
  SetUKnot(theIndex, theK);
  IncreaseUMultiplicity(theIndex, theM);
}

void Geom_BSplineSurface::SetUKnots(const TColStd_Array1OfReal& theK)
{
  modify(true, [&](BSplCLib_Spline::Data& d) { return setKnots(d, theK); });
}

void Geom_BSplineSurface::SetUPeriodic()
{
  modify(true, [&](BSplCLib_Spline::Data& d) { return BSplCLib_Spline::SetPeriodic(d, Precision::Confusion()); });
}

void Geom_BSplineSurface::SetUNotPeriodic()
{
  modify(true, [&](BSplCLib_Spline::Data& d) { return d.Periodic && (BSplCLib_Spline::SetNotPeriodic(d), true); });
}

void Geom_BSplineSurface::SetUOrigin(const Standard_Integer theIndex)
{
  modify(true, [&](BSplCLib_Spline::Data& d) { return setOrigin(d, theIndex); });
}

void Geom_BSplineSurface::IncreaseVMultiplicity(const Standard_Integer theIndex, const Standard_Integer theM)
{
  IncreaseVMultiplicity(theIndex, theIndex, theM);
}

void Geom_BSplineSurface::IncreaseVMultiplicity(const Standard_Integer theI1, const Standard_Integer theI2,
                                                const Standard_Integer theM)
{
  modify(false, [&](BSplCLib_Spline::Data& d) { return raiseMults(d, theI1, theI2, theM); });
}

void Geom_BSplineSurface::InsertVKnots(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                       const Standard_Real theParametricTolerance, const Standard_Boolean theAdd)
{
  modify(false, [&](BSplCLib_Spline::Data& d) { return insertKnots(d, theKnots, theMults, theParametricTolerance, theAdd); });
}

Standard_Boolean Geom_BSplineSurface::RemoveVKnot(const Standard_Integer theIndex, const Standard_Integer theM,
                                                  const Standard_Real theTolerance)
{
  bool aDone = false;
  modify(false, [&](BSplCLib_Spline::Data& d) { return aDone = BSplCLib_Spline::RemoveKnot(d, theIndex - 1, theM, theTolerance); });
  return aDone;
}

void Geom_BSplineSurface::SetVKnot(const Standard_Integer theIndex, const Standard_Real theK)
{
  modify(false, [&](BSplCLib_Spline::Data& d) { return setKnot(d, theIndex, theK); });
}

void Geom_BSplineSurface::SetVKnot(const Standard_Integer theIndex, const Standard_Real theK,
                                   const Standard_Integer theM)
{
  SetVKnot(theIndex, theK);
  IncreaseVMultiplicity(theIndex, theM);
}

void Geom_BSplineSurface::SetVKnots(const TColStd_Array1OfReal& theK)
{
  modify(false, [&](BSplCLib_Spline::Data& d) { return setKnots(d, theK); });
}

void Geom_BSplineSurface::SetVPeriodic()
{
  modify(false, [&](BSplCLib_Spline::Data& d) { return BSplCLib_Spline::SetPeriodic(d, Precision::Confusion()); });
}

void Geom_BSplineSurface::SetVNotPeriodic()
{
  modify(false, [&](BSplCLib_Spline::Data& d) { return d.Periodic && (BSplCLib_Spline::SetNotPeriodic(d), true); });
}

void Geom_BSplineSurface::SetVOrigin(const Standard_Integer theIndex)
{
  modify(false, [&](BSplCLib_Spline::Data& d) { return setOrigin(d, theIndex); });
}

Standard_Boolean Geom_BSplineSurface::IsURational() const { return myURational; }
Standard_Boolean Geom_BSplineSurface::IsVRational() const { return myVRational; }
Standard_Integer Geom_BSplineSurface::UDegree() const { return myUDegree; }
Standard_Integer Geom_BSplineSurface::VDegree() const { return myVDegree; }
Standard_Integer Geom_BSplineSurface::NbUKnots() const { return myUKnots->Length(); }
Standard_Integer Geom_BSplineSurface::NbVKnots() const { return myVKnots->Length(); }
Standard_Integer Geom_BSplineSurface::NbUPoles() const { return myPoles->NbRows(); }
Standard_Integer Geom_BSplineSurface::NbVPoles() const { return myPoles->NbColumns(); }
Standard_Real Geom_BSplineSurface::UKnot(const Standard_Integer theIndex) const { return myUKnots->Value(theIndex); }
Standard_Real Geom_BSplineSurface::VKnot(const Standard_Integer theIndex) const { return myVKnots->Value(theIndex); }
void Geom_BSplineSurface::UKnots(TColStd_Array1OfReal& theK) const { BSplCLib_Geom::CopyTo(myUKnots->Array1(), theK); }
void Geom_BSplineSurface::VKnots(TColStd_Array1OfReal& theK) const { BSplCLib_Geom::CopyTo(myVKnots->Array1(), theK); }
const TColStd_Array1OfReal& Geom_BSplineSurface::UKnots() const { return myUKnots->Array1(); }
const TColStd_Array1OfReal& Geom_BSplineSurface::VKnots() const { return myVKnots->Array1(); }
void Geom_BSplineSurface::UKnotSequence(TColStd_Array1OfReal& theK) const
{
  BSplCLib_Geom::CopyTo(myUFlatKnots->Array1(), theK);
}
void Geom_BSplineSurface::VKnotSequence(TColStd_Array1OfReal& theK) const
{
  BSplCLib_Geom::CopyTo(myVFlatKnots->Array1(), theK);
}
const TColStd_Array1OfReal& Geom_BSplineSurface::UKnotSequence() const { return myUFlatKnots->Array1(); }
const TColStd_Array1OfReal& Geom_BSplineSurface::VKnotSequence() const { return myVFlatKnots->Array1(); }
Standard_Integer Geom_BSplineSurface::UMultiplicity(const Standard_Integer theIndex) const
{
  return myUMults->Value(theIndex);
}
Standard_Integer Geom_BSplineSurface::VMultiplicity(const Standard_Integer theIndex) const
{
  return myVMults->Value(theIndex);
}
void Geom_BSplineSurface::UMultiplicities(TColStd_Array1OfInteger& theM) const
{
  BSplCLib_Geom::CopyTo(myUMults->Array1(), theM);
}
void Geom_BSplineSurface::VMultiplicities(TColStd_Array1OfInteger& theM) const
{
  BSplCLib_Geom::CopyTo(myVMults->Array1(), theM);
}
const TColStd_Array1OfInteger& Geom_BSplineSurface::UMultiplicities() const { return myUMults->Array1(); }
const TColStd_Array1OfInteger& Geom_BSplineSurface::VMultiplicities() const { return myVMults->Array1(); }
Standard_Integer Geom_BSplineSurface::FirstUKnotIndex() const { return myAlongU->FirstIndex() + 1; }
Standard_Integer Geom_BSplineSurface::LastUKnotIndex() const { return myAlongU->LastIndex() + 1; }
Standard_Integer Geom_BSplineSurface::FirstVKnotIndex() const { return myV->FirstIndex() + 1; }
Standard_Integer Geom_BSplineSurface::LastVKnotIndex() const { return myV->LastIndex() + 1; }

void Geom_BSplineSurface::LocateU(const Standard_Real theU, const Standard_Real theParametricTolerance,
                                  Standard_Integer& theI1, Standard_Integer& theI2,
                                  const Standard_Boolean theWithKnotRepetition) const
{
  Standard_Real aU = theU, aV = myV->First();
  PeriodicNormalization(aU, aV);
  BSplCLib_Geom::Locate(theWithKnotRepetition ? myUFlatKnots->Array1() : myUKnots->Array1(), aU,
                        theParametricTolerance, theI1, theI2);
}

void Geom_BSplineSurface::LocateV(const Standard_Real theV, const Standard_Real theParametricTolerance,
                                  Standard_Integer& theI1, Standard_Integer& theI2,
                                  const Standard_Boolean theWithKnotRepetition) const
{
  Standard_Real aU = myAlongU->First(), aV = theV;
  PeriodicNormalization(aU, aV);
  BSplCLib_Geom::Locate(theWithKnotRepetition ? myVFlatKnots->Array1() : myVKnots->Array1(), aV,
                        theParametricTolerance, theI1, theI2);
}

void Geom_BSplineSurface::Segment(const Standard_Real theU1, const Standard_Real theU2, const Standard_Real theV1,
                                  const Standard_Real theV2, const Standard_Real theUTolerance,
                                  const Standard_Real theVTolerance)
{
  // Both checked before either is cut: a failure leaves the surface unchanged.
  BSplCLib_Spline::Data aU = along(true), aV = along(false);
  BSplCLib_Spline::Segment(aU, theU1, theU2, theUTolerance);
  BSplCLib_Spline::Segment(aV, theV1, theV2, theVTolerance);
  setAlong(true, std::move(aU));
  modify(false, [&](BSplCLib_Spline::Data& d) { return BSplCLib_Spline::Segment(d, theV1, theV2, theVTolerance), true; });
}

void Geom_BSplineSurface::CheckAndSegment(const Standard_Real theU1, const Standard_Real theU2,
                                          const Standard_Real theV1, const Standard_Real theV2,
                                          const Standard_Real theUTolerance, const Standard_Real theVTolerance)
{
  Standard_Real aU1, aU2, aV1, aV2;
  Bounds(aU1, aU2, aV1, aV2);
  const bool aCutU = !(theU1 <= aU1 + theUTolerance && theU2 >= aU2 - theUTolerance);
  const bool aCutV = !(theV1 <= aV1 + theVTolerance && theV2 >= aV2 - theVTolerance);
  if (aCutU)
    modify(true, [&](BSplCLib_Spline::Data& d) { return BSplCLib_Spline::Segment(d, theU1, theU2, theUTolerance), true; });
  if (aCutV)
    modify(false, [&](BSplCLib_Spline::Data& d) { return BSplCLib_Spline::Segment(d, theV1, theV2, theVTolerance), true; });
}

void Geom_BSplineSurface::PeriodicNormalization(Standard_Real& theU, Standard_Real& theV) const
{
  auto aWrap = [](const BSplCLib_Spline::Data& d, Standard_Real& u) {
    if (!d.Periodic)
      return;
    const double aFirst = d.First(), aT = d.Period();
    if (!(u >= aFirst && u < aFirst + aT))
    {
      u = aFirst + std::fmod(u - aFirst, aT);
      if (u < aFirst)
        u += aT;
    }
  };
  aWrap(*myAlongU, theU);
  aWrap(*myV, theV);
}

void Geom_BSplineSurface::SetPole(const Standard_Integer theUIndex, const Standard_Integer theVIndex,
                                  const gp_Pnt& theP)
{
  BSplCLib_Geom::CheckIndex(theUIndex, 1, NbUPoles(), "Geom_BSplineSurface::SetPole");
  BSplCLib_Geom::CheckIndex(theVIndex, 1, NbVPoles(), "Geom_BSplineSurface::SetPole");
  if (!BSplCLib_Geom::IsFinite(theP))
    BSplCLib_Spline::Raise(THE_NAME, "pole is not finite");
  BSplCLib_Spline::Data aU = *myAlongU;
  double* aDst = &aU.Poles[size_t(theUIndex - 1) * aU.Dim + size_t(theVIndex - 1) * aU.Block];
  BSplCLib_Geom::Put(theP, aDst);
  if (aU.Rational)
    for (int c = 0; c < 3; ++c)
      aDst[c] *= aDst[3];
  init(std::move(aU), *myV);
}

void Geom_BSplineSurface::SetPole(const Standard_Integer theUIndex, const Standard_Integer theVIndex,
                                  const gp_Pnt& theP, const Standard_Real theWeight)
{
  SetPole(theUIndex, theVIndex, theP);
  SetWeight(theUIndex, theVIndex, theWeight);
}

void Geom_BSplineSurface::SetWeight(const Standard_Integer theUIndex, const Standard_Integer theVIndex,
                                    const Standard_Real theWeight)
{
  BSplCLib_Geom::CheckIndex(theUIndex, 1, NbUPoles(), "Geom_BSplineSurface::SetWeight");
  BSplCLib_Geom::CheckIndex(theVIndex, 1, NbVPoles(), "Geom_BSplineSurface::SetWeight");
  if (!BSplCLib_Geom::IsGoodWeight(theWeight))
    BSplCLib_Spline::Raise(THE_NAME, "weight is not finite and positive");
  BSplCLib_Spline::Data aU = *myAlongU;
  const int aNbV = NbVPoles();
  if (!aU.Rational)
  {
    aU.Poles = BSplCLib_Geom::ChangeRational(aU.Poles, 3, true);
    aU.Rational = true;
    aU.Block = 4;
    aU.Dim = 4 * aNbV;
  }
  double* aDst = &aU.Poles[size_t(theUIndex - 1) * aU.Dim + size_t(theVIndex - 1) * 4];
  for (int c = 0; c < 3; ++c)
    aDst[c] *= theWeight / aDst[3];
  aDst[3] = theWeight;
  std::vector<double> aW;
  for (size_t i = 3; i < aU.Poles.size(); i += 4)
    aW.push_back(aU.Poles[i]);
  if (BSplCLib_Geom::AllEqual(aW))
  {
    aU.Poles = BSplCLib_Geom::ChangeRational(aU.Poles, 3, false);
    aU.Rational = false;
    aU.Block = 3;
    aU.Dim = 3 * aNbV;
  }
  init(std::move(aU), *myV);
}

const gp_Pnt& Geom_BSplineSurface::Pole(const Standard_Integer theUIndex, const Standard_Integer theVIndex) const
{
  return myPoles->Value(theUIndex, theVIndex);
}

void Geom_BSplineSurface::Poles(TColgp_Array2OfPnt& theP) const
{
  BSplCLib_Geom::CopyGrid(&Poles(), NbUPoles(), NbVPoles(), theP, gp_Pnt(), "Geom_BSplineSurface::Poles");
}

const TColgp_Array2OfPnt& Geom_BSplineSurface::Poles() const
{
  return *myPoles;
}

Standard_Real Geom_BSplineSurface::Weight(const Standard_Integer theUIndex, const Standard_Integer theVIndex) const
{
  BSplCLib_Geom::CheckIndex(theUIndex, 1, NbUPoles(), "Geom_BSplineSurface::Weight");
  BSplCLib_Geom::CheckIndex(theVIndex, 1, NbVPoles(), "Geom_BSplineSurface::Weight");
  return myWeights.IsNull() ? 1.0 : myWeights->Value(theUIndex, theVIndex);
}

void Geom_BSplineSurface::Weights(TColStd_Array2OfReal& theW) const
{
  BSplCLib_Geom::CopyGrid(Weights(), NbUPoles(), NbVPoles(), theW, 1.0, "Geom_BSplineSurface::Weights");
}

const TColStd_Array2OfReal* Geom_BSplineSurface::Weights() const
{
  return myWeights.IsNull() ? nullptr : &myWeights->Array2();
}

void Geom_BSplineSurface::Resolution(const Standard_Real theTolerance3D, Standard_Real& theUTolerance,
                                     Standard_Real& theVTolerance) const
{
  theUTolerance = BSplCLib_Geom::Resolution(along(true), theTolerance3D);
  theVTolerance = BSplCLib_Geom::Resolution(along(false), theTolerance3D);
}

Standard_Integer Geom_BSplineSurface::MaxDegree()
{
  return 25;
}

void Geom_BSplineSurface::UReverse()
{
  modify(true, [](BSplCLib_Spline::Data& d) { return BSplCLib_Spline::Reverse(d), true; });
}

void Geom_BSplineSurface::VReverse()
{
  modify(false, [](BSplCLib_Spline::Data& d) { return BSplCLib_Spline::Reverse(d), true; });
}

Standard_Real Geom_BSplineSurface::UReversedParameter(const Standard_Real theU) const
{
  return myUKnots->First() + myUKnots->Last() - theU;
}

Standard_Real Geom_BSplineSurface::VReversedParameter(const Standard_Real theV) const
{
  return myVKnots->First() + myVKnots->Last() - theV;
}

void Geom_BSplineSurface::Bounds(Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                                 Standard_Real& theV2) const
{
  theU1 = myAlongU->First();
  theU2 = myAlongU->Last();
  theV1 = myV->First();
  theV2 = myV->Last();
}

namespace
{
  //! The iso curves at both ends of a direction have the same poles.
  bool endsMeet(const quorvane::handle<Geom_Curve>& theA, const quorvane::handle<Geom_Curve>& theB)
  {
    const quorvane::handle<Geom_BSplineCurve> aA = quorvane::handle<Geom_BSplineCurve>::DownCast(theA);
    const quorvane::handle<Geom_BSplineCurve> aB = quorvane::handle<Geom_BSplineCurve>::DownCast(theB);
    for (int j = 1; j <= aA->NbPoles(); ++j)
      if (aA->Pole(j).Distance(aB->Pole(j)) > Precision::Confusion())
        return false;
    return true;
  }
}

Standard_Boolean Geom_BSplineSurface::IsUClosed() const
{
  return myUPeriodic || endsMeet(UIso(myAlongU->First()), UIso(myAlongU->Last()));
}

Standard_Boolean Geom_BSplineSurface::IsVClosed() const
{
  return myVPeriodic || endsMeet(VIso(myV->First()), VIso(myV->Last()));
}

Standard_Boolean Geom_BSplineSurface::IsUPeriodic() const { return myUPeriodic; }
Standard_Boolean Geom_BSplineSurface::IsVPeriodic() const { return myVPeriodic; }

GeomAbs_Shape Geom_BSplineSurface::Continuity() const
{
  return BSplCLib_Geom::Shape(std::min(myUGap, myVGap));
}

Standard_Boolean Geom_BSplineSurface::IsCNu(const Standard_Integer theN) const
{
  return BSplCLib_Geom::IsCN(myUGap, theN);
}

Standard_Boolean Geom_BSplineSurface::IsCNv(const Standard_Integer theN) const
{
  return BSplCLib_Geom::IsCN(myVGap, theN);
}

namespace
{
  //! The iso curve at theT of the surface seen along the other direction:
  //! poles of the curve along the kept direction, combined by the basis at theT.
  quorvane::handle<Geom_Curve> isoCurve(const BSplCLib_Spline::Data& theAcross, const BSplCLib_Spline::Data& theKept,
                                        double theT)
  {
    const std::vector<double> aHom = BSplCLib_Geom::IsoPoles(theAcross, theT);
    const int aNb = theAcross.Dim / theAcross.Block;
    TColgp_Array1OfPnt aPoles(1, aNb);
    TColStd_Array1OfReal aWeights(1, aNb);
    BSplCLib_Geom::Cartesian(aHom, theAcross.Rational, aPoles.begin(), aWeights.begin());
    TColStd_Array1OfReal aKnots(1, theKept.NbKnots());
    TColStd_Array1OfInteger aMults(1, theKept.NbKnots());
    BSplCLib_Geom::FillReal(aKnots, theKept.Knots);
    BSplCLib_Geom::FillInt(aMults, theKept.Mults);
    if (theAcross.Rational)
      return new Geom_BSplineCurve(aPoles, aWeights, aKnots, aMults, theKept.Degree, theKept.Periodic);
    return new Geom_BSplineCurve(aPoles, aKnots, aMults, theKept.Degree, theKept.Periodic);
  }
}

quorvane::handle<Geom_Curve> Geom_BSplineSurface::UIso(const Standard_Real theU) const
{
  return isoCurve(*myAlongU, *myV, theU);
}

quorvane::handle<Geom_Curve> Geom_BSplineSurface::VIso(const Standard_Real theV) const
{
  return isoCurve(along(false), *myAlongU, theV);
}

void Geom_BSplineSurface::D0(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const
{
  double aD[3];
  myEval->EvalD0(theU, theV, aD);
  theP.SetCoord(aD[0], aD[1], aD[2]);
}

void Geom_BSplineSurface::D1(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                             gp_Vec& theD1V) const
{
  double aD[9];
  myEval->EvalD1(theU, theV, aD);
  theP.SetCoord(aD[0], aD[1], aD[2]);
  theD1U.SetCoord(aD[3], aD[4], aD[5]);
  theD1V.SetCoord(aD[6], aD[7], aD[8]);
}

void Geom_BSplineSurface::D1AlongU(const Standard_Real* theU, const Standard_Integer theNb, const Standard_Real theV,
                                   gp_Pnt* theP, gp_Vec* theD1U, gp_Vec* theD1V) const
{
  // In blocks, so that the evaluations stay on the stack.
  constexpr Standard_Integer THE_BLOCK = 64;
  double aD[9 * THE_BLOCK];
  for (Standard_Integer aStart = 0; aStart < theNb; aStart += THE_BLOCK)
  {
    const Standard_Integer aNb = std::min(THE_BLOCK, theNb - aStart);
    myEval->EvalD1AlongU(theU + aStart, aNb, theV, aD);
    for (Standard_Integer i = 0; i < aNb; ++i)
    {
      const double* aPoint = aD + 9 * i;
      theP[aStart + i].SetCoord(aPoint[0], aPoint[1], aPoint[2]);
      theD1U[aStart + i].SetCoord(aPoint[3], aPoint[4], aPoint[5]);
      theD1V[aStart + i].SetCoord(aPoint[6], aPoint[7], aPoint[8]);
    }
  }
}

void Geom_BSplineSurface::D2(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                             gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const
{
  BSplCLib_Geom::SurfaceD2(*myEval, theU, theV, theP, theD1U, theD1V, theD2U, theD2V, theD2UV);
}

void Geom_BSplineSurface::D3(const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U,
                             gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U,
                             gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const
{
  gp_Vec aD3[4];
  BSplCLib_Geom::SurfaceD2(*myEval, theU, theV, theP, theD1U, theD1V, theD2U, theD2V, theD2UV, aD3);
  theD3U = aD3[0];
  theD3V = aD3[1];
  theD3UUV = aD3[2];
  theD3UVV = aD3[3];
}

gp_Vec Geom_BSplineSurface::DN(const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                               const Standard_Integer theNv) const
{
  if (theNu < 0 || theNv < 0 || theNu + theNv < 1)
    throw Standard_RangeError("Geom_BSplineSurface::DN - orders out of range");
  std::vector<double> aD(size_t(theNu + 1) * size_t(theNv + 1) * 3);
  myEval->Eval(theU, theV, theNu, theNv, aD.data());
  const double* d = &aD[aD.size() - 3];
  return gp_Vec(d[0], d[1], d[2]);
}

void Geom_BSplineSurface::Transform(const gp_Trsf& theT)
{
  BSplCLib_Spline::Data aU = *myAlongU;
  BSplCLib_Geom::TransformPoles<gp_Pnt>(aU, theT);
  init(std::move(aU), *myV);
}

quorvane::handle<Geom_Geometry> Geom_BSplineSurface::Copy() const
{
  return new Geom_BSplineSurface(*myAlongU, *myV);
}
