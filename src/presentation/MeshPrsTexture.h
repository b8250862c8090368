#ifndef MeshPrsTexture_HeaderFile
#define MeshPrsTexture_HeaderFile

#include <Graphic3d_Texture2D.hxx>

//! The colour-scale texture; its own type lets drawers recognise it among material textures.
class MeshPrsTexture : public Graphic3d_Texture2D
{
public:
  explicit MeshPrsTexture(const quorvane::handle<Image_PixMap>& thePixMap) : Graphic3d_Texture2D(thePixMap) {}

  QRV_DEFINE_RTTI(MeshPrsTexture, Graphic3d_Texture2D)
};

#endif
