#include <OSD.hxx>

#include <OSD_FileTransaction.hxx>

#include <Quantity_Date.hxx>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <ctime>
#include <mutex>
#include <new>
#include <thread>

#include <execinfo.h>
#include <fcntl.h>
#include <fenv.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
  const int THE_SIGNALS[] = { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT };
  const int THE_NB_SIGNALS = sizeof(THE_SIGNALS) / sizeof(THE_SIGNALS[0]);
  const size_t THE_LOG_PATH_SIZE = 4096;

  // Two buffers so that a new path is complete before the handler can see it.
  char THE_LOG_PATHS[2][THE_LOG_PATH_SIZE] = { { 0 }, { 0 } };
  std::atomic<int> THE_LOG_PATH_INDEX(0);
  std::mutex THE_SETUP_MUTEX;
  std::atomic<int> THE_SIGNAL_MODE(OSD_SignalMode_AsIs);
  bool THE_IS_INSTALLED[THE_NB_SIGNALS] = { false, false, false, false, false };
  std::atomic<long> THE_REPORTING_THREAD(0);

  // Per thread, and of the initial-exec model so that the handler reads it
  // without any call into the dynamic loader.
  thread_local const char* THE_CRASH_CONTEXT __attribute__((tls_model("initial-exec"))) = nullptr;

  const char* signalName(const int theSignal)
  {
    switch (theSignal)
    {
      case SIGSEGV: return "SIGSEGV (invalid memory access)";
      case SIGBUS:  return "SIGBUS (bus error)";
      case SIGFPE:  return "SIGFPE (arithmetic error)";
      case SIGILL:  return "SIGILL (illegal instruction)";
      case SIGABRT: return "SIGABRT (abort)";
    }
    return "unknown signal";
  }

  // Everything below runs inside the signal handler: only write(2) on
  // caller-provided buffers, no allocation, no stdio, no locks.
  struct SafeWriter
  {
    int  Fd;
    char Buffer[512];
    size_t Size = 0;

    explicit SafeWriter(const int theFd) : Fd(theFd) {}

    void Flush()
    {
      size_t aDone = 0;
      while (aDone < Size)
      {
        const ssize_t aRes = ::write(Fd, Buffer + aDone, Size - aDone);
        if (aRes <= 0)
        {
          if (aRes < 0 && errno == EINTR)
            continue;
          break;
        }
        aDone += size_t(aRes);
      }
      Size = 0;
    }

    void Put(const char* theText)
    {
      for (; *theText != '\0'; ++theText)
      {
        if (Size == sizeof(Buffer))
          Flush();
        Buffer[Size++] = *theText;
      }
    }

    void PutUnsigned(unsigned long long theValue, const int theMinDigits = 1, const unsigned theBase = 10)
    {
      char aDigits[32];
      int aNb = 0;
      do
      {
        const unsigned aDigit = unsigned(theValue % theBase);
        aDigits[aNb++] = char(aDigit < 10 ? '0' + aDigit : 'a' + aDigit - 10);
        theValue /= theBase;
      } while (theValue != 0 && aNb < 31);
      while (aNb < theMinDigits && aNb < 31)
        aDigits[aNb++] = '0';
      char aText[32];
      for (int i = 0; i < aNb; ++i)
        aText[i] = aDigits[aNb - 1 - i];
      aText[aNb] = '\0';
      Put(aText);
    }
  };

  void writeReport(const int theFd, const int theSignal, const siginfo_t* theInfo,
                   void* const* theFrames, const int theNbFrames)
  {
    if (theFd < 0)
      return;
    SafeWriter aWriter(theFd);
    aWriter.Put("\n*** Fatal signal ");
    aWriter.Put(signalName(theSignal));
    if (theInfo != nullptr
     && (theSignal == SIGSEGV || theSignal == SIGBUS || theSignal == SIGFPE || theSignal == SIGILL))
    {
      aWriter.Put(" at address 0x");
      aWriter.PutUnsigned((unsigned long long)(uintptr_t)theInfo->si_addr, 1, 16);
    }
    aWriter.Put("\n*** Time: ");
    struct timespec aNow;
    if (::clock_gettime(CLOCK_REALTIME, &aNow) == 0)
    {
      const Quantity_Date aDate = Quantity_Date::FromUnixTime((long long)aNow.tv_sec);
      Standard_Integer aMonth, aDay, aYear, aHour, aMinute, aSecond, aMilli, aMicro;
      aDate.Values(aMonth, aDay, aYear, aHour, aMinute, aSecond, aMilli, aMicro);
      aWriter.PutUnsigned((unsigned long long)aYear, 4);
      aWriter.Put("-");
      aWriter.PutUnsigned((unsigned long long)aMonth, 2);
      aWriter.Put("-");
      aWriter.PutUnsigned((unsigned long long)aDay, 2);
      aWriter.Put(" ");
      aWriter.PutUnsigned((unsigned long long)aHour, 2);
      aWriter.Put(":");
      aWriter.PutUnsigned((unsigned long long)aMinute, 2);
      aWriter.Put(":");
      aWriter.PutUnsigned((unsigned long long)aSecond, 2);
      aWriter.Put(" UTC");
    }
    if (THE_CRASH_CONTEXT != nullptr && THE_CRASH_CONTEXT[0] != '\0')
    {
      aWriter.Put("\n*** Running: ");
      aWriter.Put(THE_CRASH_CONTEXT);
    }
    aWriter.Put("\n*** Process ");
    aWriter.PutUnsigned((unsigned long long)::getpid());
    aWriter.Put(", thread ");
    aWriter.PutUnsigned((unsigned long long)::syscall(SYS_gettid));
    aWriter.Put("\n*** Backtrace:\n");
    aWriter.Flush();
    if (theNbFrames > 0)
      ::backtrace_symbols_fd(theFrames, theNbFrames, theFd);
    aWriter.Put("*** End of report\n");
    aWriter.Flush();
  }

  void crashHandler(int theSignal, siginfo_t* theInfo, void*)
  {
    const int aSavedErrno = errno;
    const long aThread = (long)::syscall(SYS_gettid);
    long anExpected = 0;
    if (THE_REPORTING_THREAD.compare_exchange_strong(anExpected, aThread))
    {
      void* aFrames[64];
      const int aNbFrames = ::backtrace(aFrames, 64);
      const char* aPath = THE_LOG_PATHS[THE_LOG_PATH_INDEX.load()];
      if (aPath[0] != '\0')
      {
        const int aFd = ::open(aPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (aFd >= 0)
        {
          writeReport(aFd, theSignal, theInfo, aFrames, aNbFrames);
          ::fsync(aFd);
          ::close(aFd);
        }
      }
      writeReport(STDERR_FILENO, theSignal, theInfo, aFrames, aNbFrames);
    }
    else if (anExpected != aThread)
    {
      // Another thread is writing its report; give it time to finish before
      // this signal ends the process.
      for (int i = 0; i < 40; ++i)
      {
        struct timespec aDelay = { 0, 50 * 1000 * 1000 };
        ::nanosleep(&aDelay, nullptr);
      }
    }
    // A fault inside the report itself lands here again on the same thread and
    // goes straight to the default action.

    // Half-written outputs go with the process; the files they were to replace stay.
    OSD_FileTransaction::RemoveTemporaries();

    struct sigaction aDefault;
    std::memset(&aDefault, 0, sizeof(aDefault));
    aDefault.sa_handler = SIG_DFL;
    sigemptyset(&aDefault.sa_mask);
    ::sigaction(theSignal, &aDefault, nullptr);
    sigset_t aSet;
    sigemptyset(&aSet);
    sigaddset(&aSet, theSignal);
    ::sigprocmask(SIG_UNBLOCK, &aSet, nullptr);
    errno = aSavedErrno;
    ::raise(theSignal);
    // A hardware fault returns here only if the signal was ignored; returning
    // re-executes the faulting instruction under the default action.
  }

  bool isKernelHandler(const struct sigaction& theAction)
  {
    return (theAction.sa_flags & SA_SIGINFO) != 0 && theAction.sa_sigaction == crashHandler;
  }

  // The alternate stack lets the handler run after a stack overflow. It is per
  // thread and lives as long as the thread.
  struct AltStack
  {
    void* Memory = nullptr;

    ~AltStack()
    {
      if (Memory == nullptr)
        return;
      stack_t aDisable;
      std::memset(&aDisable, 0, sizeof(aDisable));
      aDisable.ss_flags = SS_DISABLE;
      ::sigaltstack(&aDisable, nullptr);
      ::operator delete(Memory);
    }

    void Install()
    {
      if (Memory != nullptr)
        return;
      stack_t aCurrent;
      if (::sigaltstack(nullptr, &aCurrent) == 0 && (aCurrent.ss_flags & SS_DISABLE) == 0)
        return; // the thread already has one (sanitizers, another library)
      const size_t aSize = 64 * 1024;
      Memory = ::operator new(aSize, std::nothrow);
      if (Memory == nullptr)
        return;
      stack_t aStack;
      std::memset(&aStack, 0, sizeof(aStack));
      aStack.ss_sp = Memory;
      aStack.ss_size = aSize;
      if (::sigaltstack(&aStack, nullptr) != 0)
      {
        ::operator delete(Memory);
        Memory = nullptr;
      }
    }
  };

  thread_local AltStack THE_ALT_STACK;
}

void OSD::SetFloatingSignal(const Standard_Boolean)
{
  ::feclearexcept(FE_ALL_EXCEPT);
#if defined(__GLIBC__)
  ::fedisableexcept(FE_ALL_EXCEPT);
#endif
}

void OSD::SetSignal(const OSD_SignalMode theSignalMode, const Standard_Boolean theFloatingSignal)
{
  SetFloatingSignal(theFloatingSignal);
  if (theSignalMode == OSD_SignalMode_AsIs)
    return;

  if (theSignalMode != OSD_SignalMode_Unset)
    THE_ALT_STACK.Install();

  std::lock_guard<std::mutex> aLock(THE_SETUP_MUTEX);
  THE_SIGNAL_MODE.store(theSignalMode);
  static bool isBacktraceReady = false;
  if (!isBacktraceReady && theSignalMode != OSD_SignalMode_Unset)
  {
    // The first backtrace() may load the unwinder and allocate; do it here,
    // not in the handler.
    void* aFrame[2];
    ::backtrace(aFrame, 2);
    isBacktraceReady = true;
  }

  for (int i = 0; i < THE_NB_SIGNALS; ++i)
  {
    struct sigaction aCurrent;
    if (::sigaction(THE_SIGNALS[i], nullptr, &aCurrent) != 0)
      continue;
    const bool isOurs = isKernelHandler(aCurrent);
    if (theSignalMode == OSD_SignalMode_Unset)
    {
      if (isOurs)
      {
        struct sigaction aDefault;
        std::memset(&aDefault, 0, sizeof(aDefault));
        aDefault.sa_handler = SIG_DFL;
        sigemptyset(&aDefault.sa_mask);
        ::sigaction(THE_SIGNALS[i], &aDefault, nullptr);
      }
      THE_IS_INSTALLED[i] = false;
      continue;
    }
    if (isOurs)
    {
      THE_IS_INSTALLED[i] = true;
      continue;
    }
    if (theSignalMode == OSD_SignalMode_SetUnhandled
     && ((aCurrent.sa_flags & SA_SIGINFO) != 0 || aCurrent.sa_handler != SIG_DFL))
      continue;

    struct sigaction anAction;
    std::memset(&anAction, 0, sizeof(anAction));
    anAction.sa_sigaction = crashHandler;
    anAction.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&anAction.sa_mask);
    THE_IS_INSTALLED[i] = ::sigaction(THE_SIGNALS[i], &anAction, nullptr) == 0;
  }
}

OSD_SignalMode OSD::SignalMode()
{
  return OSD_SignalMode(THE_SIGNAL_MODE.load());
}

Standard_CString OSD::SetCrashContext(const Standard_CString theText)
{
  const char* aPrevious = THE_CRASH_CONTEXT;
  THE_CRASH_CONTEXT = theText;
  return aPrevious;
}

Standard_CString OSD::CrashContext()
{
  return THE_CRASH_CONTEXT;
}

Standard_Boolean OSD::SetCrashLogPath(const Standard_CString thePath)
{
  const size_t aLen = thePath != nullptr ? std::strlen(thePath) : 0;
  if (aLen >= THE_LOG_PATH_SIZE)
    return Standard_False;
  std::lock_guard<std::mutex> aLock(THE_SETUP_MUTEX);
  const int aNext = 1 - THE_LOG_PATH_INDEX.load();
  if (aLen != 0)
    std::memcpy(THE_LOG_PATHS[aNext], thePath, aLen);
  THE_LOG_PATHS[aNext][aLen] = '\0';
  THE_LOG_PATH_INDEX.store(aNext);
  return Standard_True;
}

Standard_CString OSD::CrashLogPath()
{
  return THE_LOG_PATHS[THE_LOG_PATH_INDEX.load()];
}

void OSD::SecSleep(const Standard_Integer theSeconds)
{
  if (theSeconds > 0)
    std::this_thread::sleep_for(std::chrono::seconds(theSeconds));
}

void OSD::MilliSecSleep(const Standard_Integer theMilliseconds)
{
  if (theMilliseconds > 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(theMilliseconds));
}
