#include <ShapeAlgo_AlgoContainer.hxx>

#include <Standard_NotImplemented.hxx>

ShapeAlgo_AlgoContainer::ShapeAlgo_AlgoContainer()
{
  throw Standard_NotImplemented("ShapeAlgo_AlgoContainer::ShapeAlgo_AlgoContainer");
}

TopoDS_Shape ShapeAlgo_AlgoContainer::C0ShapeToC1Shape(const TopoDS_Shape& theShape, const Standard_Real theTol) const
{
  throw Standard_NotImplemented("ShapeAlgo_AlgoContainer::C0ShapeToC1Shape");
}

quorvane::handle<Geom_Surface>
ShapeAlgo_AlgoContainer::ConvertToPeriodic(const quorvane::handle<Geom_Surface>& theSurf) const
{
  throw Standard_NotImplemented("ShapeAlgo_AlgoContainer::ConvertToPeriodic");
}
