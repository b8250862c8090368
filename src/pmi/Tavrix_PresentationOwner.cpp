#include <Tavrix_PresentationOwner.h>

#include <PrsMgr_PresentationManager.hxx>
#include <Tavrix_Selectable.h>

Standard_Boolean Tavrix_PresentationOwner::IsHilighted(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                                       const Standard_Integer theMode) const
{
  return HasSelectable() && thePrsMgr->IsHighlighted(Selectable(), theMode);
}

Tavrix_Selectable* Tavrix_PresentationOwner::attachmentsObject(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr) const
{
  Tavrix_Selectable* anObject = dynamic_cast<Tavrix_Selectable*>(Selectable().get());
  if (anObject == nullptr || anObject->Styles().IsNull())
    return nullptr;
  switch (anObject->TypeOfShapeSelection())
  {
    case Tavrix_TOSS_None: return nullptr;
    case Tavrix_TOSS_Selected: return thePrsMgr->IsImmediateModeOn() ? nullptr : anObject;
    case Tavrix_TOSS_Detected: return thePrsMgr->IsImmediateModeOn() ? anObject : nullptr;
    default: return anObject;
  }
}

namespace
{
  //! Calls theShape for each shape presentation and theOwner for each owner
  //! of the enabled kinds of theObject, when its scope takes attachments along.
  template <typename ShapeVisitor, typename OwnerVisitor>
  void forEachAttachment(const Tavrix_Selectable& theObject, ShapeVisitor theShape, OwnerVisitor theOwner)
  {
    if ((theObject.HilightScope() & 1) == 0)
      return;
    for (Tavrix_Selectable::StyleMap::Iterator anIter(*theObject.Styles()); anIter.More(); anIter.Next())
    {
      const Tavrix_Shapes& aKind = *anIter.Value();
      if (!aKind.myIsEnabled)
        continue;
      for (NCollection_Sequence<quorvane::handle<StdSelect_Shape>>::Iterator aShape(aKind.myShapes); aShape.More();
           aShape.Next())
        theShape(aKind, aShape.Value());
      for (NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>>::Iterator anOwner(aKind.myOwners);
           anOwner.More(); anOwner.Next())
        theOwner(aKind, anOwner.Value());
    }
  }
}

void Tavrix_PresentationOwner::HilightWithColor(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                                const quorvane::handle<Prs3d_Drawer>& theStyle,
                                                const Standard_Integer theMode)
{
  SelectMgr_EntityOwner::HilightWithColor(thePrsMgr, theStyle, theMode);
  Tavrix_Selectable* anObject = attachmentsObject(thePrsMgr);
  if (anObject == nullptr)
    return;
  const int aMode = anObject->ShapeHilightMode();
  forEachAttachment(
    *anObject,
    [&](const Tavrix_Shapes& theKind, const quorvane::handle<StdSelect_Shape>& thePrs) {
      thePrs->SetZLayer(anObject->Attributes()->ZLayer());
      const quorvane::handle<Prs3d_Drawer>& aDrawer = thePrs->Attributes();
      aDrawer->SetLink(theKind.myDrawer);
      aDrawer->SetColor(theKind.myDrawer->Color());
      aDrawer->SetTransparency(theKind.myDrawer->Transparency());
      aDrawer->SetBasicFillAreaAspect(theKind.myDrawer->BasicFillAreaAspect());
      thePrsMgr->Color(thePrs, theKind.myDrawer, aMode, quorvane::handle<PrsMgr_PresentableObject>(),
                       Graphic3d_ZLayerId_Topmost);
    },
    [&](const Tavrix_Shapes& theKind, const quorvane::handle<SelectMgr_EntityOwner>& theOwner) {
      theOwner->HilightWithColor(thePrsMgr, theKind.myDrawer, aMode);
    });
  if ((anObject->HilightScope() & 2) != 0 && anObject->HasParentPMI())
  {
    const quorvane::handle<Tavrix_Selectable>& aParent = anObject->ParentPMI();
    const Graphic3d_ZLayerId aLayer =
      theStyle->ZLayer() == Graphic3d_ZLayerId_UNKNOWN ? anObject->Attributes()->ZLayer() : theStyle->ZLayer();
    thePrsMgr->Color(aParent, theStyle, aParent->HilightAttributes()->DisplayMode(),
                     quorvane::handle<PrsMgr_PresentableObject>(), aLayer);
  }
}

void Tavrix_PresentationOwner::Unhilight(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                         const Standard_Integer theMode)
{
  if (!HasSelectable())
    return;
  SelectMgr_EntityOwner::Unhilight(thePrsMgr, theMode);
  Tavrix_Selectable* anObject = attachmentsObject(thePrsMgr);
  if (anObject == nullptr)
    return;
  forEachAttachment(
    *anObject, [&](const Tavrix_Shapes&, const quorvane::handle<StdSelect_Shape>& thePrs) { thePrsMgr->Unhighlight(thePrs); },
    [&](const Tavrix_Shapes&, const quorvane::handle<SelectMgr_EntityOwner>& theOwner) { theOwner->Unhilight(thePrsMgr, 0); });
  if ((anObject->HilightScope() & 2) != 0 && anObject->HasParentPMI())
    thePrsMgr->Unhighlight(anObject->ParentPMI());
}
