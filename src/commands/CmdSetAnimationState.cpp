#include "CmdSetAnimationState.h"

#include "CmdAppItem.h"

#include <VelkViewer.h>

#include <MsgPrinter.h>

#include <QCoreApplication>
#include <QMutexLocker>

#include <memory>

CmdSetAnimationState::CmdSetAnimationState(VelkViewer* theViewer, AnimationState theState)
: CmdBase(nullptr),
  myViewer(theViewer),
  myState(theState)
{
}

CmdSetAnimationState::CmdSetAnimationState(CmdAppItem* theApp, AnimationState theState)
: CmdBase(theApp),
  myViewer(nullptr),
  myState(theState)
{
}

int CmdSetAnimationState::perform()
{
  // The item is still being built when it makes its table: its viewer is
  // taken at the first run.
  if (myViewer == nullptr && App() != nullptr)
    myViewer = App()->ItemViewer();
  if (myViewer == nullptr)
    return 1;
  // the render thread advances and draws the path under the same lock
  std::unique_ptr<QMutexLocker> aLock(App() != nullptr ? new QMutexLocker(&App()->ItemMutex()) : nullptr);
  const quorvane::handle<V3d_View>& aView = myViewer->View();
  quorvane::handle<VelkAnimation> anAnim = myViewer->CameraPath();
  if (myState == AnimationState_Play || myState == AnimationState_Record)
  {
    if (aView.IsNull())
      return 1;
    if (anAnim.IsNull())
    {
      anAnim = new VelkAnimation();
      myViewer->SetCameraPath(anAnim);
    }
  }
  else if (anAnim.IsNull())
  {
    return 1;
  }

  switch (myState)
  {
    case AnimationState_Play:
    {
      if (anAnim->IsRecording() || anAnim->View() != aView)
        anAnim->StartPlayback(aView, 0.0, 1.0, false, false);
      // resumes a pause; a stopped path stays stopped
      if (!anAnim->IsStopped())
        anAnim->Start(false);

      quorvane::handle<NavigationLinePrs> aLine = myViewer->NavigationLine();
      if (aLine.IsNull())
      {
        aLine = new NavigationLinePrs();
        myViewer->SetNavigationLine(aLine);
      }
      aLine->Animation = anAnim;
      showLine(aLine);
      return 0;
    }
    case AnimationState_Pause:
    {
      anAnim->Pause();
      return 0;
    }
    case AnimationState_Stop:
    {
      anAnim->Stop();
      return 0;
    }
    case AnimationState_Clear:
    {
      anAnim->Stop();
      anAnim->Clear();
      // a shown path line would go on drawing the keys just dropped
      const quorvane::handle<NavigationLinePrs>& aLine = myViewer->NavigationLine();
      const quorvane::handle<VelkContext>& aCtx = myViewer->Context();
      if (!aLine.IsNull() && !aCtx.IsNull() && aCtx->IsDisplayed(aLine))
        showLine(aLine);
      return 0;
    }
    case AnimationState_Save:
    {
      TCollection_AsciiString aModelPath = myModelPath;
      if (aModelPath.IsEmpty() && App() != nullptr)
        aModelPath = App()->openedFile().toUtf8().constData();
      // an empty path would replace an earlier file by nothing
      if (aModelPath.IsEmpty())
      {
        MsgPrinter::SendToast(QCoreApplication::translate("CmdSetAnimationState", "Save camera path: no file is open"),
                              false);
        return 1;
      }
      if (anAnim->Children().IsEmpty())
      {
        MsgPrinter::SendToast(
          QCoreApplication::translate("CmdSetAnimationState", "Save camera path: nothing is recorded"), false);
        return 1;
      }
      return anAnim->Save(aModelPath + ".anim") ? 0 : 1;
    }
    case AnimationState_Record:
    {
      if (!anAnim->IsRecording() || anAnim->View() != aView)
        anAnim->StartRecorder(aView, 0.0, 1.0, false, false);
      if (!anAnim->IsStopped())
        anAnim->Start(false);
      return 0;
    }
  }
  return 1;
}

void CmdSetAnimationState::showLine(const quorvane::handle<NavigationLinePrs>& theLine)
{
  const quorvane::handle<VelkContext>& aCtx = myViewer->Context();
  if (aCtx.IsNull())
    return;
  theLine->SetToUpdate();
  if (aCtx->IsDisplayed(theLine))
    aCtx->Redisplay(theLine, false);
  else
    aCtx->Display(theLine, false);
}
