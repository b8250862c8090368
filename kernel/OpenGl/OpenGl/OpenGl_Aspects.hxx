#ifndef OpenGl_Aspects_HeaderFile
#define OpenGl_Aspects_HeaderFile

#include <Graphic3d_Aspects.hxx>
#include <OpenGl_Element.hxx>

class OpenGl_Context;
class OpenGl_Texture;
class OpenGl_TextureSet;

//! The driver's side of a Graphic3d_Aspects: as an element of a group it
//! makes the aspect current in the workspace for what follows; it also
//! keeps the GL objects the aspect needs (its textures, the sprite of its
//! marker, the hatch pattern), made in the context on first use and made
//! again when the aspect's data changes.
class OpenGl_Aspects : public OpenGl_Element
{
public:
  //! Default aspects (Graphic3d_Aspects defaults).
  OpenGl_Aspects();
  explicit OpenGl_Aspects(const quorvane::handle<Graphic3d_Aspects>& theAspect);
  ~OpenGl_Aspects() override;

  const quorvane::handle<Graphic3d_Aspects>& Aspect() const { return myAspect; }
  //! Takes another aspect object; the GL objects follow at the next use.
  void SetAspect(const quorvane::handle<Graphic3d_Aspects>& theAspect);

  //! The aspect's shading model, unlit when the aspect forces it.
  Graphic3d_TypeOfShadingModel ShadingModel() const { return myShadingModel; }
  //! Draws unlit whatever the aspect says (markers, lines of highlight boxes).
  void SetNoLighting() { myShadingModel = Graphic3d_TOSM_UNLIT; }

  //! The textures of the aspect, uploaded in the context (null without
  //! textures or when mapping is off). A texture beyond the context's size
  //! limit is scaled down; one that fails to load is left out with a message.
  const quorvane::handle<OpenGl_TextureSet>& TextureSet(const quorvane::handle<OpenGl_Context>& theCtx,
                                                        Standard_Boolean theToHighlight = Standard_False) const;
  //! The marker sprite (the built-in marker type at its scale, or the
  //! marker image), null for point markers drawn without a sprite.
  const quorvane::handle<OpenGl_TextureSet>& SpriteRes(const quorvane::handle<OpenGl_Context>& theCtx,
                                                       Standard_Boolean theIsAlphaSprite) const;
  //! Marker size in pixels.
  Standard_ShortReal MarkerSize() const;
  //! The 32 x 32 pattern of a hatched interior, null for other interior styles.
  const quorvane::handle<OpenGl_Texture>& HatchTexture(const quorvane::handle<OpenGl_Context>& theCtx) const;

  //! Makes these aspects the workspace's current ones.
  void Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const override;
  void Release(OpenGl_Context* theContext) override;
  //! The aspect changed in place: textures, sprite and hatch are checked again at the next use.
  void SynchronizeAspects() override;

private:
  quorvane::handle<Graphic3d_Aspects> myAspect;
  Graphic3d_TypeOfShadingModel myShadingModel;
  mutable quorvane::handle<OpenGl_TextureSet> myTextures[2]; //!< normal and highlighted
  mutable quorvane::handle<OpenGl_TextureSet> mySprite;
  mutable quorvane::handle<OpenGl_TextureSet> mySpriteA;     //!< the sprite as an alpha mask
  mutable quorvane::handle<OpenGl_Texture> myHatch;
  mutable Standard_Boolean myIsTexturesValid;
  mutable Standard_Boolean myIsSpriteValid;
  mutable Standard_Boolean myIsHatchValid;
};

#endif
