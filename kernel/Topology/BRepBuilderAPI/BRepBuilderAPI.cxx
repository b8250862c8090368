#include <BRepBuilderAPI.hxx>

#include <Standard_NotImplemented.hxx>

void BRepBuilderAPI::Precision(const Standard_Real theP)
{
  throw Standard_NotImplemented("BRepBuilderAPI::Precision");
}

Standard_Real BRepBuilderAPI::Precision()
{
  throw Standard_NotImplemented("BRepBuilderAPI::Precision");
}
