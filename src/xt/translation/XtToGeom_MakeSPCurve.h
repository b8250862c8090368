#ifndef XtToGeom_MakeSPCurve_HeaderFile
#define XtToGeom_MakeSPCurve_HeaderFile

#include <Geom2d_Curve.hxx>

class XtGeom_SPCurve;

//! The 2D B-spline of an XT SP-curve, in the XT parameters of its surface; null when its counts do not fit its arrays.
class XtToGeom_MakeSPCurve
{
public:
  static quorvane::handle<Geom2d_Curve> Build(const quorvane::handle<XtGeom_SPCurve>& theEntity);
};

#endif
