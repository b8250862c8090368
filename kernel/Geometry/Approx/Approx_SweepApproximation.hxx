#ifndef Approx_SweepApproximation_HeaderFile
#define Approx_SweepApproximation_HeaderFile

#include <Approx_SweepFunction.hxx>
#include <GeomAbs_Shape.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColStd_HArray2OfReal.hxx>
#include <TColgp_HArray2OfPnt.hxx>

//! The B-spline surface of a sweep law: U follows the law's section (its
//! knots, multiplicities and degree), V the path, approximated over
//! [theFirst, theLast] by AdvApprox_ApproxAFunction. A rational law is
//! approximated in homogeneous form (each weight, and each pole relative to
//! the law's barycentre times its weight), so the surface's poles and
//! weights come from the same V knots.
//!
//! Not done, rather than run long or wrong: a law that reports no section
//! somewhere asked, curves in parameter spaces (not approximated here), a
//! section of more than 1,000 poles or without poles, an empty or infinite
//! range, theSegMax outside 1..10,000, a value that is not finite, weights
//! of the result that are not positive, or an approximation that misses the
//! tolerance. Exceptions of the law reach the caller.
class Approx_SweepApproximation
{
public:
  explicit Approx_SweepApproximation(const quorvane::handle<Approx_SweepFunction>& theFunction);

  //! theTol3d bounds the surface's distance from the law's sections; each
  //! pole may ask for less through the law's GetTolerance(theBoundTol,
  //! theTol3d, theTolAngular). theTol2d is handed to the law. The joins of
  //! V keep theContinuity (C0, C1, C2; higher counts as C2), lowered where
  //! the law itself is less smooth.
  void Perform(const Standard_Real theFirst, const Standard_Real theLast, const Standard_Real theTol3d,
               const Standard_Real theBoundTol, const Standard_Real theTol2d, const Standard_Real theTolAngular,
               const GeomAbs_Shape theContinuity = GeomAbs_C0, const Standard_Integer theDegMax = 11,
               const Standard_Integer theSegMax = 50);

  Standard_Boolean IsDone() const { return myDone; }

  //! The accessors below raise StdFail_NotDone when not done.
  Standard_Integer UDegree() const;
  Standard_Integer VDegree() const;
  const quorvane::handle<TColgp_HArray2OfPnt>& SurfPoles() const;
  const quorvane::handle<TColStd_HArray2OfReal>& SurfWeights() const;
  const quorvane::handle<TColStd_HArray1OfReal>& SurfUKnots() const;
  const quorvane::handle<TColStd_HArray1OfReal>& SurfVKnots() const;
  const quorvane::handle<TColStd_HArray1OfInteger>& SurfUMults() const;
  const quorvane::handle<TColStd_HArray1OfInteger>& SurfVMults() const;
  //! The largest distance of the surface's poles from those of the law,
  //! measured by the approximation.
  Standard_Real MaxErrorOnSurf() const;

private:
  void requireDone(const char* theMember) const;

  quorvane::handle<Approx_SweepFunction> myFunction;
  Standard_Boolean myDone = Standard_False;
  Standard_Integer myUDegree = 0;
  Standard_Integer myVDegree = 0;
  quorvane::handle<TColgp_HArray2OfPnt> myPoles;
  quorvane::handle<TColStd_HArray2OfReal> myWeights;
  quorvane::handle<TColStd_HArray1OfReal> myUKnots;
  quorvane::handle<TColStd_HArray1OfReal> myVKnots;
  quorvane::handle<TColStd_HArray1OfInteger> myUMults;
  quorvane::handle<TColStd_HArray1OfInteger> myVMults;
  Standard_Real myMaxError = 0.0;
};

#endif
