#ifndef XtToGeom_MakeSphere_HeaderFile
#define XtToGeom_MakeSphere_HeaderFile

#include <Geom_Surface.hxx>

class XtGeom_Sphere;

//! A kernel sphere from an XT sphere; an unset axis is taken as Z.
class XtToGeom_MakeSphere
{
public:
  static quorvane::handle<Geom_Surface> Build(const quorvane::handle<XtGeom_Sphere>& theEntity);
};

#endif
