#ifndef TopAbs_Orientation_HeaderFile
#define TopAbs_Orientation_HeaderFile

//! How a shape is used by the shape that contains it: along its natural
//! direction, against it, inside the material (INTERNAL) or outside (EXTERNAL).
enum TopAbs_Orientation : int
{
  TopAbs_FORWARD = 0,
  TopAbs_REVERSED,
  TopAbs_INTERNAL,
  TopAbs_EXTERNAL
};

#endif
