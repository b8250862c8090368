#ifndef Graphic3d_RenderingMode_HeaderFile
#define Graphic3d_RenderingMode_HeaderFile

enum Graphic3d_RenderingMode : int
{
  Graphic3d_RM_RASTERIZATION = 0,
  Graphic3d_RM_RAYTRACING
};

#endif
