#ifndef Graphic3d_BufferType_HeaderFile
#define Graphic3d_BufferType_HeaderFile

//! Buffers a view can be dumped from.
enum Graphic3d_BufferType : int
{
  Graphic3d_BT_RGB = 0,              //!< colour, 3 channels
  Graphic3d_BT_RGBA,                 //!< colour with alpha
  Graphic3d_BT_Depth,                //!< depth, one float per pixel in 0..1
  Graphic3d_BT_RGB_RayTraceHdrLeft,  //!< unused: this driver does not ray-trace
  Graphic3d_BT_Red,                  //!< the red channel alone
  Graphic3d_BT_ShadowMap             //!< depth of the first shadow map
};

#endif
