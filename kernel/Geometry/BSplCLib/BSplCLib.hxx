#ifndef BSplCLib_HeaderFile
#define BSplCLib_HeaderFile

#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

//! B-spline curve algebra on arrays: knot vectors, flat knot sequences,
//! knot removal. Knots are distinct increasing values with multiplicities; a
//! flat knot sequence repeats each knot by its multiplicity.
class BSplCLib
{
public:
  //! 25, the highest degree of B-spline and Bezier geometry.
  static Standard_Integer MaxDegree() { return 25; }

  //! The number of distinct values of a flat knot sequence (values that are
  //! equal count once). With thePeriodic the sequence is one period.
  static Standard_Integer KnotsLength(const TColStd_Array1OfReal& theSeqKnots,
                                      const Standard_Boolean thePeriodic = Standard_False);
  //! The distinct knots of a flat sequence and their multiplicities; the
  //! arrays hold KnotsLength values. Standard_DimensionError when they do not.
  static void Knots(const TColStd_Array1OfReal& theSeqKnots, TColStd_Array1OfReal& theKnots,
                    TColStd_Array1OfInteger& theMults, const Standard_Boolean thePeriodic = Standard_False);

  //! The length of the flat knot sequence: sum of theMults (periodic: with
  //! theDegree knots repeated from the next and the previous period at each end).
  static Standard_Integer KnotSequenceLength(const TColStd_Array1OfInteger& theMults, const Standard_Integer theDegree,
                                             const Standard_Boolean thePeriodic);
  //! The flat sequence of theKnots repeated by theMults (sum of theMults values).
  static void KnotSequence(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                           TColStd_Array1OfReal& theKnotSeq, const Standard_Boolean thePeriodic = Standard_False);
  //! The flat sequence of KnotSequenceLength(theMults, theDegree, thePeriodic) values.
  static void KnotSequence(const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                           const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                           TColStd_Array1OfReal& theKnotSeq);
  //! The pole count of the data: sum(mults) - degree - 1, periodic sum(mults) - last mult.
  static Standard_Integer NbPoles(const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                  const TColStd_Array1OfInteger& theMults);

  //! Maps theKnots linearly so that the first becomes theU1 and the last theU2.
  //! Standard_DomainError when theU2 <= theU1 or the knots span nothing.
  static void Reparametrize(const Standard_Real theU1, const Standard_Real theU2, TColStd_Array1OfReal& theKnots);

  //! Lowers the multiplicity of knot theIndex to theMult (0 removes it) when
  //! the curve moves by at most theTolerance; the new arrays are sized by the
  //! caller: theMults(theIndex) - theMult fewer poles, one knot fewer for
  //! theMult 0. False, new arrays unspecified, when the tolerance cannot be
  //! kept. theWeights and theNewWeights are null for non-rational curves.
  static Standard_Boolean RemoveKnot(const Standard_Integer theIndex, const Standard_Integer theMult,
                                     const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                     const TColgp_Array1OfPnt& thePoles, const TColStd_Array1OfReal* theWeights,
                                     const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                     TColgp_Array1OfPnt& theNewPoles, TColStd_Array1OfReal* theNewWeights,
                                     TColStd_Array1OfReal& theNewKnots, TColStd_Array1OfInteger& theNewMults,
                                     const Standard_Real theTolerance);
  static Standard_Boolean RemoveKnot(const Standard_Integer theIndex, const Standard_Integer theMult,
                                     const Standard_Integer theDegree, const Standard_Boolean thePeriodic,
                                     const TColgp_Array1OfPnt2d& thePoles, const TColStd_Array1OfReal* theWeights,
                                     const TColStd_Array1OfReal& theKnots, const TColStd_Array1OfInteger& theMults,
                                     TColgp_Array1OfPnt2d& theNewPoles, TColStd_Array1OfReal* theNewWeights,
                                     TColStd_Array1OfReal& theNewKnots, TColStd_Array1OfInteger& theNewMults,
                                     const Standard_Real theTolerance);
};

#endif
