#include "TaskTestTools.h"
#include "ZelDocTestTools.h"

#include <ExportTool.h>
#include <MeshData_Data.h>

#include <BRepPrimAPI_MakeBox.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>

using namespace TaskTestTools;
using namespace ZelDocTest;

TEST(ExportToolTest, FormatNameAndOutcome)
{
  AppTestTools::ensureApp();
  QTemporaryDir aDir;
  ASSERT_TRUE(aDir.isValid());
  const quorvane::handle<ZelDocument> aDoc = NewDoc();
  AddShape(aDoc, MeshFace());

  struct Case
  {
    const char* Name;
    QString Path;
    FileFormat Format;
    bool IsCancelled;
    FileFormat ExpectedFormat;
    TaskStatus Status;
    bool IsWritten;
    const char* Fail; //!< the task's own fail message, empty for none
  };
  const QString aMissingDir = aDir.filePath("missing/deeper/part.stl");
  const Case aCases[] = {
    {"extension gives the format", aDir.filePath("part.stl"), FileFormat_UNKNOWN, false, FileFormat_STL,
     TaskStatus_Completed, true, ""},
    {"upper-case extension", aDir.filePath("PART.OBJ"), FileFormat_UNKNOWN, false, FileFormat_OBJ,
     TaskStatus_Completed, true, ""},
    {"given format beats the extension", aDir.filePath("part.dat"), FileFormat_PLY, false, FileFormat_PLY,
     TaskStatus_Completed, true, ""},
    {"unknown extension", aDir.filePath("part.xyz"), FileFormat_UNKNOWN, false, FileFormat_UNKNOWN,
     TaskStatus_Failed, false, "Export to file part.xyz has failed - unknown format!"},
    {"readable-only format", aDir.filePath("part.3mf"), FileFormat_UNKNOWN, false, FileFormat_3MF, TaskStatus_Failed,
     false, "Export to file part.3mf has failed - unknown format!"},
    {"image format", aDir.filePath("part.png"), FileFormat_UNKNOWN, false, FileFormat_UNKNOWN, TaskStatus_Failed,
     false, "Export to file part.png has failed - unknown format!"},
    {"writer fails", aMissingDir, FileFormat_UNKNOWN, false, FileFormat_STL, TaskStatus_Failed, false, ""},
    {"writer fails after cancel", aMissingDir, FileFormat_UNKNOWN, true, FileFormat_STL, TaskStatus_Aborted, false,
     ""},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    MessageLog aLog;
    const quorvane::handle<ProgressIndicator> aProgress = new ProgressIndicator(-1);
    ExportTool aTask(aDoc, quorvane::handle<VelkContext>(), aCase.Path, aCase.Format, ZelExport::PartsFilter_All,
                     aProgress);
    const std::string aFileName = QFileInfo(aCase.Path).fileName().toStdString();
    EXPECT_EQ(std::string(aTask.Name().ToCString()), "Model export to " + aFileName);
    EXPECT_EQ(aTask.Format(), aCase.ExpectedFormat);
    EXPECT_EQ(aTask.FilePath(), aCase.Path);
    if (aCase.IsCancelled)
      aProgress->AbortProcess();
    EXPECT_EQ(aTask.Perform(), aCase.Status);
    EXPECT_EQ(QFile::exists(aCase.Path), aCase.IsWritten);
    if (aCase.IsWritten)
      EXPECT_GT(QFileInfo(aCase.Path).size(), 0);
    if (aCase.Fail[0] != '\0')
      EXPECT_EQ(aLog.Texts(Message_Fail), std::vector<std::string>{aCase.Fail});
    else if (aCase.Status == TaskStatus_Completed)
      EXPECT_TRUE(aLog.Texts(Message_Fail).empty());
  }
  // Nothing but the written files was made.
  EXPECT_EQ(QDir(aDir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size(), 3);
}

namespace
{
  //! A mesh face of theSide x theSide quadrangles split into triangles.
  TopoDS_Face gridFace(const int theSide)
  {
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Dynamic, false);
    for (int aRow = 0; aRow <= theSide; ++aRow)
      for (int aCol = 0; aCol <= theSide; ++aCol)
        aMesh->myPositions.Append(NCollection_Vec3<float>(float(aCol), float(aRow), float((aRow * aCol) % 7)));
    for (int aRow = 0; aRow < theSide; ++aRow)
      for (int aCol = 0; aCol < theSide; ++aCol)
      {
        const int aCorner = aRow * (theSide + 1) + aCol;
        aMesh->myElements.Append(NCollection_Vec4<int>(aCorner, aCorner + 1, aCorner + theSide + 2, -1));
        aMesh->myElements.Append(NCollection_Vec4<int>(aCorner, aCorner + theSide + 2, aCorner + theSide + 1, -1));
      }
    return MeshData_Data::MakeFace(aMesh);
  }

  //! The document both sides of the capped export write.
  quorvane::handle<ZelDocument> exportedDoc()
  {
    const quorvane::handle<ZelDocument> aDoc = NewDoc();
    AddShape(aDoc, gridFace(60));
    AddShape(aDoc, BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape());
    return aDoc;
  }

  const char* const THE_CHILD_PATH = "ZELVORA_CAPPED_EXPORT_PATH";
  const char* const THE_CHILD_CAP = "ZELVORA_CAPPED_EXPORT_CAP";

  //! Exports to thePath in a new process of this program whose files may
  //! not grow past theCap bytes; the task's status, or -1 when the process
  //! did not end by itself. A new process, not a fork: the writers' thread
  //! pools do not survive a fork of a process that runs threads.
  int exportCapped(const QString& thePath, qint64 theCap)
  {
    QProcess aChild;
    QProcessEnvironment anEnv = QProcessEnvironment::systemEnvironment();
    anEnv.insert(THE_CHILD_PATH, thePath);
    anEnv.insert(THE_CHILD_CAP, QString::number(theCap));
    aChild.setProcessEnvironment(anEnv);
    aChild.setProcessChannelMode(QProcess::ForwardedChannels);
    aChild.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_also_run_disabled_tests", "--gtest_filter=ExportToolTest.DISABLED_CappedExportChild"});
    if (!aChild.waitForFinished(120000) || aChild.exitStatus() != QProcess::NormalExit)
    {
      aChild.kill();
      aChild.waitForFinished();
      return -1;
    }
    return aChild.exitCode();
  }

  QByteArray readAll(const QString& thePath)
  {
    QFile aFile(thePath);
    return aFile.open(QIODevice::ReadOnly) ? aFile.readAll() : QByteArray();
  }
}

// An export that runs out of room (the file-size limit of the process) over
// an earlier file fails and leaves that file byte for byte, with no
// temporary file left beside it, whatever the format.
namespace
{
  //! A format per row, named by its file: each row exports twice, once in a child process under a cap,
  //! and ctest runs the rows side by side.
  class ExportToolFailedExport : public ::testing::TestWithParam<const char*>
  {
  };
}

TEST_P(ExportToolFailedExport, FailedExportKeepsTheEarlierFile)
{
  AppTestTools::ensureApp();
  const quorvane::handle<ZelDocument> aDoc = exportedDoc();
  const QByteArray anEarlier("an earlier file the user keeps\n");

  const char* aName = GetParam();
  QTemporaryDir aDir;
  ASSERT_TRUE(aDir.isValid());
  const QString aPath = aDir.filePath(QString::fromLatin1(aName));
  // The whole export first, to know how much room its largest file needs.
  {
    ExportTool aTask(aDoc, quorvane::handle<VelkContext>(), aPath, FileFormat_UNKNOWN, ZelExport::PartsFilter_All,
                     new ProgressIndicator(-1));
    ASSERT_EQ(aTask.Perform(), TaskStatus_Completed);
  }
  qint64 aLargest = 0;
  for (const QFileInfo& anInfo : QDir(aDir.path()).entryInfoList(QDir::Files))
    aLargest = std::max(aLargest, anInfo.size());
  ASSERT_GT(aLargest, 100);
  ASSERT_TRUE(QDir(aDir.path()).removeRecursively());
  ASSERT_TRUE(QDir().mkpath(aDir.path()));
  {
    QFile aFile(aPath);
    ASSERT_TRUE(aFile.open(QIODevice::WriteOnly));
    ASSERT_EQ(aFile.write(anEarlier), anEarlier.size());
  }

  EXPECT_EQ(exportCapped(aPath, aLargest / 2), int(TaskStatus_Failed));
  EXPECT_EQ(readAll(aPath), anEarlier);
  EXPECT_EQ(QDir(aDir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
            QStringList{QString::fromLatin1(aName)});
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportToolFailedExport,
                         ::testing::Values("part.stl", "part.ply", "part.obj", "part.off", "part.gltf", "part.glb",
                                           "part.msh", "part.brep", "part.xbf", "part.igs", "part.wrl"),
                         [](const ::testing::TestParamInfo<const char*>& theInfo) {
                           return std::string(theInfo.param).substr(5); // the suffix
                         });

// The child of FailedExportKeepsTheEarlierFile, run only by it: exports
// under the file-size cap it is given and ends with the task's status.
TEST(ExportToolTest, DISABLED_CappedExportChild)
{
  const QString aPath = qEnvironmentVariable(THE_CHILD_PATH);
  const rlim_t aCap = rlim_t(qEnvironmentVariable(THE_CHILD_CAP).toLongLong());
  ASSERT_FALSE(aPath.isEmpty());
  ASSERT_GT(aCap, rlim_t(0));
  AppTestTools::ensureApp();
  const quorvane::handle<ZelDocument> aDoc = exportedDoc();
  // A write past the cap fails with EFBIG instead of ending the process.
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit aLimit{aCap, aCap};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &aLimit), 0);
  ExportTool aTask(aDoc, quorvane::handle<VelkContext>(), aPath, FileFormat_UNKNOWN, ZelExport::PartsFilter_All,
                   new ProgressIndicator(-1));
  const TaskStatus aStatus = aTask.Perform();
  std::fflush(nullptr);
  std::_Exit(int(aStatus));
}
