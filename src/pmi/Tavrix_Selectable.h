#ifndef Tavrix_Selectable_HeaderFile
#define Tavrix_Selectable_HeaderFile

#include <AIS_InteractiveObject.hxx>
#include <NCollection_DataMap.hxx>
#include <NCollection_Map.hxx>
#include <NCollection_Shared.hxx>
#include <Tavrix_Shapes.h>
#include <Tavrix_TypeOfShapeSelection.h>
#include <Tavrix_TypeOfShapes.h>

//! The interactive object every viewer PMI object is: a name, an optional
//! parent PMI object, and per kind of attachment shapes their style, shapes
//! and owners, highlighted with the object by its owner
//! (Tavrix_PresentationOwner). Selection highlights in gray 80 in the
//! object's layer, detection in cyan in the top layer.
class Tavrix_Selectable : public AIS_InteractiveObject
{
  QRV_DEFINE_RTTI(Tavrix_Selectable, AIS_InteractiveObject)
public:
  typedef NCollection_Shared<NCollection_DataMap<Tavrix_TypeOfShapes, quorvane::handle<Tavrix_Shapes>>> StyleMap;

  //! Kind 0 enabled, selection highlight only.
  explicit Tavrix_Selectable(const TCollection_AsciiString& theName);

  Standard_Boolean AcceptDisplayMode(const Standard_Integer) const override { return Standard_True; }
  void SetAttributes(const quorvane::handle<Prs3d_Drawer>& theDrawer) override { myDrawer = theDrawer; }
  void ComputeSelection(const quorvane::handle<SelectMgr_Selection>&, const Standard_Integer) override {}
  quorvane::handle<SelectMgr_EntityOwner> GlobalSelOwner() const override { return myGlobalOwner; }
  //! The owner of the whole object, made now when no selection was computed yet:
  //! another PMI object holds it to highlight this one with itself.
  const quorvane::handle<SelectMgr_EntityOwner>& WholeOwner() { return globalOwner(); }

  //! Forgets this object in its parent and its parent in the objects under it.
  ~Tavrix_Selectable() override;

  virtual bool HasParentPMI() const { return myParentPMI != nullptr; }
  //! The parent is not counted: it is the parent that keeps the objects
  //! hung under it (a note under a dimension), and when it goes, they lose it.
  virtual void SetParentPMI(const quorvane::handle<Tavrix_Selectable>& theParent);
  //! A null owner changes nothing.
  virtual void AddForSelection(Tavrix_TypeOfShapes theKind, const quorvane::handle<SelectMgr_EntityOwner>& theOwner);
  //! The shape as a presentation drawn with the selection style.
  virtual void AddForSelection(Tavrix_TypeOfShapes theKind, const TopoDS_Shape& theShape);
  virtual void AddForSelection(Tavrix_TypeOfShapes theKind, const quorvane::handle<StdSelect_Shape>& theShape);

  const TCollection_AsciiString& Name() const { return myName; }
  void SetName(const TCollection_AsciiString& theName) { myName = theName; }
  quorvane::handle<Tavrix_Selectable> ParentPMI() const { return quorvane::handle<Tavrix_Selectable>(myParentPMI); }
  //! Standard_NoSuchObject for a kind that has none.
  const NCollection_Sequence<quorvane::handle<StdSelect_Shape>>& AttachmentShapes(Tavrix_TypeOfShapes theKind) const;
  const NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>>& AttachmentShapeOwners(Tavrix_TypeOfShapes theKind) const;
  //! Forgets every kind, styles included.
  void ResetAttachmentShapes() { myStyles->Clear(); }
  void SetTypeOfShapeSelection(const Tavrix_TypeOfShapeSelection& theType) { myTypeOfShapeSelection = theType; }
  Tavrix_TypeOfShapeSelection TypeOfShapeSelection() const { return myTypeOfShapeSelection; }
  void SetShapeSelectionEnabled(Tavrix_TypeOfShapes theKind, bool theIsEnabled) { shapes(theKind)->myIsEnabled = theIsEnabled; }
  //! Every kind.
  void SetShapeSelectionEnabled(bool theIsEnabled);
  //! The datums' kinds.
  void SetDatumSelectionEnabled(bool theIsEnabled);
  //! The width of the five line aspects of every kind; Standard_OutOfRange
  //! "Bad value for EdgeLineWidth", nothing changed, for a width not above 0.
  void SetShapeLineWidth(double theWidth);
  void SetShapeSelectionColor(const Quantity_Color& theColor, Tavrix_TypeOfShapes theKind);
  bool ShapeSelectionColor(Quantity_Color& theColor, Tavrix_TypeOfShapes theKind) const;
  void SetShapeStyle(Tavrix_TypeOfShapes theKind, const quorvane::handle<Prs3d_Drawer>& theDrawer);
  bool ShapeStyle(Tavrix_TypeOfShapes theKind, quorvane::handle<Prs3d_Drawer>& theDrawer) const;
  void SetShapeHilightMode(int theMode) { myShapeHilightMode = theMode; }
  int ShapeHilightMode() const { return myShapeHilightMode; }
  //! Bit 1: attachment shapes and owners are highlighted with the object; bit 2: the parent too.
  int HilightScope() const { return 3; }
  const quorvane::handle<StyleMap>& Styles() const { return myStyles; }

protected:
  //! The owner of the whole object (priority 6), made on first use.
  const quorvane::handle<SelectMgr_EntityOwner>& globalOwner();
  //! The kind's style, made (not enabled) when it has none.
  const quorvane::handle<Tavrix_Shapes>& shapes(Tavrix_TypeOfShapes theKind);

protected:
  TCollection_AsciiString myName;
  quorvane::handle<StyleMap> myStyles;
  Tavrix_TypeOfShapeSelection myTypeOfShapeSelection = Tavrix_TOSS_Selected;
  int myShapeHilightMode = 0;
  quorvane::handle<SelectMgr_EntityOwner> myGlobalOwner;
  Tavrix_Selectable* myParentPMI = nullptr;
  //! The objects whose parent this is.
  NCollection_Map<Tavrix_Selectable*> myChildrenPMI;
};

#endif
