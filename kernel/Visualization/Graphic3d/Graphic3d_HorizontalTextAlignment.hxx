#ifndef Graphic3d_HorizontalTextAlignment_HeaderFile
#define Graphic3d_HorizontalTextAlignment_HeaderFile

enum Graphic3d_HorizontalTextAlignment : int
{
  Graphic3d_HTA_LEFT = 0,
  Graphic3d_HTA_CENTER,
  Graphic3d_HTA_RIGHT
};

#endif
