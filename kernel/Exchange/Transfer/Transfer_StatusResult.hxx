#ifndef Transfer_StatusResult_HeaderFile
#define Transfer_StatusResult_HeaderFile

//! State of a binder's result: none yet, defined, or defined and already
//! handed out again by the process (used).
enum Transfer_StatusResult : int
{
  Transfer_StatusVoid,
  Transfer_StatusDefined,
  Transfer_StatusUsed
};

#endif
