#ifndef IFSelect_ReturnStatus_HeaderFile
#define IFSelect_ReturnStatus_HeaderFile

//! Result of a work-session operation: nothing done (Void), done (Done),
//! not done because of the input (Error), done but failed (Fail), or
//! stopped on request (Stop).
enum IFSelect_ReturnStatus : int
{
  IFSelect_RetVoid = 0,
  IFSelect_RetDone = 1,
  IFSelect_RetError = 2,
  IFSelect_RetFail = 3,
  IFSelect_RetStop = 4
};

#endif
