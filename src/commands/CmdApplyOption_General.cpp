#include "CmdApplyOption.h"

#include <CmdAppItem.h>
#include <CmdOptionHost.h>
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

#include <QHash>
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

  //! What a row that needs no viewer works on.
  struct ItemRow
  {
    const QVariant& Value;
    CmdAppItem& App;
    CmdOptionHost& Host;
    QQuickItem* Item;
  };

  //! What a row of the viewer works on; the lock is the item's.
  struct ViewerRow
  {
    const QVariant& Value;
    CmdAppItem& App;
    CmdOptionHost& Host;
    VelkViewer& Viewer;
    QMutex& Mutex;
    const quorvane::handle<VelkDefaultStyle>& Style;
  };

  typedef void (*ItemStep)(const ItemRow&);
  typedef void (*ViewerStep)(const ViewerRow&);

  // ---- rows that need no viewer

  void setLanguage(const ItemRow& r)
  {
    LangController* aLang = LangController::getInstance(r.Item);
    if (aLang == nullptr)
    {
      return;
    }
    aLang->setLanguage(r.Value.toInt(), true);
    retranslatePages(r.Item);
    if (DisplayModel* aDisplay = r.App.ItemDisplayModel())
    {
      aDisplay->updateTranslation();
    }
    if (FilePropertiesModel* aProps = FilePropertiesModel::getInstance(r.Item))
    {
      aProps->updateTranslation();
    }
    r.Host.updateAisTranslations();
  }

  void setTransparentToolbar(const ItemRow& r)
  {
    QQmlEngine* anEngine = r.Item != nullptr ? qmlEngine(r.Item) : nullptr;
    if (anEngine != nullptr && CmdApplyOption::setToolbarTheme(anEngine->rootContext(), r.Value.toBool()))
    {
      r.App.updateView();
    }
  }

  void setFullscreen(const ItemRow& r)
  {
    QQuickWindow* aWindow = r.Item != nullptr ? r.Item->window() : nullptr;
    if (aWindow == nullptr)
    {
      return;
    }
    const bool toBeFull = r.Value.toBool();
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
  }

  void setAssemblyNameFormat(const ItemRow& r)
  {
    TreeModel* aTree = r.App.ItemTreeModel();
    const int aFormat = r.Value.toInt();
    if (aTree != nullptr && aFormat >= 0 && aFormat <= 3 && aFormat != aTree->getNameFormat())
    {
      aTree->setNameFormat(TreeModel::NameFormat(aFormat), true);
    }
  }

  const QHash<QString, ItemStep>& itemSteps()
  {
    static const QHash<QString, ItemStep> THE_STEPS = {
      {"langEnum", &setLanguage},
      {"environmentMap", [](const ItemRow& r) { r.Host.setEnvMapIndex(r.Value.toInt()); }},
      {"isTransparentToolbar", &setTransparentToolbar},
      {"isFullscreen1", &setFullscreen},
      {"assemblyNameFormat1", &setAssemblyNameFormat},
      {"isAlternateRotate", [](const ItemRow& r) { r.Host.setItemAlternateRotate(r.Value.toBool()); }},
      {"isVerboseOutput", [](const ItemRow& r) { MsgPrinter::SetVerboseOutput(r.Value.toBool()); }},
    };
    return THE_STEPS;
  }

  // ---- display

  void setBackgroundMode(const ViewerRow& r)
  {
    const int aMode = r.Value.toInt();
    if (aMode < 0 || aMode > 3)
    {
      return;
    }
    QMutexLocker aLock(&r.Mutex);
    if (r.Viewer.setBackgroundMode(VelkViewer::BackgroundMode(aMode)))
    {
      r.App.updateView();
    }
  }

  void setEnvironmentMode(const ViewerRow& r)
  {
    const int aMode = r.Value.toInt();
    if (aMode != 0 && aMode != 1)
    {
      return;
    }
    QMutexLocker aLock(&r.Mutex);
    if (r.Viewer.setEnvironmentMode(VelkViewer::EnvironmentMode(aMode)))
    {
      r.App.updateView();
    }
  }

  void setViewCubeMode(const ViewerRow& r)
  {
    const int aMode = r.Value.toInt();
    if (aMode < 0 || aMode > 3)
    {
      return;
    }
    if (r.Viewer.setTrihedronVisible(VelkViewer::ViewCubeMode(aMode)))
    {
      QMutexLocker aLock(&r.Mutex);
      r.App.invalidateView();
    }
  }

  void setGroundShown(const ViewerRow& r)
  {
    const bool toShow = r.Value.toBool();
    QMutexLocker aLock(&r.Mutex);
    if (r.Host.itemShowGround() == toShow)
    {
      return;
    }
    r.Host.setItemShowGround(toShow);
    const quorvane::handle<VelkContext>& aCtx = r.Viewer.Context();
    const quorvane::handle<GroundQuadPrs>& aGround = r.Viewer.Ground();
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
    r.App.invalidateView();
  }

  // ---- interaction and navigation

  void setShowRotateCenter(const ViewerRow& r)
  {
    r.Viewer.SetShowPanAnchorPoint(r.Value.toBool());
    r.Viewer.SetShowRotateCenter(r.Value.toBool());
  }

  void setRotationMode(const ViewerRow& r)
  {
    const int aMode = r.Value.toInt();
    if (aMode >= 0 && aMode <= 4 && aMode != int(r.Viewer.RotationMode()))
    {
      QMutexLocker aLock(&r.Mutex);
      r.Viewer.SetRotationMode(AIS_RotationMode(aMode));
    }
  }

  void setCafSelectionMode(const ViewerRow& r)
  {
    const int aMode = r.Value.toInt();
    if (aMode >= 0 && aMode <= 2 && aMode != r.Viewer.CafSelMode())
    {
      QMutexLocker aLock(&r.Mutex);
      r.Viewer.SetCafSelMode(aMode);
      if (!r.Viewer.Context().IsNull())
      {
        r.Viewer.Context()->SetCafSelMode(aMode);
      }
    }
  }

  // ---- highlighting

  void setHighlight(const ViewerRow& r)
  {
    if (!r.Value.toBool())
    {
      r.Viewer.ResetPreviousMoveTo();
    }
  }

  void setDynHighlightMode(const ViewerRow& r)
  {
    const int aMode = highlightMode(r.Value.toInt());
    if (r.Viewer.DynamicHighlightStyle()->DisplayMode() != aMode)
    {
      QMutexLocker aLock(&r.Mutex);
      r.Viewer.DynamicHighlightStyle()->SetDisplayMode(aMode);
    }
  }

  void setDynHighlightPopup(const ViewerRow& r)
  {
    const Graphic3d_ZLayerId aLayer = r.Value.toBool() ? Graphic3d_ZLayerId_Topmost : Graphic3d_ZLayerId_Top;
    if (r.Viewer.DynamicHighlightStyle()->ZLayer() != aLayer)
    {
      QMutexLocker aLock(&r.Mutex);
      r.Viewer.DynamicHighlightStyle()->SetZLayer(aLayer);
    }
  }

  void setDynHighlightPartName(const ViewerRow& r)
  {
    if (r.Viewer.DynamicHighlightStyle()->ToShowPartName() != r.Value.toBool())
    {
      QMutexLocker aLock(&r.Mutex);
      r.Viewer.DynamicHighlightStyle()->SetShowPartName(r.Value.toBool());
    }
  }

  void setDynHighlightTrace(const ViewerRow& r)
  {
    if (r.Viewer.DynamicHighlightStyle()->ToShowInfoLabel() != r.Value.toBool())
    {
      QMutexLocker aLock(&r.Mutex);
      r.Viewer.DynamicHighlightStyle()->SetShowInfoLabel(r.Value.toBool());
    }
  }

  void setSelHighlightMode(const ViewerRow& r)
  {
    const int aMode = highlightMode(r.Value.toInt());
    if (r.Viewer.SelectionHighlightStyle()->DisplayMode() == aMode)
    {
      return;
    }
    QMutexLocker aLock(&r.Mutex);
    if (!r.Viewer.Context().IsNull())
    {
      r.App.clearSelection();
      r.Viewer.Context()->PendingUpdatePerform();
    }
    r.Viewer.SelectionHighlightStyle()->SetDisplayMode(aMode);
  }

  // ---- performance counters

  //! The collected-counters bit theBit of a counter switch set or cleared.
  template <int theBit> void setCounter(const ViewerRow& r)
  {
    const Graphic3d_RenderingParams& aStats = r.Style->RenderingParams();
    const int aMask = r.Value.toBool() ? (aStats.CollectedStats | theBit) : (aStats.CollectedStats & ~theBit);
    setStatistic(r.App, r.Viewer, &Graphic3d_RenderingParams::CollectedStats,
                 Graphic3d_RenderingParams::PerfCounters(aMask));
  }

  // ---- advanced and debugging: the OpenGL switches only switch on, until the next start

  void setUseFfp(const ViewerRow& r)
  {
    if (r.Value.toBool())
    {
      QMutexLocker aLock(&r.Mutex);
      r.Viewer.setUseFfp(true);
      r.Viewer.setCoreProfile(false);
    }
  }

  void setDebugGl(const ViewerRow& r)
  {
    if (r.Value.toBool())
    {
      QMutexLocker aLock(&r.Mutex);
      r.Viewer.setDebugGl(true);
    }
  }

  void setDebugGlsl(const ViewerRow& r)
  {
    if (r.Value.toBool())
    {
      QMutexLocker aLock(&r.Mutex);
      r.Viewer.setDebugGlsl(true);
    }
  }

  void setGlslDumpLevel(const ViewerRow& r)
  {
    const int aLevel = r.Value.toInt();
    if (!r.Viewer.isGlslDumpLevelFixed() && aLevel >= 0 && aLevel <= 2 && aLevel != int(r.Viewer.glslDumpLevel()))
    {
      QMutexLocker aLock(&r.Mutex);
      r.Viewer.setGlslDumpLevel(OpenGl_ShaderProgramDumpLevel(aLevel));
    }
  }

  void setDebugDrawerDynamics(const ViewerRow& r)
  {
    const bool toDraw = r.Value.toBool();
    if (r.Viewer.isDebugDynamics() == toDraw)
    {
      return;
    }
    QMutexLocker aLock(&r.Mutex);
    const quorvane::handle<ZelDocument>& aDoc = r.App.ItemDocument();
    if (r.Viewer.setDebugDynamics(toDraw) && !aDoc.IsNull() && (aDoc->HasMeshData() || aDoc->HasShapes()))
    {
      r.App.invalidateView();
    }
  }

  const QHash<QString, ViewerStep>& viewerSteps()
  {
    typedef Graphic3d_RenderingParams RenderParams;
    static const QHash<QString, ViewerStep> THE_STEPS = {
      // display
      {"backgroundMode", &setBackgroundMode},
      {"environmentMode", &setEnvironmentMode},
      {"toShowViewCube1", &setViewCubeMode},
      {"toShowGround", &setGroundShown},
      {"animDelay1",
       [](const ViewerRow& r) { r.Viewer.SetDefaultAnimationDuration(animationDuration(r.Value.toInt())); }},
      // interaction and navigation
      {"zRotation", [](const ViewerRow& r) { r.Viewer.SetAllowTouchZRotation(r.Value.toBool()); }},
      {"toInvertPitch", [](const ViewerRow& r) { r.Viewer.SetInvertPitch(r.Value.toBool()); }},
      {"toLockOrbitZUp", [](const ViewerRow& r) { r.Viewer.SetLockOrbitZUp(r.Value.toBool()); }},
      {"orbitAccel", [](const ViewerRow& r) { r.Viewer.SetOrbitAcceleration(accelerationRatio(r.Value.toInt())); }},
      {"mouseAccel", [](const ViewerRow& r) { r.Viewer.SetMouseAcceleration(accelerationRatio(r.Value.toInt())); }},
      {"toShowRotateCenter", &setShowRotateCenter},
      {"rotateMode", &setRotationMode},
      {"cafSelMode12", &setCafSelectionMode},
      {"toComputeBvhInBackground", [](const ViewerRow& r) { r.Style->SetComputeBvhInBackground(r.Value.toBool()); }},
      // highlighting
      {"isHighLight", &setHighlight},
      {"dynHighlightMode", &setDynHighlightMode},
      {"isDynHighlightPopup", &setDynHighlightPopup},
      {"isDynHighlightPartName", &setDynHighlightPartName},
      {"isDynHighlightTrace", &setDynHighlightTrace},
      {"selHighlightMode", &setSelHighlightMode},
      // performance counters
      {"toShowOsdPerf",
       [](const ViewerRow& r) {
         setStatistic(r.App, r.Viewer, &RenderParams::ToShowStats, Standard_Boolean(r.Value.toBool()), true);
       }},
      {"osdPerfFps", &setCounter<RenderParams::PerfCounters_FrameRate>},
      {"osdPerfCpu", &setCounter<RenderParams::PerfCounters_CPU>},
      {"osdPerfLayers", &setCounter<RenderParams::PerfCounters_Layers>},
      {"osdPerfStructs", &setCounter<RenderParams::PerfCounters_Structures>},
      {"osdPerfGroups", &setCounter<RenderParams::PerfCounters_Groups>},
      {"osdPerfArrays", &setCounter<RenderParams::PerfCounters_GroupArrays>},
      {"osdPerfTris", &setCounter<RenderParams::PerfCounters_Triangles>},
      {"osdPerfPnts", &setCounter<RenderParams::PerfCounters_Points>},
      {"osdPerfMem", &setCounter<RenderParams::PerfCounters_EstimMem>},
      {"osdPerfFrameTime", &setCounter<RenderParams::PerfCounters_FrameTime>},
      {"osdPerfFrameTimeMax", &setCounter<RenderParams::PerfCounters_FrameTimeMax>},
      {"osdPerfFrameTimeChart",
       [](const ViewerRow& r) {
         setStatistic(r.App, r.Viewer, &RenderParams::StatsNbFrames, r.Value.toBool() ? 100 : 1);
       }},
      {"osdPerfFrameTimeChartMaxDur",
       [](const ViewerRow& r) {
         setStatistic(r.App, r.Viewer, &RenderParams::StatsMaxChartTime, chartTimeLimit(r.Value.toInt()));
       }},
      // advanced and debugging
      {"toUseFfp", &setUseFfp},
      {"toDebugGl", &setDebugGl},
      {"toDebugGlsl", &setDebugGlsl},
      {"glslDumpLevel", &setGlslDumpLevel},
      {"isContinuousRedraw", [](const ViewerRow& r) { r.Viewer.SetContinuousRedraw(r.Value.toBool()); }},
      {"toEnableDebugDrawerDynamics", &setDebugDrawerDynamics},
    };
    return THE_STEPS;
  }
}

void CmdApplyOption::onGeneralOptionChanged()
{
  CmdAppItem* anApp = App();
  CmdOptionHost* aHost = anApp->ItemOptionHost();
  if (aHost == nullptr)
  {
    return;
  }
  QQuickItem* anItem = anApp->ItemQuick();
  // rows that need no viewer
  if (const ItemStep aStep = itemSteps().value(myOptionId, nullptr))
  {
    aStep(ItemRow{myValue, *anApp, *aHost, anItem});
    return;
  }

  VelkViewer* aViewer = anApp->ItemViewer();
  if (aViewer == nullptr)
  {
    return;
  }
  const ViewerRow aRow{myValue, *anApp, *aHost, *aViewer, anApp->ItemMutex(), aViewer->DefaultStyle()};
  if (const ViewerStep aStep = viewerSteps().value(myOptionId, nullptr))
  {
    aStep(aRow);
  }
}
