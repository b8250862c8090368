#include "CmdApplyOption.h"

#include <CmdAppItem.h>
#include <DisplayModel.h>
#include <FilePropertiesModel.h>
#include <LangController.h>
#include <MsgPrinter.h>
#include <OptionListModel.h>
#include <PersistentSettings.h>
#include <TreeModel.h>
#include <VelkViewer.h>
#include <ZelDocument.h>

#include <Graphic3d_ZLayerId.hxx>

#include <QMutexLocker>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>

namespace
{
  //! A percentage as a ratio; 1 % and less give 0.01 so that the motion never stops.
  float accelerationRatio(int thePercent)
  {
    return thePercent <= 1 ? 0.01f : 0.01f * float(thePercent);
  }

  //! Default animation length in seconds by "animDelay1" index; 0 outside the list.
  float animationDuration(int theIndex)
  {
    static const float THE_DURATIONS[] = {0.0f, 0.05f, 0.1f, 0.2f, 0.5f, 1.0f};
    return theIndex >= 0 && theIndex < 6 ? THE_DURATIONS[theIndex] : 0.0f;
  }

  //! The frame time of a frame rate, up to the next whole millisecond; 0 for no limit.
  float chartTimeLimit(int theFramesPerSecond)
  {
    return theFramesPerSecond <= 0 ? 0.0f : float(std::ceil(1000.0 / theFramesPerSecond) * 0.001);
  }

  //! Highlight display mode: 1 keeps the object's own mode, anything else wireframe.
  int highlightMode(int theValue)
  {
    return theValue == 1 ? -1 : 0;
  }

  //! The collected-counters bit of a counter switch; 0 for other ids.
  int counterBit(const QString& theId)
  {
    static const std::pair<const char*, int> THE_BITS[] = {
      {"osdPerfFps", Graphic3d_RenderingParams::PerfCounters_FrameRate},
      {"osdPerfCpu", Graphic3d_RenderingParams::PerfCounters_CPU},
      {"osdPerfLayers", Graphic3d_RenderingParams::PerfCounters_Layers},
      {"osdPerfStructs", Graphic3d_RenderingParams::PerfCounters_Structures},
      {"osdPerfGroups", Graphic3d_RenderingParams::PerfCounters_Groups},
      {"osdPerfArrays", Graphic3d_RenderingParams::PerfCounters_GroupArrays},
      {"osdPerfTris", Graphic3d_RenderingParams::PerfCounters_Triangles},
      {"osdPerfPnts", Graphic3d_RenderingParams::PerfCounters_Points},
      {"osdPerfMem", Graphic3d_RenderingParams::PerfCounters_EstimMem},
      {"osdPerfFrameTime", Graphic3d_RenderingParams::PerfCounters_FrameTime},
      {"osdPerfFrameTimeMax", Graphic3d_RenderingParams::PerfCounters_FrameTimeMax},
    };
    for (const auto& aBit : THE_BITS)
    {
      if (theId == QLatin1String(aBit.first))
      {
        return aBit.second;
      }
    }
    return 0;
  }

  //! A statistics setting of the default style, which the render thread copies
  //! into the view before every frame: stored under the item's lock when it
  //! changes, with a redraw when the view draws another value and statistics
  //! are shown (or theIsShowFlag: the value is whether they are).
  template <class T>
  void setStatistic(CmdAppItem& theApp, VelkViewer& theViewer, T Graphic3d_RenderingParams::*theField, T theValue,
                    bool theIsShowFlag = false)
  {
    Graphic3d_RenderingParams& aStats = theViewer.DefaultStyle()->ChangeRenderingParams();
    if (aStats.*theField == theValue)
    {
      return;
    }
    QMutexLocker aLock(&theApp.ItemMutex());
    aStats.*theField = theValue;
    if ((aStats.ToShowStats || theIsShowFlag) && !theViewer.View().IsNull() && theViewer.View()->RenderingParams().*theField != theValue)
    {
      theApp.invalidateView();
    }
  }

  //! The options pages published beside the settings re-read their texts.
  void retranslatePages(QQuickItem* theItem)
  {
    PersistentSettings* aSettings = PersistentSettings::getInstance(theItem);
    if (aSettings == nullptr)
    {
      return;
    }
    for (QObject* aChild : aSettings->children())
    {
      if (OptionListModel* aPage = qobject_cast<OptionListModel*>(aChild))
      {
        aPage->updateTranslation();
      }
    }
  }
}

void CmdApplyOption::onGeneralOptionChanged()
{
  CmdAppItem* anApp = App();
  QQuickItem* anItem = anApp->ItemQuick();
  const QString& anId = myOptionId;

  // rows that need no viewer
  if (anId == QLatin1String("langEnum"))
  {
    LangController* aLang = LangController::getInstance(anItem);
    if (aLang == nullptr)
    {
      return;
    }
    aLang->setLanguage(myValue.toInt(), true);
    retranslatePages(anItem);
    if (DisplayModel* aDisplay = anApp->ItemDisplayModel())
    {
      aDisplay->updateTranslation();
    }
    if (FilePropertiesModel* aProps = FilePropertiesModel::getInstance(anItem))
    {
      aProps->updateTranslation();
    }
    anApp->updateAisTranslations();
    return;
  }
  if (anId == QLatin1String("environmentMap"))
  {
    anApp->setEnvMapIndex(myValue.toInt());
    return;
  }
  if (anId == QLatin1String("isTransparentToolbar"))
  {
    QQmlEngine* anEngine = anItem != nullptr ? qmlEngine(anItem) : nullptr;
    if (anEngine != nullptr && setToolbarTheme(anEngine->rootContext(), myValue.toBool()))
    {
      anApp->updateView();
    }
    return;
  }
  if (anId == QLatin1String("isFullscreen1"))
  {
    QQuickWindow* aWindow = anItem != nullptr ? anItem->window() : nullptr;
    if (aWindow == nullptr)
    {
      return;
    }
    const bool toBeFull = myValue.toBool();
    if (aWindow->visibility() == QWindow::FullScreen)
    {
      if (!toBeFull)
      {
        aWindow->showNormal();
      }
    }
    else if (toBeFull)
    {
      aWindow->showFullScreen();
    }
    return;
  }
  if (anId == QLatin1String("assemblyNameFormat1"))
  {
    TreeModel* aTree = anApp->ItemTreeModel();
    const int aFormat = myValue.toInt();
    if (aTree != nullptr && aFormat >= 0 && aFormat <= 3 && aFormat != aTree->getNameFormat())
    {
      aTree->setNameFormat(TreeModel::NameFormat(aFormat), true);
    }
    return;
  }
  if (anId == QLatin1String("isAlternateRotate"))
  {
    anApp->SetItemAlternateRotate(myValue.toBool());
    return;
  }
  if (anId == QLatin1String("isVerboseOutput"))
  {
    MsgPrinter::SetVerboseOutput(myValue.toBool());
    return;
  }

  VelkViewer* aViewer = anApp->ItemViewer();
  if (aViewer == nullptr)
  {
    return;
  }
  QMutex& aMutex = anApp->ItemMutex();
  const quorvane::handle<VelkDefaultStyle>& aStyle = aViewer->DefaultStyle();
  const Graphic3d_RenderingParams& aStats = aStyle->RenderingParams();

  // display
  if (anId == QLatin1String("backgroundMode"))
  {
    const int aMode = myValue.toInt();
    if (aMode < 0 || aMode > 3)
    {
      return;
    }
    QMutexLocker aLock(&aMutex);
    if (aViewer->setBackgroundMode(VelkViewer::BackgroundMode(aMode)))
    {
      anApp->updateView();
    }
  }
  else if (anId == QLatin1String("environmentMode"))
  {
    const int aMode = myValue.toInt();
    if (aMode != 0 && aMode != 1)
    {
      return;
    }
    QMutexLocker aLock(&aMutex);
    if (aViewer->setEnvironmentMode(VelkViewer::EnvironmentMode(aMode)))
    {
      anApp->updateView();
    }
  }
  else if (anId == QLatin1String("toShowViewCube1"))
  {
    const int aMode = myValue.toInt();
    if (aMode < 0 || aMode > 3)
    {
      return;
    }
    if (aViewer->setTrihedronVisible(VelkViewer::ViewCubeMode(aMode)))
    {
      QMutexLocker aLock(&aMutex);
      anApp->invalidateView();
    }
  }
  else if (anId == QLatin1String("toShowGround"))
  {
    const bool toShow = myValue.toBool();
    QMutexLocker aLock(&aMutex);
    if (anApp->ItemShowGround() == toShow)
    {
      return;
    }
    anApp->SetItemShowGround(toShow);
    const quorvane::handle<VelkContext>& aCtx = aViewer->Context();
    const quorvane::handle<GroundQuadPrs>& aGround = aViewer->Ground();
    if (aCtx.IsNull() || aGround.IsNull())
    {
      return;
    }
    if (toShow)
    {
      aCtx->Display(aGround, 1, -1, false, AIS_DS_Temporary);
      aGround->ComputeDynamics(aCtx, false);
    }
    else
    {
      aCtx->Remove(aGround, false);
      aGround->ClearDynamics(aCtx, false);
    }
    anApp->invalidateView();
  }
  else if (anId == QLatin1String("animDelay1"))
  {
    aViewer->SetDefaultAnimationDuration(animationDuration(myValue.toInt()));
  }
  // interaction and navigation
  else if (anId == QLatin1String("zRotation"))
  {
    aViewer->SetAllowTouchZRotation(myValue.toBool());
  }
  else if (anId == QLatin1String("toInvertPitch"))
  {
    aViewer->SetInvertPitch(myValue.toBool());
  }
  else if (anId == QLatin1String("toLockOrbitZUp"))
  {
    aViewer->SetLockOrbitZUp(myValue.toBool());
  }
  else if (anId == QLatin1String("orbitAccel"))
  {
    aViewer->SetOrbitAcceleration(accelerationRatio(myValue.toInt()));
  }
  else if (anId == QLatin1String("mouseAccel"))
  {
    aViewer->SetMouseAcceleration(accelerationRatio(myValue.toInt()));
  }
  else if (anId == QLatin1String("toShowRotateCenter"))
  {
    aViewer->SetShowPanAnchorPoint(myValue.toBool());
    aViewer->SetShowRotateCenter(myValue.toBool());
  }
  else if (anId == QLatin1String("rotateMode"))
  {
    const int aMode = myValue.toInt();
    if (aMode >= 0 && aMode <= 4 && aMode != int(aViewer->RotationMode()))
    {
      QMutexLocker aLock(&aMutex);
      aViewer->SetRotationMode(AIS_RotationMode(aMode));
    }
  }
  else if (anId == QLatin1String("cafSelMode12"))
  {
    const int aMode = myValue.toInt();
    if (aMode >= 0 && aMode <= 2 && aMode != aViewer->CafSelMode())
    {
      QMutexLocker aLock(&aMutex);
      aViewer->SetCafSelMode(aMode);
      if (!aViewer->Context().IsNull())
      {
        aViewer->Context()->SetCafSelMode(aMode);
      }
    }
  }
  else if (anId == QLatin1String("toComputeBvhInBackground"))
  {
    aStyle->SetComputeBvhInBackground(myValue.toBool());
  }
  // highlighting
  else if (anId == QLatin1String("isHighLight"))
  {
    if (!myValue.toBool())
    {
      aViewer->ResetPreviousMoveTo();
    }
  }
  else if (anId == QLatin1String("dynHighlightMode"))
  {
    const int aMode = highlightMode(myValue.toInt());
    if (aViewer->DynamicHighlightStyle()->DisplayMode() != aMode)
    {
      QMutexLocker aLock(&aMutex);
      aViewer->DynamicHighlightStyle()->SetDisplayMode(aMode);
    }
  }
  else if (anId == QLatin1String("isDynHighlightPopup"))
  {
    const Graphic3d_ZLayerId aLayer = myValue.toBool() ? Graphic3d_ZLayerId_Topmost : Graphic3d_ZLayerId_Top;
    if (aViewer->DynamicHighlightStyle()->ZLayer() != aLayer)
    {
      QMutexLocker aLock(&aMutex);
      aViewer->DynamicHighlightStyle()->SetZLayer(aLayer);
    }
  }
  else if (anId == QLatin1String("isDynHighlightPartName"))
  {
    if (aViewer->DynamicHighlightStyle()->ToShowPartName() != myValue.toBool())
    {
      QMutexLocker aLock(&aMutex);
      aViewer->DynamicHighlightStyle()->SetShowPartName(myValue.toBool());
    }
  }
  else if (anId == QLatin1String("isDynHighlightTrace"))
  {
    if (aViewer->DynamicHighlightStyle()->ToShowInfoLabel() != myValue.toBool())
    {
      QMutexLocker aLock(&aMutex);
      aViewer->DynamicHighlightStyle()->SetShowInfoLabel(myValue.toBool());
    }
  }
  else if (anId == QLatin1String("selHighlightMode"))
  {
    const int aMode = highlightMode(myValue.toInt());
    if (aViewer->SelectionHighlightStyle()->DisplayMode() == aMode)
    {
      return;
    }
    QMutexLocker aLock(&aMutex);
    if (!aViewer->Context().IsNull())
    {
      anApp->clearSelection();
      aViewer->Context()->PendingUpdatePerform();
    }
    aViewer->SelectionHighlightStyle()->SetDisplayMode(aMode);
  }
  // performance counters
  else if (anId == QLatin1String("toShowOsdPerf"))
  {
    setStatistic(*anApp, *aViewer, &Graphic3d_RenderingParams::ToShowStats, Standard_Boolean(myValue.toBool()), true);
  }
  else if (const int aBit = counterBit(anId))
  {
    const int aMask = myValue.toBool() ? (aStats.CollectedStats | aBit) : (aStats.CollectedStats & ~aBit);
    setStatistic(*anApp, *aViewer, &Graphic3d_RenderingParams::CollectedStats,
                 Graphic3d_RenderingParams::PerfCounters(aMask));
  }
  else if (anId == QLatin1String("osdPerfFrameTimeChart"))
  {
    setStatistic(*anApp, *aViewer, &Graphic3d_RenderingParams::StatsNbFrames, myValue.toBool() ? 100 : 1);
  }
  else if (anId == QLatin1String("osdPerfFrameTimeChartMaxDur"))
  {
    setStatistic(*anApp, *aViewer, &Graphic3d_RenderingParams::StatsMaxChartTime, chartTimeLimit(myValue.toInt()));
  }
  // advanced and debugging: the OpenGL switches only switch on, until the next start
  else if (anId == QLatin1String("toUseFfp"))
  {
    if (myValue.toBool())
    {
      QMutexLocker aLock(&aMutex);
      aViewer->setUseFfp(true);
      aViewer->setCoreProfile(false);
    }
  }
  else if (anId == QLatin1String("toDebugGl"))
  {
    if (myValue.toBool())
    {
      QMutexLocker aLock(&aMutex);
      aViewer->setDebugGl(true);
    }
  }
  else if (anId == QLatin1String("toDebugGlsl"))
  {
    if (myValue.toBool())
    {
      QMutexLocker aLock(&aMutex);
      aViewer->setDebugGlsl(true);
    }
  }
  else if (anId == QLatin1String("glslDumpLevel"))
  {
    const int aLevel = myValue.toInt();
    if (!aViewer->isGlslDumpLevelFixed() && aLevel >= 0 && aLevel <= 2 && aLevel != int(aViewer->glslDumpLevel()))
    {
      QMutexLocker aLock(&aMutex);
      aViewer->setGlslDumpLevel(OpenGl_ShaderProgramDumpLevel(aLevel));
    }
  }
  else if (anId == QLatin1String("isContinuousRedraw"))
  {
    aViewer->SetContinuousRedraw(myValue.toBool());
  }
  else if (anId == QLatin1String("toEnableDebugDrawerDynamics"))
  {
    const bool toDraw = myValue.toBool();
    if (aViewer->isDebugDynamics() == toDraw)
    {
      return;
    }
    QMutexLocker aLock(&aMutex);
    const quorvane::handle<ZelDocument>& aDoc = anApp->ItemDocument();
    if (aViewer->setDebugDynamics(toDraw) && !aDoc.IsNull() && (aDoc->HasMeshData() || aDoc->HasShapes()))
    {
      anApp->invalidateView();
    }
  }
}
