#ifndef OpenGl_View_HeaderFile
#define OpenGl_View_HeaderFile

#include <Graphic3d_CView.hxx>
#include <OpenGl_Caps.hxx>
#include <OpenGl_FrameStatsPrs.hxx>
#include <OpenGl_Workspace.hxx>

class OpenGl_Context;
class OpenGl_FrameBuffer;
class OpenGl_GraphicDriver;
class OpenGl_Structure;
class OpenGl_PrimitiveArray;
class OpenGl_Texture;

//! The driver's view: draws the structures of its Z-layers into a frame.
//!
//! A frame: free what other threads dropped (OpenGl_Context::ReleaseDelayed);
//! the background (colour, gradient by its fill method, or cube map); then
//! layer by layer in order, each with its own lights (or the view's), its
//! origin (coordinates are shifted by it in double precision before the
//! matrices reach single precision), depth settings and polygon offset:
//! structures culled by the view volume, distance and size, opaque
//! elements first, then transparent ones blended in sorted order or by
//! weighted order-independent transparency, clipping planes of the view
//! and structure (chains and capping of closed groups through the
//! stencil), highlights; then the statistics overlay. Immediate layers are
//! drawn over a copy of the last frame by RedrawImmediate, so that it
//! gives the same picture as Redraw. MSAA, render scale and stereo outputs
//! draw into frame buffers of their own and are resolved into the output.
//!
//! The output is the view's frame buffer (own contexts, sized by the
//! window, Aspect_NeutralWindow for off-screen views) or the frame buffer
//! bound by the caller at the start of the frame (the caller's context).
//! Ray tracing, path tracing and depth peeling are not drawn: a view asked
//! for them draws rasterized (blended transparency) and says so once; so
//! does quad-buffer stereo without stereo buffers (left eye only).
class OpenGl_View : public Graphic3d_CView
{
  QRV_DEFINE_RTTI(OpenGl_View, Graphic3d_CView)
public:
  OpenGl_View(const quorvane::handle<Graphic3d_StructureManager>& theMgr,
              const quorvane::handle<OpenGl_GraphicDriver>& theDriver,
              const quorvane::handle<OpenGl_Caps>& theCaps);
  ~OpenGl_View() override;

  //! Frees the view's GL objects (frame buffers, background, overlay) with the context current.
  void ReleaseGlResources(const quorvane::handle<OpenGl_Context>& theCtx);

  void Remove() override;
  //! Binds a window. With theContext not null the view draws in the
  //! caller's context, current now and at every frame, into the frame
  //! buffer bound when the frame starts; the value itself is not used.
  //! Otherwise the driver's own context draws into frame buffers sized by the window.
  void SetWindow(const quorvane::handle<Aspect_Window>& theWindow, void* theContext = nullptr) override;
  void Resized() override;
  void Redraw() override;
  void RedrawImmediate() override;
  void Invalidate() override;

  Standard_Boolean BufferDump(Image_PixMap& theImage, const Graphic3d_BufferType& theBufferType) override;
  quorvane::handle<Standard_Transient> FBO() const override;
  void SetFBO(const quorvane::handle<Standard_Transient>& theFbo) override;
  quorvane::handle<Standard_Transient> FBOCreate(Standard_Integer theWidth, Standard_Integer theHeight) override;
  void FBORelease(quorvane::handle<Standard_Transient>& theFbo) override;
  void FBOGetDimensions(const quorvane::handle<Standard_Transient>& theFbo,
                        Standard_Integer& theWidth, Standard_Integer& theHeight,
                        Standard_Integer& theWidthMax, Standard_Integer& theHeightMax) override;
  void FBOChangeViewport(const quorvane::handle<Standard_Transient>& theFbo,
                         Standard_Integer theWidth, Standard_Integer theHeight) override;

  //! Adds the context's keys (see OpenGl_Context::DiagnosticInformation) to the base's.
  void DiagnosticInformation(TColStd_IndexedDataMapOfStringString& theDict, Standard_Integer theFlags) const override;

  void SetBackgroundCubeMap(const quorvane::handle<Graphic3d_CubeMap>& theCubeMap,
                            Standard_Boolean theToUpdatePBREnv = Standard_True) override;
  void InsertLayerBefore(Graphic3d_ZLayerId theNewLayerId, const Graphic3d_ZLayerSettings& theSettings,
                         Graphic3d_ZLayerId theLayerAfter) override;
  void InsertLayerAfter(Graphic3d_ZLayerId theNewLayerId, const Graphic3d_ZLayerSettings& theSettings,
                        Graphic3d_ZLayerId theLayerBefore) override;
  void RemoveZLayer(Graphic3d_ZLayerId theLayerId) override;
  void SetZLayerSettings(Graphic3d_ZLayerId theLayerId, const Graphic3d_ZLayerSettings& theSettings) override;

  //! @name For elements and the driver

  OpenGl_GraphicDriver* GlDriver() const { return myDriver; }
  const quorvane::handle<OpenGl_Workspace>& GlWorkspace() const { return myWorkspace; }
  //! The context the view draws in (null before a window is bound or when it failed).
  const quorvane::handle<OpenGl_Context>& GlContext() const;
  //! The lights of the layer being drawn.
  const quorvane::handle<Graphic3d_LightSet>& LayerLights() const { return myLayerLights; }
  //! Origin of the layer being drawn (world coordinates are relative to it).
  const gp_XYZ& LayerOrigin() const { return myLayerOrigin; }
  //! Size of the frame being drawn (render scale applied).
  Standard_Integer FrameWidth() const { return myFrameSize.x(); }
  Standard_Integer FrameHeight() const { return myFrameSize.y(); }
  //! Size of the picture the frame is drawn for (the window or the user's frame buffer).
  Standard_Integer OutputWidth() const { return myOutputSize.x(); }
  Standard_Integer OutputHeight() const { return myOutputSize.y(); }
  //! Frame pixels per picture pixel (the render scale as applied, 1 before a frame is set up).
  Standard_Real FrameScale() const
  {
    return myOutputSize.y() > 0 && myFrameSize.y() > 0 ? Standard_Real(myFrameSize.y()) / myOutputSize.y() : 1.0;
  }
  //! Whether the last Redraw failed to get a context or frame buffer (then nothing is drawn).
  Standard_Boolean HasFailed() const { return myHasFailed; }
  //! The camera's world-view matrix of the layer being drawn, in double
  //! precision, with the layer origin taken in (world points relative to it).
  const Graphic3d_Mat4d& LayerWorldViewMatrix() const { return myLayerWorldView; }
  //! The projection matrix of the eye being drawn.
  const Graphic3d_Mat4d& EyeProjectionMatrix() const { return myEyeProjection; }
  //! GPU memory of the view's frame buffers, in bytes.
  Standard_Size EstimatedFrameBuffersSize() const;
  //! Sets the clipping planes of a structure (the view's and its own) for its drawing.
  void ApplyStructureClipping(const OpenGl_Structure& theStructure);
  //! Back to the view's planes.
  void RestoreClipping();

protected:
  //! Makes sure the context, frame buffers and programs a frame needs exist; false: draw nothing.
  Standard_Boolean prepareFrame();
  //! Draws one eye (or mono) into a frame buffer (null: the output).
  void renderEye(Graphic3d_Camera::Projection theProjection, const quorvane::handle<OpenGl_FrameBuffer>& theOutput,
                 Standard_Boolean theToDrawImmediate);
  void drawBackground(const quorvane::handle<OpenGl_Workspace>& theWorkspace, Graphic3d_Camera::Projection theProjection);
  //! Draws the layers, the normal or the immediate ones.
  void renderLayers(const quorvane::handle<OpenGl_Workspace>& theWorkspace, Standard_Boolean theToDrawImmediate);
  void renderLayer(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const Graphic3d_Layer& theLayer);
  void renderStructures(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const Graphic3d_Layer& theLayer,
                        Standard_Integer theRenderFilter);
  //! Copies or resolves one frame buffer into another (null: the output).
  Standard_Boolean blitBuffers(const quorvane::handle<OpenGl_FrameBuffer>& theReadFbo,
                               const quorvane::handle<OpenGl_FrameBuffer>& theDrawFbo);
  //! Combines the two eyes into the output by the stereo mode.
  void drawStereoPair(const quorvane::handle<OpenGl_FrameBuffer>& theDrawFbo);
  void renderFrameStats();

private:
  //! Draws the non-immediate (false) or immediate layers of one eye into its scene buffer.
  void renderScene(Standard_Integer theEye, Standard_Boolean theToDrawImmediate);
  //! Copies the eye's last full frame into its immediate buffer and draws the immediate layers over it.
  void composeImmediate(Standard_Integer theEye);
  //! Puts the eyes' pictures into the view's output (and the caller's frame buffer).
  void presentFrame(Standard_Integer theNbEyes);
  //! The projection of an eye (0 mono or left, 1 right), with the render tile applied.
  Graphic3d_Mat4d eyeProjection(Standard_Integer theEye) const;
  //! Whether a structure is left out by the view volume, its distance or its size.
  Standard_Boolean isCulled(const OpenGl_Structure& theStructure, const Graphic3d_ZLayerSettings& theSettings) const;
  //! The view's planes in the coordinates of the layer with origin theOrigin.
  void updateViewClipping(const gp_XYZ& theOrigin);
  //! Capping of closed groups cut by the view's planes.
  void renderCapping(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const Graphic3d_Layer& theLayer);
  //! Transparent elements of a layer, blended or by weighted transparency.
  void renderTransparent(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const Graphic3d_Layer& theLayer);
  //! Binds the cube map of the background (made on first use); false when there is none or it was refused.
  Standard_Boolean bindBackgroundCubeMap();
  //! Draws a triangle covering the viewport with the bound program.
  void drawFullScreen();
  //! Sets GL's state as the frame expects it.
  void resetFrameState();
  //! Draws the depth of the scene from each directional light casting shadows; their number.
  Standard_Integer renderShadowMaps();
  //! Sends the shadow maps to the programs for the layer being drawn.
  void applyShadowState(const Graphic3d_ZLayerSettings& theSettings);
  //! The view's environment texture as a set of one (null without one, or when its upload failed).
  const quorvane::handle<OpenGl_TextureSet>& environmentTexture();

protected:
  OpenGl_GraphicDriver* myDriver; //!< not counted: the driver outlives its views
  quorvane::handle<OpenGl_Caps> myCaps;
  quorvane::handle<OpenGl_Workspace> myWorkspace;
  quorvane::handle<OpenGl_Context> myCallerContext;    //!< the caller's context, when the view draws in one
  quorvane::handle<OpenGl_FrameBuffer> myMainSceneFbos[2];      //!< per eye
  quorvane::handle<OpenGl_FrameBuffer> myImmediateSceneFbos[2]; //!< per eye
  quorvane::handle<OpenGl_FrameBuffer> myOitAccumFbos[2];       //!< weighted transparency
  quorvane::handle<OpenGl_FrameBuffer> myOutputFbo;             //!< own output sized by the window
  quorvane::handle<OpenGl_FrameBuffer> myUserFbo;               //!< set by SetFBO (image dumps)
  quorvane::handle<Graphic3d_LightSet> myLayerLights;
  gp_XYZ myLayerOrigin;
  Graphic3d_Vec2i myWindowSize;
  Graphic3d_Vec2i myFrameSize;
  OpenGl_FrameStatsPrs myFrameStatsPrs;
  Standard_Boolean myIsImmediateDrawn;   //!< the immediate layers are on the output
  Standard_Boolean myHasFailed;
  Standard_Boolean myIsRaytraceReported; //!< each fallback is reported once
  Standard_Boolean myIsDepthPeelingReported;
  Standard_Boolean myIsQuadBufferReported;

private:
  Graphic3d_Mat4d myLayerWorldView;
  Graphic3d_Mat4d myEyeProjection;
  quorvane::handle<OpenGl_FrameBuffer> myOitImmediateFbos[2]; //!< weighted transparency of immediate layers
  quorvane::handle<OpenGl_FrameBuffer> myEyeFbos[2];          //!< resolved eyes of a stereo pair
  quorvane::handle<OpenGl_Texture> myBgCubeMap;
  quorvane::handle<Graphic3d_CubeMap> myBgCubeMapSource;
  Standard_Boolean myIsBgCubeMapFailed;
  Standard_Boolean myToUsePbrEnv;
  OpenGl_PrimitiveArray* myCappingQuad;
  OpenGl_Aspects* myCappingAspects;
  Graphic3d_Vec4 myViewClipEq[8];
  Standard_Integer myViewClipChains[8];
  Standard_Integer myViewClipCount;
  GLint myCallerFbo;
  Graphic3d_Vec2i myOutputSize;
  Standard_Integer myNbEyes;
  Standard_Boolean myIsMainSceneValid;
  Standard_Boolean myIsRenderScaleReported;
  Standard_Boolean myIsClipLimitReported;
  quorvane::handle<OpenGl_TextureSet> myEnvTextures;       //!< of myTextureEnv
  quorvane::handle<Graphic3d_TextureParams> myEnvParams;    //!< its sampling as a sphere map
  quorvane::handle<OpenGl_FrameBuffer> myShadowFbos[2];
  Graphic3d_Mat4d myShadowMatrices[2]; //!< world to each map's 0..1 cube
  Standard_Integer myShadowLights[2];  //!< the lights casting them, counted as the programs count lights
  Standard_Integer myNbShadowMaps;
};

#endif
