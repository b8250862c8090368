#ifndef Tavrix_PresentationOwner_HeaderFile
#define Tavrix_PresentationOwner_HeaderFile

#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_SelectableObject.hxx>

class Tavrix_Selectable;

//! The owner of a whole PMI object: highlighting it also highlights the
//! object's enabled attachment shapes and owners in their kinds' styles,
//! and its parent PMI object, when the object's type of shape selection
//! allows it for the current drawing (selection or detection).
class Tavrix_PresentationOwner : public SelectMgr_EntityOwner
{
  QRV_DEFINE_RTTI(Tavrix_PresentationOwner, SelectMgr_EntityOwner)
public:
  Tavrix_PresentationOwner(const quorvane::handle<SelectMgr_SelectableObject>& theObject, int thePriority)
  : SelectMgr_EntityOwner(theObject, thePriority)
  {
  }

  Standard_Boolean IsHilighted(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                               const Standard_Integer theMode) const override;
  void HilightWithColor(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                        const quorvane::handle<Prs3d_Drawer>& theStyle, const Standard_Integer theMode) override;
  void Unhilight(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr, const Standard_Integer theMode) override;

private:
  //! The object when its attachments go with it in the current drawing; null otherwise.
  Tavrix_Selectable* attachmentsObject(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr) const;
};

#endif
