#include <BRepTools.hxx>

#include <Standard_NotImplemented.hxx>

void BRepTools::UVBounds(const TopoDS_Face& theF, Standard_Real& theUMin, Standard_Real& theUMax,
                         Standard_Real& theVMin, Standard_Real& theVMax)
{
  throw Standard_NotImplemented("BRepTools::UVBounds");
}

void BRepTools::UVBounds(const TopoDS_Face& theF, const TopoDS_Wire& theW, Standard_Real& theUMin,
                         Standard_Real& theUMax, Standard_Real& theVMin, Standard_Real& theVMax)
{
  throw Standard_NotImplemented("BRepTools::UVBounds");
}

void BRepTools::UVBounds(const TopoDS_Face& theF, const TopoDS_Edge& theE, Standard_Real& theUMin,
                         Standard_Real& theUMax, Standard_Real& theVMin, Standard_Real& theVMax)
{
  throw Standard_NotImplemented("BRepTools::UVBounds");
}
