#ifndef ShapeConstruct_HeaderFile
#define ShapeConstruct_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <gp_Pnt2d.hxx>

#include <vector>

//! Conversions of curves to B-splines by approximation, and 2D B-splines
//! through points.
class ShapeConstruct
{
public:
  //! theC3D over [theFirst, theLast] as a B-spline within theTol3d, with
  //! continuity theContinuity, at most theMaxSegments spans of degree at
  //! most theMaxDegree: exact for lines, conics, Bezier and B-spline
  //! curves (segmented), approximated otherwise. Null when the range is
  //! empty or unbounded, the curve null, or the approximation fails.
  static quorvane::handle<Geom_BSplineCurve> ConvertCurveToBSpline(const quorvane::handle<Geom_Curve>& theC3D,
                                                                  const Standard_Real theFirst,
                                                                  const Standard_Real theLast,
                                                                  const Standard_Real theTol3d,
                                                                  const GeomAbs_Shape theContinuity,
                                                                  const Standard_Integer theMaxSegments,
                                                                  const Standard_Integer theMaxDegree);
  //! The same for a 2D curve.
  static quorvane::handle<Geom2d_BSplineCurve> ConvertCurveToBSpline(const quorvane::handle<Geom2d_Curve>& theC2D,
                                                                    const Standard_Real theFirst,
                                                                    const Standard_Real theLast,
                                                                    const Standard_Real theTol2d,
                                                                    const GeomAbs_Shape theContinuity,
                                                                    const Standard_Integer theMaxSegments,
                                                                    const Standard_Integer theMaxDegree);
  //! The interpolating 2D B-spline through thePoints at the increasing
  //! parameters theParams (as many); null when it cannot be made.
  static quorvane::handle<Geom2d_BSplineCurve> Interpolate2d(const std::vector<gp_Pnt2d>& thePoints,
                                                            const std::vector<Standard_Real>& theParams);
};

#endif
