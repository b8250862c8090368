#include "InfoShapePrs.h"

#include <Standard_NotImplemented.hxx>

InfoShapePrs::InfoShapePrs(const TopoDS_Shape& theShape)
: AIS_Shape(theShape)
{
  throw Standard_NotImplemented("InfoShapePrs::InfoShapePrs");
}

InfoShapePrs::~InfoShapePrs() {}
