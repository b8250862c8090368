#ifndef GeomAPI_PointsToBSpline_HeaderFile
#define GeomAPI_PointsToBSpline_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <Geom_BSplineCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>

//! A B-spline curve approximating points in order: point i lies within
//! theTol3D of the curve at its parameter, the cumulated chord length from
//! the first point (parameters start at 0, not normalised). Non-rational,
//! clamped, not periodic. The degree is the lowest in [theDegMin, theDegMax]
//! that keeps the tolerance with at most as many poles as points, and the
//! curve has theContinuity at its inner knots; both are lowered to what the
//! points allow (n distinct points: degree at most n - 1, continuity at
//! most C(degree - 1)), so two points give the segment between them. Knots
//! are added where the error is largest until the tolerance holds, up to
//! interpolation. Consecutive points closer than Precision::Confusion() count
//! once. Not done for fewer than 2 distinct points, a NaN or infinite point,
//! theDegMin > theDegMax, theDegMax < 1, or a tolerance not finite.
class GeomAPI_PointsToBSpline
{
public:
  GeomAPI_PointsToBSpline() = default;
  GeomAPI_PointsToBSpline(const TColgp_Array1OfPnt& thePoints, const Standard_Integer theDegMin = 3,
                          const Standard_Integer theDegMax = 8, const GeomAbs_Shape theContinuity = GeomAbs_C2,
                          const Standard_Real theTol3D = 1.0e-3);
  //! The same with the parameters of the points given (increasing, one per point).
  GeomAPI_PointsToBSpline(const TColgp_Array1OfPnt& thePoints, const TColStd_Array1OfReal& theParameters,
                          const Standard_Integer theDegMin = 3, const Standard_Integer theDegMax = 8,
                          const GeomAbs_Shape theContinuity = GeomAbs_C2, const Standard_Real theTol3D = 1.0e-3);

  void Init(const TColgp_Array1OfPnt& thePoints, const Standard_Integer theDegMin = 3,
            const Standard_Integer theDegMax = 8, const GeomAbs_Shape theContinuity = GeomAbs_C2,
            const Standard_Real theTol3D = 1.0e-3);
  void Init(const TColgp_Array1OfPnt& thePoints, const TColStd_Array1OfReal& theParameters,
            const Standard_Integer theDegMin = 3, const Standard_Integer theDegMax = 8,
            const GeomAbs_Shape theContinuity = GeomAbs_C2, const Standard_Real theTol3D = 1.0e-3);

  Standard_Boolean IsDone() const { return !myCurve.IsNull(); }
  //! The curve; StdFail_NotDone "GeomAPI_PointsToBSpline::Curve() - not done".
  const quorvane::handle<Geom_BSplineCurve>& Curve() const;
  operator quorvane::handle<Geom_BSplineCurve>() const { return Curve(); }

private:
  quorvane::handle<Geom_BSplineCurve> myCurve;
};

#endif
