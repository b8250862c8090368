#ifndef XtToGeom_MakeCircle_HeaderFile
#define XtToGeom_MakeCircle_HeaderFile

#include <Geom_Curve.hxx>

class XtGeom_Circle;

//! A kernel circle from an XT circle; null without a usable normal.
class XtToGeom_MakeCircle
{
public:
  static quorvane::handle<Geom_Curve> Build(const quorvane::handle<XtGeom_Circle>& theEntity);
};

#endif
