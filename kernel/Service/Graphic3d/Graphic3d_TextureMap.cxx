#include <Graphic3d_TextureMap.hxx>

void Graphic3d_TextureMap::EnableSmooth()
{
  if (myParams->Filter() == Graphic3d_TOTF_NEAREST)
    myParams->SetFilter(Graphic3d_TOTF_BILINEAR);
}
