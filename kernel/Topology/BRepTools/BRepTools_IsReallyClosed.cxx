#include <BRepTools.hxx>

#include <Standard_NotImplemented.hxx>

Standard_Boolean BRepTools::IsReallyClosed(const TopoDS_Edge& theE, const TopoDS_Face& theF)
{
  throw Standard_NotImplemented("BRepTools::IsReallyClosed");
}
