#include <Graphic3d_CubeMap.hxx>

Graphic3d_CubeMap::Graphic3d_CubeMap(const TCollection_AsciiString& theFileName)
: Graphic3d_TextureMap(theFileName, Graphic3d_TypeOfTexture_CUBEMAP),
  myCurrentSide(Graphic3d_CMS_POS_X),
  myEndIsReached(false),
  myZIsInverted(false)
{
}

Graphic3d_CubeMap::Graphic3d_CubeMap(const quorvane::handle<Image_PixMap>& thePixMap)
: Graphic3d_TextureMap(thePixMap, Graphic3d_TypeOfTexture_CUBEMAP),
  myCurrentSide(Graphic3d_CMS_POS_X),
  myEndIsReached(false),
  myZIsInverted(false)
{
}

void Graphic3d_CubeMap::Next()
{
  if (myEndIsReached)
    return;
  if (myCurrentSide == Graphic3d_CMS_NEG_Z)
    myEndIsReached = true;
  else
    myCurrentSide = Graphic3d_CubeMapSide(myCurrentSide + 1);
}
