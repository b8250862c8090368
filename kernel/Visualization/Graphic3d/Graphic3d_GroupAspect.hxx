#ifndef Graphic3d_GroupAspect_HeaderFile
#define Graphic3d_GroupAspect_HeaderFile

//! The kinds of primitives an aspect of a group applies to.
enum Graphic3d_GroupAspect : int
{
  Graphic3d_ASPECT_LINE,
  Graphic3d_ASPECT_TEXT,
  Graphic3d_ASPECT_MARKER,
  Graphic3d_ASPECT_FILL_AREA
};

#endif
