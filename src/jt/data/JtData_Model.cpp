#include "JtData_Model.h"

#include "JtData_Setup.h"

#include <Message.hxx>
#include <XSControl_UnsupportedNorm.hxx>

namespace
{
  int hostIsLittleEndian()
  {
    const unsigned int aProbe = 1;
    return *reinterpret_cast<const unsigned char*>(&aProbe) == 1 ? 1 : 0;
  }
}

const int JtData_Model::IsLittleEndianHost = hostIsLittleEndian();

const quorvane::handle<JtData_Object>& JtData_Model::EOE()
{
  static const quorvane::handle<JtData_Object> THE_EOE = new JtData_Object();
  return THE_EOE;
}

JtData_Model::JtData_Model() {}

JtData_Model::JtData_Model(const TCollection_AsciiString& theFileName, const quorvane::handle<JtData_Model>& theParent)
: myFileName(theFileName),
  myParent(theParent)
{
  initJtClassesAndMessages();
  myGUID = Jt_GUID::Value(false);
}

bool JtData_Model::Store(const quorvane::handle<JtData_Model>& theModel, const quorvane::handle<JtData_Object>& theRoot,
                         const quorvane::handle<Message_ProgressIndicator>&)
{
  if (theModel.IsNull() || theRoot.IsNull())
    return false;
  Message::DefaultMessenger()->Send(XSControl_UnsupportedNorm::ExportMessage("JT"), Message_Fail);
  return false;
}
