#ifndef XtToGeom_MakeTorus_HeaderFile
#define XtToGeom_MakeTorus_HeaderFile

#include <Geom_Surface.hxx>

class XtGeom_Torus;

//! A kernel torus from an XT torus, trimmed to the part XT means when it crosses itself; null without a usable axis.
class XtToGeom_MakeTorus
{
public:
  static quorvane::handle<Geom_Surface> Build(const quorvane::handle<XtGeom_Torus>& theEntity);
};

#endif
