#include <BRepCheck_Shell.hxx>

#include <Standard_NotImplemented.hxx>

BRepCheck_Shell::BRepCheck_Shell(const TopoDS_Shell& theShell)
{
  throw Standard_NotImplemented("BRepCheck_Shell::BRepCheck_Shell");
}

BRepCheck_Status BRepCheck_Shell::Closed(const Standard_Boolean theUpdate)
{
  throw Standard_NotImplemented("BRepCheck_Shell::Closed");
}

BRepCheck_Status BRepCheck_Shell::Orientation(const Standard_Boolean theUpdate)
{
  throw Standard_NotImplemented("BRepCheck_Shell::Orientation");
}
