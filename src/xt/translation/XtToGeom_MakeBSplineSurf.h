#ifndef XtToGeom_MakeBSplineSurf_HeaderFile
#define XtToGeom_MakeBSplineSurf_HeaderFile

#include <Geom_Surface.hxx>

class XtGeom_BSurface;

//! A kernel B-spline surface from an XT B-surface; null when its counts do not fit its arrays.
class XtToGeom_MakeBSplineSurf
{
public:
  static quorvane::handle<Geom_Surface> Build(const quorvane::handle<XtGeom_BSurface>& theEntity);
};

#endif
