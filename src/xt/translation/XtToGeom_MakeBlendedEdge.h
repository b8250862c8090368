#ifndef XtToGeom_MakeBlendedEdge_HeaderFile
#define XtToGeom_MakeBlendedEdge_HeaderFile

#include <GeomAbs_Shape.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>

class Transfer_MapContainer;
class Transfer_TransientProcess;
class XtGeom_BlendedEdge;

//! The surface of an XT rolling-ball blend (two supports, two radii, the
//! spine the ball's centre runs along, optional limits; no surface stored),
//! made in the first way that applies: a cylinder or cone about a straight
//! spine between two planes; a full circle carried along a straight spine;
//! the rolling ball between the contact curves (the spine projected onto the
//! supports, or the spine of a support that is itself a blend of radius 0);
//! the section law of the arcs when a contact curve has no B-spline form.
//! Rolling-ball and section-law surfaces are reversed in U unless the spine
//! runs "-" (the warning "UReverse" on the blend records it) and take the
//! spine's range in V.
class XtToGeom_MakeBlendedEdge
{
public:
  //! The blend's surface, null when none can be made.
  static quorvane::handle<Geom_Surface> Build(const quorvane::handle<XtGeom_BlendedEdge>& theBlend,
                                             const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                             const quorvane::handle<Transfer_MapContainer>& theMapContainer);

  //! Maps a B-spline surface's V knots linearly onto theCurve's range; false,
  //! the surface unchanged, for any other surface.
  static bool ReparametrizeSurf(const quorvane::handle<Geom_Surface>& theSurface,
                                const quorvane::handle<Geom_Curve>& theCurve);

  //! The 3D curve that theCurve2d traces on theSurface over [theFirst,
  //! theLast], approximated within theTolerance; null when none is made.
  static quorvane::handle<Geom_Curve> MakeCurve3dFrom2d(const quorvane::handle<Geom2d_Curve>& theCurve2d,
                                                       const quorvane::handle<Geom_Surface>& theSurface,
                                                       const double theTolerance, const GeomAbs_Shape theContinuity,
                                                       const double theFirst, const double theLast);
};

#endif
