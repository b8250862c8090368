#include <OpenGl_View.hxx>

#include <Graphic3d_ArrayOfTriangles.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_FrameBuffer.hxx>
#include <OpenGl_FrameStats.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <OpenGl_PrimitiveArray.hxx>
#include <OpenGl_Private.pxx>
#include <OpenGl_ShaderManager.hxx>
#include <OpenGl_Structure.hxx>
#include <OpenGl_TextureSet.hxx>

#include <cmath>

namespace
{
  //! The matrix moving points by theShift (layer origins back into the world).
  Graphic3d_Mat4d translation(const gp_XYZ& theShift)
  {
    Graphic3d_Mat4d aMat;
    aMat.SetValue(0, 3, theShift.X());
    aMat.SetValue(1, 3, theShift.Y());
    aMat.SetValue(2, 3, theShift.Z());
    return aMat;
  }

  const GLint THE_SCENE_COLOR_FORMAT = GL_SRGB8_ALPHA8;
  const GLint THE_SCENE_DEPTH_FORMAT = GL_DEPTH24_STENCIL8;

  Graphic3d_Vec4 linearColor(const Quantity_Color& theColor, float theAlpha = 1.0f)
  {
    return Graphic3d_Vec4(float(theColor.Red()), float(theColor.Green()), float(theColor.Blue()), theAlpha);
  }

  //! Predefined anaglyph filters: the colour of each eye's picture that reaches the output.
  void anaglyphMatrices(Graphic3d_RenderingParams::Anaglyph theFilter, const Graphic3d_RenderingParams& theParams,
                        Graphic3d_Mat4& theLeft, Graphic3d_Mat4& theRight)
  {
    theLeft.InitZero();
    theRight.InitZero();
    switch (theFilter)
    {
      case Graphic3d_RenderingParams::Anaglyph_RedCyan_Simple:
        theLeft.SetValue(0, 0, 1.0f);
        theRight.SetValue(1, 1, 1.0f);
        theRight.SetValue(2, 2, 1.0f);
        break;
      case Graphic3d_RenderingParams::Anaglyph_RedCyan_Optimized:
        // the red of the left eye from its green and blue: less retinal rivalry on red objects
        theLeft.SetValue(0, 1, 0.7f);
        theLeft.SetValue(0, 2, 0.3f);
        theRight.SetValue(1, 1, 1.0f);
        theRight.SetValue(2, 2, 1.0f);
        break;
      case Graphic3d_RenderingParams::Anaglyph_YellowBlue_Simple:
        theLeft.SetValue(0, 0, 1.0f);
        theLeft.SetValue(1, 1, 1.0f);
        theRight.SetValue(2, 2, 1.0f);
        break;
      case Graphic3d_RenderingParams::Anaglyph_YellowBlue_Optimized:
        theLeft.SetValue(0, 0, 1.0f);
        theLeft.SetValue(1, 1, 1.0f);
        theRight.SetValue(2, 0, 0.15f);
        theRight.SetValue(2, 1, 0.15f);
        theRight.SetValue(2, 2, 0.7f);
        break;
      case Graphic3d_RenderingParams::Anaglyph_GreenMagenta_Simple:
        theLeft.SetValue(1, 1, 1.0f);
        theRight.SetValue(0, 0, 1.0f);
        theRight.SetValue(2, 2, 1.0f);
        break;
      case Graphic3d_RenderingParams::Anaglyph_UserDefined:
        theLeft = theParams.AnaglyphLeft;
        theRight = theParams.AnaglyphRight;
        return;
    }
  }
}

OpenGl_View::OpenGl_View(const quorvane::handle<Graphic3d_StructureManager>& theMgr,
                         const quorvane::handle<OpenGl_GraphicDriver>& theDriver,
                         const quorvane::handle<OpenGl_Caps>& theCaps)
: Graphic3d_CView(theMgr),
  myDriver(theDriver.get()),
  myCaps(theCaps),
  myIsImmediateDrawn(Standard_False),
  myHasFailed(Standard_False),
  myIsRaytraceReported(Standard_False),
  myIsDepthPeelingReported(Standard_False),
  myIsQuadBufferReported(Standard_False),
  myIsBgCubeMapFailed(Standard_False),
  myToUsePbrEnv(Standard_True),
  myCappingQuad(nullptr),
  myCappingAspects(nullptr),
  myViewClipCount(0),
  myCallerFbo(0),
  myNbEyes(1),
  myIsMainSceneValid(Standard_False),
  myIsRenderScaleReported(Standard_False),
  myIsClipLimitReported(Standard_False),
  myNbShadowMaps(0)
{
  myShadowLights[0] = myShadowLights[1] = -1;
  for (Standard_Integer& aChain : myViewClipChains)
    aChain = 1;
}

OpenGl_View::~OpenGl_View()
{
  const quorvane::handle<OpenGl_Context>& aCtx = GlContext();
  if (!aCtx.IsNull() && aCtx->IsCurrent())
  {
    ReleaseGlResources(aCtx);
  }
  else
  {
    // the frame buffers die with their handles; GL objects of a gone context are forgotten
    OpenGl_Element::Destroy(static_cast<OpenGl_Context*>(nullptr), myCappingQuad);
    OpenGl_Element::Destroy(static_cast<OpenGl_Context*>(nullptr), myCappingAspects);
  }
}

const quorvane::handle<OpenGl_Context>& OpenGl_View::GlContext() const
{
  if (!myCallerContext.IsNull())
    return myCallerContext;
  static const quorvane::handle<OpenGl_Context> THE_NULL;
  return myDriver != nullptr ? myDriver->GetSharedContext() : THE_NULL;
}

void OpenGl_View::ReleaseGlResources(const quorvane::handle<OpenGl_Context>& theCtx)
{
  OpenGl_Context* aCtx = theCtx.get();
  quorvane::handle<OpenGl_FrameBuffer>* aFbos[] = { &myMainSceneFbos[0], &myMainSceneFbos[1], &myImmediateSceneFbos[0],
                                                   &myImmediateSceneFbos[1], &myOitAccumFbos[0], &myOitAccumFbos[1],
                                                   &myOitImmediateFbos[0], &myOitImmediateFbos[1], &myEyeFbos[0],
                                                   &myEyeFbos[1], &myOutputFbo, &myShadowFbos[0], &myShadowFbos[1] };
  for (quorvane::handle<OpenGl_FrameBuffer>* aFbo : aFbos)
  {
    if (!aFbo->IsNull())
      (*aFbo)->Release(aCtx);
    aFbo->Nullify();
  }
  if (!myBgCubeMap.IsNull())
    myBgCubeMap->Release(aCtx);
  myBgCubeMap.Nullify();
  myBgCubeMapSource.Nullify();
  myEnvTextures.Nullify(); // its texture is the context's
  OpenGl_Element::Destroy(aCtx, myCappingQuad);
  OpenGl_Element::Destroy(aCtx, myCappingAspects);
  try
  {
    myFrameStatsPrs.Release(aCtx);
  }
  catch (const Standard_Failure&)
  {
    // the overlay keeps nothing until it was drawn
  }
  if (!myWorkspace.IsNull())
    myWorkspace->ResetAppliedAspect();
  myIsMainSceneValid = Standard_False;
}

void OpenGl_View::Remove()
{
  if (IsRemoved())
    return;
  const quorvane::handle<OpenGl_Context>& aCtx = GlContext();
  if (!aCtx.IsNull() && aCtx->MakeCurrent())
    ReleaseGlResources(aCtx);
  Graphic3d_CView::Remove();
  myWorkspace.Nullify();
  myCallerContext.Nullify();
}

void OpenGl_View::SetWindow(const quorvane::handle<Aspect_Window>& theWindow, void* theContext)
{
  Graphic3d_CView::SetWindow(theWindow, theContext);
  myHasFailed = Standard_False;
  if (theContext != nullptr && myDriver != nullptr)
  {
    // the caller's context, current now: the driver adopts it as its shared one
    if (myDriver->AdoptCurrentContext())
      myCallerContext = myDriver->GetSharedContext();
    else
      myHasFailed = Standard_True;
  }
  myWorkspace.Nullify();
  myIsMainSceneValid = Standard_False;
}

void OpenGl_View::Resized()
{
  Graphic3d_CView::Resized();
  myIsMainSceneValid = Standard_False;
}

void OpenGl_View::Invalidate()
{
  Graphic3d_CView::Invalidate();
  myIsMainSceneValid = Standard_False;
}

void OpenGl_View::SetBackgroundCubeMap(const quorvane::handle<Graphic3d_CubeMap>& theCubeMap, Standard_Boolean theToUpdatePBREnv)
{
  Graphic3d_CView::SetBackgroundCubeMap(theCubeMap, theToUpdatePBREnv);
  myToUsePbrEnv = theToUpdatePBREnv;
  myIsBgCubeMapFailed = Standard_False;
}

void OpenGl_View::InsertLayerBefore(Graphic3d_ZLayerId theNewLayerId, const Graphic3d_ZLayerSettings& theSettings,
                                    Graphic3d_ZLayerId theLayerAfter)
{
  Graphic3d_CView::InsertLayerBefore(theNewLayerId, theSettings, theLayerAfter);
}

void OpenGl_View::InsertLayerAfter(Graphic3d_ZLayerId theNewLayerId, const Graphic3d_ZLayerSettings& theSettings,
                                   Graphic3d_ZLayerId theLayerBefore)
{
  Graphic3d_CView::InsertLayerAfter(theNewLayerId, theSettings, theLayerBefore);
}

void OpenGl_View::RemoveZLayer(Graphic3d_ZLayerId theLayerId)
{
  Graphic3d_CView::RemoveZLayer(theLayerId);
}

void OpenGl_View::SetZLayerSettings(Graphic3d_ZLayerId theLayerId, const Graphic3d_ZLayerSettings& theSettings)
{
  Graphic3d_CView::SetZLayerSettings(theLayerId, theSettings);
}

void OpenGl_View::DiagnosticInformation(TColStd_IndexedDataMapOfStringString& theDict, Standard_Integer theFlags) const
{
  const quorvane::handle<OpenGl_Context>& aCtx = GlContext();
  if (!aCtx.IsNull())
    aCtx->DiagnosticInformation(theDict, theFlags);
  Graphic3d_CView::DiagnosticInformation(theDict, theFlags);
  if ((theFlags & 16) != 0)
  {
    theDict.Add("FBO buffer", myMainSceneFbos[0].IsNull() || !myMainSceneFbos[0]->IsValid()
                              ? TCollection_AsciiString("none")
                              : TCollection_AsciiString("GL_SRGB8_ALPHA8 + GL_DEPTH24_STENCIL8, ")
                                + TCollection_AsciiString(Standard_Integer(myMainSceneFbos[0]->NbSamples())) + " samples");
    theDict.Add("Render size", TCollection_AsciiString(myFrameSize.x()) + "x" + TCollection_AsciiString(myFrameSize.y()));
  }
}

// Frame buffers ------------------------------------------------------------

Standard_Size OpenGl_View::EstimatedFrameBuffersSize() const
{
  Standard_Size aSize = 0;
  const quorvane::handle<OpenGl_FrameBuffer>* aFbos[] = { &myMainSceneFbos[0], &myMainSceneFbos[1], &myImmediateSceneFbos[0],
                                                         &myImmediateSceneFbos[1], &myOitAccumFbos[0], &myOitAccumFbos[1],
                                                         &myOitImmediateFbos[0], &myOitImmediateFbos[1], &myEyeFbos[0],
                                                         &myEyeFbos[1], &myOutputFbo };
  for (const quorvane::handle<OpenGl_FrameBuffer>* aFbo : aFbos)
  {
    if (!aFbo->IsNull())
      aSize += (*aFbo)->EstimatedDataSize();
  }
  return aSize;
}

quorvane::handle<Standard_Transient> OpenGl_View::FBO() const
{
  return myUserFbo;
}

void OpenGl_View::SetFBO(const quorvane::handle<Standard_Transient>& theFbo)
{
  myUserFbo = quorvane::handle<OpenGl_FrameBuffer>::DownCast(theFbo);
  myIsMainSceneValid = Standard_False;
}

quorvane::handle<Standard_Transient> OpenGl_View::FBOCreate(Standard_Integer theWidth, Standard_Integer theHeight)
{
  const quorvane::handle<OpenGl_Context>& aCtx = GlContext();
  if (aCtx.IsNull() || !aCtx->MakeCurrent())
    return quorvane::handle<Standard_Transient>();
  quorvane::handle<OpenGl_FrameBuffer> aFbo = new OpenGl_FrameBuffer();
  if (!aFbo->Init(aCtx, theWidth, theHeight, THE_SCENE_COLOR_FORMAT, THE_SCENE_DEPTH_FORMAT))
  {
    aFbo->Release(aCtx.get());
    return quorvane::handle<Standard_Transient>();
  }
  return aFbo;
}

void OpenGl_View::FBORelease(quorvane::handle<Standard_Transient>& theFbo)
{
  quorvane::handle<OpenGl_FrameBuffer> aFbo = quorvane::handle<OpenGl_FrameBuffer>::DownCast(theFbo);
  if (!aFbo.IsNull())
  {
    const quorvane::handle<OpenGl_Context>& aCtx = GlContext();
    if (!aCtx.IsNull() && aCtx->MakeCurrent())
      aFbo->Release(aCtx.get());
    else if (!aCtx.IsNull())
      aCtx->DelayedRelease(aFbo);
  }
  theFbo.Nullify();
}

void OpenGl_View::FBOGetDimensions(const quorvane::handle<Standard_Transient>& theFbo,
                                   Standard_Integer& theWidth, Standard_Integer& theHeight,
                                   Standard_Integer& theWidthMax, Standard_Integer& theHeightMax)
{
  const quorvane::handle<OpenGl_FrameBuffer> aFbo = quorvane::handle<OpenGl_FrameBuffer>::DownCast(theFbo);
  if (aFbo.IsNull())
  {
    theWidth = theHeight = theWidthMax = theHeightMax = 0;
    return;
  }
  theWidth = aFbo->GetVPSizeX();
  theHeight = aFbo->GetVPSizeY();
  theWidthMax = aFbo->GetSizeX();
  theHeightMax = aFbo->GetSizeY();
}

void OpenGl_View::FBOChangeViewport(const quorvane::handle<Standard_Transient>& theFbo,
                                    Standard_Integer theWidth, Standard_Integer theHeight)
{
  const quorvane::handle<OpenGl_FrameBuffer> aFbo = quorvane::handle<OpenGl_FrameBuffer>::DownCast(theFbo);
  if (!aFbo.IsNull())
    aFbo->ChangeViewport(theWidth, theHeight);
}

Standard_Boolean OpenGl_View::BufferDump(Image_PixMap& theImage, const Graphic3d_BufferType& theBufferType)
{
  const quorvane::handle<OpenGl_Context>& aCtx = GlContext();
  if (aCtx.IsNull() || !aCtx->MakeCurrent() || myHasFailed)
    return Standard_False;
  const quorvane::handle<OpenGl_FrameBuffer>& aFbo = !myUserFbo.IsNull() ? myUserFbo : myOutputFbo;
  if (aFbo.IsNull() || !aFbo->IsValid())
    return Standard_False;
  glDisable(GL_FRAMEBUFFER_SRGB);
  return OpenGl_FrameBuffer::BufferDump(aCtx, aFbo, theImage, theBufferType);
}

// Frame --------------------------------------------------------------------

Standard_Boolean OpenGl_View::prepareFrame()
{
  if (IsRemoved() || myWindow.IsNull() || myHasFailed)
    return Standard_False;
  const quorvane::handle<OpenGl_Context>& aCtx = GlContext();
  if (aCtx.IsNull() || !aCtx->IsValid())
    return Standard_False;
  if (!myCallerContext.IsNull())
  {
    // the caller makes its context current around the frame
    if (!aCtx->IsCurrent())
      return Standard_False;
  }
  else if (!aCtx->MakeCurrent())
  {
    return Standard_False;
  }
  if (myWorkspace.IsNull() || myWorkspace->GetGlContext() != aCtx)
    myWorkspace = new OpenGl_Workspace(this, aCtx);

  Standard_Integer aWidth = 0, aHeight = 0;
  if (!myUserFbo.IsNull() && myUserFbo->IsValid())
  {
    aWidth = myUserFbo->GetVPSizeX();
    aHeight = myUserFbo->GetVPSizeY();
  }
  else
  {
    myWindow->Size(aWidth, aHeight);
  }
  if (aWidth < 1 || aHeight < 1)
    return Standard_False;
  myWindowSize = Graphic3d_Vec2i(aWidth, aHeight);
  myOutputSize = myWindowSize;

  // render scale: lowered (once said) when the frame buffer would exceed the context's limits
  Standard_ShortReal aScale = myRenderParams.RenderResolutionScale > 0.0f ? myRenderParams.RenderResolutionScale : 1.0f;
  const Standard_Real aMaxScale = std::min(Standard_Real(aCtx->MaxDumpSizeX()) / aWidth, Standard_Real(aCtx->MaxDumpSizeY()) / aHeight);
  if (aScale > aMaxScale)
  {
    if (!myIsRenderScaleReported)
    {
      myIsRenderScaleReported = Standard_True;
      aCtx->PushMessage(Message_Warning, TCollection_AsciiString("Render scale ") + TCollection_AsciiString(Standard_Real(aScale))
                                         + " exceeds the frame buffer limit of this context: lowered to "
                                         + TCollection_AsciiString(aMaxScale), Standard_False);
    }
    aScale = Standard_ShortReal(aMaxScale);
  }
  myFrameSize = Graphic3d_Vec2i(std::max(1, Standard_Integer(std::floor(aWidth * aScale + 0.5f))),
                                std::max(1, Standard_Integer(std::floor(aHeight * aScale + 0.5f))));
  myFrameSize.x() = std::min(myFrameSize.x(), aCtx->MaxDumpSizeX());
  myFrameSize.y() = std::min(myFrameSize.y(), aCtx->MaxDumpSizeY());

  GLsizei aNbSamples = std::min(myRenderParams.NbMsaaSamples, aCtx->MaxMsaaSamples());
  if (aNbSamples < 2)
    aNbSamples = 0;

  // stereo: two eyes unless the output is quad-buffered without stereo buffers
  myNbEyes = 1;
  if (!myCamera.IsNull() && myCamera->IsStereo())
  {
    const Graphic3d_StereoMode aMode = myRenderParams.StereoMode;
    const Standard_Boolean isQuad = aMode == Graphic3d_StereoMode_QuadBuffer || aMode == Graphic3d_StereoMode_SoftPageFlip
                                 || aMode == Graphic3d_StereoMode_OpenVR;
    if (isQuad && !(aMode == Graphic3d_StereoMode_QuadBuffer && aCtx->HasStereoBuffers() && !myCallerContext.IsNull() && myCallerFbo == 0))
    {
      if (!myIsQuadBufferReported)
      {
        myIsQuadBufferReported = Standard_True;
        aCtx->PushMessage(Message_Warning, "Quad-buffer stereo needs a context with stereo buffers: only the left eye is drawn.",
                          Standard_False);
      }
    }
    else
    {
      myNbEyes = 2;
    }
  }

  NCollection_Vector<GLint> aColorFormats;
  aColorFormats.Append(THE_SCENE_COLOR_FORMAT);
  for (Standard_Integer anEye = 0; anEye < myNbEyes; ++anEye)
  {
    for (quorvane::handle<OpenGl_FrameBuffer>* aFbo : { &myMainSceneFbos[anEye], &myImmediateSceneFbos[anEye] })
    {
      if (aFbo->IsNull())
        *aFbo = new OpenGl_FrameBuffer();
      const Standard_Boolean wasSame = (*aFbo)->IsValid() && (*aFbo)->GetVPSizeX() == myFrameSize.x()
                                    && (*aFbo)->GetVPSizeY() == myFrameSize.y() && (*aFbo)->NbSamples() == aNbSamples;
      if (!(*aFbo)->InitLazy(aCtx, myFrameSize.x(), myFrameSize.y(), aColorFormats, THE_SCENE_DEPTH_FORMAT, aNbSamples))
      {
        aCtx->PushMessage(Message_Fail, TCollection_AsciiString("The frame buffer of the view (")
                                        + TCollection_AsciiString(myFrameSize.x()) + "x" + TCollection_AsciiString(myFrameSize.y())
                                        + ", " + TCollection_AsciiString(Standard_Integer(aNbSamples))
                                        + " samples) could not be allocated: nothing is drawn");
        return Standard_False;
      }
      if (!wasSame)
        myIsMainSceneValid = Standard_False;
    }
  }
  if (myUserFbo.IsNull() || !myUserFbo->IsValid())
  {
    if (myOutputFbo.IsNull())
      myOutputFbo = new OpenGl_FrameBuffer();
    if (!myOutputFbo->InitLazy(aCtx, myOutputSize.x(), myOutputSize.y(), aColorFormats, THE_SCENE_DEPTH_FORMAT, 0))
      return Standard_False;
  }
  return Standard_True;
}

void OpenGl_View::resetFrameState()
{
  const quorvane::handle<OpenGl_Context>& aCtx = myWorkspace->GetGlContext();
  aCtx->ResetGlStateCache();
  aCtx->BindDefaultVao();
  glDisable(GL_BLEND);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_SAMPLE_ALPHA_TO_COVERAGE);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_POLYGON_OFFSET_LINE);
  glDisable(GL_POLYGON_OFFSET_POINT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glFrontFace(GL_CCW);
  // line stipples are measured from the first vertex of each segment
  glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glActiveTexture(GL_TEXTURE0);
  myWorkspace->ResetAppliedAspect();
  myWorkspace->SetAspects(nullptr);
  myWorkspace->SetHighlightStyle(quorvane::handle<Graphic3d_PresentationAttributes>());
  myWorkspace->SetCapping(Standard_False);
  myWorkspace->SetUseZBuffer(Standard_True);
  myWorkspace->SetUseDepthWrite(Standard_True);
  myWorkspace->SetAllowFaceCulling(Standard_True);
}

void OpenGl_View::Redraw()
{
  if (!prepareFrame())
  {
    myIsInvalidated = Standard_False;
    return;
  }
  const quorvane::handle<OpenGl_Context>& aCtx = myWorkspace->GetGlContext();
  aCtx->ReleaseDelayed();
  if (myRenderParams.Method == Graphic3d_RM_RAYTRACING && !myIsRaytraceReported)
  {
    myIsRaytraceReported = Standard_True;
    aCtx->PushMessage(Message_Warning, "Ray tracing is not supported by this driver: the view is rasterized.", Standard_False);
  }
  if (!myLights.IsNull())
    myLights->UpdateRevision();

  GLint aPrevFbo = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &aPrevFbo);
  myCallerFbo = aPrevFbo;
  const quorvane::handle<OpenGl_FrameStats>& aStats = aCtx->FrameStats();
  const quorvane::handle<Graphic3d_CView> aThis(this);
  if (!aStats.IsNull())
    aStats->FrameStart(aThis, Standard_False);

  resetFrameState();
  aCtx->SetResolutionRatio(myRenderParams.ResolutionRatio());
  myNbShadowMaps = renderShadowMaps();
  for (Standard_Integer anEye = 0; anEye < myNbEyes; ++anEye)
  {
    renderScene(anEye, Standard_False);
    composeImmediate(anEye);
  }
  myIsMainSceneValid = Standard_True;
  presentFrame(myNbEyes);

  if (!aStats.IsNull())
    aStats->FrameEnd(aThis, Standard_False);
  renderFrameStats();

  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(aPrevFbo));
  glBindVertexArray(aCtx->PreviousVao());
  aCtx->BindProgram(quorvane::handle<OpenGl_ShaderProgram>());
  glDisable(GL_FRAMEBUFFER_SRGB);
  glProvokingVertex(GL_LAST_VERTEX_CONVENTION);
  myIsInvalidated = Standard_False;
  myIsImmediateDrawn = Standard_True;
}

void OpenGl_View::RedrawImmediate()
{
  if (!myIsMainSceneValid || myIsInvalidated || myCaps->useSystemBuffer)
  {
    Redraw();
    return;
  }
  if (!prepareFrame() || !myIsMainSceneValid)
  {
    Redraw();
    return;
  }
  const quorvane::handle<OpenGl_Context>& aCtx = myWorkspace->GetGlContext();
  aCtx->ReleaseDelayed();
  GLint aPrevFbo = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &aPrevFbo);
  myCallerFbo = aPrevFbo;
  const quorvane::handle<OpenGl_FrameStats>& aStats = aCtx->FrameStats();
  const quorvane::handle<Graphic3d_CView> aThis(this);
  if (!aStats.IsNull())
    aStats->FrameStart(aThis, Standard_True);
  resetFrameState();
  for (Standard_Integer anEye = 0; anEye < myNbEyes; ++anEye)
    composeImmediate(anEye);
  presentFrame(myNbEyes);
  if (!aStats.IsNull())
    aStats->FrameEnd(aThis, Standard_True);
  renderFrameStats();

  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(aPrevFbo));
  glBindVertexArray(aCtx->PreviousVao());
  aCtx->BindProgram(quorvane::handle<OpenGl_ShaderProgram>());
  glDisable(GL_FRAMEBUFFER_SRGB);
  glProvokingVertex(GL_LAST_VERTEX_CONVENTION);
  myIsImmediateDrawn = Standard_True;
}

Graphic3d_Mat4d OpenGl_View::eyeProjection(Standard_Integer theEye) const
{
  Graphic3d_Mat4d aProj;
  if (myCamera->IsStereo() && myNbEyes == 2)
  {
    const Standard_Boolean isLeft = (theEye == 0) != myRenderParams.ToReverseStereo;
    aProj = isLeft ? myCamera->ProjectionStereoLeft() : myCamera->ProjectionStereoRight();
  }
  else if (myCamera->IsStereo())
  {
    aProj = myCamera->ProjectionStereoLeft();
  }
  else
  {
    aProj = myCamera->ProjectionMatrix();
  }
  // a tile of a larger picture: its part of normalised device coordinates blown up to the whole
  const Graphic3d_Vec2i& aFull = myRenderTileFullSize;
  if (myRenderTile.z() > 0 && myRenderTile.w() > 0 && aFull.x() > 0 && aFull.y() > 0)
  {
    const Standard_Real aScaleX = Standard_Real(aFull.x()) / myRenderTile.z();
    const Standard_Real aScaleY = Standard_Real(aFull.y()) / myRenderTile.w();
    const Standard_Real aCentreX = (2.0 * myRenderTile.x() + myRenderTile.z()) / aFull.x() - 1.0;
    const Standard_Real aCentreY = (2.0 * myRenderTile.y() + myRenderTile.w()) / aFull.y() - 1.0;
    Graphic3d_Mat4d aTile;
    aTile.SetValue(0, 0, aScaleX);
    aTile.SetValue(1, 1, aScaleY);
    aTile.SetValue(0, 3, -aScaleX * aCentreX);
    aTile.SetValue(1, 3, -aScaleY * aCentreY);
    aProj = aTile * aProj;
  }
  return aProj;
}

void OpenGl_View::drawFullScreen()
{
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

Standard_Boolean OpenGl_View::bindBackgroundCubeMap()
{
  const quorvane::handle<OpenGl_Context>& aCtx = myWorkspace->GetGlContext();
  if (myCubeMap.IsNull())
  {
    if (!myBgCubeMap.IsNull())
      myBgCubeMap->Release(aCtx.get());
    myBgCubeMap.Nullify();
    myBgCubeMapSource.Nullify();
    return Standard_False;
  }
  if (myIsBgCubeMapFailed)
    return Standard_False;
  if (myBgCubeMapSource != myCubeMap || myBgCubeMap.IsNull()
   || (myBgCubeMap->Revision() != myCubeMap->Revision()))
  {
    if (!myBgCubeMap.IsNull())
      myBgCubeMap->Release(aCtx.get());
    myBgCubeMap = new OpenGl_Texture();
    myBgCubeMapSource = myCubeMap;
    // mipmaps serve the physically based environment (rougher surfaces read higher levels)
    if (!myBgCubeMap->InitCubeMap(aCtx, myCubeMap, 0, Image_Format_UNKNOWN, Standard_True, myCubeMap->IsColorMap()))
    {
      myBgCubeMap.Nullify();
      myIsBgCubeMapFailed = Standard_True; // the background falls back to its colour
      return Standard_False;
    }
    myBgCubeMap->SetRevision(myCubeMap->Revision());
    glBindTexture(GL_TEXTURE_CUBE_MAP, myBgCubeMap->TextureId());
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
  }
  glActiveTexture(GL_TEXTURE0 + OpenGl_Private::TextureUnit_EnvCubeMap);
  glBindTexture(GL_TEXTURE_CUBE_MAP, myBgCubeMap->TextureId());
  glBindSampler(OpenGl_Private::TextureUnit_EnvCubeMap, 0);
  glActiveTexture(GL_TEXTURE0);
  return Standard_True;
}

void OpenGl_View::drawBackground(const quorvane::handle<OpenGl_Workspace>& theWorkspace, Graphic3d_Camera::Projection)
{
  const quorvane::handle<OpenGl_Context>& aCtx = theWorkspace->GetGlContext();
  const quorvane::handle<OpenGl_ShaderManager>& aManager = aCtx->ShaderManager();
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  Standard_Boolean isDrawn = Standard_False;
  if (!myCubeMap.IsNull() && bindBackgroundCubeMap() && aManager->BindCubeMapBackgroundProgram())
  {
    const quorvane::handle<OpenGl_ShaderProgram>& aProg = aCtx->ActiveProgram();
    Graphic3d_Mat4d anOrient = myCamera->OrientationMatrix();
    Graphic3d_Mat4 anInv;
    Graphic3d_Mat4(anOrient).Inverted(anInv);
    aProg->SetUniform(aCtx, aProg->GetUniformLocation(aCtx, "occWorldViewMatrixInverse"), anInv);
    const Standard_Real aTanY = myCamera->IsOrthographic() ? std::tan(M_PI / 8.0) : std::tan(0.5 * myCamera->FOVy() * M_PI / 180.0);
    aProg->SetUniform(aCtx, aProg->GetUniformLocation(aCtx, "occBgFovTan"),
                      Graphic3d_Vec2(float(aTanY * myCamera->Aspect()), float(aTanY)));
    aProg->SetUniform(aCtx, aProg->GetUniformLocation(aCtx, "occBgZInvert"), GLint(myCubeMap->ZIsInverted() ? 1 : 0));
    drawFullScreen();
    isDrawn = Standard_True;
  }
  if (!isDrawn && aManager->BindGradientBackgroundProgram())
  {
    const quorvane::handle<OpenGl_ShaderProgram>& aProg = aCtx->ActiveProgram();
    const Aspect_GradientFillMethod aMethod = myGradientBackground.BgGradientFillMethod();
    Quantity_Color aColor1 = myBackground.Color(), aColor2 = myBackground.Color();
    if (aMethod != Aspect_GFM_NONE)
      myGradientBackground.Colors(aColor1, aColor2);
    aProg->SetUniform(aCtx, aProg->GetUniformLocation(aCtx, "occBgColor1"), linearColor(aColor1));
    aProg->SetUniform(aCtx, aProg->GetUniformLocation(aCtx, "occBgColor2"), linearColor(aColor2));
    aProg->SetUniform(aCtx, aProg->GetUniformLocation(aCtx, "occBgMethod"), GLint(aMethod));
    drawFullScreen();
  }
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
}

void OpenGl_View::renderScene(Standard_Integer theEye, Standard_Boolean theToDrawImmediate)
{
  const quorvane::handle<OpenGl_Context>& aCtx = myWorkspace->GetGlContext();
  const quorvane::handle<OpenGl_FrameBuffer>& aFbo = theToDrawImmediate ? myImmediateSceneFbos[theEye] : myMainSceneFbos[theEye];
  aFbo->BindBuffer(aCtx);
  myWorkspace->SetFBO(aFbo);
  glEnable(GL_FRAMEBUFFER_SRGB);

  myEyeProjection = eyeProjection(theEye);
  aCtx->ProjectionState.SetCurrent(myEyeProjection);
  aCtx->ApplyProjectionMatrix();

  if (!theToDrawImmediate)
  {
    drawBackground(myWorkspace, myCamera->ProjectionType());
    glClearDepth(1.0);
    glClearStencil(0);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  // the environment of physically based shading
  Standard_Integer anEnvLevels = 0;
  if (myToUsePbrEnv && !myCubeMap.IsNull() && bindBackgroundCubeMap())
    anEnvLevels = std::max(myBgCubeMap->MaxMipmapLevel(), 1);
  aCtx->ShaderManager()->SetEnvironmentLevels(anEnvLevels);
  aCtx->ShaderManager()->SetShadingModel(myRenderParams.ShadingModel);
  renderLayers(myWorkspace, theToDrawImmediate);
  myWorkspace->ResetAppliedAspect();
}

void OpenGl_View::composeImmediate(Standard_Integer theEye)
{
  const quorvane::handle<OpenGl_Context>& aCtx = myWorkspace->GetGlContext();
  const quorvane::handle<OpenGl_FrameBuffer>& aMain = myMainSceneFbos[theEye];
  const quorvane::handle<OpenGl_FrameBuffer>& anImm = myImmediateSceneFbos[theEye];
  // the last full frame, colour, depth and stencil, as the base of the immediate layers
  glBindFramebuffer(GL_READ_FRAMEBUFFER, aMain->FrameBufferId());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, anImm->FrameBufferId());
  glDisable(GL_FRAMEBUFFER_SRGB);
  glBlitFramebuffer(0, 0, aMain->GetVPSizeX(), aMain->GetVPSizeY(), 0, 0, anImm->GetVPSizeX(), anImm->GetVPSizeY(),
                    GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  renderScene(theEye, Standard_True);
  (void)aCtx;
}

void OpenGl_View::presentFrame(Standard_Integer theNbEyes)
{
  const quorvane::handle<OpenGl_Context>& aCtx = myWorkspace->GetGlContext();
  const quorvane::handle<OpenGl_ShaderManager>& aManager = aCtx->ShaderManager();
  const quorvane::handle<OpenGl_FrameBuffer>& anOutput = !myUserFbo.IsNull() && myUserFbo->IsValid() ? myUserFbo : myOutputFbo;
  glDisable(GL_BLEND);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_CULL_FACE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

  // copies (resolving samples, scaling) a scene buffer into the bound target
  auto blitFrom = [&](const quorvane::handle<OpenGl_FrameBuffer>& theSource, Standard_Boolean theToWriteDepth,
                      Standard_Boolean theToEncode) -> Standard_Boolean
  {
    const GLsizei aSamples = theSource->NbSamples();
    if (!aManager->BindFboBlitProgram(aSamples, theToEncode))
      return Standard_False;
    const quorvane::handle<OpenGl_ShaderProgram>& aProg = aCtx->ActiveProgram();
    const GLenum aTarget = aSamples > 1 ? GL_TEXTURE_2D_MULTISAMPLE : GL_TEXTURE_2D;
    glActiveTexture(GL_TEXTURE0 + OpenGl_Private::TextureUnit_Blit);
    glBindTexture(aTarget, theSource->ColorTexture()->TextureId());
    glBindSampler(OpenGl_Private::TextureUnit_Blit, 0);
    if (aTarget == GL_TEXTURE_2D)
    {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glActiveTexture(GL_TEXTURE0 + OpenGl_Private::TextureUnit_BlitDepth);
    glBindTexture(aTarget, theSource->DepthStencilTexture()->TextureId());
    glBindSampler(OpenGl_Private::TextureUnit_BlitDepth, 0);
    if (aTarget == GL_TEXTURE_2D)
    {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_DEPTH_STENCIL_TEXTURE_MODE, GL_DEPTH_COMPONENT);
    }
    glActiveTexture(GL_TEXTURE0);
    aProg->SetUniform(aCtx, aProg->GetUniformLocation(aCtx, "occBlitFlags"),
                      GLint((theToWriteDepth ? 1 : 0) | (theToEncode ? 2 : 0)));
    aProg->SetUniform(aCtx, aProg->GetUniformLocation(aCtx, "occBlitSamples"), GLint(std::max(aSamples, 1)));
    if (theToWriteDepth)
    {
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_ALWAYS);
      glDepthMask(GL_TRUE);
    }
    else
    {
      glDisable(GL_DEPTH_TEST);
    }
    drawFullScreen();
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
    return Standard_True;
  };

  if (theNbEyes == 2)
  {
    // each eye resolved to a plain texture, then combined by the stereo output
    NCollection_Vector<GLint> aFormats;
    aFormats.Append(THE_SCENE_COLOR_FORMAT);
    for (Standard_Integer anEye = 0; anEye < 2; ++anEye)
    {
      if (myEyeFbos[anEye].IsNull())
        myEyeFbos[anEye] = new OpenGl_FrameBuffer();
      if (!myEyeFbos[anEye]->InitLazy(aCtx, myOutputSize.x(), myOutputSize.y(), aFormats, THE_SCENE_DEPTH_FORMAT, 0))
        return;
      myEyeFbos[anEye]->BindBuffer(aCtx);
      glEnable(GL_FRAMEBUFFER_SRGB);
      blitFrom(myImmediateSceneFbos[anEye], Standard_True, Standard_False);
    }
    anOutput->BindBuffer(aCtx);
    glEnable(GL_FRAMEBUFFER_SRGB);
    // the left eye's depth for depth dumps
    blitFrom(myEyeFbos[0], Standard_True, Standard_False);
    if (aManager->BindStereoProgram(myRenderParams.StereoMode))
    {
      const quorvane::handle<OpenGl_ShaderProgram>& aProg = aCtx->ActiveProgram();
      glActiveTexture(GL_TEXTURE0 + OpenGl_Private::TextureUnit_Blit);
      glBindTexture(GL_TEXTURE_2D, myEyeFbos[0]->ColorTexture()->TextureId());
      glActiveTexture(GL_TEXTURE0 + OpenGl_Private::TextureUnit_Blit2);
      glBindTexture(GL_TEXTURE_2D, myEyeFbos[1]->ColorTexture()->TextureId());
      glBindSampler(OpenGl_Private::TextureUnit_Blit2, 0);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glActiveTexture(GL_TEXTURE0);
      Standard_Integer aMode = 0;
      switch (myRenderParams.StereoMode)
      {
        case Graphic3d_StereoMode_Anaglyph: aMode = 1; break;
        case Graphic3d_StereoMode_RowInterlaced: aMode = 2; break;
        case Graphic3d_StereoMode_ColumnInterlaced: aMode = 3; break;
        case Graphic3d_StereoMode_ChessBoard: aMode = 4; break;
        case Graphic3d_StereoMode_SideBySide: aMode = 5; break;
        case Graphic3d_StereoMode_OverUnder: aMode = 6; break;
        default: aMode = 0; break;
      }
      Graphic3d_Mat4 aLeft, aRight;
      anaglyphMatrices(myRenderParams.AnaglyphFilter, myRenderParams, aLeft, aRight);
      aProg->SetUniform(aCtx, aProg->GetUniformLocation(aCtx, "occStereoMode"), GLint(aMode));
      aProg->SetUniform(aCtx, aProg->GetUniformLocation(aCtx, "occBlitFlags"), GLint(0));
      aProg->SetUniform(aCtx, aProg->GetUniformLocation(aCtx, "occAnaglyphLeft"), aLeft);
      aProg->SetUniform(aCtx, aProg->GetUniformLocation(aCtx, "occAnaglyphRight"), aRight);
      glDisable(GL_DEPTH_TEST);
      drawFullScreen();
      glEnable(GL_DEPTH_TEST);
    }
  }
  else
  {
    anOutput->BindBuffer(aCtx);
    glEnable(GL_FRAMEBUFFER_SRGB);
    blitFrom(myImmediateSceneFbos[0], Standard_True, Standard_False);
  }

  if (!myCallerContext.IsNull())
  {
    // the caller's buffer takes the finished picture, encoded by the shader
    // (its buffer is not sRGB-capable or not switched to it)
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(myCallerFbo));
    glDisable(GL_FRAMEBUFFER_SRGB);
    const Standard_Integer aRect[4] = { 0, 0, myWindowSize.x(), myWindowSize.y() };
    aCtx->ResizeViewport(aRect);
    blitFrom(myOutputFbo, Standard_False, Standard_True);
  }
}

void OpenGl_View::renderLayers(const quorvane::handle<OpenGl_Workspace>& theWorkspace, Standard_Boolean theToDrawImmediate)
{
  for (ListOfLayers::Iterator aLayerIter(myLayers); aLayerIter.More(); aLayerIter.Next())
  {
    const quorvane::handle<Graphic3d_Layer>& aLayer = aLayerIter.Value();
    if (aLayer->LayerSettings().IsImmediate() != theToDrawImmediate)
      continue;
    renderLayer(theWorkspace, *aLayer);
  }
}

void OpenGl_View::updateViewClipping(const gp_XYZ& theOrigin)
{
  myViewClipCount = 0;
  if (myClipPlanes.IsNull())
    return;
  for (Graphic3d_SequenceOfHClipPlane::Iterator aPlaneIter(myClipPlanes->Planes()); aPlaneIter.More(); aPlaneIter.Next())
  {
    const quorvane::handle<Graphic3d_ClipPlane>& aHead = aPlaneIter.Value();
    if (aHead.IsNull() || !aHead->IsOn())
      continue;
    const Standard_Integer aChainLen = aHead->NbChainNextPlanes();
    if (myViewClipCount + aChainLen > OpenGl_Private::THE_MAX_CLIP_PLANES)
    {
      if (!myIsClipLimitReported && !myWorkspace.IsNull())
      {
        myIsClipLimitReported = Standard_True;
        myWorkspace->GetGlContext()->PushMessage(Message_Warning, "More than 8 clipping planes in a view: the others are left out",
                                                 Standard_False);
      }
      break;
    }
    const Standard_Integer aStart = myViewClipCount;
    for (const Graphic3d_ClipPlane* aPlane = aHead.get(); aPlane != nullptr; aPlane = aPlane->ChainNextPlane().get())
    {
      const Graphic3d_ClipPlane::Equation& anEq = aPlane->GetEquation();
      // the plane in the layer's coordinates: x_world = x_layer + origin
      const Standard_Real aD = anEq.w() + anEq.x() * theOrigin.X() + anEq.y() * theOrigin.Y() + anEq.z() * theOrigin.Z();
      myViewClipEq[myViewClipCount] = Graphic3d_Vec4(float(anEq.x()), float(anEq.y()), float(anEq.z()), float(aD));
      myViewClipChains[myViewClipCount] = 1;
      ++myViewClipCount;
    }
    myViewClipChains[aStart] = myViewClipCount - aStart;
  }
}

void OpenGl_View::ApplyStructureClipping(const OpenGl_Structure& theStructure)
{
  const quorvane::handle<OpenGl_ShaderManager>& aManager = myWorkspace->GetGlContext()->ShaderManager();
  // objects placed on the screen (trihedron, view cube, overlays) are not cut by the scene's planes
  if (!theStructure.TransformPersistence().IsNull())
  {
    aManager->SetClipPlanes(myViewClipEq, myViewClipChains, 0);
    return;
  }
  const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& aPlanes = theStructure.ClipPlanes();
  if (aPlanes.IsNull() || (aPlanes->IsEmpty() && !aPlanes->ToOverrideGlobal()))
    return;
  Graphic3d_Vec4 anEqs[8];
  Standard_Integer aChains[8];
  Standard_Integer aCount = 0;
  if (!aPlanes->ToOverrideGlobal())
  {
    for (Standard_Integer anIter = 0; anIter < myViewClipCount; ++anIter)
    {
      anEqs[anIter] = myViewClipEq[anIter];
      aChains[anIter] = myViewClipChains[anIter];
    }
    aCount = myViewClipCount;
  }
  for (Graphic3d_SequenceOfHClipPlane::Iterator aPlaneIter(aPlanes->Planes()); aPlaneIter.More(); aPlaneIter.Next())
  {
    const quorvane::handle<Graphic3d_ClipPlane>& aHead = aPlaneIter.Value();
    if (aHead.IsNull() || !aHead->IsOn() || aCount + aHead->NbChainNextPlanes() > OpenGl_Private::THE_MAX_CLIP_PLANES)
      continue;
    const Standard_Integer aStart = aCount;
    for (const Graphic3d_ClipPlane* aPlane = aHead.get(); aPlane != nullptr; aPlane = aPlane->ChainNextPlane().get())
    {
      const Graphic3d_ClipPlane::Equation& anEq = aPlane->GetEquation();
      const Standard_Real aD = anEq.w() + anEq.x() * myLayerOrigin.X() + anEq.y() * myLayerOrigin.Y() + anEq.z() * myLayerOrigin.Z();
      anEqs[aCount] = Graphic3d_Vec4(float(anEq.x()), float(anEq.y()), float(anEq.z()), float(aD));
      aChains[aCount] = 1;
      ++aCount;
    }
    aChains[aStart] = aCount - aStart;
  }
  aManager->SetClipPlanes(anEqs, aChains, aCount);
}

void OpenGl_View::RestoreClipping()
{
  const quorvane::handle<OpenGl_ShaderManager>& aManager = myWorkspace->GetGlContext()->ShaderManager();
  if (aManager->NbClipPlanes() != myViewClipCount || myViewClipCount > 0)
    aManager->SetClipPlanes(myViewClipEq, myViewClipChains, myViewClipCount);
}

Standard_Boolean OpenGl_View::isCulled(const OpenGl_Structure& theStructure, const Graphic3d_ZLayerSettings& theSettings) const
{
  if (theStructure.IsInfinite || !theStructure.TransformPersistence().IsNull())
    return Standard_False;
  const Graphic3d_BndBox3d aBox = theStructure.WorldBoundingBox();
  if (!aBox.IsValid())
    return Standard_False;
  const Standard_Boolean toFrustum = myRenderParams.FrustumCullingState != Graphic3d_RenderingParams::FrustumCulling_Off;
  if (!toFrustum && !theSettings.HasCullingDistance() && !theSettings.HasCullingSize())
    return Standard_False;

  // the box's corners in clip space (relative to the layer origin, in double precision)
  const Graphic3d_Mat4d aViewProj = myEyeProjection * myLayerWorldView;
  const Graphic3d_Vec3d& aMin = aBox.CornerMin();
  const Graphic3d_Vec3d& aMax = aBox.CornerMax();
  Graphic3d_Vec4d aClip[8];
  for (int aCorner = 0; aCorner < 8; ++aCorner)
  {
    const Graphic3d_Vec4d aPnt((aCorner & 1) ? aMax.x() : aMin.x(), (aCorner & 2) ? aMax.y() : aMin.y(),
                               (aCorner & 4) ? aMax.z() : aMin.z(), 1.0);
    aClip[aCorner] = aViewProj * Graphic3d_Vec4d(aPnt.x() - myLayerOrigin.X(), aPnt.y() - myLayerOrigin.Y(),
                                                 aPnt.z() - myLayerOrigin.Z(), 1.0);
  }
  if (toFrustum)
  {
    // outside when every corner is beyond one of the six planes -w <= x, y, z <= w
    for (int anAxis = 0; anAxis < 3; ++anAxis)
    {
      bool allBelow = true, allAbove = true;
      for (const Graphic3d_Vec4d& aPnt : aClip)
      {
        allBelow = allBelow && aPnt[anAxis] < -aPnt.w();
        allAbove = allAbove && aPnt[anAxis] > aPnt.w();
      }
      if (allBelow || allAbove)
        return Standard_True;
    }
  }
  if (theSettings.HasCullingDistance())
  {
    const gp_Pnt& anEye = myCamera->Eye();
    const Graphic3d_Vec3d aNearest(std::max(aMin.x(), std::min(anEye.X(), aMax.x())),
                                   std::max(aMin.y(), std::min(anEye.Y(), aMax.y())),
                                   std::max(aMin.z(), std::min(anEye.Z(), aMax.z())));
    const Standard_Real aDist = (aNearest - Graphic3d_Vec3d(anEye.X(), anEye.Y(), anEye.Z())).Modulus();
    if (aDist > theSettings.CullingDistance())
      return Standard_True;
  }
  if (theSettings.HasCullingSize())
  {
    Standard_Real aMinX = RealLast(), aMinY = RealLast(), aMaxX = -RealLast(), aMaxY = -RealLast();
    for (const Graphic3d_Vec4d& aPnt : aClip)
    {
      if (aPnt.w() <= 0.0)
        return Standard_False; // crosses the eye plane: large on screen
      aMinX = std::min(aMinX, aPnt.x() / aPnt.w());
      aMaxX = std::max(aMaxX, aPnt.x() / aPnt.w());
      aMinY = std::min(aMinY, aPnt.y() / aPnt.w());
      aMaxY = std::max(aMaxY, aPnt.y() / aPnt.w());
    }
    const Standard_Real aSizePx = std::max((aMaxX - aMinX) * 0.5 * myFrameSize.x(), (aMaxY - aMinY) * 0.5 * myFrameSize.y());
    if (aSizePx < theSettings.CullingSize())
      return Standard_True;
  }
  return Standard_False;
}

void OpenGl_View::renderLayer(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const Graphic3d_Layer& theLayer)
{
  if (theLayer.NbStructures() == 0)
    return;
  const quorvane::handle<OpenGl_Context>& aCtx = theWorkspace->GetGlContext();
  const quorvane::handle<OpenGl_ShaderManager>& aManager = aCtx->ShaderManager();
  const Graphic3d_ZLayerSettings& aSettings = theLayer.LayerSettings();

  // the layer origin is taken into the world-view matrix in double precision
  myLayerOrigin = aSettings.Origin();
  myLayerWorldView = myCamera->OrientationMatrix();
  myLayerWorldView = myLayerWorldView * translation(myLayerOrigin);
  aCtx->WorldViewState.SetCurrent(myLayerWorldView);
  aCtx->ModelWorldState.SetIdentity();
  aCtx->ApplyModelViewMatrix();

  aManager->SetLayerOrigin(myLayerOrigin);
  const Standard_Integer anEnvLevels = myToUsePbrEnv && aSettings.UseEnvironmentTexture() && !myCubeMap.IsNull()
                                     && !myBgCubeMap.IsNull() ? std::max(myBgCubeMap->MaxMipmapLevel(), 1) : 0;
  aManager->UpdateLightSourceStateTo(!aSettings.Lights().IsNull() ? aSettings.Lights() : myLights, anEnvLevels);
  updateViewClipping(myLayerOrigin);
  RestoreClipping();
  applyShadowState(aSettings);
  myWorkspace->SetEnvironmentTexture(aSettings.UseEnvironmentTexture() ? environmentTexture() : quorvane::handle<OpenGl_TextureSet>(),
                                     myEnvParams);

  if (aSettings.ToClearDepth())
  {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  if (aSettings.ToEnableDepthTest())
    glEnable(GL_DEPTH_TEST);
  else
    glDisable(GL_DEPTH_TEST);
  glDepthMask(aSettings.ToEnableDepthWrite() ? GL_TRUE : GL_FALSE);
  theWorkspace->SetLayerPolygonOffset(aSettings.PolygonOffset());
  theWorkspace->SetUseZBuffer(aSettings.ToEnableDepthTest());
  theWorkspace->SetUseDepthWrite(aSettings.ToEnableDepthWrite());

  // culling decided once per layer and frame
  for (Standard_Integer aPrior = 0; aPrior < theLayer.NbPriorities(); ++aPrior)
  {
    const Graphic3d_Layer::IndexedMapOfStructure& aStructs = theLayer.Structures(Graphic3d_DisplayPriority(aPrior));
    for (Standard_Integer anIter = 1; anIter <= aStructs.Extent(); ++anIter)
    {
      const OpenGl_Structure* aStruct = dynamic_cast<const OpenGl_Structure*>(aStructs.FindKey(anIter).get());
      if (aStruct != nullptr)
        aStruct->SetCulled(isCulled(*aStruct, aSettings));
    }
  }

  if (myRenderParams.ToEnableDepthPrepass && aSettings.ToRenderInDepthPrepass() && aSettings.ToEnableDepthWrite())
  {
    // depth first, so that the colour pass shades each pixel once
    aCtx->SetColorMask(Standard_False);
    renderStructures(theWorkspace, theLayer, OpenGl_RenderFilter_OpaqueOnly | OpenGl_RenderFilter_FillModeOnly);
    aCtx->SetColorMask(Standard_True);
  }
  theWorkspace->ResetSkippedCounter();
  renderStructures(theWorkspace, theLayer, OpenGl_RenderFilter_OpaqueOnly);
  renderCapping(theWorkspace, theLayer);
  if (theWorkspace->NbSkippedTransparentElements() > 0)
    renderTransparent(theWorkspace, theLayer);

  theWorkspace->SetRenderFilter(OpenGl_RenderFilter_Empty);
  theWorkspace->SetLayerPolygonOffset(Graphic3d_PolygonOffset());
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  myLayerOrigin = gp_XYZ(0.0, 0.0, 0.0);
}

void OpenGl_View::renderStructures(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const Graphic3d_Layer& theLayer,
                                   Standard_Integer theRenderFilter)
{
  theWorkspace->SetRenderFilter(theRenderFilter);
  for (Standard_Integer aPrior = 0; aPrior < theLayer.NbPriorities(); ++aPrior)
  {
    const Graphic3d_Layer::IndexedMapOfStructure& aStructs = theLayer.Structures(Graphic3d_DisplayPriority(aPrior));
    for (Standard_Integer anIter = 1; anIter <= aStructs.Extent(); ++anIter)
    {
      const OpenGl_Structure* aStruct = dynamic_cast<const OpenGl_Structure*>(aStructs.FindKey(anIter).get());
      if (aStruct == nullptr || !aStruct->IsVisible(myId) || aStruct->IsCulled())
        continue;
      aStruct->Render(theWorkspace);
    }
  }
}

void OpenGl_View::renderTransparent(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const Graphic3d_Layer& theLayer)
{
  const quorvane::handle<OpenGl_Context>& aCtx = theWorkspace->GetGlContext();
  Graphic3d_RenderTransparentMethod aMethod = myRenderParams.TransparencyMethod;
  if (aMethod == Graphic3d_RTM_DEPTH_PEELING_OIT)
  {
    if (!myIsDepthPeelingReported)
    {
      myIsDepthPeelingReported = Standard_True;
      aCtx->PushMessage(Message_Warning, "Depth peeling is not supported by this driver: transparency is blended instead.",
                        Standard_False);
    }
    aMethod = Graphic3d_RTM_BLEND_UNORDERED;
  }

  const quorvane::handle<OpenGl_FrameBuffer> aTarget = theWorkspace->FBO();
  if (aMethod == Graphic3d_RTM_BLEND_OIT && !aTarget.IsNull())
  {
    // accumulation buffers sharing the scene's depth, so that the opaque parts hide what is behind
    const Standard_Integer anEye = aTarget == myMainSceneFbos[1] || aTarget == myImmediateSceneFbos[1] ? 1 : 0;
    const Standard_Boolean isImmediate = aTarget == myImmediateSceneFbos[anEye];
    quorvane::handle<OpenGl_FrameBuffer>& anOit = isImmediate ? myOitImmediateFbos[anEye] : myOitAccumFbos[anEye];
    const Standard_Boolean toInit = anOit.IsNull() || !anOit->IsValid()
                                 || anOit->DepthStencilTexture() != aTarget->DepthStencilTexture()
                                 || anOit->GetSizeX() != aTarget->GetSizeX() || anOit->GetSizeY() != aTarget->GetSizeY();
    if (toInit)
    {
      if (anOit.IsNull())
        anOit = new OpenGl_FrameBuffer();
      NCollection_Vector<GLint> aFormats;
      aFormats.Append(GL_RGBA16F);
      aFormats.Append(GL_RGBA16F);
      if (!anOit->InitWithSharedDepth(aCtx, aFormats, aTarget))
        aMethod = Graphic3d_RTM_BLEND_UNORDERED;
    }
    if (aMethod == Graphic3d_RTM_BLEND_OIT)
    {
      anOit->BindBuffer(aCtx);
      glDisable(GL_FRAMEBUFFER_SRGB);
      const GLfloat aClear[4] = { 0.0f, 0.0f, 0.0f, 1.0f };
      glClearBufferfv(GL_COLOR, 0, aClear);
      glClearBufferfv(GL_COLOR, 1, aClear);
      glEnable(GL_BLEND);
      // colour and weights add up; alpha multiplies the revealage (what shows through)
      glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      aCtx->ShaderManager()->SetWeighedOitState(Standard_True, myRenderParams.OitDepthFactor);
      theWorkspace->ResetAppliedAspect();
      renderStructures(theWorkspace, theLayer, OpenGl_RenderFilter_TransparentOnly);
      aCtx->ShaderManager()->SetWeighedOitState(Standard_False, 0.0f);
      aCtx->BindProgram(quorvane::handle<OpenGl_ShaderProgram>());

      // composited over the opaque scene
      aTarget->BindBuffer(aCtx);
      glEnable(GL_FRAMEBUFFER_SRGB);
      const Standard_Boolean isMsaa = anOit->NbSamples() > 1;
      if (aCtx->ShaderManager()->BindOitCompositingProgram(isMsaa))
      {
        const quorvane::handle<OpenGl_ShaderProgram>& aProg = aCtx->ActiveProgram();
        const GLenum aTexTarget = isMsaa ? GL_TEXTURE_2D_MULTISAMPLE : GL_TEXTURE_2D;
        glActiveTexture(GL_TEXTURE0 + OpenGl_Private::TextureUnit_Blit);
        glBindTexture(aTexTarget, anOit->ColorTexture(0)->TextureId());
        glBindSampler(OpenGl_Private::TextureUnit_Blit, 0);
        glActiveTexture(GL_TEXTURE0 + OpenGl_Private::TextureUnit_Blit2);
        glBindTexture(aTexTarget, anOit->ColorTexture(1)->TextureId());
        glBindSampler(OpenGl_Private::TextureUnit_Blit2, 0);
        glActiveTexture(GL_TEXTURE0);
        aProg->SetUniform(aCtx, aProg->GetUniformLocation(aCtx, "occBlitSamples"), GLint(std::max(anOit->NbSamples(), 1)));
        glDisable(GL_DEPTH_TEST);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        drawFullScreen();
        glEnable(GL_DEPTH_TEST);
      }
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
      theWorkspace->ResetAppliedAspect();
      return;
    }
  }

  // plain blending in drawing order, depth kept but not written
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  theWorkspace->ResetAppliedAspect();
  renderStructures(theWorkspace, theLayer, OpenGl_RenderFilter_TransparentOnly);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

void OpenGl_View::renderCapping(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const Graphic3d_Layer& theLayer)
{
  if (myClipPlanes.IsNull() || myViewClipCount == 0)
    return;
  const quorvane::handle<OpenGl_Context>& aCtx = theWorkspace->GetGlContext();
  const quorvane::handle<OpenGl_ShaderManager>& aManager = aCtx->ShaderManager();
  const Bnd_Box aScene = MinMaxValues();
  if (aScene.IsVoid())
    return;
  const gp_XYZ aSceneCentre = (aScene.CornerMin().XYZ() + aScene.CornerMax().XYZ()) * 0.5;
  const Standard_Real aSceneSize = std::max((aScene.CornerMax().XYZ() - aScene.CornerMin().XYZ()).Modulus(), 1.0e-6);

  Standard_Integer aSlot = 0;
  for (Graphic3d_SequenceOfHClipPlane::Iterator aHeadIter(myClipPlanes->Planes()); aHeadIter.More(); aHeadIter.Next())
  {
    const quorvane::handle<Graphic3d_ClipPlane>& aHead = aHeadIter.Value();
    if (aHead.IsNull() || !aHead->IsOn())
      continue;
    const Standard_Integer aChainStart = aSlot;
    const Standard_Integer aChainLen = aHead->NbChainNextPlanes();
    if (aChainStart + aChainLen > myViewClipCount)
      break;
    aSlot += aChainLen;
    Standard_Integer aSub = 0;
    for (const Graphic3d_ClipPlane* aPlane = aHead.get(); aPlane != nullptr; aPlane = aPlane->ChainNextPlane().get(), ++aSub)
    {
      if (!aPlane->IsCapping())
        continue;
      const Graphic3d_Vec4& aPlaneEq = myViewClipEq[aChainStart + aSub];

      // the cap: a square in the plane, larger than the scene, in layer coordinates
      const Graphic3d_ClipPlane::Equation& anEqW = aPlane->GetEquation();
      const gp_XYZ aNorm(anEqW.x(), anEqW.y(), anEqW.z());
      const Standard_Real aNormLen = aNorm.Modulus();
      if (aNormLen <= gp::Resolution())
        continue;
      const gp_Dir aDir(aNorm);
      const Standard_Real aDist = (aNorm.Dot(aSceneCentre) + anEqW.w()) / aNormLen;
      const gp_XYZ aCentre = aSceneCentre - aDir.XYZ() * aDist - myLayerOrigin;
      const gp_Dir anX = std::abs(aDir.Z()) < 0.9 ? gp_Dir(aDir.XYZ().Crossed(gp_XYZ(0.0, 0.0, 1.0)))
                                                  : gp_Dir(aDir.XYZ().Crossed(gp_XYZ(1.0, 0.0, 0.0)));
      const gp_Dir anY(aDir.XYZ().Crossed(anX.XYZ()));
      const Standard_Real aHalf = aSceneSize * 2.0;
      quorvane::handle<Graphic3d_ArrayOfTriangles> aQuad = new Graphic3d_ArrayOfTriangles(4, 6, Graphic3d_ArrayFlags_VertexNormal);
      const Standard_Real aSigns[4][2] = { { -1, -1 }, { 1, -1 }, { 1, 1 }, { -1, 1 } };
      for (const auto& aSign : aSigns)
      {
        const gp_XYZ aPnt = aCentre + anX.XYZ() * (aSign[0] * aHalf) + anY.XYZ() * (aSign[1] * aHalf);
        // the cap faces the removed half-space: against the plane's normal
        aQuad->AddVertex(gp_Pnt(aPnt), gp_Dir(-aDir.XYZ()));
      }
      aQuad->AddEdges(1, 3, 2);
      aQuad->AddEdges(1, 4, 3);
      if (myCappingQuad == nullptr)
        myCappingQuad = new OpenGl_PrimitiveArray(myDriver);
      if (!myCappingQuad->InitBuffers(aCtx, aQuad->Type(), aQuad->Indices(), aQuad->Attributes(), aQuad->Bounds()))
        continue;

      for (Standard_Integer aPrior = 0; aPrior < theLayer.NbPriorities(); ++aPrior)
      {
        const Graphic3d_Layer::IndexedMapOfStructure& aStructs = theLayer.Structures(Graphic3d_DisplayPriority(aPrior));
        for (Standard_Integer anIter = 1; anIter <= aStructs.Extent(); ++anIter)
        {
          const OpenGl_Structure* aStruct = dynamic_cast<const OpenGl_Structure*>(aStructs.FindKey(anIter).get());
          if (aStruct == nullptr || !aStruct->IsVisible(myId) || aStruct->IsCulled() || !aStruct->TransformPersistence().IsNull())
            continue;
          const OpenGl_Group* aClosed = nullptr;
          for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(aStruct->Groups()); aGroupIter.More() && aClosed == nullptr; aGroupIter.Next())
          {
            if (aGroupIter.Value()->IsClosed())
              aClosed = dynamic_cast<const OpenGl_Group*>(aGroupIter.Value().get());
          }
          if (aClosed == nullptr)
            continue;

          // 1. parity of the closed surfaces cut by this plane alone, in the stencil
          const Graphic3d_Vec4 aSingle[1] = { aPlaneEq };
          const Standard_Integer aOne[1] = { 1 };
          glEnable(GL_STENCIL_TEST);
          glClearStencil(0);
          glClear(GL_STENCIL_BUFFER_BIT);
          glStencilFunc(GL_ALWAYS, 1, 0x01);
          glStencilOp(GL_KEEP, GL_INVERT, GL_INVERT);
          aCtx->SetColorMask(Standard_False);
          glDepthMask(GL_FALSE);
          glDisable(GL_DEPTH_TEST);
          theWorkspace->SetCapping(Standard_True);
          theWorkspace->SetRenderFilter(OpenGl_RenderFilter_FillModeOnly);
          theWorkspace->ResetAppliedAspect();
          // the structure sets its own planes: only this one may cut it here
          const quorvane::handle<Graphic3d_SequenceOfHClipPlane> aSaved = myClipPlanes;
          const Standard_Integer aSavedCount = myViewClipCount;
          myViewClipCount = 0;
          aManager->SetClipPlanes(aSingle, aOne, 1);
          {
            Graphic3d_Vec4 aKeep = myViewClipEq[0];
            Standard_Integer aKeepChain = myViewClipChains[0];
            myViewClipEq[0] = aPlaneEq;
            myViewClipChains[0] = 1;
            myViewClipCount = 1;
            aStruct->Render(theWorkspace);
            myViewClipEq[0] = aKeep;
            myViewClipChains[0] = aKeepChain;
          }
          myViewClipCount = aSavedCount;
          theWorkspace->SetCapping(Standard_False);

          // 2. the cap where the parity is odd, cut by the other planes (the
          // other planes of a chain keep only the part facing the removed corner)
          aCtx->SetColorMask(Standard_True);
          glDepthMask(GL_TRUE);
          glEnable(GL_DEPTH_TEST);
          glStencilFunc(GL_EQUAL, 1, 0x01);
          glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
          Graphic3d_Vec4 anOthers[8];
          Standard_Integer anOtherChains[8];
          Standard_Integer aNbOthers = 0;
          for (Standard_Integer aHeadIdx = 0; aHeadIdx < myViewClipCount;)
          {
            const Standard_Integer aLen = std::max(myViewClipChains[aHeadIdx], 1);
            if (aHeadIdx == aChainStart)
            {
              // the other planes of the capped plane's chain: the cap is kept where they cut
              for (Standard_Integer aPlaneIdx = aHeadIdx; aPlaneIdx < aHeadIdx + aLen; ++aPlaneIdx)
              {
                if (aPlaneIdx == aChainStart + aSub)
                  continue;
                anOthers[aNbOthers] = -myViewClipEq[aPlaneIdx];
                anOtherChains[aNbOthers++] = 1;
              }
            }
            else
            {
              for (Standard_Integer aPlaneIdx = aHeadIdx; aPlaneIdx < aHeadIdx + aLen; ++aPlaneIdx)
              {
                anOthers[aNbOthers] = myViewClipEq[aPlaneIdx];
                anOtherChains[aNbOthers++] = aPlaneIdx == aHeadIdx ? aLen : 1;
              }
            }
            aHeadIdx += aLen;
          }
          aManager->SetClipPlanes(anOthers, anOtherChains, aNbOthers);

          // the cap's aspect, or the object's material and texture when the plane asks for them
          quorvane::handle<Graphic3d_Aspects> aCapAspect = new Graphic3d_Aspects(*aPlane->CappingAspect());
          const quorvane::handle<Graphic3d_Aspects>& anObjAspect = aClosed->GlAspects() != nullptr
                                                                 ? aClosed->GlAspects()->Aspect() : quorvane::handle<Graphic3d_Aspects>();
          if (!anObjAspect.IsNull())
          {
            if (aPlane->ToUseObjectMaterial())
            {
              aCapAspect->SetFrontMaterial(anObjAspect->FrontMaterial());
              aCapAspect->SetBackMaterial(anObjAspect->FrontMaterial());
              aCapAspect->SetInteriorColor(anObjAspect->InteriorColorRGBA());
            }
            if (aPlane->ToUseObjectTexture())
            {
              aCapAspect->SetTextureSet(anObjAspect->TextureSet());
              aCapAspect->SetTextureMapOn(anObjAspect->ToMapTexture());
            }
          }
          aCapAspect->SetFaceCulling(Graphic3d_TypeOfBackfacingModel_DoubleSided);
          aCapAspect->SetDrawEdges(Standard_False);
          if (myCappingAspects == nullptr)
            myCappingAspects = new OpenGl_Aspects(aCapAspect);
          else
            myCappingAspects->SetAspect(aCapAspect);
          aCtx->ModelWorldState.SetIdentity();
          aCtx->WorldViewState.SetCurrent(myLayerWorldView);
          aCtx->ApplyModelViewMatrix();
          theWorkspace->SetRenderFilter(OpenGl_RenderFilter_Empty);
          theWorkspace->SetAspects(myCappingAspects);
          theWorkspace->ResetAppliedAspect();
          myCappingQuad->Render(theWorkspace);
          theWorkspace->SetAspects(nullptr);
          theWorkspace->ResetAppliedAspect();
          glDisable(GL_STENCIL_TEST);
          (void)aSaved;
        }
      }
    }
  }
  RestoreClipping();
  theWorkspace->SetRenderFilter(OpenGl_RenderFilter_OpaqueOnly);
}

void OpenGl_View::renderEye(Graphic3d_Camera::Projection, const quorvane::handle<OpenGl_FrameBuffer>&, Standard_Boolean theToDrawImmediate)
{
  if (theToDrawImmediate)
    composeImmediate(0);
  else
    renderScene(0, Standard_False);
}

Standard_Boolean OpenGl_View::blitBuffers(const quorvane::handle<OpenGl_FrameBuffer>& theReadFbo,
                                          const quorvane::handle<OpenGl_FrameBuffer>& theDrawFbo)
{
  if (theReadFbo.IsNull() || myWorkspace.IsNull())
    return Standard_False;
  const quorvane::handle<OpenGl_Context>& aCtx = myWorkspace->GetGlContext();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, theReadFbo->FrameBufferId());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, theDrawFbo.IsNull() ? GLuint(myCallerFbo) : theDrawFbo->FrameBufferId());
  const Standard_Integer aDstX = theDrawFbo.IsNull() ? myWindowSize.x() : theDrawFbo->GetVPSizeX();
  const Standard_Integer aDstY = theDrawFbo.IsNull() ? myWindowSize.y() : theDrawFbo->GetVPSizeY();
  glBlitFramebuffer(0, 0, theReadFbo->GetVPSizeX(), theReadFbo->GetVPSizeY(), 0, 0, aDstX, aDstY, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  (void)aCtx;
  return OpenGl_Private::DrainErrors() == GL_NO_ERROR;
}

void OpenGl_View::drawStereoPair(const quorvane::handle<OpenGl_FrameBuffer>&)
{
  presentFrame(2);
}

void OpenGl_View::renderFrameStats()
{
  if (!myRenderParams.ToShowStats || myWorkspace.IsNull())
    return;
  const quorvane::handle<OpenGl_Context>& aCtx = myWorkspace->GetGlContext();
  const quorvane::handle<OpenGl_FrameBuffer>& anOutput = !myUserFbo.IsNull() && myUserFbo->IsValid() ? myUserFbo : myOutputFbo;
  try
  {
    anOutput->BindBuffer(aCtx);
    glEnable(GL_FRAMEBUFFER_SRGB);
    myFrameStatsPrs.Update(myWorkspace);
    myFrameStatsPrs.Render(myWorkspace);
  }
  catch (const Standard_Failure& theFailure)
  {
    aCtx->PushMessage(Message_Warning, TCollection_AsciiString("The statistics overlay is not drawn: ")
                                       + OpenGl_Private::FailureText(theFailure));
  }
}

Standard_Integer OpenGl_View::renderShadowMaps()
{
  if (myLights.IsNull() || myWorkspace.IsNull() || !myRenderParams.IsShadowEnabled)
    return 0;
  const quorvane::handle<OpenGl_Context>& aCtx = myWorkspace->GetGlContext();
  myWorkspace->SetEnvironmentTexture(quorvane::handle<OpenGl_TextureSet>(), quorvane::handle<Graphic3d_TextureParams>());
  Bnd_Box aScene;
  Standard_Integer aLightIndex = 0, aNbMaps = 0;
  for (Graphic3d_LightSet::Iterator aLightIter(myLights); aLightIter.More(); aLightIter.Next())
  {
    const quorvane::handle<Graphic3d_CLight>& aLight = aLightIter.Value();
    // counted as the programs count their lights: enabled, not ambient
    if (!aLight->IsEnabled() || aLight->Type() == Graphic3d_TOLS_AMBIENT)
      continue;
    const Standard_Integer anIndex = aLightIndex++;
    if (!aLight->ToCastShadows() || aLight->Type() != Graphic3d_TOLS_DIRECTIONAL
     || aNbMaps >= OpenGl_Private::THE_MAX_SHADOW_MAPS)
      continue;
    if (aScene.IsVoid())
    {
      aScene = MinMaxValues();
      if (aScene.IsVoid())
        return 0;
    }

    // the light's direction in the world (headlights follow the camera)
    gp_XYZ aDir = aLight->Direction().XYZ();
    if (aLight->IsHeadlight())
    {
      const Graphic3d_Mat4d& anOrient = myCamera->OrientationMatrix();
      aDir = gp_XYZ(anOrient.GetValue(0, 0) * aDir.X() + anOrient.GetValue(1, 0) * aDir.Y() + anOrient.GetValue(2, 0) * aDir.Z(),
                    anOrient.GetValue(0, 1) * aDir.X() + anOrient.GetValue(1, 1) * aDir.Y() + anOrient.GetValue(2, 1) * aDir.Z(),
                    anOrient.GetValue(0, 2) * aDir.X() + anOrient.GetValue(1, 2) * aDir.Y() + anOrient.GetValue(2, 2) * aDir.Z());
    }
    if (aDir.Modulus() <= gp::Resolution())
      continue;
    aDir.Normalize();
    // an orthographic view along the light, around the scene's bounding sphere
    const gp_XYZ aCentre = (aScene.CornerMin().XYZ() + aScene.CornerMax().XYZ()) * 0.5;
    const Standard_Real aRadius = std::max((aScene.CornerMax().XYZ() - aScene.CornerMin().XYZ()).Modulus() * 0.5, 1.0e-6);
    const gp_XYZ aZ = -aDir;
    const gp_XYZ anUpHint = std::abs(aZ.Z()) < 0.9 ? gp_XYZ(0, 0, 1) : gp_XYZ(1, 0, 0);
    const gp_XYZ anX = anUpHint.Crossed(aZ).Normalized();
    const gp_XYZ anY = aZ.Crossed(anX);
    const gp_XYZ anEye = aCentre + aZ * (2.0 * aRadius);
    Graphic3d_Mat4d aView;
    const gp_XYZ anAxes[3] = { anX, anY, aZ };
    for (int aRow = 0; aRow < 3; ++aRow)
    {
      aView.SetValue(size_t(aRow), 0, anAxes[aRow].X());
      aView.SetValue(size_t(aRow), 1, anAxes[aRow].Y());
      aView.SetValue(size_t(aRow), 2, anAxes[aRow].Z());
      aView.SetValue(size_t(aRow), 3, -anAxes[aRow].Dot(anEye));
    }
    Graphic3d_Mat4d aProj;
    aProj.SetValue(0, 0, 1.0 / aRadius);
    aProj.SetValue(1, 1, 1.0 / aRadius);
    aProj.SetValue(2, 2, -2.0 / (4.0 * aRadius));
    aProj.SetValue(2, 3, -1.0);

    const Standard_Integer aSize = std::max(16, std::min(myRenderParams.ShadowMapResolution, aCtx->MaxTextureSize()));
    quorvane::handle<OpenGl_FrameBuffer>& aFbo = myShadowFbos[aNbMaps];
    if (aFbo.IsNull())
      aFbo = new OpenGl_FrameBuffer();
    if (!aFbo->InitLazy(aCtx, aSize, aSize, NCollection_Vector<GLint>(), GL_DEPTH_COMPONENT32F, 0))
      continue;
    aFbo->BindBuffer(aCtx);
    glDepthMask(GL_TRUE);
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    aCtx->SetColorMask(Standard_False);
    aCtx->ProjectionState.SetCurrent(aProj);
    aCtx->ApplyProjectionMatrix();
    myEyeProjection = aProj;
    // pushed back a little more than drawing does, against self-shadowing
    Graphic3d_PolygonOffset anOffset;
    anOffset.Mode = Aspect_POM_Fill;
    anOffset.Factor = 2.0f;
    anOffset.Units = 4.0f;
    myWorkspace->SetLayerPolygonOffset(anOffset);
    const Graphic3d_Vec4 aNoPlanes[1];
    const Standard_Integer aNoChains[1] = { 1 };
    aCtx->ShaderManager()->SetClipPlanes(aNoPlanes, aNoChains, 0);
    for (ListOfLayers::Iterator aLayerIter(myLayers); aLayerIter.More(); aLayerIter.Next())
    {
      const Graphic3d_Layer& aLayer = *aLayerIter.Value();
      const Graphic3d_ZLayerSettings& aSettings = aLayer.LayerSettings();
      if (aSettings.IsImmediate() || !aSettings.Lights().IsNull() || aLayer.NbStructures() == 0)
        continue;
      myLayerOrigin = aSettings.Origin();
      myLayerWorldView = aView * translation(myLayerOrigin);
      aCtx->WorldViewState.SetCurrent(myLayerWorldView);
      aCtx->ModelWorldState.SetIdentity();
      aCtx->ApplyModelViewMatrix();
      myWorkspace->SetRenderFilter(OpenGl_RenderFilter_OpaqueOnly | OpenGl_RenderFilter_FillModeOnly);
      for (Standard_Integer aPrior = 0; aPrior < aLayer.NbPriorities(); ++aPrior)
      {
        const Graphic3d_Layer::IndexedMapOfStructure& aStructs = aLayer.Structures(Graphic3d_DisplayPriority(aPrior));
        for (Standard_Integer anIter = 1; anIter <= aStructs.Extent(); ++anIter)
        {
          const OpenGl_Structure* aStruct = dynamic_cast<const OpenGl_Structure*>(aStructs.FindKey(anIter).get());
          if (aStruct != nullptr && aStruct->IsVisible(myId) && aStruct->TransformPersistence().IsNull())
            aStruct->Render(myWorkspace);
        }
      }
    }
    myLayerOrigin = gp_XYZ(0.0, 0.0, 0.0);
    myWorkspace->SetRenderFilter(OpenGl_RenderFilter_Empty);
    myWorkspace->SetLayerPolygonOffset(Graphic3d_PolygonOffset());
    myWorkspace->ResetAppliedAspect();
    aCtx->SetColorMask(Standard_True);

    // clip space to the map's 0..1 cube
    Graphic3d_Mat4d aBias;
    aBias.SetDiagonal(Graphic3d_Vec4d(0.5, 0.5, 0.5, 1.0));
    aBias.SetColumn(3, Graphic3d_Vec4d(0.5, 0.5, 0.5, 1.0));
    myShadowMatrices[aNbMaps] = aBias * aProj * aView;
    myShadowLights[aNbMaps] = anIndex;
    const quorvane::handle<OpenGl_Texture>& aDepth = aFbo->DepthStencilTexture();
    glBindTexture(GL_TEXTURE_2D, aDepth->TextureId());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    ++aNbMaps;
  }
  return aNbMaps;
}

void OpenGl_View::applyShadowState(const Graphic3d_ZLayerSettings& theSettings)
{
  const quorvane::handle<OpenGl_Context>& aCtx = myWorkspace->GetGlContext();
  // layers with lights of their own have no shadow maps of the view's lights
  const Standard_Integer aNbMaps = theSettings.Lights().IsNull() ? myNbShadowMaps : 0;
  Graphic3d_Mat4 aMatrices[2];
  for (Standard_Integer aMap = 0; aMap < aNbMaps; ++aMap)
  {
    aMatrices[aMap].ConvertFrom(myShadowMatrices[aMap] * translation(myLayerOrigin));
    glActiveTexture(GL_TEXTURE0 + GLenum(OpenGl_Private::TextureUnit_Shadow0 + aMap));
    glBindTexture(GL_TEXTURE_2D, myShadowFbos[aMap]->DepthStencilTexture()->TextureId());
    glBindSampler(GLuint(OpenGl_Private::TextureUnit_Shadow0 + aMap), 0);
  }
  glActiveTexture(GL_TEXTURE0);
  aCtx->ShaderManager()->SetShadowState(aMatrices, myShadowLights, aNbMaps,
                                        Standard_ShortReal(std::max(myRenderParams.ShadowMapResolution, 16)),
                                        myRenderParams.ShadowMapBias);
}

const quorvane::handle<OpenGl_TextureSet>& OpenGl_View::environmentTexture()
{
  const quorvane::handle<OpenGl_Context>& aCtx = myWorkspace->GetGlContext();
  const quorvane::handle<OpenGl_Texture> aTex = myTextureEnv.IsNull() ? quorvane::handle<OpenGl_Texture>()
                                                                      : OpenGl_Private::SharedTexture(aCtx, myTextureEnv);
  if (aTex.IsNull())
  {
    myEnvTextures.Nullify();
    return myEnvTextures;
  }
  if (myEnvTextures.IsNull() || myEnvTextures->First() != aTex)
  {
    myEnvTextures = new OpenGl_TextureSet(aTex);
    myEnvParams = new Graphic3d_TextureParams();
    myEnvParams->SetModulate(true);
    myEnvParams->SetGenMode(Graphic3d_TOTM_SPHERE, Graphic3d_Vec4(0.0f), Graphic3d_Vec4(0.0f));
  }
  // the map's own placement applies to the sphere coordinates
  const quorvane::handle<Graphic3d_TextureParams>& aParams = myTextureEnv->GetParams();
  myEnvParams->SetScale(aParams->Scale());
  myEnvParams->SetTranslation(aParams->Translation());
  myEnvParams->SetRotation(aParams->Rotation());
  return myEnvTextures;
}
