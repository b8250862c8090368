#include <OSD_FileTransaction.hxx>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <mutex>
#include <random>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
  // Registry of the temporaries of live transactions, read by signal
  // handlers: fixed storage, slots claimed and released atomically.
  // Slot states: 0 free, 1 being filled, 2 registered, 3 taken by a handler.
  const int THE_NB_SLOTS = 64;
  struct TemporarySlot
  {
    std::atomic<int> State;
    pid_t Pid;
    char Path[PATH_MAX];
  };
  TemporarySlot THE_SLOTS[THE_NB_SLOTS];

  int registerTemporary(const TCollection_AsciiString& thePath)
  {
    if (thePath.Length() >= PATH_MAX)
      return -1;
    for (int aSlot = 0; aSlot < THE_NB_SLOTS; ++aSlot)
    {
      int aFree = 0;
      if (THE_SLOTS[aSlot].State.compare_exchange_strong(aFree, 1))
      {
        std::memcpy(THE_SLOTS[aSlot].Path, thePath.ToCString(), size_t(thePath.Length()) + 1);
        THE_SLOTS[aSlot].Pid = ::getpid();
        THE_SLOTS[aSlot].State.store(2);
        return aSlot;
      }
    }
    // A full registry only loses the clean-up on a signal.
    return -1;
  }

  void unregisterTemporary(int& theSlot)
  {
    if (theSlot < 0)
      return;
    int aRegistered = 2;
    THE_SLOTS[theSlot].State.compare_exchange_strong(aRegistered, 0);
    theSlot = -1;
  }

  void onTerminationSignal(int theSignal)
  {
    const int aSavedErrno = errno;
    OSD_FileTransaction::RemoveTemporaries();
    errno = aSavedErrno;
    // The handler was reset on entry: the signal, pending until this
    // returns, ends the process as it would have without us.
    ::raise(theSignal);
  }

  //! Cleans up on the termination signals that nobody else handles.
  void installTerminationHandlers()
  {
    static std::once_flag THE_ONCE;
    std::call_once(THE_ONCE, []() {
      for (const int aSignal : { SIGINT, SIGTERM, SIGHUP })
      {
        struct sigaction aCurrent;
        if (::sigaction(aSignal, nullptr, &aCurrent) != 0 || (aCurrent.sa_flags & SA_SIGINFO) != 0
            || aCurrent.sa_handler != SIG_DFL)
          continue;
        struct sigaction anAction;
        std::memset(&anAction, 0, sizeof(anAction));
        anAction.sa_handler = onTerminationSignal;
        anAction.sa_flags = SA_RESETHAND;
        sigemptyset(&anAction.sa_mask);
        ::sigaction(aSignal, &anAction, nullptr);
      }
    });
  }

  std::string folderOf(const std::string& thePath)
  {
    const size_t aSlash = thePath.rfind('/');
    return aSlash == std::string::npos ? std::string() : thePath.substr(0, aSlash + 1);
  }

  //! thePath with its symbolic links followed to the file they lead to, which
  //! need not exist; false (errno set) on a loop or an unreadable link.
  bool resolveLinks(const std::string& thePath, std::string& theReal)
  {
    std::string aPath = thePath;
    for (int aDepth = 0; aDepth < 40; ++aDepth)
    {
      struct stat aStat;
      if (::lstat(aPath.c_str(), &aStat) != 0 || !S_ISLNK(aStat.st_mode))
      {
        theReal = aPath;
        return true;
      }
      char aBuffer[PATH_MAX];
      const ssize_t aLength = ::readlink(aPath.c_str(), aBuffer, sizeof(aBuffer) - 1);
      if (aLength <= 0)
        return false;
      const std::string aLink(aBuffer, size_t(aLength));
      aPath = aLink[0] == '/' ? aLink : folderOf(aPath) + aLink;
    }
    errno = ELOOP;
    return false;
  }

  //! Six characters that make a file name unlikely to be taken.
  std::string randomSuffix()
  {
    static const char THE_CHARS[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 THE_GENERATOR(std::random_device{}() ^ (uint64_t(::getpid()) << 32));
    std::string aSuffix(6, 'a');
    for (char& aChar : aSuffix)
      aChar = THE_CHARS[THE_GENERATOR() % (sizeof(THE_CHARS) - 1)];
    return aSuffix;
  }

  //! Writes theFile's content to the disk; 0 or the error code.
  int syncFile(const char* theFile)
  {
    const int aFd = ::open(theFile, O_RDONLY | O_CLOEXEC);
    if (aFd < 0)
      return errno;
    const int anErr = ::fsync(aFd) == 0 ? 0 : errno;
    ::close(aFd);
    // A file system that cannot sync (some network and special ones) has
    // still received the data.
    return anErr == EINVAL || anErr == EROFS ? 0 : anErr;
  }
}

OSD_FileTransaction::OSD_FileTransaction()
: myError(0),
  myIsCommitted(Standard_False)
{
}

OSD_FileTransaction::~OSD_FileTransaction()
{
  if (!myIsCommitted)
    Abort();
  else
    for (Entry& anEntry : myEntries)
      removeEntry(anEntry);
}

TCollection_AsciiString OSD_FileTransaction::fail(const int theErrno)
{
  myError = theErrno != 0 ? theErrno : EIO;
  return TCollection_AsciiString();
}

TCollection_AsciiString OSD_FileTransaction::makeTemporary(const TCollection_AsciiString& theReal)
{
  const std::string aReal = theReal.ToCString();
  const std::string aFolder = folderOf(aReal);
  std::string aName = aReal.substr(aFolder.size());
  if (aName.empty())
    return fail(EISDIR);
  // Leaves room for the dot and the suffix within the longest file name.
  if (aName.size() > 200)
    aName.resize(200);
  installTerminationHandlers();
  for (int anAttempt = 0; anAttempt < 100; ++anAttempt)
  {
    const std::string aPath = aFolder + "." + aName + "." + randomSuffix();
    // Created new and empty, with the rights a new file gets from the umask.
    const int aFd = ::open(aPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (aFd >= 0)
    {
      ::close(aFd);
      return TCollection_AsciiString(aPath.c_str());
    }
    if (errno != EEXIST)
      return fail(errno);
  }
  return fail(EEXIST);
}

TCollection_AsciiString OSD_FileTransaction::Add(const TCollection_AsciiString& theTarget)
{
  Entry anEntry;
  anEntry.Target = theTarget;
  std::string aReal;
  if (theTarget.IsEmpty())
    return fail(ENOENT);
  if (!resolveLinks(theTarget.ToCString(), aReal))
    return fail(errno);
  anEntry.Real = aReal.c_str();

  struct stat aStat;
  if (::stat(aReal.c_str(), &aStat) == 0)
  {
    if (S_ISDIR(aStat.st_mode))
      return fail(EISDIR);
    if (!S_ISREG(aStat.st_mode))
    {
      // A device or a pipe cannot be replaced: what is written goes to it.
      anEntry.IsInPlace = Standard_True;
      anEntry.WritePath = theTarget;
      myEntries.push_back(anEntry);
      return theTarget;
    }
    // Replacing a file that may not be written would bypass its protection.
    if (::access(aReal.c_str(), W_OK) != 0)
      return fail(errno);
    anEntry.HasOldFile = Standard_True;
    anEntry.OldMode = aStat.st_mode & 0777; // never the set-id bits on new content
    anEntry.OldUid = aStat.st_uid;
    anEntry.OldGid = aStat.st_gid;
  }
  else if (errno != ENOENT)
  {
    return fail(errno);
  }

  return addTemporary(anEntry);
}

TCollection_AsciiString OSD_FileTransaction::AddScratch(const TCollection_AsciiString& theNear)
{
  std::string aReal;
  if (!resolveLinks(theNear.ToCString(), aReal))
    return fail(errno);
  Entry anEntry;
  anEntry.IsScratch = Standard_True;
  anEntry.Real = aReal.c_str();
  return addTemporary(anEntry);
}

TCollection_AsciiString OSD_FileTransaction::addTemporary(Entry& theEntry)
{
  theEntry.WritePath = makeTemporary(theEntry.Real);
  if (theEntry.WritePath.IsEmpty())
    return TCollection_AsciiString();
  theEntry.Slot = registerTemporary(theEntry.WritePath);
  myEntries.push_back(theEntry);
  return theEntry.WritePath;
}

void OSD_FileTransaction::Drop(const TCollection_AsciiString& theWritePath)
{
  for (Entry& anEntry : myEntries)
  {
    if (!anEntry.WritePath.IsEmpty() && anEntry.WritePath == theWritePath)
    {
      removeEntry(anEntry);
      anEntry.IsInPlace = Standard_True; // nothing left to put in place
      return;
    }
  }
}

Standard_Boolean OSD_FileTransaction::AddFolder(const TCollection_AsciiString& theFolder)
{
  struct stat aStat;
  if (::stat(theFolder.ToCString(), &aStat) == 0)
  {
    if (S_ISDIR(aStat.st_mode))
      return Standard_True;
    fail(ENOTDIR);
    return Standard_False;
  }
  if (::mkdir(theFolder.ToCString(), 0777) != 0)
  {
    fail(errno);
    return Standard_False;
  }
  myNewFolders.push_back(theFolder);
  return Standard_True;
}

void OSD_FileTransaction::removeEntry(Entry& theEntry)
{
  if (!theEntry.IsInPlace && !theEntry.WritePath.IsEmpty())
    ::unlink(theEntry.WritePath.ToCString());
  unregisterTemporary(theEntry.Slot);
  theEntry.WritePath.Clear();
}

Standard_Boolean OSD_FileTransaction::StartFlush(FILE* theFile)
{
  if (theFile == nullptr || std::fflush(theFile) != 0)
    return Standard_False;
#ifdef __linux__
  // Pages already on their way are left alone; nothing is waited for.
  ::sync_file_range(::fileno(theFile), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
  return Standard_True;
}

Standard_Boolean OSD_FileTransaction::Commit()
{
  if (myIsCommitted)
    return Standard_True;
  std::vector<size_t> anOrder;
  for (size_t anIndex = 1; anIndex < myEntries.size(); ++anIndex)
    anOrder.push_back(anIndex);
  if (!myEntries.empty())
    anOrder.push_back(0);

  for (const size_t anIndex : anOrder)
  {
    Entry& anEntry = myEntries[anIndex];
    if (anEntry.IsInPlace || anEntry.IsScratch || anEntry.WritePath.IsEmpty())
      continue;
    const char* aTemporary = anEntry.WritePath.ToCString();
    if (anEntry.HasOldFile)
    {
      ::chmod(aTemporary, anEntry.OldMode);
      // Only an owner may give a file away; for others the new file is theirs.
      if (anEntry.OldUid != ::geteuid() || anEntry.OldGid != ::getegid())
      {
        if (::chown(aTemporary, anEntry.OldUid, anEntry.OldGid) != 0)
          errno = 0;
      }
    }
    int anErr = syncFile(aTemporary);
    if (anErr == 0 && ::rename(aTemporary, anEntry.Real.ToCString()) != 0)
      anErr = errno;
    if (anErr != 0)
    {
      fail(anErr);
      Abort();
      return Standard_False;
    }
    unregisterTemporary(anEntry.Slot);
    anEntry.WritePath.Clear();
  }
  for (Entry& anEntry : myEntries)
    removeEntry(anEntry);
  myIsCommitted = Standard_True;
  return Standard_True;
}

void OSD_FileTransaction::Abort()
{
  for (Entry& anEntry : myEntries)
    removeEntry(anEntry);
  for (auto aFolder = myNewFolders.rbegin(); aFolder != myNewFolders.rend(); ++aFolder)
    ::rmdir(aFolder->ToCString());
  myNewFolders.clear();
}

TCollection_AsciiString OSD_FileTransaction::ErrorText() const
{
  return myError != 0 ? SystemErrorText(myError) : TCollection_AsciiString();
}

TCollection_AsciiString OSD_FileTransaction::SystemErrorText(const Standard_Integer theErrno)
{
  char aBuffer[256] = {};
  // The GNU strerror_r may answer a static text instead of filling the buffer.
#if defined(__GLIBC__) && defined(_GNU_SOURCE)
  return TCollection_AsciiString(::strerror_r(theErrno, aBuffer, sizeof(aBuffer)));
#else
  if (::strerror_r(theErrno, aBuffer, sizeof(aBuffer)) != 0)
    return TCollection_AsciiString("error ") + theErrno;
  return TCollection_AsciiString(aBuffer);
#endif
}

TCollection_AsciiString OSD_FileTransaction::WithReason(const TCollection_AsciiString& theText,
                                                        const Standard_Integer theErrno)
{
  return theErrno == 0 ? theText : theText + ": " + SystemErrorText(theErrno);
}

void OSD_FileTransaction::RemoveTemporaries()
{
  const pid_t aPid = ::getpid();
  for (int aSlot = 0; aSlot < THE_NB_SLOTS; ++aSlot)
  {
    // A child made by fork() sees its parent's registry: not its files.
    int aRegistered = 2;
    if (THE_SLOTS[aSlot].Pid == aPid && THE_SLOTS[aSlot].State.compare_exchange_strong(aRegistered, 3))
      ::unlink(THE_SLOTS[aSlot].Path);
  }
}
