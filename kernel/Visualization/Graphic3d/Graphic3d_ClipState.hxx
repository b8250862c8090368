#ifndef Graphic3d_ClipState_HeaderFile
#define Graphic3d_ClipState_HeaderFile

//! Where a point or a box lies against clipping planes.
enum Graphic3d_ClipState : int
{
  Graphic3d_ClipState_Out, //!< clipped away entirely
  Graphic3d_ClipState_In,  //!< kept entirely
  Graphic3d_ClipState_On   //!< cut by a plane
};

#endif
