#ifndef Transfer_StatusExec_HeaderFile
#define Transfer_StatusExec_HeaderFile

//! Where the transfer of one start stands: not begun, running, done, ended
//! in error, or found again while running (a loop).
enum Transfer_StatusExec : int
{
  Transfer_StatusInitial,
  Transfer_StatusRun,
  Transfer_StatusDone,
  Transfer_StatusError,
  Transfer_StatusLoop
};

#endif
