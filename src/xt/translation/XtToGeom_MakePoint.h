#ifndef XtToGeom_MakePoint_HeaderFile
#define XtToGeom_MakePoint_HeaderFile

#include <gp_Pnt.hxx>
#include <Standard_Handle.hxx>

class XtGeom_Point;

//! The position of an XT point in document units.
class XtToGeom_MakePoint
{
public:
  //! Sets theResult from thePoint (not null), scaled, as stored.
  static void Build(const quorvane::handle<XtGeom_Point>& thePoint, gp_Pnt& theResult);
};

#endif
