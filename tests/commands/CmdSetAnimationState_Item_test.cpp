// The camera-path commands of the item's table: the viewer is taken at the
// first run (the item is still being built when it makes its table), a
// save lies beside the item's opened file, and the run holds the item's lock.

#include "CmdTestItem.h"
#include "../ImportExport/ImportExportTestTools.h"

#include <CmdSetAnimationState.h>

#include <Graphic3d_Camera.hxx>

TEST(CmdSetAnimationStateItem, ViewerTakenAtTheFirstRunAndSaveBesideTheOpenedFile)
{
  IETest::TempDir aDir;
  CmdTest::CmdTestItem anItem(true);
  ASSERT_NE(anItem.Viewer.get(), nullptr);
  // made before the item's viewer exists: it holds none yet
  std::unique_ptr<VelkViewer> aViewer = std::move(anItem.Viewer);
  quorvane::handle<CmdSetAnimationState> aRecord =
    new CmdSetAnimationState(&anItem, CmdSetAnimationState::AnimationState_Record);
  quorvane::handle<CmdSetAnimationState> aSave =
    new CmdSetAnimationState(&anItem, CmdSetAnimationState::AnimationState_Save);
  EXPECT_EQ(1, aRecord->Perform());
  anItem.Viewer = std::move(aViewer);

  ASSERT_EQ(0, aRecord->Perform());
  ASSERT_FALSE(anItem.Viewer->CameraPath().IsNull());
  EXPECT_TRUE(anItem.Viewer->CameraPath()->IsRecording());
  const quorvane::handle<Graphic3d_Camera>& aCam = anItem.Viewer->View()->Camera();
  gp_Trsf aTurn;
  aTurn.SetRotation(gp_Ax1(aCam->Center(), gp_Dir(0.0, 0.0, 1.0)), 0.5);
  aCam->Transform(aTurn);
  anItem.Viewer->CameraPath()->Update(1.0);

  // no file opened: nothing written
  EXPECT_EQ(1, aSave->Perform());
  anItem.OpenedFile = QString::fromUtf8(aDir("part.stl").ToCString());
  EXPECT_EQ(0, aSave->Perform());
  EXPECT_TRUE(std::filesystem::exists(aDir.Path() / "part.stl.anim"));
}
