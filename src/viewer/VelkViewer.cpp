#include "VelkViewer.h"

#include <VelkDynamicsWorld.h>
#include <VelkQuickWindow.h>
#include <VelkTrihedron.h>
#include <VelkViewCube.h>
#include <VelkViewer_detail.h>

#include <Aspect_NeutralWindow.hxx>
#include <Graphic3d_AspectText3d.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_FrameStats.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <OpenGl_Texture.hxx>
#include <V3d_AmbientLight.hxx>
#include <V3d_DirectionalLight.hxx>

// Qt's OpenGL header after the driver's: it brings the GL enumerations used below
#include <QOpenGLContext>
#include <QQuickWindow>

namespace
{
  //! The driver of a viewer as the OpenGL driver, null for any other.
  quorvane::handle<OpenGl_GraphicDriver> openGlDriver(const quorvane::handle<V3d_Viewer>& theViewer)
  {
    return theViewer.IsNull() ? quorvane::handle<OpenGl_GraphicDriver>()
                              : quorvane::handle<OpenGl_GraphicDriver>::DownCast(theViewer->Driver());
  }

  //! A driver without display connection and, for now, without context, with
  //! the options both bindings share.
  quorvane::handle<OpenGl_GraphicDriver> newDriver(bool theIsDebugGl, bool theIsDebugGlsl,
                                                   OpenGl_ShaderProgramDumpLevel theDumpLevel, int theSwapInterval)
  {
    quorvane::handle<OpenGl_GraphicDriver> aDriver =
      new OpenGl_GraphicDriver(quorvane::handle<Aspect_DisplayConnection>(), Standard_False);
    OpenGl_Caps& aCaps = aDriver->ChangeOptions();
    aCaps.contextDebug = theIsDebugGl;
    aCaps.contextSyncDebug = theIsDebugGl;
    aCaps.glslWarnings = theIsDebugGlsl;
    aCaps.glslDumpLevel = theDumpLevel;
    aCaps.swapInterval = theSwapInterval;
    return aDriver;
  }
} // namespace

TCollection_AsciiString formatGlError(unsigned int theCode)
{
  switch (theCode)
  {
    case 0:
      return "GL_NO_ERROR";
    case 1280:
      return "GL_INVALID_ENUM";
    case 1281:
      return "GL_INVALID_VALUE";
    case 1282:
      return "GL_INVALID_OPERATION";
    case 1283:
      return "GL_STACK_OVERFLOW";
    case 1284:
      return "GL_STACK_UNDERFLOW";
    case 1285:
      return "GL_OUT_OF_MEMORY";
    case 1286:
      return "GL_INVALID_FRAMEBUFFER_OPERATION";
    default:
      return TCollection_AsciiString("GL ERROR #") + TCollection_AsciiString(int(theCode));
  }
}

VelkViewer::VelkViewer()
: myLayerLights(new Graphic3d_LightSet()),
  myRasterLights(new ZelLightsConfig()),
  myPbrLights(new ZelLightsConfig()),
  myKeyLight(new V3d_DirectionalLight(gp_Dir(0.0, 1.0, 0.0), Quantity_Color(Quantity_NOC_GRAY80), Standard_True)),
  myPbrKeyLight(new V3d_DirectionalLight(gp_Dir(0.0, 1.0, 0.0), Quantity_Color(Quantity_NOC_WHITE), Standard_True)),
  myLightTheta(0.0f),
  myLightPhi(0.0f),
  myAmbientLight(new V3d_AmbientLight(Quantity_Color(Quantity_NOC_WHITE))),
  myDefaultStyle(new VelkDefaultStyle()),
  myTextAspect(new Prs3d_TextAspect()),
  myDefaultAnimDuration(0.0f),
  myIsGpuIntel(false),
  myIsGpuAdreno305(false),
  myWindowPos(0, 0),
  myViewSize(0, 0),
  myObjectForwardDir(0.0, 1.0, 0.0),
  myLockedYawDir(0.0, 0.0, 0.0),
  myIsPhysicsNavigation(false),
  myToFollowMovedObject(false),
  myToLockCameraYaw(false),
  myToComputeCollisionOnImport(false),
  myIsDebugGl(false),
  myIsDebugGlsl(false),
  myGlslDumpLevel(OpenGl_ShaderProgramDumpLevel_Off),
  myIsGlslDumpLevelFixed(false),
  myIsCoreProfile(true),
  myToUseFfp(false),
  myHwRaytraceFeatures(0),
  mySceneRaytraceNeeds(0),
  myMaxMsaaSamples(0),
  myMaxAnisotropy(1),
  myDisplayScale(1.0),
  myToTopLayersImmediate(true),
  myShadingModel(Graphic3d_TOSM_VERTEX),
  myIsDebugDynamics(false),
  myRaytraceMode(0),
  myStereoMode(0),
  myFieldOfView(30),
  myIsOrthographic(true),
  myStereoIOD(0.05),
  myStereoFocus(1.0),
  myBackgroundMode(BackgroundMode_Dark),
  myEnvironmentMode(EnvironmentMode_SkyBox),
  myLeftToolbarShift(0),
  myRightToolbarShift(0),
  myIsContinuousRedraw(false),
  myPathTracingHasMax(true),
  myPathTracingMin(1),
  myPathTracingMax(1000),
  myMaxTrisInPart(5000),
  myMaxTrisInGroup(5000),
  myToUseCells(false),
  myCafSelMode(2),
  myIsRaytraceMsgShown{false, false, false}
{
  // the layer lights keep the view cube and the overlays lit alike whatever the scene's lights are
  myLayerLights->Add(new V3d_AmbientLight(Quantity_Color(Quantity_NOC_GRAY70)));
  myLayerLights->Add(new V3d_DirectionalLight(gp_Dir(0.0975134471565858, -0.19900704318351917, -0.9751345160473979),
                                              Quantity_Color(Quantity_NOC_GRAY80), Standard_True));

  // 0.7 of white, from sRGB to linear
  myAmbientLight->SetIntensity(0.4479884f);
  myPbrKeyLight->SetSmoothAngle(0.10471976f);
  myPbrKeyLight->SetIntensity(100.0f);
  setLightAngles(myLightTheta, myLightPhi);
  myRasterLights->Name = "Raster";
  myRasterLights->Lights.Add(myAmbientLight);
  myRasterLights->Lights.Add(myKeyLight);
  myPbrLights->Name = "PBR";
  myPbrLights->Lights.Add(myAmbientLight);
  myPbrLights->Lights.Add(myPbrKeyLight);

  myDynHighlightStyle = new VelkHighlightStyle(myDefaultStyle, true);
  mySelHighlightStyle = new VelkHighlightStyle(myDefaultStyle, false);

  myTextAspect->SetFont("Courier");
  myTextAspect->SetHeight(12.0);
  myTextAspect->SetColor(Quantity_Color(Quantity_NOC_GRAY95));
  myTextAspect->Aspect()->SetColorSubTitle(Quantity_Color(Quantity_NOC_BLACK));
  myTextAspect->Aspect()->SetDisplayType(Aspect_TODT_SHADOW);
  myTextAspect->Aspect()->SetTextFontAspect(Font_FontAspect_Bold);
  myTextAspect->Aspect()->SetTextZoomable(Standard_False);
  myTextAspect->SetHorizontalJustification(Graphic3d_HTA_LEFT);
  myDefaultStyle->ChangeRenderingParams().StatsTextAspect = myTextAspect->Aspect();
  myDefaultStyle->ChangeRenderingParams().StatsTextHeight = 12;

  myTrihedron = new VelkTrihedron(myTextAspect);
  myViewCube = new VelkViewCube(myDefaultStyle, myTextAspect);
  myClippingConfig = new ClippingConfig();
  myGround = new GroundQuadPrs();
  myManipulator = new ManipulatorPrs();
  myClippingPrs = new ClippingPrs(myClippingConfig);
}

VelkViewer::~VelkViewer()
{
  release();
}

void VelkViewer::release()
{
  myContext.Nullify();
  if (!myView.IsNull())
    myView->Remove();
  myView.Nullify();
  myViewer.Nullify();
  myQuickWindow.Nullify();
}

void VelkViewer::syncViewer(QQuickWindow* theWindow, const Graphic3d_Vec2i& theWindowPos,
                            const Graphic3d_Vec2i& theViewSize)
{
  const Graphic3d_Vec2i aPrevPos = myWindowPos;
  myWindowPos = theWindowPos;
  if (myViewer.IsNull())
  {
    if (initViewer(theWindow))
      myQuickWindow->Synchronize(theWindowPos, theViewSize, theWindow->devicePixelRatio(), theWindow->isExposed());
    viewerResetGlErrors();
    myViewSize = theViewSize;
    return;
  }

  if (const quorvane::handle<OpenGl_GraphicDriver> aDriver = openGlDriver(myViewer))
    aDriver->ChangeOptions().swapInterval = myDefaultStyle->VSync();
  if (!myQuickWindow.IsNull() && theWindow != nullptr)
    myQuickWindow->Synchronize(theWindowPos, theViewSize, theWindow->devicePixelRatio(), theWindow->isExposed());

  if (theViewSize != myViewSize)
  {
    myView->MustBeResized();
    myView->Invalidate();
    dumpGlInfo(false);
  }
  else
  {
    // interlaced stereo outputs depend on the parity of the window's pixels on screen
    const bool toInterlaceRows = myStereoMode == 1 || myStereoMode == 3;
    const bool toInterlaceColumns = myStereoMode == 2 || myStereoMode == 3;
    if ((toInterlaceRows && aPrevPos.y() != theWindowPos.y()) || (toInterlaceColumns && aPrevPos.x() != theWindowPos.x()))
      myView->MustBeResized();
  }
  myViewSize = theViewSize;
}

bool VelkViewer::initViewer(QQuickWindow* theWindow)
{
  QOpenGLContext* aQtContext = QOpenGLContext::currentContext();
  if (theWindow == nullptr || aQtContext == nullptr)
  {
    Message::DefaultMessenger()->Send("Error: No active OpenGL context!", Message_Fail);
    release();
    return false;
  }

  if (!myViewer.IsNull())
  {
    myQuickWindow = new VelkQuickWindow(theWindow);
    myView->SetWindow(myQuickWindow, aQtContext);
    return true;
  }

  // Qt owns the context and presents the frame: the driver adopts the context and never swaps
  quorvane::handle<OpenGl_GraphicDriver> aDriver =
    newDriver(myIsDebugGl, myIsDebugGlsl, myGlslDumpLevel, myDefaultStyle->VSync());
  aDriver->ChangeOptions().ffpEnable = Standard_False;
  aDriver->ChangeOptions().buffersNoSwap = Standard_True;

  createV3dViewer(aDriver);
  createAisContext();

  myQuickWindow = new VelkQuickWindow(theWindow);
  myView = new VelkView(myViewer, V3d_ORTHOGRAPHIC);
  myView->SetImmediateUpdate(Standard_False);

  applySettings();
  viewerUpdateTrihedron();
  myView->SetWindow(myQuickWindow, aQtContext);
  dumpGlInfo(true);
  updateGlCaps();
  initAisDisplayMode();
  return true;
}

bool VelkViewer::initOffscreenViewer(const Graphic3d_Vec2i& theSize)
{
  if (theSize.x() < 1 || theSize.y() < 1)
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Error: the offscreen view size ") + theSize.x() + "x"
                                        + theSize.y() + " is not positive",
                                      Message_Fail);
    return false;
  }

  myViewSize = theSize;
  quorvane::handle<OpenGl_GraphicDriver> aDriver =
    newDriver(myIsDebugGl, myIsDebugGlsl, myGlslDumpLevel, myDefaultStyle->VSync());
  aDriver->ChangeOptions().ffpEnable = myToUseFfp;
  if (!aDriver->InitContext())
    return false; // the driver said why

  createV3dViewer(aDriver);
  createAisContext();

  quorvane::handle<Aspect_NeutralWindow> aWindow = new Aspect_NeutralWindow(theSize.x(), theSize.y());
  aWindow->SetPosition(64, 64);
  aWindow->SetVirtual(Standard_True);
  myView = new VelkView(myViewer, V3d_ORTHOGRAPHIC);
  myView->SetImmediateUpdate(Standard_False);

  applySettings();
  viewerUpdateTrihedron();
  myView->SetWindow(aWindow);
  dumpGlInfo(true);
  updateGlCaps();
  initAisDisplayMode();
  return true;
}

void VelkViewer::setDrawnOnce()
{
  // pieces of 32,768 triangles: the queue stays small and the calls few
  const Standard_Integer THE_PIECE = 3 * 32768;
  const quorvane::handle<OpenGl_GraphicDriver> aDriver = openGlDriver(myViewer);
  if (aDriver.IsNull())
    return;
  aDriver->ChangeOptions().keepArrayData = Standard_False;
  aDriver->ChangeOptions().drawPieceSize = THE_PIECE;
}

quorvane::handle<OpenGl_Context> VelkViewer::SharedOpenGlContext() const
{
  const quorvane::handle<OpenGl_GraphicDriver> aDriver = openGlDriver(myViewer);
  return aDriver.IsNull() ? quorvane::handle<OpenGl_Context>() : aDriver->GetSharedContext();
}

quorvane::handle<Graphic3d_FrameStats> VelkViewer::FrameStats() const
{
  const quorvane::handle<OpenGl_Context> aCtx = SharedOpenGlContext();
  return aCtx.IsNull() ? quorvane::handle<Graphic3d_FrameStats>() : quorvane::handle<Graphic3d_FrameStats>(aCtx->FrameStats());
}

TCollection_AsciiString VelkViewer::FetchOpenGlTextureInfo(const quorvane::handle<OpenGl_Context>& theCtx,
                                                           const TCollection_AsciiString& theName)
{
  quorvane::handle<OpenGl_Texture> aTexture;
  if (theCtx.IsNull() || !theCtx->GetResource(theName, aTexture))
    return TCollection_AsciiString();

  TCollection_AsciiString anInfo = TCollection_AsciiString(int(aTexture->SizeX())) + "x" + int(aTexture->SizeY());
  switch (aTexture->GetFormat())
  {
    case GL_RED:
      anInfo += "@r";
      break;
    case GL_ALPHA:
      anInfo += "@a";
      break;
    case GL_RGB:
      anInfo += "@rgb";
      break;
    case GL_RGBA:
      anInfo += "@rgba";
      break;
    case GL_BGR:
      anInfo += "@bgr";
      break;
    case GL_BGRA:
      anInfo += "@bgra";
      break;
    case GL_RG:
      anInfo += "@rg";
      break;
    default:
      break;
  }
  return anInfo;
}

bool VelkViewer::IsGlGreaterEqual(int theMajor, int theMinor) const
{
  const quorvane::handle<OpenGl_Context> aCtx = SharedOpenGlContext();
  return !aCtx.IsNull() && aCtx->IsGlGreaterEqual(theMajor, theMinor);
}

Graphic3d_Vec2d VelkViewer::convertPointToBacking(const Graphic3d_Vec2d& thePoint) const
{
  if (myQuickWindow.IsNull())
    return thePoint;
  return thePoint * myQuickWindow->DevicePixelRatio();
}

Graphic3d_Vec2i VelkViewer::convertPointToBacking(const Graphic3d_Vec2i& thePoint) const
{
  if (myQuickWindow.IsNull())
    return thePoint;
  const float aRatio = float(myQuickWindow->DevicePixelRatio());
  return Graphic3d_Vec2i(int(float(thePoint.x()) * aRatio), int(float(thePoint.y()) * aRatio));
}

void VelkViewer::updateGlCaps()
{
  const quorvane::handle<OpenGl_GraphicDriver> aDriver = openGlDriver(myViewer);
  if (aDriver.IsNull())
    return;

  myDefaultStyle->SetFlatShadingAvailable(aDriver->InquireLimit(Graphic3d_TypeOfLimit_HasFlatShading) == 1);
  myDefaultStyle->SetMeshEdgesAvailable(aDriver->InquireLimit(Graphic3d_TypeOfLimit_HasMeshEdges) == 1);
  FillTextureFormats(aDriver, myDefaultStyle->TextureFormats()->ChangeMap());
  if (const quorvane::handle<OpenGl_Context>& aCtx = aDriver->GetSharedContext())
  {
    myMaxMsaaSamples = aCtx->MaxMsaaSamples();
    myMaxAnisotropy = aCtx->MaxTextureAniso();
  }

  // the bits say what the driver draws, not what the OpenGL version might allow
  if (aDriver->InquireLimit(Graphic3d_TypeOfLimit_HasRayTracing) == 1)
  {
    myHwRaytraceFeatures = RaytraceFeatures_RayTracing | RaytraceFeatures_Pbr;
    if (aDriver->InquireLimit(Graphic3d_TypeOfLimit_HasRayTracingTextures) == 1)
      myHwRaytraceFeatures |= RaytraceFeatures_Textures;
  }
}

void VelkViewer::FillTextureFormats(const quorvane::handle<Graphic3d_GraphicDriver>& theDriver,
                                    TColStd_PackedMapOfInteger& theFormats)
{
  theFormats.Clear();
  for (const Image_Format aFormat : {Image_Format_Gray, Image_Format_Alpha, Image_Format_RGB, Image_Format_RGB32,
                                     Image_Format_RGBA})
    theFormats.Add(int(aFormat));
  const quorvane::handle<OpenGl_GraphicDriver> aDriver = quorvane::handle<OpenGl_GraphicDriver>::DownCast(theDriver);
  if (!aDriver.IsNull() && !aDriver->GetSharedContext().IsNull())
  {
    for (const Image_Format aFormat : {Image_Format_BGR, Image_Format_BGR32, Image_Format_BGRA})
      theFormats.Add(int(aFormat));
  }
}

void VelkViewer::dumpGlInfo(bool theToPrint)
{
  myGlInfoMap.Clear();
  if (!myView.IsNull())
    myView->DiagnosticInformation(myGlInfoMap, 31);
  myGlInfoMap.Add("Display scale", TCollection_AsciiString(myDisplayScale));

  const Standard_Integer aGlIndex = myGlInfoMap.FindIndex("GLversion");
  const Standard_Integer aGlslIndex = myGlInfoMap.FindIndex("GLSLversion");
  if (aGlIndex != 0 && aGlslIndex != 0)
  {
    TCollection_ExtendedString aVersion = myGlInfoMap.FindFromIndex(aGlIndex);
    aVersion += " [GLSL: ";
    aVersion += myGlInfoMap.FindFromIndex(aGlslIndex);
    aVersion += "]";
    myGlInfoMap.ChangeFromIndex(aGlIndex) = aVersion;
    myGlInfoMap.ChangeFromIndex(aGlslIndex).Clear();
  }
  if (TCollection_ExtendedString* aRatio = myGlInfoMap.ChangeSeek("ResolutionRatio"))
    aRatio->Clear();

  const auto lowerCaseValue = [this](const char* theKey) {
    const TCollection_ExtendedString* aValue = myGlInfoMap.Seek(theKey);
    TCollection_AsciiString aText = aValue != nullptr ? TCollection_AsciiString(*aValue) : TCollection_AsciiString();
    aText.LowerCase();
    return aText;
  };
  myIsGpuIntel = lowerCaseValue("GLvendor") == "intel";
  myIsGpuAdreno305 = lowerCaseValue("GLdevice") == "adreno (tm) 305";

  myGlInfo.Clear();
  for (TColStd_IndexedDataMapOfStringString::Iterator anIter(myGlInfoMap); anIter.More(); anIter.Next())
  {
    if (anIter.Value().IsEmpty())
      continue;
    if (!myGlInfo.IsEmpty())
      myGlInfo += "\n";
    myGlInfo += TCollection_AsciiString(anIter.Key()) + ": " + TCollection_AsciiString(anIter.Value());
  }
  if (theToPrint)
    Message::DefaultMessenger()->Send(myGlInfo, Message_Trace);
}

void VelkViewer::createV3dViewer(const quorvane::handle<Graphic3d_GraphicDriver>& theDriver)
{
  myViewer = new V3d_Viewer(theDriver);
  // the hidden-line computed mode is never used by this viewer
  myViewer->SetComputedMode(Standard_False);
  myViewer->SetDefaultComputedMode(Standard_False);
  myViewer->SetDefaultShadingModel(myShadingModel);
  setBackgroundMode(myBackgroundMode);

  Graphic3d_RenderingParams& aParams = myDefaultStyle->ChangeRenderingParams();
  aParams.Resolution = (unsigned int)(96.0 * myDisplayScale + 0.5);
  myViewer->SetDefaultRenderingParams(aParams);

  const quorvane::handle<OpenGl_GraphicDriver> aDriver = quorvane::handle<OpenGl_GraphicDriver>::DownCast(theDriver);
  if (!aDriver.IsNull() && aDriver->Options().useSystemBuffer)
  {
    myToTopLayersImmediate = false;
    for (const Graphic3d_ZLayerId aLayer : {Graphic3d_ZLayerId_Top, Graphic3d_ZLayerId_Topmost})
    {
      Graphic3d_ZLayerSettings aSettings = myViewer->ZLayerSettings(aLayer);
      aSettings.SetImmediate(Standard_False);
      myViewer->SetZLayerSettings(aLayer, aSettings);
    }
  }

  for (const Graphic3d_ZLayerId aLayer : {Graphic3d_ZLayerId_Topmost, Graphic3d_ZLayerId_TopOSD})
  {
    Graphic3d_ZLayerSettings aSettings = myViewer->ZLayerSettings(aLayer);
    aSettings.SetLights(myLayerLights);
    aSettings.SetEnvironmentTexture(Standard_False);
    myViewer->SetZLayerSettings(aLayer, aSettings);
  }
  Graphic3d_ZLayerSettings aTopSettings = myViewer->ZLayerSettings(Graphic3d_ZLayerId_Top);
  aTopSettings.SetEnvironmentTexture(Standard_False);
  myViewer->SetZLayerSettings(Graphic3d_ZLayerId_Top, aTopSettings);

  viewerSetupLights();
}

void VelkViewer::createAisContext()
{
  myContext = new VelkContext(myViewer, myDefaultStyle);
  myContext->SetHighlightStyle(Prs3d_TypeOfHighlight_Dynamic, myDynHighlightStyle);
  myContext->SetHighlightStyle(Prs3d_TypeOfHighlight_Selected, mySelHighlightStyle);
  // a selected owner under the cursor shows the dynamic highlight too
  myContext->SetToHilightSelected(Standard_True);
  myContext->SetPixelTolerance(int(myDisplayScale * 6.0));
  // the basic colours change without re-deriving the aspects: the kernel's colour highlighting uses them
  myDynHighlightStyle->SetColor(Quantity_Color(Quantity_NOC_CYAN1));
  mySelHighlightStyle->SetColor(Quantity_Color(Quantity_NOC_WHITE));
  myContext->SetMaxTrisInPart(myMaxTrisInPart);
  myContext->SetMaxTrisInGroup(myMaxTrisInGroup);
  myContext->SetUseCell3dLayers(myToUseCells);
  myContext->SetCafSelMode(myCafSelMode);
}

unsigned int VelkViewer::viewerResetGlErrors()
{
  const quorvane::handle<OpenGl_Context> aCtx = SharedOpenGlContext();
  const OpenGl_GlFunctions* aFuncs = aCtx.IsNull() ? nullptr : aCtx->Functions(1, 1);
  if (aFuncs == nullptr)
    return 0;
  return VelkViewer_detail::ReportGlErrors([aFuncs]() { return (unsigned int)aFuncs->glGetError(); });
}

void VelkViewer::viewerMakeCurrentGlContext()
{
  if (const quorvane::handle<OpenGl_Context> aCtx = SharedOpenGlContext())
    aCtx->MakeCurrent();
}

void VelkViewer::viewerResetGlState()
{
  const quorvane::handle<OpenGl_Context> aCtx = SharedOpenGlContext();
  if (aCtx.IsNull())
    return;
  if (const OpenGl_GlFunctions* aFuncs20 = aCtx->Functions(2, 0))
    aFuncs20->glUseProgram(0);
  if (const OpenGl_GlFunctions* aFuncs = aCtx->Functions(1, 1))
  {
    aFuncs->glBindTexture(GL_TEXTURE_2D, 0);
    aFuncs->glDisable(GL_BLEND);
  }
  if (const OpenGl_GlFunctions* aCompat = aCtx->CompatibilityFunctions())
  {
    aCompat->glDisable(GL_ALPHA_TEST);
    aCompat->glDisable(GL_TEXTURE_2D);
  }
}

void VelkViewer::viewerRestoreGlState()
{
  const quorvane::handle<OpenGl_Context> aCtx = SharedOpenGlContext();
  const OpenGl_GlFunctions* aFuncs = aCtx.IsNull() ? nullptr : aCtx->Functions(1, 3);
  if (aFuncs == nullptr)
    return;
  aFuncs->glActiveTexture(GL_TEXTURE0);
  if (aCtx->HasSRGBControl())
    aFuncs->glDisable(GL_FRAMEBUFFER_SRGB);
  aFuncs->glPixelStorei(GL_PACK_ALIGNMENT, 4);
  aFuncs->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void VelkViewer::viewerClearGl()
{
  const quorvane::handle<OpenGl_Context> aCtx = SharedOpenGlContext();
  const OpenGl_GlFunctions* aFuncs = aCtx.IsNull() ? nullptr : aCtx->Functions(1, 1);
  if (aFuncs == nullptr)
    return;
  const bool isLight = myBackgroundMode == BackgroundMode_Gradient || myBackgroundMode == BackgroundMode_White;
  const Quantity_Color aColor(isLight ? Quantity_NOC_GRAY77 : Quantity_NOC_BLACK);
  // Qt's frame buffer holds display values: the named colour as the driver would write it
  Standard_Real aRed = 0.0, aGreen = 0.0, aBlue = 0.0;
  aColor.Values(aRed, aGreen, aBlue, Quantity_TOC_sRGB);
  aFuncs->glClearColor(GLfloat(aRed), GLfloat(aGreen), GLfloat(aBlue), 1.0f);
  aFuncs->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool VelkViewer::setDebugDynamics(bool theToEnable)
{
  myIsDebugDynamics = theToEnable;
  if (myContext.IsNull() || myContext->DynamicsWorld().IsNull())
    return false;
  const quorvane::handle<VelkDynamicsWorld>& aWorld = myContext->DynamicsWorld();
  if (aWorld->IsDebugDrawerEnabled() == theToEnable)
    return false;
  return aWorld->SetEnableDebugDrawer(theToEnable, myContext.get());
}

void VelkViewer::SetDefaultAnimationDuration(float theSeconds)
{
  myDefaultAnimDuration = theSeconds;
  myViewCube->SetDuration(theSeconds);
}

void VelkViewer::applySettings()
{
  setBackgroundMode(myBackgroundMode);
  viewerShadingModel();
  setDebugDynamics(myIsDebugDynamics);
}

void VelkViewer::setDebugGlsl(bool theToEnable)
{
  myIsDebugGlsl = theToEnable;
  if (const quorvane::handle<OpenGl_GraphicDriver> aDriver = openGlDriver(myViewer))
    aDriver->ChangeOptions().glslWarnings = theToEnable;
}

void VelkViewer::setGlslDumpLevel(OpenGl_ShaderProgramDumpLevel theLevel)
{
  if (theLevel == myGlslDumpLevel)
    return;
  myGlslDumpLevel = theLevel;
  if (const quorvane::handle<OpenGl_GraphicDriver> aDriver = openGlDriver(myViewer))
    aDriver->ChangeOptions().glslDumpLevel = theLevel;
}
