#ifndef SelectMgr_SelectionType_HeaderFile
#define SelectMgr_SelectionType_HeaderFile

//! Shape of the selecting volume: a pixel (with tolerance), a rectangle or a
//! closed polyline drawn on screen.
enum SelectMgr_SelectionType : int
{
  SelectMgr_SelectionType_Unknown = -1,
  SelectMgr_SelectionType_Point,
  SelectMgr_SelectionType_Box,
  SelectMgr_SelectionType_Polyline
};

#endif
