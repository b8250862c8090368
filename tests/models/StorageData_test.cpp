#include "ModelsTestTools.h"

#include <StorageData.h>

#include <QStandardPaths>
#include <QVariantMap>

using namespace ModelsTest;

TEST(StorageDataTest, SizeTexts)
{
  ensureApp();
  const StorageData aData;
  const struct
  {
    qlonglong Size;
    const char* Text;
  } aCases[] = {
    { 0, "0 b" },         { 1024, "1024 b" },           { 1025, "1 KiB" },
    { 1536, "1 KiB" },    { 1048576, "1024 KiB" },      { 1049600, "1 MiB" },
    { 5LL << 40, "5120 GiB" }, { 2199023255552LL, "2048 GiB" }, { -5, "-5 b" },
  };
  for (const auto& aCase : aCases)
  {
    EXPECT_EQ(aData.sizeAsStr(aCase.Size), aCase.Text) << aCase.Size;
  }
}

TEST(StorageDataTest, PathParts)
{
  ensureApp();
  const StorageData aData;
  const struct
  {
    const char* Name;
    QString Path;
    QString Directory;
  } aDirs[] = {
    { "file in folder", "/Users/a/b.stp", "/Users/a" },
    { "bare file", "b.stp", "" },
    { "root", "/", "" },
    { "network file", "\\\\host\\share\\b.stp", "\\\\host\\share" },
    { "network host alone", "\\\\host", "\\\\" },
  };
  for (const auto& aCase : aDirs)
  {
    EXPECT_EQ(aData.fileDirectory(aCase.Path), aCase.Directory) << aCase.Name;
  }
  EXPECT_EQ(aData.fileName(""), "");
  EXPECT_EQ(aData.fileName("/x/a.b.stp"), "a.b.stp");
  EXPECT_EQ(aData.fileExtension("a.b.stp"), "stp");
  EXPECT_EQ(aData.baseName("a.b.stp"), "a");
  EXPECT_TRUE(aData.isNumber("42"));
  EXPECT_FALSE(aData.isNumber("4x2"));
}

TEST(StorageDataTest, SchemePrefixes)
{
  ensureApp();
  const StorageData aData;
  const struct
  {
    const char* Name;
    QString Text;
    QString Without;
  } aCases[] = {
    { "plain path", "/Users/x", "/Users/x" },
    { "file url", "file:///Users/x", "/Users/x" },
    { "greedy prefix", "smb://host/x://y", "y" },
    { "blank ends the prefix", "a b://c", "a b://c" },
    { "empty", "", "" },
  };
  for (const auto& aCase : aCases)
  {
    EXPECT_EQ(aData.removeProtoPrefix(aCase.Text), aCase.Without) << aCase.Name;
  }
  EXPECT_EQ(aData.insertProtoPrefix("/Users/x", "file"), "file:///Users/x");
  EXPECT_EQ(aData.insertProtoPrefix("file:///x", "file"), "file:///x");
  EXPECT_EQ(aData.urlPrefix(), "file://");
  EXPECT_TRUE(aData.isRelative("file:///Users/a", "/Users/a/b"));
  EXPECT_TRUE(aData.isRelative("/Users/a", "/Users/ab"));
  EXPECT_FALSE(aData.isRelative("/Users/a", "/users/a/b"));
}

TEST(StorageDataTest, NormalizedPaths)
{
  ensureApp();
  EXPECT_EQ(StorageData::NormalizedPath("file:///Users/a/b.stp"), "/Users/a/b.stp");
  EXPECT_EQ(StorageData::NormalizedPath("/a/../b/./c.stp"), "/b/c.stp");
  // An upper-case scheme is not stripped: the text is a relative path.
  EXPECT_EQ(StorageData::NormalizedPath("FILE:///x"), QDir::currentPath() + "/FILE:/x");
  EXPECT_EQ(StorageData::NormalizedPath("rel.stp"), QDir::currentPath() + "/rel.stp");
  EXPECT_EQ(StorageData::NormalizedPath(QString::fromLatin1("a\0b.stp", 7)), "");
}

TEST(StorageDataTest, StoredListItems)
{
  ensureApp();
  const StorageData aData;
  const struct
  {
    const char* Name;
    QString Item;
    QStringList Fields;
  } aCases[] = {
    { "three fields", "'/a/b.stp';'12 KiB';'false'", { "/a/b.stp", "12 KiB", "false" } },
    { "no quotes", "/a/b.stp", { "/a/b.stp" } },
    { "empty field", "''", { "" } },
    { "escaped quote stays", "'it\\'s';'x'", { "it\\'s", "x" } },
    { "unterminated", "'abc", { "'abc" } },
    { "empty text", "", { "" } },
  };
  for (const auto& aCase : aCases)
  {
    EXPECT_EQ(aData.parseItem(aCase.Item), aCase.Fields) << aCase.Name;
  }
}

TEST(StorageDataTest, PercentForms)
{
  ensureApp();
  const StorageData aData;
  const struct
  {
    const char* Name;
    QString Text;
    QString Decoded;
  } aCases[] = {
    { "blank", "a%20b", "a b" },
    { "decoded percent starts a new escape", "%2541", "A" },
    { "hexadecimal letters stay", "a%2Fb", "a%2Fb" },
    { "lone percent", "100%", "100%" },
    { "non-ASCII digits stay", QString::fromUtf8("%\u0661\u0662"), QString::fromUtf8("%\u0661\u0662") },
  };
  for (const auto& aCase : aCases)
  {
    EXPECT_EQ(aData.decodePath(aCase.Text), aCase.Decoded) << aCase.Name;
  }
  EXPECT_EQ(aData.encodePath("file:///a b/c.stp"), "file:///a%20b/c.stp");
  EXPECT_EQ(aData.encodePath(QString::fromUtf8("/d\u00e9j\u00e0")), "/d%C3%A9j%C3%A0");
}

TEST(StorageDataTest, FileTests)
{
  ensureApp();
  QTemporaryDir aDir;
  ASSERT_TRUE(aDir.isValid());
  const StorageData aData;
  const QString aFile = aDir.filePath("a.stp");
  touch(aFile, QByteArray(1500, 'x'));
  EXPECT_TRUE(aData.fileIsExist(aFile));
  EXPECT_FALSE(aData.fileIsDir(aFile));
  EXPECT_TRUE(aData.fileIsDir(aDir.path()));
  EXPECT_EQ(aData.fileSize(aFile), "1 KiB");
  EXPECT_EQ(aData.fileSize("file://" + aFile), "1 KiB");
  EXPECT_EQ(aData.fileSize(aDir.filePath("missing.stp")), "0 b");
  EXPECT_TRUE(aData.isReadable(aFile));
  EXPECT_TRUE(aData.isWritable(aFile));
  EXPECT_FALSE(aData.isReadable(aDir.filePath("missing.stp")));
  EXPECT_TRUE(aData.mkPath(aDir.filePath("x/y/z")));
  EXPECT_TRUE(aData.fileIsDir(aDir.filePath("x/y/z")));
  EXPECT_FALSE(aData.mkPath(aFile + "/sub"));
  EXPECT_EQ(aData.placeInSharedFolder(aFile), "");
}

TEST(StorageDataTest, StorageLists)
{
  ensureApp();
  const StorageInfo aCases[] = {
    { "/m", "", "", "", true, 3 },
    { "/m", "", "", "", false, 1 },
    { "/m", "Desktop", "", "", true, 0 },
  };
  EXPECT_EQ(aCases[0].mountName(), "SD Card (3) (Read only)");
  EXPECT_EQ(aCases[1].mountName(), "SD Card");
  EXPECT_EQ(aCases[2].mountName(), "Desktop");

  const StorageData aData;
  const QVariantList aMaps = aData.storageMapList();
  const QStringList aNames = { "Desktop", "Documents", "Home", "Downloads" };
  ASSERT_EQ(aMaps.size(), QDir::drives().size() + aNames.size());
  const QVariantMap aRoot = aMaps.first().toMap();
  EXPECT_EQ(aRoot.value("mountName").toString(), QDir::rootPath());
  EXPECT_EQ(aRoot.value("mountPoint").toString(), QDir::rootPath());
  EXPECT_EQ(aRoot.value("mountType").toString(), "HDD");
  EXPECT_FALSE(aRoot.value("mountLabel").toString().isEmpty());
  for (int anIndex = 0; anIndex < aNames.size(); ++anIndex)
  {
    const QVariantMap aMap = aMaps.at(QDir::drives().size() + anIndex).toMap();
    EXPECT_EQ(aMap.value("mountName").toString(), aNames.at(anIndex));
    EXPECT_EQ(aMap.value("mountType").toString(), "");
  }
  EXPECT_EQ(aMaps.at(QDir::drives().size() + 2).toMap().value("mountPoint").toString(),
            QStandardPaths::writableLocation(QStandardPaths::HomeLocation));

  const QStringList aShortcuts = aData.shortcurtStorageListInStr();
  ASSERT_EQ(aShortcuts.size(), 6);
  EXPECT_EQ(aShortcuts.at(0), "Downloads");
  EXPECT_EQ(aShortcuts.at(2), "Documents");
  EXPECT_EQ(aShortcuts.at(4), "Samples");
  EXPECT_EQ(aShortcuts.at(5), StorageData::ResourcesStorage() + "/samples");
  EXPECT_EQ(StorageData::ResourcesStorage(),
            QDir(QCoreApplication::applicationDirPath() + "/../quorvane/shared").absolutePath());
  EXPECT_EQ(StorageData::PackageName(), "test_models");
  EXPECT_EQ(aData.deviceStorage(), QDir::rootPath());
}
