#ifndef Graphic3d_TypeOfTexture_HeaderFile
#define Graphic3d_TypeOfTexture_HeaderFile

//! Dimension of a texture.
enum Graphic3d_TypeOfTexture : int
{
  Graphic3d_TypeOfTexture_1D = 0,
  Graphic3d_TypeOfTexture_2D,
  Graphic3d_TypeOfTexture_3D,
  Graphic3d_TypeOfTexture_CUBEMAP,

  Graphic3d_TOT_1D      = Graphic3d_TypeOfTexture_1D,
  Graphic3d_TOT_2D      = Graphic3d_TypeOfTexture_2D,
  Graphic3d_TOT_CUBEMAP = Graphic3d_TypeOfTexture_CUBEMAP
};

#endif
