#include <BRepBuilderAPI.hxx>

#include <BRepLib.hxx>

void BRepBuilderAPI::Precision(const Standard_Real theP)
{
  BRepLib::Precision(theP);
}

Standard_Real BRepBuilderAPI::Precision()
{
  return BRepLib::Precision();
}
