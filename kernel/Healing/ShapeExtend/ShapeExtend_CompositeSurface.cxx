#include <ShapeExtend_CompositeSurface.hxx>

#include <Standard_NotImplemented.hxx>

ShapeExtend_CompositeSurface::ShapeExtend_CompositeSurface()
{
  throw Standard_NotImplemented("ShapeExtend_CompositeSurface::ShapeExtend_CompositeSurface");
}

Standard_Boolean
ShapeExtend_CompositeSurface::Init(const NCollection_Array2<quorvane::handle<Geom_Surface>>& thePatches,
                                   const TColStd_Array1OfReal& theUJoints, const TColStd_Array1OfReal& theVJoints)
{
  throw Standard_NotImplemented("ShapeExtend_CompositeSurface::Init");
}

Standard_Integer ShapeExtend_CompositeSurface::NbUPatches() const
{
  throw Standard_NotImplemented("ShapeExtend_CompositeSurface::NbUPatches");
}

Standard_Integer ShapeExtend_CompositeSurface::NbVPatches() const
{
  throw Standard_NotImplemented("ShapeExtend_CompositeSurface::NbVPatches");
}

const quorvane::handle<Geom_Surface>& ShapeExtend_CompositeSurface::Patch(const Standard_Integer theI,
                                                                          const Standard_Integer theJ) const
{
  throw Standard_NotImplemented("ShapeExtend_CompositeSurface::Patch");
}

Standard_Real ShapeExtend_CompositeSurface::UJointValue(const Standard_Integer theI) const
{
  throw Standard_NotImplemented("ShapeExtend_CompositeSurface::UJointValue");
}

Standard_Real ShapeExtend_CompositeSurface::VJointValue(const Standard_Integer theJ) const
{
  throw Standard_NotImplemented("ShapeExtend_CompositeSurface::VJointValue");
}
