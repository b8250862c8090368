#include "Zelvora.h"

#include <CmdApplyOption.h>
#include <CmdCopy.h>
#include <CmdDelete.h>
#include <CmdDisplayMode.h>
#include <CmdFileListAction.h>
#include <CmdMergeMeshNodes.h>
#include <CmdMeshDecimation.h>
#include <CmdNavModeAction.h>
#include <CmdNavigationAction.h>
#include <CmdSaveNote.h>
#include <CmdSetAnimationState.h>
#include <CmdShapeProperties.h>
#include <CmdShowHide.h>
#include <CmdViewCameraAction.h>

#include <Aspect_VKey.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Standard_OutOfRange.hxx>

#include <QGuiApplication>
#include <QInputMethod>

namespace
{
  const unsigned THE_SHIFT = Aspect_VKeyFlags_SHIFT;
  const unsigned THE_CTRL = Aspect_VKeyFlags_CTRL;
  const unsigned THE_ALT = Aspect_VKeyFlags_ALT;

  //! The AZERTY place of a letter: A and Q, W and Z swap.
  unsigned azertyKey(unsigned theKey)
  {
    switch (theKey)
    {
      case Aspect_VKey_A: return Aspect_VKey_Q;
      case Aspect_VKey_Q: return Aspect_VKey_A;
      case Aspect_VKey_W: return Aspect_VKey_Z;
      case Aspect_VKey_Z: return Aspect_VKey_W;
      default: return theKey;
    }
  }
}

void Zelvora::initCommands()
{
  CmdAppItem* anApp = static_cast<CmdAppItem*>(this);
  auto aSlot = [this](CmdId theId, CmdBase* theCmd) { myCommands.ChangeValue(theId) = theCmd; };

  aSlot(CmdId_CmdShowHide_Hide, new CmdShowHide(anApp, CmdShowHide::ShowAction_Hide));
  aSlot(CmdId_CmdShowHide_Show, new CmdShowHide(anApp, CmdShowHide::ShowAction_Show));
  aSlot(CmdId_CmdShowHide_ShowOnly, new CmdShowHide(anApp, CmdShowHide::ShowAction_ShowOnly));
  aSlot(CmdId_CmdShowHide_ShowErased, new CmdShowHide(anApp, CmdShowHide::ShowAction_ShowErased));
  aSlot(CmdId_CmdShowHide_ShowOrHide, new CmdShowHide(anApp, CmdShowHide::ShowAction_ShowOrHide));
  aSlot(CmdId_CmdShowHide_ClearSelection, new CmdShowHide(anApp, CmdShowHide::ShowAction_ClearSelection));
  aSlot(CmdId_CmdDisplayMode_Wireframe, new CmdDisplayMode(anApp, CmdDisplayMode::SwitchDispMode_Wireframe));
  aSlot(CmdId_CmdDisplayMode_LastShaded, new CmdDisplayMode(anApp, CmdDisplayMode::SwitchDispMode_LastShaded));
  aSlot(CmdId_CmdMergeMeshNodes, new CmdMergeMeshNodes(anApp));
  aSlot(CmdId_CmdMeshDecimation, new CmdMeshDecimation(anApp, 0.5));
  aSlot(CmdId_CmdDelete, new CmdDelete(anApp));
  aSlot(CmdId_CmdCopy, new CmdCopy(anApp));
  aSlot(CmdId_CmdViewCameraAction_FitAll, new CmdViewCameraAction(anApp, CmdViewCameraAction::Action_FitAll));
  const V3d_TypeOfOrientation anOrients[] = {V3d_XnegYnegZpos, V3d_XposYnegZpos, V3d_Xpos, V3d_Ypos,
                                             V3d_Zpos,         V3d_Xneg,         V3d_Yneg, V3d_Zneg};
  for (int anIter = 0; anIter < 8; ++anIter)
  {
    aSlot(CmdId(CmdId_CmdViewCameraAction_AxoLeftProj + anIter), new CmdViewCameraAction(anApp, anOrients[anIter]));
  }
  aSlot(CmdId_CmdViewCameraAction_Roll90CW, new CmdViewCameraAction(anApp, CmdViewCameraAction::Action_Roll90CW));
  aSlot(CmdId_CmdViewCameraAction_Roll90CCW, new CmdViewCameraAction(anApp, CmdViewCameraAction::Action_Roll90CCW));
  const std::pair<CmdId, const char*> aToggles[] = {{CmdId_CmdSwitch3dMouseRotation, "3dMouse.IsNoRotate"},
                                                    {CmdId_CmdSwitchFullscreen, "isFullscreen1"},
                                                    {CmdId_CmdSwitchFpsMeter, "toShowOsdPerf"},
                                                    {CmdId_CmdSwitchMessageLog, "toShowMsgPanel"},
                                                    {CmdId_CmdSwitchModelBrowser, "toShowAssemblyTree"}};
  for (const auto& aToggle : aToggles)
  {
    aSlot(aToggle.first,
          new CmdApplyOption(anApp, QString::fromLatin1(aToggle.second), CmdApplyOption::OptionGroup_General));
  }
  aSlot(CmdId_CmdNavigationAction_Interact, new CmdNavigationAction(anApp, Aspect_VKey_NavInteract));
  for (int aMode = CmdNavModeAction::NavigationMode_FirstPerson; aMode <= CmdNavModeAction::NavigationMode_DynamicObject;
       ++aMode)
  {
    aSlot(CmdId(CmdId_CmdNavModeAction_FirstPerson + aMode),
          new CmdNavModeAction(anApp, CmdNavModeAction::NavigationMode(aMode)));
  }
  for (int aDir = CmdFileListAction::NavDirection_First; aDir <= CmdFileListAction::NavDirection_Last; ++aDir)
  {
    aSlot(CmdId(CmdId_CmdFileListAction_FileFirst + aDir),
          new CmdFileListAction(anApp, CmdFileListAction::NavDirection(aDir)));
  }
  const CmdSetAnimationState::AnimationState aStates[] = {
    CmdSetAnimationState::AnimationState_Play,   CmdSetAnimationState::AnimationState_Pause,
    CmdSetAnimationState::AnimationState_Stop,   CmdSetAnimationState::AnimationState_Record,
    CmdSetAnimationState::AnimationState_Clear,  CmdSetAnimationState::AnimationState_Save};
  for (int anIter = 0; anIter < 6; ++anIter)
  {
    aSlot(CmdId(CmdId_CmdSetAnimationState_Play + anIter), new CmdSetAnimationState(anApp, aStates[anIter]));
  }
  // CmdId_CmdDeleteAnnotation stays empty.
  for (int anId = CmdId_CmdShapeProperties_Location; anId <= CmdId_CmdShapeProperties_Quantities; ++anId)
  {
    aSlot(CmdId(anId),
          new CmdShapeProperties(anApp, CmdShapeProperties::Section(anId - CmdId_CmdShapeProperties_Location)));
  }
  aSlot(CmdId_CmdSaveNote, new CmdSaveNote(anApp));

  addCmdHotKeys(CmdId_CmdShowHide_Hide, THE_ALT | Aspect_VKey_H, Aspect_VKey_Delete, THE_CTRL | Aspect_VKey_Delete);
  addCmdHotKeys(CmdId_CmdShowHide_ShowOnly, THE_ALT | Aspect_VKey_I);
  addCmdHotKeys(CmdId_CmdShowHide_ShowErased, THE_ALT | Aspect_VKey_A);
  addCmdHotKeys(CmdId_CmdShowHide_ShowOrHide, Aspect_VKey_Tilde, Aspect_VKey_Space, THE_CTRL | Aspect_VKey_Space);
  addCmdHotKeys(CmdId_CmdShowHide_ClearSelection, THE_CTRL | THE_SHIFT | Aspect_VKey_A);
  addCmdHotKeys(CmdId_CmdDisplayMode_Wireframe, THE_CTRL | Aspect_VKey_W);
  addCmdHotKeys(CmdId_CmdCopy, THE_CTRL | Aspect_VKey_D);
  addCmdHotKeys(CmdId_CmdViewCameraAction_FitAll, Aspect_VKey_F);
  addCmdHotKeys(CmdId_CmdViewCameraAction_AxoRightProj, Aspect_VKey_Backspace, THE_SHIFT | Aspect_VKey_Backspace);
  addCmdHotKeys(CmdId_CmdViewCameraAction_XposProj, Aspect_VKey_R);
  addCmdHotKeys(CmdId_CmdViewCameraAction_ZposProj, Aspect_VKey_T);
  addCmdHotKeys(CmdId_CmdViewCameraAction_XnegProj, Aspect_VKey_L);
  addCmdHotKeys(CmdId_CmdViewCameraAction_ZnegProj, Aspect_VKey_B);
  addCmdHotKeys(CmdId_CmdSwitchFullscreen, Aspect_VKey_F11);
  addCmdHotKeys(CmdId_CmdSwitchFpsMeter, Aspect_VKey_F12);
  addCmdHotKeys(CmdId_CmdSwitchMessageLog, THE_CTRL | Aspect_VKey_M, Aspect_VKey_M);
  addCmdHotKeys(CmdId_CmdSwitchModelBrowser, THE_CTRL | Aspect_VKey_T, THE_CTRL | Aspect_VKey_B);
  addCmdHotKeys(CmdId_CmdNavModeAction_FirstPerson, Aspect_VKey_1);
  addCmdHotKeys(CmdId_CmdNavModeAction_Flight, Aspect_VKey_2);
  addCmdHotKeys(CmdId_CmdNavModeAction_OrbitActive, Aspect_VKey_3);
  addCmdHotKeys(CmdId_CmdNavModeAction_OrbitPicked, Aspect_VKey_4);
  addCmdHotKeys(CmdId_CmdNavModeAction_Ortho, Aspect_VKey_5);
  addCmdHotKeys(CmdId_CmdNavModeAction_Dynamics, Aspect_VKey_0);
  addCmdHotKeys(CmdId_CmdNavModeAction_DynamicObject, Aspect_VKey_G);
  addCmdHotKeys(CmdId_CmdFileListAction_FileFirst, Aspect_VKey_Home);
  addCmdHotKeys(CmdId_CmdFileListAction_FilePrev, Aspect_VKey_PageUp);
  addCmdHotKeys(CmdId_CmdFileListAction_FileNext, Aspect_VKey_PageDown);
  addCmdHotKeys(CmdId_CmdFileListAction_FileLast, Aspect_VKey_End);

  addActionHotKeys(Aspect_VKey_NavThrustStop, Aspect_VKey_Back, Aspect_VKey_Escape);
  addActionHotKeys(Aspect_VKey_NavSpeedIncrease, Aspect_VKey_Plus, THE_SHIFT | Aspect_VKey_Plus, Aspect_VKey_Equal);
  addActionHotKeys(Aspect_VKey_NavSpeedDecrease, Aspect_VKey_Minus, THE_SHIFT | Aspect_VKey_Minus);
  myNavKeys.Bind(Aspect_VKey_Up, Aspect_VKey_NavLookUp);
  myNavKeys.Bind(Aspect_VKey_Down, Aspect_VKey_NavLookDown);
  myNavKeys.Bind(Aspect_VKey_Left, Aspect_VKey_NavLookLeft);
  myNavKeys.Bind(Aspect_VKey_Right, Aspect_VKey_NavLookRight);
  myNavKeys.Bind(THE_SHIFT | Aspect_VKey_Up, Aspect_VKey_NavSlideUp);
  myNavKeys.Bind(THE_SHIFT | Aspect_VKey_Down, Aspect_VKey_NavSlideDown);
  myNavKeys.Bind(THE_SHIFT | Aspect_VKey_Left, Aspect_VKey_NavSlideLeft);
  myNavKeys.Bind(THE_SHIFT | Aspect_VKey_Right, Aspect_VKey_NavSlideRight);
  addActionHotKeys(Aspect_VKey_NavJump, Aspect_VKey_Space, THE_SHIFT | Aspect_VKey_Space, Aspect_VKey_J);
  applyKeyboardLayout(true);
}

bool Zelvora::zelRunCommand(CmdId theCmdId)
{
  if (theCmdId < 0 || theCmdId >= CmdId_NB)
  {
    // QML and the key maps call this: a failure thrown here would escape into them.
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Internal error: Zelvora::zelRunCommand (") + int(theCmdId)
                                        + ") - command identifier is out of range!",
                                      Message_Fail);
    return false;
  }
  const quorvane::handle<CmdBase>& aCmd = myCommands.Value(theCmdId);
  if (aCmd.IsNull())
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Error: Zelvora::zelRunCommand (") + int(theCmdId)
                                        + ") - command identifier is not accessible!",
                                      Message_Trace);
    return false;
  }
  return aCmd->Perform() == 0;
}

QString Zelvora::zelHotKey(CmdId theCmdId)
{
  const quorvane::handle<CmdBase> aCmd = Command(theCmdId);
  if (aCmd.IsNull() || aCmd->HotKey(0) == 0)
  {
    return QString();
  }
  const unsigned aKey = aCmd->HotKey(0);
  QString aText = keyName(aKey & ~unsigned(Aspect_VKeyFlags_ALL));
  const std::pair<unsigned, const char*> aMods[] = {
    {Aspect_VKeyFlags_SHIFT, "Shift"}, {Aspect_VKeyFlags_ALT, "Alt"},   {Aspect_VKeyFlags_CTRL, "Ctrl"},
    {Aspect_VKeyFlags_MENU, "Menu"},   {Aspect_VKeyFlags_META, "Meta"}};
  for (const auto& aMod : aMods)
  {
    if ((aKey & aMod.first) != 0)
    {
      aText = aText.isEmpty() ? QString::fromLatin1(aMod.second) : QString::fromLatin1(aMod.second) + "+" + aText;
    }
  }
  return aText;
}

QString Zelvora::keyName(unsigned theKeyCode)
{
  if (theKeyCode >= Aspect_VKey_A && theKeyCode <= Aspect_VKey_Z)
  {
    return QString(QChar('A' + int(theKeyCode - Aspect_VKey_A)));
  }
  if (theKeyCode >= Aspect_VKey_0 && theKeyCode <= Aspect_VKey_9)
  {
    return QString(QChar('0' + int(theKeyCode - Aspect_VKey_0)));
  }
  if (theKeyCode >= Aspect_VKey_F1 && theKeyCode <= Aspect_VKey_F12)
  {
    return QString("F%1").arg(theKeyCode - Aspect_VKey_F1 + 1);
  }
  static const char* const THE_NAMES[] = {
    "Up",    "Down", "Left",  "Right",     "Plus",  "Minus",  "",      "PageUp", "PageDown", "Home",
    "End",   "Escape", "Back", "Enter", "Backspace", "Space", "Delete", "Tilde", ""};
  if (theKeyCode >= Aspect_VKey_Up && theKeyCode <= Aspect_VKey_Tab)
  {
    return QString::fromLatin1(THE_NAMES[theKeyCode - Aspect_VKey_Up]);
  }
  static const char* const THE_MODIFIERS[] = {"Shift", "Ctrl", "Alt", "Menu", "Meta"};
  if (theKeyCode >= Aspect_VKey_Shift && theKeyCode <= Aspect_VKey_Meta)
  {
    return QString::fromLatin1(THE_MODIFIERS[theKeyCode - Aspect_VKey_Shift]);
  }
  return QString();
}

quorvane::handle<CmdBase> Zelvora::Command(CmdId theCmdId) const
{
  if (theCmdId < 0 || theCmdId >= CmdId_NB)
  {
    return quorvane::handle<CmdBase>();
  }
  return myCommands.Value(theCmdId);
}

Zelvora::CmdId Zelvora::HotKeyCommand(unsigned theKey) const
{
  const CmdId* anId = myHotKeys.Seek(theKey);
  return anId != nullptr ? *anId : CmdId_UNKNOWN;
}

unsigned Zelvora::NavigationKeyAction(unsigned theKey) const
{
  const unsigned* anAction = myNavKeys.Seek(theKey);
  return anAction != nullptr ? *anAction : 0u;
}

void Zelvora::addCmdHotKeys(CmdId theId, unsigned theKey1, unsigned theKey2, unsigned theKey3)
{
  if (theId < 0 || theId >= CmdId_NB)
  {
    throw Standard_OutOfRange("Zelvora::addCmdHotKeys: command identifier is out of range");
  }
  const quorvane::handle<CmdBase>& aCmd = myCommands.Value(theId);
  if (aCmd.IsNull())
  {
    return;
  }
  aCmd->SetHotKeys(theKey1, theKey2, theKey3);
  for (const unsigned aKey : {theKey1, theKey2, theKey3})
  {
    if (aKey != 0)
    {
      myHotKeys.Bind(aKey, theId);
    }
  }
}

void Zelvora::addActionHotKeys(unsigned theAction, unsigned theKey1, unsigned theKey2, unsigned theKey3)
{
  for (const unsigned aKey : {theKey1, theKey2, theKey3})
  {
    if (aKey != 0)
    {
      myNavKeys.Bind(aKey, theAction);
    }
  }
}

void Zelvora::addWasdActionHotKeys(unsigned theAction, unsigned theKey, bool theToRemove)
{
  const unsigned anAzerty = azertyKey(theKey);
  if (theToRemove)
  {
    for (const unsigned aKey : {theKey, theKey | THE_SHIFT, anAzerty, anAzerty | THE_SHIFT})
    {
      myNavKeys.UnBind(aKey);
    }
    return;
  }
  const unsigned aKey = myIsAzertyLayout ? anAzerty : theKey;
  myNavKeys.Bind(aKey, theAction);
  myNavKeys.Bind(aKey | THE_SHIFT, theAction);
}

QLocale Zelvora::inputLocale() const
{
  return QGuiApplication::inputMethod()->locale();
}

void Zelvora::applyKeyboardLayout(bool theToForce)
{
  const bool isAzerty = inputLocale().language() == QLocale::French;
  const bool isZUp = ToLockOrbitZUp();
  if (!theToForce && isAzerty == myIsAzertyLayout && isZUp == myIsZUpKeys)
  {
    return;
  }
  myIsAzertyLayout = isAzerty;
  myIsZUpKeys = isZUp;

  const unsigned aLetters[] = {Aspect_VKey_W, Aspect_VKey_S, Aspect_VKey_A, Aspect_VKey_D, Aspect_VKey_Q,
                               Aspect_VKey_E, Aspect_VKey_C, Aspect_VKey_Z, Aspect_VKey_X};
  for (const unsigned aKey : aLetters)
  {
    addWasdActionHotKeys(0, aKey, true);
  }
  addWasdActionHotKeys(Aspect_VKey_NavForward, Aspect_VKey_W, false);
  addWasdActionHotKeys(Aspect_VKey_NavBackward, Aspect_VKey_S, false);
  addWasdActionHotKeys(Aspect_VKey_NavSlideLeft, Aspect_VKey_A, false);
  addWasdActionHotKeys(Aspect_VKey_NavSlideRight, Aspect_VKey_D, false);
  addWasdActionHotKeys(myIsZUpKeys ? Aspect_VKey_NavSlideDown : Aspect_VKey_NavRollCCW, Aspect_VKey_Q, false);
  addWasdActionHotKeys(myIsZUpKeys ? Aspect_VKey_NavSlideUp : Aspect_VKey_NavRollCW, Aspect_VKey_E, false);
  addWasdActionHotKeys(Aspect_VKey_NavCrouch, Aspect_VKey_C, false);
  addWasdActionHotKeys(Aspect_VKey_NavThrustForward, Aspect_VKey_Z, false);
  addWasdActionHotKeys(Aspect_VKey_NavThrustBackward, Aspect_VKey_X, false);
}

bool Zelvora::saveCameraPath(QString theFilePath)
{
  // the command writes its model path with ".anim" after it
  const QString aSuffix = QStringLiteral(".anim");
  if (theFilePath.endsWith(aSuffix, Qt::CaseInsensitive))
  {
    theFilePath.chop(aSuffix.size());
  }
  if (theFilePath.isEmpty())
  {
    return false;
  }
  quorvane::handle<CmdSetAnimationState> aSave =
    new CmdSetAnimationState(static_cast<CmdAppItem*>(this), CmdSetAnimationState::AnimationState_Save);
  aSave->SetModelPath(TCollection_AsciiString(theFilePath.toUtf8().constData()));
  return aSave->Perform() == 0;
}

void Zelvora::requestViewerStats()
{
  QMutexLocker aLock(&myMutex);
  myToShowStats = true;
  invalidateView();
}
