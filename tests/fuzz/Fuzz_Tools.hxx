#ifndef Fuzz_Tools_HeaderFile
#define Fuzz_Tools_HeaderFile

#include <Message.hxx>

#include <cstdio>
#include <cstdlib>

namespace Fuzz_Tools
{
  //! Drops the printers of the default messenger once: every rejected input
  //! sends a failure message, and printing them would dominate the run.
  inline void SilenceMessages()
  {
    static const bool THE_IS_SILENT = [] {
      Message::DefaultMessenger()->ChangePrinters().Clear();
      return true;
    }();
    (void)THE_IS_SILENT;
  }

  //! Stops the run as a crash: what was read cannot be written and read back.
  [[noreturn]] inline void Fail(const char* theWhat)
  {
    std::fprintf(stderr, "fuzz check failed: %s\n", theWhat);
    std::abort();
  }
}

#endif
