#include "CmdNavModeAction.h"

#include "CmdAppItem.h"

#include <CafShapeOwner.h>
#include <OptionListModelGeneral.h>
#include <OptionListModelVisualization.h>
#include <VelkViewer.h>

#include <QMutexLocker>

#include <vector>

namespace
{
  //! "navigateMode" of the visualization page: 0 orbit, 1 flight, 2 walk.
  int navigateModeOf(CmdNavModeAction::NavigationMode theMode)
  {
    return theMode == CmdNavModeAction::NavigationMode_FirstPerson ? 2
         : theMode == CmdNavModeAction::NavigationMode_Flight      ? 1
                                                                   : 0;
  }

  //! Applies what the pages' change handlers would, for an item without option pages.
  void applyToViewer(CmdAppItem& theApp, VelkViewer& theViewer, CmdNavModeAction::NavigationMode theMode)
  {
    const bool isOrtho = theMode == CmdNavModeAction::NavigationMode_Ortho;
    if (theViewer.IsOrthographic() != isOrtho)
    {
      QMutexLocker aLock(&theApp.ItemMutex());
      theViewer.SetOrthographic(isOrtho);
    }
    const int aNavigate = navigateModeOf(theMode);
    theViewer.SetNavigationMode(aNavigate == 2 ? AIS_NavigationMode_FirstPersonWalk
                                : aNavigate == 1 ? AIS_NavigationMode_FirstPersonFlight
                                                 : AIS_NavigationMode_Orbit);
    theViewer.SetRotationMode(theMode == CmdNavModeAction::NavigationMode_OrbitPicked ? AIS_RotationMode_PickLast
                                                                                        : AIS_RotationMode_BndBoxActive);
    theApp.invalidateView();
  }
} // namespace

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
      // the options hold the mode (stored with the settings, shown on the
      // pages); their change handlers apply it
      OptionListModelVisualization* aVis = OptionListModelVisualization::getInstance(App()->ItemQuick());
      OptionListModelGeneral* aGeneral = OptionListModelGeneral::getInstance(App()->ItemQuick());
      if (aVis == nullptr || aGeneral == nullptr)
      {
        applyToViewer(*App(), *aViewer, myMode);
        return 0;
      }
      aVis->setOptionValue(QString("isPerspective"), myMode != NavigationMode_Ortho);
      aVis->setOptionValue(QString("navigateMode"), navigateModeOf(myMode));
      aGeneral->setOptionValue(QString("rotateMode"), myMode == NavigationMode_OrbitPicked ? 1 : 0);
      return 0;
    }
    case NavigationMode_Dynamics:
    {
      if (aViewer->NavigationMode() == AIS_NavigationMode_FirstPersonWalk)
      {
        if (OptionListModelVisualization* aVis = OptionListModelVisualization::getInstance(App()->ItemQuick()))
          aVis->setOptionValue(QString("navigateMode"), navigateModeOf(NavigationMode_Flight));
        else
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
