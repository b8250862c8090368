#include "InfoShapePrs.h"

#include <Prs3d_LineAspect.hxx>

InfoShapePrs::InfoShapePrs(const TopoDS_Shape& theShape)
: AIS_Shape(theShape)
{
  myDrawer->SetWireAspect(new Prs3d_LineAspect(Quantity_NOC_BLACK, Aspect_TOL_SOLID, 2.0));
}

InfoShapePrs::~InfoShapePrs() {}
