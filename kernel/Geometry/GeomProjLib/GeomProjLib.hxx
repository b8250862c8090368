#ifndef GeomProjLib_HeaderFile
#define GeomProjLib_HeaderFile

#include <Geom_Curve.hxx>
#include <Geom_Plane.hxx>
#include <gp_Dir.hxx>

//! Projection of curves on planes.
class GeomProjLib
{
public:
  //! theCurve projected on thePlane along theDir (oblique when theDir is not
  //! the plane's normal). The projection is affine, so lines give lines,
  //! circles and ellipses ellipses (a circle when their plane is parallel
  //! to thePlane, or the projection keeps their shape), parabolas and
  //! hyperbolas the same kind, Bezier and B-spline curves the curves of their
  //! projected poles, trimmed curves the trimmed image, and other curves the
  //! projection of their B-spline form. With theKeepParametrization every
  //! parameter maps to the projection of its point (a conic whose image is
  //! not in canonical form then comes back as a rational B-spline); without
  //! it a conic keeps its own canonical parameter. Null when theDir is
  //! parallel to the plane (within Precision::Angular()) or theCurve null.
  static quorvane::handle<Geom_Curve> ProjectOnPlane(const quorvane::handle<Geom_Curve>& theCurve,
                                                     const quorvane::handle<Geom_Plane>& thePlane, const gp_Dir& theDir,
                                                     const Standard_Boolean theKeepParametrization);
};

#endif
