#include <BRepGProp_Sinert.hxx>

#include <Standard_NotImplemented.hxx>

BRepGProp_Sinert::BRepGProp_Sinert(const BRepGProp_Face& theSurface, const gp_Pnt& theLocation)
{
  throw Standard_NotImplemented("BRepGProp_Sinert::BRepGProp_Sinert");
}

BRepGProp_Sinert::BRepGProp_Sinert(BRepGProp_Face& theSurface, BRepGProp_Domain& theDomain, const gp_Pnt& theLocation)
{
  throw Standard_NotImplemented("BRepGProp_Sinert::BRepGProp_Sinert");
}

void BRepGProp_Sinert::Perform(const BRepGProp_Face& theSurface)
{
  throw Standard_NotImplemented("BRepGProp_Sinert::Perform");
}

void BRepGProp_Sinert::Perform(BRepGProp_Face& theSurface, BRepGProp_Domain& theDomain)
{
  throw Standard_NotImplemented("BRepGProp_Sinert::Perform");
}
