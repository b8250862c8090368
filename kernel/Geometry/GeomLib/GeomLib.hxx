#ifndef GeomLib_HeaderFile
#define GeomLib_HeaderFile

#include <Adaptor3d_CurveOnSurface.hxx>
#include <GeomAbs_Shape.hxx>
#include <Geom_Curve.hxx>

//! Tools on curves and surfaces.
class GeomLib
{
public:
  //! A 3D curve for a curve on a surface over [theFirst, theLast], with the
  //! same parameter: the point of theNewCurve at t is within theTolerance of
  //! S(C(t)). Exact where the 3D curve has a kind of its own: on a plane the
  //! plane curve placed in 3D (GeomAPI::To3d); on cylinders, cones, spheres
  //! and tori a 2D line along u or v at unit speed as the line or circle of
  //! that iso placed so that its parameter is t. Otherwise approximated by
  //! AdvApprox_ApproxAFunction with theContinuity, theMaxDegree and
  //! theMaxSegment (spans cut first at the breaks of the plane curve and of
  //! the surface). theMaxDeviation and theAverageDeviation are measured at
  //! 1,000 parameters of the range. A failed approximation leaves theNewCurve
  //! null and both deviations RealLast().
  static void BuildCurve3d(const Standard_Real theTolerance, Adaptor3d_CurveOnSurface& theCurve,
                           const Standard_Real theFirst, const Standard_Real theLast,
                           quorvane::handle<Geom_Curve>& theNewCurve, Standard_Real& theMaxDeviation,
                           Standard_Real& theAverageDeviation, const GeomAbs_Shape theContinuity = GeomAbs_C1,
                           const Standard_Integer theMaxDegree = 14, const Standard_Integer theMaxSegment = 30);
};

#endif
