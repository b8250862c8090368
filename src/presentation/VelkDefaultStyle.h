#ifndef VelkDefaultStyle_HeaderFile
#define VelkDefaultStyle_HeaderFile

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
  bool myIsFlatShadingAvailable = false;
  bool myToDisallowFlatShading = false;
  bool myToComputeBvhInBackground = true;
  Graphic3d_RenderingParams myRenderParams;
  IMeshTools_Parameters myMeshParams;
};

#endif
