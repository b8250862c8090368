#ifndef PrsMgr_PresentableObject_HeaderFile
#define PrsMgr_PresentableObject_HeaderFile

#include <Aspect_TypeOfFacingModel.hxx>
#include <Bnd_Box.hxx>
#include <Graphic3d_SequenceOfHClipPlane.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <NCollection_List.hxx>
#include <PrsMgr_Presentation.hxx>
#include <PrsMgr_TypeOfPresentation3d.hxx>
#include <TopLoc_Datum3D.hxx>
#include <gp_GTrsf.hxx>

class PrsMgr_PresentableObject;
class PrsMgr_PresentationManager;

typedef NCollection_List<quorvane::handle<PrsMgr_PresentableObject>> PrsMgr_ListOfPresentableObjects;

//! An object that can be shown: it computes one presentation per display
//! mode (Compute) and holds what applies to all of them: drawer, highlight
//! drawers, Z-layer, transformation (its own combined with its parent's),
//! transform persistence, clipping planes, infinite and mutable states,
//! and child objects that follow its transformation.
class PrsMgr_PresentableObject : public Standard_Transient
{
  QRV_DEFINE_RTTI(PrsMgr_PresentableObject, Standard_Transient)
public:
  // Presentations ----------------------------------------------------------

  //! The presentations computed so far, one per manager and display mode.
  PrsMgr_Presentations& Presentations() { return myPresentations; }
  const PrsMgr_Presentations& Presentations() const { return myPresentations; }

  //! False for objects that only group children and compute nothing themselves.
  Standard_Boolean HasOwnPresentations() const { return myHasOwnPresentations; }

  //! Whether display, erase and highlight go on to the children.
  Standard_Boolean ToPropagateVisualState() const { return myToPropagateVisualState; }
  void SetPropagateVisualState(Standard_Boolean theFlag) { myToPropagateVisualState = theFlag; }

  //! Computes the presentation of a display mode into the structure.
  virtual void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                       const quorvane::handle<Prs3d_Presentation>& thePrs,
                       Standard_Integer theMode) = 0;

  //! Whether the object can be shown in a display mode.
  virtual Standard_Boolean AcceptDisplayMode(Standard_Integer theMode) const
  {
    (void)theMode;
    return Standard_True;
  }
  //! The display mode used when none is set.
  virtual Standard_Integer DefaultDisplayMode() const { return 0; }

  //! True when some presentation must be computed again (only displayed ones unless theToIncludeHidden).
  Standard_Boolean ToBeUpdated(Standard_Boolean theToIncludeHidden = Standard_False) const;
  //! Marks the presentations of a display mode (all for -1) for computing again.
  void SetToUpdate(Standard_Integer theMode);
  void SetToUpdate() { SetToUpdate(-1); }
  //! Computes again the presentations marked for it; true when some was.
  Standard_Boolean UpdatePresentations(Standard_Boolean theToIncludeHidden = Standard_False);

  // Display settings ---------------------------------------------------------

  Standard_Boolean HasDisplayMode() const { return myDrawer->DisplayMode() != -1; }
  Standard_Integer DisplayMode() const { return myDrawer->DisplayMode(); }
  //! Sets the display mode when the object accepts it.
  void SetDisplayMode(Standard_Integer theMode)
  {
    if (AcceptDisplayMode(theMode))
      myDrawer->SetDisplayMode(theMode);
  }
  void UnsetDisplayMode() { myDrawer->SetDisplayMode(-1); }

  Standard_Boolean HasHilightMode() const { return !myHilightDrawer.IsNull() && myHilightDrawer->DisplayMode() != -1; }
  Standard_Integer HilightMode() const { return myHilightDrawer.IsNull() ? -1 : myHilightDrawer->DisplayMode(); }
  //! Display mode of the highlight (creates the highlight drawers when needed).
  void SetHilightMode(Standard_Integer theMode);
  void UnsetHilightMode();

  Graphic3d_ZLayerId ZLayer() const { return myDrawer->ZLayer(); }
  //! Moves the object and its presentations to a Z-layer.
  virtual void SetZLayer(Graphic3d_ZLayerId theLayerId);

  Standard_Boolean IsMutable() const { return myIsMutable; }
  virtual void SetMutable(Standard_Boolean theIsMutable);

  //! An infinite object is left out when the view is fitted.
  Standard_Boolean IsInfinite() const { return myInfiniteState; }
  void SetInfiniteState(Standard_Boolean theFlag = Standard_True);

  PrsMgr_TypeOfPresentation3d TypeOfPresentation3d() const { return myTypeOfPresentation3d; }

  //! Sets the drawer's setting of isolines on triangulations.
  void SetIsoOnTriangulation(Standard_Boolean theIsEnabled) { myDrawer->SetIsoOnTriangulation(theIsEnabled); }

  // Drawers ------------------------------------------------------------------

  const quorvane::handle<Prs3d_Drawer>& Attributes() const { return myDrawer; }
  virtual void SetAttributes(const quorvane::handle<Prs3d_Drawer>& theDrawer) { myDrawer = theDrawer; }

  //! Drawer of the selection highlight (null: the context's).
  const quorvane::handle<Prs3d_Drawer>& HilightAttributes() const { return myHilightDrawer; }
  virtual void SetHilightAttributes(const quorvane::handle<Prs3d_Drawer>& theDrawer) { myHilightDrawer = theDrawer; }

  //! Drawer of the dynamic (hover) highlight (null: the context's).
  const quorvane::handle<Prs3d_Drawer>& DynamicHilightAttributes() const { return myDynHilightDrawer; }
  virtual void SetDynamicHilightAttributes(const quorvane::handle<Prs3d_Drawer>& theDrawer) { myDynHilightDrawer = theDrawer; }

  virtual void UnsetHilightAttributes()
  {
    myHilightDrawer.Nullify();
    myDynHilightDrawer.Nullify();
  }

  //! Tells the driver that aspects of the drawer changed in place, without computing again.
  void SynchronizeAspects();

  // Colour, material, width, transparency ------------------------------------

  Standard_Boolean HasColor() const { return hasOwnColor; }
  virtual void Color(Quantity_Color& theColor) const { theColor = myDrawer->Color(); }
  virtual void SetColor(const Quantity_Color& theColor);
  virtual void UnsetColor();

  Standard_Boolean HasWidth() const { return myOwnWidth > 0.0f; }
  Standard_Real Width() const { return myOwnWidth; }
  virtual void SetWidth(Standard_Real theWidth) { myOwnWidth = Standard_ShortReal(theWidth); }
  virtual void UnsetWidth() { myOwnWidth = 0.0f; }

  Standard_Boolean HasMaterial() const { return hasOwnMaterial; }
  virtual Graphic3d_NameOfMaterial Material() const;
  virtual void SetMaterial(const Graphic3d_MaterialAspect& theMaterial);
  virtual void UnsetMaterial();

  Standard_Boolean IsTransparent() const { return myDrawer->Transparency() > 0.005f; }
  virtual Standard_Real Transparency() const { return myDrawer->Transparency() <= 0.005f ? 0.0 : myDrawer->Transparency(); }
  virtual void SetTransparency(Standard_Real theValue = 0.6);
  virtual void UnsetTransparency();

  Aspect_TypeOfFacingModel CurrentFacingModel() const { return myCurrentFacingModel; }
  void SetCurrentFacingModel(Aspect_TypeOfFacingModel theModel = Aspect_TOFM_BOTH_SIDE) { myCurrentFacingModel = theModel; }

  // Placement ----------------------------------------------------------------

  const quorvane::handle<Graphic3d_TransformPers>& TransformPersistence() const { return myTransformPersistence; }
  virtual void SetTransformPersistence(const quorvane::handle<Graphic3d_TransformPers>& theTrsfPers);

  //! The object's own transformation (null: identity).
  const quorvane::handle<TopLoc_Datum3D>& LocalTransformationGeom() const { return myLocalTransformation; }
  const gp_Trsf& LocalTransformation() const;
  void SetLocalTransformation(const gp_Trsf& theTrsf) { setLocalTransformation(new TopLoc_Datum3D(theTrsf)); }
  void SetLocalTransformation(const quorvane::handle<TopLoc_Datum3D>& theTrsf) { setLocalTransformation(theTrsf); }
  Standard_Boolean HasTransformation() const { return !myTransformation.IsNull() && myTransformation->Form() != gp_Identity; }

  //! The transformation in the world: the parent's combined transformation times the local one.
  const quorvane::handle<TopLoc_Datum3D>& TransformationGeom() const { return myTransformation; }
  const gp_Trsf& Transformation() const;
  const gp_GTrsf& InversedTransformation() const { return myInvTransformation; }
  const quorvane::handle<TopLoc_Datum3D>& CombinedParentTransformation() const { return myCombinedParentTransform; }

  virtual void ResetTransformation() { setLocalTransformation(quorvane::handle<TopLoc_Datum3D>()); }
  //! Recomputes the combined transformation and passes it on to presentations and children.
  virtual void UpdateTransformation();

  // Clipping -----------------------------------------------------------------

  const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& ClipPlanes() const { return myClipPlanes; }
  virtual void SetClipPlanes(const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& thePlanes);
  virtual void AddClipPlane(const quorvane::handle<Graphic3d_ClipPlane>& thePlane);
  virtual void RemoveClipPlane(const quorvane::handle<Graphic3d_ClipPlane>& thePlane);

  // Hierarchy ----------------------------------------------------------------

  PrsMgr_PresentableObject* Parent() const { return myParent; }
  const PrsMgr_ListOfPresentableObjects& Children() const { return myChildren; }
  //! Makes an object a child (taking it from its previous parent).
  virtual void AddChild(const quorvane::handle<PrsMgr_PresentableObject>& theObject);
  //! The same, keeping the child where it is in the world.
  void AddChildWithCurrentTransformation(const quorvane::handle<PrsMgr_PresentableObject>& theObject);
  virtual void RemoveChild(const quorvane::handle<PrsMgr_PresentableObject>& theObject);
  //! The same, keeping the child where it is in the world.
  void RemoveChildWithRestoreTransformation(const quorvane::handle<PrsMgr_PresentableObject>& theObject);

  //! Bounds of the displayed mode's presentation in world coordinates, with the children.
  virtual void BoundingBox(Bnd_Box& theBndBox);

protected:
  explicit PrsMgr_PresentableObject(PrsMgr_TypeOfPresentation3d theTypeOfPresentation3d = PrsMgr_TOP_AllView);
  ~PrsMgr_PresentableObject() override;

  //! Computes a presentation and gives it the object's placement and planes.
  virtual void Fill(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                    const quorvane::handle<PrsMgr_Presentation>& thePrs,
                    Standard_Integer theMode);

  //! Gives the presentations the object's clipping planes.
  virtual void UpdateClipping();

  void setLocalTransformation(const quorvane::handle<TopLoc_Datum3D>& theTrsf);
  void SetCombinedParentTransform(const quorvane::handle<TopLoc_Datum3D>& theTrsf);

  //! Forgets the presentations of a manager and a mode (all modes for -1).
  void removePresentations(const PrsMgr_PresentationManager* thePrsMgr, Standard_Integer theMode);

private:
  friend class PrsMgr_PresentationManager;

protected:
  PrsMgr_PresentableObject* myParent; //!< not counted: the parent owns its children
  PrsMgr_Presentations myPresentations;
  quorvane::handle<Graphic3d_SequenceOfHClipPlane> myClipPlanes;
  quorvane::handle<Prs3d_Drawer> myDrawer;
  quorvane::handle<Prs3d_Drawer> myHilightDrawer;
  quorvane::handle<Prs3d_Drawer> myDynHilightDrawer;
  quorvane::handle<Graphic3d_TransformPers> myTransformPersistence;
  quorvane::handle<TopLoc_Datum3D> myLocalTransformation;
  quorvane::handle<TopLoc_Datum3D> myTransformation;
  quorvane::handle<TopLoc_Datum3D> myCombinedParentTransform;
  PrsMgr_ListOfPresentableObjects myChildren;
  gp_GTrsf myInvTransformation;
  PrsMgr_TypeOfPresentation3d myTypeOfPresentation3d;
  Aspect_TypeOfFacingModel myCurrentFacingModel;
  Standard_ShortReal myOwnWidth;
  Standard_Boolean hasOwnColor;
  Standard_Boolean hasOwnMaterial;
  Standard_Boolean myInfiniteState;
  Standard_Boolean myIsMutable;
  Standard_Boolean myHasOwnPresentations;
  Standard_Boolean myToPropagateVisualState;
};

#endif
