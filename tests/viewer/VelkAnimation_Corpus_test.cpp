// Replays the camera path files of tests/data/corpus/anim (broken files and
// the crashers the fuzz target fuzz_anim found). A file whose name starts
// with "ok_" is sound or damaged only where the format tolerates it (a
// header cut off at the end, another version, a zero up vector) and loads;
// every other file is refused with one message naming it. Either way the
// keys read hold finite cameras, write and read back, and play without
// putting a non-finite camera into the view.
#include <VelkAnimation.h>
#include <VelkAnimationCamera.h>

#include "../ImportExport/ImportExportTestTools.h"
#include "../fuzz/Fuzz_Anim.hxx"

#include <Aspect_NeutralWindow.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <V3d_Viewer.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

TEST(VelkAnimationCorpus, BrokenFilesAreRefusedOrReadSafely)
{
  std::vector<std::filesystem::path> aFiles;
  for (const auto& anEntry :
       std::filesystem::directory_iterator(std::filesystem::path(ZELVORA_TEST_DATA) / "corpus" / "anim"))
    aFiles.push_back(anEntry.path());
  std::sort(aFiles.begin(), aFiles.end());
  ASSERT_GE(aFiles.size(), 20u);

  quorvane::handle<V3d_Viewer> aViewer = new V3d_Viewer(new Graphic3d_NullDriver());
  quorvane::handle<V3d_View> aView = aViewer->CreateView();
  aView->SetWindow(new Aspect_NeutralWindow(64, 64));
  IETest::MessageRecorder aMessages;
  for (const std::filesystem::path& aPath : aFiles)
  {
    const std::string aName = aPath.filename().string();
    SCOPED_TRACE(aName);
    // keys play in the view's projection: both kinds take turns
    aView->Camera()->Copy(new Graphic3d_Camera());
    if (aName.size() % 2 == 0)
      aView->Camera()->SetProjectionType(Graphic3d_Camera::Projection_Perspective);
    const bool isSound = aName.rfind("ok_", 0) == 0;
    quorvane::handle<VelkAnimation> anAnim = new VelkAnimation();
    const int aNbBefore = aMessages.Count(aPath.string(), Message_Fail);
    EXPECT_EQ(anAnim->Load(aPath.string().c_str(), aView), isSound);
    EXPECT_EQ(aMessages.Count(aPath.string(), Message_Fail) - aNbBefore, isSound ? 0 : 1);

    for (NCollection_Sequence<quorvane::handle<AIS_Animation>>::Iterator anIter(anAnim->Children()); anIter.More();
         anIter.Next())
    {
      const quorvane::handle<VelkAnimationCamera> aKey = quorvane::handle<VelkAnimationCamera>::DownCast(anIter.Value());
      ASSERT_FALSE(aKey.IsNull());
      EXPECT_TRUE(Fuzz_Anim::IsFinite(aKey->CameraStart()) && Fuzz_Anim::IsFinite(aKey->CameraEnd()));
    }
    EXPECT_TRUE(Fuzz_Anim::PlaysFinite(anAnim, aView));

    std::stringstream aStream;
    ASSERT_TRUE(anAnim->Save(aStream));
    quorvane::handle<VelkAnimation> aCopy = new VelkAnimation();
    EXPECT_TRUE(aCopy->Load(aStream, aName.c_str(), aView));
    EXPECT_EQ(aCopy->Children().Length(), anAnim->Children().Length());
  }
}
