#ifndef Graphic3d_TextureMap_HeaderFile
#define Graphic3d_TextureMap_HeaderFile

#include <Graphic3d_TextureRoot.hxx>

//! A texture mapped onto surfaces, with shortcuts to its most used parameters.
class Graphic3d_TextureMap : public Graphic3d_TextureRoot
{
public:
  //! Multiplies the texture colour by the material colour.
  void EnableModulate() { myParams->SetModulate(true); }
  void DisableModulate() { myParams->SetModulate(false); }
  bool IsModulate() const { return myParams->IsModulate(); }

  //! Repeats the texture outside 0..1 instead of clamping it.
  void EnableRepeat() { myParams->SetRepeat(true); }
  void DisableRepeat() { myParams->SetRepeat(false); }
  bool IsRepeat() const { return myParams->IsRepeat(); }

  //! Bilinear filtering (kept trilinear when it already is), or nearest texel.
  void EnableSmooth();
  void DisableSmooth() { myParams->SetFilter(Graphic3d_TOTF_NEAREST); }
  bool IsSmoothed() const { return myParams->Filter() != Graphic3d_TOTF_NEAREST; }

  Graphic3d_LevelOfTextureAnisotropy AnisoFilter() const { return myParams->AnisoFilter(); }
  void SetAnisoFilter(const Graphic3d_LevelOfTextureAnisotropy theLevel) { myParams->SetAnisoFilter(theLevel); }

  QRV_DEFINE_RTTI(Graphic3d_TextureMap, Graphic3d_TextureRoot)

protected:
  Graphic3d_TextureMap(const TCollection_AsciiString& theFileName, const Graphic3d_TypeOfTexture theType)
  : Graphic3d_TextureRoot(theFileName, theType) {}
  Graphic3d_TextureMap(const quorvane::handle<Image_PixMap>& thePixMap, const Graphic3d_TypeOfTexture theType)
  : Graphic3d_TextureRoot(thePixMap, theType) {}
};

#endif
