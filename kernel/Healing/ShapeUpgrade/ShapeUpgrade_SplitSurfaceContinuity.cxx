#include <ShapeUpgrade_SplitSurfaceContinuity.hxx>

#include <Standard_NotImplemented.hxx>

ShapeUpgrade_SplitSurfaceContinuity::ShapeUpgrade_SplitSurfaceContinuity()
{
  throw Standard_NotImplemented("ShapeUpgrade_SplitSurfaceContinuity::ShapeUpgrade_SplitSurfaceContinuity");
}

void ShapeUpgrade_SplitSurfaceContinuity::SetCriterion(const GeomAbs_Shape theCriterion)
{
  throw Standard_NotImplemented("ShapeUpgrade_SplitSurfaceContinuity::SetCriterion");
}

void ShapeUpgrade_SplitSurfaceContinuity::SetTolerance(const Standard_Real theTol)
{
  throw Standard_NotImplemented("ShapeUpgrade_SplitSurfaceContinuity::SetTolerance");
}

void ShapeUpgrade_SplitSurfaceContinuity::Init(const quorvane::handle<Geom_Surface>& theSurface)
{
  throw Standard_NotImplemented("ShapeUpgrade_SplitSurfaceContinuity::Init");
}

void ShapeUpgrade_SplitSurfaceContinuity::Perform(const Standard_Boolean theSegment)
{
  throw Standard_NotImplemented("ShapeUpgrade_SplitSurfaceContinuity::Perform");
}

Standard_Boolean ShapeUpgrade_SplitSurfaceContinuity::Status(const ShapeExtend_Status theStatus) const
{
  throw Standard_NotImplemented("ShapeUpgrade_SplitSurfaceContinuity::Status");
}
