#ifndef Interface_CheckStatus_HeaderFile
#define Interface_CheckStatus_HeaderFile

//! What a check holds, or what a query on checks asks for.
//! OK: no fail, no warning; Warning: warnings but no fail; Fail: at least
//! one fail. As a query: Any matches every check, Message any check with a
//! fail or a warning, NoFail any check without fail.
enum Interface_CheckStatus : int
{
  Interface_CheckOK,
  Interface_CheckWarning,
  Interface_CheckFail,
  Interface_CheckAny,
  Interface_CheckMessage,
  Interface_CheckNoFail
};

#endif
