#include <ShapeFix_EdgeProjAux.hxx>

#include <Standard_NotImplemented.hxx>

void ShapeFix_EdgeProjAux::Init(const TopoDS_Face& theFace, const TopoDS_Edge& theEdge)
{
  throw Standard_NotImplemented("ShapeFix_EdgeProjAux::Init");
}

void ShapeFix_EdgeProjAux::Compute(const Standard_Real thePreci)
{
  throw Standard_NotImplemented("ShapeFix_EdgeProjAux::Compute");
}
