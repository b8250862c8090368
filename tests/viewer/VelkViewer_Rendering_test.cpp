// Rendering settings the viewer applies to the kernel view: background,
// environment, indicator choice, shading model, ray tracing with its
// fall-back, lights, projection and stereo, culling, immediate layers and the
// walk crosshair.

#include "VelkViewer_TestTools.h"

#include <VelkTrihedron.h>
#include <VelkViewCube.h>

#include <Graphic3d_CubeMapPacked.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <V3d_View.hxx>

#include <gtest/gtest.h>

#include <cmath>

using VelkViewer_TestTools::MakeSquareOwner;
using VelkViewer_TestTools::ScopedCollector;
using OffscreenViewer = VelkViewer_TestTools::OffscreenViewer;

namespace
{
  //! A viewer whose hardware bits a test can set, as a driver that ray-traces would.
  class RaytracingViewer : public VelkViewer
  {
  public:
    void SetHardwareBits(int theBits) { myHwRaytraceFeatures = theBits; }
  };

  const char* const THE_HW_MESSAGE = "Installed hardware does not support features for Ray-Tracing.";
  const char* const THE_TEXTURE_MESSAGE = "Installed hardware does not support Texturing in Ray-Tracing.";
  const char* const THE_NODAL_MESSAGE = "Nodal colors are not supported by Ray-Tracing.";

  //! Draws so that the view is valid again.
  void redraw(const VelkViewer& theViewer)
  {
    theViewer.View()->Redraw();
    ASSERT_FALSE(theViewer.View()->IsInvalidated());
  }
} // namespace

TEST_F(OffscreenViewer, BackgroundModes)
{
  const Quantity_Color aGradFrom(0.34, 0.37, 0.41, Quantity_TOC_RGB), aGradTo(0.81, 0.85, 0.87, Quantity_TOC_RGB);
  const struct
  {
    const char* Name;
    int Mode;
    Quantity_NameOfColor Color;
    Aspect_GradientFillMethod Method;
  } aCases[] = {{"dark", 0, Quantity_NOC_GRAY15, Aspect_GFM_NONE},  {"gradient", 1, Quantity_NOC_WHITE, Aspect_GFM_VER},
                {"cube map", 2, Quantity_NOC_GRAY15, Aspect_GFM_NONE}, {"white", 3, Quantity_NOC_WHITE, Aspect_GFM_NONE},
                {"any other", 7, Quantity_NOC_BLACK, Aspect_GFM_NONE},  {"negative", -1, Quantity_NOC_BLACK, Aspect_GFM_NONE}};
  for (const auto& aCase : aCases)
  {
    // any call drops a background cube map
    myViewer->View()->SetBackgroundCubeMap(new Graphic3d_CubeMapPacked(TCollection_AsciiString("sky.png")), Standard_True);
    const bool isNew = myViewer->backgroundMode() != aCase.Mode;
    EXPECT_EQ(isNew, myViewer->setBackgroundMode(VelkViewer::BackgroundMode(aCase.Mode))) << aCase.Name;
    EXPECT_TRUE(myViewer->View()->BackgroundCubeMap().IsNull()) << aCase.Name;
    EXPECT_TRUE(myViewer->View()->BackgroundColor().IsEqual(Quantity_Color(aCase.Color))) << aCase.Name;
    EXPECT_TRUE(myViewer->Viewer()->DefaultBackgroundColor().IsEqual(Quantity_Color(aCase.Color))) << aCase.Name;
    EXPECT_EQ(aCase.Method, myViewer->View()->GradientBackgroundStyle()) << aCase.Name;
    if (aCase.Method == Aspect_GFM_VER)
    {
      Quantity_Color aFirst, aSecond;
      myViewer->View()->GradientBackground().Colors(aFirst, aSecond);
      EXPECT_TRUE(aFirst.IsEqual(aGradFrom)) << aCase.Name;
      EXPECT_TRUE(aSecond.IsEqual(aGradTo)) << aCase.Name;
    }

    // the same mode again: no change and no redraw
    redraw(*myViewer);
    EXPECT_FALSE(myViewer->setBackgroundMode(VelkViewer::BackgroundMode(aCase.Mode))) << aCase.Name;
    EXPECT_FALSE(myViewer->View()->IsInvalidated()) << aCase.Name;
  }
}

TEST_F(OffscreenViewer, EnvironmentModeAndIndicatorChoice)
{
  redraw(*myViewer);
  EXPECT_FALSE(myViewer->setEnvironmentMode(VelkViewer::EnvironmentMode_SkyBox));
  EXPECT_FALSE(myViewer->View()->IsInvalidated());
  EXPECT_TRUE(myViewer->setEnvironmentMode(VelkViewer::EnvironmentMode_Background));
  EXPECT_TRUE(myViewer->View()->IsInvalidated());

  const struct
  {
    int Mode;
    bool Trihedron, Cube;
  } aCases[] = {{1, true, false}, {2, false, true}, {0, false, false}, {3, false, false}, {2, false, true}};
  bool wasTrihedron = true, wasCube = true; // both visible after construction
  for (const auto& aCase : aCases)
  {
    const bool isChanged = wasTrihedron != aCase.Trihedron || wasCube != aCase.Cube;
    EXPECT_EQ(isChanged, myViewer->setTrihedronVisible(VelkViewer::ViewCubeMode(aCase.Mode))) << aCase.Mode;
    EXPECT_FALSE(myViewer->setTrihedronVisible(VelkViewer::ViewCubeMode(aCase.Mode))) << aCase.Mode;
    myViewer->viewerUpdateTrihedron();
    EXPECT_EQ(aCase.Trihedron, bool(myViewer->getTrihedron()->IsDisplayed())) << aCase.Mode;
    EXPECT_EQ(aCase.Cube, bool(myViewer->Context()->IsDisplayed(myViewer->getViewCube()))) << aCase.Mode;
    wasTrihedron = aCase.Trihedron;
    wasCube = aCase.Cube;
  }
}

TEST_F(OffscreenViewer, ShadingModelFromStyleAndScene)
{
  const struct
  {
    const char* Name;
    bool DisablePhong;
    int PbrMode;
    bool SceneNeedsPbr;
    Graphic3d_TypeOfShadingModel Model;
  } aCases[] = {{"default", false, 0, false, Graphic3d_TOSM_FRAGMENT},
                {"Phong disabled", true, 1, true, Graphic3d_TOSM_VERTEX},
                {"PBR everywhere", false, 1, false, Graphic3d_TOSM_PBR},
                {"PBR for PBR scenes, none here", false, 2, false, Graphic3d_TOSM_FRAGMENT},
                {"PBR for PBR scenes", false, 2, true, Graphic3d_TOSM_PBR},
                {"mixed, PBR scene", false, 3, true, Graphic3d_TOSM_PBR},
                {"mixed, plain scene", false, 3, false, Graphic3d_TOSM_FRAGMENT},
                {"unknown mode", false, 9, true, Graphic3d_TOSM_FRAGMENT}};
  for (const auto& aCase : aCases)
  {
    myViewer->DefaultStyle()->SetDisablePhong(aCase.DisablePhong);
    myViewer->DefaultStyle()->SetPbrShadingMode(aCase.PbrMode);
    myViewer->SetSceneRaytraceNeeds(aCase.SceneNeedsPbr ? VelkViewer::RaytraceFeatures_Pbr : 0);
    redraw(*myViewer);
    const bool isChanged = myViewer->View()->ShadingModel() != aCase.Model;
    myViewer->viewerShadingModel();
    EXPECT_EQ(aCase.Model, myViewer->ShadingModel()) << aCase.Name;
    EXPECT_EQ(aCase.Model, myViewer->View()->ShadingModel()) << aCase.Name;
    EXPECT_EQ(isChanged, bool(myViewer->View()->IsInvalidated())) << aCase.Name;
    // highlights of PBR parts stay Phong-lit
    const Graphic3d_TypeOfShadingModel aHighlight = aCase.Model == Graphic3d_TOSM_PBR ? Graphic3d_TOSM_FRAGMENT
                                                                                       : Graphic3d_TOSM_DEFAULT;
    EXPECT_EQ(aHighlight, myViewer->DynamicHighlightStyle()->ShadingAspect()->Aspect()->ShadingModel()) << aCase.Name;
    EXPECT_EQ(aHighlight, myViewer->SelectionHighlightStyle()->ShadingAspect()->Aspect()->ShadingModel()) << aCase.Name;
  }
}

TEST(VelkViewer, RaytracingFallsBackToRasterizationOnce)
{
  const int aRt = VelkViewer::RaytraceFeatures_RayTracing, aTex = VelkViewer::RaytraceFeatures_Textures,
            aNodal = VelkViewer::RaytraceFeatures_NodalColors, aPbr = VelkViewer::RaytraceFeatures_Pbr;
  const struct
  {
    const char* Name;
    int RaytraceMode;
    int Hardware;
    int SceneNeeds;
    Graphic3d_RenderingMode Method;
    bool GlobalIllumination;
    const char* Message; // sent on the first frame only
  } aCases[] = {
    {"rasterization asked", 0, 0, aTex, Graphic3d_RM_RASTERIZATION, false, nullptr},
    {"no ray tracing in hardware", 1, 0, 0, Graphic3d_RM_RASTERIZATION, false, THE_HW_MESSAGE},
    {"path tracing without hardware", 2, 0, 0, Graphic3d_RM_RASTERIZATION, true, THE_HW_MESSAGE},
    {"textures without textured ray tracing", 1, aRt | aPbr, aTex, Graphic3d_RM_RASTERIZATION, false, THE_TEXTURE_MESSAGE},
    {"nodal colours", 1, aRt | aPbr | aTex, aNodal, Graphic3d_RM_RASTERIZATION, false, THE_NODAL_MESSAGE},
    {"textures and nodal colours", 1, aRt | aPbr, aTex | aNodal, Graphic3d_RM_RASTERIZATION, false, THE_TEXTURE_MESSAGE},
    {"textured ray tracing", 1, aRt | aPbr | aTex, aTex | aPbr, Graphic3d_RM_RAYTRACING, false, nullptr},
    {"path tracing", 2, aRt | aPbr, aPbr, Graphic3d_RM_RAYTRACING, true, nullptr},
  };
  for (const auto& aCase : aCases)
  {
    std::unique_ptr<RaytracingViewer> aViewer;
    VELK_VIEWER_OR_SKIP(aViewer.reset(new RaytracingViewer());
                        ASSERT_TRUE(aViewer->initOffscreenViewer(Graphic3d_Vec2i(32, 24))));
    aViewer->SetHardwareBits(aCase.Hardware);
    aViewer->SetSceneRaytraceNeeds(aCase.SceneNeeds);
    aViewer->SetRaytracingMode(aCase.RaytraceMode);
    ScopedCollector aMessages;
    for (int aFrame = 0; aFrame < 3; ++aFrame)
    {
      aViewer->viewerRasterOrRaytrace();
      const Graphic3d_RenderingParams& aParams = aViewer->View()->RenderingParams();
      EXPECT_EQ(aCase.Method, aParams.Method) << aCase.Name;
      // path tracing stays the user's choice while the method falls back
      EXPECT_EQ(aCase.GlobalIllumination, bool(aParams.IsGlobalIlluminationEnabled)) << aCase.Name;
    }
    EXPECT_EQ(aCase.RaytraceMode, aViewer->RaytracingMode()) << aCase.Name;
    EXPECT_EQ(aCase.Message != nullptr ? 1 : 0, aMessages.CountGravity(Message_Gravity(-1))) << aCase.Name;
    if (aCase.Message != nullptr)
      EXPECT_EQ(1, aMessages->Count(aCase.Message)) << aCase.Name;
  }
}

TEST_F(OffscreenViewer, LightsFollowMethodAndShading)
{
  const quorvane::handle<ZelLightsConfig> aDocLights = new ZelLightsConfig();
  aDocLights->Lights.Add(new Graphic3d_CLight(Graphic3d_TOLS_AMBIENT));
  const struct
  {
    const char* Name;
    Graphic3d_RenderingMode Method;
    bool GlobalIllumination;
    Graphic3d_TypeOfShadingModel Model;
    bool WithDocumentLights;
    quorvane::handle<ZelLightsConfig> Expected;
  } aCases[] = {
    {"Phong", Graphic3d_RM_RASTERIZATION, false, Graphic3d_TOSM_FRAGMENT, false, myViewer->RasterLights()},
    {"PBR", Graphic3d_RM_RASTERIZATION, false, Graphic3d_TOSM_PBR, false, myViewer->PbrLights()},
    {"flat PBR", Graphic3d_RM_RASTERIZATION, false, Graphic3d_TOSM_PBR_FACET, false, myViewer->PbrLights()},
    {"ray tracing", Graphic3d_RM_RAYTRACING, false, Graphic3d_TOSM_PBR, false, myViewer->RasterLights()},
    {"path tracing", Graphic3d_RM_RAYTRACING, true, Graphic3d_TOSM_FRAGMENT, false, myViewer->PbrLights()},
    {"the document's", Graphic3d_RM_RASTERIZATION, false, Graphic3d_TOSM_PBR, true, aDocLights},
  };
  for (const auto& aCase : aCases)
  {
    Graphic3d_RenderingParams& aParams = myViewer->View()->ChangeRenderingParams();
    aParams.Method = aCase.Method;
    aParams.IsGlobalIlluminationEnabled = aCase.GlobalIllumination;
    aParams.ShadingModel = aCase.Model;
    myViewer->SetDocumentLights(aCase.WithDocumentLights ? aDocLights : quorvane::handle<ZelLightsConfig>());
    myViewer->viewerSetupLights();
    EXPECT_EQ(aCase.Expected, myViewer->CurrentLights()) << aCase.Name;
    const V3d_ListOfLight& anActive = myViewer->Viewer()->ActiveLights();
    ASSERT_EQ(aCase.Expected->Lights.Extent(), anActive.Extent()) << aCase.Name;
    int anIndex = 1;
    for (V3d_ListOfLight::Iterator aLightIter(anActive); aLightIter.More(); aLightIter.Next(), ++anIndex)
      EXPECT_EQ(aCase.Expected->Lights.Value(anIndex), aLightIter.Value()) << aCase.Name;
    EXPECT_TRUE(myViewer->View()->IsActiveLight(aCase.Expected->Lights.Value(1))) << aCase.Name;
  }
}

TEST_F(OffscreenViewer, ProjectionAndStereoOutput)
{
  const quorvane::handle<Graphic3d_Camera>& aCamera = myViewer->View()->Camera();
  // the field of view follows only beyond one degree
  myViewer->SetOrthographic(false);
  myViewer->viewerSetProjection();
  EXPECT_DOUBLE_EQ(30.0, aCamera->FOVy());
  aCamera->SetFOVy(31.0);
  redraw(*myViewer);
  myViewer->viewerSetProjection();
  EXPECT_DOUBLE_EQ(31.0, aCamera->FOVy());
  EXPECT_FALSE(myViewer->View()->IsInvalidated());
  aCamera->SetFOVy(31.5);
  myViewer->viewerSetProjection();
  EXPECT_DOUBLE_EQ(30.0, aCamera->FOVy());
  EXPECT_TRUE(myViewer->View()->IsInvalidated());

  const struct
  {
    int StereoMode;
    bool IsOrtho;
    Graphic3d_Camera::Projection Projection;
    Graphic3d_StereoMode Output;
    Graphic3d_RenderingParams::Anaglyph Filter;
  } aCases[] = {
    {0, true, Graphic3d_Camera::Projection_Orthographic, Graphic3d_StereoMode_QuadBuffer, Graphic3d_RenderingParams::Anaglyph_RedCyan_Simple},
    {0, false, Graphic3d_Camera::Projection_Perspective, Graphic3d_StereoMode_QuadBuffer, Graphic3d_RenderingParams::Anaglyph_RedCyan_Simple},
    {1, false, Graphic3d_Camera::Projection_Stereo, Graphic3d_StereoMode_RowInterlaced, Graphic3d_RenderingParams::Anaglyph_RedCyan_Simple},
    {2, false, Graphic3d_Camera::Projection_Stereo, Graphic3d_StereoMode_ColumnInterlaced, Graphic3d_RenderingParams::Anaglyph_RedCyan_Simple},
    {3, false, Graphic3d_Camera::Projection_Stereo, Graphic3d_StereoMode_ChessBoard, Graphic3d_RenderingParams::Anaglyph_RedCyan_Simple},
    {4, false, Graphic3d_Camera::Projection_Stereo, Graphic3d_StereoMode_Anaglyph, Graphic3d_RenderingParams::Anaglyph_RedCyan_Optimized},
    {5, false, Graphic3d_Camera::Projection_Stereo, Graphic3d_StereoMode_Anaglyph, Graphic3d_RenderingParams::Anaglyph_YellowBlue_Optimized},
    {6, false, Graphic3d_Camera::Projection_Stereo, Graphic3d_StereoMode_Anaglyph, Graphic3d_RenderingParams::Anaglyph_GreenMagenta_Simple},
    {7, false, Graphic3d_Camera::Projection_Stereo, Graphic3d_StereoMode_SideBySide, Graphic3d_RenderingParams::Anaglyph_GreenMagenta_Simple},
    {8, false, Graphic3d_Camera::Projection_Stereo, Graphic3d_StereoMode_OverUnder, Graphic3d_RenderingParams::Anaglyph_GreenMagenta_Simple},
    {12, false, Graphic3d_Camera::Projection_Stereo, Graphic3d_StereoMode_OverUnder, Graphic3d_RenderingParams::Anaglyph_GreenMagenta_Simple},
    {9, false, Graphic3d_Camera::Projection_Stereo, Graphic3d_StereoMode_QuadBuffer, Graphic3d_RenderingParams::Anaglyph_GreenMagenta_Simple},
    {5, true, Graphic3d_Camera::Projection_Orthographic, Graphic3d_StereoMode_Anaglyph, Graphic3d_RenderingParams::Anaglyph_YellowBlue_Optimized},
  };
  myViewer->View()->ChangeRenderingParams().AnaglyphFilter = Graphic3d_RenderingParams::Anaglyph_RedCyan_Simple;
  for (const auto& aCase : aCases)
  {
    myViewer->SetStereoMode(aCase.StereoMode);
    myViewer->SetOrthographic(aCase.IsOrtho);
    myViewer->viewerSetProjection();
    EXPECT_EQ(aCase.Projection, aCamera->ProjectionType()) << aCase.StereoMode;
    EXPECT_EQ(aCase.Output, myViewer->View()->RenderingParams().StereoMode) << aCase.StereoMode;
    EXPECT_EQ(aCase.Filter, myViewer->View()->RenderingParams().AnaglyphFilter) << aCase.StereoMode;
  }

  // the eye distance and focus of the stereo camera follow the members, their kinds kept
  myViewer->SetOrthographic(false);
  myViewer->SetStereoMode(4);
  myViewer->SetStereoIOD(0.2);
  myViewer->SetStereoFocus(1.5);
  myViewer->DefaultStyle()->ChangeRenderingParams().ToReverseStereo = Standard_True;
  myViewer->viewerSetProjection();
  EXPECT_DOUBLE_EQ(0.2, aCamera->IOD());
  EXPECT_DOUBLE_EQ(1.5, aCamera->ZFocus());
  EXPECT_EQ(Graphic3d_Camera::IODType_Relative, aCamera->GetIODType());
  EXPECT_EQ(Graphic3d_Camera::FocusType_Relative, aCamera->ZFocusType());
  EXPECT_TRUE(myViewer->View()->RenderingParams().ToReverseStereo);
}

TEST_F(OffscreenViewer, CullingDistanceFromTheSceneDiagonal)
{
  // a square whose box diagonal is 10
  myViewer->Context()->EntityDisplay(MakeSquareOwner(gp_Pnt(0, 0, 0), 5.0 / std::sqrt(2.0)));
  myViewer->Context()->PendingUpdatePerform();
  const struct
  {
    float Fraction;
    int Size;
    double Distance; // -1: no culling by distance
  } aCases[] = {{0.0f, 0, -1.0}, {1.0f, 4, -1.0}, {0.25f, 0, 10.0}, {0.5f, 12, 20.0}, {-0.5f, 0, -1.0}};
  for (const auto& aCase : aCases)
  {
    myViewer->DefaultStyle()->SetCullingDistance(aCase.Fraction);
    myViewer->DefaultStyle()->SetCullingSize(aCase.Size);
    myViewer->UpdateLayersSettings();
    TColStd_SequenceOfInteger aLayers;
    myViewer->Viewer()->GetAllZLayers(aLayers);
    ASSERT_GE(aLayers.Length(), 5);
    for (TColStd_SequenceOfInteger::Iterator aLayerIter(aLayers); aLayerIter.More(); aLayerIter.Next())
    {
      const Graphic3d_ZLayerSettings& aSettings = myViewer->Viewer()->ZLayerSettings(aLayerIter.Value());
      EXPECT_NEAR(aCase.Distance, aSettings.CullingDistance(), 1e-4) << aCase.Fraction << " layer " << aLayerIter.Value();
      EXPECT_DOUBLE_EQ(aCase.Size, aSettings.CullingSize()) << aCase.Fraction << " layer " << aLayerIter.Value();
    }
  }
}

TEST(VelkViewer, TopLayersBecomeImmediateOnDemand)
{
  std::unique_ptr<VelkViewer> aViewer;
  VELK_VIEWER_OR_SKIP(aViewer.reset(new VelkViewer()));
  // a driver drawing into the system back buffer starts with normal top layers
  quorvane::handle<OpenGl_GraphicDriver> aDriver =
    new OpenGl_GraphicDriver(quorvane::handle<Aspect_DisplayConnection>(), Standard_False);
  aDriver->ChangeOptions().useSystemBuffer = Standard_True;
  aViewer->createV3dViewer(aDriver);
  EXPECT_FALSE(aViewer->AreTopLayersImmediate());
  EXPECT_FALSE(aViewer->Viewer()->ZLayerSettings(Graphic3d_ZLayerId_Top).IsImmediate());
  EXPECT_FALSE(aViewer->Viewer()->ZLayerSettings(Graphic3d_ZLayerId_Topmost).IsImmediate());

  aViewer->requestImmediateLayer();
  EXPECT_TRUE(aViewer->AreTopLayersImmediate());
  EXPECT_TRUE(aViewer->Viewer()->ZLayerSettings(Graphic3d_ZLayerId_Top).IsImmediate());
  EXPECT_TRUE(aViewer->Viewer()->ZLayerSettings(Graphic3d_ZLayerId_Topmost).IsImmediate());
  EXPECT_FALSE(aViewer->Viewer()->ZLayerSettings(Graphic3d_ZLayerId_Default).IsImmediate());
}

TEST_F(OffscreenViewer, PresentationsOfEveryFrame)
{
  myViewer->SetDisplayScale(2.0);
  myViewer->viewerUpdatePresentations();
  const quorvane::handle<Graphic3d_TransformPers>& aStats = myViewer->View()->RenderingParams().StatsPosition;
  ASSERT_FALSE(aStats.IsNull());
  EXPECT_EQ(Graphic3d_Vec2i(120, 24), aStats->Offset2d());
  EXPECT_TRUE(myViewer->WalkCrosshair().IsNull());

  // walking shows a white cross at the view centre, on the on-screen layer
  myViewer->SetNavigationMode(AIS_NavigationMode_FirstPersonWalk);
  myViewer->viewerUpdatePresentations();
  const quorvane::handle<AIS_Point> aCross = myViewer->WalkCrosshair();
  ASSERT_FALSE(aCross.IsNull());
  EXPECT_TRUE(myViewer->Context()->IsDisplayed(aCross));
  EXPECT_EQ(Graphic3d_ZLayerId_TopOSD, aCross->ZLayer());
  EXPECT_EQ(Graphic3d_TMF_2d, aCross->TransformPersistence()->Mode());
  EXPECT_EQ(Aspect_TOTP_CENTER, aCross->TransformPersistence()->Corner2d());
  EXPECT_EQ(Graphic3d_Vec2i(0, 0), aCross->TransformPersistence()->Offset2d());
  EXPECT_EQ(Aspect_TOM_X, aCross->Attributes()->PointAspect()->Aspect()->MarkerType());
  EXPECT_DOUBLE_EQ(3.0, aCross->Attributes()->PointAspect()->Aspect()->Scale());
  TColStd_ListOfInteger aModes;
  myViewer->Context()->ActivatedModes(aCross, aModes);
  EXPECT_TRUE(aModes.IsEmpty());

  // leaving walk removes it; walking again shows the same one
  myViewer->SetNavigationMode(AIS_NavigationMode_Orbit);
  myViewer->viewerUpdatePresentations();
  EXPECT_FALSE(myViewer->Context()->IsDisplayed(aCross));
  myViewer->SetNavigationMode(AIS_NavigationMode_FirstPersonWalk);
  myViewer->viewerUpdatePresentations();
  EXPECT_EQ(aCross, myViewer->WalkCrosshair());
  EXPECT_TRUE(myViewer->Context()->IsDisplayed(aCross));
}
