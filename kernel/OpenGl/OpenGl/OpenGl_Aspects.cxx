#include <OpenGl_Aspects.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_TextureSet.hxx>
#include <OpenGl_Workspace.hxx>
#include <Standard_NotImplemented.hxx>

OpenGl_Aspects::OpenGl_Aspects()
: myAspect(new Graphic3d_Aspects()),
  myShadingModel(Graphic3d_TOSM_DEFAULT),
  myIsTexturesValid(Standard_False),
  myIsSpriteValid(Standard_False)
{
}

OpenGl_Aspects::OpenGl_Aspects(const quorvane::handle<Graphic3d_Aspects>& theAspect)
: myAspect(theAspect),
  myShadingModel(theAspect.IsNull() ? Graphic3d_TOSM_DEFAULT : theAspect->ShadingModel()),
  myIsTexturesValid(Standard_False),
  myIsSpriteValid(Standard_False)
{
}

OpenGl_Aspects::~OpenGl_Aspects() {}

void OpenGl_Aspects::SetAspect(const quorvane::handle<Graphic3d_Aspects>& theAspect)
{
  throw Standard_NotImplemented("OpenGl_Aspects::SetAspect");
}

const quorvane::handle<OpenGl_TextureSet>& OpenGl_Aspects::TextureSet(const quorvane::handle<OpenGl_Context>& theCtx, Standard_Boolean theToHighlight) const
{
  throw Standard_NotImplemented("OpenGl_Aspects::TextureSet");
}

const quorvane::handle<OpenGl_TextureSet>& OpenGl_Aspects::SpriteRes(const quorvane::handle<OpenGl_Context>& theCtx, Standard_Boolean theIsAlphaSprite) const
{
  throw Standard_NotImplemented("OpenGl_Aspects::SpriteRes");
}

Standard_ShortReal OpenGl_Aspects::MarkerSize() const
{
  throw Standard_NotImplemented("OpenGl_Aspects::MarkerSize");
}

void OpenGl_Aspects::Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const
{
  throw Standard_NotImplemented("OpenGl_Aspects::Render");
}

void OpenGl_Aspects::Release(OpenGl_Context* theContext)
{
  throw Standard_NotImplemented("OpenGl_Aspects::Release");
}

void OpenGl_Aspects::SynchronizeAspects()
{
  throw Standard_NotImplemented("OpenGl_Aspects::SynchronizeAspects");
}

