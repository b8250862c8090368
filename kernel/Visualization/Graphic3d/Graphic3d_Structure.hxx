#ifndef Graphic3d_Structure_HeaderFile
#define Graphic3d_Structure_HeaderFile

#include <Bnd_Box.hxx>
#include <Graphic3d_CStructure.hxx>
#include <Graphic3d_StructureManager.hxx>
#include <gp_Trsf.hxx>

//! A displayable set of groups of primitives with its placement
//! (transformation, transform persistence), its Z-layer and display
//! priority, its clipping planes and its highlight. Displaying, erasing and
//! highlighting go through the structure manager to every view.
class Graphic3d_Structure : public Standard_Transient
{
  QRV_DEFINE_RTTI(Graphic3d_Structure, Standard_Transient)
public:
  //! A structure of the manager; with theLinkPrs it draws the groups of
  //! that structure instead of groups of its own (a shadow).
  Graphic3d_Structure(const quorvane::handle<Graphic3d_StructureManager>& theManager,
                      const quorvane::handle<Graphic3d_Structure>& theLinkPrs = quorvane::handle<Graphic3d_Structure>());
  ~Graphic3d_Structure() override;

  //! Removes every group (and, with destruction, forgets them for good).
  virtual void Clear(Standard_Boolean theWithDestruction = Standard_True);

  //! Shows the structure in the views of its manager.
  virtual void Display();
  Standard_Boolean IsDisplayed() const { return !myCStructure.IsNull() && myCStructure->stick != 0; }
  //! Takes the structure out of the views.
  virtual void Erase();

  //! Highlights with the style (drawn by the driver over or instead of the normal drawing).
  virtual void Highlight(const quorvane::handle<Graphic3d_PresentationAttributes>& theStyle,
                         Standard_Boolean theToUpdateMgr = Standard_True);
  virtual void UnHighlight();
  Standard_Boolean IsHighlighted() const { return !myCStructure.IsNull() && myCStructure->highlight != 0; }
  const quorvane::handle<Graphic3d_PresentationAttributes>& HighlightStyle() const { return myCStructure->HighlightStyle(); }

  virtual void SetVisible(Standard_Boolean theValue);
  Standard_Boolean IsVisible() const { return !myCStructure.IsNull() && myCStructure->visible != 0; }

  //! Drawing order inside the Z-layer.
  void SetDisplayPriority(Graphic3d_DisplayPriority thePriority);
  void SetDisplayPriority(Standard_Integer thePriority) { SetDisplayPriority(Graphic3d_DisplayPriority(thePriority)); }
  //! Back to the priority before the last change.
  void ResetDisplayPriority();
  Graphic3d_DisplayPriority DisplayPriority() const { return myCStructure->Priority; }

  virtual void SetZLayer(Graphic3d_ZLayerId theLayerId);
  Graphic3d_ZLayerId GetZLayer() const { return myCStructure->ZLayer(); }

  void SetClipPlanes(const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& thePlanes);
  const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& ClipPlanes() const { return myCStructure->ClipPlanes(); }

  //! Placement of the structure in the world (null: identity).
  virtual void SetTransformation(const quorvane::handle<TopLoc_Datum3D>& theTrsf);
  void SetTransformation(const gp_Trsf& theTrsf);
  const quorvane::handle<TopLoc_Datum3D>& Transformation() const { return myCStructure->Transformation(); }

  virtual void SetTransformPersistence(const quorvane::handle<Graphic3d_TransformPers>& theTrsfPers);
  const quorvane::handle<Graphic3d_TransformPers>& TransformPersistence() const { return myCStructure->TransformPersistence(); }

  //! An infinite structure is left out when the view is fitted.
  void SetInfiniteState(Standard_Boolean theToSet);
  Standard_Boolean IsInfinite() const { return IsDeleted() || myCStructure->IsInfinite != 0; }

  void SetMutable(Standard_Boolean theIsMutable);
  Standard_Boolean IsMutable() const { return myCStructure->IsMutable != 0; }

  void SetIsForHighlight(Standard_Boolean theIsForHighlight) { myCStructure->IsForHighlight = theIsForHighlight ? 1 : 0; }

  //! Bounds in world coordinates (transformation applied, transform
  //! persistence not). An infinite structure gives a whole box unless
  //! theToIgnoreInfiniteFlag is set; a structure without bounds a void box.
  Bnd_Box MinMaxValues(Standard_Boolean theToIgnoreInfiniteFlag = Standard_False) const;
  //! Bounds of the groups in the structure's own coordinates.
  const Graphic3d_BndBox3d& BoundingBox() const { return myCStructure->BoundingBox(); }
  //! Recomputes the bounds from the groups.
  void CalculateBoundBox();

  //! A new group at the end.
  quorvane::handle<Graphic3d_Group> NewGroup();
  //! The last group, or a new one when there is none.
  quorvane::handle<Graphic3d_Group> CurrentGroup();
  const Graphic3d_SequenceOfGroup& Groups() const { return myCStructure->Groups(); }
  Standard_Integer NumberOfGroups() const { return myCStructure->Groups().Length(); }

  //! True when some group holds filled primitives.
  Standard_Boolean ContainsFacet() const { return !IsDeleted() && myCStructure->ContainsFacet > 0; }
  //! True when no group holds anything.
  Standard_Boolean IsEmpty() const;
  //! True after Remove.
  Standard_Boolean IsDeleted() const { return myCStructure.IsNull(); }
  //! Erases the structure and drops its groups; it cannot be used afterwards.
  virtual void Remove();

  Standard_Integer Identification() const { return myCStructure->Identification(); }
  const quorvane::handle<Graphic3d_CStructure>& CStructure() const { return myCStructure; }
  const quorvane::handle<Graphic3d_StructureManager>& StructureManager() const { return myStructureManager; }

  //! Counts groups with filled primitives (called by the groups).
  void GroupsWithFacet(Standard_Integer theDelta);

  //! Tells the views that the structure changed and must be drawn again.
  void Update(Standard_Boolean theUpdateLayer = Standard_False) const;

private:
  friend class Graphic3d_Group;
  void removeGroup(const Graphic3d_Group* theGroup);
  void extendBounds(const Graphic3d_BndBox4f& theGroupBox) const;

protected:
  // The manager knows its displayed structures by address only, so this
  // counted reference makes no cycle; a structure leaves the manager when
  // it is erased or destroyed.
  quorvane::handle<Graphic3d_StructureManager> myStructureManager;
  quorvane::handle<Graphic3d_CStructure> myCStructure;
};

#endif
