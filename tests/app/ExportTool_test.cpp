#include "TaskTestTools.h"
#include "ZelDocTestTools.h"

#include <ExportTool.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
