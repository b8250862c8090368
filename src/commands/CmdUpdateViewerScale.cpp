#include "CmdUpdateViewerScale.h"

#include "CmdAppItem.h"

#include <QmlContextFinder.h>
#include <ScaleController.h>
#include <VelkViewer.h>

#include <QMutexLocker>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

int CmdUpdateViewerScale::perform()
{
  if (App() == nullptr)
    return 0;
  QQuickItem* anItem = App()->ItemQuick();
  QQuickWindow* aWindow = anItem != nullptr ? anItem->window() : nullptr;
  ScaleController* aScale = findContextObject<ScaleController>(anItem, ScaleController::THE_PROPERTY_NAME);
  VelkViewer* aViewer = App()->ItemViewer();

  bool isChanged = false;
  double aRatio = aViewer != nullptr ? aViewer->DisplayScale() : 1.0;
  if (aScale != nullptr)
  {
    isChanged = aScale->initRatio(aWindow != nullptr ? aWindow->screen() : nullptr);
    aRatio = aScale->scaleRatio();
    if (isChanged)
    {
      // published again so that QML bindings on the controller are read anew
      qmlEngine(anItem)->rootContext()->setContextProperty(ScaleController::THE_PROPERTY_NAME, aScale);
    }
  }
  if (aViewer == nullptr)
    return 0;
  aViewer->SetDisplayScale(aRatio);

  QMutexLocker aLock(&App()->ItemMutex());
  const quorvane::handle<VelkContext>& aCtx = aViewer->Context();
  if (aCtx.IsNull())
    return 0;
  const double aPixelRatio = aWindow != nullptr ? aWindow->devicePixelRatio() : 1.0;
  aCtx->SetPixelTolerance(int(aRatio / aPixelRatio * 6.0));
  const unsigned aResolution = unsigned(aRatio * 96.0 + 0.5);
  aViewer->DefaultStyle()->ChangeRenderingParams().Resolution = aResolution;
  if (!aViewer->View().IsNull())
    aViewer->View()->ChangeRenderingParams().Resolution = aResolution;
  if (!aViewer->Viewer().IsNull())
  {
    Graphic3d_RenderingParams aParams = aViewer->Viewer()->DefaultRenderingParams();
    aParams.Resolution = aResolution;
    aViewer->Viewer()->SetDefaultRenderingParams(aParams);
  }
  if (isChanged)
  {
    aCtx->UpdateAspects();
    App()->invalidateView();
  }
  return 0;
}
