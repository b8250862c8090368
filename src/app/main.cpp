#include "ZelApplicationQt.h"
#include "ZelVersion.h"
#include "PersistentSettings.h"
#include "StorageData.h"
#include "WindowRect.h"
#include "ZelvoraBatch.h"
#include "ZelvoraGui.h"

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <OSD.hxx>
#include <OSD_ThreadPool.hxx>
#include <OSD_Timer.hxx>
#include <Standard_Failure.hxx>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdlib>
#include <iostream>
#include <typeinfo>

#include <limits.h>
#include <unistd.h>

namespace
{
  QtMessageHandler THE_PREV_QT_HANDLER = nullptr;

  //! Qt's own diagnostics go to the kernel's messenger, then on to the
  //! handler that was installed before.
  void qtMessageOutput(QtMsgType theType, const QMessageLogContext& theContext, const QString& theMessage)
  {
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

  int anExitCode = 1;
  try
  {
    ZelApplicationQt anApp(theArgc, theArgv);
    QCoreApplication::setOrganizationName("Quorvane");
    QCoreApplication::setApplicationVersion(aFullVersion);

    TCollection_AsciiString aFileToOpen;
    int aVerbose = -1;
    anExitCode = ZelvoraBatch::ProcessConversion(aFileToOpen, aVerbose, anArgs);
    if (anExitCode == -1)
    {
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
