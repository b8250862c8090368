#ifndef IFSelect_PrintFail_HeaderFile
#define IFSelect_PrintFail_HeaderFile

//! Which messages a check printing shows.
enum IFSelect_PrintFail : int
{
  IFSelect_FailOnly,
  IFSelect_FailAndWarn
};

#endif
