#include <CDM_Application.hxx>

#include <Message.hxx>
#include <Message_Messenger.hxx>

quorvane::handle<Message_Messenger> CDM_Application::MessageDriver()
{
  return Message::DefaultMessenger();
}

TCollection_ExtendedString CDM_Application::Name() const
{
  return TCollection_ExtendedString(DynamicType()->Name());
}

TCollection_AsciiString CDM_Application::Version() const
{
  return TCollection_AsciiString("1");
}
