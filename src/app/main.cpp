// Two programs are built from this file. "zelvora" converts files and
// answers --version and --help; every other run it hands over, arguments
// unchanged, to "zelvora-window" beside it (ZELVORA_WINDOW_PROGRAM), the
// same road with the window. So a conversion never loads the libraries of
// the window (Qt Quick, QML, widgets), which cost start-up time and memory.
#include "ZelVersion.h"
#include "PersistentSettings.h"
#include "ZelvoraBatch.h"
#ifdef ZELVORA_WINDOW_PROGRAM
  #include "StorageData.h"
  #include "WindowRect.h"
  #include "ZelApplicationQt.h"
  #include "ZelvoraGui.h"

  #include <QGuiApplication>
#endif

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <OSD.hxx>
#include <OSD_ThreadPool.hxx>
#include <OSD_Timer.hxx>
#include <Standard_Failure.hxx>

#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#if defined(__SANITIZE_ADDRESS__)
  #define ZELVORA_LEAK_CHECKED 1
#elif defined(__has_feature)
  #if __has_feature(address_sanitizer)
    #define ZELVORA_LEAK_CHECKED 1
  #endif
#endif
#ifdef ZELVORA_LEAK_CHECKED
  #include <sanitizer/lsan_interface.h>
#endif
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <typeinfo>

#include <limits.h>
#include <unistd.h>

namespace
{
  QtMessageHandler THE_PREV_QT_HANDLER = nullptr;

  //! Qt's own diagnostics go to the kernel's messenger, then on to the
  //! handler that was installed before.
  //! Set while the application starts on a platform list ending with the
  //! offscreen fallback: the platform plug-ins' complaints about a platform
  //! that cannot start are replaced by one warning of our own.
  bool THE_TO_QUIET_PLATFORM_FAILURES = false;

  void qtMessageOutput(QtMsgType theType, const QMessageLogContext& theContext, const QString& theMessage)
  {
    if (THE_TO_QUIET_PLATFORM_FAILURES && theType != QtFatalMsg && theContext.category != nullptr
        && qstrncmp(theContext.category, "qt.qpa.", 7) == 0)
    {
      return;
    }
    Message_Gravity aGravity = Message_Fail;
    switch (theType)
    {
      case QtDebugMsg:
      case QtWarningMsg:
      case QtInfoMsg:
        aGravity = Message_Trace;
        break;
      case QtCriticalMsg:
        aGravity = Message_Alarm;
        break;
      default:
        aGravity = Message_Fail;
        break;
    }
    const QByteArray aText = qFormatLogMessage(theType, theContext, theMessage).toUtf8();
    Message::DefaultMessenger()->Send(aText.constData(), aGravity, true);
    if (THE_PREV_QT_HANDLER != nullptr)
    {
      THE_PREV_QT_HANDLER(theType, theContext, theMessage);
    }
  }

  //! Absolute folder of the running executable; the working folder when the
  //! system does not tell.
  QString executableDir()
  {
    char aBuffer[PATH_MAX + 1];
    const ssize_t aLength = ::readlink("/proc/self/exe", aBuffer, PATH_MAX);
    if (aLength > 0)
    {
      aBuffer[aLength] = '\0';
      char aResolved[PATH_MAX + 1];
      if (::realpath(aBuffer, aResolved) != nullptr)
      {
        return QFileInfo(QString::fromLocal8Bit(aResolved)).absoluteDir().absolutePath();
      }
    }
    return QDir::currentPath();
  }

#ifndef ZELVORA_WINDOW_PROGRAM
  //! Replaces this process with the window program beside the executable,
  //! given the same arguments; returns 1, having said why, only when that
  //! program cannot be started.
  int startWindowProgram(char** theArgv)
  {
    const QByteArray aPath = QFile::encodeName(executableDir() + QLatin1String("/zelvora-window"));
    std::cout.flush();
    std::cerr.flush();
    ::execv(aPath.constData(), theArgv);
    std::cerr << "Cannot start the window program '" << aPath.constData() << "': " << std::strerror(errno) << std::endl;
    return 1;
  }
#else
  //! Without a screen the window cannot open: say how to see it.
  void printHowToSeeWindow()
  {
    std::cerr << "No display: the Zelvora window needs a screen (DISPLAY or WAYLAND_DISPLAY).\n"
                 "Start it from a desktop, or on a virtual screen with\n"
                 "  xvfb-run -a zelvora [FILE]\n"
                 "Files convert without a window: zelvora --batch --in model.stl --out model.ply\n"
                 "See zelvora --help and docs/command-line.md."
              << std::endl;
  }

  //! A "--verbose" given without a screen is kept for the next start as
  //! well; the settings live as long as the application.
  void storeVerboseRequest(int theVerbose)
  {
    PersistentSettings* aSettings = new PersistentSettings(
      QCoreApplication::organizationName(), QCoreApplication::applicationName(), QCoreApplication::instance());
    ZelvoraGui::SetUpMessages(*aSettings, theVerbose);
  }

  //! Whether the platform Qt started on shows windows.
  bool hasScreen()
  {
    const QString aPlatform = QGuiApplication::platformName();
    return ZelvoraGui::CanShowWindow() && aPlatform != QLatin1String("offscreen")
        && aPlatform != QLatin1String("minimal");
  }
#endif
}

int main(int theArgc, char** theArgv)
{
  OSD::SetSignal(OSD_SignalMode_Set, false);
  OSD_Timer aStartTimer;
  aStartTimer.Start();

  const QString aFullVersion(ZELVORA_VERSION);
  const QString aShortVersion = aFullVersion.section(QLatin1Char('.'), 0, 1);

  NCollection_Sequence<TCollection_AsciiString> anArgs;
  ZelvoraBatch::FillArguments(anArgs, theArgc, theArgv);
  if (anArgs.Length() == 2)
  {
    if (anArgs.Value(2) == "--version")
    {
      ZelvoraBatch::PrintVersion();
      return 0;
    }
    if (anArgs.Value(2) == "--help")
    {
      ZelvoraBatch::PrintHelp();
      return 0;
    }
  }
#ifndef ZELVORA_WINDOW_PROGRAM
  if (!ZelvoraBatch::NamesBatch(anArgs))
  {
    return startWindowProgram(theArgv);
  }
#endif

  // ZELVORA_THREADS caps the threads of the parallel loops (readers,
  // merging, writers), to measure how a conversion scales; unset or not a
  // positive number, every processor the process may use.
  const int aNbThreads = qEnvironmentVariableIntValue("ZELVORA_THREADS");
  if (aNbThreads >= 1)
  {
    OSD_ThreadPool::DefaultPool()->SetNbDefaultThreadsToLaunch(aNbThreads);
  }

  // Qt's own plug-in folders stay first: ours are added, not substituted.
  const QString anExeDir = executableDir();
  QCoreApplication::setLibraryPaths(QCoreApplication::libraryPaths() << anExeDir + "/../PlugIns");

  THE_PREV_QT_HANDLER = qInstallMessageHandler(qtMessageOutput);

  // Conversion needs a Qt platform but no screen: without a display, or with
  // one that cannot be reached, Qt falls back to its offscreen platform
  // instead of aborting.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
  {
    QByteArray aPlatforms;
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    {
      aPlatforms += "wayland;";
    }
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
    {
      aPlatforms += "xcb;";
    }
    qputenv("QT_QPA_PLATFORM", aPlatforms + "offscreen");
  }
  // A platform the user names that cannot start (xcb without a display)
  // falls back to the offscreen one too, with one warning: conversions and
  // images need no screen.
  // (The conversion program loads no platform: the window program it starts
  // for images sees the user's list as it was.)
#ifdef ZELVORA_WINDOW_PROGRAM
  QByteArray aUserPlatforms = qgetenv("QT_QPA_PLATFORM");
  if (aUserPlatforms.split(';').contains("offscreen"))
  {
    aUserPlatforms.clear();
  }
  else
  {
    qputenv("QT_QPA_PLATFORM", aUserPlatforms + ";offscreen");
  }
#endif

  int anExitCode = 1;
  try
  {
    // A conversion of meshes and models needs neither a platform plug-in nor
    // fonts nor widgets: a core application keeps the batch road's start-up
    // to what it uses.
    std::unique_ptr<QCoreApplication> anApp;
    const ZelvoraBatch::AppMaker aMakeApp = [&](bool theNeedsGui) {
      if (anApp != nullptr)
      {
        return;
      }
      if (theNeedsGui)
      {
#ifdef ZELVORA_WINDOW_PROGRAM
        THE_TO_QUIET_PLATFORM_FAILURES = !aUserPlatforms.isEmpty();
        {
#ifdef ZELVORA_LEAK_CHECKED
          // Qt's platform plug-ins keep the screens they make at start-up
          // past the end of the process; unmarked, the leak checker would
          // look up their callers in the debug information at every exit.
          __lsan::ScopedDisabler aPlatformStartUp;
#endif
          anApp.reset(new ZelApplicationQt(theArgc, theArgv));
        }
        THE_TO_QUIET_PLATFORM_FAILURES = false;
        if (!aUserPlatforms.isEmpty() && QGuiApplication::platformName() == QLatin1String("offscreen"))
        {
          Message::DefaultMessenger()->Send(TCollection_AsciiString("Warning: the platform '") + aUserPlatforms.constData()
                                              + "' of QT_QPA_PLATFORM cannot start; drawing offscreen",
                                            Message_Warning, true);
        }
#else
        // an image output: nothing is written yet, the window program
        // makes the run again with its own application
        std::exit(startWindowProgram(theArgv));
#endif
      }
      else
      {
        anApp.reset(new QCoreApplication(theArgc, theArgv));
      }
      QCoreApplication::setOrganizationName("Quorvane");
      QCoreApplication::setApplicationVersion(aFullVersion);
    };

    TCollection_AsciiString aFileToOpen;
    int aVerbose = -1;
    anExitCode = ZelvoraBatch::ProcessConversion(aFileToOpen, aVerbose, anArgs, aMakeApp);
#ifndef ZELVORA_WINDOW_PROGRAM
    if (anExitCode == -1)
    {
      anExitCode = startWindowProgram(theArgv);
    }
#else
    if (anExitCode == -1)
    {
      aMakeApp(true);
      if (hasScreen())
      {
        StorageData aStorage;
        WindowRect aWindowRect;
        anExitCode = ZelvoraGui::Run(anExeDir, aShortVersion, aFileToOpen, aVerbose, aStartTimer, aStorage, aWindowRect);
      }
      else if (!aFileToOpen.IsEmpty())
      {
        storeVerboseRequest(aVerbose);
        std::cout << "Converted; the result is in '" << aFileToOpen << "'." << std::endl;
        printHowToSeeWindow();
        anExitCode = 0;
      }
      else
      {
        storeVerboseRequest(aVerbose);
        printHowToSeeWindow();
        anExitCode = 1;
      }
    }
#endif
  }
  catch (const Standard_Failure& theFailure)
  {
    std::cerr << theFailure.DynamicType()->Name() << " : " << theFailure.GetMessageString() << std::endl;
    anExitCode = 1;
  }
  catch (const std::exception& theError)
  {
    std::cerr << typeid(theError).name() << " : " << theError.what() << std::endl;
    anExitCode = 1;
  }
  catch (...)
  {
    std::cerr << "Unknown exception" << std::endl;
    anExitCode = 1;
  }
  return anExitCode;
}
