#include "ManipulatorPrs.h"

#include <CafShapeOwner.h>
#include <VelkContext.h>
#include <ZelDocument.h>

#include <Standard_NotImplemented.hxx>

ManipulatorPrs::ManipulatorPrs()
: mySize(100),
  myToFitOwners(false)
{
  throw Standard_NotImplemented("ManipulatorPrs::ManipulatorPrs");
}

ManipulatorPrs::~ManipulatorPrs() {}

void ManipulatorPrs::Update(double theScale)
{
  throw Standard_NotImplemented("ManipulatorPrs::Update");
}

void ManipulatorPrs::Attach(const quorvane::handle<ZelDocument>& theDoc,
                            const quorvane::handle<VelkContext>& theCtx,
                            bool theToFitOwners)
{
  throw Standard_NotImplemented("ManipulatorPrs::Attach");
}

void ManipulatorPrs::Attach(const quorvane::handle<ZelDocument>& theDoc,
                            const quorvane::handle<VelkContext>& theCtx,
                            const NCollection_Sequence<quorvane::handle<CafShapeOwner>>& theOwners,
                            const quorvane::handle<TCollection_HAsciiString>& thePathId,
                            bool theToFitOwners)
{
  throw Standard_NotImplemented("ManipulatorPrs::Attach");
}

void ManipulatorPrs::Detach(const quorvane::handle<ZelDocument>& theDoc,
                            const quorvane::handle<VelkContext>& theCtx)
{
  throw Standard_NotImplemented("ManipulatorPrs::Detach");
}

void ManipulatorPrs::DragObject(const quorvane::handle<ZelDocument>& theDoc,
                                const quorvane::handle<VelkContext>& theCtx,
                                const quorvane::handle<V3d_View>& theView,
                                const quorvane::handle<AIS_InteractiveObject>& theDragged,
                                const NCollection_Vec2<int>& theFrom,
                                const NCollection_Vec2<int>& theTo,
                                AIS_DragAction theAction)
{
  throw Standard_NotImplemented("ManipulatorPrs::DragObject");
}

quorvane::handle<SelectMgr_EntityOwner> ManipulatorPrs::GlobalSelOwner() const
{
  throw Standard_NotImplemented("ManipulatorPrs::GlobalSelOwner");
}

void ManipulatorPrs::Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                             const quorvane::handle<Prs3d_Presentation>& thePrs,
                             const Standard_Integer theMode)
{
  throw Standard_NotImplemented("ManipulatorPrs::Compute");
}

void ManipulatorPrs::updateLocation(const quorvane::handle<ZelDocument>& theDoc,
                                    const quorvane::handle<TCollection_HAsciiString>& thePathId,
                                    const TopLoc_Location& theTrsf)
{
  throw Standard_NotImplemented("ManipulatorPrs::updateLocation");
}
