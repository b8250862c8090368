#include <SelectMgr_EntityOwner.hxx>

#include <PrsMgr_PresentationManager.hxx>
#include <Prs3d_Drawer.hxx>
#include <SelectMgr_SelectableObject.hxx>

SelectMgr_EntityOwner::SelectMgr_EntityOwner(const Standard_Integer aPriority)
: mySelectable(nullptr),
  mypriority(aPriority),
  myIsSelected(Standard_False),
  myFromDecomposition(Standard_False)
{
}

SelectMgr_EntityOwner::SelectMgr_EntityOwner(const quorvane::handle<SelectMgr_SelectableObject>& theSelObj,
                                             const Standard_Integer aPriority)
: mySelectable(theSelObj.get()),
  mypriority(aPriority),
  myIsSelected(Standard_False),
  myFromDecomposition(Standard_False)
{
}

SelectMgr_EntityOwner::SelectMgr_EntityOwner(const quorvane::handle<SelectMgr_EntityOwner>& theOwner,
                                             const Standard_Integer aPriority)
: mySelectable(theOwner.IsNull() ? nullptr : theOwner->mySelectable),
  mypriority(aPriority),
  myIsSelected(Standard_False),
  myFromDecomposition(Standard_False)
{
}

SelectMgr_EntityOwner::~SelectMgr_EntityOwner() {}

quorvane::handle<SelectMgr_SelectableObject> SelectMgr_EntityOwner::Selectable() const
{
  return quorvane::handle<SelectMgr_SelectableObject>(mySelectable);
}

void SelectMgr_EntityOwner::SetSelectable(const quorvane::handle<SelectMgr_SelectableObject>& theSelObj)
{
  mySelectable = theSelObj.get();
}

Standard_Boolean SelectMgr_EntityOwner::IsSameSelectable(
  const quorvane::handle<SelectMgr_SelectableObject>& theOther) const
{
  return mySelectable == theOther.get();
}

Standard_Boolean SelectMgr_EntityOwner::IsHilighted(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                                    const Standard_Integer theMode) const
{
  return mySelectable != nullptr && !thePrsMgr.IsNull()
      && thePrsMgr->IsHighlighted(quorvane::handle<PrsMgr_PresentableObject>(mySelectable), theMode);
}

void SelectMgr_EntityOwner::HilightWithColor(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                             const quorvane::handle<Prs3d_Drawer>& theStyle,
                                             const Standard_Integer theMode)
{
  if (mySelectable == nullptr || thePrsMgr.IsNull())
    return;
  if (IsAutoHilight())
  {
    const Graphic3d_ZLayerId aLayer = !theStyle.IsNull() && theStyle->ZLayer() != Graphic3d_ZLayerId_UNKNOWN
                                        ? theStyle->ZLayer()
                                        : mySelectable->ZLayer();
    thePrsMgr->Color(quorvane::handle<PrsMgr_PresentableObject>(mySelectable), theStyle, theMode,
                     quorvane::handle<PrsMgr_PresentableObject>(), aLayer);
    return;
  }
  mySelectable->HilightOwnerWithColor(thePrsMgr, theStyle, this);
}

void SelectMgr_EntityOwner::Unhilight(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                      const Standard_Integer)
{
  if (mySelectable != nullptr && !thePrsMgr.IsNull())
    thePrsMgr->Unhighlight(quorvane::handle<PrsMgr_PresentableObject>(mySelectable));
}

TopLoc_Location SelectMgr_EntityOwner::Location() const
{
  if (mySelectable == nullptr || !mySelectable->HasTransformation())
    return TopLoc_Location();
  return TopLoc_Location(mySelectable->Transformation());
}

Standard_Boolean SelectMgr_EntityOwner::IsAutoHilight() const
{
  return mySelectable == nullptr || mySelectable->IsAutoHilight();
}
