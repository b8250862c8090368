#ifndef XtToGeom_MakeBSplineCurve_HeaderFile
#define XtToGeom_MakeBSplineCurve_HeaderFile

#include <Geom_Curve.hxx>

class XtGeom_BCurve;

//! A kernel B-spline curve from an XT B-curve; null when its counts do not fit its arrays.
class XtToGeom_MakeBSplineCurve
{
public:
  static quorvane::handle<Geom_Curve> Build(const quorvane::handle<XtGeom_BCurve>& theEntity);
};

#endif
