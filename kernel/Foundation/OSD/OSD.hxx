#ifndef OSD_HeaderFile
#define OSD_HeaderFile

#include <OSD_SignalMode.hxx>
#include <Standard_TypeDef.hxx>

//! Process-wide system services: crash signals, sleeping.
//!
//! The crash handler does not turn a signal into an exception: after an access
//! fault the heap may be corrupt and unwinding out of a signal handler is not
//! safe, so carrying on could write damaged files. Instead the handler writes a
//! short report (signal, time, backtrace) to the crash log set with
//! SetCrashLogPath() and to standard error, then ends the process with the
//! signal's default action. Floating-point traps stay off.
class OSD
{
public:
  //! Installs (theSignalMode = Set, or SetUnhandled where nothing is installed),
  //! keeps or removes the crash handler for SIGSEGV, SIGBUS, SIGFPE, SIGILL and
  //! SIGABRT, and turns floating-point traps off for the calling thread.
  //! theFloatingSignal is accepted for compatibility; traps are never enabled.
  //! Cheap and safe to call from any thread, any number of times.
  Standard_EXPORT static void SetSignal(const OSD_SignalMode theSignalMode,
                                        const Standard_Boolean theFloatingSignal);

  //! SetSignal(OSD_SignalMode_Set, theFloatingSignal).
  static void SetSignal(const Standard_Boolean theFloatingSignal = Standard_True)
  {
    SetSignal(OSD_SignalMode_Set, theFloatingSignal);
  }

  //! The same for the calling thread: the handlers are process-wide, the
  //! floating-point mode and the alternate signal stack are per thread.
  static void SetThreadLocalSignal(const OSD_SignalMode theSignalMode,
                                   const Standard_Boolean theFloatingSignal)
  {
    SetSignal(theSignalMode, theFloatingSignal);
  }

  //! Turns floating-point traps off for the calling thread (they are never turned on).
  Standard_EXPORT static void SetFloatingSignal(const Standard_Boolean theFloatingSignal);

  //! The mode given to the last SetSignal().
  Standard_EXPORT static OSD_SignalMode SignalMode();

  //! Always false: floating-point errors give infinities and NaNs, not signals.
  static Standard_Boolean ToCatchFloatingSignals() { return Standard_False; }

  //! Sets the file the crash handler appends its report to (copied into a
  //! static buffer, so that the handler needs no allocation). A null or empty
  //! path means standard error only. Paths longer than 4095 bytes are refused
  //! (returns false and keeps the previous path).
  Standard_EXPORT static Standard_Boolean SetCrashLogPath(const Standard_CString thePath);

  //! Names what the calling thread is running, so that a crash report on
  //! this thread says "*** Running: " and the text. theText is kept as a
  //! pointer and must stay valid while set (a static string such as a type
  //! name); null or empty names nothing. Returns the previous text, for
  //! nested scopes to put back.
  Standard_EXPORT static Standard_CString SetCrashContext(const Standard_CString theText);

  //! The calling thread's crash context (null when none).
  Standard_EXPORT static Standard_CString CrashContext();

  //! The crash log path ("" when none).
  Standard_EXPORT static Standard_CString CrashLogPath();

  Standard_EXPORT static void SecSleep(const Standard_Integer theSeconds);
  Standard_EXPORT static void MilliSecSleep(const Standard_Integer theMilliseconds);
};

#endif
