#include "JtData_Model.h"

#include <Message.hxx>
#include <XSControl_UnsupportedNorm.hxx>

bool JtData_Model::Store(const quorvane::handle<JtData_Model>& theModel, const quorvane::handle<JtData_Object>& theRoot,
                         const quorvane::handle<Message_ProgressIndicator>&)
{
  if (theModel.IsNull() || theRoot.IsNull())
    return false;
  Message::DefaultMessenger()->Send(XSControl_UnsupportedNorm::ExportMessage("JT"), Message_Fail);
  return false;
}
