// Stepping through the open file's folder: name order whatever the system
// lists, detection by content, files that are no import skipped, pipes,
// folders and unreadable files passed over without blocking, a current file
// gone from its folder, and names outside ASCII.

#include "CmdTestItem.h"
#include "../ImportExport/ImportExportTestTools.h"

#include <CmdFileListAction.h>

#include <QStringList>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
  //! The item, recording what it was asked to import.
  struct FileListItem : public CmdTest::CmdTestItem
  {
    FileListItem() : CmdTest::CmdTestItem(false) {}
    struct Request
    {
      QStringList Paths;
      QString Type;
      bool ToAdd;
    };
    std::vector<Request> Requests;
    void onFileListImport(QStringList thePaths, QString theType, bool theToAdd) override
    {
      Requests.push_back({thePaths, theType, theToAdd});
    }
  };

  enum Kind
  {
    Kind_Stl,    //!< a binary STL
    Kind_Off,    //!< an OFF mesh
    Kind_Step,   //!< a STEP file
    Kind_Text,   //!< plain text, no format
    Kind_Fifo,   //!< a named pipe no one writes to
    Kind_Folder, //!< a folder (named like a mesh)
  };

  void makeEntry(const std::filesystem::path& thePath, Kind theKind)
  {
    const std::string THE_SOURCES[] = {std::string(ZELVORA_SAMPLES) + "/stl/round.stl", std::string(ZELVORA_SAMPLES) + "/off/Cube.off",
                                       std::string(ZELVORA_SAMPLES) + "/step/ATS1-out.stp", std::string(ZELVORA_SAMPLES) + "/step/NIST_README.txt"};
    switch (theKind)
    {
      case Kind_Fifo: ASSERT_EQ(0, ::mkfifo(thePath.c_str(), 0644)) << thePath; break;
      case Kind_Folder: std::filesystem::create_directories(thePath); break;
      default: std::filesystem::copy_file(THE_SOURCES[theKind], thePath); break;
    }
  }

  //! Runs the command; a run that hangs (a pipe opened for reading) is
  //! released by a writer and reported.
  int runWithin(FileListItem& theItem, CmdFileListAction::NavDirection theDir, const std::filesystem::path& theFolder)
  {
    quorvane::handle<CmdFileListAction> aCmd = new CmdFileListAction(&theItem, theDir);
    std::future<int> aRun = std::async(std::launch::async, [aCmd]() { return aCmd->Perform(); });
    if (aRun.wait_for(std::chrono::seconds(30)) == std::future_status::timeout)
    {
      ADD_FAILURE() << "the command blocked";
      for (const auto& anEntry : std::filesystem::directory_iterator(theFolder))
      {
        if (anEntry.is_fifo())
        {
          const int aFd = ::open(anEntry.path().c_str(), O_WRONLY | O_NONBLOCK);
          if (aFd >= 0)
            ::close(aFd);
        }
      }
    }
    return aRun.get();
  }
} // namespace

TEST(CmdFileListAction, DirectionsInNameOrder)
{
  const struct
  {
    const char* Name;
    std::vector<std::pair<const char*, Kind>> Entries; //!< made in this order
    const char* Current;
    CmdFileListAction::NavDirection Dir;
    const char* Expected; //!< the file opened; null: none, result 1
  } THE_CASES[] = {
    {"next skips what no reader takes", {{"a.stl", Kind_Stl}, {"b.txt", Kind_Text}, {"c.step", Kind_Step}},
     "a.stl", CmdFileListAction::NavDirection_Next, "c.step"},
    {"previous of the first", {{"a.stl", Kind_Stl}, {"b.txt", Kind_Text}, {"c.step", Kind_Step}},
     "a.stl", CmdFileListAction::NavDirection_Prev, nullptr},
    {"first of the first", {{"a.stl", Kind_Stl}, {"b.txt", Kind_Text}, {"c.step", Kind_Step}},
     "a.stl", CmdFileListAction::NavDirection_First, nullptr},
    {"last from the first", {{"a.stl", Kind_Stl}, {"b.txt", Kind_Text}, {"c.step", Kind_Step}, {"d.txt", Kind_Text}},
     "a.stl", CmdFileListAction::NavDirection_Last, "c.step"},
    {"first from the last", {{"a.stl", Kind_Stl}, {"b.txt", Kind_Text}, {"c.step", Kind_Step}},
     "c.step", CmdFileListAction::NavDirection_First, "a.stl"},
    {"last of the last", {{"a.stl", Kind_Stl}, {"c.step", Kind_Step}, {"d.txt", Kind_Text}},
     "c.step", CmdFileListAction::NavDirection_Last, nullptr},
    // made backwards: the system's listing order is not what the user sees
    {"next by name", {{"z.off", Kind_Off}, {"m.off", Kind_Off}, {"k.txt", Kind_Text}, {"a.off", Kind_Off}},
     "k.txt", CmdFileListAction::NavDirection_Next, "m.off"},
    {"previous by name", {{"z.off", Kind_Off}, {"m.off", Kind_Off}, {"b.off", Kind_Off}, {"a.off", Kind_Off}},
     "m.off", CmdFileListAction::NavDirection_Prev, "b.off"},
    {"names compare by case", {{"B.off", Kind_Off}, {"a.off", Kind_Off}}, "B.off",
     CmdFileListAction::NavDirection_Next, "a.off"},
    {"the only readable file, first", {{"only.off", Kind_Off}, {"notes.txt", Kind_Text}}, "only.off",
     CmdFileListAction::NavDirection_First, nullptr},
    {"the only readable file, previous", {{"only.off", Kind_Off}, {"notes.txt", Kind_Text}}, "only.off",
     CmdFileListAction::NavDirection_Prev, nullptr},
    {"the only readable file, next", {{"only.off", Kind_Off}, {"notes.txt", Kind_Text}}, "only.off",
     CmdFileListAction::NavDirection_Next, nullptr},
    {"the only readable file, last", {{"only.off", Kind_Off}, {"notes.txt", Kind_Text}}, "only.off",
     CmdFileListAction::NavDirection_Last, nullptr},
    {"current file deleted, last", {{"a.off", Kind_Off}, {"b.off", Kind_Off}, {"c.txt", Kind_Text}}, "gone.off",
     CmdFileListAction::NavDirection_Last, "b.off"},
    {"current file deleted, first", {{"a.off", Kind_Off}, {"b.off", Kind_Off}}, "gone.off",
     CmdFileListAction::NavDirection_First, nullptr},
    {"current file deleted, previous", {{"a.off", Kind_Off}, {"b.off", Kind_Off}}, "gone.off",
     CmdFileListAction::NavDirection_Prev, nullptr},
    {"current file deleted, next", {{"a.off", Kind_Off}, {"b.off", Kind_Off}}, "gone.off",
     CmdFileListAction::NavDirection_Next, nullptr},
    {"content over extension", {{"a.stl", Kind_Stl}, {"b.dat", Kind_Step}, {"c.off", Kind_Text}}, "a.stl",
     CmdFileListAction::NavDirection_Next, "b.dat"},
    {"a pipe and a folder passed over", {{"a.off", Kind_Off}, {"b.off", Kind_Fifo}, {"c.off", Kind_Folder},
     {"d.off", Kind_Off}}, "a.off", CmdFileListAction::NavDirection_Next, "d.off"},
    {"a pipe and a folder passed over backwards", {{"a.off", Kind_Off}, {"b.off", Kind_Fifo},
     {"c.off", Kind_Folder}, {"d.off", Kind_Off}}, "d.off", CmdFileListAction::NavDirection_First, "a.off"},
    {"names outside ASCII", {{"\xC3\xA9t\xC3\xA9.off", Kind_Off}, {"\xD0\xBA\xD1\x83\xD0\xB1.off", Kind_Off}},
     "\xC3\xA9t\xC3\xA9.off", CmdFileListAction::NavDirection_Next, "\xD0\xBA\xD1\x83\xD0\xB1.off"},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    IETest::TempDir aDir;
    for (const auto& anEntry : aCase.Entries)
      makeEntry(aDir.Path() / anEntry.first, anEntry.second);
    FileListItem anItem;
    anItem.OpenedFile = QString::fromUtf8((aDir.Path() / aCase.Current).c_str());
    // what is passed over is not an error: pipes and folders are not even opened
    IETest::MessageRecorder aMessages;
    // a long-lived command runs any number of times alike
    for (int aRun = 0; aRun < 2; ++aRun)
    {
      const int aResult = runWithin(anItem, aCase.Dir, aDir.Path());
      if (aCase.Expected == nullptr)
      {
        EXPECT_EQ(1, aResult);
        EXPECT_TRUE(anItem.Requests.empty());
        continue;
      }
      EXPECT_EQ(0, aResult);
      ASSERT_EQ(size_t(aRun + 1), anItem.Requests.size());
      const FileListItem::Request& aRequest = anItem.Requests.back();
      EXPECT_EQ(QStringList{QString::fromUtf8((aDir.Path() / aCase.Expected).c_str())}, aRequest.Paths);
      EXPECT_TRUE(aRequest.Type.isEmpty());
      EXPECT_FALSE(aRequest.ToAdd);
    }
    EXPECT_EQ(0, aMessages.Count("", Message_Fail));
  }
}

TEST(CmdFileListAction, NothingToStepFrom)
{
  for (const char* aCurrent : {"", "lonely.stl"})
  {
    FileListItem anItem;
    anItem.OpenedFile = QString::fromUtf8(aCurrent);
    for (int aDir = CmdFileListAction::NavDirection_First; aDir <= CmdFileListAction::NavDirection_Last; ++aDir)
    {
      quorvane::handle<CmdFileListAction> aCmd =
        new CmdFileListAction(&anItem, CmdFileListAction::NavDirection(aDir));
      EXPECT_EQ(1, aCmd->Perform()) << aCurrent << " " << aDir;
    }
    EXPECT_TRUE(anItem.Requests.empty());
  }
}

// As an ordinary user (the superuser reads every file): a file the user may
// not read is passed over, in both directions.
TEST(CmdFileListAction, UnreadableFilesAreSkipped)
{
  IETest::TempDir aDir;
  for (const char* aName : {"a.off", "b.off", "c.off"})
    makeEntry(aDir.Path() / aName, Kind_Off);
  ASSERT_EQ(0, ::chmod((aDir.Path() / "b.off").c_str(), 0));
  const pid_t aChild = ::fork();
  ASSERT_GE(aChild, 0);
  if (aChild == 0)
  {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
      ::_exit(2);
    const TCollection_AsciiString aNext =
      CmdFileListAction::FindFile(aDir("a.off"), CmdFileListAction::NavDirection_Next);
    const TCollection_AsciiString aPrev =
      CmdFileListAction::FindFile(aDir("c.off"), CmdFileListAction::NavDirection_Prev);
    ::_exit(aNext.IsEqual(aDir("c.off")) && aPrev.IsEqual(aDir("a.off")) ? 0 : 1);
  }
  int aStatus = 0;
  ASSERT_EQ(aChild, ::waitpid(aChild, &aStatus, 0));
  EXPECT_TRUE(WIFEXITED(aStatus) && WEXITSTATUS(aStatus) == 0) << "status " << aStatus;
}
