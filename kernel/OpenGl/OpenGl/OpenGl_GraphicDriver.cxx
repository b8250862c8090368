#include <OpenGl_GraphicDriver.hxx>

#include <Graphic3d_AspectText3d.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_ShaderManager.hxx>
#include <OpenGl_Structure.hxx>
#include <OpenGl_Text.hxx>
#include <OpenGl_View.hxx>

#define EGL_NO_X11
#define MESA_EGL_NO_X11_HEADERS
#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <cstring>

namespace
{
  //! Whether a space-separated extension list holds a name (whole words only).
  bool hasExtension(const char* theList, const char* theName)
  {
    if (theList == nullptr || theName == nullptr)
      return false;
    const size_t aLen = std::strlen(theName);
    for (const char* aPos = std::strstr(theList, theName); aPos != nullptr; aPos = std::strstr(aPos + 1, theName))
    {
      if ((aPos == theList || aPos[-1] == ' ') && (aPos[aLen] == '\0' || aPos[aLen] == ' '))
        return true;
    }
    return false;
  }

  const char* THE_NO_CONTEXT = "OpenGL 3.3 core profile is required; this context offers no OpenGL context";
}

OpenGl_GraphicDriver::OpenGl_GraphicDriver(const quorvane::handle<Aspect_DisplayConnection>& theDisp,
                                           Standard_Boolean theToInitialize)
: myDisplayConnection(theDisp),
  myCaps(new OpenGl_Caps()),
  myEglDisplay(nullptr),
  myEglContext(nullptr),
  myEglConfig(nullptr),
  myEglSurface(nullptr),
  myUIDGenerator(0)
{
  if (theToInitialize)
    InitContext();
}

OpenGl_GraphicDriver::~OpenGl_GraphicDriver()
{
  ReleaseContext();
}

Standard_Boolean OpenGl_GraphicDriver::initEglDisplay(TCollection_AsciiString& theReason)
{
  if (myEglDisplay != nullptr)
    return Standard_True;
  if (!epoxy_has_egl())
  {
    theReason = "no EGL library";
    return Standard_False;
  }

  // Mesa's surfaceless platform needs no display server at all; other
  // implementations get their default display.
  EGLDisplay aDisplay = EGL_NO_DISPLAY;
  const char* aClientExt = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (hasExtension(aClientExt, "EGL_MESA_platform_surfaceless") && hasExtension(aClientExt, "EGL_EXT_platform_base"))
  {
    aDisplay = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint aMajor = 0, aMinor = 0;
    if (aDisplay != EGL_NO_DISPLAY && eglInitialize(aDisplay, &aMajor, &aMinor) != EGL_TRUE)
      aDisplay = EGL_NO_DISPLAY;
  }
  if (aDisplay == EGL_NO_DISPLAY)
  {
    eglGetError();
    aDisplay = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    EGLint aMajor = 0, aMinor = 0;
    if (aDisplay == EGL_NO_DISPLAY || eglInitialize(aDisplay, &aMajor, &aMinor) != EGL_TRUE)
    {
      theReason = "no EGL display";
      return Standard_False;
    }
  }
  if (eglBindAPI(EGL_OPENGL_API) != EGL_TRUE)
  {
    theReason = "no desktop OpenGL through EGL";
    return Standard_False;
  }

  const EGLint aConfigAttribs[] = { EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                    EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE };
  EGLConfig aConfig = nullptr;
  EGLint aNbConfigs = 0;
  if (eglChooseConfig(aDisplay, aConfigAttribs, &aConfig, 1, &aNbConfigs) != EGL_TRUE || aNbConfigs < 1)
    aConfig = nullptr;
  const char* aDispExt = eglQueryString(aDisplay, EGL_EXTENSIONS);
  if (aConfig == nullptr && !hasExtension(aDispExt, "EGL_KHR_no_config_context")
   && !hasExtension(aDispExt, "EGL_MESA_configless_context"))
  {
    theReason = "no EGL configuration for desktop OpenGL";
    return Standard_False;
  }
  myEglDisplay = aDisplay;
  myEglConfig = aConfig;
  return Standard_True;
}

Standard_Boolean OpenGl_GraphicDriver::InitContext()
{
  if (!mySharedContext.IsNull() && mySharedContext->IsValid())
    return Standard_True;
  mySharedContext.Nullify();

  TCollection_AsciiString aReason;
  if (!initEglDisplay(aReason))
  {
    Message::DefaultMessenger()->Send(THE_NO_CONTEXT, Message_Fail);
    return Standard_False;
  }
  EGLDisplay aDisplay = static_cast<EGLDisplay>(myEglDisplay);
  EGLConfig aConfig = static_cast<EGLConfig>(myEglConfig);

  // Newest first: a 3.3 core context is what the programs need at least.
  static const EGLint THE_VERSIONS[][2] = { { 4, 6 }, { 4, 5 }, { 4, 4 }, { 4, 3 }, { 4, 2 },
                                            { 4, 1 }, { 4, 0 }, { 3, 3 } };
  EGLContext aContext = EGL_NO_CONTEXT;
  for (const EGLint* aVer : THE_VERSIONS)
  {
    const EGLint aProfile = myCaps->contextCompatible ? EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT
                                                      : EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT;
    // the debug attribute only when asked: some implementations refuse it even as false
    const EGLint anAttribs[] = { EGL_CONTEXT_MAJOR_VERSION, aVer[0], EGL_CONTEXT_MINOR_VERSION, aVer[1],
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK, aProfile,
                                 myCaps->contextDebug ? EGL_CONTEXT_OPENGL_DEBUG : EGL_NONE, EGL_TRUE, EGL_NONE };
    aContext = eglCreateContext(aDisplay, aConfig, EGL_NO_CONTEXT, anAttribs);
    if (aContext != EGL_NO_CONTEXT)
      break;
  }

  const char* aDispExt = eglQueryString(aDisplay, EGL_EXTENSIONS);
  EGLSurface aSurface = EGL_NO_SURFACE;
  if (aContext != EGL_NO_CONTEXT && !hasExtension(aDispExt, "EGL_KHR_surfaceless_context"))
  {
    const EGLint aPbufferAttribs[] = { EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE };
    aSurface = aConfig != nullptr ? eglCreatePbufferSurface(aDisplay, aConfig, aPbufferAttribs) : EGL_NO_SURFACE;
    if (aSurface == EGL_NO_SURFACE)
    {
      eglDestroyContext(aDisplay, aContext);
      aContext = EGL_NO_CONTEXT;
    }
  }

  if (aContext == EGL_NO_CONTEXT)
  {
    // Say what the implementation offers instead: a context of its default version.
    EGLContext aProbe = eglCreateContext(aDisplay, aConfig, EGL_NO_CONTEXT, nullptr);
    if (aProbe != EGL_NO_CONTEXT && eglMakeCurrent(aDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, aProbe) == EGL_TRUE)
    {
      quorvane::handle<OpenGl_Context> aProbeCtx = new OpenGl_Context(myCaps);
      aProbeCtx->Init(nullptr, aDisplay, aProbe); // reports the version it found; destroys the probe
      if (aProbeCtx->IsValid())
      {
        // 3.3 or newer in some profile other than the one asked for: not what the driver draws with
        Message::DefaultMessenger()->Send(TCollection_AsciiString("OpenGL 3.3 core profile is required; this context offers ")
                                          + TCollection_AsciiString(aProbeCtx->VersionMajor()) + "."
                                          + TCollection_AsciiString(aProbeCtx->VersionMinor()) + " (compatibility profile only)",
                                          Message_Fail);
      }
    }
    else
    {
      if (aProbe != EGL_NO_CONTEXT)
        eglDestroyContext(aDisplay, aProbe);
      Message::DefaultMessenger()->Send(THE_NO_CONTEXT, Message_Fail);
    }
    return Standard_False;
  }

  quorvane::handle<OpenGl_Context> aCtx = new OpenGl_Context(myCaps);
  if (!aCtx->Init(aSurface != EGL_NO_SURFACE ? aSurface : nullptr, aDisplay, aContext, !myCaps->contextCompatible))
  {
    aCtx.Nullify(); // destroys the EGL context
    if (aSurface != EGL_NO_SURFACE)
      eglDestroySurface(aDisplay, aSurface);
    return Standard_False;
  }
  myEglContext = aContext;
  myEglSurface = aSurface != EGL_NO_SURFACE ? aSurface : nullptr;
  mySharedContext = aCtx;
  return Standard_True;
}

void OpenGl_GraphicDriver::ReleaseContext()
{
  if (!mySharedContext.IsNull() && mySharedContext->MakeCurrent())
  {
    for (NCollection_Map<quorvane::handle<OpenGl_View>>::Iterator aViewIter(myMapOfView); aViewIter.More(); aViewIter.Next())
      aViewIter.Value()->ReleaseGlResources(mySharedContext);
  }
  mySharedContext.Nullify();
  if (myEglSurface != nullptr && myEglDisplay != nullptr)
    eglDestroySurface(static_cast<EGLDisplay>(myEglDisplay), static_cast<EGLSurface>(myEglSurface));
  myEglSurface = nullptr;
  myEglContext = nullptr;
  // The display is not terminated: it is shared by every driver of the process.
}

Standard_Integer OpenGl_GraphicDriver::InquireLimit(Graphic3d_TypeOfLimit theType) const
{
  switch (theType)
  {
    case Graphic3d_TypeOfLimit_MaxNbLights:     return 8;
    case Graphic3d_TypeOfLimit_MaxNbClipPlanes: return 8;
    case Graphic3d_TypeOfLimit_MaxNbViews:      return 10000;
    default: break;
  }
  const quorvane::handle<OpenGl_Context>& aCtx = mySharedContext;
  if (aCtx.IsNull() || !aCtx->IsValid())
    return 0;
  switch (theType)
  {
    case Graphic3d_TypeOfLimit_MaxTextureSize:          return aCtx->MaxTextureSize();
    case Graphic3d_TypeOfLimit_MaxViewDumpSizeX:        return aCtx->MaxDumpSizeX();
    case Graphic3d_TypeOfLimit_MaxViewDumpSizeY:        return aCtx->MaxDumpSizeY();
    case Graphic3d_TypeOfLimit_MaxCombinedTextureUnits: return aCtx->MaxCombinedTextureUnits();
    case Graphic3d_TypeOfLimit_MaxMsaa:                 return aCtx->MaxMsaaSamples();
    case Graphic3d_TypeOfLimit_HasSRGB:                 return aCtx->HasSRGB() ? 1 : 0;
    case Graphic3d_TypeOfLimit_HasBlendedOit:           return 1;
    case Graphic3d_TypeOfLimit_HasBlendedOitMsaa:       return aCtx->MaxMsaaSamples() > 1 ? 1 : 0;
    case Graphic3d_TypeOfLimit_HasPBR:
    case Graphic3d_TypeOfLimit_HasFlatShading:
    case Graphic3d_TypeOfLimit_HasMeshEdges:
    {
      // the answer needs the programs built, which needs the context current
      if (!aCtx->MakeCurrent())
        return 0;
      if (theType == Graphic3d_TypeOfLimit_HasPBR)
        return aCtx->ShaderManager()->HasPbr() ? 1 : 0;
      if (theType == Graphic3d_TypeOfLimit_HasFlatShading)
        return aCtx->ShaderManager()->HasFlatShading() ? 1 : 0;
      return aCtx->ShaderManager()->HasMeshEdges() ? 1 : 0;
    }
    default: break;
  }
  // ray tracing and its variants are not drawn by this driver
  return 0;
}

quorvane::handle<Graphic3d_CStructure> OpenGl_GraphicDriver::CreateStructure(const quorvane::handle<Graphic3d_StructureManager>& theManager)
{
  return new OpenGl_Structure(theManager);
}

void OpenGl_GraphicDriver::RemoveStructure(quorvane::handle<Graphic3d_CStructure>& theCStructure)
{
  quorvane::handle<OpenGl_Structure> aStruct = quorvane::handle<OpenGl_Structure>::DownCast(theCStructure);
  if (!aStruct.IsNull() && !mySharedContext.IsNull() && mySharedContext->IsCurrent())
    aStruct->ReleaseGlResources(mySharedContext);
  // otherwise the structure's groups queue their GL objects when they go
  theCStructure.Nullify();
}

quorvane::handle<Graphic3d_CView> OpenGl_GraphicDriver::CreateView(const quorvane::handle<Graphic3d_StructureManager>& theManager)
{
  quorvane::handle<OpenGl_View> aView = new OpenGl_View(theManager, this, myCaps);
  myMapOfView.Add(aView);
  registerView(aView.get());
  return aView;
}

void OpenGl_GraphicDriver::RemoveView(const quorvane::handle<Graphic3d_CView>& theView)
{
  quorvane::handle<OpenGl_View> aView = quorvane::handle<OpenGl_View>::DownCast(theView);
  if (aView.IsNull())
  {
    Graphic3d_GraphicDriver::RemoveView(theView);
    return;
  }
  const quorvane::handle<OpenGl_Context>& aCtx = aView->GlContext();
  if (!aCtx.IsNull() && aCtx->MakeCurrent())
    aView->ReleaseGlResources(aCtx);
  myMapOfView.Remove(aView);
  Graphic3d_GraphicDriver::RemoveView(theView);
}

void OpenGl_GraphicDriver::TextSize(const quorvane::handle<Graphic3d_CView>& theView, Standard_CString theText,
                                    Standard_ShortReal theHeight, Standard_ShortReal& theWidth,
                                    Standard_ShortReal& theAscent, Standard_ShortReal& theDescent) const
{
  const quorvane::handle<OpenGl_Context>& aCtx = mySharedContext;
  if (aCtx.IsNull() || !aCtx->MakeCurrent())
  {
    Graphic3d_GraphicDriver::TextSize(theView, theText, theHeight, theWidth, theAscent, theDescent);
    return;
  }
  unsigned int aResolution = Graphic3d_RenderingParams::THE_DEFAULT_RESOLUTION;
  Font_Hinting aHinting = Font_Hinting_Off;
  if (!theView.IsNull())
  {
    aResolution = theView->RenderingParams().Resolution;
    aHinting = theView->RenderingParams().FontHinting;
  }
  const OpenGl_Aspects aTextAspect(new Graphic3d_AspectText3d());
  const Standard_ShortReal aHeight = theHeight > 2.0f ? theHeight : DefaultTextHeight();
  OpenGl_Text::StringSize(aCtx, NCollection_Utf8String(theText != nullptr ? theText : ""), aTextAspect, aHeight,
                          aResolution, aHinting, theWidth, theAscent, theDescent);
}

const quorvane::handle<OpenGl_Context>& OpenGl_GraphicDriver::GetSharedContext(Standard_Boolean) const
{
  return mySharedContext;
}

Standard_Boolean OpenGl_GraphicDriver::AdoptCurrentContext()
{
  if (!mySharedContext.IsNull() && mySharedContext->IsValid())
    return Standard_True;
  quorvane::handle<OpenGl_Context> aCtx = new OpenGl_Context(myCaps);
  if (!aCtx->Init(!myCaps->contextCompatible))
    return Standard_False;
  mySharedContext = aCtx;
  return Standard_True;
}
