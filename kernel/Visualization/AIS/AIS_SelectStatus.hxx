#ifndef AIS_SelectStatus_HeaderFile
#define AIS_SelectStatus_HeaderFile

//! What one selection step did to an owner.
enum AIS_SelectStatus : int
{
  AIS_SS_Added,
  AIS_SS_Removed,
  AIS_SS_NotDone
};

#endif
