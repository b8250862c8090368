#include <BRepGProp_Vinert.hxx>

#include <Standard_NotImplemented.hxx>

BRepGProp_Vinert::BRepGProp_Vinert(const BRepGProp_Face& theSurface, const gp_Pnt& theLocation)
{
  throw Standard_NotImplemented("BRepGProp_Vinert::BRepGProp_Vinert");
}

BRepGProp_Vinert::BRepGProp_Vinert(BRepGProp_Face& theSurface, BRepGProp_Domain& theDomain, const gp_Pnt& theLocation)
{
  throw Standard_NotImplemented("BRepGProp_Vinert::BRepGProp_Vinert");
}

void BRepGProp_Vinert::Perform(const BRepGProp_Face& theSurface)
{
  throw Standard_NotImplemented("BRepGProp_Vinert::Perform");
}

void BRepGProp_Vinert::Perform(BRepGProp_Face& theSurface, BRepGProp_Domain& theDomain)
{
  throw Standard_NotImplemented("BRepGProp_Vinert::Perform");
}
