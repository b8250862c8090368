#ifndef Message_Gravity_HeaderFile
#define Message_Gravity_HeaderFile

//! How serious a message is. A printer drops messages below its trace level.
//! The underlying type is fixed so that values outside the list (the
//! application uses -1 for its information-box messages) stay well defined.
enum Message_Gravity : int
{
  Message_Trace   = 0,
  Message_Info    = 1,
  Message_Warning = 2,
  Message_Alarm   = 3,
  Message_Fail    = 4
};

#endif
