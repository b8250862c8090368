#include <BRepToIGES_Translator.hxx>

#include <Standard_NotImplemented.hxx>

BRepToIGES_Translator::BRepToIGES_Translator(const quorvane::handle<IGESData_IGESModel>& theModel)
: myModel(theModel)
{
}

Standard_Integer BRepToIGES_Translator::TransferShape(const TopoDS_Shape&)
{
  throw Standard_NotImplemented("BRepToIGES_Translator::TransferShape");
}
