#ifndef Graphic3d_Texture1D_HeaderFile
#define Graphic3d_Texture1D_HeaderFile

#include <Graphic3d_TextureMap.hxx>

//! Base of one-dimensional textures (colour ramps): the first row of the image is used.
class Graphic3d_Texture1D : public Graphic3d_TextureMap
{
public:
  QRV_DEFINE_RTTI(Graphic3d_Texture1D, Graphic3d_TextureMap)

protected:
  Graphic3d_Texture1D(const TCollection_AsciiString& theFileName)
  : Graphic3d_TextureMap(theFileName, Graphic3d_TypeOfTexture_1D) {}
  Graphic3d_Texture1D(const quorvane::handle<Image_PixMap>& thePixMap)
  : Graphic3d_TextureMap(thePixMap, Graphic3d_TypeOfTexture_1D) {}
};

#endif
