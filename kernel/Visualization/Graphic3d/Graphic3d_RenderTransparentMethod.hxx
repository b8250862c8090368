#ifndef Graphic3d_RenderTransparentMethod_HeaderFile
#define Graphic3d_RenderTransparentMethod_HeaderFile

//! How transparent primitives are blended.
enum Graphic3d_RenderTransparentMethod : int
{
  Graphic3d_RTM_BLEND_UNORDERED = 0, //!< plain blending in drawing order
  Graphic3d_RTM_BLEND_OIT,           //!< weighted order-independent blending
  Graphic3d_RTM_DEPTH_PEELING_OIT    //!< depth peeling
};

#endif
