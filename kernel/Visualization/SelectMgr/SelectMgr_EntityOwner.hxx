#ifndef SelectMgr_EntityOwner_HeaderFile
#define SelectMgr_EntityOwner_HeaderFile

#include <Aspect_VKeyFlags.hxx>
#include <Graphic3d_Vec2.hxx>
#include <Graphic3d_ZLayerId.hxx>
#include <Standard_Transient.hxx>
#include <TopLoc_Location.hxx>

class PrsMgr_PresentationManager;
class Prs3d_Drawer;
class SelectMgr_SelectableObject;

//! What a pick selects: the owner of sensitive entities. It knows its
//! selectable object (not counted: the object owns its selections, whose
//! entities own the owner), a selection priority that breaks ties between
//! hits at the same depth, and whether it is selected. Subclasses give it a
//! meaning (a sub-shape, a document node) and their own highlighting.
class SelectMgr_EntityOwner : public Standard_Transient
{
public:
  //! Owner of no object yet.
  Standard_EXPORT explicit SelectMgr_EntityOwner(const Standard_Integer aPriority = 0);
  //! Owner of theSelObj.
  Standard_EXPORT SelectMgr_EntityOwner(const quorvane::handle<SelectMgr_SelectableObject>& theSelObj,
                                        const Standard_Integer aPriority = 0);
  //! Owner of the same object as theOwner, with another priority.
  Standard_EXPORT SelectMgr_EntityOwner(const quorvane::handle<SelectMgr_EntityOwner>& theOwner,
                                        const Standard_Integer aPriority = 0);

  Standard_EXPORT ~SelectMgr_EntityOwner() override;

  //! Higher priorities win among hits at the same depth.
  Standard_Integer Priority() const { return mypriority; }
  void SetPriority(const Standard_Integer thePriority) { mypriority = thePriority; }

  Standard_Boolean HasSelectable() const { return mySelectable != nullptr; }
  //! The selectable object (null when none).
  Standard_EXPORT virtual quorvane::handle<SelectMgr_SelectableObject> Selectable() const;
  Standard_EXPORT virtual void SetSelectable(const quorvane::handle<SelectMgr_SelectableObject>& theSelObj);

  //! True when this owner's object is theOther.
  Standard_EXPORT Standard_Boolean IsSameSelectable(const quorvane::handle<SelectMgr_SelectableObject>& theOther) const;

  //! Called by the interactive context on a click on the owner; true when
  //! the click was handled (and the selection should not change).
  virtual Standard_Boolean HandleMouseClick(const Graphic3d_Vec2i& thePoint, Aspect_VKeyMouse theButton,
                                            Aspect_VKeyFlags theModifiers, bool theIsDoubleClick)
  {
    (void)thePoint;
    (void)theButton;
    (void)theModifiers;
    (void)theIsDoubleClick;
    return Standard_False;
  }

  //! Whether the presentation manager shows the object highlighted in theMode.
  Standard_EXPORT virtual Standard_Boolean IsHilighted(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                                       const Standard_Integer theMode = 0) const;

  //! Highlights the owner with theStyle: an auto-highlighted object is
  //! coloured as a whole by the manager (in the style's Z-layer, else the
  //! object's); otherwise the object draws the owner itself
  //! (SelectMgr_SelectableObject::HilightOwnerWithColor).
  Standard_EXPORT virtual void HilightWithColor(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                                const quorvane::handle<Prs3d_Drawer>& theStyle,
                                                const Standard_Integer theMode = 0);

  //! Removes the highlighting of the object.
  Standard_EXPORT virtual void Unhilight(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                         const Standard_Integer theMode = 0);

  //! Drops what the owner drew for itself; nothing by default.
  virtual void Clear(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr, const Standard_Integer theMode = 0)
  {
    (void)thePrsMgr;
    (void)theMode;
  }

  //! Whether the owner carries a location of its own (a sub-shape's).
  virtual Standard_Boolean HasLocation() const { return Standard_False; }
  //! Location of the owner: the object's transformation by default.
  Standard_EXPORT virtual TopLoc_Location Location() const;
  virtual void SetLocation(const TopLoc_Location& theLocation) { (void)theLocation; }

  Standard_Boolean IsSelected() const { return myIsSelected; }
  virtual void SetSelected(const Standard_Boolean theIsSelected) { myIsSelected = theIsSelected; }

  //! Highlighting is done by the presentation manager on the whole object
  //! unless the object says otherwise.
  Standard_EXPORT virtual Standard_Boolean IsAutoHilight() const;

  //! True when the owner must be highlighted even when already highlighted.
  virtual Standard_Boolean IsForcedHilight() const { return Standard_False; }

  //! Z-layer for the owner's own highlight presentations; nothing by default.
  virtual void SetZLayer(const Graphic3d_ZLayerId theLayerId) { (void)theLayerId; }

  //! True for owners made by decomposing a shape into sub-shapes.
  Standard_Boolean ComesFromDecomposition() const { return myFromDecomposition; }
  void SetComesFromDecomposition(const Standard_Boolean theIsFromDecomposition)
  {
    myFromDecomposition = theIsFromDecomposition;
  }

protected:
  SelectMgr_SelectableObject* mySelectable;
  Standard_Integer mypriority;
  Standard_Boolean myIsSelected;
  Standard_Boolean myFromDecomposition;

public:
  QRV_DEFINE_RTTI(SelectMgr_EntityOwner, Standard_Transient)
};

#endif
