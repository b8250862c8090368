#include <AIS_ManipulatorOwner.hxx>

#include <PrsMgr_PresentationManager.hxx>
#include <SelectMgr_SelectableObject.hxx>

void AIS_ManipulatorOwner::HilightWithColor(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                            const quorvane::handle<Prs3d_Drawer>& theStyle,
                                            const Standard_Integer theMode)
{
  (void)theMode;
  const quorvane::handle<SelectMgr_SelectableObject> anObj = Selectable();
  if (!anObj.IsNull())
    anObj->HilightOwnerWithColor(thePrsMgr, theStyle, this);
}

Standard_Boolean AIS_ManipulatorOwner::IsHilighted(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                                   const Standard_Integer theMode) const
{
  const quorvane::handle<SelectMgr_SelectableObject> anObj = Selectable();
  return !anObj.IsNull() && thePrsMgr->IsHighlighted(anObj, theMode);
}

void AIS_ManipulatorOwner::Unhilight(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                                     const Standard_Integer theMode)
{
  (void)theMode;
  const quorvane::handle<SelectMgr_SelectableObject> anObj = Selectable();
  if (!anObj.IsNull())
    thePrsMgr->Unhighlight(anObj);
}
