#ifndef V3d_View_HeaderFile
#define V3d_View_HeaderFile

#include <Graphic3d_CView.hxx>
#include <Image_PixMap.hxx>
#include <V3d_ImageDumpOptions.hxx>
#include <V3d_Viewer.hxx>

//! A view of a viewer: a camera looking at the structures of the viewer in
//! a window, with its own clipping planes, lights, background and rendering
//! parameters. Conversions relate window pixels (origin at the top left,
//! y down), view units (origin at the bottom left of the view, y up) and
//! world points.
class V3d_View : public Standard_Transient
{
  QRV_DEFINE_RTTI(V3d_View, Standard_Transient)
public:
  //! A view with the viewer's defaults, active in the viewer.
  explicit V3d_View(const quorvane::handle<V3d_Viewer>& theViewer, V3d_TypeOfView theType = V3d_ORTHOGRAPHIC);
  ~V3d_View() override;

  //! Binds the view to a window (and, for drivers that need one, a native context).
  void SetWindow(const quorvane::handle<Aspect_Window>& theWindow, void* theContext = nullptr);
  const quorvane::handle<Aspect_Window>& Window() const { return myView->Window(); }
  Standard_Boolean IfWindow() const { return myView->IsDefined(); }

  //! Takes the view out of its viewer; it cannot be used afterwards.
  void Remove();

  //! The window size changed: the camera takes the new aspect.
  void MustBeResized();

  //! Draws the view (nothing until a driver draws; clears the invalidation).
  void Redraw() const;
  void RedrawImmediate() const;
  //! Redraws when immediate update is on.
  void Update() const { Redraw(); }
  void Invalidate() const { myView->Invalidate(); }
  Standard_Boolean IsInvalidated() const { return myView->IsInvalidated(); }

  Standard_Boolean SetImmediateUpdate(Standard_Boolean theImmediateUpdate);

  // Background -------------------------------------------------------------

  void SetBackgroundColor(const Quantity_Color& theColor);
  Quantity_Color BackgroundColor() const { return myView->Background().Color(); }
  void SetBgGradientColors(const Quantity_Color& theColor1, const Quantity_Color& theColor2,
                           Aspect_GradientFillMethod theFillStyle = Aspect_GFM_HOR, Standard_Boolean theToUpdate = Standard_False);
  void SetBgGradientStyle(Aspect_GradientFillMethod theMethod = Aspect_GFM_HOR, Standard_Boolean theToUpdate = Standard_False);
  Aspect_GradientFillMethod GradientBackgroundStyle() const { return myView->GradientBackground().BgGradientFillMethod(); }
  const Aspect_GradientBackground& GradientBackground() const { return myView->GradientBackground(); }
  void SetTextureEnv(const quorvane::handle<Graphic3d_TextureMap>& theTexture) { myView->SetTextureEnv(theTexture); }
  const quorvane::handle<Graphic3d_CubeMap>& BackgroundCubeMap() const { return myView->BackgroundCubeMap(); }
  //! Sets the cube map drawn behind the scene (null: none); theToUpdatePBREnv
  //! also makes it the environment of physically based shading.
  void SetBackgroundCubeMap(const quorvane::handle<Graphic3d_CubeMap>& theCubeMap,
                            Standard_Boolean theToUpdatePBREnv = Standard_True,
                            Standard_Boolean theToUpdate = Standard_False)
  {
    myView->SetBackgroundCubeMap(theCubeMap, theToUpdatePBREnv);
    if (theToUpdate)
      Redraw();
  }

  // Camera -----------------------------------------------------------------

  const quorvane::handle<Graphic3d_Camera>& Camera() const { return myView->Camera(); }
  void SetCamera(const quorvane::handle<Graphic3d_Camera>& theCamera);

  //! Looks at the current target from the side theOrientation names; the
  //! up direction is +Z (+Y for views along Z), or +Y (-Z for views along
  //! Y) with theIsYup.
  void SetProj(V3d_TypeOfOrientation theOrientation, Standard_Boolean theIsYup = Standard_False);
  //! Looks at the current target from the direction (Vx, Vy, Vz).
  void SetProj(Standard_Real theVx, Standard_Real theVy, Standard_Real theVz);
  void Proj(Standard_Real& theVx, Standard_Real& theVy, Standard_Real& theVz) const;

  //! Moves the target, keeping the eye.
  void SetAt(Standard_Real theX, Standard_Real theY, Standard_Real theZ);
  void At(Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const;
  //! Moves the eye, keeping the target.
  void SetEye(Standard_Real theX, Standard_Real theY, Standard_Real theZ);
  void Eye(Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const;
  void SetUp(Standard_Real theVx, Standard_Real theVy, Standard_Real theVz);
  void Up(Standard_Real& theVx, Standard_Real& theVy, Standard_Real& theVz) const;
  //! Turns the up direction about the view direction to an angle from the
  //! default up (+Z, or +Y when looking along Z).
  void SetTwist(Standard_Real theAngle);
  //! The angle of the up direction from the default up about the view direction, in [0, 2 pi).
  Standard_Real Twist() const;
  //! A positive depth puts the eye at that distance from the target; a
  //! negative one puts the target at that distance from the eye. Zero raises Standard_OutOfRange.
  void SetDepth(Standard_Real theDepth);

  //! Height of the view in world units at the target.
  Standard_Real Size() const;
  //! Sets the larger of width and height of the view at the target.
  void SetSize(Standard_Real theSize);
  void Size(Standard_Real& theWidth, Standard_Real& theHeight) const;
  //! Zoom factor relative to the viewer's default size.
  Standard_Real Scale() const;
  void SetScale(Standard_Real theCoef);

  Graphic3d_TypeOfShadingModel ShadingModel() const { return myView->ShadingModel(); }
  void SetShadingModel(Graphic3d_TypeOfShadingModel theShadingModel) { myView->SetShadingModel(theShadingModel); }

  // Fitting ----------------------------------------------------------------

  //! Fits the camera to every displayed object but the infinite ones, leaving theMargin of the view free on each side.
  void FitAll(Standard_Real theMargin = 0.01, Standard_Boolean theToUpdate = Standard_True);
  //! Fits the camera to a box.
  void FitAll(const Bnd_Box& theBox, Standard_Real theMargin = 0.01, Standard_Boolean theToUpdate = Standard_True);
  //! Fits the view to a rectangle in view units.
  void FitAll(Standard_Real theXmin, Standard_Real theYmin, Standard_Real theXmax, Standard_Real theYmax);

  //! Changes a camera so that the box is seen whole with theMargin (a
  //! fraction of the view, below 0.5) on each side, keeping its direction.
  //! A box thinner than theResolution along an axis is enlarged to it when
  //! theToEnlargeIfLine. False, with the camera unchanged, for a void box.
  Standard_Boolean FitMinMax(const quorvane::handle<Graphic3d_Camera>& theCamera, const Bnd_Box& theBox,
                             Standard_Real theMargin, Standard_Real theResolution = 0.0,
                             Standard_Boolean theToEnlargeIfLine = Standard_True) const;

  //! Fits the depth range to the displayed objects.
  void ZFitAll(Standard_Real theScaleFactor = 1.0) const;
  void AutoZFit() const;
  Standard_Boolean AutoZFitMode() const { return myAutoZFitIsOn; }
  void SetAutoZFitMode(Standard_Boolean theIsOn, Standard_Real theScaleFactor = 1.0);

  // Conversions ------------------------------------------------------------

  //! A length in pixels as a length in view units.
  Standard_Real Convert(Standard_Integer theVp) const;
  //! A length in view units as a length in pixels.
  Standard_Integer Convert(Standard_Real theVv) const;
  //! A pixel as view units.
  void Convert(Standard_Integer theXp, Standard_Integer theYp, Standard_Real& theXv, Standard_Real& theYv) const;
  //! View units as a pixel.
  void Convert(Standard_Real theXv, Standard_Real theYv, Standard_Integer& theXp, Standard_Integer& theYp) const;
  //! A pixel as the world point it shows on the near plane of the view.
  void Convert(Standard_Integer theXp, Standard_Integer theYp, Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ) const;
  //! A world point as the pixel it is drawn at.
  void Convert(Standard_Real theX, Standard_Real theY, Standard_Real theZ, Standard_Integer& theXp, Standard_Integer& theYp) const;
  //! A pixel as a world point on the near plane and the direction of the view ray through it.
  void ConvertWithProj(Standard_Integer theXp, Standard_Integer theYp,
                       Standard_Real& theX, Standard_Real& theY, Standard_Real& theZ,
                       Standard_Real& theDx, Standard_Real& theDy, Standard_Real& theDz) const;
  //! The same as Convert: the view has no grid to snap to.
  void ConvertToGrid(Standard_Integer theXp, Standard_Integer theYp, Standard_Real& theXg, Standard_Real& theYg, Standard_Real& theZg) const
  {
    Convert(theXp, theYp, theXg, theYg, theZg);
  }
  //! A world point as view-plane coordinates in view units, centred on the target.
  void Project(Standard_Real theX, Standard_Real theY, Standard_Real theZ, Standard_Real& theXp, Standard_Real& theYp) const;

  // Navigation -------------------------------------------------------------

  //! Zooms by theCoef (above 1 zooms in), relative to the camera at the start when theToStart is false.
  void SetZoom(Standard_Real theCoef, Standard_Boolean theToStart = Standard_True);
  //! Zooms by a mouse drag from (X1, Y1) to (X2, Y2).
  void Zoom(Standard_Integer theXp1, Standard_Integer theYp1, Standard_Integer theXp2, Standard_Integer theYp2);
  //! Keeps the point under the cursor in place while zooming from (X1, Y1) to (X2, Y2).
  void StartZoomAtPoint(Standard_Integer theXp, Standard_Integer theYp);
  void ZoomAtPoint(Standard_Integer theMouseStartX, Standard_Integer theMouseStartY,
                   Standard_Integer theMouseEndX, Standard_Integer theMouseEndY);
  //! Moves the view by a drag of theDXp, theDYp pixels.
  void Pan(Standard_Integer theDXp, Standard_Integer theDYp, Standard_Real theZoomFactor = 1.0, Standard_Boolean theToStart = Standard_True);
  //! Moves the view by theDXv, theDYv view units.
  void Panning(Standard_Real theDXv, Standard_Real theDYv, Standard_Real theZoomFactor = 1.0, Standard_Boolean theToStart = Standard_True);
  //! Starts a mouse rotation at a pixel.
  void StartRotation(Standard_Integer theX, Standard_Integer theY, Standard_Real theZRotationThreshold = 0.0);
  //! Rotates about the target by the drag from the start pixel: a drag across the window turns by pi.
  void Rotation(Standard_Integer theX, Standard_Integer theY);
  //! Turns the eye about the target by angles about the view's axes (x right, y up, z back).
  void Rotate(Standard_Real theAx, Standard_Real theAy, Standard_Real theAz, Standard_Boolean theToStart = Standard_True);

  // Clipping ----------------------------------------------------------------

  const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& ClipPlanes() const { return myView->ClipPlanes(); }
  void SetClipPlanes(const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& thePlanes);
  void AddClipPlane(const quorvane::handle<Graphic3d_ClipPlane>& thePlane);
  void RemoveClipPlane(const quorvane::handle<Graphic3d_ClipPlane>& thePlane);

  // Rendering --------------------------------------------------------------

  const Graphic3d_RenderingParams& RenderingParams() const { return myView->RenderingParams(); }
  Graphic3d_RenderingParams& ChangeRenderingParams() { return myView->ChangeRenderingParams(); }

  //! Switches a light of the viewer on in this view only.
  void SetLightOn(const quorvane::handle<V3d_Light>& theLight);
  void SetLightOff(const quorvane::handle<V3d_Light>& theLight);
  Standard_Boolean IsActiveLight(const quorvane::handle<V3d_Light>& theLight) const;

  //! Draws the view off-screen into an image of the options' size (the
  //! window's size for 0 x 0): colour, colour with alpha, depth or red, one
  //! eye of a stereo camera, in tiles of TileSize pixels (or smaller when
  //! the driver cannot allocate the whole image at once). The camera takes
  //! the image's aspect when asked and is restored afterwards. An image of
  //! another format or size is re-allocated. False when the driver cannot
  //! draw, and, before anything is allocated, for a negative size or one
  //! above the driver's dump limits ("Error: image size WxH is out of range
  //! 1..MXxMY", gravity fail).
  Standard_Boolean ToPixMap(Image_PixMap& theImage, const V3d_ImageDumpOptions& theParams);

  //! The same with the options given one by one.
  Standard_Boolean ToPixMap(Image_PixMap& theImage, Standard_Integer theWidth, Standard_Integer theHeight,
                            Graphic3d_BufferType theBufferType = Graphic3d_BT_RGB,
                            Standard_Boolean theToAdjustAspect = Standard_True,
                            V3d_StereoDumpOptions theStereoOptions = V3d_SDO_MONO)
  {
    V3d_ImageDumpOptions aParams;
    aParams.Width = theWidth;
    aParams.Height = theHeight;
    aParams.BufferType = theBufferType;
    aParams.StereoOptions = theStereoOptions;
    aParams.ToAdjustAspect = theToAdjustAspect;
    return ToPixMap(theImage, aParams);
  }

  //! Draws the view at the window's size and saves it to a picture file
  //! (format from the extension), written under a temporary name and renamed
  //! on success. False, with a message, on any failure.
  Standard_Boolean Dump(Standard_CString theFile, const Graphic3d_BufferType& theBufferType = Graphic3d_BT_RGB);

  //! Information about the driver and the view (see Graphic3d_CView::DiagnosticInformation).
  void DiagnosticInformation(TColStd_IndexedDataMapOfStringString& theDict, Standard_Integer theFlags) const
  {
    myView->DiagnosticInformation(theDict, theFlags);
  }

  const quorvane::handle<Graphic3d_CView>& View() const { return myView; }
  quorvane::handle<V3d_Viewer> Viewer() const { return quorvane::handle<V3d_Viewer>(myViewer); }

private:
  friend class V3d_Viewer;
  void detach() { myViewer = nullptr; }
  void windowSize(Standard_Integer& theWidth, Standard_Integer& theHeight) const;
  void startCameraOperation();
  void updateAfterCameraChange() const;

private:
  V3d_Viewer* myViewer; //!< not counted: the viewer holds its views
  quorvane::handle<Graphic3d_CView> myView;
  quorvane::handle<Graphic3d_Camera> myCamStartOp; //!< the camera at the start of a mouse operation
  Standard_Integer myRotateStartX;
  Standard_Integer myRotateStartY;
  Standard_Integer myZoomAtPointX;
  Standard_Integer myZoomAtPointY;
  Standard_Real myAutoZFitScaleFactor;
  Standard_Boolean myImmediateUpdate;
  Standard_Boolean myAutoZFitIsOn;
};

#endif
