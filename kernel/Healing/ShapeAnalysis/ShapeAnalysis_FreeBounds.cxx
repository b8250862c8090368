#include <ShapeAnalysis_FreeBounds.hxx>

#include <Standard_NotImplemented.hxx>

void ShapeAnalysis_FreeBounds::ConnectWiresToWires(const quorvane::handle<TopTools_HSequenceOfShape>& theIWires,
                                                   const Standard_Real theToler, const Standard_Boolean theShared,
                                                   quorvane::handle<TopTools_HSequenceOfShape>& theOWires)
{
  throw Standard_NotImplemented("ShapeAnalysis_FreeBounds::ConnectWiresToWires");
}

void ShapeAnalysis_FreeBounds::ConnectEdgesToWires(const quorvane::handle<TopTools_HSequenceOfShape>& theEdges,
                                                   const Standard_Real theToler, const Standard_Boolean theShared,
                                                   quorvane::handle<TopTools_HSequenceOfShape>& theWires)
{
  throw Standard_NotImplemented("ShapeAnalysis_FreeBounds::ConnectEdgesToWires");
}
