#ifndef Graphic3d_Texture2D_HeaderFile
#define Graphic3d_Texture2D_HeaderFile

#include <Graphic3d_TextureMap.hxx>

//! A two-dimensional texture with the default parameters.
class Graphic3d_Texture2D : public Graphic3d_TextureMap
{
public:
  //! A texture of the picture file theFileName.
  Graphic3d_Texture2D(const TCollection_AsciiString& theFileName)
  : Graphic3d_TextureMap(theFileName, Graphic3d_TypeOfTexture_2D) {}

  //! A texture of thePixMap (shared, not copied).
  Graphic3d_Texture2D(const quorvane::handle<Image_PixMap>& thePixMap)
  : Graphic3d_TextureMap(thePixMap, Graphic3d_TypeOfTexture_2D) {}

  QRV_DEFINE_RTTI(Graphic3d_Texture2D, Graphic3d_TextureMap)
};

#endif
