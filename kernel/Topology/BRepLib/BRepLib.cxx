#include <BRepLib.hxx>

#include <Standard_NotImplemented.hxx>

void BRepLib::Precision(const Standard_Real theP)
{
  throw Standard_NotImplemented("BRepLib::Precision");
}

Standard_Real BRepLib::Precision()
{
  throw Standard_NotImplemented("BRepLib::Precision");
}
