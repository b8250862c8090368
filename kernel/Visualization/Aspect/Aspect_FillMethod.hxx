#ifndef Aspect_FillMethod_HeaderFile
#define Aspect_FillMethod_HeaderFile

//! How a background image fills the window.
enum Aspect_FillMethod : int
{
  Aspect_FM_NONE = 0, //!< not drawn
  Aspect_FM_CENTERED, //!< once, centred
  Aspect_FM_TILED,    //!< repeated from the lower left corner
  Aspect_FM_STRETCH   //!< scaled to the window
};

#endif
