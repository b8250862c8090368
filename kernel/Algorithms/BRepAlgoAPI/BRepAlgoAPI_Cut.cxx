#include <BRepAlgoAPI_Cut.hxx>

#include <Standard_NotImplemented.hxx>

BRepAlgoAPI_Cut::BRepAlgoAPI_Cut(const TopoDS_Shape& theObject, const TopoDS_Shape& theTool)
{
  throw Standard_NotImplemented("BRepAlgoAPI_Cut::BRepAlgoAPI_Cut");
}
