#include <BSplCLib.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Integer BSplCLib::KnotsLength(const TColStd_Array1OfReal& theSeqKnots, const Standard_Boolean thePeriodic)
{
  throw Standard_NotImplemented("BSplCLib::KnotsLength");
}

void BSplCLib::Knots(const TColStd_Array1OfReal& theSeqKnots, TColStd_Array1OfReal& theKnots,
                     TColStd_Array1OfInteger& theMults, const Standard_Boolean thePeriodic)
{
  throw Standard_NotImplemented("BSplCLib::Knots");
}

Standard_Integer BSplCLib::KnotSequenceLength(const TColStd_Array1OfInteger& theMults, const Standard_Integer theDegree,
                                              const Standard_Boolean thePeriodic)
{
  throw Standard_NotImplemented("BSplCLib::KnotSequenceLength");
}

void BSplCLib::KnotSequence(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                            TColStd_Array1OfReal& theKnotSeq, const Standard_Boolean thePeriodic)
{
  throw Standard_NotImplemented("BSplCLib::KnotSequence");
}

void BSplCLib::KnotSequence(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                            const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                            TColStd_Array1OfReal& theKnotSeq)
{
  throw Standard_NotImplemented("BSplCLib::KnotSequence");
}

Standard_Integer BSplCLib::NbPoles(const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                   const TColStd_Array1OfInteger& theMults)
{
  throw Standard_NotImplemented("BSplCLib::NbPoles");
}

void BSplCLib::Reparametrize(const Standard_Real theU1, const Standard_Real theU2, TColStd_Array1OfReal& theKnots)
{
  throw Standard_NotImplemented("BSplCLib::Reparametrize");
}

Standard_Boolean BSplCLib::RemoveKnot(const Standard_Integer theIndex, const Standard_Integer theMult,
                                      const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                      const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal* theWeights,
                                      const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                      TColgp_Array1OfPnt& theNewPoles, TColStd_Array1OfReal* theNewWeights,
                                      TColStd_Array1OfReal& theNewKnots, TColStd_Array1OfInteger& theNewMults,
                                      const Standard_Real theTolerance)
{
  throw Standard_NotImplemented("BSplCLib::RemoveKnot");
}

Standard_Boolean BSplCLib::RemoveKnot(const Standard_Integer theIndex, const Standard_Integer theMult,
                                      const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                      const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal* theWeights,
                                      const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                      TColgp_Array1OfPnt2d& theNewPoles, TColStd_Array1OfReal* theNewWeights,
                                      TColStd_Array1OfReal& theNewKnots, TColStd_Array1OfInteger& theNewMults,
                                      const Standard_Real theTolerance)
{
  throw Standard_NotImplemented("BSplCLib::RemoveKnot");
}
