#ifndef VelkDefaultStyle_HeaderFile
#define VelkDefaultStyle_HeaderFile

#include <Graphic3d_ClipPlane.hxx>
#include <Graphic3d_RenderingParams.hxx>
#include <IMeshTools_Parameters.hxx>
#include <MeshData_ScalarProperty.h>
#include <Prs3d_Drawer.hxx>
#include <TColStd_HPackedMapOfInteger.hxx>

//! The application's one default style: linked under every presentation
//! drawer, it also stores the view settings that are not aspects.
class VelkDefaultStyle : public Prs3d_Drawer
{
  QRV_DEFINE_RTTI(VelkDefaultStyle, Prs3d_Drawer)
public:
  //! How free mesh nodes are drawn: 1 plus sign, 0 and 2 point.
  enum MarkerStyle : int
  {
    MarkerStyle_Point = 0,
    MarkerStyle_Plus = 1,
    MarkerStyle_PointSmooth = 2
  };

  //! Collision shape kinds of physics bodies.
  enum CollShape : int
  {
    CollShape_AABB = 0,
    CollShape_OBB = 1,
    CollShape_ConvexHull = 2,
    CollShape_Mesh = 3
  };

  VelkDefaultStyle();

  //! Pixel formats (Image_Format numbers) the graphic driver accepts for textures.
  const quorvane::handle<TColStd_HPackedMapOfInteger>& TextureFormats() const { return myTextureFormats; }
  void SetTextureFormats(const quorvane::handle<TColStd_HPackedMapOfInteger>& theFormats) { myTextureFormats = theFormats; }

  //! Mesh quantity shown as colour map or texture channel; null for None, Material and Texture.
  const quorvane::handle<MeshData_ScalarProperty>& DisplayedProperty() const { return myDisplayedProperty; }
  void SetDisplayedProperty(const quorvane::handle<MeshData_ScalarProperty>& theProperty) { myDisplayedProperty = theProperty; }

  //! Materials are shown (the Material and Texture display models).
  bool ToShowMaterials() const { return myToShowMaterials; }
  void SetShowMaterials(bool theToShow) { myToShowMaterials = theToShow; }
  //! Textures are shown (the Texture display model).
  bool ToShowTextures() const { return myToShowTextures; }
  void SetShowTextures(bool theToShow) { myToShowTextures = theToShow; }

  int TextureAnisoFilter() const { return myTextureAnisoFilter; }
  void SetTextureAnisoFilter(int theLevel) { myTextureAnisoFilter = theLevel; }

  CollShape DynamicCollShape() const { return myDynamicCollShape; }
  void SetDynamicCollShape(CollShape theShape) { myDynamicCollShape = theShape; }
  CollShape StaticCollShape() const { return myStaticCollShape; }
  void SetStaticCollShape(CollShape theShape) { myStaticCollShape = theShape; }

  //! Angular limits in degrees of a moved body; -1 leaves the axis free.
  int YawConstraint() const { return myYawConstraint; }
  int PitchConstraint() const { return myPitchConstraint; }
  int RollConstraint() const { return myRollConstraint; }
  void SetAngularConstraints(int theYaw, int thePitch, int theRoll)
  {
    myYawConstraint = theYaw;
    myPitchConstraint = thePitch;
    myRollConstraint = theRoll;
  }

  //! 3 is the "Mixed" mode: PBR shading only for parts with a PBR material.
  int PbrShadingMode() const { return myPbrShadingMode; }
  void SetPbrShadingMode(int theMode) { myPbrShadingMode = theMode; }

  MarkerStyle FreeNodesStyle() const { return myFreeNodesStyle; }
  //! Stores the style and sets the shading aspect's marker type accordingly.
  void SetFreeNodesStyle(MarkerStyle theStyle);
  //! Marker size of free nodes in pixels, never below 1.
  float FreeNodesScale() const;

  bool ToBlendRgbaTextures() const { return myToBlendRgbaTextures; }
  void SetBlendRgbaTextures(bool theToBlend) { myToBlendRgbaTextures = theToBlend; }

  //! The clipped model is hidden behind its capping (the default material
  //! turns fully transparent while capping and clipping are on).
  bool ToHideModelWhenClipping() const { return myToHideModelWhenClipping; }
  void SetHideModelWhenClipping(bool theToHide) { myToHideModelWhenClipping = theToHide; }

  //! Meshes are treated as closed: capping on and at least one clipping plane active.
  bool IsCappingActive() const { return myIsCappingActive; }
  void SetCappingActive(bool theIsActive) { myIsCappingActive = theIsActive; }

  bool IsFlatShadingAvailable() const { return myIsFlatShadingAvailable; }
  void SetFlatShadingAvailable(bool theIsAvailable) { myIsFlatShadingAvailable = theIsAvailable; }
  bool ToDisallowFlatShading() const { return myToDisallowFlatShading; }
  void SetDisallowFlatShading(bool theToDisallow) { myToDisallowFlatShading = theToDisallow; }

  //! Selection trees of large meshes are built by the context's background thread.
  bool ToComputeBvhInBackground() const { return myToComputeBvhInBackground; }
  void SetComputeBvhInBackground(bool theToCompute) { myToComputeBvhInBackground = theToCompute; }

  const Graphic3d_RenderingParams& RenderingParams() const { return myRenderParams; }
  Graphic3d_RenderingParams& ChangeRenderingParams() { return myRenderParams; }

  //! Parameters of the B-Rep mesher; the deflection and angle come from the drawer.
  const IMeshTools_Parameters& MeshParameters() const { return myMeshParams; }
  IMeshTools_Parameters& ChangeMeshParameters() { return myMeshParams; }

  //! The capping settings every clipping plane copies (never clips itself):
  //! capping on, brass.
  const quorvane::handle<Graphic3d_ClipPlane>& CappingPlane() const { return myCappingPlane; }

  //! The display mode the display-mode command applied last.
  int LastDisplayMode() const { return myLastDisplayMode; }
  void SetLastDisplayMode(int theMode) { myLastDisplayMode = theMode; }

  //! Walking character in metres: height, capsule diameter, step height.
  float FirstPersonHeight() const { return myFirstPersonHeight; }
  void SetFirstPersonHeight(float theHeight) { myFirstPersonHeight = theHeight; }
  float FirstPersonWidth() const { return myFirstPersonWidth; }
  void SetFirstPersonWidth(float theWidth) { myFirstPersonWidth = theWidth; }
  float FirstPersonStepHeight() const { return myFirstPersonStepHeight; }
  void SetFirstPersonStepHeight(float theHeight) { myFirstPersonStepHeight = theHeight; }

  //! Line widths of the mesh-edges and shrink display modes in pixels.
  float MeshEdgesWidth() const { return myMeshEdgesWidth; }
  void SetMeshEdgesWidth(float theWidth) { myMeshEdgesWidth = theWidth; }
  float MeshShrinkWidth() const { return myMeshShrinkWidth; }
  void SetMeshShrinkWidth(float theWidth) { myMeshShrinkWidth = theWidth; }

  //! The "materials" option, read by the material adjustment.
  int MaterialsMode() const { return myMaterialsMode; }
  void SetMaterialsMode(int theMode) { myMaterialsMode = theMode; }

  //! The mesh's own colours are shown (no property colour map).
  bool ToShowMeshColors() const { return myToShowMeshColors; }
  void SetShowMeshColors(bool theToShow) { myToShowMeshColors = theToShow; }
  //! The property colour map is per element (the scene then needs textures).
  bool IsPropertyPerElement() const { return myIsPropertyPerElement; }
  void SetPropertyPerElement(bool theIsPerElement) { myIsPropertyPerElement = theIsPerElement; }

  //! Gouraud instead of per-fragment shading ("toDisablePhong").
  bool ToDisablePhong() const { return myToDisablePhong; }
  void SetDisablePhong(bool theToDisable) { myToDisablePhong = theToDisable; }

  bool IsMeshEdgesAvailable() const { return myIsMeshEdgesAvailable; }
  void SetMeshEdgesAvailable(bool theIsAvailable) { myIsMeshEdgesAvailable = theIsAvailable; }
  bool ToDisallowMeshEdges() const { return myToDisallowMeshEdges; }
  void SetDisallowMeshEdges(bool theToDisallow) { myToDisallowMeshEdges = theToDisallow; }

  //! Z-layer culling: distance as a fraction of four scene diagonals (0
  //! off), size in pixels (0 off).
  float CullingDistance() const { return myCullingDistance; }
  void SetCullingDistance(float theFraction) { myCullingDistance = theFraction; }
  int CullingSize() const { return myCullingSize; }
  void SetCullingSize(int thePixels) { myCullingSize = thePixels; }

  //! The driver's swap interval ("isVSyncOn"), 0 or 1.
  int VSync() const { return myVSync; }
  void SetVSync(int theInterval) { myVSync = theInterval; }

private:
  quorvane::handle<TColStd_HPackedMapOfInteger> myTextureFormats;
  quorvane::handle<MeshData_ScalarProperty> myDisplayedProperty;
  int myTextureAnisoFilter = 0;
  CollShape myDynamicCollShape = CollShape_ConvexHull;
  CollShape myStaticCollShape = CollShape_Mesh;
  int myYawConstraint = -1;
  int myPitchConstraint = 15;
  int myRollConstraint = 15;
  int myPbrShadingMode = 0;
  MarkerStyle myFreeNodesStyle = MarkerStyle_Point;
  bool myToShowMaterials = true;
  bool myToShowTextures = false;
  bool myToBlendRgbaTextures = false;
  bool myIsCappingActive = false;
  bool myToHideModelWhenClipping = false;
  bool myIsFlatShadingAvailable = false;
  bool myToDisallowFlatShading = false;
  bool myToComputeBvhInBackground = true;
  Graphic3d_RenderingParams myRenderParams;
  IMeshTools_Parameters myMeshParams;
  quorvane::handle<Graphic3d_ClipPlane> myCappingPlane;
  int myLastDisplayMode = 0;
  float myFirstPersonHeight = 1.75f;
  float myFirstPersonWidth = 0.46f;
  float myFirstPersonStepHeight = 0.35f;
  float myMeshEdgesWidth = 1.0f;
  float myMeshShrinkWidth = 3.0f;
  int myMaterialsMode = 0;
  bool myToShowMeshColors = true;
  bool myIsPropertyPerElement = false;
  bool myToDisablePhong = false;
  bool myIsMeshEdgesAvailable = false;
  bool myToDisallowMeshEdges = false;
  float myCullingDistance = 0.0f;
  int myCullingSize = 0;
  int myVSync = 1;
};

#endif
