#include "ModelsTestTools.h"

#include <FileFormatModel.h>
#include <FolderListModel.h>
#include <UNCListModel.h>

#include <QDirIterator>

using namespace ModelsTest;

namespace
{
  //! A listing model checked by Qt's tester, with its waiting signals recorded.
  struct Listing
  {
    FolderListModel Model;
    std::unique_ptr<QAbstractItemModelTester> Tester;
    QSignalSpy Waiting;
    Listing() : Tester(attachTester(&Model)), Waiting(&Model, &FolderListModel::waitingChanged) {}

    //! Sets the folder and waits for the listing to be installed.
    bool list(const QString& theFolder)
    {
      Model.setFolder(theFolder);
      return waitFor([this]() { return !Model.isWaiting(); });
    }
    QStringList names() const
    {
      QStringList aNames;
      for (int aRow = 0; aRow < Model.count(); ++aRow)
      {
        aNames.append(Model.get(aRow, "fileName").toString());
      }
      return aNames;
    }
    QList<bool> waitingStates() const
    {
      QList<bool> aStates;
      for (const QList<QVariant>& aSignal : Waiting)
      {
        EXPECT_EQ(aSignal.at(0).toInt(), Model.id());
        aStates.append(aSignal.at(1).toBool());
      }
      return aStates;
    }
  };

  //! b.stp, A.STP, a.b.stp (1025 bytes), c.txt, .hidden.stp, folders sub and Zdir.
  void makeFixture(const QString& theDir)
  {
    touch(theDir + "/b.stp");
    touch(theDir + "/A.STP");
    touch(theDir + "/a.b.stp", QByteArray(1025, 'x'));
    touch(theDir + "/c.txt");
    touch(theDir + "/.hidden.stp");
    QDir(theDir).mkpath("sub");
    QDir(theDir).mkpath("Zdir");
  }

  QStringList importFilters(FileFormatModel::FormatOperation theOperation)
  {
    FileFormatModel aFormats;
    aFormats.setCurrentOperation(theOperation);
    QCoreApplication::processEvents();
    return aFormats.nameFilters();
  }
}

TEST(FolderListModelTest, Defaults)
{
  ensureApp();
  FolderListModel aFirst;
  FolderListModel aSecond;
  UNCListModel aThird;
  auto aTester = attachTester(&aFirst);
  auto aThirdTester = attachTester(&aThird);
  EXPECT_EQ(aSecond.id(), aFirst.id() + 1);
  EXPECT_EQ(aThird.id(), aFirst.id() + 2);
  EXPECT_EQ(aFirst.count(), 0);
  EXPECT_EQ(aFirst.nameFilters(), QStringList("*"));
  EXPECT_TRUE(aFirst.isShowDotAndDotDot());
  EXPECT_TRUE(aFirst.isShowDirsFirst());
  EXPECT_TRUE(aFirst.isShowFiles());
  EXPECT_TRUE(aFirst.isShowDirs());
  EXPECT_FALSE(aFirst.isShowHidden());
  EXPECT_EQ(aFirst.sortField(), FolderListModel::Unsorted);
  EXPECT_FALSE(aFirst.get(0, "fileName").isValid());
  EXPECT_EQ(aFirst.roleFromString("fileURL"), Qt::UserRole + 7);
  EXPECT_EQ(aThird.roleFromString("fileInsertable"), Qt::UserRole + 9);

  const struct
  {
    qint64 Size;
    const char* Text;
  } aSizes[] = { { 0, "0 b" },          { 1024, "1024 b" },          { 1025, "1 KiB" },
                 { 1048576, "1024 KiB" }, { 1049600, "1 MiB" }, { 2199023255552LL, "2048 GiB" } };
  for (const auto& aCase : aSizes)
  {
    EXPECT_EQ(FolderListModel::sizeAsStr(aCase.Size), aCase.Text) << aCase.Size;
  }
}

TEST(FolderListModelTest, SampleFoldersWithTheFormatFilters)
{
  ensureApp();
  const QStringList aStep = { "s1-c5-214",
                              "ATS1-out.stp",
                              "base_interface_AP203.STEP",
                              "base_interface_AP214.STEP",
                              "dm1-id-214.stp",
                              "io1-cm-214.stp",
                              "nist_ctc_01_asme1_ap203.stp",
                              "nist_ctc_01_asme1_ap242-e1.stp",
                              "nist_ctc_02_asme1_ap242-e2.stp",
                              "nist_ctc_03_asme1_ap242-e2.stp",
                              "nist_ctc_05_asme1_rd.stp",
                              "nist_ftc_07_asme1_rd.stp",
                              "nist_ftc_10_asme1_ap242-e2.stp",
                              "nist_ftc_11_asme1_rb.stp",
                              "sg1-c5-214.stp" };
  const struct
  {
    const char* Folder;
    FileFormatModel::FormatOperation Operation;
    QStringList Rows;
  } aCases[] = {
    { "3ds", FileFormatModel::Import, { "textured", "cubes_with_alpha.3DS", "fels.3ds", "test1.3ds" } },
    { "step", FileFormatModel::Import, aStep },
    { "x3d", FileFormatModel::Import,
      { "ComputerKeyboard.x3d", "HelloWorld.x3d", "HelloWorld.x3dv", "IndexedLineSet.x3d" } },
    { "x3d", FileFormatModel::Export,
      { "ComputerKeyboard.x3d", "earth-topo.png", "HelloWorld.x3d", "HelloWorld.x3dv", "IndexedLineSet.x3d" } },
  };
  for (const auto& aCase : aCases)
  {
    Listing aListing;
    aListing.Model.setShowDotAndDotDot(false);
    aListing.Model.setNameFilters(importFilters(aCase.Operation));
    ASSERT_TRUE(aListing.list("file://" + samplePath(aCase.Folder))) << aCase.Folder;
    EXPECT_EQ(aListing.names(), aCase.Rows) << aCase.Folder;
    EXPECT_EQ(aListing.waitingStates(), QList<bool>({ true, false })) << aCase.Folder;
    // Rows carry plain paths in the folder.
    EXPECT_EQ(aListing.Model.get(1, "filePath").toString(), samplePath(aCase.Folder) + "/" + aCase.Rows.at(1));
    EXPECT_EQ(aListing.Model.get(1, "fileURL"), aListing.Model.get(1, "filePath"));
  }
}

TEST(FolderListModelTest, FlagsAndFilters)
{
  ensureApp();
  QTemporaryDir aDir;
  ASSERT_TRUE(aDir.isValid());
  makeFixture(aDir.path());
  const struct
  {
    const char* Name;
    QStringList Filters;
    bool ShowDirs, ShowFiles, ShowDots, ShowHidden, DirsFirst;
    QStringList Rows;
  } aCases[] = {
    { "defaults", { "*" }, true, true, true, false, true,
      { ".", "..", "sub", "Zdir", "a.b.stp", "A.STP", "b.stp", "c.txt" } },
    { "no dots", { "*.stp", "*.STP" }, true, true, false, false, true, { "sub", "Zdir", "a.b.stp", "A.STP", "b.stp" } },
    // Name filters ignore case, as QDir's do.
    { "mixed order", { "*.stp" }, true, true, false, false, false, { "a.b.stp", "A.STP", "b.stp", "sub", "Zdir" } },
    { "no name filters: folders only", {}, true, true, false, false, true, { "sub", "Zdir" } },
    { "no folders", { "*.stp" }, false, true, false, false, true, { "a.b.stp", "A.STP", "b.stp" } },
    { "no files", { "*" }, true, false, false, false, true, { "sub", "Zdir" } },
    { "hidden too", { "*.stp" }, false, true, false, true, true, { ".hidden.stp", "a.b.stp", "A.STP", "b.stp" } },
    { "nothing", {}, false, true, false, false, true, {} },
  };
  for (const auto& aCase : aCases)
  {
    Listing aListing;
    aListing.Model.setNameFilters(aCase.Filters);
    aListing.Model.setShowDirs(aCase.ShowDirs);
    aListing.Model.setShowFiles(aCase.ShowFiles);
    aListing.Model.setShowDotAndDotDot(aCase.ShowDots);
    aListing.Model.setShowHidden(aCase.ShowHidden);
    aListing.Model.setShowDirsFirst(aCase.DirsFirst);
    EXPECT_TRUE(aListing.Waiting.isEmpty()) << aCase.Name;
    ASSERT_TRUE(aListing.list(aDir.path())) << aCase.Name;
    EXPECT_EQ(aListing.names(), aCase.Rows) << aCase.Name;

    // The entries and the order QDir gives for the same filters.
    QFileInfoList anInfos = QDir(aDir.path()).entryInfoList(aCase.Filters, aListing.Model.fileFilters());
    if (aCase.DirsFirst)
    {
      std::stable_partition(anInfos.begin(), anInfos.end(), [](const QFileInfo& theInfo) { return theInfo.isDir(); });
    }
    QStringList aQtNames;
    for (const QFileInfo& anInfo : anInfos)
    {
      aQtNames.append(anInfo.fileName());
    }
    EXPECT_EQ(aListing.names(), aQtNames) << aCase.Name;
  }

  Listing aListing;
  ASSERT_TRUE(aListing.list(aDir.path()));
  const QModelIndex aDot = aListing.Model.index(0);
  EXPECT_TRUE(aListing.Model.data(aDot, Qt::UserRole + 6).toBool());
  EXPECT_EQ(aListing.Model.data(aDot, Qt::UserRole + 5).toString(), "0 b");
  const int aRow = aListing.names().indexOf("a.b.stp");
  EXPECT_EQ(aListing.Model.get(aRow, "fileSize").toString(), "1 KiB");
  EXPECT_EQ(aListing.Model.get(aRow, "fileBaseName").toString(), "a");
  EXPECT_EQ(aListing.Model.get(aRow, "fileSuffix").toString(), "stp");
  EXPECT_FALSE(aListing.Model.get(aRow, "bogus").isValid());
  EXPECT_FALSE(aListing.Model.get(-1, "fileName").isValid());
  EXPECT_FALSE(aListing.Model.get(aListing.Model.count(), "fileName").isValid());
  EXPECT_EQ(aListing.Model.rowCount(aDot), 0);
  EXPECT_FALSE(aListing.Model.index(0, 1).isValid());
  EXPECT_FALSE(aListing.Model.data(aDot, Qt::DisplayRole).isValid());

  // Sorting is stored only: a reload, the same order.
  const QStringList aBefore = aListing.names();
  aListing.Waiting.clear();
  aListing.Model.setSortField(FolderListModel::Size);
  aListing.Model.setSortReversed(true);
  ASSERT_TRUE(waitFor([&aListing]() { return !aListing.Model.isWaiting(); }));
  EXPECT_EQ(aListing.names(), aBefore);
  EXPECT_EQ(aListing.waitingStates(), QList<bool>({ true, true, false }));
}

TEST(FolderListModelTest, OnlyTheCurrentListingIsInstalled)
{
  ensureApp();
  QTemporaryDir aFirst;
  QTemporaryDir aSecond;
  makeFixture(aFirst.path());
  touch(aSecond.path() + "/only.stp");
  Listing aListing;
  aListing.Model.setShowDotAndDotDot(false);
  QSignalSpy aCountSpy(&aListing.Model, &FolderListModel::countChanged);
  QSignalSpy aRowCountSpy(&aListing.Model, &FolderListModel::rowCountChanged);
  aListing.Model.setFolder(aFirst.path());
  ASSERT_TRUE(aListing.list(aSecond.path()));
  QCoreApplication::processEvents();
  EXPECT_EQ(aListing.names(), QStringList("only.stp"));
  EXPECT_EQ(aListing.waitingStates(), QList<bool>({ true, true, false }));
  EXPECT_EQ(aCountSpy.count(), aRowCountSpy.count());

  // An empty folder keeps the rows; a listing under way ends.
  aListing.Waiting.clear();
  aListing.Model.setFolder(aFirst.path());
  aListing.Model.setFolder("");
  ASSERT_TRUE(waitFor([]() { return FolderListModel::DirScanner::instanceCount() == 0; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(aListing.waitingStates(), QList<bool>({ true, false }));
  EXPECT_EQ(aListing.Model.count(), 0);
  aListing.Waiting.clear();
  aListing.Model.setFolder(aSecond.path());
  ASSERT_TRUE(waitFor([&aListing]() { return !aListing.Model.isWaiting(); }));
  aListing.Model.setFolder("");
  EXPECT_EQ(aListing.names(), QStringList("only.stp"));
  EXPECT_EQ(aListing.waitingStates(), QList<bool>({ true, false }));

  // Three refreshes in one turn: one reload.
  aListing.Model.setFolder(aSecond.path());
  ASSERT_TRUE(waitFor([&aListing]() { return !aListing.Model.isWaiting(); }));
  aListing.Waiting.clear();
  aListing.Model.refresh();
  aListing.Model.refresh();
  aListing.Model.refresh();
  QCoreApplication::processEvents();
  ASSERT_TRUE(waitFor([&aListing]() { return !aListing.Model.isWaiting(); }));
  EXPECT_EQ(aListing.waitingStates(), QList<bool>({ true, false }));
}

TEST(FolderListModelTest, FoldersThatListNothing)
{
  ensureApp();
  QTemporaryDir aDir;
  makeFixture(aDir.path());
  const struct
  {
    const char* Name;
    QString Folder;
  } aCases[] = {
    { "missing folder", aDir.path() + "/missing" },
    { "a file", aDir.path() + "/b.stp" },
    { "another scheme", "http://" + aDir.path() },
    { "a file url of a file", "file://" + aDir.path() + "/b.stp" },
  };
  for (const auto& aCase : aCases)
  {
    Listing aListing;
    ASSERT_TRUE(aListing.list(aCase.Folder)) << aCase.Name;
    EXPECT_EQ(aListing.Model.count(), 0) << aCase.Name;
    EXPECT_EQ(aListing.waitingStates(), QList<bool>({ true, false })) << aCase.Name;
  }
}

TEST(FolderListModelTest, SingleRowEdits)
{
  ensureApp();
  Listing aListing;
  QSignalSpy aCountSpy(&aListing.Model, &FolderListModel::countChanged);
  FileProp aProp;
  aProp.name = "first";
  aListing.Model.insertFileProperty(aProp, -1);
  aProp.name = "second";
  aListing.Model.insertFileProperty(aProp, 7);
  aProp.name = "zeroth";
  aListing.Model.insertFileProperty(aProp, 0);
  EXPECT_EQ(aListing.names(), QStringList({ "zeroth", "first", "second" }));
  aListing.Model.removeFileProperty(3);
  aListing.Model.removeFileProperty(-1);
  aListing.Model.removeFileProperty(1);
  EXPECT_EQ(aListing.names(), QStringList({ "zeroth", "second" }));
  EXPECT_EQ(aCountSpy.count(), 4);
}

TEST(FolderListModelTest, FolderVanishingDuringAScan)
{
  ensureApp();
  QTemporaryDir aDir;
  const QString aFolder = aDir.path() + "/many";
  touchMany(aFolder, 20000, [](int theIndex) { return QString("f%1.stp").arg(theIndex); });
  Listing aListing;
  aListing.Model.setFolder(aFolder);
  QDir(aFolder).removeRecursively();
  ASSERT_TRUE(waitFor([&aListing]() { return !aListing.Model.isWaiting(); }));
  EXPECT_LE(aListing.Model.count(), 20002);
  EXPECT_EQ(aListing.waitingStates(), QList<bool>({ true, false }));
}

TEST(FolderListModelTest, HundredThousandEntries)
{
  ensureApp();
  // In memory where the system has it: making and removing the files on a
  // disk shared with other tests took most of this test's time.
  const QString aMemory = "/dev/shm";
  QTemporaryDir aDir(QFileInfo(aMemory).isWritable() ? aMemory + "/zelvora-folder-XXXXXX" : QString());
  ASSERT_TRUE(aDir.isValid());
  touchMany(aDir.path(), 100000, [](int theIndex) { return QString("f%1.stp").arg(theIndex, 6, 10, QChar('0')); });
  {
    Listing aListing;
    aListing.Model.setShowDotAndDotDot(false);
    ASSERT_TRUE(aListing.list(aDir.path()));
    ASSERT_EQ(aListing.Model.count(), 100000);
    EXPECT_EQ(aListing.Model.get(99999, "fileName").toString(), "f099999.stp");
  }
  // Models destroyed while they list: their scanners stop and go.
  for (int aRound = 0; aRound < 3; ++aRound)
  {
    auto aModel = std::make_unique<FolderListModel>();
    auto aTester = attachTester(aModel.get());
    aModel->setFolder(aDir.path());
    aModel->setNameFilters({ "*.stp" });
    aTester.reset();
    aModel.reset();
  }
  EXPECT_TRUE(waitFor([]() { return FolderListModel::DirScanner::instanceCount() == 0; }));
}
