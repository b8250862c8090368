#include <BSplCLib.hxx>

#include <BSplCLib_Geom.pxx>
#include <Standard_DimensionError.hxx>
#include <Standard_DomainError.hxx>

namespace
{
  std::vector<double> distinct(const TColStd_Array1OfReal& theSeqKnots, std::vector<int>& theMults)
  {
    std::vector<double> aKnots;
    BSplCLib_Spline::Group(std::vector<double>(theSeqKnots.begin(), theSeqKnots.end()), aKnots, theMults);
    return aKnots;
  }

  template <class Pnt>
  Standard_Boolean removeKnot(const Standard_Integer theIndex, const Standard_Integer theMult,
                              const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                              const NCollection_Array1<Pnt>& thePoles, const TColStd_Array1OfReal* theWeights,
                              const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                              NCollection_Array1<Pnt>& theNewPoles, TColStd_Array1OfReal* theNewWeights,
                              TColStd_Array1OfReal& theNewKnots, TColStd_Array1OfInteger& theNewMults,
                              const Standard_Real theTolerance)
  {
    BSplCLib_Geom::CheckKnots("BSplCLib", theDegree, thePeriodic, theKnots, theMults, thePoles.Length(), true);
    if (theWeights != nullptr && theWeights->Length() != thePoles.Length())
      throw Standard_DimensionError("BSplCLib::RemoveKnot - wrong number of weights");
    constexpr int D = BSplCLib_Geom::DimOf(static_cast<const Pnt*>(nullptr));
    BSplCLib_Spline::Data aD = BSplCLib_Geom::KnotData(theDegree, thePeriodic, theKnots, theMults);
    aD.Rational = theWeights != nullptr;
    aD.Dim = aD.Block = aD.Rational ? D + 1 : D;
    aD.Poles = BSplCLib_Geom::Homogeneous(thePoles.begin(), thePoles.Length(),
                                          aD.Rational ? theWeights->begin() : nullptr);
    if (!BSplCLib_Spline::RemoveKnot(aD, theIndex - theKnots.Lower(), theMult, theTolerance))
      return Standard_False;
    if (theNewPoles.Length() != aD.NbPoles() || theNewKnots.Length() != aD.NbKnots()
        || theNewMults.Length() != aD.NbKnots()
        || (theNewWeights != nullptr && aD.Rational && theNewWeights->Length() != aD.NbPoles()))
      throw Standard_DimensionError("BSplCLib::RemoveKnot - new arrays of a wrong size");
    std::vector<double> aW(size_t(aD.NbPoles()), 1.0);
    BSplCLib_Geom::Cartesian(aD.Poles, aD.Rational, theNewPoles.begin(), aW.data());
    if (theNewWeights != nullptr && aD.Rational)
      std::copy(aW.begin(), aW.end(), theNewWeights->begin());
    BSplCLib_Geom::FillReal(theNewKnots, aD.Knots);
    BSplCLib_Geom::FillInt(theNewMults, aD.Mults);
    return Standard_True;
  }
}

Standard_Integer BSplCLib::KnotsLength(const TColStd_Array1OfReal& theSeqKnots, const Standard_Boolean)
{
  std::vector<int> aMults;
  return Standard_Integer(distinct(theSeqKnots, aMults).size());
}

void BSplCLib::Knots(const TColStd_Array1OfReal& theSeqKnots, TColStd_Array1OfReal& theKnots,
                     TColStd_Array1OfInteger& theMults, const Standard_Boolean)
{
  std::vector<int> aMults;
  const std::vector<double> aKnots = distinct(theSeqKnots, aMults);
  if (theKnots.Length() != int(aKnots.size()) || theMults.Length() != int(aKnots.size()))
    throw Standard_DimensionError("BSplCLib::Knots - arrays of a wrong size");
  BSplCLib_Geom::FillReal(theKnots, aKnots);
  BSplCLib_Geom::FillInt(theMults, aMults);
}

Standard_Integer BSplCLib::KnotSequenceLength(const TColStd_Array1OfInteger& theMults, const Standard_Integer theDegree,
                                              const Standard_Boolean thePeriodic)
{
  Standard_Integer aSum = 0;
  for (Standard_Integer m : theMults)
    aSum += m;
  if (!thePeriodic)
    return aSum;
  // One period of poles and the knots around it that every span uses.
  return aSum - theMults.Last() + 2 * theDegree + 2 - theMults.First();
}

void BSplCLib::KnotSequence(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                            TColStd_Array1OfReal& theKnotSeq, const Standard_Boolean)
{
  const std::vector<double> aFlat = BSplCLib_Spline::FlatKnots(
    std::vector<double>(theKnots.begin(), theKnots.end()), std::vector<int>(theMults.begin(), theMults.end()));
  if (theKnotSeq.Length() != int(aFlat.size()))
    throw Standard_DimensionError("BSplCLib::KnotSequence - array of a wrong size");
  BSplCLib_Geom::FillReal(theKnotSeq, aFlat);
}

void BSplCLib::KnotSequence(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                            const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                            TColStd_Array1OfReal& theKnotSeq)
{
  if (!thePeriodic)
  {
    KnotSequence(theKnots, theMults, theKnotSeq);
    return;
  }
  BSplCLib_Geom::CheckKnots("BSplCLib", theDegree, true, theKnots, theMults, NbPoles(theDegree, true, theMults));
  const BSplCLib_Spline::Data aD = BSplCLib_Geom::KnotData(theDegree, true, theKnots, theMults);
  const long N = NbPoles(theDegree, true, theMults);
  const long aFirst = theMults.First() - theDegree - 1;
  if (theKnotSeq.Length() != KnotSequenceLength(theMults, theDegree, true))
    throw Standard_DimensionError("BSplCLib::KnotSequence - array of a wrong size");
  for (long x = aFirst; x <= N + theDegree; ++x)
    theKnotSeq(theKnotSeq.Lower() + int(x - aFirst)) = aD.ExtendedKnot(x);
}

Standard_Integer BSplCLib::NbPoles(const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                   const TColStd_Array1OfInteger& theMults)
{
  Standard_Integer aSum = 0;
  for (Standard_Integer m : theMults)
    aSum += m;
  return thePeriodic ? aSum - theMults.Last() : aSum - theDegree - 1;
}

void BSplCLib::Reparametrize(const Standard_Real theU1, const Standard_Real theU2, TColStd_Array1OfReal& theKnots)
{
  if (!(theU2 > theU1) || theKnots.Length() < 2 || !(theKnots.Last() > theKnots.First()))
    throw Standard_DomainError("BSplCLib::Reparametrize - empty range");
  const double aK1 = theKnots.First(), aK2 = theKnots.Last();
  const double aScale = (theU2 - theU1) / (aK2 - aK1);
  for (double& k : theKnots)
    k = theU1 + (k - aK1) * aScale;
  // The ends exactly where asked, whatever the rounding of the scale.
  theKnots.ChangeFirst() = theU1;
  theKnots.ChangeLast() = theU2;
}

Standard_Boolean BSplCLib::RemoveKnot(const Standard_Integer theIndex, const Standard_Integer theMult,
                                      const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                      const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal* theWeights,
                                      const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                      TColgp_Array1OfPnt& theNewPoles, TColStd_Array1OfReal* theNewWeights,
                                      TColStd_Array1OfReal& theNewKnots, TColStd_Array1OfInteger& theNewMults,
                                      const Standard_Real theTolerance)
{
  return removeKnot(theIndex, theMult, theDegree, thePeriodic, thePoles, theWeights, theKnots, theMults, theNewPoles,
                    theNewWeights, theNewKnots, theNewMults, theTolerance);
}

Standard_Boolean BSplCLib::RemoveKnot(const Standard_Integer theIndex, const Standard_Integer theMult,
                                      const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                      const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal* theWeights,
                                      const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                      TColgp_Array1OfPnt2d& theNewPoles, TColStd_Array1OfReal* theNewWeights,
                                      TColStd_Array1OfReal& theNewKnots, TColStd_Array1OfInteger& theNewMults,
                                      const Standard_Real theTolerance)
{
  return removeKnot(theIndex, theMult, theDegree, thePeriodic, thePoles, theWeights, theKnots, theMults, theNewPoles,
                    theNewWeights, theNewKnots, theNewMults, theTolerance);
}
