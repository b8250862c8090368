#include <ShapeAlgo.hxx>

#include <Standard_NotImplemented.hxx>

quorvane::handle<ShapeAlgo_AlgoContainer> ShapeAlgo::AlgoContainer()
{
  throw Standard_NotImplemented("ShapeAlgo::AlgoContainer");
}

void ShapeAlgo::SetAlgoContainer(const quorvane::handle<ShapeAlgo_AlgoContainer>& theContainer)
{
  throw Standard_NotImplemented("ShapeAlgo::SetAlgoContainer");
}
