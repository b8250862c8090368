#ifndef Message_StatusType_HeaderFile
#define Message_StatusType_HeaderFile

//! Kind of an execution status; each kind is a bit above the status number.
enum Message_StatusType : int
{
  Message_DONE  = 0x00000100,
  Message_WARN  = 0x00000200,
  Message_ALARM = 0x00000400,
  Message_FAIL  = 0x00000800
};

#endif
