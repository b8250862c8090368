#include "CmdNavModeAction.h"

#include "CmdAppItem.h"

#include <CafShapeOwner.h>
#include <VelkViewer.h>

#include <QMutexLocker>

#include <vector>

// The navigation options have no option pages in this build: the command
// applies what their change handlers would (projection, navigation mode,
// rotation centre) to the viewer directly.

int CmdNavModeAction::perform()
{
  VelkViewer* aViewer = App() != nullptr ? App()->ItemViewer() : nullptr;
  if (aViewer == nullptr || aViewer->View().IsNull())
    return 1;
  switch (myMode)
  {
    case NavigationMode_FirstPerson:
    case NavigationMode_Flight:
    case NavigationMode_OrbitActive:
    case NavigationMode_OrbitPicked:
    case NavigationMode_Ortho:
    {
      const bool isOrtho = myMode == NavigationMode_Ortho;
      if (aViewer->IsOrthographic() != isOrtho)
      {
        QMutexLocker aLock(&App()->ItemMutex());
        aViewer->SetOrthographic(isOrtho);
      }
      aViewer->SetNavigationMode(myMode == NavigationMode_FirstPerson ? AIS_NavigationMode_FirstPersonWalk
                                 : myMode == NavigationMode_Flight    ? AIS_NavigationMode_FirstPersonFlight
                                                                      : AIS_NavigationMode_Orbit);
      aViewer->SetRotationMode(myMode == NavigationMode_OrbitPicked ? AIS_RotationMode_PickLast
                                                                    : AIS_RotationMode_BndBoxActive);
      App()->invalidateView();
      return 0;
    }
    case NavigationMode_Dynamics:
    {
      if (aViewer->NavigationMode() == AIS_NavigationMode_FirstPersonWalk)
      {
        aViewer->SetNavigationMode(AIS_NavigationMode_FirstPersonFlight);
        return 0;
      }
      QMutexLocker aLock(&App()->ItemMutex());
      const quorvane::handle<VelkContext>& aCtx = aViewer->Context();
      if (!aCtx.IsNull())
        aCtx->SetEnableDynamics(!aCtx->IsDynamicsEnabled());
      App()->invalidateView();
      return 0;
    }
    case NavigationMode_DynamicObject:
    {
      QMutexLocker aLock(&App()->ItemMutex());
      const quorvane::handle<VelkContext>& aCtx = aViewer->Context();
      if (aCtx.IsNull())
        return 1;
      std::vector<quorvane::handle<CafShapeOwner>> anOwners;
      for (aCtx->InitSelected(); aCtx->MoreSelected(); aCtx->NextSelected())
      {
        const quorvane::handle<CafShapeOwner> anOwner = quorvane::handle<CafShapeOwner>::DownCast(aCtx->SelectedOwner());
        if (!anOwner.IsNull() && !anOwner->Label().IsNull())
          anOwners.push_back(anOwner);
      }
      if (anOwners.empty())
        return 1;
      bool aTarget = false;
      for (const quorvane::handle<CafShapeOwner>& anOwner : anOwners)
        aTarget = aTarget || !anOwner->Label()->Style.IsDynamic;
      for (const quorvane::handle<CafShapeOwner>& anOwner : anOwners)
      {
        if (anOwner->Label()->Style.IsDynamic == aTarget)
          continue;
        anOwner->Label()->Style.IsDynamic = aTarget;
        anOwner->SetDynamic(aTarget);
        anOwner->SetCollisionShape(quorvane::handle<VelkDynamicsCollisionShape>());
        aCtx->EntityDisplay(anOwner);
      }
      if (aTarget)
        aCtx->SetEnableDynamics(true);
      aCtx->PendingUpdatePerform();
      App()->invalidateView();
      return 0;
    }
  }
  return 1;
}
