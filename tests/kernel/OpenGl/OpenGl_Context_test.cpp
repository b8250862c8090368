#include "OpenGl_TestViewer.hxx"

#include <OpenGl_ShaderManager.hxx>
#include <OpenGl_ShaderProgram.hxx>
#include <OpenGl_TextureSet.hxx>

#include <OpenGl_Context.hxx>

#include <gtest/gtest.h>

using namespace OpenGl_TestViewer;

TEST(OpenGl_Context, OwnContextIsCoreProfileOfAtLeast33)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  const quorvane::handle<OpenGl_Context>& aCtx = aViewer.Driver->GetSharedContext();
  EXPECT_TRUE(aCtx->IsGlGreaterEqual(3, 3));
  EXPECT_TRUE(aCtx->IsCoreProfile());
  EXPECT_TRUE(aCtx->IsOwnContext());
  EXPECT_TRUE(aCtx->IsCurrent());
}

TEST(OpenGl_Context, LimitsAreTheContextsOwn)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  const quorvane::handle<OpenGl_Context>& aCtx = aViewer.Driver->GetSharedContext();
  const OpenGl_GlFunctions* aFuncs = aCtx->Functions(3, 3);
  ASSERT_NE(aFuncs, nullptr);
  GLint aMaxSamples = 0, aMaxTexture = 0, aMaxUnits = 0;
  aFuncs->glGetIntegerv(0x8D57 /*GL_MAX_SAMPLES*/, &aMaxSamples);
  aFuncs->glGetIntegerv(0x0D33 /*GL_MAX_TEXTURE_SIZE*/, &aMaxTexture);
  aFuncs->glGetIntegerv(0x8B4D /*GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS*/, &aMaxUnits);

  const quorvane::handle<OpenGl_GraphicDriver>& aDriver = aViewer.Driver;
  EXPECT_EQ(aDriver->InquireLimit(Graphic3d_TypeOfLimit_MaxMsaa), aMaxSamples);
  EXPECT_EQ(aDriver->InquireLimit(Graphic3d_TypeOfLimit_MaxTextureSize), aMaxTexture);
  EXPECT_EQ(aDriver->InquireLimit(Graphic3d_TypeOfLimit_MaxCombinedTextureUnits), aMaxUnits);
  EXPECT_GT(aDriver->InquireLimit(Graphic3d_TypeOfLimit_MaxViewDumpSizeX), 0);
  EXPECT_LE(aDriver->InquireLimit(Graphic3d_TypeOfLimit_MaxViewDumpSizeX), aMaxTexture);
  // the programs of these capabilities build in a 3.3 core context
  EXPECT_EQ(aDriver->InquireLimit(Graphic3d_TypeOfLimit_HasFlatShading), 1);
  EXPECT_EQ(aDriver->InquireLimit(Graphic3d_TypeOfLimit_HasMeshEdges), 1);
  EXPECT_EQ(aDriver->InquireLimit(Graphic3d_TypeOfLimit_HasPBR), 1);
  EXPECT_EQ(aDriver->InquireLimit(Graphic3d_TypeOfLimit_HasBlendedOit), 1);
  EXPECT_EQ(aDriver->InquireLimit(Graphic3d_TypeOfLimit_HasRayTracing), 0);
  EXPECT_EQ(aDriver->InquireLimit(Graphic3d_TypeOfLimit_HasRayTracingTextures), 0);
  EXPECT_EQ(aDriver->InquireLimit(Graphic3d_TypeOfLimit_MaxNbLights), 8);
  EXPECT_EQ(aDriver->InquireLimit(Graphic3d_TypeOfLimit_MaxNbClipPlanes), 8);
}

TEST(OpenGl_Context, DriverWithoutContextAnswersTheLimitsOfDataOnly)
{
  quorvane::handle<OpenGl_GraphicDriver> aDriver = new OpenGl_GraphicDriver(quorvane::handle<Aspect_DisplayConnection>(), Standard_False);
  EXPECT_EQ(aDriver->InquireLimit(Graphic3d_TypeOfLimit_MaxNbLights), 8);
  EXPECT_EQ(aDriver->InquireLimit(Graphic3d_TypeOfLimit_MaxNbViews), 10000);
  EXPECT_EQ(aDriver->InquireLimit(Graphic3d_TypeOfLimit_MaxTextureSize), 0);
  EXPECT_EQ(aDriver->InquireLimit(Graphic3d_TypeOfLimit_MaxMsaa), 0);
  EXPECT_EQ(aDriver->InquireLimit(Graphic3d_TypeOfLimit_HasFlatShading), 0);
}

TEST(OpenGl_Context, DiagnosticInformationHasTheKeysOfEachGroup)
{
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  const struct
  {
    Standard_Integer Flags;
    const char* Keys[5];
  } THE_GROUPS[] = {
    { 1, { "GLvendor", "GLdevice", "GLversion", "GLSLversion", "GLprofile" } },
    { 2, { "GLextensions", nullptr } },
    { 4, { "Max texture size", "Max FBO dump size", "Max MSAA samples", "Max lights", "Max clip planes" } },
    { 8, { "GPU memory", nullptr } },
    { 16, { "ResolutionRatio", nullptr } },
  };
  for (const auto& aGroup : THE_GROUPS)
  {
    TColStd_IndexedDataMapOfStringString aDict;
    aViewer.View->DiagnosticInformation(aDict, aGroup.Flags);
    for (const char* aKey : aGroup.Keys)
    {
      if (aKey != nullptr)
        EXPECT_TRUE(aDict.Contains(aKey)) << aKey;
    }
  }
  TColStd_IndexedDataMapOfStringString aDict;
  aViewer.View->DiagnosticInformation(aDict, 1);
  EXPECT_EQ(TCollection_AsciiString(aDict.FindFromKey("GLprofile")), "core");
  EXPECT_FALSE(aDict.Contains("GLextensions"));
}

TEST(OpenGl_Context, EveryBuiltInProgramBuilds)
{
  quorvane::handle<MessageCollector> aMsgs = MessageCollector::Start();
  Viewer aViewer;
  ASSERT_TRUE(aViewer.IsValid());
  const quorvane::handle<OpenGl_ShaderManager>& aManager = aViewer.Driver->GetSharedContext()->ShaderManager();
  const quorvane::handle<OpenGl_TextureSet> aNoTextures;
  const Graphic3d_TypeOfShadingModel THE_MODELS[] = { Graphic3d_TOSM_UNLIT, Graphic3d_TOSM_FACET, Graphic3d_TOSM_VERTEX,
                                                      Graphic3d_TOSM_FRAGMENT, Graphic3d_TOSM_PBR, Graphic3d_TOSM_PBR_FACET };
  for (Graphic3d_TypeOfShadingModel aModel : THE_MODELS)
  {
    for (int aVariant = 0; aVariant < 8; ++aVariant)
    {
      EXPECT_TRUE(aManager->BindFaceProgram(aNoTextures, aModel, (aVariant & 1) ? Graphic3d_AlphaMode_Mask : Graphic3d_AlphaMode_Blend,
                                            (aVariant & 2) != 0, Standard_True, (aVariant & 4) != 0))
        << "model " << int(aModel) << ", variant " << aVariant;
    }
  }
  EXPECT_TRUE(aManager->BindLineProgram(aNoTextures, Aspect_TOL_DASH, Graphic3d_TOSM_UNLIT, Graphic3d_AlphaMode_Opaque, Standard_True));
  EXPECT_TRUE(aManager->BindMarkerProgram(aNoTextures, Graphic3d_TOSM_UNLIT, Graphic3d_AlphaMode_Opaque, Standard_False));
  EXPECT_TRUE(aManager->BindFontProgram());
  EXPECT_TRUE(aManager->BindFboBlitProgram(0, Standard_False));
  EXPECT_TRUE(aManager->BindFboBlitProgram(4, Standard_True));
  EXPECT_TRUE(aManager->BindOitCompositingProgram(Standard_False));
  EXPECT_TRUE(aManager->BindOitCompositingProgram(Standard_True));
  EXPECT_TRUE(aManager->BindStereoProgram(Graphic3d_StereoMode_Anaglyph));
  EXPECT_TRUE(aManager->BindGradientBackgroundProgram());
  EXPECT_TRUE(aManager->BindCubeMapBackgroundProgram());
  EXPECT_TRUE(aManager->BindBoundBoxProgram());
  aViewer.Driver->GetSharedContext()->BindProgram(quorvane::handle<OpenGl_ShaderProgram>());
  aMsgs->Stop();
  for (const MessageCollector::Entry& anEntry : aMsgs->Entries())
    EXPECT_LT(anEntry.Gravity, Message_Warning) << anEntry.Text;
}
