#include <ShapeConstruct_ProjectCurveOnSurface.hxx>

#include <Standard_NotImplemented.hxx>

ShapeConstruct_ProjectCurveOnSurface::ShapeConstruct_ProjectCurveOnSurface()
{
  throw Standard_NotImplemented("ShapeConstruct_ProjectCurveOnSurface::ShapeConstruct_ProjectCurveOnSurface");
}

void ShapeConstruct_ProjectCurveOnSurface::Init(const quorvane::handle<Geom_Surface>& theSurf,
                                                const Standard_Real thePreci)
{
  throw Standard_NotImplemented("ShapeConstruct_ProjectCurveOnSurface::Init");
}

void ShapeConstruct_ProjectCurveOnSurface::SetSurface(const quorvane::handle<Geom_Surface>& theSurf)
{
  throw Standard_NotImplemented("ShapeConstruct_ProjectCurveOnSurface::SetSurface");
}

void ShapeConstruct_ProjectCurveOnSurface::SetPrecision(const Standard_Real thePreci)
{
  throw Standard_NotImplemented("ShapeConstruct_ProjectCurveOnSurface::SetPrecision");
}

Standard_Boolean
ShapeConstruct_ProjectCurveOnSurface::Perform(const quorvane::handle<Geom_Curve>& theC3D, const Standard_Real theFirst,
                                              const Standard_Real theLast, quorvane::handle<Geom2d_Curve>& theC2D,
                                              const Standard_Real theTolFirst, const Standard_Real theTolLast)
{
  throw Standard_NotImplemented("ShapeConstruct_ProjectCurveOnSurface::Perform");
}

Standard_Boolean ShapeConstruct_ProjectCurveOnSurface::Status(const ShapeExtend_Status theStatus) const
{
  throw Standard_NotImplemented("ShapeConstruct_ProjectCurveOnSurface::Status");
}
