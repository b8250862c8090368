#include "OSD_TestFolder.hxx"

#include <OSD_FileTransaction.hxx>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
  class OSD_FileTransactionTest : public OSD_TestFolder
  {
  protected:
    //! Names in theFolder (default: the test's own), "." and ".." left out.
    std::set<std::string> list(const std::string& theFolder = std::string()) const
    {
      std::set<std::string> aNames;
      if (DIR* aDir = ::opendir((theFolder.empty() ? myFolder : theFolder).c_str()))
      {
        while (const dirent* anEntry = ::readdir(aDir))
        {
          const std::string aName = anEntry->d_name;
          if (aName != "." && aName != "..")
            aNames.insert(aName);
        }
        ::closedir(aDir);
      }
      return aNames;
    }
  };

  void writeText(const std::string& thePath, const std::string& theText)
  {
    std::ofstream aStream(thePath, std::ios::binary | std::ios::trunc);
    aStream << theText;
  }

  std::string readText(const std::string& thePath)
  {
    std::ifstream aStream(thePath, std::ios::binary);
    std::stringstream aText;
    aText << aStream.rdbuf();
    return aText.str();
  }

  mode_t modeOf(const std::string& thePath)
  {
    struct stat aStat;
    return ::stat(thePath.c_str(), &aStat) == 0 ? (aStat.st_mode & 07777) : mode_t(0);
  }
}

TEST_F(OSD_FileTransactionTest, CommitReplacesAbortKeeps)
{
  const std::string aTarget = myFolder + "model.stl";
  const std::string aCompanion = myFolder + "model.mtl";
  writeText(aTarget, "old model");
  ::chmod(aTarget.c_str(), 0640);

  for (const bool toCommit : { false, true })
  {
    OSD_FileTransaction aTransaction;
    const TCollection_AsciiString aMain = aTransaction.Add(aTarget.c_str());
    const TCollection_AsciiString aSecond = aTransaction.Add(aCompanion.c_str());
    ASSERT_FALSE(aMain.IsEmpty());
    ASSERT_FALSE(aSecond.IsEmpty());
    EXPECT_NE(std::string(aMain.ToCString()), aTarget);
    // Temporaries lie beside their targets, so the rename never crosses file systems.
    EXPECT_EQ(std::string(aMain.ToCString()).rfind(myFolder, 0), 0u);
    writeText(aMain.ToCString(), "new model");
    writeText(aSecond.ToCString(), "new materials");
    EXPECT_EQ(readText(aTarget), "old model");
    if (toCommit)
    {
      EXPECT_TRUE(aTransaction.Commit());
    }
  }
  EXPECT_EQ(readText(aTarget), "new model");
  EXPECT_EQ(readText(aCompanion), "new materials");
  EXPECT_EQ(modeOf(aTarget), mode_t(0640)) << "the replaced file keeps its rights";
  EXPECT_EQ(list(), (std::set<std::string>{ "model.mtl", "model.stl" })) << "no temporary left";

  // A new file gets the rights a new file gets from the umask.
  const mode_t aMask = ::umask(022);
  ::umask(aMask);
  EXPECT_EQ(modeOf(aCompanion), mode_t(0666 & ~aMask));
}

// An early flush hands the buffered bytes to the file and changes nothing of
// its content; a stream whose buffer cannot be written, and no stream, fail.
TEST_F(OSD_FileTransactionTest, StartFlushWritesTheBufferOnly)
{
  OSD_FileTransaction aTransaction;
  const std::string aTarget = myFolder + "mesh.ply";
  const TCollection_AsciiString aWritePath = aTransaction.Add(aTarget.c_str());
  FILE* aFile = std::fopen(aWritePath.ToCString(), "wb");
  ASSERT_NE(aFile, nullptr);
  const std::string aFirst(100000, 'a');
  ASSERT_EQ(std::fwrite(aFirst.data(), 1, aFirst.size(), aFile), aFirst.size());
  ASSERT_EQ(std::fputs("tail", aFile), 1) << "a few bytes that stay in the stream's buffer";
  EXPECT_TRUE(OSD_FileTransaction::StartFlush(aFile));
  EXPECT_EQ(readText(aWritePath.ToCString()), aFirst + "tail");
  ASSERT_EQ(std::fputs("more", aFile), 1);
  ASSERT_EQ(std::fclose(aFile), 0);
  EXPECT_TRUE(aTransaction.Commit());
  EXPECT_EQ(readText(aTarget), aFirst + "tailmore");

  EXPECT_FALSE(OSD_FileTransaction::StartFlush(nullptr));
  if (FILE* aFull = std::fopen("/dev/full", "wb"))
  {
    ASSERT_EQ(std::fputs("lost", aFull), 1);
    EXPECT_FALSE(OSD_FileTransaction::StartFlush(aFull));
    std::fclose(aFull);
  }
  int aPipe[2];
  ASSERT_EQ(::pipe(aPipe), 0);
  FILE* aWriteEnd = ::fdopen(aPipe[1], "wb");
  ASSERT_NE(aWriteEnd, nullptr);
  ASSERT_EQ(std::fputs("piped", aWriteEnd), 1);
  EXPECT_TRUE(OSD_FileTransaction::StartFlush(aWriteEnd)) << "a pipe takes the bytes; the disk request is ignored";
  char aRead[8] = {};
  EXPECT_EQ(::read(aPipe[0], aRead, sizeof(aRead)), 5);
  EXPECT_EQ(std::string(aRead, 5), "piped");
  std::fclose(aWriteEnd);
  ::close(aPipe[0]);
}

TEST_F(OSD_FileTransactionTest, AbortedOutputLeavesNoTraceIncludingNewFolders)
{
  const std::string aTarget = myFolder + "scene.gltf";
  writeText(aTarget, "earlier scene");
  {
    OSD_FileTransaction aTransaction;
    const TCollection_AsciiString aMain = aTransaction.Add(aTarget.c_str());
    ASSERT_TRUE(aTransaction.AddFolder((myFolder + "scene_textures").c_str()));
    const TCollection_AsciiString aTexture = aTransaction.Add((myFolder + "scene_textures/wood.png").c_str());
    const TCollection_AsciiString aScratch = aTransaction.AddScratch(aTarget.c_str());
    ASSERT_FALSE(aTexture.IsEmpty());
    ASSERT_FALSE(aScratch.IsEmpty());
    writeText(aMain.ToCString(), "half a scene");
    writeText(aTexture.ToCString(), "half a picture");
    EXPECT_EQ(list().size(), 4u);
  }
  EXPECT_EQ(readText(aTarget), "earlier scene");
  EXPECT_EQ(list(), (std::set<std::string>{ "scene.gltf" }));
}

TEST_F(OSD_FileTransactionTest, TargetKinds)
{
  ASSERT_EQ(::mkdir((myFolder + "real").c_str(), 0755), 0);
  writeText(myFolder + "real/data.ply", "linked data");
  ASSERT_EQ(::symlink("real/data.ply", (myFolder + "link.ply").c_str()), 0);
  ASSERT_EQ(::symlink("real/new.ply", (myFolder + "dangling.ply").c_str()), 0);

  struct Case
  {
    const char* Name;
    std::string Target;
    std::string Replaced; //!< the file that holds the content after the commit; empty: none
    int Error;            //!< expected failure of Add, 0 for none
  };
  const Case THE_CASES[] = {
    { "link to a file", myFolder + "link.ply", myFolder + "real/data.ply", 0 },
    { "dangling link", myFolder + "dangling.ply", myFolder + "real/new.ply", 0 },
    { "device", "/dev/null", "", 0 },
    { "folder", myFolder + "real", "", EISDIR },
    { "missing folder", myFolder + "nowhere/file.stl", "", ENOENT },
  };
  for (const Case& aCase : THE_CASES)
  {
    OSD_FileTransaction aTransaction;
    const TCollection_AsciiString aPath = aTransaction.Add(aCase.Target.c_str());
    if (aCase.Error != 0)
    {
      EXPECT_TRUE(aPath.IsEmpty()) << aCase.Name;
      EXPECT_EQ(aTransaction.Error(), aCase.Error) << aCase.Name;
      EXPECT_FALSE(aTransaction.ErrorText().IsEmpty()) << aCase.Name;
      continue;
    }
    ASSERT_FALSE(aPath.IsEmpty()) << aCase.Name;
    if (aCase.Replaced.empty())
    {
      // Written in place: what goes to a device must reach it.
      EXPECT_EQ(std::string(aPath.ToCString()), aCase.Target) << aCase.Name;
      EXPECT_TRUE(aTransaction.Commit()) << aCase.Name;
      continue;
    }
    // The temporary lies beside the real file, which may be in another folder than the link.
    EXPECT_EQ(std::string(aPath.ToCString()).rfind(myFolder + "real/.", 0), 0u) << aCase.Name << ": " << aPath;
    writeText(aPath.ToCString(), aCase.Name);
    EXPECT_TRUE(aTransaction.Commit()) << aCase.Name;
    EXPECT_EQ(readText(aCase.Replaced), aCase.Name);
    struct stat aStat;
    ASSERT_EQ(::lstat(aCase.Target.c_str(), &aStat), 0);
    EXPECT_TRUE(S_ISLNK(aStat.st_mode)) << aCase.Name << ": the link stays a link";
  }
  struct stat aNull;
  ASSERT_EQ(::stat("/dev/null", &aNull), 0);
  EXPECT_TRUE(S_ISCHR(aNull.st_mode));
  EXPECT_EQ(list(myFolder + "real"), (std::set<std::string>{ "data.ply", "new.ply" }));
}

TEST_F(OSD_FileTransactionTest, ProtectedFileIsNotReplaced)
{
  const std::string aTarget = myFolder + "locked.off";
  writeText(aTarget, "keep me");
  ::chmod(aTarget.c_str(), 0444);
  ::chmod(myFolder.c_str(), 0777);
  // The superuser may write any file: the check runs as an ordinary user.
  const pid_t aChild = ::fork();
  ASSERT_GE(aChild, 0);
  if (aChild == 0)
  {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
      ::_exit(2);
    OSD_FileTransaction aTransaction;
    const bool isRefused = aTransaction.Add(aTarget.c_str()).IsEmpty() && aTransaction.Error() == EACCES;
    ::_exit(isRefused ? 0 : 1);
  }
  int aStatus = 0;
  ASSERT_EQ(::waitpid(aChild, &aStatus, 0), aChild);
  EXPECT_TRUE(WIFEXITED(aStatus) && WEXITSTATUS(aStatus) == 0) << "status " << aStatus;
  EXPECT_EQ(readText(aTarget), "keep me");
  EXPECT_EQ(list(), (std::set<std::string>{ "locked.off" }));
}

TEST_F(OSD_FileTransactionTest, TerminationSignalRemovesTemporaries)
{
  const std::string aTarget = myFolder + "big.glb";
  writeText(aTarget, "complete earlier file");
  const pid_t aChild = ::fork();
  ASSERT_GE(aChild, 0);
  if (aChild == 0)
  {
    OSD_FileTransaction aTransaction;
    const TCollection_AsciiString aPath = aTransaction.Add(aTarget.c_str());
    writeText(aPath.ToCString(), "interrupted");
    ::raise(SIGTERM);
    ::_exit(3); // not reached when the signal ends the process
  }
  int aStatus = 0;
  ASSERT_EQ(::waitpid(aChild, &aStatus, 0), aChild);
  EXPECT_TRUE(WIFSIGNALED(aStatus) && WTERMSIG(aStatus) == SIGTERM) << "the signal still ends the process";
  EXPECT_EQ(readText(aTarget), "complete earlier file");
  EXPECT_EQ(list(), (std::set<std::string>{ "big.glb" }));
}

TEST(OSD_FileTransaction, ReasonText)
{
  EXPECT_STREQ(OSD_FileTransaction::WithReason("File can not be written!", 0).ToCString(), "File can not be written!");
  EXPECT_STREQ(OSD_FileTransaction::WithReason("x", ENOSPC).ToCString(), "x: No space left on device");
}
