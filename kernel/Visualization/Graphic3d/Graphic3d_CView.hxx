#ifndef Graphic3d_CView_HeaderFile
#define Graphic3d_CView_HeaderFile

#include <Aspect_GradientBackground.hxx>
#include <Aspect_Window.hxx>
#include <Bnd_Box.hxx>
#include <Graphic3d_BufferType.hxx>
#include <Graphic3d_CubeMap.hxx>
#include <Graphic3d_Layer.hxx>
#include <Graphic3d_LightSet.hxx>
#include <Graphic3d_RenderingParams.hxx>
#include <Graphic3d_SequenceOfHClipPlane.hxx>
#include <Graphic3d_Vec2.hxx>
#include <Graphic3d_Vec4.hxx>
#include <Graphic3d_StructureManager.hxx>
#include <Image_PixMap.hxx>
#include <NCollection_List.hxx>
#include <TColStd_IndexedDataMapOfStringString.hxx>
#include <TColStd_SequenceOfInteger.hxx>

//! A view as the driver draws it: camera, window, lights, clipping planes,
//! background, rendering parameters and the displayed structures sorted
//! into Z-layers. A driver derives its view from this class; the base keeps
//! all the data and draws nothing (Redraw only clears the invalidation).
class Graphic3d_CView : public Standard_Transient
{
  QRV_DEFINE_RTTI(Graphic3d_CView, Standard_Transient)
public:
  typedef NCollection_List<quorvane::handle<Graphic3d_Layer>> ListOfLayers;

  //! Registers the view with the manager; the layers are those of the driver.
  explicit Graphic3d_CView(const quorvane::handle<Graphic3d_StructureManager>& theMgr);
  ~Graphic3d_CView() override;

  Standard_Integer Identification() const { return myId; }
  const quorvane::handle<Graphic3d_StructureManager>& StructureManager() const { return myStructureManager; }

  //! Shows the structures displayed in the manager and takes part in later displays.
  virtual void Activate();
  virtual void Deactivate();
  Standard_Boolean IsActive() const { return myIsActive; }
  //! Erases everything and leaves the manager; the view cannot be used afterwards.
  virtual void Remove();
  Standard_Boolean IsRemoved() const { return myIsRemoved; }

  // Structures -------------------------------------------------------------

  //! Puts a structure into its layer (the default layer when its layer does not exist).
  virtual void Display(const quorvane::handle<Graphic3d_CStructure>& theStructure);
  virtual void Erase(const quorvane::handle<Graphic3d_CStructure>& theStructure);
  Standard_Boolean Contains(const Graphic3d_CStructure* theStructure) const;
  Standard_Integer NumberOfDisplayedStructures() const;
  //! The displayed structures of every layer, in drawing order.
  void DisplayedStructures(NCollection_List<quorvane::handle<Graphic3d_CStructure>>& theStructures) const;

  virtual void ChangePriority(const quorvane::handle<Graphic3d_CStructure>& theStructure,
                              Graphic3d_DisplayPriority theOldPriority,
                              Graphic3d_DisplayPriority theNewPriority);
  virtual void ChangeZLayer(const quorvane::handle<Graphic3d_CStructure>& theStructure, Graphic3d_ZLayerId theLayerId);

  //! Marks the view (or one of its layers) as changed.
  virtual void Update(Graphic3d_ZLayerId theLayerId = Graphic3d_ZLayerId_UNKNOWN);

  //! Bounds of the displayed structures in world coordinates. Without
  //! auxiliary objects, infinite structures and those with transform
  //! persistence are left out; with them, zoom and rotate persistent
  //! objects are placed for the current camera and window size.
  Bnd_Box MinMaxValues(Standard_Boolean theToIncludeAuxiliary = Standard_False) const;

  // Z-layers ---------------------------------------------------------------

  //! The layers in drawing order.
  const ListOfLayers& Layers() const { return myLayers; }
  quorvane::handle<Graphic3d_Layer> Layer(Graphic3d_ZLayerId theLayerId) const;
  void ZLayers(TColStd_SequenceOfInteger& theLayerSeq) const;
  //! Inserts a layer before theLayerAfter (at the end when that layer does not exist).
  virtual void InsertLayerBefore(Graphic3d_ZLayerId theNewLayerId, const Graphic3d_ZLayerSettings& theSettings,
                                 Graphic3d_ZLayerId theLayerAfter);
  //! Inserts a layer after theLayerBefore (at the end when that layer does not exist).
  virtual void InsertLayerAfter(Graphic3d_ZLayerId theNewLayerId, const Graphic3d_ZLayerSettings& theSettings,
                                Graphic3d_ZLayerId theLayerBefore);
  //! Removes a layer; its structures move to the default layer.
  virtual void RemoveZLayer(Graphic3d_ZLayerId theLayerId);
  virtual void SetZLayerSettings(Graphic3d_ZLayerId theLayerId, const Graphic3d_ZLayerSettings& theSettings);
  //! The largest layer id in use.
  Graphic3d_ZLayerId ZLayerMax() const;

  // Drawing ----------------------------------------------------------------

  //! Draws the whole frame. The base draws nothing and clears the invalidation.
  virtual void Redraw();
  //! Draws the immediate layers over the last frame. The base draws nothing.
  virtual void RedrawImmediate() {}
  //! Forces the next Redraw to draw everything again.
  virtual void Invalidate() { myIsInvalidated = Standard_True; }
  Standard_Boolean IsInvalidated() const { return myIsInvalidated; }
  //! The window size changed.
  virtual void Resized() { myIsInvalidated = Standard_True; }

  //! Binds the view to a window (and, for drivers that need one, to a
  //! native rendering context, which the base ignores).
  virtual void SetWindow(const quorvane::handle<Aspect_Window>& theWindow, void* theContext = nullptr);
  const quorvane::handle<Aspect_Window>& Window() const { return myWindow; }
  Standard_Boolean IsDefined() const { return !myWindow.IsNull(); }

  //! Size of the window in pixels (0 x 0 without one).
  void WindowSize(Standard_Integer& theWidth, Standard_Integer& theHeight) const;

  //! Reads a buffer of the last frame into an image whose format and size
  //! the caller chose (the size of the frame buffer drawn into). False, and
  //! the image left alone, when the view has no pixels; the base has none.
  virtual Standard_Boolean BufferDump(Image_PixMap& theImage, const Graphic3d_BufferType& theBufferType);

  // Off-screen frame buffers (a driver's own objects, opaque here) --------

  //! The frame buffer the view draws into instead of its window, null for the window.
  virtual quorvane::handle<Standard_Transient> FBO() const { return quorvane::handle<Standard_Transient>(); }
  virtual void SetFBO(const quorvane::handle<Standard_Transient>& theFbo) { (void)theFbo; }
  //! A new frame buffer of that size; null when the driver has none or the size is refused.
  virtual quorvane::handle<Standard_Transient> FBOCreate(Standard_Integer theWidth, Standard_Integer theHeight);
  //! Frees a frame buffer made by FBOCreate and nulls the handle.
  virtual void FBORelease(quorvane::handle<Standard_Transient>& theFbo) { theFbo.Nullify(); }
  //! The size in use and the allocated size of a frame buffer (all 0 for null).
  virtual void FBOGetDimensions(const quorvane::handle<Standard_Transient>& theFbo,
                                Standard_Integer& theWidth, Standard_Integer& theHeight,
                                Standard_Integer& theWidthMax, Standard_Integer& theHeightMax);
  //! Draws into a smaller part of an allocated frame buffer (for tiles and resized dumps).
  virtual void FBOChangeViewport(const quorvane::handle<Standard_Transient>& theFbo,
                                 Standard_Integer theWidth, Standard_Integer theHeight)
  {
    (void)theFbo; (void)theWidth; (void)theHeight;
  }

  //! Draws only the rectangle theTile (x, y from the lower left, width,
  //! height, in pixels) of a picture of theFullSize pixels, into a frame
  //! buffer of the tile's size (images drawn in tiles); a tile of zero
  //! size draws the whole picture again.
  void SetRenderTile(const Graphic3d_Vec4i& theTile, const Graphic3d_Vec2i& theFullSize)
  {
    myRenderTile = theTile;
    myRenderTileFullSize = theFullSize;
    Invalidate();
  }
  const Graphic3d_Vec4i& RenderTile() const { return myRenderTile; }
  const Graphic3d_Vec2i& RenderTileFullSize() const { return myRenderTileFullSize; }

  //! Information about the driver and the view, key to value; theFlags
  //! selects groups of keys (1 basic, 2 extensions, 4 limits, 8 memory, 16 frame buffer).
  virtual void DiagnosticInformation(TColStd_IndexedDataMapOfStringString& theDict, Standard_Integer theFlags) const;

  // Settings ---------------------------------------------------------------

  const quorvane::handle<Graphic3d_Camera>& Camera() const { return myCamera; }
  virtual void SetCamera(const quorvane::handle<Graphic3d_Camera>& theCamera) { myCamera = theCamera; Invalidate(); }

  const Graphic3d_RenderingParams& RenderingParams() const { return myRenderParams; }
  Graphic3d_RenderingParams& ChangeRenderingParams() { return myRenderParams; }

  Graphic3d_TypeOfShadingModel ShadingModel() const { return myRenderParams.ShadingModel; }
  //! Raises Standard_ProgramError for Graphic3d_TOSM_DEFAULT, which a view cannot use.
  virtual void SetShadingModel(Graphic3d_TypeOfShadingModel theModel);

  const quorvane::handle<Graphic3d_LightSet>& Lights() const { return myLights; }
  virtual void SetLights(const quorvane::handle<Graphic3d_LightSet>& theLights) { myLights = theLights; Invalidate(); }

  const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& ClipPlanes() const { return myClipPlanes; }
  virtual void SetClipPlanes(const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& thePlanes)
  {
    myClipPlanes = thePlanes;
    Invalidate();
  }

  const Aspect_Background& Background() const { return myBackground; }
  virtual void SetBackground(const Aspect_Background& theBackground) { myBackground = theBackground; Invalidate(); }
  const Aspect_GradientBackground& GradientBackground() const { return myGradientBackground; }
  virtual void SetGradientBackground(const Aspect_GradientBackground& theBackground)
  {
    myGradientBackground = theBackground;
    Invalidate();
  }

  const quorvane::handle<Graphic3d_CubeMap>& BackgroundCubeMap() const { return myCubeMap; }
  //! Sets the cube map of the background; theToUpdatePBREnv also makes it the PBR environment.
  virtual void SetBackgroundCubeMap(const quorvane::handle<Graphic3d_CubeMap>& theCubeMap, Standard_Boolean theToUpdatePBREnv = Standard_True);

  const quorvane::handle<Graphic3d_TextureMap>& TextureEnv() const { return myTextureEnv; }
  virtual void SetTextureEnv(const quorvane::handle<Graphic3d_TextureMap>& theTextureEnv) { myTextureEnv = theTextureEnv; Invalidate(); }

protected:
  //! The layer of a structure's Z-layer id, the default layer when it does not exist.
  Graphic3d_Layer* layerOf(Graphic3d_ZLayerId theLayerId) const;
  void insertLayer(Graphic3d_ZLayerId theNewLayerId, const Graphic3d_ZLayerSettings& theSettings,
                   Graphic3d_ZLayerId theNeighbour, Standard_Boolean theIsBefore);

protected:
  quorvane::handle<Graphic3d_StructureManager> myStructureManager;
  quorvane::handle<Aspect_Window> myWindow;
  quorvane::handle<Graphic3d_Camera> myCamera;
  quorvane::handle<Graphic3d_LightSet> myLights;
  quorvane::handle<Graphic3d_SequenceOfHClipPlane> myClipPlanes;
  quorvane::handle<Graphic3d_CubeMap> myCubeMap;
  quorvane::handle<Graphic3d_TextureMap> myTextureEnv;
  Graphic3d_RenderingParams myRenderParams;
  Aspect_Background myBackground;
  Aspect_GradientBackground myGradientBackground;
  Graphic3d_Vec4i myRenderTile;
  Graphic3d_Vec2i myRenderTileFullSize;
  ListOfLayers myLayers;
  Standard_Integer myId;
  Standard_Boolean myIsActive;
  Standard_Boolean myIsRemoved;
  Standard_Boolean myIsInvalidated;
};

#endif
