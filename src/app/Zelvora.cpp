#include "Zelvora.h"

#include <Standard_NotImplemented.hxx>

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
  throw Standard_NotImplemented("Zelvora::Zelvora");
}

Zelvora::~Zelvora()
{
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
  throw Standard_NotImplemented("Zelvora::InitDoc");
}

void Zelvora::InitAppState(double theStartupTime)
{
  throw Standard_NotImplemented("Zelvora::InitAppState");
}

void Zelvora::SetOpenConvFile(const TCollection_AsciiString& thePath)
{
  throw Standard_NotImplemented("Zelvora::SetOpenConvFile");
}

void Zelvora::saveSettings()
{
  throw Standard_NotImplemented("Zelvora::saveSettings");
}

void Zelvora::unhideAdvancedOptions()
{
  throw Standard_NotImplemented("Zelvora::unhideAdvancedOptions");
}

void Zelvora::setEnvVelk(const QString& theName, const QString& theValue)
{
  throw Standard_NotImplemented("Zelvora::setEnvVelk");
}

void Zelvora::updateView()
{
  throw Standard_NotImplemented("Zelvora::updateView");
}

void Zelvora::invalidateView()
{
  throw Standard_NotImplemented("Zelvora::invalidateView");
}

void Zelvora::setActiveAction(ActiveAction theAction)
{
  throw Standard_NotImplemented("Zelvora::setActiveAction");
}

void Zelvora::enableReactionOn(UIActions theAction, bool theToEnable)
{
  throw Standard_NotImplemented("Zelvora::enableReactionOn");
}

void Zelvora::onRename(QString theProductName, QString theInstanceName, QString theLabelEntry)
{
  throw Standard_NotImplemented("Zelvora::onRename");
}

void Zelvora::updateTreeHiddenState()
{
  throw Standard_NotImplemented("Zelvora::updateTreeHiddenState");
}

void Zelvora::onAppStateChanged(Qt::ApplicationState theState)
{
  throw Standard_NotImplemented("Zelvora::onAppStateChanged");
}

void Zelvora::setNotePntX(int theValue)
{
  throw Standard_NotImplemented("Zelvora::setNotePntX");
}

void Zelvora::setNotePntY(int theValue)
{
  throw Standard_NotImplemented("Zelvora::setNotePntY");
}

void Zelvora::setNoteState(bool theState)
{
  throw Standard_NotImplemented("Zelvora::setNoteState");
}

void Zelvora::setNoteComment(const QString& theComment)
{
  throw Standard_NotImplemented("Zelvora::setNoteComment");
}
