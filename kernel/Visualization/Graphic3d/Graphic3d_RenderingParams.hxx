#ifndef Graphic3d_RenderingParams_HeaderFile
#define Graphic3d_RenderingParams_HeaderFile

#include <Font_Hinting.hxx>
#include <Graphic3d_AspectText3d.hxx>
#include <Graphic3d_Mat4.hxx>
#include <Graphic3d_RenderTransparentMethod.hxx>
#include <Graphic3d_RenderingMode.hxx>
#include <Graphic3d_StereoMode.hxx>
#include <Graphic3d_ToneMappingMethod.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Graphic3d_TypeOfShadingModel.hxx>
#include <Graphic3d_Vec2.hxx>

//! The settings of how a view renders, plain public fields the driver reads
//! every frame.
class Graphic3d_RenderingParams
{
public:
  //! Anaglyph filters.
  enum Anaglyph : int
  {
    Anaglyph_RedCyan_Simple,
    Anaglyph_RedCyan_Optimized,
    Anaglyph_YellowBlue_Simple,
    Anaglyph_YellowBlue_Optimized,
    Anaglyph_GreenMagenta_Simple,
    Anaglyph_UserDefined
  };

  //! Counters of the frame statistics, one bit each.
  enum PerfCounters : int
  {
    PerfCounters_NONE        = 0x000,
    PerfCounters_FrameRate   = 0x001, //!< frames per second
    PerfCounters_CPU         = 0x002, //!< CPU time of the rendering thread
    PerfCounters_Layers      = 0x004, //!< layers
    PerfCounters_Structures  = 0x008, //!< structures
    PerfCounters_Groups      = 0x010, //!< primitive groups
    PerfCounters_GroupArrays = 0x020, //!< primitive arrays
    PerfCounters_Triangles   = 0x040, //!< triangles
    PerfCounters_Points      = 0x080, //!< points
    PerfCounters_EstimMem    = 0x100, //!< estimated GPU memory
    PerfCounters_FrameTime   = 0x200, //!< frame time
    PerfCounters_FrameTimeMax= 0x400, //!< maximum frame time
    PerfCounters_SkipImmediate = 0x800, //!< immediate redraws not counted
    PerfCounters_Basic    = PerfCounters_FrameRate | PerfCounters_CPU | PerfCounters_Layers | PerfCounters_Structures,
    PerfCounters_Extended = PerfCounters_Basic | PerfCounters_Groups | PerfCounters_GroupArrays
                          | PerfCounters_Triangles | PerfCounters_Points | PerfCounters_EstimMem,
    PerfCounters_All      = PerfCounters_Extended | PerfCounters_FrameTime | PerfCounters_FrameTimeMax
  };

  //! Frustum culling of structures.
  enum FrustumCulling : int
  {
    FrustumCulling_Off,
    FrustumCulling_On,
    FrustumCulling_NoUpdate //!< culling kept as it was (frozen)
  };

public:
  //! The resolution of a plain display in pixels per inch.
  static const unsigned int THE_DEFAULT_RESOLUTION = 72;
  //! Default ray-tracing depth.
  static const Standard_Integer THE_DEFAULT_DEPTH = 3;

  Graphic3d_RenderingParams();

  //! Scale of sizes given in pixels (lines, markers, texts) for this resolution.
  Standard_ShortReal ResolutionRatio() const
  {
    return Standard_ShortReal(Resolution) / Standard_ShortReal(THE_DEFAULT_RESOLUTION);
  }

public:
  Graphic3d_RenderingMode Method;                  //!< rasterization or ray tracing
  Graphic3d_TypeOfShadingModel ShadingModel;       //!< view's default lighting model
  Graphic3d_RenderTransparentMethod TransparencyMethod;
  unsigned int Resolution;                         //!< pixels per inch of the output
  Font_Hinting FontHinting;
  Standard_ShortReal LineFeather;                  //!< width in pixels of line anti-aliasing
  Standard_Integer PbrEnvPow2Size;                 //!< side of the baked PBR environment, as a power of two
  Standard_Integer PbrEnvSpecMapNbLevels;
  Standard_Integer PbrEnvBakingDiffNbSamples;
  Standard_Integer PbrEnvBakingSpecNbSamples;
  Standard_ShortReal PbrEnvBakingProbability;
  Standard_ShortReal OitDepthFactor;               //!< depth weight of order-independent transparency
  Standard_Integer NbOitDepthPeelingLayers;
  Standard_Integer NbMsaaSamples;                  //!< multisampling samples (0 off)
  Standard_ShortReal RenderResolutionScale;        //!< render target size over window size
  Standard_Integer ShadowMapResolution;
  Standard_ShortReal ShadowMapBias;
  Standard_Boolean ToEnableDepthPrepass;
  Standard_Boolean ToEnableAlphaToCoverage;

  Standard_Boolean IsGlobalIlluminationEnabled;    //!< path tracing
  Standard_Integer SamplesPerPixel;
  Standard_Integer RaytracingDepth;
  Standard_Boolean IsShadowEnabled;
  Standard_Boolean IsReflectionEnabled;
  Standard_Boolean IsAntialiasingEnabled;
  Standard_Boolean IsTransparentShadowEnabled;
  Standard_Boolean UseEnvironmentMapBackground;
  Standard_Boolean ToIgnoreNormalMapInRayTracing;
  Standard_Boolean CoherentPathTracingMode;
  Standard_Boolean AdaptiveScreenSampling;
  Standard_Boolean AdaptiveScreenSamplingAtomic;
  Standard_Boolean ShowSamplingTiles;
  Standard_Boolean TwoSidedBsdfModels;
  Standard_ShortReal RadianceClampingValue;
  Standard_Boolean RebuildRayTracingShaders;
  Standard_Integer NbRayTracingTiles;
  Standard_Integer RayTracingTileSize;             //!< side of a screen tile of path tracing in pixels
  Standard_ShortReal CameraApertureRadius;
  Standard_ShortReal CameraFocalPlaneDist;
  FrustumCulling FrustumCullingState;

  Graphic3d_ToneMappingMethod ToneMappingMethod;
  Standard_ShortReal Exposure;
  Standard_ShortReal WhitePoint;

  Graphic3d_StereoMode StereoMode;
  Standard_ShortReal HmdFov2d;
  Anaglyph AnaglyphFilter;
  Graphic3d_Mat4 AnaglyphLeft;
  Graphic3d_Mat4 AnaglyphRight;
  Standard_Boolean ToReverseStereo;
  Standard_Boolean ToSmoothInterlacing;
  Standard_Boolean ToMirrorComposer;

  quorvane::handle<Graphic3d_TransformPers> StatsPosition;     //!< 2D placement of the statistics text
  quorvane::handle<Graphic3d_TransformPers> ChartPosition;     //!< 2D placement of the statistics chart
  Graphic3d_Vec2i ChartSize;                                    //!< chart size in pixels, -1 for automatic
  quorvane::handle<Graphic3d_AspectText3d> StatsTextAspect;    //!< aspect of the statistics text
  Standard_ShortReal StatsUpdateInterval;                       //!< seconds between statistics updates
  Standard_Integer StatsTextHeight;                             //!< text height in pixels
  Standard_Integer StatsNbFrames;                               //!< frames averaged in the statistics
  Standard_ShortReal StatsMaxChartTime;                         //!< upper limit of the chart in seconds
  PerfCounters CollectedStats;                                  //!< counters collected
  Standard_Boolean ToShowStats;                                 //!< statistics shown
};

#endif
