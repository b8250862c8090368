// The process in which Assimp reads a file: a crash in Assimp's parser costs
// only the read, the process leaves nothing on disk, and it never outlives
// the program that started it.

#include <assimp/AssimpHelper.h>
#include <assimp/AssimpReader.h>

#include "../ExchangeTestTools.h"
#include "../ImportExportTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
  //! Files on which Assimp 5.2 dies inside its own parser.
  struct Crasher
  {
    const char* Name;
    const char* File;
    FileFormat Format;
    int Signal;
  };

  const Crasher THE_CRASHERS[] = {
    { "3MF (abort)", "crash_abort_box.3mf", FileFormat_3MF, SIGABRT },
    { "ASE (segmentation fault)", "crash_segv_ThreeCubesGreen.ASE", FileFormat_ASE, SIGSEGV },
    { "IFC2X3 (segmentation fault)", "crash_segv_Sample_entities.ifc", FileFormat_IFC, SIGSEGV },
  };

  std::filesystem::path crasherPath(const Crasher& theRow)
  {
    return std::filesystem::path(ZELVORA_TEST_DATA) / "corpus" / "assimp" / theRow.File;
  }

  bool readWith(const FileFormat theFormat, const std::filesystem::path& thePath)
  {
    const quorvane::handle<ZelImport> aReader =
      ZelImportExport::NewImportTool(theFormat, ExchangeTest::EmptyDoc(), quorvane::handle<Prs3d_Drawer>(), -1);
    return !aReader.IsNull() && aReader->Perform(thePath.string().c_str());
  }

  //! Name, kind and target of every entry of a folder.
  std::set<std::string> listing(const std::filesystem::path& theDir)
  {
    std::set<std::string> aList;
    for (const auto& anEntry : std::filesystem::directory_iterator(theDir))
    {
      std::string aLine = anEntry.path().filename().string();
      if (anEntry.is_symlink())
        aLine += " -> " + std::filesystem::read_symlink(anEntry.path()).string();
      else
        aLine += " size " + std::to_string(anEntry.is_regular_file() ? anEntry.file_size() : 0);
      aList.insert(aLine);
    }
    return aList;
  }

  //! Counts what happens to a few paths while it lives: entries made or
  //! removed in the folders, any opening of the files.
  class FileWatch
  {
  public:
    FileWatch() : myFd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~FileWatch() { ::close(myFd); }
    bool Folder(const std::filesystem::path& thePath)
    {
      return ::inotify_add_watch(myFd, thePath.c_str(), IN_CREATE | IN_DELETE | IN_MOVED_TO | IN_MOVED_FROM) >= 0;
    }
    bool File(const std::filesystem::path& thePath)
    {
      return ::inotify_add_watch(myFd, thePath.c_str(), IN_OPEN | IN_MODIFY | IN_ATTRIB) >= 0;
    }
    int NbEvents() const
    {
      alignas(inotify_event) char aBuf[4096];
      int aCount = 0;
      for (;;)
      {
        const ssize_t aLen = ::read(myFd, aBuf, sizeof(aBuf));
        if (aLen <= 0)
          return aCount;
        for (ssize_t aPos = 0; aPos < aLen;)
        {
          const inotify_event* anEvent = reinterpret_cast<const inotify_event*>(aBuf + aPos);
          ++aCount;
          aPos += ssize_t(sizeof(inotify_event) + anEvent->len);
        }
      }
    }

  private:
    int myFd;
  };

  //! Sets an environment variable while it lives.
  class EnvGuard
  {
  public:
    EnvGuard(const char* theName, const std::string& theValue) : myName(theName)
    {
      const char* anOld = std::getenv(theName);
      myHadValue = anOld != nullptr;
      myOld = myHadValue ? anOld : "";
      ::setenv(theName, theValue.c_str(), 1);
    }
    ~EnvGuard()
    {
      if (myHadValue)
        ::setenv(myName.c_str(), myOld.c_str(), 1);
      else
        ::unsetenv(myName.c_str());
    }

  private:
    std::string myName;
    std::string myOld;
    bool myHadValue;
  };

  //! Works in theDir while it lives.
  class CwdGuard
  {
  public:
    explicit CwdGuard(const std::filesystem::path& theDir) : myOld(std::filesystem::current_path())
    {
      std::filesystem::current_path(theDir);
    }
    ~CwdGuard() { std::filesystem::current_path(myOld); }

  private:
    std::filesystem::path myOld;
  };

  //! The field "State:" or "PPid:" of /proc/PID/status; empty when the process is gone.
  std::string procField(const pid_t thePid, const std::string& theField)
  {
    std::ifstream aFile("/proc/" + std::to_string(thePid) + "/status");
    std::string aLine;
    while (std::getline(aFile, aLine))
    {
      if (aLine.compare(0, theField.size(), theField) == 0)
      {
        const size_t aStart = aLine.find_first_not_of(" \t", theField.size());
        return aStart == std::string::npos ? std::string() : aLine.substr(aStart);
      }
    }
    return std::string();
  }

  //! Running, or stopped: anything but gone or a zombie waiting to be reaped.
  bool isRunning(const pid_t thePid)
  {
    const std::string aState = procField(thePid, "State:");
    return !aState.empty() && aState[0] != 'Z' && aState[0] != 'X';
  }

  //! The helper process started by theParent; 0 when there is none.
  pid_t findHelperOf(const pid_t theParent)
  {
    for (const auto& anEntry : std::filesystem::directory_iterator("/proc"))
    {
      const std::string aName = anEntry.path().filename().string();
      if (aName.find_first_not_of("0123456789") != std::string::npos)
        continue;
      const pid_t aPid = pid_t(std::stol(aName));
      if (procField(aPid, "PPid:") == std::to_string(theParent) && procField(aPid, "Name:") == "zelvora_assimp")
        return aPid;
    }
    return 0;
  }

  //! Waits up to theSeconds for theCheck to hold.
  template <class Check>
  bool waitFor(const Check& theCheck, const int theSeconds)
  {
    const auto aDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(theSeconds);
    while (!theCheck())
    {
      if (std::chrono::steady_clock::now() > aDeadline)
        return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }
}

// A crash inside Assimp's parser fails the read with one line; the program
// and its terminal see nothing else of it.
TEST(AssimpHelperProcess, ParserCrashIsOneLineAndAFailedRead)
{
  ExchangeTest::InitStaticOnce();
  for (const Crasher& aRow : THE_CRASHERS)
  {
    SCOPED_TRACE(aRow.Name);
    const std::filesystem::path aBroken = crasherPath(aRow);
    IETest::MessageRecorder aMessages;
    EXPECT_FALSE(readWith(aRow.Format, aBroken));
    const std::string aLine =
      "Assimp failed to read " + aBroken.string() + " (signal " + std::to_string(aRow.Signal) + ")";
    ASSERT_EQ(1u, aMessages.Texts().size() - std::count(aMessages.Gravities().begin(), aMessages.Gravities().end(),
                                                         Message_Trace))
      << "only the failure is reported";
    EXPECT_EQ(1, aMessages.Count(aLine, Message_Fail));
  }
}

// The helper hands its result over in memory: it creates nothing in the
// temporary folder or the working folder, and writes through no link
// planted there.
TEST(AssimpHelperProcess, NothingIsWrittenOnDisk)
{
  ExchangeTest::InitStaticOnce();
  IETest::TempDir aDir;
  const std::filesystem::path aTmp = aDir.Path() / "tmp";
  const std::filesystem::path aWork = aDir.Path() / "work";
  const std::filesystem::path anInputs = aDir.Path() / "inputs";
  std::filesystem::create_directories(aTmp);
  std::filesystem::create_directories(aWork);
  std::filesystem::create_directories(anInputs);

  const std::filesystem::path aVictim = aDir.Path() / "victim.txt";
  IETest::WriteFile(aVictim, "precious");
  // Links under the names a reader might pick: the program's pid, counters, suffixes.
  for (const std::string& aPid : { std::to_string(::getpid()), std::to_string(::getpid() + 1) })
  {
    for (int aCounter = 0; aCounter <= 8; ++aCounter)
    {
      for (const char* aSuffix : { ".assbin", ".txt", "" })
      {
        const std::string aName = "zelvora_assimp_" + aPid + "_" + std::to_string(aCounter) + aSuffix;
        std::filesystem::create_symlink(aVictim, aTmp / aName);
        std::filesystem::create_symlink(aVictim, aWork / aName);
      }
    }
  }
  const std::set<std::string> aTmpBefore = listing(aTmp);
  const std::set<std::string> aWorkBefore = listing(aWork);

  IETest::WriteFile(anInputs / "garbage.fbx", std::string(300, '\x07'));
  const std::filesystem::path aCrash = crasherPath(THE_CRASHERS[1]);
  FileWatch aWatch;
  ASSERT_TRUE(aWatch.Folder(aTmp) && aWatch.Folder(aWork) && aWatch.File(aVictim));
  {
    const EnvGuard aTmpDir("TMPDIR", aTmp.string());
    const CwdGuard aCwd(aWork);
    IETest::MessageRecorder aMessages;
    EXPECT_TRUE(readWith(FileFormat_AMF, std::filesystem::path(ZELVORA_SAMPLES) / "amf" / "test1.amf")) << "a file that reads";
    EXPECT_FALSE(readWith(FileFormat_FBX, anInputs / "garbage.fbx")) << "a file Assimp refuses";
    EXPECT_FALSE(readWith(FileFormat_ASE, aCrash)) << "a file Assimp crashes on";
    EXPECT_EQ(1, aMessages.Count("Assimp failed to read ", Message_Fail));
  }
  // Not even a file made and removed again, nor the planted link's target opened.
  EXPECT_EQ(0, aWatch.NbEvents());
  EXPECT_EQ("precious", IETest::ReadFile(aVictim));
  EXPECT_EQ(aTmpBefore, listing(aTmp));
  EXPECT_EQ(aWorkBefore, listing(aWork));
}

// A helper blocked in its read (on a pipe that never ends) goes when the
// program that started it is killed; and one whose program is gone before it
// starts does not read at all.
TEST(AssimpHelperProcess, HelperDiesWithItsProgram)
{
  ExchangeTest::InitStaticOnce();
  IETest::TempDir aDir;
  const std::filesystem::path aFifo = aDir.Path() / "endless.zzz";
  ASSERT_EQ(0, ::mkfifo(aFifo.c_str(), 0600));

  const pid_t aProgram = ::fork();
  ASSERT_GE(aProgram, 0);
  if (aProgram == 0)
  {
    AssimpReader aReader;
    aReader.SetFormat(FileFormat_COLLADA);
    aReader.performMesh(aFifo.string().c_str(), quorvane::handle<Message_ProgressIndicator>(), false);
    ::_exit(0);
  }

  // Feed the program's own first look at the file, then keep the pipe open
  // without a byte more: the helper's read waits for ever.
  int aWriter = -1;
  waitFor([&] { return (aWriter = ::open(aFifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) >= 0; }, 20);
  EXPECT_GE(aWriter, 0);
  const std::string aStart(200, ' ');
  EXPECT_EQ(ssize_t(aStart.size()), ::write(aWriter, aStart.data(), aStart.size()));

  pid_t aHelper = 0;
  EXPECT_TRUE(waitFor([&] { return (aHelper = findHelperOf(aProgram)) != 0; }, 20)) << "no helper was started";
  if (aHelper != 0)
  {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(isRunning(aHelper)) << "the helper should still wait for the pipe";
  }

  ::kill(aProgram, SIGKILL);
  int aStatus = 0;
  ::waitpid(aProgram, &aStatus, 0);
  if (aHelper != 0)
  {
    EXPECT_TRUE(waitFor([&] { return !isRunning(aHelper); }, 20)) << "the helper outlived its program";
    if (isRunning(aHelper))
      ::kill(aHelper, SIGKILL);
  }
  if (aWriter >= 0)
    ::close(aWriter);

  // Started for a program that is not its parent (gone, say): it stops at once.
  const std::string aCommand =
    std::string(ZELVORA_ASSIMP_HELPER) + " 1 '" + aFifo.string() + "' </dev/null >/dev/null 2>&1";
  const int aResult = std::system(aCommand.c_str());
  ASSERT_TRUE(WIFEXITED(aResult));
  EXPECT_EQ(int(AssimpHelper::Exit_ParentGone), WEXITSTATUS(aResult));
}
