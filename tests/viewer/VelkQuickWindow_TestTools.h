#ifndef VelkQuickWindow_TestTools_HeaderFile
#define VelkQuickWindow_TestTools_HeaderFile

// The on-screen road of the viewer's tests: an X server of the test's own
// (Xvfb, unless DISPLAY names one) and one Qt application on it for the
// process, rendering on the GUI thread so that a grab draws synchronously.

#include <QGuiApplication>
#include <QSurfaceFormat>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace VelkQuickWindow_TestTools
{
  //! An Xvfb started for this process, stopped with it.
  class XServer
  {
  public:
    //! Starts one when DISPLAY is unset; false (with the reason) when it cannot.
    bool Start(std::string& theError)
    {
      const char* aDisplay = std::getenv("DISPLAY");
      if (aDisplay != nullptr && aDisplay[0] != '\0')
        return true;

      int aPipe[2] = {-1, -1};
      if (::pipe(aPipe) != 0)
      {
        theError = "no pipe";
        return false;
      }
      const std::string aFd = std::to_string(aPipe[1]);
      const pid_t aParent = ::getpid();
      myPid = ::fork();
      if (myPid == 0)
      {
        // the server goes with the test, even when the test crashes, and keeps none of its output streams
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != aParent)
          ::_exit(1);
        const int aNull = ::open("/dev/null", O_RDWR);
        ::dup2(aNull, 0);
        ::dup2(aNull, 1);
        ::dup2(aNull, 2);
        ::close(aPipe[0]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", aFd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                 static_cast<char*>(nullptr));
        ::_exit(127);
      }
      ::close(aPipe[1]);
      if (myPid < 0)
      {
        ::close(aPipe[0]);
        theError = "no process for Xvfb";
        return false;
      }

      // the server writes its display number once it accepts connections
      std::string aNumber;
      char aChar = 0;
      while (::read(aPipe[0], &aChar, 1) == 1 && aChar != '\n')
        aNumber += aChar;
      ::close(aPipe[0]);
      if (aNumber.empty())
      {
        theError = "Xvfb gave no display (is the xvfb package installed?)";
        return false;
      }
      ::setenv("DISPLAY", (":" + aNumber).c_str(), 1);
      return true;
    }

    ~XServer()
    {
      if (myPid > 0)
      {
        ::kill(myPid, SIGTERM);
        int aStatus = 0;
        ::waitpid(myPid, &aStatus, 0);
      }
    }

  private:
    pid_t myPid = -1;
  };

  //! The X server and the Qt application of the process (made at the first call).
  class Screen
  {
  public:
    //! Null, with theError, when no display can be had.
    static QGuiApplication* Application(std::string& theError)
    {
      static Screen aScreen;
      theError = aScreen.myError;
      return aScreen.myApp;
    }

  private:
    Screen()
    {
      if (!myServer.Start(myError))
        return;
      ::setenv("QT_QPA_PLATFORM", "xcb", 1);
      ::setenv("QSG_RENDER_LOOP", "basic", 1);
      // OpenGL 3.3, core profile, depth and stencil; not forward compatible (Qt's default for a core
      // profile on GLX), where the driver's wide lines are refused
      QSurfaceFormat aFormat;
      aFormat.setVersion(3, 3);
      aFormat.setProfile(QSurfaceFormat::CoreProfile);
      aFormat.setOption(QSurfaceFormat::DeprecatedFunctions);
      aFormat.setDepthBufferSize(24);
      aFormat.setStencilBufferSize(8);
      QSurfaceFormat::setDefaultFormat(aFormat);
      // never destroyed: Qt's own globals may be gone by then; the server stops with the process
      myApp = new QGuiApplication(myArgc, myArgv);
    }

    XServer myServer;
    std::string myError;
    int myArgc = 1;
    char myArg0[16] = "test_viewer";
    char* myArgv[2] = {myArg0, nullptr};
    QGuiApplication* myApp = nullptr;
  };
} // namespace VelkQuickWindow_TestTools

//! The process's Qt application on a display; fails the test when there is none.
#define VELK_QT_APPLICATION(theVar)                                                  \
  std::string theVar##Error;                                                        \
  QGuiApplication* theVar = VelkQuickWindow_TestTools::Screen::Application(theVar##Error); \
  ASSERT_NE(nullptr, theVar) << theVar##Error

#endif
