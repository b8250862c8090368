#ifndef AIS_DisplayMode_HeaderFile
#define AIS_DisplayMode_HeaderFile

//! The two display modes every shape object understands.
enum AIS_DisplayMode : int
{
  AIS_WireFrame = 0,
  AIS_Shaded    = 1
};

#endif
