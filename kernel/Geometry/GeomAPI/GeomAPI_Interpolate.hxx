#ifndef GeomAPI_Interpolate_HeaderFile
#define GeomAPI_Interpolate_HeaderFile

#include <Geom_BSplineCurve.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt.hxx>

//! A B-spline curve through points: degree min(3, n - 1) for n points,
//! simple inner knots, passing through point i at parameter i, the
//! cumulated chord length from the first point (or the parameters given;
//! periodic: one more, where the curve comes back to the first point).
//! Periodic: a periodic curve of degree min(3, n - 1) through the points and
//! back to the first, its period the closed chord length; a last point
//! within theTolerance of the first is dropped rather than refused. Not done
//! (after Perform) for fewer than 2 points (periodic: 3 after the drop),
//! consecutive points within theTolerance of each other, parameters not
//! strictly increasing or not one per point, a NaN or infinite point.
class GeomAPI_Interpolate
{
public:
  GeomAPI_Interpolate(const quorvane::handle<TColgp_HArray1OfPnt>& thePoints, const Standard_Boolean thePeriodic,
                      const Standard_Real theTolerance);
  GeomAPI_Interpolate(const quorvane::handle<TColgp_HArray1OfPnt>& thePoints,
                      const quorvane::handle<TColStd_HArray1OfReal>& theParameters, const Standard_Boolean thePeriodic,
                      const Standard_Real theTolerance);

  //! Builds the curve; the constructors only store the input.
  void Perform();

  Standard_Boolean IsDone() const { return !myCurve.IsNull(); }
  //! The curve; StdFail_NotDone "GeomAPI_Interpolate::Curve() - not done".
  const quorvane::handle<Geom_BSplineCurve>& Curve() const;
  operator quorvane::handle<Geom_BSplineCurve>() const { return Curve(); }

private:
  quorvane::handle<TColgp_HArray1OfPnt> myPoints;
  quorvane::handle<TColStd_HArray1OfReal> myParameters;
  Standard_Boolean myPeriodic;
  Standard_Real myTolerance;
  quorvane::handle<Geom_BSplineCurve> myCurve;
};

#endif
