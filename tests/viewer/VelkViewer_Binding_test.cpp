// Binding of the viewer (offscreen on llvmpipe, no display), its OpenGL
// state handling, error reporting and capability queries.

#include "VelkViewer_TestTools.h"

#include <VelkTrihedron.h>
#include <VelkViewCube.h>
#include <VelkViewer_detail.h>

#include <Aspect_NeutralWindow.hxx>
#include <Image_PixMap.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <OpenGl_Texture.hxx>
#include <Prs3d_DatumAspect.hxx>
#include <V3d_View.hxx>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <vector>

using VelkViewer_TestTools::ScopedCollector;
using OffscreenViewer = VelkViewer_TestTools::OffscreenViewer;

namespace
{
  //! A driver that claims the ray-tracing limits it is given, for the hardware bits.
  class RaytracingDriver : public OpenGl_GraphicDriver
  {
  public:
    RaytracingDriver(int theRayTracing, int theTextures)
    : OpenGl_GraphicDriver(quorvane::handle<Aspect_DisplayConnection>(), Standard_False),
      myRayTracing(theRayTracing),
      myTextures(theTextures)
    {
    }
    Standard_Integer InquireLimit(Graphic3d_TypeOfLimit theType) const override
    {
      if (theType == Graphic3d_TypeOfLimit_HasRayTracing)
        return myRayTracing;
      if (theType == Graphic3d_TypeOfLimit_HasRayTracingTextures)
        return myTextures;
      return OpenGl_GraphicDriver::InquireLimit(theType);
    }

  private:
    int myRayTracing;
    int myTextures;
  };

} // namespace

TEST(VelkViewer, FormatGlError)
{
  const struct
  {
    unsigned int Code;
    const char* Text;
  } aCases[] = {{0, "GL_NO_ERROR"},
                {1280, "GL_INVALID_ENUM"},
                {1281, "GL_INVALID_VALUE"},
                {1282, "GL_INVALID_OPERATION"},
                {1283, "GL_STACK_OVERFLOW"},
                {1284, "GL_STACK_UNDERFLOW"},
                {1285, "GL_OUT_OF_MEMORY"},
                {1286, "GL_INVALID_FRAMEBUFFER_OPERATION"},
                {7, "GL ERROR #7"},
                {1287, "GL ERROR #1287"}};
  for (const auto& aCase : aCases)
    EXPECT_STREQ(aCase.Text, formatGlError(aCase.Code).ToCString()) << aCase.Code;
}

TEST(VelkViewer, GlErrorsReportedOncePerCodeAndBounded)
{
  const struct
  {
    const char* Name;
    std::vector<unsigned int> Reads; // the last one repeats for ever
    unsigned int Returned;
    int NbMessages;
  } aCases[] = {
    {"no error", {0}, 0, 0},
    {"one error, then none", {1282, 0}, 0, 1},
    {"two errors, then none", {1280, 1281, 0}, 0, 2},
    {"the same error for ever", {1285}, 1285, 1},
    {"changing errors for ever", {1280, 1281, 1280, 1281, 1280, 1281, 1280, 1281, 1280, 1281, 1280, 1281, 1280, 1281,
                                  1280, 1281, 1280, 1281, 1280, 1281, 1280, 1281, 1280, 1281, 1280, 1281, 1280},
     1281, VelkViewer_detail::THE_MAX_GL_ERROR_READS},
  };
  for (const auto& aCase : aCases)
  {
    ScopedCollector aMessages;
    size_t aNext = 0;
    int aNbReads = 0;
    const unsigned int aLast = VelkViewer_detail::ReportGlErrors([&]() {
      ++aNbReads;
      const unsigned int aCode = aCase.Reads[std::min(aNext, aCase.Reads.size() - 1)];
      ++aNext;
      return aCode;
    });
    EXPECT_EQ(aCase.Returned, aLast) << aCase.Name;
    EXPECT_EQ(aCase.NbMessages, aMessages->Count("Unhandled ")) << aCase.Name;
    EXPECT_LE(aNbReads, VelkViewer_detail::THE_MAX_GL_ERROR_READS) << aCase.Name;
  }
}

TEST(VelkViewer, ConstructionBuildsSharedObjectsUnbound)
{
  std::unique_ptr<VelkViewer> aViewer;
  VELK_VIEWER_OR_SKIP(aViewer.reset(new VelkViewer()));
  EXPECT_TRUE(aViewer->Viewer().IsNull());
  EXPECT_TRUE(aViewer->View().IsNull());
  EXPECT_TRUE(aViewer->Context().IsNull());

  // one text aspect for the cube's axes, the trihedron's labels and the frame statistics
  const quorvane::handle<Prs3d_TextAspect>& aText = aViewer->IndicatorTextAspect();
  EXPECT_EQ(aText, aViewer->getViewCube()->Attributes()->DatumAspect()->TextAspect(Prs3d_DatumParts_XAxis));
  EXPECT_EQ(aText, aViewer->getTrihedron()->LabelAspect(Prs3d_DatumParts_ZAxis));
  EXPECT_EQ(aText->Aspect(), aViewer->DefaultStyle()->RenderingParams().StatsTextAspect);
  EXPECT_EQ(12, aViewer->DefaultStyle()->RenderingParams().StatsTextHeight);
  EXPECT_STREQ("Courier", aText->Aspect()->Font().ToCString());

  // both directional lights point along +Y at angles (0, 0); the ambient one is 0.7 of white in linear terms
  EXPECT_TRUE(aViewer->KeyLight()->Direction().IsEqual(gp_Dir(0, 1, 0), 1e-9));
  EXPECT_TRUE(aViewer->PbrKeyLight()->Direction().IsEqual(gp_Dir(0, 1, 0), 1e-9));
  EXPECT_NEAR(Quantity_Color::Convert_sRGB_To_LinearRGB(0.7), aViewer->AmbientLight()->Intensity(), 1e-6);
  EXPECT_EQ(2, aViewer->RasterLights()->Lights.Extent());
  EXPECT_TRUE(aViewer->PbrLights()->Lights.Contains(aViewer->AmbientLight()));
  EXPECT_EQ(2, aViewer->LayerLights()->Extent());

  // without a window nothing converts
  EXPECT_EQ(Graphic3d_Vec2i(7, 9), aViewer->convertPointToBacking(Graphic3d_Vec2i(7, 9)));
  EXPECT_FALSE(aViewer->IsGlGreaterEqual(1, 0));
  EXPECT_TRUE(aViewer->SharedOpenGlContext().IsNull());
  EXPECT_TRUE(aViewer->FrameStats().IsNull());
}

TEST(VelkViewer, LightAnglesTurnBothDirectionalLights)
{
  std::unique_ptr<VelkViewer> aViewer;
  VELK_VIEWER_OR_SKIP(aViewer.reset(new VelkViewer()));
  const struct
  {
    float Theta, Phi;
    gp_Dir Expected;
  } aCases[] = {{0.0f, 0.0f, gp_Dir(0, 1, 0)}, {0.0f, 90.0f, gp_Dir(-1, 0, 0)}, {90.0f, 0.0f, gp_Dir(0, 0, 1)},
                {-45.0f, 0.0f, gp_Dir(0, 1, -1)}};
  for (const auto& aCase : aCases)
  {
    aViewer->setLightAngles(aCase.Theta, aCase.Phi);
    EXPECT_TRUE(aViewer->KeyLight()->Direction().IsEqual(aCase.Expected, 1e-6)) << aCase.Theta << " " << aCase.Phi;
    EXPECT_TRUE(aViewer->PbrKeyLight()->Direction().IsEqual(aCase.Expected, 1e-6)) << aCase.Theta << " " << aCase.Phi;
  }
}

TEST(VelkViewer, SyncWithoutWindowReportsMissingContext)
{
  std::unique_ptr<VelkViewer> aViewer;
  VELK_VIEWER_OR_SKIP(aViewer.reset(new VelkViewer()));
  ScopedCollector aMessages;
  for (int aFrame = 1; aFrame <= 2; ++aFrame)
  {
    aViewer->syncViewer(nullptr, Graphic3d_Vec2i(0, 0), Graphic3d_Vec2i(640, 480));
    EXPECT_TRUE(aViewer->Viewer().IsNull());
    EXPECT_TRUE(aViewer->View().IsNull());
    // every synchronisation tries again
    EXPECT_EQ(aFrame, aMessages->Count("Error: No active OpenGL context!"));
  }
  EXPECT_EQ(2, aMessages.CountGravity(Message_Fail));
}

TEST(VelkViewer, OffscreenRefusesEmptySize)
{
  std::unique_ptr<VelkViewer> aViewer;
  VELK_VIEWER_OR_SKIP(aViewer.reset(new VelkViewer()));
  for (const Graphic3d_Vec2i aSize : {Graphic3d_Vec2i(0, 240), Graphic3d_Vec2i(320, 0), Graphic3d_Vec2i(-5, 10)})
  {
    ScopedCollector aMessages;
    EXPECT_FALSE(aViewer->initOffscreenViewer(aSize));
    EXPECT_TRUE(aViewer->Viewer().IsNull());
    EXPECT_EQ(1, aMessages.CountGravity(Message_Fail));
  }
}

TEST_F(OffscreenViewer, BindsViewContextAndCapabilities)
{
  EXPECT_FALSE(myViewer->Viewer().IsNull());
  EXPECT_FALSE(quorvane::handle<VelkView>::DownCast(myViewer->View()).IsNull());
  EXPECT_FALSE(myViewer->Context().IsNull());
  EXPECT_EQ(Graphic3d_Vec2i(320, 240), myViewer->ViewSize());
  EXPECT_TRUE(myViewer->View()->Window()->IsVirtual());
  EXPECT_FALSE(myViewer->FrameStats().IsNull());

  // the information text: GL and GLSL versions on one line, no resolution ratio
  const std::string anInfo = myViewer->GlInfo().ToCString();
  EXPECT_NE(std::string::npos, anInfo.find("GLversion: ")) << anInfo;
  EXPECT_NE(std::string::npos, anInfo.find(" [GLSL: ")) << anInfo;
  EXPECT_EQ(std::string::npos, anInfo.find("GLSLversion")) << anInfo;
  EXPECT_EQ(std::string::npos, anInfo.find("ResolutionRatio")) << anInfo;
  EXPECT_NE(std::string::npos, anInfo.find("Display scale: 1")) << anInfo;
  EXPECT_FALSE(myViewer->IsGpuIntel());

  // capabilities as the driver reports them
  const quorvane::handle<Graphic3d_GraphicDriver>& aDriver = myViewer->Viewer()->Driver();
  EXPECT_EQ(aDriver->InquireLimit(Graphic3d_TypeOfLimit_HasMeshEdges) == 1, myViewer->DefaultStyle()->IsMeshEdgesAvailable());
  EXPECT_EQ(aDriver->InquireLimit(Graphic3d_TypeOfLimit_HasFlatShading) == 1,
            myViewer->DefaultStyle()->IsFlatShadingAvailable());
  EXPECT_EQ(myViewer->SharedOpenGlContext()->MaxMsaaSamples(), myViewer->MaxMsaaSamples());
  const TColStd_PackedMapOfInteger& aFormats = myViewer->DefaultStyle()->TextureFormats()->Map();
  EXPECT_EQ(8, aFormats.Extent());
  for (int aFormat = Image_Format_Gray; aFormat <= Image_Format_BGRA; ++aFormat)
    EXPECT_TRUE(aFormats.Contains(aFormat)) << aFormat;
  // our driver rasterizes only: no ray-tracing bits, so a view asked to ray-trace falls back
  EXPECT_EQ(0, myViewer->HardwareRaytraceFeatures());

  // the context's settings
  EXPECT_EQ(myViewer->DynamicHighlightStyle(), myViewer->Context()->HighlightStyle(Prs3d_TypeOfHighlight_Dynamic));
  EXPECT_EQ(myViewer->SelectionHighlightStyle(), myViewer->Context()->HighlightStyle(Prs3d_TypeOfHighlight_Selected));
  EXPECT_TRUE(myViewer->DynamicHighlightStyle()->Color().IsEqual(Quantity_Color(Quantity_NOC_CYAN1)));
  EXPECT_TRUE(myViewer->SelectionHighlightStyle()->Color().IsEqual(Quantity_Color(Quantity_NOC_WHITE)));
  EXPECT_EQ(6, myViewer->Context()->PixelTolerance());
  EXPECT_EQ(5000, myViewer->Context()->MaxTrisInPart());
  EXPECT_EQ(2, myViewer->Context()->CafSelModeRequested());

  // lights and layers
  EXPECT_EQ(myViewer->RasterLights(), myViewer->CurrentLights());
  EXPECT_EQ(2, myViewer->Viewer()->ActiveLights().Extent());
  EXPECT_EQ(myViewer->LayerLights(), myViewer->Viewer()->ZLayerSettings(Graphic3d_ZLayerId_Topmost).Lights());
  EXPECT_EQ(myViewer->LayerLights(), myViewer->Viewer()->ZLayerSettings(Graphic3d_ZLayerId_TopOSD).Lights());
  EXPECT_FALSE(myViewer->Viewer()->ZLayerSettings(Graphic3d_ZLayerId_Top).UseEnvironmentTexture());
  EXPECT_EQ(96u, myViewer->DefaultStyle()->RenderingParams().Resolution);
}

TEST_F(OffscreenViewer, ResolutionFollowsDisplayScale)
{
  const struct
  {
    double Scale;
    unsigned int Resolution;
    int PixelTolerance;
  } aCases[] = {{1.0, 96, 6}, {1.5, 144, 9}, {2.0, 192, 12}, {1.25, 120, 7}};
  for (const auto& aCase : aCases)
  {
    myViewer->release();
    myViewer->SetDisplayScale(aCase.Scale);
    ASSERT_TRUE(myViewer->initOffscreenViewer(Graphic3d_Vec2i(64, 48)));
    EXPECT_EQ(aCase.Resolution, myViewer->DefaultStyle()->RenderingParams().Resolution) << aCase.Scale;
    EXPECT_EQ(aCase.Resolution, myViewer->View()->RenderingParams().Resolution) << aCase.Scale;
    EXPECT_EQ(aCase.PixelTolerance, myViewer->Context()->PixelTolerance()) << aCase.Scale;
  }
}

TEST_F(OffscreenViewer, ReleaseUnbindsAndBindsAgain)
{
  myViewer->release();
  EXPECT_TRUE(myViewer->Viewer().IsNull());
  EXPECT_TRUE(myViewer->View().IsNull());
  EXPECT_TRUE(myViewer->Context().IsNull());
  EXPECT_TRUE(myViewer->SharedOpenGlContext().IsNull());
  ASSERT_TRUE(myViewer->initOffscreenViewer(Graphic3d_Vec2i(100, 80)));
  Image_PixMap anImage;
  EXPECT_TRUE(myViewer->View()->ToPixMap(anImage, 100, 80));
}

TEST_F(OffscreenViewer, ErrorsLeftByOtherCodeAreReportedOnce)
{
  ScopedCollector aMessages;
  EXPECT_EQ(0u, myViewer->viewerResetGlErrors());
  EXPECT_EQ(0, aMessages->Count("Unhandled"));

  gl()->glEnable(0x7FFF); // not a capability
  EXPECT_EQ(0u, myViewer->viewerResetGlErrors());
  EXPECT_EQ(1, aMessages->Count("Unhandled GL_INVALID_ENUM"));
  EXPECT_EQ(0u, myViewer->viewerResetGlErrors());
  EXPECT_EQ(1, aMessages->Count("Unhandled"));
}

TEST_F(OffscreenViewer, GlStateResetAndRestored)
{
  gl()->glEnable(GL_BLEND);
  gl()->glPixelStorei(GL_PACK_ALIGNMENT, 1);
  gl()->glPixelStorei(GL_UNPACK_ALIGNMENT, 8);
  gl()->glActiveTexture(GL_TEXTURE3);

  myViewer->viewerResetGlState();
  EXPECT_FALSE(gl()->glIsEnabled(GL_BLEND));
  EXPECT_EQ(0, integer(GL_CURRENT_PROGRAM));
  EXPECT_EQ(0, integer(GL_TEXTURE_BINDING_2D));

  myViewer->viewerRestoreGlState();
  EXPECT_EQ(4, integer(GL_PACK_ALIGNMENT));
  EXPECT_EQ(4, integer(GL_UNPACK_ALIGNMENT));
  EXPECT_EQ(GL_TEXTURE0, integer(GL_ACTIVE_TEXTURE));
  EXPECT_FALSE(gl()->glIsEnabled(GL_FRAMEBUFFER_SRGB));
  EXPECT_EQ(0u, myViewer->viewerResetGlErrors());
}

TEST_F(OffscreenViewer, TextureInfoNamesSizeAndFormat)
{
  const quorvane::handle<OpenGl_Context> aCtx = myViewer->SharedOpenGlContext();
  const struct
  {
    const char* Name;
    GLint SizedFormat;
    GLenum Format;
    GLenum Type;
    int Width, Height;
    const char* Expected;
  } aCases[] = {{"bgra", GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE, 256, 128, "256x128@bgra"},
                {"rgb", GL_RGB8, GL_RGB, GL_UNSIGNED_BYTE, 16, 8, "16x8@rgb"},
                {"red", GL_R8, GL_RED, GL_UNSIGNED_BYTE, 4, 2, "4x2@r"},
                {"rg", GL_RG8, GL_RG, GL_UNSIGNED_BYTE, 3, 1, "3x1@rg"},
                {"depth", GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, 5, 6, "5x6"}};
  for (const auto& aCase : aCases)
  {
    quorvane::handle<OpenGl_Texture> aTexture = new OpenGl_Texture(aCase.Name);
    ASSERT_TRUE(aTexture->Init(aCtx, aCase.SizedFormat, aCase.Format, aCase.Type, aCase.Width, aCase.Height,
                               Graphic3d_TOT_2D))
      << aCase.Name;
    ASSERT_TRUE(aCtx->ShareResource(aCase.Name, aTexture)) << aCase.Name;
    EXPECT_STREQ(aCase.Expected, VelkViewer::FetchOpenGlTextureInfo(aCtx, aCase.Name).ToCString()) << aCase.Name;
  }
  EXPECT_TRUE(VelkViewer::FetchOpenGlTextureInfo(aCtx, "no such texture").IsEmpty());
  EXPECT_TRUE(VelkViewer::FetchOpenGlTextureInfo(quorvane::handle<OpenGl_Context>(), "bgra").IsEmpty());
}

TEST_F(OffscreenViewer, GlVersionComparedWithTheContext)
{
  const quorvane::handle<OpenGl_Context> aCtx = myViewer->SharedOpenGlContext();
  const int aMajor = aCtx->VersionMajor(), aMinor = aCtx->VersionMinor();
  ASSERT_GE(aMajor * 10 + aMinor, 33);
  const struct
  {
    int Major, Minor;
    bool Expected;
  } aCases[] = {{3, 3, true},       {2, 1, true},           {aMajor, aMinor, true}, {aMajor, aMinor + 1, false},
                {aMajor + 1, 0, false}, {aMajor - 1, 9, true}};
  for (const auto& aCase : aCases)
    EXPECT_EQ(aCase.Expected, myViewer->IsGlGreaterEqual(aCase.Major, aCase.Minor)) << aCase.Major << "." << aCase.Minor;
}

TEST(VelkViewer, RaytracingBitsFollowWhatTheDriverDraws)
{
  const struct
  {
    const char* Name;
    int RayTracing, Textures;
    int Expected;
  } aCases[] = {{"rasterizer only", 0, 0, 0},
                {"ray tracing without textures", 1, 0, VelkViewer::RaytraceFeatures_RayTracing | VelkViewer::RaytraceFeatures_Pbr},
                {"ray tracing with textures", 1, 1, 11}};
  for (const auto& aCase : aCases)
  {
    std::unique_ptr<VelkViewer> aViewer;
    VELK_VIEWER_OR_SKIP(aViewer.reset(new VelkViewer()));
    aViewer->createV3dViewer(new RaytracingDriver(aCase.RayTracing, aCase.Textures));
    aViewer->updateGlCaps();
    EXPECT_EQ(aCase.Expected, aViewer->HardwareRaytraceFeatures()) << aCase.Name;
    // a driver without a context offers only the formats every driver takes
    EXPECT_EQ(5, aViewer->DefaultStyle()->TextureFormats()->Map().Extent()) << aCase.Name;
  }
}

TEST_F(OffscreenViewer, NothingToDrawFailsNothing)
{
  ScopedCollector aMessages;
  // an empty document and a void scene box
  myViewer->View()->FitAll(0.01, Standard_False);
  myViewer->viewerUpdatePresentations();
  myViewer->View()->Redraw();
  Image_PixMap anImage;
  ASSERT_TRUE(myViewer->View()->ToPixMap(anImage, 32, 24));

  // a window of no pixels
  quorvane::handle<Aspect_NeutralWindow> aWindow = quorvane::handle<Aspect_NeutralWindow>::DownCast(myViewer->View()->Window());
  ASSERT_FALSE(aWindow.IsNull());
  aWindow->SetSize(0, 0);
  myViewer->View()->MustBeResized();
  myViewer->View()->Redraw();

  // a lost context
  aWindow->SetSize(32, 24);
  myViewer->View()->MustBeResized();
  quorvane::handle<OpenGl_GraphicDriver>::DownCast(myViewer->Viewer()->Driver())->ReleaseContext();
  myViewer->View()->Redraw();
  EXPECT_EQ(0u, myViewer->viewerResetGlErrors());
  EXPECT_EQ(0, aMessages.CountGravity(Message_Fail));
}
