#include <ShapeAnalysis_WireOrder.hxx>

#include <Standard_NotImplemented.hxx>

ShapeAnalysis_WireOrder::ShapeAnalysis_WireOrder()
{
  throw Standard_NotImplemented("ShapeAnalysis_WireOrder::ShapeAnalysis_WireOrder");
}

ShapeAnalysis_WireOrder::ShapeAnalysis_WireOrder(const Standard_Boolean theMode3D, const Standard_Real theTol)
{
  throw Standard_NotImplemented("ShapeAnalysis_WireOrder::ShapeAnalysis_WireOrder");
}

void ShapeAnalysis_WireOrder::SetMode(const Standard_Boolean theMode3D, const Standard_Real theTol)
{
  throw Standard_NotImplemented("ShapeAnalysis_WireOrder::SetMode");
}

void ShapeAnalysis_WireOrder::Clear() { throw Standard_NotImplemented("ShapeAnalysis_WireOrder::Clear"); }

void ShapeAnalysis_WireOrder::Add(const gp_XYZ& theStart, const gp_XYZ& theEnd)
{
  throw Standard_NotImplemented("ShapeAnalysis_WireOrder::Add");
}

void ShapeAnalysis_WireOrder::Add(const gp_XY& theStart, const gp_XY& theEnd)
{
  throw Standard_NotImplemented("ShapeAnalysis_WireOrder::Add");
}

Standard_Integer ShapeAnalysis_WireOrder::NbEdges() const
{
  throw Standard_NotImplemented("ShapeAnalysis_WireOrder::NbEdges");
}

void ShapeAnalysis_WireOrder::Perform(const Standard_Boolean theClosed)
{
  throw Standard_NotImplemented("ShapeAnalysis_WireOrder::Perform");
}

Standard_Integer ShapeAnalysis_WireOrder::Ordered(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("ShapeAnalysis_WireOrder::Ordered");
}

Standard_Real ShapeAnalysis_WireOrder::Gap(const Standard_Integer theN) const
{
  throw Standard_NotImplemented("ShapeAnalysis_WireOrder::Gap");
}

Standard_Integer ShapeAnalysis_WireOrder::NbChains() const
{
  throw Standard_NotImplemented("ShapeAnalysis_WireOrder::NbChains");
}

void ShapeAnalysis_WireOrder::Chain(const Standard_Integer theNum, Standard_Integer& theN1,
                                    Standard_Integer& theN2) const
{
  throw Standard_NotImplemented("ShapeAnalysis_WireOrder::Chain");
}
