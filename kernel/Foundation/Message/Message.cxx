#include <Message.hxx>

const quorvane::handle<Message_Messenger>& Message::DefaultMessenger()
{
  static const quorvane::handle<Message_Messenger> THE_MESSENGER = new Message_Messenger();
  return THE_MESSENGER;
}
