#include <Graphic3d_RenderingParams.hxx>

namespace
{
  //! Left and right filters of the optimized red-cyan anaglyph.
  void fillRedCyanFilters(Graphic3d_Mat4& theLeft, Graphic3d_Mat4& theRight)
  {
    theLeft.InitZero();
    theLeft.SetRow(0, Graphic3d_Vec4(0.4154f, 0.4710f, 0.1669f, 0.0f));
    theLeft.SetRow(1, Graphic3d_Vec4(-0.0458f, -0.0484f, -0.0257f, 0.0f));
    theLeft.SetRow(2, Graphic3d_Vec4(-0.0547f, -0.0615f, 0.0128f, 0.0f));
    theLeft.SetRow(3, Graphic3d_Vec4(0.0f, 0.0f, 0.0f, 0.0f));
    theRight.InitZero();
    theRight.SetRow(0, Graphic3d_Vec4(-0.0109f, -0.0364f, -0.0060f, 0.0f));
    theRight.SetRow(1, Graphic3d_Vec4(0.3756f, 0.7333f, 0.0111f, 0.0f));
    theRight.SetRow(2, Graphic3d_Vec4(-0.0651f, -0.1287f, 1.2971f, 0.0f));
    theRight.SetRow(3, Graphic3d_Vec4(0.0f, 0.0f, 0.0f, 0.0f));
  }
}

Graphic3d_RenderingParams::Graphic3d_RenderingParams()
: Method(Graphic3d_RM_RASTERIZATION),
  ShadingModel(Graphic3d_TOSM_FRAGMENT),
  TransparencyMethod(Graphic3d_RTM_BLEND_UNORDERED),
  Resolution(THE_DEFAULT_RESOLUTION),
  FontHinting(Font_Hinting_Off),
  LineFeather(1.0f),
  PbrEnvPow2Size(9),
  PbrEnvSpecMapNbLevels(6),
  PbrEnvBakingDiffNbSamples(1024),
  PbrEnvBakingSpecNbSamples(256),
  PbrEnvBakingProbability(0.99f),
  OitDepthFactor(0.0f),
  NbOitDepthPeelingLayers(4),
  NbMsaaSamples(0),
  RenderResolutionScale(1.0f),
  ShadowMapResolution(1024),
  ShadowMapBias(0.005f),
  ToEnableDepthPrepass(Standard_False),
  ToEnableAlphaToCoverage(Standard_True),
  IsGlobalIlluminationEnabled(Standard_False),
  SamplesPerPixel(0),
  RaytracingDepth(THE_DEFAULT_DEPTH),
  IsShadowEnabled(Standard_True),
  IsReflectionEnabled(Standard_False),
  IsAntialiasingEnabled(Standard_False),
  IsTransparentShadowEnabled(Standard_False),
  UseEnvironmentMapBackground(Standard_False),
  ToIgnoreNormalMapInRayTracing(Standard_False),
  CoherentPathTracingMode(Standard_False),
  AdaptiveScreenSampling(Standard_False),
  AdaptiveScreenSamplingAtomic(Standard_False),
  ShowSamplingTiles(Standard_False),
  TwoSidedBsdfModels(Standard_False),
  RadianceClampingValue(30.0f),
  RebuildRayTracingShaders(Standard_False),
  NbRayTracingTiles(16 * 16),
  RayTracingTileSize(32),
  CameraApertureRadius(0.0f),
  CameraFocalPlaneDist(1.0f),
  FrustumCullingState(FrustumCulling_On),
  ToneMappingMethod(Graphic3d_ToneMappingMethod_Disabled),
  Exposure(0.0f),
  WhitePoint(1.0f),
  StereoMode(Graphic3d_StereoMode_QuadBuffer),
  HmdFov2d(30.0f),
  AnaglyphFilter(Anaglyph_RedCyan_Optimized),
  ToReverseStereo(Standard_False),
  ToSmoothInterlacing(Standard_True),
  ToMirrorComposer(Standard_True),
  StatsPosition(new Graphic3d_TransformPers(Graphic3d_TMF_2d, Aspect_TOTP_LEFT_UPPER, Graphic3d_Vec2i(20, 20))),
  ChartPosition(new Graphic3d_TransformPers(Graphic3d_TMF_2d, Aspect_TOTP_RIGHT_UPPER, Graphic3d_Vec2i(20, 20))),
  ChartSize(-1, -1),
  StatsTextAspect(new Graphic3d_AspectText3d()),
  StatsUpdateInterval(1.0f),
  StatsTextHeight(16),
  StatsNbFrames(1),
  StatsMaxChartTime(0.1f),
  CollectedStats(PerfCounters_Basic),
  ToShowStats(Standard_False)
{
  fillRedCyanFilters(AnaglyphLeft, AnaglyphRight);
  StatsTextAspect->SetColor(Quantity_NOC_WHITE);
  StatsTextAspect->SetColorSubTitle(Quantity_NOC_BLACK);
  StatsTextAspect->SetFont("Courier");
  StatsTextAspect->SetDisplayType(Aspect_TODT_SHADOW);
  StatsTextAspect->SetTextZoomable(Standard_False);
  StatsTextAspect->SetTextFontAspect(Font_FontAspect_Regular);
}
