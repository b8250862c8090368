#ifndef XtToGeom_MakeBlendedEdge_HeaderFile
#define XtToGeom_MakeBlendedEdge_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>

//! Blended-edge surfaces. They give no geometry yet; what is here serves
//! the trimmed curves too.
class XtToGeom_MakeBlendedEdge
{
public:
  //! The 3D curve that theCurve2d traces on theSurface over [theFirst,
  //! theLast], approximated within theTolerance; null when none is made.
  static quorvane::handle<Geom_Curve> MakeCurve3dFrom2d(const quorvane::handle<Geom2d_Curve>& theCurve2d,
                                                       const quorvane::handle<Geom_Surface>& theSurface,
                                                       const double theTolerance, const GeomAbs_Shape theContinuity,
                                                       const double theFirst, const double theLast);
};

#endif
