#ifndef Approx_Curve3d_HeaderFile
#define Approx_Curve3d_HeaderFile

#include <Adaptor3d_HCurve.hxx>
#include <GeomAbs_Shape.hxx>
#include <Geom_BSplineCurve.hxx>

//! A B-spline curve approximating a curve adaptor over its range within
//! theTol3d, through AdvApprox_ApproxAFunction (spans cut first at the
//! adaptor's intervals of continuity theOrder). The curve's parameter is the
//! adaptor's.
class Approx_Curve3d
{
public:
  Approx_Curve3d(const quorvane::handle<Adaptor3d_HCurve>& theCurve, const Standard_Real theTol3d,
                 const GeomAbs_Shape theOrder, const Standard_Integer theMaxSegments,
                 const Standard_Integer theMaxDegree);

  //! The approximation keeps theTol3d.
  Standard_Boolean IsDone() const { return myDone; }
  //! A curve was made (maybe beyond the tolerance).
  Standard_Boolean HasResult() const { return !myCurve.IsNull(); }
  //! The curve; null without a result.
  const quorvane::handle<Geom_BSplineCurve>& Curve() const { return myCurve; }
  //! Its largest error; RealLast() without a result.
  Standard_Real MaxError() const { return myMaxError; }

private:
  Standard_Boolean myDone = Standard_False;
  quorvane::handle<Geom_BSplineCurve> myCurve;
  Standard_Real myMaxError;
};

#endif
