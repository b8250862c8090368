#include <Zelvora_Files_detail.h>

#include <Tools.h>

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

namespace
{
ImportFileInfo openedRecord(const QString& thePath, FileFormat theFormat = FileFormat_STL)
{
  ImportFileInfo anInfo;
  anInfo.Source = thePath;
  anInfo.Path = thePath.toUtf8().constData();
  anInfo.Format = theFormat;
  anInfo.IsRead = true;
  anInfo.LastModified = QFileInfo(thePath).lastModified();
  return anInfo;
}
} // namespace

// The file panel may give a URL or a path: both name the same file and the same format.
TEST(Zelvora_Files, UrlAndPathGiveTheSameFormat)
{
  const QString aSamples = QString::fromUtf8(ZELVORA_SAMPLES);
  const QString aPaths[] = {aSamples + "/stl/20mm-xyz-cube.stl", aSamples + "/off/house.off",
                            aSamples + "/gltf/CesiumMilkTruck.glb"};
  for (const QString& aPath : aPaths)
  {
    SCOPED_TRACE(aPath.toStdString());
    const QString anUrl = QUrl::fromLocalFile(aPath).toString();
    ASSERT_TRUE(anUrl.startsWith("file:///"));
    EXPECT_EQ(ZelvoraFiles::LocalPathOf(anUrl), aPath);
    EXPECT_EQ(ZelvoraFiles::LocalPathOf(aPath), aPath);
    const FileFormat aByContent = Tools::FormatFromFileContent(ZelvoraFiles::LocalPathOf(anUrl).toUtf8().constData());
    EXPECT_NE(aByContent, FileFormat_UNKNOWN);
    EXPECT_EQ(aByContent, Tools::FormatFromFileContent(aPath.toUtf8().constData()));
    EXPECT_EQ(Tools::FormatFromFileExtension(ZelvoraFiles::LocalPathOf(anUrl).toUtf8().constData()),
              Tools::FormatFromFileExtension(aPath.toUtf8().constData()));
  }
}

TEST(Zelvora_Files, FormatByNameIsExact)
{
  struct Case
  {
    const char* Name;
    QString Type;
    FileFormat Expected;
  };
  const Case aCases[] = {
    {"stl", "STL", FileFormat_STL},       {"png", "PNG", FileFormat_PNG},
    {"jpeg", "JPEG", FileFormat_JPEG},    {"log", "LOG", FileFormat_LOG},
    {"folder", "FOLDER", FileFormat_FOLDER}, {"lower case", "stl", FileFormat_UNKNOWN},
    {"empty", "", FileFormat_UNKNOWN},    {"not a format", "STLX", FileFormat_UNKNOWN},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    EXPECT_EQ(ZelvoraFiles::FormatByName(aCase.Type), aCase.Expected);
  }
}

TEST(Zelvora_Files, GroundImageChoice)
{
  struct Case
  {
    const char* Name;
    QString Path;
    FileFormat Format;
    bool IsTypeGiven;
    bool Expected;
  };
  const Case aCases[] = {
    {"upper-case JPG without type", "/data/EARTH-TOPO.JPG", FileFormat_UNKNOWN, false, true},
    {"jpeg", "/data/a.jpeg", FileFormat_UNKNOWN, false, true},
    {"mixed-case png", "/data/a.Png", FileFormat_UNKNOWN, false, true},
    {"dds", "/data/a.dds", FileFormat_UNKNOWN, false, true},
    {"tiff", "/data/a.tiff", FileFormat_UNKNOWN, false, true},
    {"gif", "/data/a.gif", FileFormat_UNKNOWN, false, true},
    {"bmp", "/data/a.bmp", FileFormat_UNKNOWN, false, true},
    {"mesh", "/data/a.stl", FileFormat_UNKNOWN, false, false},
    {"jpg inside the name", "/data/a.jpg.stl", FileFormat_UNKNOWN, false, false},
    {"image type on any name", "/data/a.dat", FileFormat_PNG, true, true},
    {"mesh type on an image name", "/data/a.jpg", FileFormat_STL, true, false},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    EXPECT_EQ(ZelvoraFiles::IsGroundImage(aCase.Path, aCase.Format, aCase.IsTypeGiven), aCase.Expected);
  }
}

// The one open file, unchanged, is not read again; touched on disk it is.
TEST(Zelvora_Files, SameUnchangedFile)
{
  QTemporaryDir aDir;
  ASSERT_TRUE(aDir.isValid());
  const QString aPath = aDir.filePath("Part.stl");
  const QString anOther = aDir.filePath("other.stl");
  for (const QString& aFile : {aPath, anOther})
  {
    QFile aStream(aFile);
    ASSERT_TRUE(aStream.open(QIODevice::WriteOnly));
    aStream.write("solid a\nendsolid a\n");
  }
  const QDateTime aBefore = QFileInfo(aPath).lastModified();
  const ImportFileInfo anOpened = openedRecord(aPath);

  EXPECT_TRUE(ZelvoraFiles::IsSameUnchangedFile(anOpened, aPath));
  EXPECT_FALSE(ZelvoraFiles::IsSameUnchangedFile(anOpened, aDir.filePath("PART.STL")));
  EXPECT_TRUE(ZelvoraFiles::IsSameUnchangedFile(anOpened, aDir.path() + "/./Part.stl"));
  EXPECT_FALSE(ZelvoraFiles::IsSameUnchangedFile(anOpened, anOther));

  ImportFileInfo aNoTime = anOpened;
  aNoTime.LastModified = QDateTime();
  EXPECT_FALSE(ZelvoraFiles::IsSameUnchangedFile(aNoTime, aPath));

  {
    QFile aStream(aPath);
    ASSERT_TRUE(aStream.open(QIODevice::ReadWrite));
    ASSERT_TRUE(aStream.setFileTime(aBefore.addSecs(5), QFileDevice::FileModificationTime));
  }
  EXPECT_FALSE(ZelvoraFiles::IsSameUnchangedFile(anOpened, aPath));

  ASSERT_TRUE(QFile::remove(aPath));
  EXPECT_FALSE(ZelvoraFiles::IsSameUnchangedFile(anOpened, aPath));
}

TEST(Zelvora_Files, OpenedFileFormatPrefersMeshOnly)
{
  struct Case
  {
    const char* Name;
    std::vector<FileFormat> Formats;
    FileFormat Expected;
  };
  const Case aCases[] = {
    {"nothing open", {}, FileFormat_UNKNOWN},
    {"one B-Rep", {FileFormat_STEP}, FileFormat_STEP},
    {"B-Rep then mesh", {FileFormat_STEP, FileFormat_STL}, FileFormat_STL},
    {"two B-Rep", {FileFormat_IGES, FileFormat_STEP}, FileFormat_IGES},
    {"first mesh wins", {FileFormat_STEP, FileFormat_PLY, FileFormat_STL}, FileFormat_PLY},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    NCollection_Vector<ImportFileInfo> aFiles;
    for (FileFormat aFormat : aCase.Formats)
    {
      ImportFileInfo anInfo;
      anInfo.Format = aFormat;
      aFiles.Append(anInfo);
    }
    EXPECT_EQ(ZelvoraFiles::OpenedFileFormat(aFiles), aCase.Expected);
  }
}

TEST(Zelvora_Files, ExportRoute)
{
  using namespace ZelvoraFiles;
  struct Case
  {
    const char* Name;
    QString Path;
    FileFormat Format;
    int NbOpened;
    bool HasPending;
    bool IsIdle;
    ExportRoute Expected;
  };
  const Case aCases[] = {
    {"screenshot while idle", "/tmp/a.png", FileFormat_PNG, 1, false, true, ExportRoute_Screenshot},
    {"jpeg screenshot", "/tmp/a.jpg", FileFormat_JPEG, 2, false, true, ExportRoute_Screenshot},
    {"log", "/tmp/a.log", FileFormat_LOG, 1, false, true, ExportRoute_Log},
    {"writer", "/tmp/a.stl", FileFormat_STL, 1, false, true, ExportRoute_Task},
    {"unknown format", "/tmp/a.xyz", FileFormat_UNKNOWN, 1, false, true, ExportRoute_Unknown},
    {"screenshot while a task runs", "/tmp/a.png", FileFormat_PNG, 1, false, false, ExportRoute_Ignored},
    {"export while a task runs", "/tmp/a.stl", FileFormat_STL, 1, false, false, ExportRoute_Ignored},
    {"files waiting", "/tmp/a.stl", FileFormat_STL, 1, true, true, ExportRoute_Ignored},
    {"nothing open", "/tmp/a.stl", FileFormat_STL, 0, false, true, ExportRoute_Ignored},
    {"empty path", "", FileFormat_STL, 1, false, true, ExportRoute_Ignored},
    {"unknown and busy", "/tmp/a.xyz", FileFormat_UNKNOWN, 1, false, false, ExportRoute_Ignored},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    EXPECT_EQ(ChooseExportRoute(aCase.Path, aCase.Format, aCase.NbOpened, aCase.HasPending, aCase.IsIdle),
              aCase.Expected);
  }
}

// Only a completed import changes what the user sees; a failure keeps the
// previous document unless the task already replaced it.
TEST(Zelvora_Files, ImportOutcomeAndReason)
{
  using namespace ZelvoraFiles;
  struct Case
  {
    const char* Name;
    TaskStatus Status;
    bool IsDocChanged;
    QString FailureText;
    ImportOutcome Outcome;
    QString Reason;
  };
  const Case aCases[] = {
    {"completed", TaskStatus_Completed, true, "", ImportOutcome_Swap, "nothing to import"},
    {"read failed", TaskStatus_Failed, false, "Error: file is truncated", ImportOutcome_Keep,
     "Error: file is truncated"},
    {"nothing read", TaskStatus_Failed, false, "", ImportOutcome_Keep, "nothing to import"},
    {"aborted while reading", TaskStatus_Aborted, false, "", ImportOutcome_Keep, "aborted"},
    {"aborted while presenting", TaskStatus_Aborted, true, "", ImportOutcome_NewEmpty, "aborted"},
    {"failed after the swap", TaskStatus_Failed, true, "Exception raised during Import", ImportOutcome_NewEmpty,
     "Exception raised during Import"},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    EXPECT_EQ(ChooseImportOutcome(aCase.Status, aCase.IsDocChanged), aCase.Outcome);
    EXPECT_EQ(ImportFailureReason(aCase.Status, aCase.FailureText), aCase.Reason);
  }
}
