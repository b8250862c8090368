#include <OpenGl_TextureSet.hxx>

#include <OpenGl_Context.hxx>

OpenGl_TextureSet::OpenGl_TextureSet(const quorvane::handle<OpenGl_Texture>& theTexture)
: myTextures(0, 0),
  myTextureSetBits(0),
  myHasAlpha(Standard_False)
{
  myTextures.ChangeFirst().Texture = theTexture;
  if (!theTexture.IsNull())
    myTextureSetBits = 1;
}

void OpenGl_TextureSet::Release(OpenGl_Context* theCtx)
{
  for (Standard_Integer anIter = myTextures.Lower(); anIter <= myTextures.Upper(); ++anIter)
  {
    TextureSlot& aSlot = myTextures.ChangeValue(anIter);
    // shared textures belong to the context's resources
    if (!aSlot.Texture.IsNull() && aSlot.Texture->ResourceId().IsEmpty())
      aSlot.Texture->Release(theCtx);
    aSlot.Texture.Nullify();
  }
}
