#ifndef Aspect_GradientFillMethod_HeaderFile
#define Aspect_GradientFillMethod_HeaderFile

//! How the two colours of a gradient background are spread over the window.
enum Aspect_GradientFillMethod : int
{
  Aspect_GFM_NONE = 0, //!< no gradient: the first colour fills the window
  Aspect_GFM_HOR,      //!< from left to right
  Aspect_GFM_VER,      //!< from top to bottom
  Aspect_GFM_DIAG1,    //!< from the upper left corner to the lower right one
  Aspect_GFM_DIAG2,    //!< from the upper right corner to the lower left one
  Aspect_GFM_CORNER1,  //!< from the upper left corner
  Aspect_GFM_CORNER2,  //!< from the upper right corner
  Aspect_GFM_CORNER3,  //!< from the lower right corner
  Aspect_GFM_CORNER4,  //!< from the lower left corner
  Aspect_GFM_ELLIPTICAL //!< from the centre outwards
};

#endif
