#include <IGESControl_Writer.hxx>

#include <Standard_NotImplemented.hxx>

IGESControl_Writer::IGESControl_Writer()
: myModel(new IGESData_IGESModel())
{
}

Standard_Boolean IGESControl_Writer::AddShape(const TopoDS_Shape&)
{
  throw Standard_NotImplemented("IGESControl_Writer::AddShape");
}

Standard_Boolean IGESControl_Writer::Write(const Standard_CString, const Standard_Boolean)
{
  throw Standard_NotImplemented("IGESControl_Writer::Write");
}

Standard_Boolean IGESControl_Writer::Write(std::ostream&, const Standard_Boolean)
{
  throw Standard_NotImplemented("IGESControl_Writer::Write");
}
