#ifndef Approx_CurvilinearParameter_HeaderFile
#define Approx_CurvilinearParameter_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <GeomAbs_Shape.hxx>
#include <Geom_BSplineCurve.hxx>

//! A B-spline curve that follows a curve adaptor within theTol and is
//! parametrised by its arc length: the result runs over [0, length], the
//! curve's point at arc length s (counted from its first parameter) being
//! the result's point at s. Spans are cut first where the adaptor loses
//! continuity, and joined there with what it keeps.
//!
//! No result for a null adaptor, a range that is empty or not finite, a
//! length that is not finite or not above 1e-12 of the range's extent
//! (a curve standing on a point has no arc length), a point inside the range
//! where the adaptor's first derivative vanishes, theMaxSegments outside
//! 1..10,000 or theMaxDegree below 1. Finding the parameter of an arc length
//! takes at most 100 steps; one that does not settle ends the approximation
//! without result.
class Approx_CurvilinearParameter
{
public:
  Approx_CurvilinearParameter(const quorvane::handle<Adaptor3d_HCurve>& theCurve, const Standard_Real theTol,
                              const GeomAbs_Shape theOrder, const Standard_Integer theMaxDegree,
                              const Standard_Integer theMaxSegments);

  //! The result keeps theTol.
  Standard_Boolean IsDone() const { return myDone; }
  //! A curve was made (maybe beyond the tolerance).
  Standard_Boolean HasResult() const { return !myCurve.IsNull(); }
  //! The curve over [0, length]; null without a result.
  const quorvane::handle<Geom_BSplineCurve>& Curve3d() const { return myCurve; }
  //! Its largest distance from the adaptor at the same arc length;
  //! RealLast() without a result.
  Standard_Real MaxError3d() const { return myMaxError; }
  //! The adaptor's length; 0 without a result.
  Standard_Real Length() const { return myLength; }

private:
  Standard_Boolean myDone = Standard_False;
  quorvane::handle<Geom_BSplineCurve> myCurve;
  Standard_Real myMaxError;
  Standard_Real myLength = 0.0;
};

#endif
