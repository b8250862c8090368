#include "SanitizerTestTools.h"
#include "TaskTestTools.h"
#include "Render_ImageCompare.hxx"
#include "ZelvoraLoadedItem.h"

#include <VelkDynamicsWorld.h>
#include <Zelvora_Files_detail.h>

#include <Tools.h>

#include <Image_AlienPixMap.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>

#include <gtest/gtest.h>


#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <QTemporaryDir>
#include <QUrl>
#include <QVector3D>

#include <atomic>
#include <thread>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <unistd.h>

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

// Only a completed import changes what the user sees; a failed, empty or
// aborted one keeps the previous document, wherever it stopped.
TEST(Zelvora_Files, ImportOutcomeAndReason)
{
  using namespace ZelvoraFiles;
  struct Case
  {
    const char* Name;
    TaskStatus Status;
    QString FailureText;
    ImportOutcome Outcome;
    QString Reason;
  };
  const Case aCases[] = {
    {"completed", TaskStatus_Completed, "", ImportOutcome_Swap, "nothing to import"},
    {"read failed", TaskStatus_Failed, "Error: file is truncated", ImportOutcome_Keep, "Error: file is truncated"},
    {"nothing read", TaskStatus_Failed, "", ImportOutcome_Keep, "nothing to import"},
    {"aborted while reading", TaskStatus_Aborted, "", ImportOutcome_Keep, "aborted"},
    {"aborted while presenting", TaskStatus_Aborted, "", ImportOutcome_Keep, "aborted"},
    {"failed after the swap", TaskStatus_Failed, "Exception raised during Import", ImportOutcome_Keep,
     "Exception raised during Import"},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    EXPECT_EQ(ChooseImportOutcome(aCase.Status), aCase.Outcome);
    EXPECT_EQ(ImportFailureReason(aCase.Status, aCase.FailureText), aCase.Reason);
  }
}

// ---- the file road of the item

namespace
{
const QString& samples()
{
  static const QString aDir = QString::fromUtf8(ZELVORA_SAMPLES);
  return aDir;
}

QString writeFile(const QTemporaryDir& theDir, const QString& theName, const QByteArray& theBytes)
{
  const QString aPath = theDir.filePath(theName);
  QFile aFile(aPath);
  if (aFile.open(QIODevice::WriteOnly))
  {
    aFile.write(theBytes);
  }
  return aPath;
}

QByteArray randomBytes(int theSize, quint32 theSeed)
{
  QByteArray aBytes(theSize, '\0');
  quint32 aState = theSeed;
  for (char& aByte : aBytes)
  {
    aState = aState * 1664525u + 1013904223u;
    aByte = char(aState >> 24);
  }
  return aBytes;
}

QByteArray headOf(const QString& thePath, double theShare)
{
  QFile aFile(thePath);
  aFile.open(QIODevice::ReadOnly);
  const QByteArray aBytes = aFile.readAll();
  return aBytes.left(int(aBytes.size() * theShare));
}
} // namespace

// A bad file opened over a good document: a message names the file and a
// reason, and the document, tree, opened file and view are those from before.
TEST(Zelvora_Files, BadInputKeepsTheOpenDocument)
{
  ZelvoraLoaded::LoadedItem anApp;
  ASSERT_TRUE(anApp.IsViewReady);
  const QString aGood = samples() + "/stl/20mm-xyz-cube.stl";
  ASSERT_TRUE(anApp.Import(aGood));
  const ZelvoraLoaded::Snapshot aBefore = anApp.Take();
  ASSERT_EQ(aBefore.OpenedFile, aGood);
  ASSERT_FALSE(aBefore.Leaves.isEmpty());
  ASSERT_GT(aBefore.NbObjects, 0);

  QTemporaryDir aDir;
  ASSERT_TRUE(aDir.isValid());
  ASSERT_TRUE(QDir(aDir.path()).mkdir("empty folder"));
  struct Case
  {
    const char* Name;
    QString Path;
  };
  std::vector<Case> aCases = {
    {"empty binary STL", samples() + "/stl/stl_empty_bin.stl"},
    {"Draco glTF", samples() + "/gltf/draco_2CylinderEngine/2CylinderEngine.gltf"},
    {"Gmsh 4.1", samples() + "/msh/t1_v41.msh"},
    {"3DM of an unknown version", writeFile(aDir, "version9.3dm", headOf(samples() + "/3dm/v5_my_brep.3dm", 1.0)
                                                                    .replace(24, 8, QByteArray("       9")))},
    {"Parasolid XT cut in its node stream", writeFile(aDir, "nut_cut.x_t", headOf(samples() + "/parasolid/nut.x_t", 0.55))},
    // cut inside its header; cut later, the records present are read (with a warning)
    {"truncated binary STL",
     writeFile(aDir, "Spider_cut.stl", headOf(samples() + "/stl/Spider_binary.stl", 0.0008))},
    {"random bytes named .obj", writeFile(aDir, "noise.obj", randomBytes(4096, 27))},
    {"missing path", aDir.filePath("no such file.stl")},
    {"empty folder", aDir.filePath("empty folder")},
  };
  const QString anUnreadable = writeFile(aDir, "locked.stl", headOf(aGood, 1.0));
  if (QFile::setPermissions(anUnreadable, QFileDevice::WriteOwner) && !QFile(anUnreadable).open(QIODevice::ReadOnly))
  {
    aCases.push_back({"unreadable file", anUnreadable});
  }

  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    QSignalSpy anErrors(anApp.Zel.get(), &Zelvora::fileErrorOccurred);
    ASSERT_TRUE(anApp.Import(aCase.Path));
    ASSERT_EQ(anErrors.count(), 1);
    EXPECT_EQ(anErrors.first().at(0).toString(), aCase.Path);
    EXPECT_FALSE(anErrors.first().at(1).toString().isEmpty());
    EXPECT_TRUE(anApp.Take() == aBefore) << anApp.Take().OpenedFile.toStdString();
  }
}

// A file read only in part is shown as far as it was read, and the window
// is told what was lost; a file read whole tells nothing.
TEST(Zelvora_Files, PartialReadShowsWhatWasReadAndTellsWhatWasLost)
{
  ZelvoraLoaded::LoadedItem anApp;
  ASSERT_TRUE(anApp.IsViewReady);
  QTemporaryDir aDir;
  ASSERT_TRUE(aDir.isValid());
  const QString aWhole = samples() + "/iges/sample_ansys.igs";
  // cut in the parameters of its last points: two entities are lost, the rest reads
  const QString aCut = writeFile(aDir, "cut.igs", headOf(aWhole, 0.88));
  struct Case
  {
    QString Path;
    bool IsPartial;
  };
  for (const Case& aCase : { Case{aWhole, false}, Case{aCut, true} })
  {
    SCOPED_TRACE(aCase.Path.toStdString());
    QSignalSpy anErrors(anApp.Zel.get(), &Zelvora::fileErrorOccurred);
    QSignalSpy aPartial(anApp.Zel.get(), &Zelvora::fileReadInPart);
    ASSERT_TRUE(anApp.Import(aCase.Path));
    EXPECT_EQ(anErrors.count(), 0);
    const ZelvoraLoaded::Snapshot aShown = anApp.Take();
    EXPECT_EQ(aShown.OpenedFile, aCase.Path);
    EXPECT_FALSE(aShown.Leaves.isEmpty());
    ASSERT_EQ(aPartial.count(), aCase.IsPartial ? 1 : 0);
    if (aCase.IsPartial)
    {
      EXPECT_EQ(aPartial.first().at(0).toString(), aCase.Path);
      const QString aText = aPartial.first().at(1).toString();
      EXPECT_TRUE(aText.contains("is read only in part") && aText.contains("D5")) << aText.toStdString();
    }
  }
}

TEST(Zelvora_Files, GroundImagesLeaveTheDocument)
{
  ZelvoraLoaded::LoadedItem anApp;
  ASSERT_TRUE(anApp.IsViewReady);
  ASSERT_TRUE(anApp.Import(samples() + "/stl/20mm-xyz-cube.stl"));
  const ZelvoraLoaded::Snapshot aBefore = anApp.Take();

  QTemporaryDir aDir;
  const QString anUpper = aDir.filePath("EARTH.JPG");
  ASSERT_TRUE(QImage(samples() + "/vrml/earth-topo.png").save(anUpper, "JPG"));
  const QString aBroken = writeFile(aDir, "broken.png", randomBytes(2048, 5));
  struct Case
  {
    const char* Name;
    QString Path;
    bool IsReadable;
  };
  const Case aCases[] = {
    {"png", samples() + "/vrml/earth-topo.png", true},
    {"upper-case JPG", anUpper, true},
    {"broken png", aBroken, false},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    QSignalSpy anErrors(anApp.Zel.get(), &Zelvora::fileErrorOccurred);
    QSignalSpy aStarted(anApp.Zel.get(), &Zelvora::importExportProcessStarted);
    ASSERT_TRUE(anApp.Import(aCase.Path));
    EXPECT_EQ(aStarted.count(), 1);
    EXPECT_EQ(anErrors.count(), aCase.IsReadable ? 0 : 1);
    EXPECT_EQ(QString::fromUtf8(anApp.Zel->Ground()->TexturePath.ToCString()),
              aCase.IsReadable ? aCase.Path : QString());
    EXPECT_TRUE(anApp.Zel->Tasks().IsEmpty());
    EXPECT_TRUE(anApp.Take() == aBefore);
  }
}

TEST(Zelvora_Files, RequestsAndTheirReports)
{
  ZelvoraLoaded::LoadedItem anApp;
  ASSERT_TRUE(anApp.IsViewReady);
  QTemporaryDir aDir;
  const QString aCube = aDir.filePath("cube.stl");
  ASSERT_TRUE(QFile::copy(samples() + "/stl/20mm-xyz-cube.stl", aCube));

  // a URL opens the file its path names
  ASSERT_TRUE(anApp.Import(QUrl::fromLocalFile(aCube).toString()));
  EXPECT_EQ(anApp.Zel->openedFile(), aCube);
  EXPECT_EQ(anApp.Zel->openedFileFormat(), QString("STL"));
  EXPECT_EQ(anApp.Props->fileProperties(), anApp.Zel->Document()->FileProps());
  for (const QString& aName : {aCube, QUrl::fromLocalFile(aCube).toString()})
  {
    EXPECT_EQ(anApp.Zel->FileExtentionType(aName), QString("STL")) << aName.toStdString();
    EXPECT_EQ(anApp.Zel->FileContentType(aName), QString("STL")) << aName.toStdString();
  }
  const ZelvoraLoaded::Snapshot aCubeShot = anApp.Take();

  // the same file again, unchanged: a toast and nothing else
  {
    QSignalSpy aToasts(anApp.Messages, &MsgModel::infoMessagePushed);
    QSignalSpy aStarted(anApp.Zel.get(), &Zelvora::importExportProcessStarted);
    anApp.Zel->OnFileImport(aCube);
    anApp.Frame();
    ASSERT_EQ(aToasts.count(), 1);
    EXPECT_EQ(aToasts.first().at(0).toString(), QString("This file has been already opened!"));
    EXPECT_EQ(aStarted.count(), 0);
    EXPECT_TRUE(anApp.Zel->Tasks().IsEmpty());
  }

  // touched on disk, it is read again
  {
    QFile aFile(aCube);
    ASSERT_TRUE(aFile.open(QIODevice::ReadWrite));
    ASSERT_TRUE(aFile.setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime));
  }
  {
    QSignalSpy aStarted(anApp.Zel.get(), &Zelvora::importExportProcessStarted);
    ASSERT_TRUE(anApp.Import(aCube));
    EXPECT_EQ(aStarted.count(), 1);
    EXPECT_TRUE(anApp.Take() == aCubeShot);
  }

  // a type name outside the table is ignored
  {
    QSignalSpy aStarted(anApp.Zel.get(), &Zelvora::importExportProcessStarted);
    anApp.Zel->OnFileImport(samples() + "/off/house.off", "NOT A FORMAT");
    anApp.Frame();
    EXPECT_EQ(aStarted.count(), 0);
    EXPECT_EQ(anApp.Zel->openedFile(), aCube);
  }

  // adding keeps the open file first and adds the parts of the new one
  {
    ASSERT_TRUE(anApp.Import(samples() + "/off/house.off", QString(), true));
    const ZelvoraLoaded::Snapshot anAdded = anApp.Take();
    EXPECT_EQ(anAdded.OpenedFile, aCube);
    EXPECT_EQ(anApp.Zel->ImportedFiles().Length(), 2);
    EXPECT_GT(anAdded.Leaves.size(), aCubeShot.Leaves.size());
    EXPECT_EQ(anAdded.NbFreeShapes, aCubeShot.NbFreeShapes + 1);
  }

  // a second request while the first loads: the first gives way without a message
  {
    QSignalSpy anErrors(anApp.Zel.get(), &Zelvora::fileErrorOccurred);
    QSignalSpy aDone(anApp.Zel.get(), &Zelvora::importFinished);
    anApp.Zel->OnFileImport(samples() + "/stl/Spider_binary.stl");
    anApp.Frame();
    anApp.Zel->OnFileImport(samples() + "/off/house.off");
    for (int aTry = 0; aTry < 100 && aDone.count() == 0; ++aTry)
    {
      aDone.wait(200);
      anApp.Frame();
    }
    ASSERT_EQ(aDone.count(), 1);
    EXPECT_EQ(anErrors.count(), 0);
    EXPECT_EQ(anApp.Zel->openedFile(), samples() + "/off/house.off");
    EXPECT_EQ(anApp.Zel->ImportedFiles().Length(), 1);
  }
}

TEST(Zelvora_Files, ExportRequests)
{
  ZelvoraLoaded::LoadedItem anApp;
  ASSERT_TRUE(anApp.IsViewReady);
  QTemporaryDir aDir;

  // nothing open: ignored
  {
    QSignalSpy aStarted(anApp.Zel.get(), &Zelvora::importExportProcessStarted);
    anApp.Zel->OnFileExport(aDir.filePath("a.stl"), "STL", false);
    EXPECT_EQ(aStarted.count(), 0);
    EXPECT_TRUE(anApp.Zel->Tasks().IsEmpty());
  }
  ASSERT_TRUE(anApp.Import(samples() + "/stl/20mm-xyz-cube.stl"));

  struct Case
  {
    const char* Name;
    QString Path;
    QString Type;
    bool IsWritten;
  };
  const Case aCases[] = {
    {"writer", aDir.filePath("out.ply"), "PLY", true},
    {"unwritable folder", aDir.filePath("no such folder/out.ply"), "PLY", false},
  };
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    QSignalSpy aFinished(anApp.Zel.get(), &Zelvora::exportFinished);
    anApp.Zel->OnFileExport(aCase.Path, aCase.Type, false);
    ASSERT_TRUE(aFinished.count() > 0 || aFinished.wait(60000));
    EXPECT_EQ(aFinished.first().at(0).toString(), aCase.IsWritten ? aCase.Path : QString());
    EXPECT_EQ(QFileInfo::exists(aCase.Path), aCase.IsWritten);
  }

  // while an import is on its way, nothing is started, not even a screenshot
  {
    QSignalSpy aDone(anApp.Zel.get(), &Zelvora::importFinished);
    anApp.Zel->OnFileImport(samples() + "/stl/Spider_binary.stl");
    anApp.Frame();
    QSignalSpy aStarted(anApp.Zel.get(), &Zelvora::importExportProcessStarted);
    QSignalSpy aFinished(anApp.Zel.get(), &Zelvora::exportFinished);
    anApp.Zel->OnFileExport(aDir.filePath("busy.stl"), "STL", false);
    anApp.Zel->OnFileExport(aDir.filePath("busy.png"), "PNG", false);
    anApp.Frame();
    EXPECT_EQ(aStarted.count(), 0);
    EXPECT_EQ(aFinished.count(), 0);
    // frames are only cleared meanwhile, with physics paused
    ASSERT_FALSE(anApp.Zel->Context()->DynamicsWorld().IsNull());
    EXPECT_TRUE(anApp.Zel->Context()->DynamicsWorld()->IsPaused());
    ASSERT_TRUE(aDone.count() > 0 || aDone.wait(120000));
    EXPECT_EQ(aFinished.count(), 0);
  }

  // a file asked for while an export runs waits for the export's report, then loads
  {
    const QString aHouse = samples() + "/off/house.off";
    QSignalSpy anExported(anApp.Zel.get(), &Zelvora::exportFinished);
    QSignalSpy aDone(anApp.Zel.get(), &Zelvora::importFinished);
    anApp.Zel->OnFileExport(aDir.filePath("late.ply"), "PLY", false);
    anApp.Zel->OnFileImport(aHouse);
    // an export still queued is dropped at once, a running one reports later
    ASSERT_TRUE(anExported.count() > 0 || anExported.wait(60000));
    anApp.Frame();
    ASSERT_TRUE(aDone.count() > 0 || aDone.wait(120000));
    EXPECT_EQ(anApp.Zel->openedFile(), aHouse);
    anApp.waitIdle();
  }

  // idle: the next drawn frame writes the screenshot and announces it
  {
    const QString aShot = aDir.filePath("view.png");
    QSignalSpy aFinished(anApp.Zel.get(), &Zelvora::exportFinished);
    anApp.Zel->OnFileExport(aShot, "PNG", false);
    EXPECT_EQ(aFinished.count(), 0);
    anApp.Frame();
    ASSERT_EQ(aFinished.count(), 1);
    EXPECT_EQ(aFinished.first().at(0).toString(), aShot);
    EXPECT_TRUE(QImage(aShot).width() > 0);
  }
}

// After a drawing exception nothing is drawn again and imports stay pending.
TEST(Zelvora_Files, DrawingFailureKeepsImportsPending)
{
  ZelvoraLoaded::LoadedItem anApp;
  ASSERT_TRUE(anApp.IsViewReady);
  ASSERT_TRUE(anApp.Import(samples() + "/stl/20mm-xyz-cube.stl"));
  const ZelvoraLoaded::Snapshot aBefore = anApp.Take();
  anApp.Zel->ToFailDrawing = true;
  {
    TaskTestTools::MessageLog aLog;
    anApp.Frame();
    EXPECT_TRUE(anApp.Zel->IsViewFailed());
    EXPECT_EQ(aLog.Count("Internal error happened while redrawing the view.\nlights are broken [std::runtime_error]\n"
                         "Please restart the application.",
                         Message_Fail),
              1);
  }

  QSignalSpy aDone(anApp.Zel.get(), &Zelvora::importFinished);
  anApp.Zel->OnFileImport(samples() + "/off/house.off");
  anApp.Frame();
  EXPECT_FALSE(aDone.wait(500));
  EXPECT_TRUE(anApp.Zel->Tasks().IsEmpty());
  EXPECT_TRUE(anApp.Take() == aBefore);
}

// The first frame drawn after an import prints the viewer statistics, once.
TEST(Zelvora_Files, StatisticsAfterAnImport)
{
  ZelvoraLoaded::LoadedItem anApp;
  ASSERT_TRUE(anApp.IsViewReady);
  ASSERT_TRUE(anApp.Import(samples() + "/stl/20mm-xyz-cube.stl"));
  TaskTestTools::MessageLog aLog;
  anApp.Frame();
  anApp.Frame();
  EXPECT_EQ(aLog.Count("Frame is redrawn in", Message_Trace), 1);
  EXPECT_EQ(aLog.Count("[260 triangles]", Message_Trace), 1);

  // the clipping scene box is the model's own: a 20 mm cube
  const QVariantList aBox = anApp.Zel->getSceneMinMax();
  ASSERT_EQ(aBox.size(), 2);
  const QVector3D aSize = aBox[1].value<QVector3D>() - aBox[0].value<QVector3D>();
  for (int anAxis = 0; anAxis < 3; ++anAxis)
  {
    EXPECT_NEAR(aSize[anAxis], 20.0, 0.5) << anAxis;
  }
}

// A folder is no file of the document: the files read from it are.
TEST(Zelvora_Files, FolderOpensItsFiles)
{
  ZelvoraLoaded::LoadedItem anApp;
  ASSERT_TRUE(anApp.IsViewReady);
  const QString aFolder = samples() + "/off";
  ASSERT_TRUE(anApp.Import(aFolder));
  const int aNbFiles = QDir(aFolder).entryList(QStringList{"*.off"}, QDir::Files).size();
  ASSERT_EQ(anApp.Zel->ImportedFiles().Length(), aNbFiles);
  for (NCollection_Vector<ImportFileInfo>::Iterator aFileIter(anApp.Zel->ImportedFiles()); aFileIter.More();
       aFileIter.Next())
  {
    const QFileInfo aFile(QString::fromUtf8(aFileIter.Value().Path.ToCString()));
    EXPECT_TRUE(aFile.isFile()) << aFile.filePath().toStdString();
    EXPECT_EQ(aFile.absolutePath(), QFileInfo(aFolder).absoluteFilePath());
  }
  EXPECT_EQ(anApp.Zel->openedFile(), QString::fromUtf8(anApp.Zel->ImportedFiles().First().Path.ToCString()));
  EXPECT_EQ(anApp.Zel->openedFileFormat(), QString("OFF"));
}

// The abort button ends the running import; what the user had stays, and the
// message box says why nothing changed.
TEST(Zelvora_Files, AbortKeepsTheOpenDocument)
{
  ZelvoraLoaded::LoadedItem anApp;
  ASSERT_TRUE(anApp.IsViewReady);
  ASSERT_TRUE(anApp.Import(samples() + "/stl/20mm-xyz-cube.stl"));
  const ZelvoraLoaded::Snapshot aBefore = anApp.Take();

  // A binary STL of 800,000 separate triangles: reading and merging it
  // outlasts the frame that hands it to the worker, even on a busy machine.
  QTemporaryDir aDir;
  const QString aBig = aDir.filePath("big.stl");
  {
    QFile aFile(aBig);
    ASSERT_TRUE(aFile.open(QIODevice::WriteOnly));
    const quint32 aNbTris = 800000;
    QByteArray aData(84 + 50 * int(aNbTris), '\0');
    std::memcpy(aData.data() + 80, &aNbTris, 4);
    for (quint32 aTri = 0; aTri < aNbTris; ++aTri)
    {
      const float aX = float(aTri % 1000), aY = float(aTri / 1000);
      const float aCorners[9] = {aX, aY, 0.0f, aX + 1.0f, aY, 0.0f, aX, aY + 1.0f, 0.0f};
      std::memcpy(aData.data() + 84 + 50 * aTri + 12, aCorners, sizeof(aCorners));
    }
    ASSERT_EQ(aFile.write(aData), aData.size());
  }
  QSignalSpy anErrors(anApp.Zel.get(), &Zelvora::fileErrorOccurred);
  QSignalSpy aDone(anApp.Zel.get(), &Zelvora::importFinished);
  anApp.Zel->OnFileImport(aBig);
  anApp.Frame();
  anApp.Zel->OnProgressAbort();
  ASSERT_TRUE(aDone.count() > 0 || aDone.wait(60000));
  if (anErrors.isEmpty() && !(anApp.Take() == aBefore))
  {
    GTEST_SKIP() << "the import ended before the abort reached it";
  }
  ASSERT_EQ(anErrors.count(), 1);
  EXPECT_EQ(anErrors.first().at(0).toString(), aBig);
  EXPECT_TRUE(anApp.Take() == aBefore);
}

namespace
{
//! A folder of theCount copies of theSample (below tests/data/samples) made
//! in theParent by scripts/make-sample-folder; empty when the script failed.
QString sampleFolder(const QTemporaryDir& theParent, const QString& theSample, int theCount)
{
  QProcess aScript;
  aScript.start(QString::fromUtf8(ZELVORA_SAMPLE_FOLDER_SCRIPT),
                {theSample, QString::number(theCount), theParent.filePath("parts")});
  if (!aScript.waitForFinished(20000) || aScript.exitStatus() != QProcess::NormalExit || aScript.exitCode() != 0)
  {
    return QString();
  }
  return QString::fromUtf8(aScript.readAllStandardOutput()).trimmed();
}

//! Runs an action on the thread that sends the first message containing a
//! text, at the moment it is sent, while attached to the default messenger.
class ActionOnMessage : public Message_Printer
{
public:
  ActionOnMessage(const std::string& theText, const std::function<void()>& theAction)
  : myText(theText), myAction(theAction)
  {
    SetTraceLevel(Message_Trace);
  }

  void Send(const TCollection_ExtendedString& theString, const Message_Gravity, const Standard_Boolean) const override
  {
    const std::string aText = TCollection_AsciiString(theString).ToCString();
    if (aText.find(myText) != std::string::npos && !myIsDone.exchange(true))
    {
      myAction();
    }
  }

  bool IsDone() const { return myIsDone; }

private:
  const std::string myText;
  const std::function<void()> myAction;
  mutable std::atomic<bool> myIsDone{false};
};

//! The next drawn frame of theApp as a picture, through the screenshot request.
bool takePicture(ZelvoraLoaded::LoadedItem& theApp, const QString& thePath, Image_AlienPixMap& thePicture)
{
  theApp.Zel->OnFileExport(thePath, "PNG", false);
  theApp.Frame();
  return thePicture.Load(TCollection_AsciiString(thePath.toUtf8().constData()));
}
} // namespace

// The user aborts a folder of STEP parts just as its read files start to be
// presented: the message box says so, and the document, the tree, the opened
// file and the picture in the view are those from before.
TEST(Zelvora_Files, AbortWhilePresentingKeepsTheShownDocument)
{
  ZelvoraLoaded::LoadedItem anApp;
  ASSERT_TRUE(anApp.IsViewReady);
  QTemporaryDir aDir;
  ASSERT_TRUE(aDir.isValid());
  const QString aFolder = sampleFolder(aDir, "step/sg1-c5-214.stp", 3);
  ASSERT_FALSE(aFolder.isEmpty());

  ASSERT_TRUE(anApp.Import(samples() + "/off/house.off"));
  anApp.Frame();
  const ZelvoraLoaded::Snapshot aBefore = anApp.Take();
  Image_AlienPixMap aPictureBefore;
  ASSERT_TRUE(takePicture(anApp, aDir.filePath("before.png"), aPictureBefore));

  QSignalSpy anErrors(anApp.Zel.get(), &Zelvora::fileErrorOccurred);
  QSignalSpy aChanged(anApp.Zel.get(), &Zelvora::openedFileChanged);
  // the line on the files read is the last one before presenting starts
  const quorvane::handle<ActionOnMessage> anAbort =
    new ActionOnMessage("files read in", [&anApp]() { anApp.Zel->OnProgressAbort(); });
  Message::DefaultMessenger()->AddPrinter(anAbort);
  const bool isReported = anApp.Import(aFolder);
  Message::DefaultMessenger()->RemovePrinter(anAbort);
  ASSERT_TRUE(isReported);
  ASSERT_TRUE(anAbort->IsDone());

  ASSERT_EQ(anErrors.count(), 1);
  EXPECT_EQ(anErrors.first().at(0).toString(), aFolder);
  EXPECT_EQ(anErrors.first().at(1).toString(), QString("aborted"));
  EXPECT_EQ(aChanged.count(), 1);
  EXPECT_TRUE(anApp.Take() == aBefore) << anApp.Take().OpenedFile.toStdString();
  EXPECT_EQ(anApp.Zel->ImportedFiles().Length(), 1);

  anApp.Frame();
  Image_AlienPixMap aPictureAfter;
  ASSERT_TRUE(takePicture(anApp, aDir.filePath("after.png"), aPictureAfter));
  Image_PixMap aDiff;
  const Render_ImageCompare::Result aResult = Render_ImageCompare::Compare(aPictureAfter, aPictureBefore, &aDiff);
  // both pictures are kept beside the test for a look; the difference when they differ
  const std::string anOut = Render_ImageCompare::OutputFolder() + "/AbortWhilePresenting";
  Render_ImageCompare::SavePng(aPictureBefore, anOut + ".before.png");
  Render_ImageCompare::SavePng(aPictureAfter, anOut + ".after.png");
  if (!aResult.Matches())
  {
    Render_ImageCompare::SavePng(aDiff, anOut + ".diff.png");
  }
  EXPECT_TRUE(aResult.Matches()) << aResult.NbDiffering << " of " << aResult.NbPixels << " pixels differ";

  // the model is still the user's: a later open replaces it as usual
  ASSERT_TRUE(anApp.Import(aFolder));
  EXPECT_EQ(anApp.Zel->ImportedFiles().Length(), 3);
  EXPECT_GE(anApp.Take().Leaves.size(), 3);
}

namespace
{
//! Resident memory of this process in MiB, after the heap gave back what it holds free.
double residentMiB()
{
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  malloc_trim(0);
  QFile aStatm("/proc/self/statm");
  if (!aStatm.open(QIODevice::ReadOnly))
  {
    return -1.0;
  }
  const QList<QByteArray> aFields = aStatm.readAll().split(' ');
  return aFields.size() > 1 ? aFields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : -1.0;
}
} // namespace

// One window opens file after file: an import lets go of what it replaced
// (document, presentations, tree, task), so memory stays where it was after
// the first few.
TEST(Zelvora_Files, ImportsInARowKeepNoEarlierModel)
{
  ZelvoraLoaded::LoadedItem anApp;
  ASSERT_TRUE(anApp.IsViewReady);
  QTemporaryDir aDir;
  // two names: the one open file asked for again would not be read again
  const QString aCopies[2] = {aDir.filePath("a.glb"), aDir.filePath("b.glb")};
  for (const QString& aCopy : aCopies)
  {
    ASSERT_TRUE(QFile::copy(samples() + "/gltf/2CylinderEngine.glb", aCopy));
  }
  const double anEmpty = residentMiB();
  double anAfter3 = 0.0;
  // The sanitizers' allocator holds freed memory back, so memory is not
  // measured there: ten imports in a row check the rest.
  const int aNbImports = SanitizerTestTools::THE_ADDRESS_SANITIZER ? 10 : 30;
  for (int anImport = 1; anImport <= aNbImports; ++anImport)
  {
    ASSERT_TRUE(anApp.Import(aCopies[anImport % 2])) << anImport;
    anApp.Frame();
    if (anImport == 3)
    {
      anAfter3 = residentMiB();
    }
  }
  EXPECT_EQ(anApp.Zel->openedFile(), aCopies[0]);
  EXPECT_EQ(anApp.Zel->ImportedFiles().Length(), 1);
  if (SanitizerTestTools::THE_ADDRESS_SANITIZER)
  {
    return; // that allocator holds freed memory back on purpose
  }
  const double anAfter30 = residentMiB();
  ASSERT_GT(anAfter3, 0.0);
  // the engine holds about 10 MiB once shown: one kept per import would add hundreds
  EXPECT_LT(anAfter30 - anAfter3, 12.0) << "empty " << anEmpty << " MiB, after 3 imports " << anAfter3
                                        << " MiB, after 30 " << anAfter30 << " MiB";
}

// A request made while the render thread holds the item's mutex (a frame of
// a large scene being drawn) does not hold the GUI thread until the frame
// ends: it returns at once and is taken up once the mutex is free.
TEST(Zelvora_Files, RequestDuringAFrameDoesNotWaitForIt)
{
  ZelvoraLoaded::LoadedItem anApp;
  ASSERT_TRUE(anApp.IsViewReady);
  std::atomic<bool> isHeld{false}, isReturned{false}, wasReturnedWhileHeld{false};
  std::thread aFrame([&]() {
    QMutexLocker aLock(&anApp.Zel->ItemMutex());
    isHeld = true;
    // the frame lasts until the request came back, or 10 s at the most
    QElapsedTimer aTimer;
    aTimer.start();
    while (!isReturned && aTimer.elapsed() < 10000)
      QThread::msleep(5);
    wasReturnedWhileHeld = isReturned.load();
  });
  while (!isHeld)
    QThread::msleep(1);
  anApp.Zel->OnFileImport(samples() + "/stl/20mm-xyz-cube.stl");
  isReturned = true;
  aFrame.join();
  EXPECT_TRUE(wasReturnedWhileHeld);

  // the request is taken up once the mutex is free: the next frames hand it over
  QSignalSpy aDone(anApp.Zel.get(), &Zelvora::importFinished);
  QElapsedTimer aTimer;
  aTimer.start();
  while (aDone.count() == 0 && aTimer.elapsed() < 60000)
  {
    anApp.Frame();
    aDone.wait(20);
  }
  anApp.waitIdle();
  ASSERT_EQ(1, aDone.count());
  EXPECT_TRUE(anApp.Take().OpenedFile.endsWith("20mm-xyz-cube.stl")) << anApp.Take().OpenedFile.toStdString();
}
