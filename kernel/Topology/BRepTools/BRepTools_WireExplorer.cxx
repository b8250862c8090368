#include <BRepTools_WireExplorer.hxx>

#include <Standard_NotImplemented.hxx>

BRepTools_WireExplorer::BRepTools_WireExplorer(const TopoDS_Wire& theW)
{
  throw Standard_NotImplemented("BRepTools_WireExplorer::BRepTools_WireExplorer");
}

BRepTools_WireExplorer::BRepTools_WireExplorer(const TopoDS_Wire& theW, const TopoDS_Face& theF)
{
  throw Standard_NotImplemented("BRepTools_WireExplorer::BRepTools_WireExplorer");
}

void BRepTools_WireExplorer::Init(const TopoDS_Wire& theW)
{
  throw Standard_NotImplemented("BRepTools_WireExplorer::Init");
}

void BRepTools_WireExplorer::Init(const TopoDS_Wire& theW, const TopoDS_Face& theF)
{
  throw Standard_NotImplemented("BRepTools_WireExplorer::Init");
}

void BRepTools_WireExplorer::Next()
{
  throw Standard_NotImplemented("BRepTools_WireExplorer::Next");
}

void BRepTools_WireExplorer::Clear()
{
  throw Standard_NotImplemented("BRepTools_WireExplorer::Clear");
}
