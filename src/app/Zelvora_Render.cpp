#include "Zelvora.h"
#include <Tavrix_Parameters.h>
#include <PmiController.h>

#include <CmdApplyOption.h>

#include <CafShapePrs.h>
#include <CmdDisplayMode.h>
#include <CmdPrintViewerStats.h>
#include <CmdSaveLogFile.h>
#include <CmdSaveScreenshot.h>
#include <CmdShapeProperties.h>
#include <CmdUpdateViewerScale.h>
#include <DisplayItem.h>
#include <DisplayModel.h>
#include <MeshData_AlienPixMapQt.h>
#include <PersistentSettings.h>
#include <TreeModel.h>
#include <VelkDynamicsWorld.h>

#include <AIS_ListOfInteractive.hxx>
#include <AIS_ViewCube.hxx>
#include <Graphic3d_CubeMapPacked.hxx>
#include <Message.hxx>
#include <OSD_MemInfo.hxx>
#include <OSD_Parallel.hxx>
#include <Standard_ErrorHandler.hxx>

#include <QCoreApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QSurfaceFormat>

#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <string>
#include <typeinfo>

namespace
{
//! The display item of theIndex (of the display model); null for an invalid index.
DisplayItem* displayItemOf(const QModelIndex& theIndex)
{
  return theIndex.isValid() ? static_cast<DisplayItem*>(theIndex.internalPointer()) : nullptr;
}

//! The readable name of a C++ type ("std::runtime_error").
std::string demangledName(const std::type_info& theType)
{
  int aStatus = 0;
  char* aName = abi::__cxa_demangle(theType.name(), nullptr, nullptr, &aStatus);
  const std::string aResult = aStatus == 0 && aName != nullptr ? aName : theType.name();
  std::free(aName);
  return aResult;
}

//! The choice items of the display-mode and property sections among theIndexes (the last of each).
void lastModeAndProperty(const QModelIndexList& theIndexes, DisplayItem*& theMode, DisplayItem*& theProperty)
{
  const QString aModeSection = DisplayModel::DisplayModeId(DisplayModel::DisplayMode_NB);
  const QString aPropSection = DisplayModel::PropertyId(DisplayModel::PropertyType_NB);
  theMode = nullptr;
  theProperty = nullptr;
  for (const QModelIndex& anIndex : theIndexes)
  {
    DisplayItem* anItem = displayItemOf(anIndex);
    if (anItem == nullptr)
    {
      continue;
    }
    const QString& aSection = anItem->sectionItem()->Id;
    if (aSection == aModeSection)
    {
      theMode = anItem;
    }
    else if (aSection == aPropSection)
    {
      theProperty = anItem;
    }
  }
}
} // namespace

void Zelvora::onWindowChanged(QQuickWindow* theWin)
{
  if (theWin == nullptr)
  {
    return;
  }
  QCoreApplication::instance()->installNativeEventFilter(this);
  PersistentSettings* aSettings = PersistentSettings::getInstance(this);

  if (myTreeModel == nullptr || myDisplayModel == nullptr)
  {
    myTreeModel = TreeModel::getInstance(this);
    myDisplayModel = DisplayModel::getInstance(this);
    if (myTreeModel == nullptr || myDisplayModel == nullptr)
    {
      Message::DefaultMessenger()->Send("Internal Error. Global properties are not set!", Message_Fail);
    }
    else
    {
      connect(myTreeModel, &TreeModel::changedSelectedIndexes, this, &Zelvora::onTreeItemsSelected);
      ApplyAllOptions(this);
    }
  }

  QSurfaceFormat aFormat;
  aFormat.setOption(QSurfaceFormat::DeprecatedFunctions);
  aFormat.setVersion(4, 5);
  aFormat.setProfile(isCoreProfile() ? QSurfaceFormat::CoreProfile : QSurfaceFormat::CompatibilityProfile);
  aFormat.setStereo(StereoMode() == 9);
  if (isDebugGl())
  {
    aFormat.setOption(QSurfaceFormat::DebugContext);
  }
  theWin->setFormat(aFormat);

  if (View().IsNull() && myDisplayModel != nullptr)
  {
    myDisplayModel->CurrentDisplayModeId = DisplayModel::DisplayModeId(DisplayModel::DisplayMode_SmoothShading);
    myDisplayModel->CurrentPropertyId = DisplayModel::PropertyId(DisplayModel::PropertyType_Texture);
    if (aSettings != nullptr)
    {
      const QString aMode = aSettings->value(PersistentSettings::Storage_Local, "displayMode3", QString()).toString();
      const QString aProp = aSettings->value(PersistentSettings::Storage_Local, "mapProperty3", QString()).toString();
      for (int aModeIter = 0; aModeIter < DisplayModel::DisplayMode_NB; ++aModeIter)
      {
        if (aMode == DisplayModel::DisplayModeId(DisplayModel::DisplayMode(aModeIter)))
        {
          myDisplayModel->CurrentDisplayModeId = aMode;
        }
      }
      for (DisplayModel::PropertyType aType : {DisplayModel::PropertyType_None, DisplayModel::PropertyType_Material,
                                               DisplayModel::PropertyType_Texture})
      {
        if (aProp == DisplayModel::PropertyId(aType))
        {
          myDisplayModel->CurrentPropertyId = aProp;
        }
      }
    }
    myDisplayModel->MapPropertyId = myDisplayModel->CurrentPropertyId;
  }

  // unique: the same window given again must not draw twice a frame
  const Qt::ConnectionType aDirect = Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection);
  connect(theWin, &QQuickWindow::beforeSynchronizing, this, &Zelvora::beforeSync, aDirect);
  connect(theWin, &QQuickWindow::beforeRendering, this, &Zelvora::beforeRender, aDirect);
  connect(theWin, &QQuickWindow::afterRendering, this, &Zelvora::afterRender,
          Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
  // the close event's class is not public in Qt 5: connected by signature
  connect(theWin, SIGNAL(closing(QQuickCloseEvent*)), this, SLOT(onWindowClosing(QQuickCloseEvent*)), aDirect);
  connect(theWin, &QQuickWindow::sceneGraphInvalidated, this, &Zelvora::onReleaseGlResources, aDirect);
  connect(theWin, &QWindow::screenChanged, this, &Zelvora::onScreenChanged, Qt::UniqueConnection);
  theWin->setClearBeforeRendering(false);
  theWin->setColor(Qt::blue);
  executeCommand<CmdUpdateViewerScale>();
}

void Zelvora::onScreenChanged(QScreen* theScreen)
{
  (void)theScreen; // the command reads the window's screen itself
  executeCommand<CmdUpdateViewerScale>();
}

void Zelvora::beforeSync()
{
  QQuickWindow* aWin = window();
  if (aWin == nullptr)
  {
    return;
  }
  const bool wasBound = !Viewer().IsNull();
  const bool isReady = myIsViewerVisible && myToDrawDocument;
  if (wasBound && !isReady)
  {
    return;
  }

  const double aRatio = aWin->devicePixelRatio();
  const Graphic3d_Vec2i aSize(qRound(aWin->width() * aRatio), qRound(aWin->height() * aRatio));
  const TCollection_AsciiString anInfo = GlInfo();
  syncViewer(aWin, Graphic3d_Vec2i(aWin->x(), aWin->y()), aSize);
  if (!(anInfo == GlInfo()))
  {
    Q_EMIT openGLInfoChanged();
  }

  if (!wasBound && !Viewer().IsNull())
  {
    // the context made by this first frame takes the screen's scale too (GUI thread: it publishes to QML)
    QMetaObject::invokeMethod(this, [this]() { executeCommand<CmdUpdateViewerScale>(); }, Qt::QueuedConnection);
    setRaytracingRenderMode(RaytracingMode());
    if (!myPendingFiles.isEmpty())
    {
      const QStringList aFiles = myPendingFiles;
      myPendingFiles.clear();
      onFileListImport(aFiles, QString(), myPendingToAdd);
    }
  }
  if (isReady && !Context().IsNull() && !View().IsNull())
  {
    SetTouchToleranceScale(float(DisplayScale() / aRatio));
    FlushViewEvents(Context(), View(), false);
  }
}

void Zelvora::beforeRender()
{
  FrameTimer().Reset();
  FrameTimer().Start();
  QMutexLocker aLock(&myMutex);

  if (myIsFirstFrame && myHasBeenActive)
  {
    myInitTimer.Stop();
    myIsFirstFrame = false;
    const double anElapsed = myInitTimer.ElapsedTime();
    TCollection_AsciiString aReport = TCollection_AsciiString("App initialized in ") + (myStartupTime + anElapsed)
                                      + " s (including " + anElapsed + " s to the first frame)\n"
                                      + "Available CPU cores: " + OSD_Parallel::NbLogicalProcessors();
    if (mySystemMemoryMiB > 0)
    {
      aReport += TCollection_AsciiString("\nSystem Memory: ") + mySystemMemoryMiB + " MiB";
    }
    if (mySafeMemoryMiB > 0)
    {
      aReport += TCollection_AsciiString("\nSafe memory limit for application: ") + mySafeMemoryMiB + " MiB";
    }
    Message::DefaultMessenger()->Send(aReport, Message_Trace);
  }
  if (Viewer().IsNull() || View().IsNull())
  {
    return;
  }

  viewerResetGlErrors();
  viewerResetGlState();

  // The open document stays as it is while the import reads: the task
  // replaces it only once reading succeeded, and frames are only cleared meanwhile.
  if (!myPendingTask.isNull() && !myIsViewFailed)
  {
    Message::DefaultMessenger()->Send(OSD_MemInfo::PrintInfo(), Message_Trace);
    ++myNbTasksInFlight;
    myTaskManager.Enqueue(myPendingTask);
    myPendingTask.clear();
    myToDrawDocument = false;
  }

  if (!myTaskManager.IsEmpty() || !myIsViewerVisible || !myToDrawDocument || myIsViewFailed)
  {
    viewerClearGl();
    viewerRestoreGlState();
    if (!Context().IsNull() && !Context()->DynamicsWorld().IsNull())
    {
      Context()->DynamicsWorld()->SetPaused(true);
    }
    return;
  }

  try
  {
    QRV_CATCH_SIGNALS
    drawFrame();
  }
  catch (const Standard_Failure& theFailure)
  {
    myIsViewFailed = true;
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Internal error happened while redrawing the view.\n")
                                        + theFailure.GetMessageString() + " [" + theFailure.DynamicType()->Name()
                                        + "]\nPlease restart the application.",
                                      Message_Fail);
  }
  catch (const std::exception& theError)
  {
    myIsViewFailed = true;
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Internal error happened while redrawing the view.\n")
                                        + theError.what() + " [" + demangledName(typeid(theError)).c_str()
                                        + "]\nPlease restart the application.",
                                      Message_Fail);
  }
  catch (...)
  {
    myIsViewFailed = true;
    Message::DefaultMessenger()->Send("Internal error happened while redrawing the view.\nPlease restart the application.",
                                      Message_Fail);
  }

  viewerRestoreGlState();
  myGL.Reset();
  myToAskNextFrame = false;
}

void Zelvora::drawFrame()
{
  viewerRasterOrRaytrace();
  viewerSetupLights();
  viewerSetProjection();

  const Graphic3d_RenderingParams& aStyleParams = DefaultStyle()->RenderingParams();
  Graphic3d_RenderingParams& aParams = View()->ChangeRenderingParams();
  aParams.NbMsaaSamples = aStyleParams.NbMsaaSamples;
  aParams.RenderResolutionScale = aStyleParams.RenderResolutionScale;
  aParams.ToShowStats = aStyleParams.ToShowStats;
  aParams.CollectedStats = aStyleParams.ToShowStats ? aStyleParams.CollectedStats : Graphic3d_RenderingParams::PerfCounters_NONE;
  aParams.StatsNbFrames = aStyleParams.StatsNbFrames;
  aParams.StatsUpdateInterval = aStyleParams.StatsUpdateInterval;

  viewerUpdatePresentations();
  viewerMoveTo();
  viewerMenuPick();
  viewerCameraActions();
  if (NavigationMode() == AIS_NavigationMode_FirstPersonWalk)
  {
    Context()->ClearDetected(false);
  }
  quorvane::handle<AIS_InteractiveObject> aDetected = Context()->HasDetected() ? Context()->DetectedInteractive()
                                                                            : quorvane::handle<AIS_InteractiveObject>();
  myDetectedType = !quorvane::handle<AIS_ViewCube>::DownCast(aDetected).IsNull() ? UITypeOfPicked_ViewCube
                                                                                        : UITypeOfPicked_UNKNOWN;
  viewerRedraw();

  if (myToPrintStats || myToShowStats)
  {
    const bool toShow = myToShowStats;
    myToPrintStats = false;
    myToShowStats = false;
    quorvane::handle<CmdPrintViewerStats> aStats = new CmdPrintViewerStats(this);
    aStats->Perform();
    if (toShow)
    {
      Q_EMIT viewerStatsReported(QString::fromUtf8(aStats->Report().ToCString()));
    }
  }
  if (!mySnapshotPath.isEmpty())
  {
    const QString aPath = mySnapshotPath;
    mySnapshotPath.clear();
    executeCommand<CmdSaveScreenshot>(TCollection_AsciiString(aPath.toUtf8().constData()), NCollection_Vec2<int>(0, 0));
    Q_EMIT exportFinished(aPath);
  }
  if (!myLogPath.isEmpty())
  {
    const QString aPath = myLogPath;
    myLogPath.clear();
    executeCommand<CmdSaveLogFile>(TCollection_AsciiString(aPath.toUtf8().constData()));
    Q_EMIT exportFinished(aPath);
  }
}

void Zelvora::viewerRedraw()
{
  Context()->PendingUpdatePerform();
  if (!ViewAnimation().IsNull() && !ViewAnimation()->IsStopped())
  {
    ViewAnimation()->UpdateTimer();
    ResetPreviousMoveTo();
    SetAskNextFrame();
  }
  if (!CameraPath().IsNull() && !CameraPath()->IsStopped())
  {
    CameraPath()->UpdateTimer();
    if (!CameraPath()->IsRecording())
    {
      SetAskNextFrame();
    }
  }
  if (myToInvalidateView)
  {
    myToInvalidateView = false;
    View()->Invalidate();
  }
  ClippingConfiguration()->ApplyCappingMaterial(DefaultStyle());
  // new planes make the view draw the whole scene again: only when the clipping drawn changed, so that a frame
  // with nothing changed only composes the highlight over the kept picture
  std::vector<size_t> aClipState = ClippingConfiguration()->DrawnState();
  const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& aPlanes = ClippingConfiguration()->ClipPlanes();
  if (aClipState != myDrawnClipState || (!aPlanes.IsNull() && View()->ClipPlanes() != aPlanes))
  {
    View()->SetClipPlanes(aPlanes);
    myDrawnClipState = std::move(aClipState);
  }

  const bool toAnimate = (IsContinuousRedraw() || ToAskNextFrame()) && !myToSkipIncUpdate;
  bool isRedrawn = false;
  if (View()->IsInvalidated() || toAnimate)
  {
    View()->Redraw();
    myProgressiveFrames = 1;
    isRedrawn = true;
  }
  if (View()->RenderingParams().Method == Graphic3d_RM_RAYTRACING && View()->RenderingParams().IsGlobalIlluminationEnabled
      && !myToSkipIncUpdate)
  {
    for (; myProgressiveFrames < PathTracingMin(); ++myProgressiveFrames)
    {
      View()->Redraw();
    }
    if (!PathTracingHasMax() || myProgressiveFrames < PathTracingMax())
    {
      View()->Redraw();
      ++myProgressiveFrames;
      if ((!PathTracingHasMax() || myProgressiveFrames < PathTracingMax()) && window() != nullptr)
      {
        window()->update();
      }
    }
    isRedrawn = true;
  }
  if (toAnimate && window() != nullptr)
  {
    window()->update();
  }
  if (!isRedrawn)
  {
    View()->RedrawImmediate();
  }
}

void Zelvora::viewerRestoreGlState()
{
  VelkViewer::viewerRestoreGlState();
}

void Zelvora::createAisContext()
{
  VelkViewer::createAisContext();
  // meshing is done on import
  Context()->DefaultDrawer()->SetAutoTriangulation(false);
  CmdApplyOption::setMeshQuality(this);
  if (!myPmiController.IsNull() && !View().IsNull())
  {
    // PMI texts are laid out at the view's resolution (the viewer's, before the view exists)
    const unsigned int aResolution = !View().IsNull() ? View()->RenderingParams().Resolution
                                                      : Context()->CurrentViewer()->DefaultRenderingParams().Resolution;
    for (const quorvane::handle<Tavrix_Parameters>& aParams :
         {myPmiController->myPmiParameters, myPmiController->myTextParameters})
    {
      aParams->SetResolution(aResolution);
      aParams->OnTextParametersChanged();
    }
  }
}

void Zelvora::initAisDisplayMode()
{
  if (myDisplayModel == nullptr)
  {
    return;
  }
  const QModelIndex aMode = myDisplayModel->findIndex(myDisplayModel->CurrentDisplayModeId, QModelIndex());
  const QModelIndex aProp = myDisplayModel->findIndex(myDisplayModel->CurrentPropertyId, QModelIndex());
  executeCommand<CmdDisplayMode>(displayItemOf(aMode), displayItemOf(aProp));
  // the window marks the choices in force before any file is open, too
  QModelIndexList aChosen;
  for (const QModelIndex& anIndex : {aMode, aProp})
  {
    if (anIndex.isValid())
    {
      aChosen.append(anIndex);
    }
  }
  if (!aChosen.isEmpty())
  {
    Q_EMIT displayModesChanged(aChosen);
  }
}

void Zelvora::viewerUpdatePresentations()
{
  const bool isCapping = DefaultStyle()->IsCappingActive() && ClippingConfiguration()->NbPlanes() > 0;
  if (isCapping != myLastCappingState && !myDoc.IsNull() && myDoc->HasMeshData())
  {
    myToUpdatePresentations = true;
  }
  myLastCappingState = isCapping;

  if (myToUpdatePresentations)
  {
    myToUpdatePresentations = false;
    AIS_ListOfInteractive anObjects;
    Context()->ObjectsInside(anObjects);
    for (AIS_ListOfInteractive::Iterator anObjIter(anObjects); anObjIter.More(); anObjIter.Next())
    {
      if (quorvane::handle<CafShapePrs> aPrs = VelkContext::getShapePrs(anObjIter.Value()))
      {
        aPrs->UpdateClosed();
        aPrs->UpdateAspects();
      }
    }
    View()->Invalidate();
  }

  if (!ClippingPresentation().IsNull())
  {
    ClippingPresentation()->Display(Context(), View(), myIsClipPlaneDraggable);
  }

  const Graphic3d_RenderingParams& aParams = View()->RenderingParams();
  const bool isPbr = ShadingModel() == Graphic3d_TOSM_PBR || ShadingModel() == Graphic3d_TOSM_PBR_FACET;
  const bool isRaytraced = aParams.Method == Graphic3d_RM_RAYTRACING;
  const bool toUseCubeMap = backgroundMode() == BackgroundMode_CubeMap
                            || (environmentMode() == EnvironmentMode_SkyBox && (isRaytraced || isPbr));
  if (toUseCubeMap)
  {
    if (EnvironmentCubeMap().IsNull())
    {
      const TCollection_AsciiString& aPath = EnvironmentMapPath();
      quorvane::handle<Graphic3d_CubeMapPacked> aCubeMap;
      if (aPath.StartsWith(":/"))
      {
        quorvane::handle<MeshData_AlienPixMapQt> anImage = new MeshData_AlienPixMapQt();
        if (anImage->LoadQtResource(QString::fromUtf8(aPath.ToCString())))
        {
          aCubeMap = new Graphic3d_CubeMapPacked(anImage, Graphic3d_CubeMapOrder::Default());
        }
        else
        {
          Message::DefaultMessenger()->Send(TCollection_AsciiString("Internal Error. '") + aPath + "' is not found!",
                                            Message_Fail);
          aCubeMap = new Graphic3d_CubeMapPacked(TCollection_AsciiString());
        }
      }
      else
      {
        aCubeMap = new Graphic3d_CubeMapPacked(aPath);
      }
      aCubeMap->GetParams()->SetFilter(Graphic3d_TOTF_TRILINEAR);
      SetEnvironmentCubeMap(aCubeMap);
    }
    if (View()->View()->BackgroundCubeMap() != EnvironmentCubeMap())
    {
      View()->View()->SetBackgroundCubeMap(EnvironmentCubeMap(), true);
      if (backgroundMode() != BackgroundMode_CubeMap)
      {
        View()->SetBgGradientStyle(backgroundMode() == BackgroundMode_Gradient ? Aspect_GFM_VER : Aspect_GFM_NONE,
                                   false);
      }
    }
  }
  else if (!View()->View()->BackgroundCubeMap().IsNull() && (isRaytraced || isPbr))
  {
    View()->View()->SetBackgroundCubeMap(quorvane::handle<Graphic3d_CubeMap>(), true);
  }

  updatePmiColor();
  VelkViewer::viewerUpdatePresentations();
}

void Zelvora::updatePmiColor()
{
  if (myPmiController.IsNull())
    return;
  // dark PMI on the light backgrounds
  const int aMode = backgroundMode();
  const Quantity_NameOfColor aColor =
    aMode == BackgroundMode_Gradient || aMode == BackgroundMode_White ? Quantity_NOC_BLACK : Quantity_NOC_WHITE;
  PmiController& aPmi = *myPmiController;
  if (aPmi.myColorName == aColor)
    return;
  aPmi.myColorName = aColor;
  reshowPmi();
}

void Zelvora::afterRender()
{
  // the sections the properties panel shows, computed after the frame; the
  // stored-properties section is computed when the panel reads it. Without a
  // selection a section has nothing to show and stays not done, so it is
  // not run after every frame.
  const bool hasSelection = myTreeModel != nullptr && !myTreeModel->selectedTreeItems().isEmpty();
  for (int aSection = ShapeProperties_Location; hasSelection && aSection <= ShapeProperties_Quantities; ++aSection)
  {
    CmdShapeProperties* aCmd = getShapePropertiesCmd(ShapeProperties(aSection));
    if (aCmd == nullptr || !aCmd->ToUpdate() || aCmd->IsDone() || aCmd->ToComputeOnRead())
    {
      continue;
    }
    SetKeepScreenOn(true);
    aCmd->Perform();
    Q_EMIT shapePropertiesChanged();
    SetKeepScreenOn(false);
  }
  if (myPendingDisplayModes.isEmpty())
  {
    return;
  }
  SetKeepScreenOn(true);
  DisplayItem* aMode = nullptr;
  DisplayItem* aProperty = nullptr;
  lastModeAndProperty(myPendingDisplayModes, aMode, aProperty);
  myPendingDisplayModes.clear();
  executeCommand<CmdDisplayMode>(aMode, aProperty);
  SetKeepScreenOn(false);
}

void Zelvora::onReleaseGlResources()
{
  QMutexLocker aLock(&myMutex);
  release();
}

void Zelvora::onWindowClosing(QQuickCloseEvent* theEvent)
{
  (void)theEvent;
  saveSettings();
}

void Zelvora::onStreamedDataUpdate()
{
  if (View().IsNull())
  {
    return;
  }
  View()->Invalidate();
  updateView();
}
