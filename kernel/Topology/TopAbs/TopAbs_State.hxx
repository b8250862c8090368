#ifndef TopAbs_State_HeaderFile
#define TopAbs_State_HeaderFile

//! Position of a point or a shape relative to a region.
enum TopAbs_State : int
{
  TopAbs_IN = 0,
  TopAbs_OUT,
  TopAbs_ON,
  TopAbs_UNKNOWN
};

#endif
