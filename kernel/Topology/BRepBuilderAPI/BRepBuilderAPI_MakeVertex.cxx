#include <BRepBuilderAPI_MakeVertex.hxx>

#include <BRepBuilderAPI.hxx>
#include <BRep_Builder.hxx>
#include <StdFail_NotDone.hxx>
#include <TopoDS.hxx>

#include <cmath>

BRepBuilderAPI_MakeVertex::BRepBuilderAPI_MakeVertex(const gp_Pnt& theP)
{
  if (!std::isfinite(theP.X()) || !std::isfinite(theP.Y()) || !std::isfinite(theP.Z()))
    return;
  TopoDS_Vertex aVertex;
  BRep_Builder().MakeVertex(aVertex, theP, BRepBuilderAPI::Precision());
  myShape = aVertex;
  myDone = Standard_True;
}

const TopoDS_Vertex& BRepBuilderAPI_MakeVertex::Vertex()
{
  if (!myDone)
    throw StdFail_NotDone("BRepBuilderAPI_MakeVertex::Vertex() - not done");
  return TopoDS::Vertex(myShape);
}
