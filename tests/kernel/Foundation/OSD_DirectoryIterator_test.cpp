#include <OSD_Directory.hxx>
#include <OSD_DirectoryIterator.hxx>
#include <OSD_File.hxx>
#include <OSD_FileIterator.hxx>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
  typedef std::set<std::string> Names;

  std::string entryName(const OSD_Path& thePath)
  {
    return std::string(thePath.Name().ToCString()) + thePath.Extension().ToCString();
  }

  Names listFiles(const std::string& theFolder, const char* theMask)
  {
    Names aNames;
    for (OSD_FileIterator anIter(OSD_Path(theFolder.c_str()), theMask); anIter.More(); anIter.Next())
      aNames.insert(entryName(anIter.Values().Path()));
    return aNames;
  }

  Names listFolders(const std::string& theFolder, const char* theMask)
  {
    Names aNames;
    for (OSD_DirectoryIterator anIter(OSD_Path(theFolder.c_str()), theMask); anIter.More(); anIter.Next())
      aNames.insert(entryName(anIter.Values().Path()));
    return aNames;
  }

  // Depth-first walk that deletes, the way the application removes a folder
  // tree; theMaxDepth records how deep it went.
  bool deleteRecursively(const std::string& thePath, int theDepth, int& theMaxDepth, int& theNbVisited)
  {
    if (++theNbVisited > 10000)
      return false; // a loop: stop the test rather than the machine
    theMaxDepth = std::max(theMaxDepth, theDepth);
    for (const std::string& aName : listFolders(thePath, "*"))
    {
      if (!deleteRecursively(thePath + "/" + aName, theDepth + 1, theMaxDepth, theNbVisited))
        return false;
    }
    for (const std::string& aName : listFiles(thePath, "*"))
    {
      if (!deleteRecursively(thePath + "/" + aName, theDepth + 1, theMaxDepth, theNbVisited))
        return false;
    }
    OSD_File aNode(OSD_Path(thePath.c_str()));
    aNode.Remove();
    return !aNode.Failed();
  }

  void touch(const std::string& thePath)
  {
    std::ofstream aFile(thePath.c_str());
    aFile << "x";
  }

  class OSD_DirectoryIteratorTest : public ::testing::Test
  {
  protected:
    void SetUp() override
    {
      myRoot = makeTemp();
      myOutside = makeTemp();
      // root/: a.txt b.stp .hidden sub1/ sub2/inner/ and links
      touch(myRoot + "/a.txt");
      touch(myRoot + "/b.stp");
      touch(myRoot + "/.hidden");
      ASSERT_EQ(::mkdir((myRoot + "/sub1").c_str(), 0755), 0);
      ASSERT_EQ(::mkdir((myRoot + "/sub2").c_str(), 0755), 0);
      ASSERT_EQ(::mkdir((myRoot + "/sub2/inner").c_str(), 0755), 0);
      touch(myRoot + "/sub2/inner/deep.igs");
      ASSERT_EQ(::symlink(".", (myRoot + "/self").c_str()), 0);
      ASSERT_EQ(::symlink("..", (myRoot + "/sub1/up").c_str()), 0);
      ASSERT_EQ(::symlink(myRoot.c_str(), (myRoot + "/sub2/inner/root").c_str()), 0);
      ASSERT_EQ(::symlink("nowhere", (myRoot + "/dead").c_str()), 0);
      touch(myOutside + "/precious.txt");
      ASSERT_EQ(::symlink(myOutside.c_str(), (myRoot + "/outside").c_str()), 0);
    }

    void TearDown() override
    {
      const std::string aCmd = "rm -rf '" + myRoot + "' '" + myOutside + "'";
      EXPECT_EQ(std::system(aCmd.c_str()), 0);
    }

    static std::string makeTemp()
    {
      OSD_Directory aDir = OSD_Directory::BuildTemporary();
      TCollection_AsciiString aName;
      aDir.Path().SystemName(aName);
      std::string aPath = aName.ToCString();
      aPath.pop_back(); // no trailing separator, as callers join with "/"
      return aPath;
    }

    std::string myRoot;
    std::string myOutside;
  };
}

TEST_F(OSD_DirectoryIteratorTest, ListsFoldersAndOtherEntriesApart)
{
  EXPECT_EQ(listFolders(myRoot, "*"), (Names{ "sub1", "sub2" }));
  EXPECT_EQ(listFiles(myRoot, "*"), (Names{ "a.txt", "b.stp", ".hidden", "self", "dead", "outside" }));
  EXPECT_EQ(listFolders(myRoot + "/sub1", "*"), Names{});
  EXPECT_EQ(listFiles(myRoot + "/sub1", "*"), (Names{ "up" }));
}

TEST_F(OSD_DirectoryIteratorTest, MasksSelectByWildcard)
{
  struct Row { const char* Mask; Names Files; Names Folders; };
  const Row aRows[] = {
    { "*.txt",  { "a.txt" },              {} },
    { "?.stp",  { "b.stp" },              {} },
    { "sub?",   {},                       { "sub1", "sub2" } },
    { "*1",     {},                       { "sub1" } },
    { "*e*",    { ".hidden", "self", "dead", "outside" }, {} },
    { "a.txt*", { "a.txt" },              {} },
    { "x*",     {},                       {} },
  };
  for (const Row& aRow : aRows)
  {
    EXPECT_EQ(listFiles(myRoot, aRow.Mask), aRow.Files) << aRow.Mask;
    EXPECT_EQ(listFolders(myRoot, aRow.Mask), aRow.Folders) << aRow.Mask;
  }
}

TEST_F(OSD_DirectoryIteratorTest, RecursiveDeleteThroughSymlinkLoopsTerminatesAndSparesTargets)
{
  int aMaxDepth = 0, aNbVisited = 0;
  ASSERT_TRUE(deleteRecursively(myRoot, 0, aMaxDepth, aNbVisited));
  EXPECT_LE(aMaxDepth, 3) << "the walk went through a link";
  EXPECT_FALSE(OSD_File(OSD_Path(myRoot.c_str())).Exists());
  std::ifstream aPrecious((myOutside + "/precious.txt").c_str());
  EXPECT_TRUE(aPrecious.good()) << "a linked folder outside the tree must survive";
}

TEST_F(OSD_DirectoryIteratorTest, UnreadableFolderGivesNothingAndFails)
{
  OSD_FileIterator aFiles(OSD_Path((myRoot + "/missing").c_str()), "*");
  EXPECT_FALSE(aFiles.More());
  EXPECT_TRUE(aFiles.Failed());
  OSD_DirectoryIterator aFolders(OSD_Path((myRoot + "/a.txt").c_str()), "*");
  EXPECT_FALSE(aFolders.More());
  EXPECT_TRUE(aFolders.Failed());
  // A link to a folder is not entered, even when named directly.
  EXPECT_EQ(listFiles(myRoot + "/outside", "*"), Names{});
  EXPECT_EQ(listFolders(myRoot + "/sub1/up", "*"), Names{});
}
