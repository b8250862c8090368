#ifndef Aspect_TypeOfLine_HeaderFile
#define Aspect_TypeOfLine_HeaderFile

//! Line styles; each but the user-defined one has a fixed 16-bit stipple pattern.
enum Aspect_TypeOfLine : int
{
  Aspect_TOL_EMPTY = -1,  //!< no line drawn
  Aspect_TOL_SOLID = 0,
  Aspect_TOL_DASH,
  Aspect_TOL_DOT,
  Aspect_TOL_DOTDASH,
  Aspect_TOL_USERDEFINED  //!< pattern given by the caller
};

#endif
