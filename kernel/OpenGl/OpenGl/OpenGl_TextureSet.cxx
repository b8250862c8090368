#include <OpenGl_TextureSet.hxx>

#include <OpenGl_Context.hxx>
#include <Standard_NotImplemented.hxx>

OpenGl_TextureSet::OpenGl_TextureSet(const quorvane::handle<OpenGl_Texture>& theTexture)
: myTextures(0, 0),
  myTextureSetBits(0),
  myHasAlpha(Standard_False)
{
  myTextures.ChangeFirst().Texture = theTexture;
}

void OpenGl_TextureSet::Release(OpenGl_Context* theCtx)
{
  throw Standard_NotImplemented("OpenGl_TextureSet::Release");
}

