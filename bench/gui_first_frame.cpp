// The program's window on an X server (run it under xvfb-run, with
// -s "-screen 0 1920x1080x24"), on Mesa's llvmpipe, with a binary STL of
// 2,000,000 triangles given on the command line (written there first, a
// sphere, when the file does not exist):
// - first frame: from the start of a process that runs the window's road
//   with the file (as `zelvora FILE` does) to the first frame drawn after
//   the model was shown; target: at most 1.5 x (the batch read of the file,
//   `zelvora --batch -i FILE -o x.log`, plus the window's start to its
//   first frame with no file);
// - rotation: 200 frames while simulated left-button drags across the view
//   orbit the model, each from the mouse move to the frame shown, median
//   and 95th percentile; target: median at most 2 x a bare glDrawElements
//   of the same vertex and index buffers at the view's size, in a context
//   of our own, turning the view's camera.
//
// Usage: gui_first_frame FILE.stl
// (the figures come from child processes of the same program: --window [FILE])
// epoxy before Qt's OpenGL headers
#include "BareGlTools.h"

#include <CafShapePrs.h>
#include <StorageData.h>
#include <VelkContext.h>
#include <WindowRect.h>
#include <ZelApplicationQt.h>
#include <Zelvora.h>
#include <ZelvoraGui.h>

#include <AIS_ListOfInteractive.hxx>
#include <OSD_Timer.hxx>
#include <V3d_View.hxx>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QAbstractEventDispatcher>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <filesystem>

namespace
{
  const int THE_NB_QUADS = 1000; //!< per side: 2 x 1000 x 1000 triangles
  const int THE_NB_FRAMES = 200;

  //! Pumps events until theIsDone or theLimitMs; false on time-out. The thread sleeps between events (a
  //! frame shown wakes it, see wakeGuiThread, and a timer at the latest), so that it takes no core from
  //! the software rasteriser the frames are timed on.
  template <typename Done> bool pumpUntil(Done theIsDone, int theLimitMs)
  {
    QElapsedTimer aTimer;
    aTimer.start();
    QTimer aTick;
    aTick.start(10);
    while (!theIsDone())
    {
      if (aTimer.elapsed() > theLimitMs)
        return false;
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
  }

  //! Wakes the GUI thread out of its wait for events (from any thread).
  void wakeGuiThread()
  {
    if (QAbstractEventDispatcher* aDispatcher = QAbstractEventDispatcher::instance(qApp->thread()))
      aDispatcher->wakeUp();
  }

  void sendMouse(QQuickWindow* theWindow, QEvent::Type theType, const QPointF& thePos, Qt::MouseButtons theButtons)
  {
    QMouseEvent anEvent(theType, thePos, thePos, theWindow->mapToGlobal(thePos.toPoint()), Qt::LeftButton,
                        theButtons, Qt::NoModifier);
    QCoreApplication::sendEvent(theWindow, &anEvent);
  }

  //! What the window gave: printed one figure a line for the parent.
  struct WindowRun
  {
    QQuickWindow* Window = nullptr;
    Zelvora* Item = nullptr;
    std::atomic<int> NbFrames{0};
    std::vector<double> Orbit;
    std::vector<BareGlTools::TriangleArray> Arrays;
    quorvane::handle<Graphic3d_Camera> Camera;
    QSize ViewSize;
  };

  //! The window with theFile (or none): "FRAME" once the model (or the empty view) is drawn, then the
  //! orbit; the bare draw of the same arrays once the window is gone.
  int runWindow(int theArgc, char** theArgv, const QString& theFile)
  {
    OSD_Timer aStartTimer;
    aStartTimer.Start();
    ZelApplicationQt anApp(theArgc, theArgv);
    QCoreApplication::setOrganizationName("Quorvane");
    WindowRun aRun;
    bool isImported = theFile.isEmpty();
    QTimer::singleShot(0, [&]() {
      for (QWindow* aWindow : QGuiApplication::topLevelWindows())
        if ((aRun.Window = qobject_cast<QQuickWindow*>(aWindow)) != nullptr)
          break;
      aRun.Item = aRun.Window != nullptr ? aRun.Window->findChild<Zelvora*>("zelvora") : nullptr;
      if (aRun.Item == nullptr)
      {
        std::fprintf(stderr, "no window\n");
        QCoreApplication::exit(1);
        return;
      }
      QObject::connect(aRun.Window, &QQuickWindow::frameSwapped, aRun.Window, [&]() {
        ++aRun.NbFrames;
        wakeGuiThread();
      }, Qt::DirectConnection);
      QObject::connect(aRun.Item, &Zelvora::importFinished, [&]() { isImported = true; });
      QObject::connect(aRun.Item, &Zelvora::fileErrorOccurred, [](const QString&, const QString& theReason) {
        std::fprintf(stderr, "not read: %s\n", theReason.toUtf8().constData());
        QCoreApplication::exit(1);
      });
      // the first frame once the model is there
      if (!pumpUntil([&]() { return isImported && aRun.Item->Tasks().IsEmpty(); }, 600000))
      {
        QCoreApplication::exit(1);
        return;
      }
      const int aFrame = aRun.NbFrames;
      aRun.Window->update();
      pumpUntil([&]() { return aRun.NbFrames > aFrame; }, 60000);
      std::printf("FRAME\n");
      std::fflush(stdout);
      if (theFile.isEmpty())
      {
        QCoreApplication::exit(0);
        return;
      }

      // drags across the part of the view that takes the mouse, a frame each
      const QQuickItem* anArea = aRun.Window->findChild<QQuickItem*>("viewMouseArea");
      const QQuickItem* aMouseItem = anArea != nullptr ? anArea : aRun.Item;
      const QRectF aMouseRect = aMouseItem->mapRectToScene(QRectF(0, 0, aMouseItem->width(), aMouseItem->height()));
      const QRectF aView = aRun.Item->mapRectToScene(QRectF(0, 0, aRun.Item->width(), aRun.Item->height()));
      QPointF aPos(aMouseRect.center().x(), aMouseRect.center().y());
      const double aStep = aMouseRect.width() * 0.4 / THE_NB_FRAMES;
      sendMouse(aRun.Window, QEvent::MouseButtonPress, aPos, Qt::LeftButton);
      for (int anIter = 0; anIter < THE_NB_FRAMES + 5; ++anIter)
      {
        aPos.rx() += aStep;
        const int aBefore = aRun.NbFrames;
        const BareGlTools::Clock::time_point aStart = BareGlTools::Clock::now();
        sendMouse(aRun.Window, QEvent::MouseMove, aPos, Qt::LeftButton);
        pumpUntil([&]() { return aRun.NbFrames > aBefore; }, 60000);
        if (anIter >= 5) // the first moves only start the drag
          aRun.Orbit.push_back(BareGlTools::millisecondsSince(aStart));
      }
      sendMouse(aRun.Window, QEvent::MouseButtonRelease, aPos, Qt::NoButton);

      // what the view drew, for the bare draw
      QMutexLocker aLock(&aRun.Item->ItemMutex());
      AIS_ListOfInteractive anObjects;
      aRun.Item->Context()->DisplayedObjects(anObjects);
      for (AIS_ListOfInteractive::Iterator anIter(anObjects); anIter.More(); anIter.Next())
        if (!VelkContext::getShapePrs(anIter.Value()).IsNull())
          BareGlTools::collectTriangleArrays(anIter.Value()->Presentation()->Groups(), aRun.Arrays);
      aRun.Camera = new Graphic3d_Camera(aRun.Item->View()->Camera());
      aRun.ViewSize = (aView.size() * aRun.Window->effectiveDevicePixelRatio()).toSize();
      QCoreApplication::exit(0);
    });
    StorageData aStorage;
    WindowRect aWindowRect;
    const int anExit =
      ZelvoraGui::Run(QCoreApplication::applicationDirPath(), "1.4",
                      TCollection_AsciiString(theFile.toUtf8().constData()), -1, aStartTimer, aStorage, aWindowRect);
    if (anExit != 0 || theFile.isEmpty())
      return anExit;
    if (aRun.Arrays.empty() || aRun.Camera.IsNull())
    {
      std::fprintf(stderr, "nothing drawn\n");
      return 1;
    }
    const BareGlTools::FrameStats anOrbit = BareGlTools::FrameStats::Of(aRun.Orbit);
    std::printf("TRIANGLES %zu\nVIEW %d %d\nORBIT %.3f %.3f\n", BareGlTools::countTriangles(aRun.Arrays),
                aRun.ViewSize.width(), aRun.ViewSize.height(), anOrbit.Median, anOrbit.P95);

    BareGlTools::BareContext aContext;
    BareGlTools::BareDraw aBare(aRun.ViewSize.width(), aRun.ViewSize.height());
    if (!aContext.Init() || !aBare.Upload(aRun.Arrays))
    {
      std::fprintf(stderr, "the bare draw cannot be set up\n");
      return 1;
    }
    aBare.Draw(aRun.Camera);
    std::vector<double> aFrames;
    for (int aFrame = 0; aFrame < THE_NB_FRAMES; ++aFrame)
    {
      const BareGlTools::Clock::time_point aStart = BareGlTools::Clock::now();
      BareGlTools::orbitStep(aRun.Camera, THE_NB_FRAMES);
      aBare.Draw(aRun.Camera);
      aFrames.push_back(BareGlTools::millisecondsSince(aStart));
    }
    const BareGlTools::FrameStats aBareStats = BareGlTools::FrameStats::Of(aFrames);
    std::printf("BARE %.3f %.3f\n", aBareStats.Median, aBareStats.P95);
    return 0;
  }

  //! A child run: milliseconds from its start to its "FRAME" line, and all it printed.
  struct ChildRun
  {
    double FirstFrame = -1.0;
    QStringList Lines;
    int ExitCode = -1;
  };

  ChildRun runChild(const QString& theProgram, const QStringList& theArgs, const QString& theHome)
  {
    ChildRun aRun;
    QProcess aChild;
    QProcessEnvironment anEnv = QProcessEnvironment::systemEnvironment();
    anEnv.insert("HOME", theHome); // fresh settings: the default window
    anEnv.remove("XDG_CONFIG_HOME");
    aChild.setProcessEnvironment(anEnv);
    aChild.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const BareGlTools::Clock::time_point aStart = BareGlTools::Clock::now();
    aChild.start(theProgram, theArgs);
    QByteArray aLine;
    while (aChild.state() != QProcess::NotRunning || aChild.canReadLine())
    {
      if (!aChild.canReadLine() && !aChild.waitForReadyRead(1000) && aChild.state() == QProcess::NotRunning)
        continue;
      while (aChild.canReadLine())
      {
        const QString aText = QString::fromUtf8(aChild.readLine()).trimmed();
        if (aText == "FRAME" && aRun.FirstFrame < 0.0)
          aRun.FirstFrame = BareGlTools::millisecondsSince(aStart);
        aRun.Lines.append(aText);
      }
    }
    aChild.waitForFinished(-1);
    aRun.Lines.append(QString::fromUtf8(aChild.readAll()).split('\n', Qt::SkipEmptyParts));
    aRun.ExitCode = aChild.exitStatus() == QProcess::NormalExit ? aChild.exitCode() : -1;
    return aRun;
  }

  //! The two numbers after theKey in theLines, or -1.
  std::pair<double, double> figuresOf(const QStringList& theLines, const QString& theKey)
  {
    for (const QString& aLine : theLines)
    {
      const QStringList aParts = aLine.split(' ');
      if (aParts.size() == 3 && aParts[0] == theKey)
        return {aParts[1].toDouble(), aParts[2].toDouble()};
    }
    return {-1.0, -1.0};
  }
} // namespace

int main(int theArgc, char** theArgv)
{
  BareGlTools::useLlvmpipe();
  if (theArgc >= 2 && std::string(theArgv[1]) == "--window")
    return runWindow(1, theArgv, theArgc >= 3 ? QString::fromLocal8Bit(theArgv[2]) : QString());
  if (theArgc != 2 || std::getenv("DISPLAY") == nullptr)
  {
    std::fprintf(stderr, "usage: xvfb-run -a -s \"-screen 0 1920x1080x24\" gui_first_frame FILE.stl\n");
    return 2;
  }
  const std::string aPath = theArgv[1];
  std::error_code anError;
  if (!std::filesystem::exists(aPath, anError) && !BareGlTools::writeSphereStl(aPath, THE_NB_QUADS))
  {
    std::fprintf(stderr, "cannot write %s\n", aPath.c_str());
    return 1;
  }
  QCoreApplication anApp(theArgc, theArgv);
  const QString aSelf = QCoreApplication::applicationFilePath();
  QTemporaryDir aTmp;

  // the batch read
  QProcess aBatch;
  aBatch.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  aBatch.setStandardOutputFile(QProcess::nullDevice());
  const BareGlTools::Clock::time_point aBatchStart = BareGlTools::Clock::now();
  aBatch.start(ZELVORA_EXE, {"--batch", "-i", QString::fromLocal8Bit(aPath.c_str()), "-o", aTmp.path() + "/x.log"});
  aBatch.waitForFinished(-1);
  const double aBatchTime = BareGlTools::millisecondsSince(aBatchStart);
  if (aBatch.exitCode() != 0)
  {
    std::fprintf(stderr, "the batch read failed (%d)\n", aBatch.exitCode());
    return 1;
  }

  const ChildRun anEmpty = runChild(aSelf, {"--window"}, aTmp.path() + "/empty");
  const ChildRun aModel = runChild(aSelf, {"--window", QString::fromLocal8Bit(aPath.c_str())}, aTmp.path() + "/model");
  if (anEmpty.FirstFrame < 0.0 || aModel.FirstFrame < 0.0 || aModel.ExitCode != 0)
  {
    std::fprintf(stderr, "the window did not show the model (%d)\n", aModel.ExitCode);
    return 1;
  }
  const std::pair<double, double> anOrbit = figuresOf(aModel.Lines, "ORBIT");
  const std::pair<double, double> aBare = figuresOf(aModel.Lines, "BARE");
  const std::pair<double, double> aView = figuresOf(aModel.Lines, "VIEW");
  const QString aTriangles = aModel.Lines.filter("TRIANGLES").value(0).section(' ', 1);

  const double aBudget = 1.5 * (aBatchTime + anEmpty.FirstFrame);
  std::printf("gui_first_frame: %s triangles, view %.0f x %.0f\n", aTriangles.toUtf8().constData(), aView.first,
              aView.second);
  std::printf("%-36s %10.1f ms\n", "batch read (zelvora --batch)", aBatchTime);
  std::printf("%-36s %10.1f ms\n", "window start, no file", anEmpty.FirstFrame);
  std::printf("%-36s %10.1f ms  target <= %.1f (1.5 x sum): %s\n", "first frame with the model", aModel.FirstFrame,
              aBudget, aModel.FirstFrame <= aBudget ? "met" : "NOT met");
  std::printf("%-36s %10.2f ms  95th pct %.2f ms\n", "rotating frame, window", anOrbit.first, anOrbit.second);
  std::printf("%-36s %10.2f ms  95th pct %.2f ms\n", "bare glDrawElements", aBare.first, aBare.second);
  std::printf("%-36s %10.2f     target <= 2: %s\n", "ratio of medians", anOrbit.first / aBare.first,
              anOrbit.first <= 2.0 * aBare.first ? "met" : "NOT met");
  return 0;
}
