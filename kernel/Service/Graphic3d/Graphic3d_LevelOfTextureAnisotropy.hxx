#ifndef Graphic3d_LevelOfTextureAnisotropy_HeaderFile
#define Graphic3d_LevelOfTextureAnisotropy_HeaderFile

//! Anisotropic filtering of textures seen at grazing angles; the graphic
//! driver maps the levels onto what the hardware offers.
enum Graphic3d_LevelOfTextureAnisotropy : int
{
  Graphic3d_LOTA_OFF,
  Graphic3d_LOTA_FAST,
  Graphic3d_LOTA_MIDDLE,
  Graphic3d_LOTA_QUALITY
};

#endif
