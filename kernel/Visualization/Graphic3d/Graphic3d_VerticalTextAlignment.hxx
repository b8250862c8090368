#ifndef Graphic3d_VerticalTextAlignment_HeaderFile
#define Graphic3d_VerticalTextAlignment_HeaderFile

enum Graphic3d_VerticalTextAlignment : int
{
  Graphic3d_VTA_BOTTOM = 0,
  Graphic3d_VTA_CENTER,
  Graphic3d_VTA_TOP,
  Graphic3d_VTA_TOPFIRSTLINE //!< the top of the first line rather than of the block
};

#endif
