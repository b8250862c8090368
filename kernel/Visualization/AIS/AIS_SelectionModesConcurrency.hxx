#ifndef AIS_SelectionModesConcurrency_HeaderFile
#define AIS_SelectionModesConcurrency_HeaderFile

//! How activating a selection mode treats the modes already active.
enum AIS_SelectionModesConcurrency : int
{
  AIS_SelectionModesConcurrency_Single        = 0, //!< the new mode replaces every other
  AIS_SelectionModesConcurrency_GlobalOrLocal = 1, //!< the global mode and local modes exclude each other
  AIS_SelectionModesConcurrency_Multiple      = 2  //!< modes accumulate
};

#endif
