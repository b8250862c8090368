#ifndef Message_HeaderFile
#define Message_HeaderFile

#include <Message_Messenger.hxx>

//! Process-wide access to the messaging system.
class Message
{
public:
  //! The messenger every part of the system reports to. Created on first
  //! use with one printer writing to standard output; the application adds
  //! and removes printers on it.
  static const quorvane::handle<Message_Messenger>& DefaultMessenger();
};

#endif
