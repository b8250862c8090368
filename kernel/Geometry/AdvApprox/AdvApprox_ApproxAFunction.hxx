#ifndef AdvApprox_ApproxAFunction_HeaderFile
#define AdvApprox_ApproxAFunction_HeaderFile

#include <AdvApprox_EvaluatorFunction.hxx>
#include <GeomAbs_Shape.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

//! Approximation of a vector function of one parameter on [theFirst,
//! theLast] by one non-rational B-spline per subspace (1D, 2D and 3D
//! subspaces sharing knots and degree), each within its tolerance.
//!
//! The range is cut into at most theMaxSegment spans (first at the
//! function's own discontinuities, which an evaluator reports through
//! theStartEnd-aware values, then by halving the span of largest error);
//! on each span every component is fitted by a polynomial of degree at most
//! theMaxDegree (least squares on Gauss points, the ends matched with the
//! derivatives up to the order of theContinuity: C0 values, C1 first, C2
//! second; higher orders count as C2). Joins have multiplicity degree -
//! order. The evaluator is asked for derivatives up to that order at span
//! ends and for values inside. Errors are measured at 2 x (degree + 1)
//! points per span besides the fitting points.
//!
//! Done when every subspace keeps its tolerance; a result within the caps
//! that misses a tolerance is kept (HasResult true, IsDone false). No result
//! when theMaxSegment is below 1 or above 10,000, theMaxDegree is below 1
//! (degrees above 25 are lowered to 25), the range is empty or not finite,
//! the subspace counts do not match the tolerance arrays, an evaluation
//! reports an error, or a value is NaN or infinite. Exceptions of the
//! evaluator reach the caller.
class AdvApprox_ApproxAFunction
{
public:
  //! Null tolerance handles stand for subspaces of that kind that are absent.
  AdvApprox_ApproxAFunction(const Standard_Integer theNum1DSS, const Standard_Integer theNum2DSS,
                            const Standard_Integer theNum3DSS,
                            const quorvane::handle<TColStd_HArray1OfReal>& theOneDTol,
                            const quorvane::handle<TColStd_HArray1OfReal>& theTwoDTol,
                            const quorvane::handle<TColStd_HArray1OfReal>& theThreeDTol, const Standard_Real theFirst,
                            const Standard_Real theLast, const GeomAbs_Shape theContinuity,
                            const Standard_Integer theMaxDegree, const Standard_Integer theMaxSegment,
                            AdvApprox_EvaluatorFunction& theFunc);

  //! The same with the function's own breaks given: theCuts (inside the
  //! range, any order) start the cutting, and a join at theCuts(i) keeps
  //! only the continuity theCutOrders(i) (0 C0, 1 C1, 2 C2) when that is
  //! below theContinuity's; elsewhere as above. No result when the two
  //! arrays differ in length or more cuts are given than theMaxSegment allows.
  AdvApprox_ApproxAFunction(const Standard_Integer theNum1DSS, const Standard_Integer theNum2DSS,
                            const Standard_Integer theNum3DSS,
                            const quorvane::handle<TColStd_HArray1OfReal>& theOneDTol,
                            const quorvane::handle<TColStd_HArray1OfReal>& theTwoDTol,
                            const quorvane::handle<TColStd_HArray1OfReal>& theThreeDTol, const Standard_Real theFirst,
                            const Standard_Real theLast, const GeomAbs_Shape theContinuity,
                            const Standard_Integer theMaxDegree, const Standard_Integer theMaxSegment,
                            const TColStd_Array1OfReal& theCuts, const TColStd_Array1OfInteger& theCutOrders,
                            AdvApprox_EvaluatorFunction& theFunc);

  Standard_Boolean IsDone() const { return myDone; }
  Standard_Boolean HasResult() const { return myHasResult; }

  //! The accessors below raise StdFail_NotDone
  //! "AdvApprox_ApproxAFunction::<member>() - no result" without a result,
  //! and Standard_OutOfRange "... - index out of range" for a subspace index
  //! outside 1..count of its dimension.
  Standard_Integer Degree() const;
  Standard_Integer NbKnots() const;
  Standard_Integer NbPoles() const;
  //! Knots from theFirst to theLast.
  quorvane::handle<TColStd_HArray1OfReal> Knots() const;
  //! End multiplicities degree + 1.
  quorvane::handle<TColStd_HArray1OfInteger> Multiplicities() const;
  //! Poles of 1D subspace theIndex into theP (NbPoles() items from its lower bound).
  void Poles1d(const Standard_Integer theIndex, TColStd_Array1OfReal& theP) const;
  //! Poles of 2D subspace theIndex.
  void Poles2d(const Standard_Integer theIndex, TColgp_Array1OfPnt2d& theP) const;
  //! Poles of 3D subspace theIndex.
  void Poles(const Standard_Integer theIndex, TColgp_Array1OfPnt& theP) const;
  //! Largest error of subspace theIndex of dimension theDimension (1, 2 or 3).
  Standard_Real MaxError(const Standard_Integer theDimension, const Standard_Integer theIndex) const;
  //! Mean error over the measuring points.
  Standard_Real AverageError(const Standard_Integer theDimension, const Standard_Integer theIndex) const;

private:
  void perform(const quorvane::handle<TColStd_HArray1OfReal>& theOneDTol,
               const quorvane::handle<TColStd_HArray1OfReal>& theTwoDTol,
               const quorvane::handle<TColStd_HArray1OfReal>& theThreeDTol, const Standard_Real theFirst,
               const Standard_Real theLast, const GeomAbs_Shape theContinuity, const Standard_Integer theMaxDegree,
               const Standard_Integer theMaxSegment, const TColStd_Array1OfReal* theCuts,
               const TColStd_Array1OfInteger* theCutOrders, AdvApprox_EvaluatorFunction& theFunc);
  //! The column of the first component of subspace theIndex of dimension
  //! theDimension; raises for an index out of range.
  Standard_Integer column(const Standard_Integer theDimension, const Standard_Integer theIndex,
                          const char* theMember) const;
  void requireResult(const char* theMember) const;

  Standard_Integer myNum1DSS;
  Standard_Integer myNum2DSS;
  Standard_Integer myNum3DSS;
  Standard_Boolean myDone = Standard_False;
  Standard_Boolean myHasResult = Standard_False;
  Standard_Integer myDegree = 0;
  quorvane::handle<TColStd_HArray1OfReal> myKnots;
  quorvane::handle<TColStd_HArray1OfInteger> myMults;
  //! One row per pole, the components in the evaluator's order.
  quorvane::handle<TColStd_HArray2OfReal> myPoles;
  quorvane::handle<TColStd_HArray1OfReal> myMaxErrors;
  quorvane::handle<TColStd_HArray1OfReal> myAverageErrors;
};

#endif
