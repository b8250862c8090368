#ifndef Graphic3d_TransformModeFlags_HeaderFile
#define Graphic3d_TransformModeFlags_HeaderFile

//! Modes of transform persistence: how an object stays put on screen while
//! the camera moves. Zoom and rotate persistence combine; the 2D and
//! trihedron modes place the object relative to a corner of the view.
enum Graphic3d_TransformModeFlags : int
{
  Graphic3d_TMF_None           = 0x0000, //!< no persistence
  Graphic3d_TMF_ZoomPers       = 0x0002, //!< constant size on screen around an anchor point
  Graphic3d_TMF_RotatePers     = 0x0008, //!< keeps facing the screen around an anchor point
  Graphic3d_TMF_TriedronPers   = 0x0020, //!< turns with the view, fixed size, in a corner
  Graphic3d_TMF_2d             = 0x0040, //!< screen space in pixels, relative to a corner
  Graphic3d_TMF_ZoomRotatePers = Graphic3d_TMF_ZoomPers | Graphic3d_TMF_RotatePers
};

inline Graphic3d_TransformModeFlags operator|(const Graphic3d_TransformModeFlags theA,
                                              const Graphic3d_TransformModeFlags theB)
{
  return static_cast<Graphic3d_TransformModeFlags>(static_cast<int>(theA) | static_cast<int>(theB));
}

#endif
