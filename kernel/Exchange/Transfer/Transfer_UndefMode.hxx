#ifndef Transfer_UndefMode_HeaderFile
#define Transfer_UndefMode_HeaderFile

//! What a transfer does with an entity its norm does not recognise:
//! ignore it, record a fail, transfer its content, or let the user's actor
//! decide.
enum Transfer_UndefMode : int
{
  Transfer_UndefIgnore,
  Transfer_UndefFailure,
  Transfer_UndefContent,
  Transfer_UndefUser
};

#endif
