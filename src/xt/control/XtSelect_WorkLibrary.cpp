#include "XtSelect_WorkLibrary.h"

#include "XtData_Model.h"
#include "XtData_Object.h"

#include <Interface_Protocol.hxx>
#include <Message_Messenger.hxx>

#include <fstream>
#include <sstream>

Standard_Integer XtSelect_WorkLibrary::ReadFile(const Standard_CString theName,
                                                quorvane::handle<Interface_InterfaceModel>& theModel,
                                                const quorvane::handle<Interface_Protocol>& theProtocol) const
{
  std::ifstream aStream(theName, std::ios::in);
  if (aStream.fail() || aStream.bad() || theProtocol.IsNull())
    return -1;
  const quorvane::handle<XtData_Model> aModel = quorvane::handle<XtData_Model>::DownCast(theProtocol->NewModel());
  if (aModel.IsNull())
    return -1;
  const int aStatus = aModel->Read(aStream);
  if (aStatus != 0)
    return aStatus;
  if (theModel.IsNull())
    theModel = aModel;
  return 0;
}

Standard_Boolean XtSelect_WorkLibrary::WriteFile(IFSelect_ContextWrite&) const
{
  return Standard_False;
}

void XtSelect_WorkLibrary::DumpEntity(const quorvane::handle<Interface_InterfaceModel>&,
                                      const quorvane::handle<Interface_Protocol>&,
                                      const quorvane::handle<Standard_Transient>& theEntity,
                                      const quorvane::handle<Message_Messenger>& theMessenger, const Standard_Integer) const
{
  if (theMessenger.IsNull())
    return;
  theMessenger->Send(" Parasolid Entity Dumping : ", Message_Info, Standard_False);
  theMessenger->Send("", Message_Info, Standard_True);
  const quorvane::handle<XtData_Object> anObject = quorvane::handle<XtData_Object>::DownCast(theEntity);
  if (anObject.IsNull())
    return;
  std::ostringstream aText;
  anObject->Dump(aText);
  theMessenger->Send(aText.str().c_str(), Message_Info, Standard_False);
}
