#ifndef XtToGeom_MakeCone_HeaderFile
#define XtToGeom_MakeCone_HeaderFile

#include <Geom_Surface.hxx>

class XtGeom_Cone;

//! A kernel cone from an XT cone (a flat one as a surface of revolution); null without a usable axis.
class XtToGeom_MakeCone
{
public:
  static quorvane::handle<Geom_Surface> Build(const quorvane::handle<XtGeom_Cone>& theEntity);
};

#endif
