#ifndef AIS_ViewCube_HeaderFile
#define AIS_ViewCube_HeaderFile

#include <AIS_AnimationCamera.hxx>
#include <AIS_InteractiveObject.hxx>
#include <NCollection_DataMap.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <TCollection_AsciiString.hxx>
#include <V3d_TypeOfOrientation.hxx>

class AIS_ViewCubeOwner;
class Poly_Triangulation;

//! An orientation cube drawn in a corner of the view (trihedron
//! persistence: it turns with the camera and keeps its pixel size). Its
//! six sides, twelve chamfered edges and eight corners are picked as
//! owners of a view orientation; clicking one turns the camera to that
//! orientation with an animation, fitting the scene (or the selection).
//! Sizes are in pixels.
class AIS_ViewCube : public AIS_InteractiveObject
{
  QRV_DEFINE_RTTI(AIS_ViewCube, AIS_InteractiveObject)
public:
  //! Whether an orientation is one of the cube's parts (every orientation of 0..25).
  static Standard_Boolean IsBoxSide(const V3d_TypeOfOrientation theOrient);
  static Standard_Boolean IsBoxEdge(const V3d_TypeOfOrientation theOrient);
  static Standard_Boolean IsBoxCorner(const V3d_TypeOfOrientation theOrient);

  AIS_ViewCube();

  Standard_Boolean AcceptDisplayMode(const Standard_Integer theMode) const override { return theMode == 0; }

  //! @name Geometry

  Standard_Real Size() const { return mySize; }
  //! Side length of the box; with theToAdaptAnother the facet extension,
  //! the axes padding and the font height follow (0.15, 0.1 and 0.16 of it).
  void SetSize(const Standard_Real theValue, const Standard_Boolean theToAdaptAnother = Standard_True);
  //! Width of the chamfers of edges and corners.
  Standard_Real BoxFacetExtension() const { return myBoxFacetExtension; }
  void SetBoxFacetExtension(const Standard_Real theValue);
  //! Gap between the box and the axes.
  Standard_Real AxesPadding() const { return myAxesPadding; }
  void SetAxesPadding(const Standard_Real theValue);
  Standard_Real FontHeight() const;
  void SetFontHeight(const Standard_Real theValue);

  Standard_Boolean ToDrawAxes() const { return myToDisplayAxes; }
  void SetDrawAxes(const Standard_Boolean theValue);
  Standard_Boolean ToDrawEdges() const { return myToDisplayEdges; }
  void SetDrawEdges(const Standard_Boolean theValue);
  Standard_Boolean ToDrawVertices() const { return myToDisplayVertices; }
  void SetDrawVertices(const Standard_Boolean theValue);

  //! Text of a side ("RIGHT", "BACK", "TOP", "LEFT", "FRONT", "BOTTOM" by default).
  TCollection_AsciiString BoxSideLabel(const V3d_TypeOfOrientation theSide) const;
  void SetBoxSideLabel(const V3d_TypeOfOrientation theSide, const TCollection_AsciiString& theLabel);

  //! Aspects of the sides, edges and corners (the box aspect is the drawer's shading aspect).
  const quorvane::handle<Prs3d_ShadingAspect>& BoxSideStyle() const { return myBoxSideAspect; }
  const quorvane::handle<Prs3d_ShadingAspect>& BoxEdgeStyle() const { return myBoxEdgeAspect; }
  const quorvane::handle<Prs3d_ShadingAspect>& BoxCornerStyle() const { return myBoxCornerAspect; }

  //! @name Animation

  //! Duration of the camera animation in seconds.
  Standard_Real Duration() const { return myViewAnimation->OwnDuration(); }
  void SetDuration(const Standard_Real theValue) { myViewAnimation->SetOwnDuration(theValue); }
  //! Whether the end camera fits the selection (else the whole scene).
  Standard_Boolean ToFitSelected() const { return myToFitSelected; }
  void SetFitSelected(const Standard_Boolean theToFitSelected) { myToFitSelected = theToFitSelected; }
  //! Whether a click starts the animation.
  Standard_Boolean IsAutoStartAnimation() const { return myToAutoStartAnim; }
  void SetAutoStartAnimation(const Standard_Boolean theToEnable) { myToAutoStartAnim = theToEnable; }
  //! Whether a click runs the animation to its end at once.
  Standard_Boolean IsFixedAnimationLoop() const { return myIsFixedAnimation; }
  void SetFixedAnimationLoop(const Standard_Boolean theToEnable) { myIsFixedAnimation = theToEnable; }
  //! Whether the animation runs.
  Standard_Boolean HasAnimation() const { return !myViewAnimation->IsStopped(); }
  const quorvane::handle<AIS_AnimationCamera>& ViewAnimation() const { return myViewAnimation; }

  //! Sets up and starts the animation to the owner's orientation in the
  //! context's last active view: the end camera looks from that side (Z
  //! up, Y up for top and bottom) and is fitted.
  virtual void StartAnimation(const quorvane::handle<AIS_ViewCubeOwner>& theOwner);
  //! Moves the animation on; false once it has ended.
  virtual Standard_Boolean UpdateAnimation(const Standard_Boolean theToUpdate);
  //! Reacts to a click on a part.
  virtual void HandleClick(const quorvane::handle<AIS_ViewCubeOwner>& theOwner);

  //! @name Highlighting drawn by the cube

  Standard_Boolean IsAutoHilight() const override { return Standard_False; }
  void HilightOwnerWithColor(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                             const quorvane::handle<Prs3d_Drawer>& theStyle,
                             const quorvane::handle<SelectMgr_EntityOwner>& theOwner) override;
  void HilightSelected(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                       const SelectMgr_SequenceOfOwner& theOwners) override;
  void ClearSelected() override {}

protected:
  void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
               const quorvane::handle<Prs3d_Presentation>& thePrs,
               const Standard_Integer theMode) override;
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection,
                        const Standard_Integer theMode) override;

  //! The triangles of one part, outward, around the origin.
  quorvane::handle<Poly_Triangulation> partTriangles(const V3d_TypeOfOrientation theOrient) const;
  //! The end camera of an orientation, fitted.
  void viewFitAll(const quorvane::handle<V3d_View>& theView, const quorvane::handle<Graphic3d_Camera>& theCamera);

protected:
  NCollection_DataMap<Standard_Integer, TCollection_AsciiString> myBoxSideLabels;
  quorvane::handle<Prs3d_ShadingAspect> myBoxSideAspect;
  quorvane::handle<Prs3d_ShadingAspect> myBoxEdgeAspect;
  quorvane::handle<Prs3d_ShadingAspect> myBoxCornerAspect;
  Standard_Real mySize;
  Standard_Real myBoxFacetExtension;
  Standard_Real myAxesPadding;
  Standard_Boolean myToDisplayAxes;
  Standard_Boolean myToDisplayEdges;
  Standard_Boolean myToDisplayVertices;

  quorvane::handle<AIS_AnimationCamera> myViewAnimation;
  quorvane::handle<Graphic3d_Camera> myStartState;
  quorvane::handle<Graphic3d_Camera> myEndState;
  Standard_Boolean myToAutoStartAnim;
  Standard_Boolean myIsFixedAnimation;
  Standard_Boolean myToFitSelected;
};

//! Owner of one part of a view cube: the orientation it stands for.
class AIS_ViewCubeOwner : public SelectMgr_EntityOwner
{
  QRV_DEFINE_RTTI(AIS_ViewCubeOwner, SelectMgr_EntityOwner)
public:
  AIS_ViewCubeOwner(const quorvane::handle<AIS_ViewCube>& theObject,
                    const V3d_TypeOfOrientation theOrient,
                    const Standard_Integer thePriority = 5)
  : SelectMgr_EntityOwner(quorvane::handle<SelectMgr_SelectableObject>(theObject), thePriority),
    myMainOrient(theOrient)
  {
  }

  V3d_TypeOfOrientation MainOrientation() const { return myMainOrient; }

  Standard_Boolean IsForcedHilight() const override { return Standard_True; }

  //! A click turns the camera: the selection does not change.
  Standard_Boolean HandleMouseClick(const Graphic3d_Vec2i& thePoint,
                                    Aspect_VKeyMouse theButton,
                                    Aspect_VKeyFlags theModifiers,
                                    bool theIsDoubleClick) override;

protected:
  V3d_TypeOfOrientation myMainOrient;
};

#endif
