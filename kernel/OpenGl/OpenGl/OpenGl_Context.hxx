#ifndef OpenGl_Context_HeaderFile
#define OpenGl_Context_HeaderFile

#include <Aspect_TypeOfLine.hxx>
#include <Graphic3d_PolygonOffset.hxx>
#include <Graphic3d_Vec4.hxx>
#include <Message_Gravity.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_List.hxx>
#include <NCollection_Map.hxx>
#include <OpenGl_Caps.hxx>
#include <OpenGl_GlFunctions.hxx>
#include <OpenGl_MatrixState.hxx>
#include <OpenGl_Resource.hxx>
#include <Standard_Mutex.hxx>
#include <TColStd_IndexedDataMapOfStringString.hxx>
#include <TCollection_AsciiString.hxx>

class OpenGl_Element;
class OpenGl_FrameStats;
class OpenGl_ShaderManager;
class OpenGl_ShaderProgram;
class OpenGl_TextureSet;

//! One OpenGL context, 3.3 or newer, core or compatibility profile: its
//! version, extensions and limits, the function tables for callers outside
//! the driver, the matrix states the programs read, the named resources
//! shared by the views of a driver, and the queue of GL objects to free at
//! the next frame.
//!
//! A context is either the driver's own (made through EGL, surfaceless or
//! with a 1 x 1 pbuffer, drawing into frame buffers of its own) or the
//! caller's, current on the calling thread when Init() is called (Qt's),
//! drawing into the frame buffer bound at each frame. Every operation
//! except DelayedRelease needs the context current on the calling thread.
class OpenGl_Context : public Standard_Transient
{
  QRV_DEFINE_RTTI(OpenGl_Context, Standard_Transient)
public:
  typedef NCollection_DataMap<TCollection_AsciiString, quorvane::handle<OpenGl_Resource>> OpenGl_ResourcesMap;

  //! A context not yet initialised; null caps take the defaults.
  explicit OpenGl_Context(const quorvane::handle<OpenGl_Caps>& theCaps = quorvane::handle<OpenGl_Caps>());
  //! Releases the shared resources (with the context current when it is
  //! still valid) and, for an own context, destroys it.
  ~OpenGl_Context() override;

  //! Adopts the context current on this thread. False, with the message
  //! "OpenGL 3.3 core profile is required; this context offers X.Y
  //! (renderer)" (gravity fail), when there is none or it is older than 3.3.
  Standard_Boolean Init(Standard_Boolean theIsCoreProfile = Standard_False);
  //! Adopts an EGL context made by the driver (EGLSurface, EGLDisplay and
  //! EGLContext; the surface may be EGL_NO_SURFACE), makes it current and
  //! checks it as above.
  Standard_Boolean Init(void* theEglSurface, void* theEglDisplay, void* theEglContext,
                        Standard_Boolean theIsCoreProfile = Standard_False);

  //! Whether Init succeeded and the context was not released.
  Standard_Boolean IsValid() const { return myIsInitialized; }
  //! Whether the driver made the context (and destroys it).
  Standard_Boolean IsOwnContext() const { return myEglContext != nullptr; }

  //! Makes an own context current on this thread; for the caller's context
  //! only answers whether it is current.
  Standard_Boolean MakeCurrent();
  Standard_Boolean IsCurrent() const;
  //! Presents an own on-screen surface; nothing for off-screen and caller's contexts.
  Standard_Boolean SwapBuffers();
  Standard_Boolean SetSwapInterval(Standard_Integer theInterval);

  void* EglDisplay() const { return myEglDisplay; }
  void* EglContext() const { return myEglContext; }
  void* EglSurface() const { return myEglSurface; }

  const quorvane::handle<OpenGl_Caps>& Options() const { return myCaps; }
  OpenGl_Caps& ChangeOptions() { return *myCaps; }

  //! @name Version and capabilities

  Standard_Integer VersionMajor() const { return myGlVerMajor; }
  Standard_Integer VersionMinor() const { return myGlVerMinor; }
  //! Whether the version is major.minor or newer.
  Standard_Boolean IsGlGreaterEqual(Standard_Integer theVerMajor, Standard_Integer theVerMinor) const
  {
    return myGlVerMajor > theVerMajor || (myGlVerMajor == theVerMajor && myGlVerMinor >= theVerMinor);
  }
  //! Whether the context lacks the deprecated functions.
  Standard_Boolean IsCoreProfile() const { return myIsCoreProfile; }
  //! Whether an extension of that exact name is offered.
  Standard_Boolean CheckExtension(const char* theExtName) const;

  Standard_Integer MaxTextureSize() const { return myMaxTexDim; }
  Standard_Integer MaxCombinedTextureUnits() const { return myMaxTexCombined; }
  Standard_Integer MaxMsaaSamples() const { return myMaxMsaaSamples; }
  Standard_Integer MaxDumpSizeX() const { return myMaxDumpSizeX; }
  Standard_Integer MaxDumpSizeY() const { return myMaxDumpSizeY; }
  Standard_Integer MaxDrawBuffers() const { return myMaxDrawBuffers; }
  Standard_Integer MaxColorAttachments() const { return myMaxColorAttachments; }
  Standard_Integer MaxTextureAniso() const { return myAnisoMax; }
  //! Clipping planes the programs take (fixed by the built-in programs).
  Standard_Integer MaxClipPlanes() const { return myMaxClipPlanes; }
  //! sRGB textures and frame buffers.
  Standard_Boolean HasSRGB() const { return myHasSRGB; }
  //! Whether GL_FRAMEBUFFER_SRGB can be switched (callers restore it off after drawing).
  Standard_Boolean HasSRGBControl() const { return myHasSRGBControl; }
  //! Whether the context has left and right back buffers.
  Standard_Boolean HasStereoBuffers() const { return myHasStereoBuffers; }
  Standard_Boolean IsDebugContext() const { return myIsDebugContext; }

  //! @name Function tables

  //! The OpenGL calls of OpenGl_GlFunctions, when the context offers that
  //! version (core part); null otherwise.
  const OpenGl_GlFunctions* Functions(Standard_Integer theVerMajor, Standard_Integer theVerMinor) const
  {
    return myIsInitialized && IsGlGreaterEqual(theVerMajor, theVerMinor) ? &myFunctions : nullptr;
  }
  //! The same for the deprecated fixed-function state (GL_ALPHA_TEST,
  //! GL_TEXTURE_2D as a capability): null in a core profile.
  const OpenGl_GlFunctions* CompatibilityFunctions() const
  {
    return myIsInitialized && !myIsCoreProfile ? &myFunctions : nullptr;
  }

  //! @name Matrices (column-major) read by the programs

  OpenGl_MatrixState<Standard_ShortReal> ModelWorldState;
  OpenGl_MatrixState<Standard_ShortReal> WorldViewState;
  OpenGl_MatrixState<Standard_ShortReal> ProjectionState;

  //! Sends the model-world matrix to the bound program.
  void ApplyModelWorldMatrix();
  void ApplyWorldViewMatrix();
  //! Sends both the world-view and the model-world matrix (model-view = world-view x model-world).
  void ApplyModelViewMatrix();
  void ApplyProjectionMatrix();

  //! @name Drawing state

  const quorvane::handle<OpenGl_ShaderManager>& ShaderManager() const { return myShaderManager; }
  //! Binds a program (null: none); false when it is not valid.
  Standard_Boolean BindProgram(const quorvane::handle<OpenGl_ShaderProgram>& theProgram);
  const quorvane::handle<OpenGl_ShaderProgram>& ActiveProgram() const { return myActiveProgram; }
  //! Binds the textures of a set to their units for a program; returns the set bound before.
  quorvane::handle<OpenGl_TextureSet> BindTextures(const quorvane::handle<OpenGl_TextureSet>& theTextures,
                                                   const quorvane::handle<OpenGl_ShaderProgram>& theProgram);
  const quorvane::handle<OpenGl_TextureSet>& ActiveTextures() const { return myActiveTextures; }

  //! The colour of unlit and uniform-coloured primitives.
  void SetColor4fv(const Graphic3d_Vec4& theColor);
  void SetTypeOfLine(Aspect_TypeOfLine theType, Standard_ShortReal theFactor = 1.0f);
  void SetLinePattern(uint16_t thePattern, Standard_Integer theFactor = 1);
  void SetLineWidth(Standard_ShortReal theWidth);
  void SetPointSize(Standard_ShortReal theSize);
  void SetPolygonOffset(const Graphic3d_PolygonOffset& theOffset);
  const Graphic3d_PolygonOffset& PolygonOffset() const { return myPolygonOffset; }
  //! Culls back faces or none.
  void SetCullBackFaces(Standard_Boolean theToEnable);
  //! Writes colour or only depth.
  Standard_Boolean SetColorMask(Standard_Boolean theToWriteColor);
  Standard_Boolean SetSampleAlphaToCoverage(Standard_Boolean theToEnable);
  void SetDrawBuffer(Standard_Integer theDrawBuffer);
  void SetReadBuffer(Standard_Integer theReadBuffer);
  //! Ratio of device pixels to logical pixels (marker and line sizes, text resolution).
  Standard_ShortReal ResolutionRatio() const { return myResolutionRatio; }
  void SetResolutionRatio(Standard_ShortReal theRatio) { myResolutionRatio = theRatio; }
  //! The viewport (x, y, width, height) in pixels.
  const Standard_Integer* Viewport() const { return myViewport; }
  void ResizeViewport(const Standard_Integer theRect[4]);

  //! @name Shared resources

  //! The resource of a key cast to the holder's type; false when missing or of another type.
  template <class TheHandleType>
  Standard_Boolean GetResource(const TCollection_AsciiString& theKey, TheHandleType& theValue) const
  {
    const quorvane::handle<OpenGl_Resource>* aRes = mySharedResources.Seek(theKey);
    if (aRes == nullptr)
      return Standard_False;
    theValue = TheHandleType::DownCast(*aRes);
    return !theValue.IsNull();
  }
  //! Adds a resource under a key; false when the key is taken.
  Standard_Boolean ShareResource(const TCollection_AsciiString& theKey, const quorvane::handle<OpenGl_Resource>& theResource);
  //! Releases and forgets a resource; with theToDelay at the next ReleaseDelayed (it may still be in use this frame).
  void ReleaseResource(const TCollection_AsciiString& theKey, Standard_Boolean theToDelay = Standard_False);
  const OpenGl_ResourcesMap& SharedResources() const { return mySharedResources; }

  //! @name Delayed release (any thread)

  //! Queues a resource to be released at the next frame.
  void DelayedRelease(const quorvane::handle<OpenGl_Resource>& theResource);
  //! Queues an element to be released and deleted at the next frame; takes ownership.
  void DelayedRelease(OpenGl_Element* theElement);
  //! Frees what was queued; called at the start of each frame, context current.
  void ReleaseDelayed();
  //! Number of resources and elements waiting for the next frame.
  Standard_Integer NbDelayedReleases() const
  {
    Standard_Mutex::Sentry aLock(myReleaseLock);
    return myUnusedResources.Extent() + myUnusedElements.Extent();
  }

  //! @name Messages and diagnostics

  //! Reads and clears the GL error flags; true when there was none. With
  //! theToPrintErrors each error is reported (gravity fail).
  Standard_Boolean ResetErrors(Standard_Boolean theToPrintErrors = Standard_False);
  //! Reports through the default messenger; with theToReportOnce a text
  //! already reported by this context is not repeated (per-element faults
  //! that would otherwise flood every frame).
  void PushMessage(Message_Gravity theGravity, const TCollection_AsciiString& theMessage,
                   Standard_Boolean theToReportOnce = Standard_True);
  //! Key and value pairs: "GLvendor", "GLdevice", "GLversion",
  //! "GLSLversion", "GLprofile" with flag 1; "GLextensions" with 2;
  //! "Max texture size", "Max FBO dump size", "Max MSAA samples", ... with
  //! 4; "GPU memory" with 8; "ResolutionRatio" with 16.
  void DiagnosticInformation(TColStd_IndexedDataMapOfStringString& theDict, Standard_Integer theFlags) const;

  //! The frame statistics of the views drawn in this context.
  const quorvane::handle<OpenGl_FrameStats>& FrameStats() const { return myFrameStats; }
  void SetFrameStats(const quorvane::handle<OpenGl_FrameStats>& theStats);

  //! @name Vertex array object

  //! Binds the context's vertex array object, which every element of the
  //! driver records its attributes in (a core profile draws nothing without one).
  void BindDefaultVao();
  //! Forgets the state cached about GL (bound program and textures, face
  //! culling): at the start of a frame, since the caller may have changed it.
  void ResetGlStateCache();
  //! The vertex array object bound before BindDefaultVao (the caller's, restored after a frame).
  GLuint PreviousVao() const { return myPrevVao; }

private:
  //! Reads version, extensions and limits, fills the tables; false below 3.3.
  Standard_Boolean init(Standard_Boolean theIsCoreProfile);

private:
  quorvane::handle<OpenGl_Caps> myCaps;
  void* myEglDisplay;
  void* myEglContext;
  void* myEglSurface;
  Standard_Boolean myIsInitialized;
  Standard_Boolean myIsCoreProfile;
  OpenGl_GlFunctions myFunctions;

  Standard_Integer myGlVerMajor;
  Standard_Integer myGlVerMinor;
  TCollection_AsciiString myExtensions; //!< space-separated, for CheckExtension
  Standard_Integer myMaxTexDim;
  Standard_Integer myMaxTexCombined;
  Standard_Integer myMaxMsaaSamples;
  Standard_Integer myMaxDumpSizeX;
  Standard_Integer myMaxDumpSizeY;
  Standard_Integer myMaxDrawBuffers;
  Standard_Integer myMaxColorAttachments;
  Standard_Integer myAnisoMax;
  Standard_Integer myMaxClipPlanes;
  Standard_Boolean myHasSRGB;
  Standard_Boolean myHasSRGBControl;
  Standard_Boolean myHasStereoBuffers;
  Standard_Boolean myIsDebugContext;
  void* myNativeEglContext; //!< the caller's context, to tell whether it is current
  void* myNativeGlxContext;
  GLuint myDefaultVao;
  GLuint myPrevVao;
  TCollection_AsciiString myVendor;
  TCollection_AsciiString myRenderer;
  TCollection_AsciiString myVersionString;
  TCollection_AsciiString myGlslVersion;
  Standard_Integer myCullFace;       //!< -1 unknown, 0 off, 1 back faces culled
  Standard_Boolean myColorMask;
  Standard_Boolean myAlphaToCoverage;
  Standard_Integer myDrawBuffer;
  Standard_Integer myReadBuffer;

  quorvane::handle<OpenGl_ShaderManager> myShaderManager;
  quorvane::handle<OpenGl_ShaderProgram> myActiveProgram;
  quorvane::handle<OpenGl_TextureSet> myActiveTextures;
  quorvane::handle<OpenGl_FrameStats> myFrameStats;
  Graphic3d_PolygonOffset myPolygonOffset;
  Standard_ShortReal myResolutionRatio;
  Standard_Integer myViewport[4];

  OpenGl_ResourcesMap mySharedResources;
  mutable Standard_Mutex myReleaseLock; //!< guards the two queues below
  NCollection_List<quorvane::handle<OpenGl_Resource>> myUnusedResources;
  NCollection_List<OpenGl_Element*> myUnusedElements;
  NCollection_Map<TCollection_AsciiString> myReportedMessages;
};

#endif
