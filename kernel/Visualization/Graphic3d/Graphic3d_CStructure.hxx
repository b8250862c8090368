#ifndef Graphic3d_CStructure_HeaderFile
#define Graphic3d_CStructure_HeaderFile

#include <Graphic3d_BndBox3d.hxx>
#include <Graphic3d_DisplayPriority.hxx>
#include <Graphic3d_Group.hxx>
#include <Graphic3d_PresentationAttributes.hxx>
#include <Graphic3d_SequenceOfHClipPlane.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Graphic3d_ZLayerId.hxx>
#include <TopLoc_Datum3D.hxx>

class Graphic3d_StructureManager;

//! The driver's side of a structure: everything the driver reads to draw
//! it. A driver derives its own structure from this class (created by
//! Graphic3d_GraphicDriver::CreateStructure) and overrides the hooks that
//! must update data of its own.
class Graphic3d_CStructure : public Standard_Transient
{
  QRV_DEFINE_RTTI(Graphic3d_CStructure, Standard_Transient)
public:
  explicit Graphic3d_CStructure(const quorvane::handle<Graphic3d_StructureManager>& theManager);

  //! Identifier given by the structure manager.
  Standard_Integer Identification() const { return myId; }

  //! The groups to draw: this structure's own, or those of the structure it shadows.
  const Graphic3d_SequenceOfGroup& Groups() const
  {
    return myLinkedStructure.IsNull() ? myGroups : myLinkedStructure->Groups();
  }

  const quorvane::handle<TopLoc_Datum3D>& Transformation() const { return myTrsf; }
  virtual void SetTransformation(const quorvane::handle<TopLoc_Datum3D>& theTrsf) { myTrsf = theTrsf; }

  const quorvane::handle<Graphic3d_TransformPers>& TransformPersistence() const { return myTrsfPers; }
  virtual void SetTransformPersistence(const quorvane::handle<Graphic3d_TransformPers>& theTrsfPers) { myTrsfPers = theTrsfPers; }

  //! Planes clipping this structure (combined with the view's unless they override them).
  const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& ClipPlanes() const { return myClipPlanes; }
  virtual void SetClipPlanes(const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& thePlanes) { myClipPlanes = thePlanes; }

  Graphic3d_ZLayerId ZLayer() const { return myZLayer; }
  virtual void SetZLayer(Graphic3d_ZLayerId theLayerIndex) { myZLayer = theLayerIndex; }

  //! Bounds of the groups in the structure's own coordinates (before its transformation).
  const Graphic3d_BndBox3d& BoundingBox() const
  {
    return myLinkedStructure.IsNull() ? myBndBox : myLinkedStructure->BoundingBox();
  }
  Graphic3d_BndBox3d& ChangeBoundingBox() { return myBndBox; }

  //! Style of the highlight, null when not highlighted.
  const quorvane::handle<Graphic3d_PresentationAttributes>& HighlightStyle() const { return myHighlightStyle; }

  //! Visibility in all views, or only in the view of the given id when one was set.
  Standard_Boolean IsVisible() const { return visible != 0; }
  Standard_Boolean IsVisible(Standard_Integer theViewId) const
  {
    return visible != 0 && (myViewAffinity < 0 || myViewAffinity == theViewId);
  }
  //! Restricts the structure to the view of that id (-1: every view).
  void SetViewAffinity(Standard_Integer theViewId) { myViewAffinity = theViewId; }
  Standard_Integer ViewAffinity() const { return myViewAffinity; }

  // Hooks a driver overrides ------------------------------------------------

  virtual void OnVisibilityChanged() {}
  //! Removes all groups.
  virtual void Clear();
  //! Creates a group for the structure and adds it at the end.
  virtual quorvane::handle<Graphic3d_Group> NewGroup(const quorvane::handle<Graphic3d_Structure>& theStruct);
  //! Removes a group.
  virtual void RemoveGroup(const quorvane::handle<Graphic3d_Group>& theGroup);
  //! Draws the structure highlighted with the style.
  virtual void GraphicHighlight(const quorvane::handle<Graphic3d_PresentationAttributes>& theStyle);
  virtual void GraphicUnhighlight();
  //! A structure drawing the same groups as this one (for highlights in
  //! other layers); the base makes a plain structure linked to this one.
  virtual quorvane::handle<Graphic3d_CStructure> ShadowLink(const quorvane::handle<Graphic3d_StructureManager>& theManager) const;
  //! The structure whose groups this one draws, null for an ordinary one.
  const Graphic3d_CStructure* LinkedStructure() const { return myLinkedStructure.get(); }

public:
  Graphic3d_DisplayPriority Priority;
  Graphic3d_DisplayPriority PreviousPriority;
  Standard_Integer ContainsFacet;     //!< number of groups with filled primitives
  unsigned IsInfinite     : 1;        //!< ignored when fitting the view
  unsigned stick          : 1;        //!< displayed
  unsigned highlight      : 1;        //!< highlighted
  unsigned visible        : 1;        //!< visible
  unsigned IsForHighlight : 1;        //!< drawn only as a highlight
  unsigned IsMutable      : 1;        //!< changes often: kept out of cached scene data
  unsigned Is2dText       : 1;        //!< a screen-space text

protected:
  quorvane::handle<Graphic3d_CStructure> myLinkedStructure;
  Graphic3d_SequenceOfGroup myGroups;
  Graphic3d_BndBox3d myBndBox;
  quorvane::handle<TopLoc_Datum3D> myTrsf;
  quorvane::handle<Graphic3d_TransformPers> myTrsfPers;
  quorvane::handle<Graphic3d_SequenceOfHClipPlane> myClipPlanes;
  quorvane::handle<Graphic3d_PresentationAttributes> myHighlightStyle;
  Graphic3d_ZLayerId myZLayer;
  Standard_Integer myId;
  Standard_Integer myViewAffinity;
};

#endif
