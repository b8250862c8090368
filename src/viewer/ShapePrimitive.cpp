#include "ShapePrimitive.h"

#include <Standard_NotImplemented.hxx>

ShapePrimitive::ShapePrimitive()
: myOrientation(TopAbs_FORWARD)
{
  throw Standard_NotImplemented("ShapePrimitive::ShapePrimitive");
}

ShapePrimitive::~ShapePrimitive() {}

void ShapePrimitive::SetPoint(const gp_Pnt& thePoint)
{
  throw Standard_NotImplemented("ShapePrimitive::SetPoint");
}

void ShapePrimitive::SetCircle(const quorvane::handle<Geom_Circle>& theCircle)
{
  throw Standard_NotImplemented("ShapePrimitive::SetCircle");
}

void ShapePrimitive::SetLine(const quorvane::handle<Geom_Curve>& theCurve)
{
  throw Standard_NotImplemented("ShapePrimitive::SetLine");
}

void ShapePrimitive::SetPlane(const quorvane::handle<Geom_Plane>& thePlane)
{
  throw Standard_NotImplemented("ShapePrimitive::SetPlane");
}

void ShapePrimitive::SetShape(const TopoDS_Shape& theShape)
{
  throw Standard_NotImplemented("ShapePrimitive::SetShape");
}

void ShapePrimitive::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                             const quorvane::handle<Prs3d_Presentation>& thePrs,
                             Standard_Integer theMode)
{
  throw Standard_NotImplemented("ShapePrimitive::Compute");
}

void ShapePrimitive::setPrimitiveStyle()
{
  throw Standard_NotImplemented("ShapePrimitive::setPrimitiveStyle");
}

void ShapePrimitive::setTopologyStyle()
{
  throw Standard_NotImplemented("ShapePrimitive::setTopologyStyle");
}
