#ifndef AIS_StatusOfPick_HeaderFile
#define AIS_StatusOfPick_HeaderFile

//! Outcome of a selection operation of the interactive context.
enum AIS_StatusOfPick : int
{
  AIS_SOP_Error,
  AIS_SOP_NothingSelected,
  AIS_SOP_Removed,
  AIS_SOP_OneSelected,
  AIS_SOP_SeveralSelected
};

#endif
