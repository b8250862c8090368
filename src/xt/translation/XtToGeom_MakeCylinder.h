#ifndef XtToGeom_MakeCylinder_HeaderFile
#define XtToGeom_MakeCylinder_HeaderFile

#include <Geom_Surface.hxx>

class XtGeom_Cylinder;

//! A kernel cylinder from an XT cylinder; null without a usable axis.
class XtToGeom_MakeCylinder
{
public:
  static quorvane::handle<Geom_Surface> Build(const quorvane::handle<XtGeom_Cylinder>& theEntity);
};

#endif
