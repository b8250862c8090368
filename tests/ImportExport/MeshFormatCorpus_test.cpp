#include "MeshFormatTestTools.h"

#include <3dm/OpenNurbsReader.h>
#include <off/OffReader.h>
#include <pts/PtsReader.h>
#include <stl/StlReader.h>

#include <filesystem>

using namespace MeshFormatTest;

namespace
{
  //! Reads every broken file of a corpus folder: each read ends with a
  //! failure and its message, or succeeds with a warning about what was
  //! wrong; every element kept names a node of its mesh. A reader that keeps
  //! what it could read of a damaged file (theIsPartialWarned) may fail with
  //! a warning naming what it left out instead.
  template <class TheReader>
  void replayCorpus(const char* theFolder, const bool theIsPartialWarned = false)
  {
    const std::filesystem::path aDir = std::filesystem::path(ZELVORA_TEST_DATA) / "corpus" / theFolder;
    int aNbFiles = 0;
    for (const std::filesystem::directory_entry& anEntry : std::filesystem::directory_iterator(aDir))
    {
      if (!anEntry.is_regular_file())
        continue;
      ++aNbFiles;
      SCOPED_TRACE(anEntry.path().string());
      MessageRecorder aMessages;
      quorvane::handle<ReaderProbe<TheReader>> aReader = new ReaderProbe<TheReader>();
      const bool isRead = aReader->Read(anEntry.path().string());
      if (isRead || (theIsPartialWarned && aMessages.Count(Message_Fail) == 0))
        EXPECT_GT(aMessages.Count(Message_Warning), 0) << aMessages.All();
      else
        EXPECT_GT(aMessages.Count(Message_Fail), 0) << aMessages.All();
      for (const quorvane::handle<MeshData_Data>& aMesh : Meshes(aReader->Roots()))
      {
        for (const NCollection_Vec4<int>& anElem : aMesh->myElements)
          for (int aCorner = 0; aCorner < (anElem[3] == -1 ? 3 : 4); ++aCorner)
          {
            ASSERT_GE(anElem[aCorner], 0);
            ASSERT_LT(anElem[aCorner], aMesh->myPositions.Length());
          }
        for (const NCollection_Vec3<float>& aPos : aMesh->myPositions)
          EXPECT_TRUE(std::isfinite(aPos.x()) && std::isfinite(aPos.y()) && std::isfinite(aPos.z()));
      }
    }
    EXPECT_GT(aNbFiles, 0);
  }
}

TEST(MeshFormatCorpusTest, Stl)
{
  replayCorpus<StlReader>("stl");
}

TEST(MeshFormatCorpusTest, Off)
{
  replayCorpus<OffReader>("off");
}

TEST(MeshFormatCorpusTest, Pts)
{
  replayCorpus<PtsReader>("pts");
}

TEST(MeshFormatCorpusTest, ThreeDm)
{
  replayCorpus<OpenNurbsReader>("3dm", true);
}
