#include <OpenGl_Context.hxx>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <OpenGl_Element.hxx>
#include <OpenGl_FrameStats.hxx>
#include <OpenGl_NativeContext.pxx>
#include <OpenGl_Private.pxx>
#include <OpenGl_ShaderManager.hxx>
#include <OpenGl_ShaderProgram.hxx>
#include <OpenGl_TextureSet.hxx>

#define EGL_NO_X11
#define MESA_EGL_NO_X11_HEADERS
#include <epoxy/egl.h>

#include <cstdio>
#include <cstring>

namespace
{
  TCollection_AsciiString glString(GLenum theName)
  {
    const GLubyte* aStr = glGetString(theName);
    return aStr != nullptr ? TCollection_AsciiString(reinterpret_cast<const char*>(aStr)) : TCollection_AsciiString();
  }

  //! Major and minor version from the GL_VERSION string ("4.5 (Core Profile) Mesa ...");
  //! read from the string because GL_MAJOR_VERSION does not exist before 3.0.
  void parseVersion(const TCollection_AsciiString& theVersion, Standard_Integer& theMajor, Standard_Integer& theMinor)
  {
    theMajor = theMinor = 0;
    if (theVersion.IsEmpty())
      return;
    int aMajor = 0, aMinor = 0;
    if (std::sscanf(theVersion.ToCString(), "%d.%d", &aMajor, &aMinor) == 2)
    {
      theMajor = aMajor;
      theMinor = aMinor;
    }
  }

  const char* debugSource(GLenum theSource)
  {
    switch (theSource)
    {
      case GL_DEBUG_SOURCE_API: return "API";
      case GL_DEBUG_SOURCE_WINDOW_SYSTEM: return "window system";
      case GL_DEBUG_SOURCE_SHADER_COMPILER: return "shader compiler";
      case GL_DEBUG_SOURCE_THIRD_PARTY: return "third party";
      case GL_DEBUG_SOURCE_APPLICATION: return "application";
    }
    return "other";
  }

  void GLAPIENTRY debugCallback(GLenum theSource, GLenum theType, GLuint theId, GLenum theSeverity,
                                GLsizei, const GLchar* theMessage, const void* theUserParam)
  {
    OpenGl_Context* aCtx = const_cast<OpenGl_Context*>(static_cast<const OpenGl_Context*>(theUserParam));
    Message_Gravity aGrav = Message_Trace;
    switch (theSeverity)
    {
      case GL_DEBUG_SEVERITY_HIGH: aGrav = Message_Fail; break;
      case GL_DEBUG_SEVERITY_MEDIUM: aGrav = Message_Warning; break;
      case GL_DEBUG_SEVERITY_LOW: aGrav = Message_Info; break;
      default: break;
    }
    if (theType == GL_DEBUG_TYPE_ERROR)
      aGrav = Message_Fail;
    TCollection_AsciiString aMsg = TCollection_AsciiString("OpenGL debug (") + debugSource(theSource) + ", #"
                                 + TCollection_AsciiString(Standard_Integer(theId)) + "): " + theMessage;
    aCtx->PushMessage(aGrav, aMsg, aCtx->Options()->suppressExtraMsg);
  }
}

OpenGl_Context::OpenGl_Context(const quorvane::handle<OpenGl_Caps>& theCaps)
: myCaps(theCaps.IsNull() ? new OpenGl_Caps() : theCaps),
  myEglDisplay(nullptr),
  myEglContext(nullptr),
  myEglSurface(nullptr),
  myIsInitialized(Standard_False),
  myIsCoreProfile(Standard_True),
  myGlVerMajor(0),
  myGlVerMinor(0),
  myMaxTexDim(0),
  myMaxTexCombined(0),
  myMaxMsaaSamples(0),
  myMaxDumpSizeX(0),
  myMaxDumpSizeY(0),
  myMaxDrawBuffers(0),
  myMaxColorAttachments(0),
  myAnisoMax(1),
  myMaxClipPlanes(OpenGl_Private::THE_MAX_CLIP_PLANES),
  myHasSRGB(Standard_False),
  myHasSRGBControl(Standard_False),
  myHasStereoBuffers(Standard_False),
  myIsDebugContext(Standard_False),
  myNativeEglContext(nullptr),
  myNativeGlxContext(nullptr),
  myDefaultVao(0),
  myPrevVao(0),
  myCullFace(-1),
  myColorMask(Standard_True),
  myAlphaToCoverage(Standard_False),
  myDrawBuffer(0),
  myReadBuffer(0),
  myResolutionRatio(1.0f)
{
  myViewport[0] = myViewport[1] = myViewport[2] = myViewport[3] = 0;
  myShaderManager = new OpenGl_ShaderManager(this);
  myFrameStats = new OpenGl_FrameStats();
}

OpenGl_Context::~OpenGl_Context()
{
  // GL objects can be freed only with this context current; when it is
  // not (the caller's context already gone), they are only forgotten.
  const Standard_Boolean isUsable = myIsInitialized && MakeCurrent();
  OpenGl_Context* aCtx = isUsable ? this : nullptr;

  ReleaseDelayed();
  for (OpenGl_ResourcesMap::Iterator aResIter(mySharedResources); aResIter.More(); aResIter.Next())
    aResIter.ChangeValue()->Release(aCtx);
  mySharedResources.Clear();
  myActiveProgram.Nullify();
  myActiveTextures.Nullify();
  if (!myShaderManager.IsNull())
  {
    if (isUsable)
      myShaderManager->clear();
    myShaderManager.Nullify();
  }
  if (isUsable)
  {
    if (myDefaultVao != 0)
      glDeleteVertexArrays(1, &myDefaultVao);
    if (myIsDebugContext && IsGlGreaterEqual(4, 3))
      glDebugMessageCallback(nullptr, nullptr);
  }
  myDefaultVao = 0;

  if (myEglContext != nullptr && myEglDisplay != nullptr)
  {
    if (eglGetCurrentContext() == static_cast<EGLContext>(myEglContext))
      eglMakeCurrent(static_cast<EGLDisplay>(myEglDisplay), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(static_cast<EGLDisplay>(myEglDisplay), static_cast<EGLContext>(myEglContext));
  }
  myEglContext = nullptr;
  myIsInitialized = Standard_False;
}

void OpenGl_Context::SetFrameStats(const quorvane::handle<OpenGl_FrameStats>& theStats)
{
  myFrameStats = theStats;
}

Standard_Boolean OpenGl_Context::Init(Standard_Boolean theIsCoreProfile)
{
  if (myIsInitialized)
    return Standard_True;
  const OpenGl_NativeContext::Handles aHandles = OpenGl_NativeContext::Current();
  if (aHandles.IsNull())
  {
    PushMessage(Message_Fail, "OpenGL 3.3 core profile is required; this context offers no OpenGL context", Standard_False);
    return Standard_False;
  }
  myNativeEglContext = aHandles.EglContext;
  myNativeGlxContext = aHandles.GlxContext;
  myIsInitialized = init(theIsCoreProfile);
  if (!myIsInitialized)
  {
    myNativeEglContext = nullptr;
    myNativeGlxContext = nullptr;
  }
  return myIsInitialized;
}

Standard_Boolean OpenGl_Context::Init(void* theEglSurface, void* theEglDisplay, void* theEglContext,
                                      Standard_Boolean theIsCoreProfile)
{
  if (myIsInitialized)
    return Standard_True;
  if (theEglDisplay == nullptr || theEglContext == nullptr)
  {
    PushMessage(Message_Fail, "OpenGL 3.3 core profile is required; this context offers no OpenGL context", Standard_False);
    return Standard_False;
  }
  myEglSurface = theEglSurface;
  myEglDisplay = theEglDisplay;
  myEglContext = theEglContext;
  EGLSurface aSurf = theEglSurface != nullptr ? static_cast<EGLSurface>(theEglSurface) : EGL_NO_SURFACE;
  if (eglMakeCurrent(static_cast<EGLDisplay>(theEglDisplay), aSurf, aSurf, static_cast<EGLContext>(theEglContext)) != EGL_TRUE)
  {
    PushMessage(Message_Fail, "OpenGL 3.3 core profile is required; this context offers no OpenGL context", Standard_False);
    return Standard_False;
  }
  myNativeEglContext = theEglContext;
  myIsInitialized = init(theIsCoreProfile);
  return myIsInitialized;
}

Standard_Boolean OpenGl_Context::init(Standard_Boolean)
{
  myVendor = glString(GL_VENDOR);
  myRenderer = glString(GL_RENDERER);
  myVersionString = glString(GL_VERSION);
  parseVersion(myVersionString, myGlVerMajor, myGlVerMinor);
  if (!IsGlGreaterEqual(3, 3))
  {
    const TCollection_AsciiString aVer = myVersionString.IsEmpty()
      ? TCollection_AsciiString("no OpenGL context")
      : TCollection_AsciiString(myGlVerMajor) + "." + TCollection_AsciiString(myGlVerMinor) + " (" + myRenderer + ")";
    PushMessage(Message_Fail, TCollection_AsciiString("OpenGL 3.3 core profile is required; this context offers ") + aVer,
                Standard_False);
    return Standard_False;
  }
  myGlslVersion = glString(GL_SHADING_LANGUAGE_VERSION);

  GLint aProfile = 0, aFlags = 0;
  glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &aProfile);
  glGetIntegerv(GL_CONTEXT_FLAGS, &aFlags);
  myIsCoreProfile = (aProfile & GL_CONTEXT_COMPATIBILITY_PROFILE_BIT) == 0;
  myIsDebugContext = (aFlags & GL_CONTEXT_FLAG_DEBUG_BIT) != 0;

  myExtensions.Clear();
  GLint aNbExt = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &aNbExt);
  for (GLint anExtIter = 0; anExtIter < aNbExt; ++anExtIter)
  {
    const GLubyte* anExt = glGetStringi(GL_EXTENSIONS, GLuint(anExtIter));
    if (anExt == nullptr)
      continue;
    if (!myExtensions.IsEmpty())
      myExtensions += " ";
    myExtensions += reinterpret_cast<const char*>(anExt);
  }

  GLint aValue = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &aValue);
  myMaxTexDim = aValue;
  glGetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &aValue);
  myMaxTexCombined = aValue;
  glGetIntegerv(GL_MAX_SAMPLES, &aValue);
  myMaxMsaaSamples = aValue;
  glGetIntegerv(GL_MAX_DRAW_BUFFERS, &aValue);
  myMaxDrawBuffers = aValue;
  glGetIntegerv(GL_MAX_COLOR_ATTACHMENTS, &aValue);
  myMaxColorAttachments = aValue;
  GLint aViewportDims[2] = { 0, 0 };
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, aViewportDims);
  GLint aMaxRb = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &aMaxRb);
  // An image is drawn into a texture attached to a frame buffer: every one of these limits applies.
  myMaxDumpSizeX = std::min(std::min(myMaxTexDim, GLint(aViewportDims[0])), aMaxRb);
  myMaxDumpSizeY = std::min(std::min(myMaxTexDim, GLint(aViewportDims[1])), aMaxRb);
  if (CheckExtension("GL_EXT_texture_filter_anisotropic") || CheckExtension("GL_ARB_texture_filter_anisotropic")
   || IsGlGreaterEqual(4, 6))
  {
    GLfloat anAniso = 1.0f;
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &anAniso);
    myAnisoMax = Standard_Integer(anAniso);
  }
  myHasSRGB = Standard_True;        // core since 3.0
  myHasSRGBControl = Standard_True; // GL_FRAMEBUFFER_SRGB, core since 3.0
  GLboolean aStereo = GL_FALSE;
  glGetBooleanv(GL_STEREO, &aStereo);
  myHasStereoBuffers = aStereo == GL_TRUE;
  OpenGl_Private::DrainErrors(); // GL_STEREO is refused by some core contexts

  if (myIsDebugContext && myCaps->contextDebug && IsGlGreaterEqual(4, 3))
  {
    glDebugMessageCallback(debugCallback, this);
    glEnable(GL_DEBUG_OUTPUT);
    if (myCaps->contextSyncDebug)
      glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
  }

  GLint aPrevVao = 0;
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &aPrevVao);
  glGenVertexArrays(1, &myDefaultVao);
  glBindVertexArray(GLuint(aPrevVao));
  myCullFace = -1;
  OpenGl_Private::DrainErrors();
  return Standard_True;
}

void OpenGl_Context::BindDefaultVao()
{
  if (myDefaultVao == 0)
    return;
  GLint aPrevVao = 0;
  glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &aPrevVao);
  if (GLuint(aPrevVao) != myDefaultVao)
    myPrevVao = GLuint(aPrevVao);
  glBindVertexArray(myDefaultVao);
}

void OpenGl_Context::ResetGlStateCache()
{
  glUseProgram(0);
  myActiveProgram.Nullify();
  myActiveTextures.Nullify();
  myCullFace = -1;
  SetCullBackFaces(Standard_False);
}

Standard_Boolean OpenGl_Context::MakeCurrent()
{
  if (!myIsInitialized)
    return Standard_False;
  if (myEglContext != nullptr)
  {
    if (eglGetCurrentContext() == static_cast<EGLContext>(myEglContext))
      return Standard_True;
    EGLSurface aSurf = myEglSurface != nullptr ? static_cast<EGLSurface>(myEglSurface) : EGL_NO_SURFACE;
    return eglMakeCurrent(static_cast<EGLDisplay>(myEglDisplay), aSurf, aSurf, static_cast<EGLContext>(myEglContext)) == EGL_TRUE;
  }
  return IsCurrent();
}

Standard_Boolean OpenGl_Context::IsCurrent() const
{
  if (!myIsInitialized)
    return Standard_False;
  if (myEglContext != nullptr)
    return epoxy_has_egl() && eglGetCurrentContext() == static_cast<EGLContext>(myEglContext);
  OpenGl_NativeContext::Handles aHandles;
  aHandles.EglContext = myNativeEglContext;
  aHandles.GlxContext = myNativeGlxContext;
  return OpenGl_NativeContext::IsCurrent(aHandles);
}

Standard_Boolean OpenGl_Context::SwapBuffers()
{
  // Own contexts draw off-screen and the caller presents its own frames.
  return myIsInitialized;
}

Standard_Boolean OpenGl_Context::SetSwapInterval(Standard_Integer theInterval)
{
  if (myEglContext == nullptr || myEglSurface == nullptr)
    return Standard_False;
  return eglSwapInterval(static_cast<EGLDisplay>(myEglDisplay), theInterval) == EGL_TRUE;
}

Standard_Boolean OpenGl_Context::CheckExtension(const char* theExtName) const
{
  if (theExtName == nullptr || *theExtName == '\0' || myExtensions.IsEmpty())
    return Standard_False;
  const size_t aLen = std::strlen(theExtName);
  const char* aStr = myExtensions.ToCString();
  for (const char* aPos = std::strstr(aStr, theExtName); aPos != nullptr; aPos = std::strstr(aPos + 1, theExtName))
  {
    // whole words only: GL_ARB_foo must not match GL_ARB_foo_bar
    const bool isStart = aPos == aStr || aPos[-1] == ' ';
    const bool isEnd = aPos[aLen] == '\0' || aPos[aLen] == ' ';
    if (isStart && isEnd)
      return Standard_True;
  }
  return Standard_False;
}

void OpenGl_Context::ApplyModelWorldMatrix()
{
  myShaderManager->UpdateModelWorldState();
}

void OpenGl_Context::ApplyWorldViewMatrix()
{
  myShaderManager->UpdateWorldViewState();
}

void OpenGl_Context::ApplyModelViewMatrix()
{
  myShaderManager->UpdateWorldViewState();
  myShaderManager->UpdateModelWorldState();
}

void OpenGl_Context::ApplyProjectionMatrix()
{
  myShaderManager->UpdateProjectionState();
}

Standard_Boolean OpenGl_Context::BindProgram(const quorvane::handle<OpenGl_ShaderProgram>& theProgram)
{
  if (theProgram.IsNull())
  {
    if (!myActiveProgram.IsNull())
      glUseProgram(0);
    myActiveProgram.Nullify();
    return Standard_True;
  }
  if (!theProgram->IsValid())
    return Standard_False;
  if (myActiveProgram != theProgram)
  {
    glUseProgram(theProgram->ProgramId());
    myActiveProgram = theProgram;
  }
  myShaderManager->PushState(theProgram);
  return Standard_True;
}

quorvane::handle<OpenGl_TextureSet> OpenGl_Context::BindTextures(const quorvane::handle<OpenGl_TextureSet>& theTextures,
                                                                 const quorvane::handle<OpenGl_ShaderProgram>&)
{
  quorvane::handle<OpenGl_TextureSet> aPrev = myActiveTextures;
  if (aPrev == theTextures)
    return aPrev;
  quorvane::handle<OpenGl_Context> aThis(this);
  if (!theTextures.IsNull())
  {
    for (Standard_Integer aSlot = theTextures->Lower(); aSlot <= theTextures->Upper(); ++aSlot)
    {
      const OpenGl_TextureSet::TextureSlot& aTex = theTextures->Value(aSlot);
      if (!aTex.Texture.IsNull() && aTex.Texture->IsValid())
        aTex.Texture->Bind(aThis, aTex.Unit);
    }
  }
  myActiveTextures = theTextures;
  return aPrev;
}

void OpenGl_Context::SetColor4fv(const Graphic3d_Vec4& theColor)
{
  if (myActiveProgram.IsNull())
    return;
  myActiveProgram->SetUniform(this, myActiveProgram->GetStateLocation(OpenGl_StateVariable_Color), theColor);
}

void OpenGl_Context::SetTypeOfLine(Aspect_TypeOfLine theType, Standard_ShortReal theFactor)
{
  SetLinePattern(Graphic3d_Aspects::DefaultLinePatternForType(theType), Standard_Integer(theFactor));
}

void OpenGl_Context::SetLinePattern(uint16_t thePattern, Standard_Integer theFactor)
{
  if (myActiveProgram.IsNull())
    return;
  quorvane::handle<OpenGl_Context> aThis(this);
  myActiveProgram->SetUniform(aThis, myActiveProgram->GetStateLocation(OpenGl_StateVariable_LinePattern), GLint(thePattern));
  myActiveProgram->SetUniform(aThis, myActiveProgram->GetStateLocation(OpenGl_StateVariable_LinePatternFactor),
                              GLfloat(std::max(theFactor, 1)) * myResolutionRatio);
}

void OpenGl_Context::SetLineWidth(Standard_ShortReal theWidth)
{
  GLfloat aRange[2] = { 1.0f, 1.0f };
  glGetFloatv(GL_ALIASED_LINE_WIDTH_RANGE, aRange);
  const GLfloat aWidth = std::max(aRange[0], std::min(aRange[1], theWidth * myResolutionRatio));
  glLineWidth(aWidth);
  if (!myActiveProgram.IsNull())
    myActiveProgram->SetUniform(this, myActiveProgram->GetStateLocation(OpenGl_StateVariable_LineWidth), aWidth);
}

void OpenGl_Context::SetPointSize(Standard_ShortReal theSize)
{
  if (!myActiveProgram.IsNull())
    myActiveProgram->SetUniform(this, myActiveProgram->GetStateLocation(OpenGl_StateVariable_PointSize), GLfloat(theSize));
}

void OpenGl_Context::SetPolygonOffset(const Graphic3d_PolygonOffset& theOffset)
{
  const Standard_Boolean toFill = (theOffset.Mode & Aspect_POM_Fill) != 0;
  const Standard_Boolean toLine = (theOffset.Mode & Aspect_POM_Line) != 0;
  const Standard_Boolean toPoint = (theOffset.Mode & Aspect_POM_Point) != 0;
  if (toFill) glEnable(GL_POLYGON_OFFSET_FILL); else glDisable(GL_POLYGON_OFFSET_FILL);
  if (toLine) glEnable(GL_POLYGON_OFFSET_LINE); else glDisable(GL_POLYGON_OFFSET_LINE);
  if (toPoint) glEnable(GL_POLYGON_OFFSET_POINT); else glDisable(GL_POLYGON_OFFSET_POINT);
  if (toFill || toLine || toPoint)
    glPolygonOffset(theOffset.Factor, theOffset.Units);
  myPolygonOffset = theOffset;
}

void OpenGl_Context::SetCullBackFaces(Standard_Boolean theToEnable)
{
  const Standard_Integer aState = theToEnable ? 1 : 0;
  if (myCullFace == aState)
    return;
  if (theToEnable)
  {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  }
  else
  {
    glDisable(GL_CULL_FACE);
  }
  myCullFace = aState;
}

Standard_Boolean OpenGl_Context::SetColorMask(Standard_Boolean theToWriteColor)
{
  const GLboolean aMask = theToWriteColor ? GL_TRUE : GL_FALSE;
  glColorMask(aMask, aMask, aMask, aMask);
  const Standard_Boolean aPrev = myColorMask;
  myColorMask = theToWriteColor;
  return aPrev;
}

Standard_Boolean OpenGl_Context::SetSampleAlphaToCoverage(Standard_Boolean theToEnable)
{
  const Standard_Boolean aPrev = myAlphaToCoverage;
  if (theToEnable)
    glEnable(GL_SAMPLE_ALPHA_TO_COVERAGE);
  else
    glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
  myAlphaToCoverage = theToEnable;
  return aPrev;
}

void OpenGl_Context::SetDrawBuffer(Standard_Integer theDrawBuffer)
{
  glDrawBuffer(GLenum(theDrawBuffer));
  myDrawBuffer = theDrawBuffer;
}

void OpenGl_Context::SetReadBuffer(Standard_Integer theReadBuffer)
{
  glReadBuffer(GLenum(theReadBuffer));
  myReadBuffer = theReadBuffer;
}

void OpenGl_Context::ResizeViewport(const Standard_Integer theRect[4])
{
  glViewport(theRect[0], theRect[1], theRect[2], theRect[3]);
  for (int anIter = 0; anIter < 4; ++anIter)
    myViewport[anIter] = theRect[anIter];
  myShaderManager->UpdateViewportState();
}

Standard_Boolean OpenGl_Context::ShareResource(const TCollection_AsciiString& theKey,
                                               const quorvane::handle<OpenGl_Resource>& theResource)
{
  if (theKey.IsEmpty() || theResource.IsNull() || mySharedResources.IsBound(theKey))
    return Standard_False;
  mySharedResources.Bind(theKey, theResource);
  return Standard_True;
}

void OpenGl_Context::ReleaseResource(const TCollection_AsciiString& theKey, Standard_Boolean theToDelay)
{
  quorvane::handle<OpenGl_Resource>* aRes = mySharedResources.ChangeSeek(theKey);
  if (aRes == nullptr)
    return;
  quorvane::handle<OpenGl_Resource> aResource = *aRes;
  mySharedResources.UnBind(theKey);
  if (theToDelay)
    DelayedRelease(aResource);
  else
    aResource->Release(this);
}

void OpenGl_Context::DelayedRelease(const quorvane::handle<OpenGl_Resource>& theResource)
{
  if (theResource.IsNull())
    return;
  Standard_Mutex::Sentry aLock(myReleaseLock);
  myUnusedResources.Append(theResource);
}

void OpenGl_Context::DelayedRelease(OpenGl_Element* theElement)
{
  if (theElement == nullptr)
    return;
  Standard_Mutex::Sentry aLock(myReleaseLock);
  myUnusedElements.Append(theElement);
}

void OpenGl_Context::ReleaseDelayed()
{
  NCollection_List<quorvane::handle<OpenGl_Resource>> aResources;
  NCollection_List<OpenGl_Element*> anElements;
  {
    Standard_Mutex::Sentry aLock(myReleaseLock);
    aResources.Append(myUnusedResources);
    anElements.Append(myUnusedElements);
  }
  OpenGl_Context* aCtx = IsCurrent() ? this : nullptr;
  for (NCollection_List<OpenGl_Element*>::Iterator anElemIter(anElements); anElemIter.More(); anElemIter.Next())
  {
    OpenGl_Element* anElem = anElemIter.Value();
    try
    {
      OpenGl_Element::Destroy(aCtx, anElem);
    }
    catch (const Standard_Failure&)
    {
      delete anElem; // an element whose release is not implemented still goes
    }
  }
  for (NCollection_List<quorvane::handle<OpenGl_Resource>>::Iterator aResIter(aResources); aResIter.More(); aResIter.Next())
    aResIter.ChangeValue()->Release(aCtx);
}

Standard_Boolean OpenGl_Context::ResetErrors(Standard_Boolean theToPrintErrors)
{
  if (!myIsInitialized)
    return Standard_True;
  Standard_Boolean hasNoErrors = Standard_True;
  GLenum aPrev = GL_NO_ERROR;
  for (int anIter = 0; anIter < 64; ++anIter)
  {
    const GLenum anErr = glGetError();
    // a broken context may return one error for ever: stop at the first repeat
    if (anErr == GL_NO_ERROR || anErr == aPrev)
      break;
    hasNoErrors = Standard_False;
    if (theToPrintErrors)
      PushMessage(Message_Fail, TCollection_AsciiString("Unhandled GL error: ") + OpenGl_Private::FormatGlError(anErr), Standard_False);
    aPrev = anErr;
  }
  return hasNoErrors;
}

void OpenGl_Context::PushMessage(Message_Gravity theGravity, const TCollection_AsciiString& theMessage,
                                 Standard_Boolean theToReportOnce)
{
  if (theToReportOnce)
  {
    Standard_Mutex::Sentry aLock(myReleaseLock);
    if (!myReportedMessages.Add(theMessage))
      return;
  }
  Message::DefaultMessenger()->Send(theMessage, theGravity);
}

void OpenGl_Context::DiagnosticInformation(TColStd_IndexedDataMapOfStringString& theDict, Standard_Integer theFlags) const
{
  if (!myIsInitialized)
    return;
  if ((theFlags & 1) != 0)
  {
    theDict.Add("GLvendor", myVendor);
    theDict.Add("GLdevice", myRenderer);
    theDict.Add("GLversion", myVersionString);
    theDict.Add("GLSLversion", myGlslVersion);
    theDict.Add("GLprofile", myIsCoreProfile ? "core" : "compatibility");
    if (myIsDebugContext)
      theDict.Add("GLdebug", "ON");
  }
  if ((theFlags & 2) != 0)
    theDict.Add("GLextensions", myExtensions);
  if ((theFlags & 4) != 0)
  {
    theDict.Add("Max texture size", TCollection_AsciiString(myMaxTexDim));
    theDict.Add("Max FBO dump size", TCollection_AsciiString(myMaxDumpSizeX) + "x" + TCollection_AsciiString(myMaxDumpSizeY));
    theDict.Add("Max MSAA samples", TCollection_AsciiString(myMaxMsaaSamples));
    theDict.Add("Max lights", TCollection_AsciiString(OpenGl_Private::THE_MAX_LIGHTS));
    theDict.Add("Max clip planes", TCollection_AsciiString(myMaxClipPlanes));
    theDict.Add("Max combined texture units", TCollection_AsciiString(myMaxTexCombined));
    theDict.Add("Max anisotropy", TCollection_AsciiString(myAnisoMax));
  }
  if ((theFlags & 8) != 0)
  {
    // Only some vendors tell how much memory is free; software rasterisers use system memory.
    TCollection_AsciiString aMem("unknown");
    if (CheckExtension("GL_NVX_gpu_memory_info"))
    {
      GLint aTotal = 0, aFree = 0;
      glGetIntegerv(0x9048 /*GL_GPU_MEMORY_INFO_TOTAL_AVAILABLE_MEMORY_NVX*/, &aTotal);
      glGetIntegerv(0x9049 /*GL_GPU_MEMORY_INFO_CURRENT_AVAILABLE_VIDMEM_NVX*/, &aFree);
      aMem = TCollection_AsciiString(aFree / 1024) + " MiB free of " + TCollection_AsciiString(aTotal / 1024) + " MiB";
    }
    else if (CheckExtension("GL_ATI_meminfo"))
    {
      GLint aVbo[4] = { 0, 0, 0, 0 };
      glGetIntegerv(0x87FB /*GL_VBO_FREE_MEMORY_ATI*/, aVbo);
      aMem = TCollection_AsciiString(aVbo[0] / 1024) + " MiB free";
    }
    theDict.Add("GPU memory", aMem);
  }
  if ((theFlags & 16) != 0)
    theDict.Add("ResolutionRatio", TCollection_AsciiString(Standard_Real(myResolutionRatio)));
}
