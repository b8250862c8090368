#include <OpenGl_ShaderManager.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_TextureSet.hxx>
#include <Standard_NotImplemented.hxx>

OpenGl_ShaderManager::OpenGl_ShaderManager(OpenGl_Context* theContext)
: myContext(theContext),
  myShadingModel(Graphic3d_TOSM_VERTEX),
  myOitDepthFactor(0.0f),
  myToWriteOit(Standard_False)
{
  for (Standard_Size& aRevision : myRevisions)
    aRevision = 1;
}

OpenGl_ShaderManager::~OpenGl_ShaderManager() {}

void OpenGl_ShaderManager::clear()
{
  throw Standard_NotImplemented("OpenGl_ShaderManager::clear");
}

Standard_Boolean OpenGl_ShaderManager::BindFaceProgram(const quorvane::handle<OpenGl_TextureSet>& theTextures, Graphic3d_TypeOfShadingModel theShadingModel, Graphic3d_AlphaMode theAlphaMode, Standard_Boolean theHasVertColor, Standard_Boolean theEnableEnvMap, Standard_Boolean theToDrawMeshEdges)
{
  throw Standard_NotImplemented("OpenGl_ShaderManager::BindFaceProgram");
}

Standard_Boolean OpenGl_ShaderManager::BindLineProgram(const quorvane::handle<OpenGl_TextureSet>& theTextures, Aspect_TypeOfLine theLineType, Graphic3d_TypeOfShadingModel theShadingModel, Graphic3d_AlphaMode theAlphaMode, Standard_Boolean theHasVertColor)
{
  throw Standard_NotImplemented("OpenGl_ShaderManager::BindLineProgram");
}

Standard_Boolean OpenGl_ShaderManager::BindMarkerProgram(const quorvane::handle<OpenGl_TextureSet>& theTextures, Graphic3d_TypeOfShadingModel theShadingModel, Graphic3d_AlphaMode theAlphaMode, Standard_Boolean theHasVertColor)
{
  throw Standard_NotImplemented("OpenGl_ShaderManager::BindMarkerProgram");
}

Standard_Boolean OpenGl_ShaderManager::BindFontProgram()
{
  throw Standard_NotImplemented("OpenGl_ShaderManager::BindFontProgram");
}

Standard_Boolean OpenGl_ShaderManager::BindFboBlitProgram(Standard_Integer theNbSamples, Standard_Boolean theIsFallbackSrgb)
{
  throw Standard_NotImplemented("OpenGl_ShaderManager::BindFboBlitProgram");
}

Standard_Boolean OpenGl_ShaderManager::BindOitCompositingProgram(Standard_Boolean theIsMsaaEnabled)
{
  throw Standard_NotImplemented("OpenGl_ShaderManager::BindOitCompositingProgram");
}

Standard_Boolean OpenGl_ShaderManager::BindStereoProgram(Graphic3d_StereoMode theStereoMode)
{
  throw Standard_NotImplemented("OpenGl_ShaderManager::BindStereoProgram");
}

Standard_Boolean OpenGl_ShaderManager::BindGradientBackgroundProgram()
{
  throw Standard_NotImplemented("OpenGl_ShaderManager::BindGradientBackgroundProgram");
}

Standard_Boolean OpenGl_ShaderManager::BindCubeMapBackgroundProgram()
{
  throw Standard_NotImplemented("OpenGl_ShaderManager::BindCubeMapBackgroundProgram");
}

Standard_Boolean OpenGl_ShaderManager::BindBoundBoxProgram()
{
  throw Standard_NotImplemented("OpenGl_ShaderManager::BindBoundBoxProgram");
}

Standard_Boolean OpenGl_ShaderManager::HasFlatShading() const
{
  throw Standard_NotImplemented("OpenGl_ShaderManager::HasFlatShading");
}

Standard_Boolean OpenGl_ShaderManager::HasMeshEdges() const
{
  throw Standard_NotImplemented("OpenGl_ShaderManager::HasMeshEdges");
}

Standard_Boolean OpenGl_ShaderManager::HasPbr() const
{
  throw Standard_NotImplemented("OpenGl_ShaderManager::HasPbr");
}

Graphic3d_TypeOfShadingModel OpenGl_ShaderManager::ChooseFaceShadingModel(Graphic3d_TypeOfShadingModel theCustomModel, Standard_Boolean theHasNodalNormals) const
{
  throw Standard_NotImplemented("OpenGl_ShaderManager::ChooseFaceShadingModel");
}

void OpenGl_ShaderManager::UpdateLightSourceStateTo(const quorvane::handle<Graphic3d_LightSet>& theLights, Standard_Integer theSpecIBLMapLevels)
{
  throw Standard_NotImplemented("OpenGl_ShaderManager::UpdateLightSourceStateTo");
}

void OpenGl_ShaderManager::UpdateClippingState()
{
  throw Standard_NotImplemented("OpenGl_ShaderManager::UpdateClippingState");
}

void OpenGl_ShaderManager::UpdateProjectionState()
{
  throw Standard_NotImplemented("OpenGl_ShaderManager::UpdateProjectionState");
}

void OpenGl_ShaderManager::UpdateModelWorldState()
{
  throw Standard_NotImplemented("OpenGl_ShaderManager::UpdateModelWorldState");
}

void OpenGl_ShaderManager::UpdateWorldViewState()
{
  throw Standard_NotImplemented("OpenGl_ShaderManager::UpdateWorldViewState");
}

void OpenGl_ShaderManager::UpdateMaterialStateTo(const Graphic3d_MaterialAspect& theFront, const Graphic3d_MaterialAspect& theBack, const Quantity_ColorRGBA& theFrontColor, const Quantity_ColorRGBA& theBackColor, Standard_ShortReal theAlphaCutoff, Standard_Boolean theToDistinguish, Standard_Boolean theToMapTexture)
{
  throw Standard_NotImplemented("OpenGl_ShaderManager::UpdateMaterialStateTo");
}

void OpenGl_ShaderManager::SetWeighedOitState(Standard_Boolean theToEnable, Standard_ShortReal theDepthFactor)
{
  throw Standard_NotImplemented("OpenGl_ShaderManager::SetWeighedOitState");
}

void OpenGl_ShaderManager::PushState(const quorvane::handle<OpenGl_ShaderProgram>& theProgram) const
{
  throw Standard_NotImplemented("OpenGl_ShaderManager::PushState");
}

quorvane::handle<OpenGl_ShaderProgram> OpenGl_ShaderManager::getProgram(Standard_Integer theFamily, Standard_Integer theBits)
{
  throw Standard_NotImplemented("OpenGl_ShaderManager::getProgram");
}

Standard_Boolean OpenGl_ShaderManager::bindProgram(const quorvane::handle<OpenGl_ShaderProgram>& theProgram)
{
  throw Standard_NotImplemented("OpenGl_ShaderManager::bindProgram");
}

