#ifndef OpenGl_TextureSet_HeaderFile
#define OpenGl_TextureSet_HeaderFile

#include <NCollection_Array1.hxx>
#include <OpenGl_Texture.hxx>

//! The textures an aspect binds, each with the unit it goes to (base
//! colour 0, emissive 1, occlusion 2, normal 3, metallic-roughness 4), and
//! what they hold for the programs: whether one carries alpha, whether the
//! set has a normal map and which PBR units are bound.
class OpenGl_TextureSet : public Standard_Transient
{
  QRV_DEFINE_RTTI(OpenGl_TextureSet, Standard_Transient)
public:
  //! One slot.
  struct TextureSlot
  {
    quorvane::handle<OpenGl_Texture> Texture;
    Graphic3d_TextureUnit Unit;
    TextureSlot() : Unit(Graphic3d_TextureUnit_0) {}
  };

  OpenGl_TextureSet() : myTextures(0, -1), myTextureSetBits(0), myHasAlpha(Standard_False) {}
  explicit OpenGl_TextureSet(Standard_Integer theNbTextures)
  : myTextures(0, theNbTextures - 1), myTextureSetBits(0), myHasAlpha(Standard_False)
  {
  }
  //! A set of one texture in unit 0.
  explicit OpenGl_TextureSet(const quorvane::handle<OpenGl_Texture>& theTexture);

  Standard_Boolean IsEmpty() const { return myTextures.IsEmpty(); }
  Standard_Integer Size() const { return myTextures.Length(); }
  Standard_Integer Lower() const { return myTextures.Lower(); }
  Standard_Integer Upper() const { return myTextures.Upper(); }
  const TextureSlot& Value(Standard_Integer theIndex) const { return myTextures.Value(theIndex); }
  TextureSlot& ChangeValue(Standard_Integer theIndex) { return myTextures.ChangeValue(theIndex); }
  const quorvane::handle<OpenGl_Texture>& First() const { return myTextures.First().Texture; }

  //! Bits of the units holding a texture (1 << unit), read by the programs.
  Standard_Integer TextureSetBits() const { return myTextureSetBits; }
  Standard_Integer& ChangeTextureSetBits() { return myTextureSetBits; }
  //! Whether the base colour texture has an alpha channel (blending needed).
  Standard_Boolean HasAlpha() const { return myHasAlpha; }
  void SetHasAlpha(Standard_Boolean theHasAlpha) { myHasAlpha = theHasAlpha; }

  //! Releases the textures owned by the set (shared ones stay in the context).
  void Release(OpenGl_Context* theCtx);

private:
  NCollection_Array1<TextureSlot> myTextures;
  Standard_Integer myTextureSetBits;
  Standard_Boolean myHasAlpha;
};

#endif
