#ifndef VelkViewer_HeaderFile
#define VelkViewer_HeaderFile

#include <ClippingConfig.h>
#include <ClippingPrs.h>
#include <GroundQuadPrs.h>
#include <ManipulatorPrs.h>
#include <NavigationLinePrs.h>
#include <VelkAnimation.h>
#include <VelkContext.h>
#include <VelkDefaultStyle.h>
#include <VelkHighlightStyle.h>
#include <VelkView.h>
#include <VelkViewerEvents.h>
#include <ZelLightsConfig.h>

#include <AIS_Point.hxx>
#include <Graphic3d_CLight.hxx>
#include <Graphic3d_CubeMap.hxx>
#include <Graphic3d_FrameStats.hxx>
#include <Graphic3d_GraphicDriver.hxx>
#include <Graphic3d_LightSet.hxx>
#include <Graphic3d_TypeOfShadingModel.hxx>
#include <Graphic3d_Vec2.hxx>
#include <OSD_Timer.hxx>
#include <OpenGl_ShaderProgramDumpLevel.hxx>
#include <Prs3d_TextAspect.hxx>
#include <TColStd_IndexedDataMapOfStringString.hxx>
#include <TColStd_PackedMapOfInteger.hxx>
#include <V3d_Viewer.hxx>
#include <gp_Dir.hxx>

class CafShapeOwner;
class OpenGl_Context;
class QQuickWindow;
class VelkQuickWindow;

//! The name of an OpenGL error code: "GL_NO_ERROR" (0), "GL_INVALID_ENUM"
//! (1280), "GL_INVALID_VALUE", "GL_INVALID_OPERATION", "GL_STACK_OVERFLOW",
//! "GL_STACK_UNDERFLOW", "GL_OUT_OF_MEMORY", "GL_INVALID_FRAMEBUFFER_OPERATION"
//! (1286), otherwise "GL ERROR #" and the decimal code.
TCollection_AsciiString formatGlError(unsigned int theCode);

//! The application's 3D viewer: the kernel viewer and one view drawn by
//! the OpenGL driver inside the Qt Quick window's OpenGL context (or
//! offscreen into a context of the driver's own), the interactive context
//! and the view objects every document shares (styles, view cube,
//! trihedron, clipping, ground, manipulator, camera path). Not a Qt object:
//! the application item derives from it and drives it from the Qt Quick
//! render thread under its recursive mutex; every operation below expects
//! that lock to be held, and those touching OpenGL expect the scene
//! graph's context (or the offscreen one) to be current.
//!
//! States: unbound after construction; bound by the first syncViewer with a
//! current OpenGL context, or by initOffscreenViewer; released by release()
//! when Qt drops its OpenGL resources (the next syncViewer binds afresh).
class VelkViewer : public VelkViewerEvents
{
public:
  class VelkViewCube;
  class VelkTrihedron;

  //! Background of the view.
  enum BackgroundMode : int
  {
    BackgroundMode_Dark = 0,     //!< plain GRAY15
    BackgroundMode_Gradient = 1, //!< vertical gradient from (0.34, 0.37, 0.41) to (0.81, 0.85, 0.87)
    BackgroundMode_CubeMap = 2,  //!< the environment cube map (GRAY15 behind it)
    BackgroundMode_White = 3     //!< plain WHITE; any other value is plain BLACK
  };

  //! Use of the environment cube map besides the background.
  enum EnvironmentMode : int
  {
    EnvironmentMode_Background = 0, //!< only as background (mode 2)
    EnvironmentMode_SkyBox = 1      //!< also the reflection environment of ray tracing and PBR
  };

  //! The orientation indicator in the corner: 1 trihedron, 2 view cube, other values neither.
  enum ViewCubeMode : int
  {
    ViewCubeMode_None = 0,
    ViewCubeMode_Trihedron = 1,
    ViewCubeMode_ViewCube = 2
  };

  //! Bits of the hardware ray-tracing features and of the scene's needs.
  enum RaytraceFeatures : int
  {
    RaytraceFeatures_RayTracing = 0x01,  //!< hardware: ray tracing at all
    RaytraceFeatures_Textures = 0x02,    //!< textures in ray tracing
    RaytraceFeatures_NodalColors = 0x04, //!< nodal colours (never offered by hardware)
    RaytraceFeatures_Pbr = 0x08          //!< physically based materials
  };

public:
  //! Every member at its initial value: the default style, both highlight
  //! styles, the shared text aspect, the lights and light sets, trihedron,
  //! view cube, clipping configuration and presentation, ground and
  //! manipulator; no window, driver, viewer, view or context yet.
  VelkViewer();
  ~VelkViewer() override;

  //! @name Binding

  //! Drops the context, removes the view from its viewer and drops it, then
  //! drops the viewer; called before the OpenGL context goes away.
  void release();

  //! Render thread, every synchronisation (GUI thread blocked). Unbound:
  //! initViewer(theWindow), then viewerResetGlErrors(). Bound: swap interval
  //! from the default style's vertical sync; a changed size resizes and
  //! invalidates the view and refreshes the OpenGL information; a moved
  //! window resizes when the stereo output interlaces rows (modes 1, 3) and
  //! y changed or columns (modes 2, 3) and x changed. theWindowPos in
  //! logical pixels, theViewSize in device pixels.
  void syncViewer(QQuickWindow* theWindow, const Graphic3d_Vec2i& theWindowPos, const Graphic3d_Vec2i& theViewSize);

  //! Binds the view to the OpenGL context Qt has current on this thread
  //! (QOpenGLContext::currentContext()). No window or no current context:
  //! "Error: No active OpenGL context!" (fail), release(), false. With a
  //! viewer already (the window was replaced) only the view's window is
  //! replaced. Otherwise makes the driver on the caller's context (no own
  //! context, no swap, debug and GLSL options from the members, swap
  //! interval from the style), createV3dViewer, createAisContext, a VelkView
  //! (orthographic, no immediate update) on a VelkQuickWindow, applySettings,
  //! viewerUpdateTrihedron, SetWindow with the context, dumpGlInfo(true),
  //! updateGlCaps, initAisDisplayMode; true.
  bool initViewer(QQuickWindow* theWindow);

  //! Batch image output: a driver with its own offscreen context (no display
  //! needed), the viewer, the context and a VelkView on a virtual window of
  //! theSize; background, shading model, debug drawer, trihedron and view
  //! cube set up as initViewer does. False, with the driver's message, when
  //! no context can be made (or theSize is not positive); the viewer then
  //! stays unbound.
  bool initOffscreenViewer(const Graphic3d_Vec2i& theSize);

  //! For a view drawn once (a batch picture), set after initOffscreenViewer:
  //! primitive arrays let go of their vertices once they are in GL buffers,
  //! so that a large model is held once more (by the driver), not twice, and
  //! large arrays are drawn in pieces, so that a driver that queues a whole
  //! draw call's work (a software rasteriser) holds about two pieces of it.
  //! Nothing shown before the call changes.
  void setDrawnOnce();

  //! The context shared by the viewer's OpenGL driver; null without viewer or OpenGL driver.
  quorvane::handle<OpenGl_Context> SharedOpenGlContext() const;
  //! The frame statistics of that context; null when there is none.
  quorvane::handle<Graphic3d_FrameStats> FrameStats() const;

  //! "<width>x<height>" of the named texture resource of theCtx followed by
  //! "@r", "@a", "@rgb", "@rgba", "@bgr", "@bgra" or "@rg" for GL_RED,
  //! GL_ALPHA, GL_RGB, GL_RGBA, GL_BGR, GL_BGRA, GL_RG (nothing for others);
  //! empty when theCtx is null or holds no such resource.
  static TCollection_AsciiString FetchOpenGlTextureInfo(const quorvane::handle<OpenGl_Context>& theCtx,
                                                       const TCollection_AsciiString& theName);

  //! Whether the driver's context is at least theMajor.theMinor; false
  //! without an OpenGL driver or context.
  bool IsGlGreaterEqual(int theMajor, int theMinor) const;

  //! Always true: the view draws depth into the frame buffer Qt binds.
  bool attachDepthToFbo() const { return true; }

  //! A point of the Qt Quick window in logical pixels to device pixels:
  //! scaled by the window's device pixel ratio; unchanged without a window.
  //! The integer form scales through float and truncates. GUI thread.
  Graphic3d_Vec2d convertPointToBacking(const Graphic3d_Vec2d& thePoint) const;
  Graphic3d_Vec2i convertPointToBacking(const Graphic3d_Vec2i& thePoint) const;

  //! @name OpenGL capabilities and information

  //! After every binding, with an OpenGL driver only: flat shading and mesh
  //! edges availability in the default style from the driver's limits,
  //! texture formats, MSAA and anisotropy maxima from the context, and the
  //! hardware ray-tracing bits from what the driver really draws.
  void updateGlCaps();

  //! theFormats = gray, alpha, RGB, RGB32, RGBA (Image_Format 1, 2, 3, 5, 7),
  //! plus BGR, BGR32, BGRA (4, 6, 8) for an OpenGL driver with a context.
  static void FillTextureFormats(const quorvane::handle<Graphic3d_GraphicDriver>& theDriver,
                                 TColStd_PackedMapOfInteger& theFormats);

  //! Refills the information map from the view's diagnostic information
  //! (flags 31) with "Display scale", "GLversion" joined with the GLSL version
  //! as " [GLSL: ...]", "ResolutionRatio" emptied; sets the GPU flags and the
  //! information text (non-empty pairs "key: value", one a line); with
  //! theToPrint sends the text with gravity trace.
  void dumpGlInfo(bool theToPrint);

  //! @name Virtual steps (overridden by the application item)

  //! The kernel viewer on theDriver: default shading model and background,
  //! rendering resolution 96 x display scale (rounded) and the style's
  //! rendering parameters, immediate top layers off with the system back
  //! buffer, layer lights on the topmost and on-screen layers, lights.
  virtual void createV3dViewer(const quorvane::handle<Graphic3d_GraphicDriver>& theDriver);
  //! The interactive context with the highlight styles (dynamic CYAN1,
  //! selection WHITE), pixel tolerance int(6 x display scale), the grouping
  //! limits, the cells switch and the label selection mode.
  virtual void createAisContext();
  //! Display mode of the context after binding; nothing here.
  virtual void initAisDisplayMode() {}

  //! Reports OpenGL errors left by other code, one "Unhandled <name>"
  //! (trace) per code read, until a read repeats the previous code, at most
  //! 16 reads; returns the last code read (0 when none).
  virtual unsigned int viewerResetGlErrors();
  //! Makes the driver's shared context current when there is one.
  virtual void viewerMakeCurrentGlContext();
  //! Before drawing: no program bound, no 2D texture, no blending (and no
  //! alpha test or 2D texturing in a compatibility profile).
  virtual void viewerResetGlState();
  //! After drawing: texture unit 0 active, sRGB frame-buffer writes off
  //! when controllable, pack and unpack alignment 4.
  virtual void viewerRestoreGlState();
  //! When nothing is drawn: clears colour and depth to GRAY77 (background
  //! modes 1 and 3) or BLACK.
  virtual void viewerClearGl();

  //! Field of view, projection, stereo settings and output (every frame).
  virtual void viewerSetProjection();
  //! Navigation keys, the kernel's camera actions, the physics step.
  virtual void viewerCameraActions();
  //! Trihedron, view cube, manipulator size, statistics position, walk crosshair.
  virtual void viewerUpdatePresentations();
  //! Dynamic highlighting once per frame; a changed detection redraws fully
  //! when the context's top layer is not immediate.
  virtual void viewerMoveTo();
  //! The shading model from the style (disable Phong, PBR mode) and the
  //! scene's needs; highlight styles follow.
  virtual void viewerShadingModel();
  //! Rasterization or ray tracing from the ray-tracing mode, falling back to
  //! rasterization (with its message, once) when the hardware bits or the
  //! scene's needs do not allow it. Never a blank frame.
  virtual void viewerRasterOrRaytrace();
  //! Activates the document, PBR or raster lights as the method and shading need.
  virtual void viewerSetupLights();

  //! @name Rendering settings

  //! Stores the mode and sets colours and gradient of the viewer and the
  //! view (dropping any background cube map); true, after invalidating the
  //! view, when it changed and a view exists.
  bool setBackgroundMode(BackgroundMode theMode);
  BackgroundMode backgroundMode() const { return myBackgroundMode; }
  //! Stores the mode; true, after invalidating the view, when it changed and a view exists.
  bool setEnvironmentMode(EnvironmentMode theMode);
  EnvironmentMode environmentMode() const { return myEnvironmentMode; }
  //! 1 shows the trihedron, 2 the view cube, other values neither; false
  //! when both visibilities already were so. Shown at the next update.
  bool setTrihedronVisible(ViewCubeMode theMode);
  //! Update of the trihedron and the view cube.
  void viewerUpdateTrihedron();
  //! Culling distance (the style's fraction of four scene diagonals, -1
  //! when off) and culling size of every Z-layer.
  void UpdateLayersSettings();
  //! Makes the top and topmost layers immediate once (first lazy highlighting).
  void requestImmediateLayer();
  //! The angles of the directional lights in degrees; both lights point
  //! along (cos t cos(p + 90), cos t sin(p + 90), sin t).
  void setLightAngles(float theTheta, float thePhi);

  //! @name Navigation

  //! Highlighting request first makes the top layers immediate, then the kernel's lazy move-to.
  void contextLazyMoveTo(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                         const quorvane::handle<V3d_View>& theView,
                         const Graphic3d_Vec2i& thePnt) override;
  //! The single selected label owner that navigation keys push: dynamics on,
  //! one object selected, not walking, a moving owner whose presentation has
  //! a physics body; null otherwise.
  quorvane::handle<CafShapeOwner> getActiveMovableObject() const;
  //! Turns the navigation keys into character walking, body pushing or
  //! camera motion; returns what is left for the kernel's camera actions.
  AIS_WalkDelta viewerCameraActionsNavigationKeys();
  //! Steps the physics world (dynamics on, no camera path playing) and
  //! moves the camera with the character or the followed body; true when
  //! the world advanced.
  bool viewerCameraActionsStepSimulation();

  //! @name Physics and animations

  //! Stores the switch and, with a context whose world's debug drawer
  //! differs, switches it; that call's result, else false.
  bool setDebugDynamics(bool theToEnable);
  bool isDebugDynamics() const { return myIsDebugDynamics; }
  //! Stores the duration and gives it to the view cube's animation.
  void SetDefaultAnimationDuration(float theSeconds);
  float DefaultAnimationDuration() const { return myDefaultAnimDuration; }
  //! Background mode, shading model and debug-drawer synchronisation.
  void applySettings();

  //! @name Driver options

  //! Stores it and sets the driver's GLSL warnings when there is an OpenGL driver.
  void setDebugGlsl(bool theToEnable);
  bool isDebugGlsl() const { return myIsDebugGlsl; }
  //! Nothing when unchanged; else stores it and sets the driver's dump level.
  void setGlslDumpLevel(OpenGl_ShaderProgramDumpLevel theLevel);
  OpenGl_ShaderProgramDumpLevel glslDumpLevel() const { return myGlslDumpLevel; }
  //! The dump level came from the command line; the option then cannot change it.
  bool isGlslDumpLevelFixed() const { return myIsGlslDumpLevelFixed; }
  void setGlslDumpLevelFixed(bool theIsFixed) { myIsGlslDumpLevelFixed = theIsFixed; }
  bool isDebugGl() const { return myIsDebugGl; }
  void setDebugGl(bool theToEnable) { myIsDebugGl = theToEnable; }
  //! The Qt surface asks for a core profile (else compatibility).
  bool isCoreProfile() const { return myIsCoreProfile; }
  void setCoreProfile(bool theIsCore) { myIsCoreProfile = theIsCore; }
  bool toUseFfp() const { return myToUseFfp; }
  void setUseFfp(bool theToUse) { myToUseFfp = theToUse; }

  //! @name Members

  const quorvane::handle<V3d_Viewer>& Viewer() const { return myViewer; }
  const quorvane::handle<V3d_View>& View() const { return myView; }
  const quorvane::handle<VelkContext>& Context() const { return myContext; }
  const quorvane::handle<VelkQuickWindow>& QuickWindow() const { return myQuickWindow; }

  const quorvane::handle<VelkDefaultStyle>& DefaultStyle() const { return myDefaultStyle; }
  const quorvane::handle<VelkHighlightStyle>& DynamicHighlightStyle() const { return myDynHighlightStyle; }
  const quorvane::handle<VelkHighlightStyle>& SelectionHighlightStyle() const { return mySelHighlightStyle; }
  //! Text aspect shared by the view cube, the trihedron and the frame statistics.
  const quorvane::handle<Prs3d_TextAspect>& IndicatorTextAspect() const { return myTextAspect; }

  const quorvane::handle<VelkTrihedron>& getTrihedron() const { return myTrihedron; }
  const quorvane::handle<VelkViewCube>& getViewCube() const { return myViewCube; }
  const quorvane::handle<ClippingConfig>& ClippingConfiguration() const { return myClippingConfig; }
  const quorvane::handle<ClippingPrs>& ClippingPresentation() const { return myClippingPrs; }
  const quorvane::handle<GroundQuadPrs>& Ground() const { return myGround; }
  const quorvane::handle<ManipulatorPrs>& Manipulator() const { return myManipulator; }
  //! The walk crosshair, created at the first walk.
  const quorvane::handle<AIS_Point>& WalkCrosshair() const { return myWalkCrosshair; }

  //! The recorded camera path (null until first played or recorded); while
  //! it plays, physics does not step.
  const quorvane::handle<VelkAnimation>& CameraPath() const { return myCameraPath; }
  void SetCameraPath(const quorvane::handle<VelkAnimation>& theAnimation) { myCameraPath = theAnimation; }
  //! The line showing the camera path (null until first played).
  const quorvane::handle<NavigationLinePrs>& NavigationLine() const { return myNavigationLine; }
  void SetNavigationLine(const quorvane::handle<NavigationLinePrs>& thePrs) { myNavigationLine = thePrs; }

  //! Lights: ambient (shared), key and PBR key (directional), the layer
  //! lights of the topmost and on-screen layers, and the configurations.
  const quorvane::handle<Graphic3d_CLight>& AmbientLight() const { return myAmbientLight; }
  const quorvane::handle<Graphic3d_CLight>& KeyLight() const { return myKeyLight; }
  const quorvane::handle<Graphic3d_CLight>& PbrKeyLight() const { return myPbrKeyLight; }
  const quorvane::handle<Graphic3d_LightSet>& LayerLights() const { return myLayerLights; }
  const quorvane::handle<ZelLightsConfig>& RasterLights() const { return myRasterLights; }
  const quorvane::handle<ZelLightsConfig>& PbrLights() const { return myPbrLights; }
  const quorvane::handle<ZelLightsConfig>& CurrentLights() const { return myCurrentLights; }
  //! Lights of the document; null when it brings none.
  const quorvane::handle<ZelLightsConfig>& DocumentLights() const { return myDocumentLights; }
  void SetDocumentLights(const quorvane::handle<ZelLightsConfig>& theLights) { myDocumentLights = theLights; }
  float LightTheta() const { return myLightTheta; }
  float LightPhi() const { return myLightPhi; }

  //! Environment cube map (made and dropped by the application item) and its resource path.
  const quorvane::handle<Graphic3d_CubeMap>& EnvironmentCubeMap() const { return myEnvCubeMap; }
  void SetEnvironmentCubeMap(const quorvane::handle<Graphic3d_CubeMap>& theCubeMap) { myEnvCubeMap = theCubeMap; }
  const TCollection_AsciiString& EnvironmentMapPath() const { return myEnvMapPath; }
  void SetEnvironmentMapPath(const TCollection_AsciiString& thePath) { myEnvMapPath = thePath; }

  //! OpenGL information text and map of the last dumpGlInfo.
  const TCollection_AsciiString& GlInfo() const { return myGlInfo; }
  const TColStd_IndexedDataMapOfStringString& GlInfoMap() const { return myGlInfoMap; }
  bool IsGpuIntel() const { return myIsGpuIntel; }
  bool IsGpuAdreno305() const { return myIsGpuAdreno305; }

  //! Last window position and view size given by syncViewer (or initOffscreenViewer).
  const Graphic3d_Vec2i& WindowPosition() const { return myWindowPos; }
  const Graphic3d_Vec2i& ViewSize() const { return myViewSize; }

  //! Ray tracing: hardware bits (RaytraceFeatures), the scene's needs (set
  //! by the application item from the document), the mode (0 rasterization,
  //! 1 ray tracing, 2 path tracing).
  int HardwareRaytraceFeatures() const { return myHwRaytraceFeatures; }
  int SceneRaytraceNeeds() const { return mySceneRaytraceNeeds; }
  void SetSceneRaytraceNeeds(int theBits) { mySceneRaytraceNeeds = theBits; }
  int RaytracingMode() const { return myRaytraceMode; }
  void SetRaytracingMode(int theMode) { myRaytraceMode = theMode; }
  int MaxMsaaSamples() const { return myMaxMsaaSamples; }
  int MaxAnisotropy() const { return myMaxAnisotropy; }

  //! Device pixels per logical pixel (set by the application item).
  double DisplayScale() const { return myDisplayScale; }
  void SetDisplayScale(double theScale) { myDisplayScale = theScale; }
  bool AreTopLayersImmediate() const { return myToTopLayersImmediate; }
  Graphic3d_TypeOfShadingModel ShadingModel() const { return myShadingModel; }

  //! Camera: stereo mode (0 off), vertical field of view in degrees,
  //! orthographic flag, stereo eye distance and focus.
  int StereoMode() const { return myStereoMode; }
  void SetStereoMode(int theMode) { myStereoMode = theMode; }
  int FieldOfView() const { return myFieldOfView; }
  void SetFieldOfView(int theDegrees) { myFieldOfView = theDegrees; }
  bool IsOrthographic() const { return myIsOrthographic; }
  void SetOrthographic(bool theIsOrtho) { myIsOrthographic = theIsOrtho; }
  double StereoIOD() const { return myStereoIOD; }
  void SetStereoIOD(double theIOD) { myStereoIOD = theIOD; }
  double StereoFocus() const { return myStereoFocus; }
  void SetStereoFocus(double theFocus) { myStereoFocus = theFocus; }

  //! Toolbar margins in logical pixels; the right one moves the trihedron and the view cube.
  int LeftToolbarShift() const { return myLeftToolbarShift; }
  void SetLeftToolbarShift(int thePixels) { myLeftToolbarShift = thePixels; }
  int RightToolbarShift() const { return myRightToolbarShift; }
  void SetRightToolbarShift(int thePixels) { myRightToolbarShift = thePixels; }

  OSD_Timer& FrameTimer() { return myFrameTimer; }
  bool IsContinuousRedraw() const { return myIsContinuousRedraw; }
  void SetContinuousRedraw(bool theToRedraw) { myIsContinuousRedraw = theToRedraw; }
  //! Progressive path tracing: frames drawn at least per pass and at most in all.
  bool PathTracingHasMax() const { return myPathTracingHasMax; }
  void SetPathTracingHasMax(bool theHasMax) { myPathTracingHasMax = theHasMax; }
  int PathTracingMin() const { return myPathTracingMin; }
  void SetPathTracingMin(int theNb) { myPathTracingMin = theNb; }
  int PathTracingMax() const { return myPathTracingMax; }
  void SetPathTracingMax(int theNb) { myPathTracingMax = theNb; }

  //! Context options applied by createAisContext: triangles per own
  //! presentation and per group, grid cells, label selection mode.
  int MaxTrisInPart() const { return myMaxTrisInPart; }
  void SetMaxTrisInPart(int theNb) { myMaxTrisInPart = theNb; }
  int MaxTrisInGroup() const { return myMaxTrisInGroup; }
  void SetMaxTrisInGroup(int theNb) { myMaxTrisInGroup = theNb; }
  bool ToUseCell3dLayers() const { return myToUseCells; }
  void SetUseCell3dLayers(bool theToUse) { myToUseCells = theToUse; }
  int CafSelMode() const { return myCafSelMode; }
  void SetCafSelMode(int theMode) { myCafSelMode = theMode; }

  //! Moved physics objects: forward axis in the object's frame, locked
  //! heading, whether navigation drives physics now, camera following and
  //! yaw lock, collision shapes built at import.
  const gp_Dir& ObjectForwardDirection() const { return myObjectForwardDir; }
  void SetObjectForwardDirection(const gp_Dir& theDir) { myObjectForwardDir = theDir; }
  const gp_XYZ& LockedYawDirection() const { return myLockedYawDir; }
  bool IsPhysicsNavigationActive() const { return myIsPhysicsNavigation; }
  bool ToFollowMovedObject() const { return myToFollowMovedObject; }
  void SetFollowMovedObject(bool theToFollow) { myToFollowMovedObject = theToFollow; }
  bool ToLockCameraYaw() const { return myToLockCameraYaw; }
  void SetLockCameraYaw(bool theToLock) { myToLockCameraYaw = theToLock; }
  bool ToComputeCollisionOnImport() const { return myToComputeCollisionOnImport; }
  void SetComputeCollisionOnImport(bool theToCompute) { myToComputeCollisionOnImport = theToCompute; }

protected:
  quorvane::handle<V3d_Viewer> myViewer;
  quorvane::handle<V3d_View> myView; //!< a VelkView
  quorvane::handle<VelkContext> myContext;
  quorvane::handle<VelkQuickWindow> myQuickWindow; //!< the on-screen window; null offscreen
  quorvane::handle<Graphic3d_LightSet> myLayerLights;
  quorvane::handle<ZelLightsConfig> myRasterLights;
  quorvane::handle<ZelLightsConfig> myPbrLights;
  quorvane::handle<ZelLightsConfig> myDocumentLights;
  quorvane::handle<ZelLightsConfig> myCurrentLights;
  quorvane::handle<Graphic3d_CLight> myKeyLight;
  quorvane::handle<Graphic3d_CLight> myPbrKeyLight;
  float myLightTheta;
  float myLightPhi;
  quorvane::handle<Graphic3d_CLight> myAmbientLight;
  quorvane::handle<VelkDefaultStyle> myDefaultStyle;
  quorvane::handle<VelkHighlightStyle> myDynHighlightStyle;
  quorvane::handle<VelkHighlightStyle> mySelHighlightStyle;
  quorvane::handle<Prs3d_TextAspect> myTextAspect;
  quorvane::handle<VelkTrihedron> myTrihedron;
  quorvane::handle<VelkViewCube> myViewCube;
  quorvane::handle<ClippingConfig> myClippingConfig;
  quorvane::handle<AIS_Point> myWalkCrosshair;
  quorvane::handle<GroundQuadPrs> myGround;
  quorvane::handle<ManipulatorPrs> myManipulator;
  quorvane::handle<ClippingPrs> myClippingPrs;
  quorvane::handle<NavigationLinePrs> myNavigationLine;
  quorvane::handle<VelkAnimation> myCameraPath;
  float myDefaultAnimDuration;
  bool myIsGpuIntel;
  bool myIsGpuAdreno305;
  TCollection_AsciiString myGlInfo;
  Graphic3d_Vec2i myWindowPos;
  Graphic3d_Vec2i myViewSize;
  gp_Dir myObjectForwardDir;
  gp_XYZ myLockedYawDir;
  bool myIsPhysicsNavigation;
  bool myToFollowMovedObject;
  bool myToLockCameraYaw;
  bool myToComputeCollisionOnImport;
  bool myIsDebugGl;
  bool myIsDebugGlsl;
  OpenGl_ShaderProgramDumpLevel myGlslDumpLevel;
  bool myIsGlslDumpLevelFixed;
  bool myIsCoreProfile;
  bool myToUseFfp;
  TColStd_IndexedDataMapOfStringString myGlInfoMap;
  int myHwRaytraceFeatures;
  int mySceneRaytraceNeeds;
  int myMaxMsaaSamples;
  int myMaxAnisotropy;
  double myDisplayScale;
  bool myToTopLayersImmediate;
  Graphic3d_TypeOfShadingModel myShadingModel;
  bool myIsDebugDynamics;
  int myRaytraceMode;
  int myStereoMode;
  int myFieldOfView;
  bool myIsOrthographic;
  double myStereoIOD;
  double myStereoFocus;
  quorvane::handle<Graphic3d_CubeMap> myEnvCubeMap;
  BackgroundMode myBackgroundMode;
  EnvironmentMode myEnvironmentMode;
  int myLeftToolbarShift;
  int myRightToolbarShift;
  OSD_Timer myFrameTimer;
  bool myIsContinuousRedraw;
  bool myPathTracingHasMax;
  int myPathTracingMin;
  int myPathTracingMax;
  int myMaxTrisInPart;
  int myMaxTrisInGroup;
  bool myToUseCells;
  int myCafSelMode;
  TCollection_AsciiString myEnvMapPath;
  bool myIsRaytraceMsgShown[3]; //!< hardware, textures, nodal colours: each fall-back message once

private:
  //! The steps of viewerCameraActionsNavigationKeys and what they share.
  struct NavigationKeysState;
  //! The walk of the navigation keys; crouching and jumping applied to the character or body.
  AIS_WalkDelta fetchWalkKeys(const NavigationKeysState& theState);
  //! World units per second of a full key press.
  double walkSpeed(const NavigationKeysState& theState) const;
  //! The translation keys walk the character, push the body or move the camera.
  void moveByWalkKeys(const NavigationKeysState& theState, AIS_WalkDelta& theWalk, const gp_Dir& theUp,
                      const gp_XYZ& theDir, const double theSpeed);
  //! The translation keys push the body, steered by the locked heading when the yaw is locked.
  void pushByWalkKeys(const NavigationKeysState& theState, AIS_WalkDelta& theWalk, const gp_XYZ& theDir,
                      const double theSpeed);
  //! The rotation keys turn the body or, orbiting, the camera; used up when they do.
  void turnByWalkKeys(const NavigationKeysState& theState, AIS_WalkDelta& theWalk, const gp_Dir& theUp,
                      const gp_XYZ& theDir);
};

#endif
