#include "XtFile_XtProtocol.h"

#include "XtData_Model.h"

quorvane::handle<Interface_InterfaceModel> XtFile_XtProtocol::NewModel() const
{
  return new XtData_Model();
}

Standard_Boolean XtFile_XtProtocol::IsSuitableModel(const quorvane::handle<Interface_InterfaceModel>& theModel) const
{
  return !theModel.IsNull() && theModel->IsKind(XtData_Model::get_type_descriptor());
}
