#ifndef Graphic3d_CubeMapSide_HeaderFile
#define Graphic3d_CubeMapSide_HeaderFile

//! The six sides of a cube map, in upload order.
enum Graphic3d_CubeMapSide : int
{
  Graphic3d_CMS_POS_X,
  Graphic3d_CMS_NEG_X,
  Graphic3d_CMS_POS_Y,
  Graphic3d_CMS_NEG_Y,
  Graphic3d_CMS_POS_Z,
  Graphic3d_CMS_NEG_Z
};

#endif
