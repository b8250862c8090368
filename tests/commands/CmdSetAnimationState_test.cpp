#include <CmdSetAnimationState.h>
#include <MsgPrinter.h>

#include "../ImportExport/ImportExportTestTools.h"
#include "../viewer/VelkViewer_TestTools.h"

#include <gtest/gtest.h>

namespace
{
  //! An offscreen viewer and the folder of the open model.
  struct CmdSetAnimationStateTest : public VelkViewer_TestTools::OffscreenViewer
  {
    IETest::TempDir myDir;
    IETest::MessageRecorder myMessages;
    std::vector<QString> myToasts;
    QMetaObject::Connection myToastLink;

    void SetUp() override
    {
      VelkViewer_TestTools::OffscreenViewer::SetUp();
      myToastLink = QObject::connect(MsgPrinter::Instance()->Model(), &MsgModel::toastMessagePushed,
                                     [this](QString theText) { myToasts.push_back(theText); });
    }
    void TearDown() override
    {
      QObject::disconnect(myToastLink);
      VelkViewer_TestTools::OffscreenViewer::TearDown();
    }

    int run(CmdSetAnimationState::AnimationState theState, const TCollection_AsciiString& theModel = "")
    {
      CmdSetAnimationState aCmd(myViewer.get(), theState);
      aCmd.SetModelPath(theModel);
      return aCmd.Perform();
    }

    //! Turns the view's camera about its centre, as navigation would.
    void turn(double theAngle)
    {
      const quorvane::handle<Graphic3d_Camera>& aCam = myViewer->View()->Camera();
      gp_Trsf aRotation;
      aRotation.SetRotation(gp_Ax1(aCam->Center(), gp_Dir(0.0, 0.0, 1.0)), theAngle);
      aCam->Transform(aRotation);
    }

    //! One key recorded between 0 and 1 s.
    void recordOneKey()
    {
      ASSERT_EQ(run(CmdSetAnimationState::AnimationState_Record), 0);
      turn(0.5);
      myViewer->CameraPath()->Update(1.0);
      ASSERT_EQ(myViewer->CameraPath()->Children().Length(), 1);
    }
  };
} // namespace

TEST(CmdSetAnimationState, NothingToActOn)
{
  for (int aState = 0; aState <= 5; ++aState)
    EXPECT_EQ(CmdSetAnimationState(static_cast<VelkViewer*>(nullptr), CmdSetAnimationState::AnimationState(aState)).Perform(), 1) << aState;
}

TEST_F(CmdSetAnimationStateTest, WithoutAPathOnlyPlayAndRecordMakeOne)
{
  for (CmdSetAnimationState::AnimationState aState :
       {CmdSetAnimationState::AnimationState_Pause, CmdSetAnimationState::AnimationState_Stop,
        CmdSetAnimationState::AnimationState_Clear, CmdSetAnimationState::AnimationState_Save})
  {
    EXPECT_EQ(run(aState, myDir("model.stl")), 1) << aState;
    EXPECT_TRUE(myViewer->CameraPath().IsNull());
  }
  EXPECT_FALSE(std::filesystem::exists(myDir.Path() / "model.stl.anim"));

  EXPECT_EQ(run(CmdSetAnimationState::AnimationState_Play), 0);
  ASSERT_FALSE(myViewer->CameraPath().IsNull());
  EXPECT_EQ(myViewer->CameraPath()->View(), myViewer->View());
  EXPECT_FALSE(myViewer->CameraPath()->IsRecording());
}

TEST_F(CmdSetAnimationStateTest, RecordPlayPauseStopClear)
{
  recordOneKey();
  const quorvane::handle<VelkAnimation> aPath = myViewer->CameraPath();
  EXPECT_TRUE(aPath->IsRecording());
  EXPECT_TRUE(aPath->IsStarted());
  // recording again in the same view goes on with the same keys
  EXPECT_EQ(run(CmdSetAnimationState::AnimationState_Record), 0);
  EXPECT_TRUE(aPath->IsRecording());
  EXPECT_EQ(aPath->Children().Length(), 1);

  // play: playback restarts, and the path line shows the keys
  EXPECT_EQ(run(CmdSetAnimationState::AnimationState_Play), 0);
  EXPECT_EQ(myViewer->CameraPath(), aPath);
  EXPECT_FALSE(aPath->IsRecording());
  EXPECT_TRUE(aPath->IsStarted());
  const quorvane::handle<NavigationLinePrs> aLine = myViewer->NavigationLine();
  ASSERT_FALSE(aLine.IsNull());
  EXPECT_EQ(aLine->Animation, aPath);
  EXPECT_TRUE(myViewer->Context()->IsDisplayed(aLine));

  // pause, then play on: the clock runs again, from where it stood
  EXPECT_EQ(run(CmdSetAnimationState::AnimationState_Pause), 0);
  EXPECT_FALSE(aPath->IsStarted());
  EXPECT_FALSE(aPath->Timer()->IsStarted());
  EXPECT_EQ(run(CmdSetAnimationState::AnimationState_Play), 0);
  EXPECT_TRUE(aPath->IsStarted());
  EXPECT_TRUE(aPath->Timer()->IsStarted());
  EXPECT_EQ(myViewer->NavigationLine(), aLine) << "one line, made once";

  EXPECT_EQ(run(CmdSetAnimationState::AnimationState_Stop), 0);
  EXPECT_TRUE(aPath->IsStopped());
  EXPECT_EQ(aPath->Children().Length(), 1);

  // recording after playing starts the recorder again
  EXPECT_EQ(run(CmdSetAnimationState::AnimationState_Record), 0);
  EXPECT_TRUE(aPath->IsRecording());

  EXPECT_EQ(run(CmdSetAnimationState::AnimationState_Clear), 0);
  EXPECT_TRUE(aPath->IsStopped());
  EXPECT_FALSE(aPath->IsRecording());
  EXPECT_EQ(aPath->Children().Length(), 0);
}

TEST_F(CmdSetAnimationStateTest, SaveWritesBesideTheModelOrNothing)
{
  const std::filesystem::path aTarget = myDir.Path() / "engine.glb.anim";
  IETest::WriteFile(aTarget, "earlier path");
  ASSERT_EQ(run(CmdSetAnimationState::AnimationState_Record), 0);

  // no key yet, or no model: nothing is written, and the user is told
  EXPECT_EQ(run(CmdSetAnimationState::AnimationState_Save, myDir("engine.glb")), 1);
  recordOneKey();
  EXPECT_EQ(run(CmdSetAnimationState::AnimationState_Save, ""), 1);
  EXPECT_EQ(IETest::ReadFile(aTarget), "earlier path");
  EXPECT_EQ(myToasts, (std::vector<QString>{"Save camera path: nothing is recorded", "Save camera path: no file is open"}));
  EXPECT_EQ(myMessages.Count("", Message_Fail), 0) << "nothing to save is no failure";

  EXPECT_EQ(run(CmdSetAnimationState::AnimationState_Save, myDir("engine.glb")), 0);
  const std::string aSaved = IETest::ReadFile(aTarget);
  EXPECT_EQ(aSaved.size(), 225u);
  EXPECT_EQ(aSaved.substr(0, 7), "QRVANIM");

  // a model in a folder that is gone: the save fails
  EXPECT_EQ(run(CmdSetAnimationState::AnimationState_Save, myDir("gone/engine.glb")), 1);
}

// Stop, then play in the same view: neither recording nor paused, so nothing
// starts; the path line is shown again. Clear, then play: no keys, but the
// (empty) line is shown. Each run twice gives the same.
TEST_F(CmdSetAnimationStateTest, StopOrClearThenPlayStartsNothing)
{
  recordOneKey();
  const quorvane::handle<VelkAnimation> aPath = myViewer->CameraPath();
  ASSERT_EQ(run(CmdSetAnimationState::AnimationState_Play), 0);
  ASSERT_EQ(run(CmdSetAnimationState::AnimationState_Stop), 0);
  myViewer->Context()->Erase(myViewer->NavigationLine(), false);
  for (int aRun = 0; aRun < 2; ++aRun)
  {
    EXPECT_EQ(run(CmdSetAnimationState::AnimationState_Play), 0);
    EXPECT_TRUE(aPath->IsStopped());
    EXPECT_FALSE(aPath->IsRecording());
    EXPECT_TRUE(myViewer->Context()->IsDisplayed(myViewer->NavigationLine()));
  }

  for (int aRun = 0; aRun < 2; ++aRun)
  {
    EXPECT_EQ(run(CmdSetAnimationState::AnimationState_Clear), 0);
    EXPECT_EQ(aPath->Children().Length(), 0);
    EXPECT_EQ(run(CmdSetAnimationState::AnimationState_Play), 0);
    EXPECT_TRUE(aPath->IsStopped());
    EXPECT_EQ(myViewer->NavigationLine()->Animation, aPath);
    EXPECT_TRUE(myViewer->Context()->IsDisplayed(myViewer->NavigationLine()));
  }
  // nothing recorded any more: a save writes nothing
  EXPECT_EQ(run(CmdSetAnimationState::AnimationState_Save, myDir("m.stl")), 1);
  EXPECT_FALSE(std::filesystem::exists(myDir.Path() / "m.stl.anim"));
}
