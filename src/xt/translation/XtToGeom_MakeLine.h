#ifndef XtToGeom_MakeLine_HeaderFile
#define XtToGeom_MakeLine_HeaderFile

#include <Geom_Curve.hxx>

class XtGeom_Line;

//! A kernel line from an XT line; null without a usable direction.
class XtToGeom_MakeLine
{
public:
  static quorvane::handle<Geom_Curve> Build(const quorvane::handle<XtGeom_Line>& theEntity);
};

#endif
