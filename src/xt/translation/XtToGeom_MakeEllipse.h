#ifndef XtToGeom_MakeEllipse_HeaderFile
#define XtToGeom_MakeEllipse_HeaderFile

#include <Geom_Curve.hxx>

class XtGeom_Ellipse;

//! A kernel ellipse from an XT ellipse; null without a usable normal.
class XtToGeom_MakeEllipse
{
public:
  static quorvane::handle<Geom_Curve> Build(const quorvane::handle<XtGeom_Ellipse>& theEntity);
};

#endif
