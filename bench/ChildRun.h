// Runs measured in a child process: its wall time, peak resident memory (the
// child's maxrss) and exit code. A fork's resident pages count in the child's
// peak: the parent keeps itself small (it makes large inputs in a child too).
#ifndef ZELVORA_BENCH_CHILD_RUN_H
#define ZELVORA_BENCH_CHILD_RUN_H

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ChildRun
{
  struct Figures
  {
    double Seconds = 1.0e30;
    double PeakBytes = 1.0e30;
    int ExitCode = -1;

    double PeakMiB() const { return PeakBytes / 1048576.0; }
  };

  //! Runs theChild in a forked child, its return value the exit code.
  inline Figures Run(const std::function<int()>& theChild)
  {
    Figures aFigures;
    const auto aStart = std::chrono::steady_clock::now();
    const pid_t aPid = ::fork();
    if (aPid == 0)
      ::_exit(theChild());
    int aStatus = 0;
    rusage aUsage{};
    if (aPid < 0 || ::wait4(aPid, &aStatus, 0, &aUsage) != aPid)
      return aFigures;
    aFigures.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - aStart).count();
    aFigures.PeakBytes = double(aUsage.ru_maxrss) * 1024.0;
    aFigures.ExitCode = WIFEXITED(aStatus) ? WEXITSTATUS(aStatus) : -1;
    return aFigures;
  }

  //! A child body running theExe (searched on the PATH when it names no
  //! folder) with theArgs and theEnv added, its output to /dev/null.
  inline std::function<int()> Program(const std::string& theExe, const std::vector<std::string>& theArgs,
                                       const std::vector<std::pair<std::string, std::string>>& theEnv = {})
  {
    return [=]() {
      std::vector<char*> anArgv;
      anArgv.push_back(const_cast<char*>(theExe.c_str()));
      for (const std::string& anArg : theArgs)
        anArgv.push_back(const_cast<char*>(anArg.c_str()));
      anArgv.push_back(nullptr);
      for (const auto& aVar : theEnv)
        ::setenv(aVar.first.c_str(), aVar.second.c_str(), 1);
      if (std::freopen("/dev/null", "w", stdout) == nullptr)
        return 127;
      ::execvp(theExe.c_str(), anArgv.data());
      return 127;
    };
  }

  //! The smallest time and peak of theRuns runs (the machine is shared);
  //! the worst exit code.
  inline Figures BestOf(const std::function<int()>& theChild, const int theRuns)
  {
    Figures aBest;
    for (int aRun = 0; aRun < theRuns; ++aRun)
    {
      const Figures aFigures = Run(theChild);
      aBest.ExitCode = std::max(aBest.ExitCode, aFigures.ExitCode);
      aBest.Seconds = std::min(aBest.Seconds, aFigures.Seconds);
      aBest.PeakBytes = std::min(aBest.PeakBytes, aFigures.PeakBytes);
    }
    return aBest;
  }
}

#endif
