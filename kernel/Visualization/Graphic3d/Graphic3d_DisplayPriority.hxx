#ifndef Graphic3d_DisplayPriority_HeaderFile
#define Graphic3d_DisplayPriority_HeaderFile

//! Drawing order of structures inside one Z-layer: higher priorities are drawn later.
enum Graphic3d_DisplayPriority : int
{
  Graphic3d_DisplayPriority_INVALID = -1,
  Graphic3d_DisplayPriority_Bottom  = 0,
  Graphic3d_DisplayPriority_AlmostBottom,
  Graphic3d_DisplayPriority_Below2,
  Graphic3d_DisplayPriority_Below1,
  Graphic3d_DisplayPriority_Below,
  Graphic3d_DisplayPriority_Normal,
  Graphic3d_DisplayPriority_Above,
  Graphic3d_DisplayPriority_Above1,
  Graphic3d_DisplayPriority_Above2,
  Graphic3d_DisplayPriority_Highlight,
  Graphic3d_DisplayPriority_Topmost
};

enum
{
  Graphic3d_DisplayPriority_NB = Graphic3d_DisplayPriority_Topmost - Graphic3d_DisplayPriority_Bottom + 1
};

#endif
