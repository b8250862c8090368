#include "Zelvora.h"

#include <CmdRename.h>
#include <DisplayModel.h>
#include <MsgModel.h>
#include <OptionListModel.h>
#include <PersistentSettings.h>
#include <TreeItem.h>
#include <TreeModel.h>
#include <ZelImportExport.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <OSD_Environment.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <UnitsAPI.hxx>

#include <QCoreApplication>
#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStyleHints>

namespace
{
  //! Kernel resource variables emptied at start: the kernel's own resource
  //! files are not shipped with the application.
  const char* const THE_EMPTIED_VARIABLES[] = {
    "CSF_ShadersDirectory", "CSF_SHMessage",       "CSF_XSMessage",       "CSF_StandardDefaults",
    "CSF_PluginDefaults",   "CSF_XCAFDefaults",    "CSF_TObjDefaults",    "CSF_StandardLiteDefaults",
    "CSF_IGESDefaults",     "CSF_STEPDefaults",    "CSF_XmlOcafResource", "CSF_MIGRATION_TYPES",
    nullptr};

  TCollection_AsciiString creationFailure(const Standard_Failure& theFailure)
  {
    return TCollection_AsciiString("Error in creating application") + theFailure.GetMessageString();
  }
}

Zelvora::Zelvora()
: myMutex(QMutex::Recursive),
  myImportedFiles(256),
  myPendingToAdd(false),
  myStartupTime(0.0),
  myIsFirstFrame(true),
  myHasBeenActive(false),
  myToKeepScreenOn(false),
  myIsViewerVisible(true),
  myToDrawDocument(true),
  myToSkipIncUpdate(false),
  myAdvancedClicks(0),
  myToShowAdvanced(false),
  myToShowSplash(false),
  myIsEmptySelection(true),
  myIsModelPartSelected(false),
  myBarShifts{0, 0, 0},
  myIsClipPlaneDraggable(false),
  myHotKeys(1),
  myNavKeys(1),
  myCommands(0, CmdId_NB - 1),
  myIsAzertyLayout(false),
  myIsZUpKeys(false),
  mySystemMemoryMiB(-1),
  mySafeMemoryMiB(-1),
  myTaskMemoryLimitMiB(-1),
  myToPrintStats(false),
  myToShowStats(false),
  myTreeModel(nullptr),
  myDisplayModel(nullptr),
  myDetectedType(UITypeOfPicked_UNKNOWN),
  myCursorShift{0, 0},
  myCursorJump{0, 0},
  myGestureRotate(0),
  myGestureRight(0),
  myIsAlternateRotate(false),
  my3dMouseAccelTrans(1.0f),
  my3dMouseAccelRotate(1.0f),
  my3dMouseIsQuadric(true),
  my3dMouseIsNoRotate(false),
  my3dMouseIsNoSpin(false),
  my3dMouseIsNoTilt(false),
  my3dMouseIsNoRoll(false),
  my3dMouseToReverseSpin(false),
  my3dMouseToReverseTilt(false),
  my3dMouseToReverseRoll(false),
  myToShowGround(false),
  myToUpdatePresentations(false),
  myToInvalidateView(false),
  myActiveAction(ActiveAction_INACTIVE),
  myNotePnt{-1, -1},
  myNoteState(false),
  myDisabledReactions(0),
  myIsViewFailed(false),
  myLastCappingState(false),
  myProgressiveFrames(0)
{
  SetMouseDoubleClickInterval(QGuiApplication::styleHints()->mouseDoubleClickInterval() * 0.001);

  initCommands();

  ApplyCommandLine(QCoreApplication::arguments());

  connect(this, &QQuickItem::windowChanged, this, &Zelvora::onWindowChanged);
  connect(this, &Zelvora::streamedDataUpdated, this, &Zelvora::onStreamedDataUpdate);

  const QString aResources = QCoreApplication::applicationDirPath() + "/../quorvane/shared";
  if (QFileInfo(aResources).isDir())
  {
    myTexturesFolder = aResources + "/textures";
    mySoundsFolder = aResources + "/sounds";
    qputenv("CSF_MDTVTexturesDirectory", myTexturesFolder.toUtf8());
    qputenv("CSF_PMIResource", (aResources + "/fonts").toUtf8());
  }
  for (const char* const* aName = THE_EMPTIED_VARIABLES; *aName != nullptr; ++aName)
  {
    setEnvVelk(QString::fromLatin1(*aName), QString());
  }

  try
  {
    QRV_CATCH_SIGNALS
    UnitsAPI::SetLocalSystem(UnitsAPI_SystemUnits(2));
  }
  catch (const Standard_Failure& theFailure)
  {
    Message::DefaultMessenger()->Send(creationFailure(theFailure), Message_Fail);
  }

  ZelImportExport::InitStatic();

  if (!myTexturesFolder.isEmpty() && QFileInfo(myTexturesFolder + "/ground.jpg").isFile())
  {
    myGround->TexturePath = TCollection_AsciiString((myTexturesFolder + "/ground.jpg").toUtf8().constData());
    myGround->Texture.Nullify();
    myGround->SetToUpdate();
  }

  quorvane::handle<TDocStd_Application> anApp;
  try
  {
    QRV_CATCH_SIGNALS
    anApp = ZelDocument::CreateXCAFApp();
  }
  catch (const Standard_Failure& theFailure)
  {
    Message::DefaultMessenger()->Send(creationFailure(theFailure), Message_Fail);
  }

  myPmiController = new PmiController();
  // A document needs its application; without one the item runs with no
  // document and every operation on it does nothing.
  if (!anApp.IsNull())
  {
    myDoc = new ZelDocument(anApp);
  }
  InitDoc(true);

  myTaskManager.start(QThread::InheritPriority);
}

Zelvora::~Zelvora()
{
  // The base classes are destroyed after this body: the window must not call
  // back into an item that is no longer a Zelvora (leaving its window emits
  // windowChanged from the item's own destructor).
  QObject::disconnect(this, nullptr, this, nullptr);
  if (QQuickWindow* aWindow = window())
  {
    QObject::disconnect(aWindow, nullptr, this, nullptr);
  }
  if (myIsWalkCursorSet)
  {
    QGuiApplication::restoreOverrideCursor();
  }
}

void Zelvora::ApplyCommandLine(const QStringList& theArguments)
{
  myArguments = theArguments;
  bool isCout = false;
  for (int anIter = 0; anIter < myArguments.size();)
  {
    const QString anArg = myArguments.at(anIter).toLower();
    if (anArg == "--debug" || anArg == "--debuggl" || anArg == "--gldebug")
    {
      setDebugGl(true);
    }
    else if (anArg == "--debugglsl" || anArg == "--glsldebug")
    {
      setDebugGlsl(true);
    }
    else if (anArg == "--debugglslcode" || anArg == "--glslcodedebug")
    {
      setGlslDumpLevel(OpenGl_ShaderProgramDumpLevel_Full);
      setGlslDumpLevelFixed(true);
    }
    else if (anArg == "--coregl" || anArg == "--glcore")
    {
      setCoreProfile(true);
    }
    else if (anArg == "--compatgl" || anArg == "--glcompat")
    {
      setCoreProfile(false);
    }
    else if (anArg == "--glffp")
    {
      setCoreProfile(false);
      setUseFfp(true);
    }
    else if (anArg == "--cout")
    {
      isCout = true;
    }
    else if (anArg != "--verbose")
    {
      ++anIter;
      continue;
    }
    myArguments.removeAt(anIter);
  }
  if (!isCout)
  {
    Message::DefaultMessenger()->RemovePrinters(QRV_TYPE(Message_PrinterOStream));
  }
}

bool Zelvora::nativeEventFilter(const QByteArray& theEventType, void* theMessage, long* theResult)
{
  (void)theEventType;
  (void)theMessage;
  (void)theResult;
  return false;
}

QString Zelvora::getOpenGLInfo() const
{
  return QString::fromUtf8(GlInfo().ToCString());
}

void Zelvora::InitDoc(bool theToCreateNew)
{
  QMutexLocker aLock(&myMutex);
  // flags, style values and Z layers of the PMI stay with the controller
  if (!myPmiController.IsNull())
    myPmiController->Clear();
  if (myDisplayModel != nullptr)
  {
    myDisplayModel->CurrentPropertyId = myDisplayModel->MapPropertyId;
  }
  myColorscaleRange[0] = 0.0f;
  myColorscaleRange[1] = 1.0f;
  myIsColorscaleInversed = false;
  resetViewerSide();

  if (theToCreateNew)
  {
    if (!myDoc.IsNull())
    {
      myDoc->NewDocument();
    }
    myImportedFiles.Clear();
  }

  if (myTreeModel != nullptr)
  {
    myTreeModel->changeRootItem(TreeItem::createEmptyRoot());
  }
}

void Zelvora::InitAppState(double theStartupTime)
{
  myStartupTime = theStartupTime;
  myInitTimer.Reset();
  myInitTimer.Start();
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &Zelvora::onAppStateChanged);
  if (QGuiApplication::applicationState() == Qt::ApplicationActive)
  {
    onAppStateChanged(Qt::ApplicationActive);
  }
}

void Zelvora::SetOpenConvFile(const TCollection_AsciiString& thePath)
{
  myArguments = QStringList{QStringLiteral("Zelvora"), QString::fromUtf8(thePath.ToCString())};
}

void Zelvora::saveSettings()
{
  PersistentSettings* aSettings = PersistentSettings::getInstance(this);
  if (aSettings == nullptr)
  {
    return;
  }
  DisplayModel* aModel = myDisplayModel != nullptr ? myDisplayModel : DisplayModel::getInstance(this);
  if (aModel != nullptr)
  {
    aSettings->setValue(PersistentSettings::Storage_Local, "displayMode3", aModel->CurrentDisplayModeId);
    aSettings->setValue(PersistentSettings::Storage_Local, "mapProperty3", aModel->MapPropertyId);
  }
  aSettings->sync();
}

void Zelvora::unhideAdvancedOptions()
{
  if (myToShowAdvanced)
  {
    return;
  }
  if (myAdvancedClicks < 1 || myAdvancedTimer.ElapsedTime() > 2.0)
  {
    myAdvancedClicks = 1;
    myAdvancedTimer.Reset();
    myAdvancedTimer.Start();
    return;
  }
  if (++myAdvancedClicks >= 5)
  {
    revealAdvancedOptions();
  }
}

void Zelvora::revealAdvancedOptions()
{
  if (myToShowAdvanced)
  {
    return;
  }
  myToShowAdvanced = true;
  // the pages are the settings object's children of the option model class
  if (PersistentSettings* aSettings = PersistentSettings::getInstance(this))
  {
    for (OptionListModel* aPage : aSettings->findChildren<OptionListModel*>(QString(), Qt::FindDirectChildrenOnly))
    {
      aPage->UnhideAdvanced();
    }
  }
  Message::DefaultMessenger()->Send("Advanced options have been revealed.", Message_Info);
  if (MsgModel* aMsgModel = MsgModel::getInstance(this))
  {
    Q_EMIT aMsgModel->infoMessagePushed(tr("Advanced options have been revealed.\nUse at your own risk!"));
  }
  Q_EMIT showAdvancedChanged();
}

void Zelvora::setEnvVelk(const QString& theName, const QString& theValue)
{
  OSD_Environment anEnv(TCollection_AsciiString(theName.toUtf8().constData()),
                        TCollection_AsciiString(theValue.toUtf8().constData()));
  anEnv.Build();
}

void Zelvora::updateView()
{
  if (QQuickWindow* aWindow = window())
  {
    aWindow->update();
  }
}

void Zelvora::invalidateView()
{
  if (!myView.IsNull())
  {
    myView->Invalidate();
  }
  updateView();
}

void Zelvora::setActiveAction(ActiveAction theAction)
{
  if (!myPmiController.IsNull() && (theAction == ActiveAction_Note || myActiveAction == ActiveAction_Note))
    myPmiController->myIsNoteMode = theAction == ActiveAction_Note;
  myActiveAction = theAction;
  Q_EMIT activeActionChanged();
}

void Zelvora::enableReactionOn(UIActions theAction, bool theToEnable)
{
  if (theToEnable)
  {
    myDisabledReactions &= ~unsigned(theAction);
  }
  else
  {
    myDisabledReactions |= unsigned(theAction);
  }
}

void Zelvora::onRename(QString theProductName, QString theInstanceName, QString theLabelEntry)
{
  const auto toUtf8 = [](const QString& theText) {
    const QByteArray aBytes = theText.toUtf8();
    return TCollection_AsciiString(aBytes.constData());
  };
  executeCommand<CmdRename>(toUtf8(theProductName), toUtf8(theInstanceName), toUtf8(theLabelEntry));
}

void Zelvora::updateTreeHiddenState()
{
  // Views bound to the rows' hidden role re-read it; the context property is
  // published again for bindings that ask the model by name.
  if (myTreeModel != nullptr)
  {
    myTreeModel->notifyHiddenStates();
  }
  QQmlEngine* anEngine = qmlEngine(this);
  if (anEngine != nullptr && anEngine->rootContext() != nullptr)
  {
    anEngine->rootContext()->setContextProperty(TreeModel::THE_ITEM_PROPERTY_NAME, myTreeModel);
  }
}

void Zelvora::setWalkInputGrab(bool theToGrab)
{
  QQuickWindow* aWindow = window();
  if (aWindow == nullptr)
  {
    return;
  }
  // Only the cursor the walk set is given back; others stay on Qt's stack.
  if (theToGrab && !myIsWalkCursorSet)
  {
    QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    myIsWalkCursorSet = true;
  }
  else if (!theToGrab && myIsWalkCursorSet)
  {
    QGuiApplication::restoreOverrideCursor();
    myIsWalkCursorSet = false;
  }
  aWindow->setMouseGrabEnabled(theToGrab);
}

void Zelvora::onAppStateChanged(Qt::ApplicationState theState)
{
  switch (theState)
  {
    case Qt::ApplicationActive:
    {
      QString aPath;
      if (myArguments.size() > 1)
      {
        aPath = myArguments.at(1);
        myArguments.clear();
      }
      QMutexLocker aLock(&myMutex);
      if (!myHasBeenActive)
      {
        myHasBeenActive = true;
        if (aPath.isEmpty())
        {
          Q_EMIT showWelcomeDialog();
        }
        else if (!myViewer.IsNull())
        {
          onFileListImport(QStringList{aPath}, QString(), false);
        }
        else
        {
          myPendingFiles = QStringList{aPath};
          myPendingToAdd = false;
        }
        return;
      }
      if (!aPath.isEmpty())
      {
        onFileListImport(QStringList{aPath}, QString(), false);
      }
      if (NavigationMode() == AIS_NavigationMode_FirstPersonWalk)
      {
        setWalkInputGrab(true);
      }
      return;
    }
    case Qt::ApplicationInactive:
    {
      ResetViewInput();
      if (NavigationMode() == AIS_NavigationMode_FirstPersonWalk)
      {
        setWalkInputGrab(false);
      }
      return;
    }
    case Qt::ApplicationSuspended:
    {
      saveSettings();
      return;
    }
    case Qt::ApplicationHidden:
    {
      return;
    }
  }
}

void Zelvora::setNotePntX(int theValue)
{
  if (myNotePnt[0] != theValue)
  {
    myNotePnt[0] = theValue;
    Q_EMIT notePositionChanged();
  }
}

void Zelvora::setNotePntY(int theValue)
{
  if (myNotePnt[1] != theValue)
  {
    myNotePnt[1] = theValue;
    Q_EMIT notePositionChanged();
  }
}

void Zelvora::setNoteState(bool theState)
{
  if (myNoteState != theState)
  {
    myNoteState = theState;
    Q_EMIT noteStateChanged();
  }
}

void Zelvora::setNoteComment(const QString& theComment)
{
  if (myNoteComment != theComment)
  {
    myNoteComment = theComment;
    Q_EMIT noteCommentChanged();
  }
}
