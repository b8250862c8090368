#ifndef XtToGeom_MakePlane_HeaderFile
#define XtToGeom_MakePlane_HeaderFile

#include <Geom_Surface.hxx>

class XtGeom_Plane;

//! A kernel plane from an XT plane; null without a usable normal.
class XtToGeom_MakePlane
{
public:
  static quorvane::handle<Geom_Surface> Build(const quorvane::handle<XtGeom_Plane>& theEntity);
};

#endif
