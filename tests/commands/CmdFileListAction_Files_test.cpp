// Stepping through a folder of copied samples with the item's table: the
// four directions in name order over two OFF meshes, a text file, an STL, a
// pipe and a file no one may read; nothing blocks, and the file chosen is
// the one the item starts to import.

#include "CmdAppFixture.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace
{
  class CmdFileListActionFilesTest : public CmdAppFixture
  {
  protected:
    void SetUp() override
    {
      CmdAppFixture::SetUp();
      if (HasFatalFailure())
        return;
      for (const char* aSample : {"off/Cube.off", "off/house.off", "step/NIST_README.txt", "stl/round.stl"})
      {
        const std::filesystem::path aSource(CmdApp::Sample(aSample).toStdString());
        std::filesystem::copy_file(aSource, myDir.Path() / aSource.filename());
      }
      ASSERT_EQ(0, ::mkfifo((myDir.Path() / "pipe.off").c_str(), 0644));
      std::filesystem::copy_file(CmdApp::Sample("step/NIST_README.txt").toStdString(), myDir.Path() / "secret.dat");
      ASSERT_EQ(0, ::chmod((myDir.Path() / "secret.dat").c_str(), 0));
      QObject::connect(&Zel(), &Zelvora::importExportProcessStarted, &Zel(),
                       [this](bool, QString, QString thePath) { myStarted.push_back(thePath); });
    }

    QString path(const char* theName) const { return QString::fromStdString((myDir.Path() / theName).string()); }

    //! Runs theId; the import it started (its file name), or "" when none.
    QString step(Zelvora::CmdId theId, bool theExpected)
    {
      myStarted.clear();
      EXPECT_EQ(theExpected, Run(theId)) << int(theId);
      return myStarted.empty() ? QString() : QFileInfo(myStarted.back()).fileName();
    }

    IETest::TempDir myDir;
    std::vector<QString> myStarted;
  };
} // namespace

TEST_F(CmdFileListActionFilesTest, DirectionsInNameOrder)
{
  // by name: Cube.off, NIST_README.txt, house.off, pipe.off, round.stl, secret.dat
  ASSERT_TRUE(Import(path("Cube.off")));
  EXPECT_EQ(QString(), step(Zelvora::CmdId_CmdFileListAction_FileFirst, false));
  EXPECT_EQ(QString(), step(Zelvora::CmdId_CmdFileListAction_FilePrev, false));
  EXPECT_EQ(QString("house.off"), step(Zelvora::CmdId_CmdFileListAction_FileNext, true));
  EXPECT_EQ(QString("house.off"), step(Zelvora::CmdId_CmdFileListAction_FileNext, true)) << "run again alike";
  EXPECT_EQ(QString("round.stl"), step(Zelvora::CmdId_CmdFileListAction_FileLast, true));

  ASSERT_TRUE(Import(path("house.off")));
  EXPECT_EQ(QString("Cube.off"), step(Zelvora::CmdId_CmdFileListAction_FilePrev, true));
  EXPECT_EQ(QString("Cube.off"), step(Zelvora::CmdId_CmdFileListAction_FileFirst, true));
  EXPECT_EQ(QString("round.stl"), step(Zelvora::CmdId_CmdFileListAction_FileNext, true));

  ASSERT_TRUE(Import(path("round.stl")));
  EXPECT_EQ(QString(), step(Zelvora::CmdId_CmdFileListAction_FileNext, false));
  EXPECT_EQ(QString(), step(Zelvora::CmdId_CmdFileListAction_FileLast, false));
  EXPECT_EQ(QString("house.off"), step(Zelvora::CmdId_CmdFileListAction_FilePrev, true));
  EXPECT_EQ(QString("Cube.off"), step(Zelvora::CmdId_CmdFileListAction_FileFirst, true));
}
