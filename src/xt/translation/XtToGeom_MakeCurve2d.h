#ifndef XtToGeom_MakeCurve2d_HeaderFile
#define XtToGeom_MakeCurve2d_HeaderFile

#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>

class Transfer_MapContainer;
class Transfer_TransientProcess;
class XtGeom_Curve;

//! The 2D kernel curve of an XT SP-curve or trimmed curve, in the XT
//! parameters of its surface; other kinds give null. Cached and trapped
//! as the 3D curves are, under a key of its own.
class XtToGeom_MakeCurve2d
{
public:
  static quorvane::handle<Geom2d_Curve> Build(const quorvane::handle<XtGeom_Curve>& theCurve,
                                             const quorvane::handle<Transfer_TransientProcess>& theProcess,
                                             const quorvane::handle<Transfer_MapContainer>& theMapContainer);

  //! Replaces theCurve (never changed in place) by the curve adapted from
  //! the XT parameters of theSurface to the kernel's: lengths scaled, the
  //! cone's v along its side, the spun surface's u and v exchanged, the
  //! self-crossing torus shifted to its trimmed range.
  static void Transform2dCurve(const quorvane::handle<Geom_Surface>& theSurface,
                               quorvane::handle<Geom2d_Curve>& theCurve);
};

#endif
