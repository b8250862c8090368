// The program's window opening a folder of many parts, made by
// scripts/make-sample-folder (COUNT copies of SAMPLE, by default 180 copies
// of step/nist_ctc_05_asme1_rd.stp), on an X server (run it under xvfb-run,
// with -s "-screen 0 1280x800x24"), on Mesa's llvmpipe:
// - abort latency: the folder is opened and, DELAY after its files were read
//   (presenting has begun), the abort button's call is made on the GUI
//   thread; from that call to the import's report, for delays of 0.1, 1 and
//   3 s; target below 1 s for each;
// - longest GUI-thread block: a 10 ms timer runs on the GUI thread and the
//   longest gap between two of its ticks is taken (a) from each abort to one
//   second after its report (the partly presented folder goes), and (b) with
//   the whole folder shown, from the request of a small file opened over it
//   to one second after its report (the folder's scene is cleared and
//   replaced); target below 0.5 s;
// - the same longest gap over 3 s with the whole folder shown and nothing
//   asked: the cost of the scene's own frames to the GUI thread.
//
// Usage: open_abort_bench [SAMPLE [COUNT]]
#include <StorageData.h>
#include <WindowRect.h>
#include <ZelApplicationQt.h>
#include <Zelvora.h>
#include <ZelvoraGui.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <OSD_Timer.hxx>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
  const double THE_DELAYS[] = {0.1, 1.0, 3.0}; //!< seconds into presenting at which the abort comes

  //! Notes when the import task says it has read its files: presenting starts right after.
  class ReadLinePrinter : public Message_Printer
  {
  public:
    ReadLinePrinter() { SetTraceLevel(Message_Info); }

    void Send(const TCollection_ExtendedString& theString, const Message_Gravity, const Standard_Boolean) const override
    {
      if (TCollection_AsciiString(theString).Search(" files read in ") > 0)
        IsRead = true;
    }

    mutable std::atomic<bool> IsRead{false};
  };

  //! The longest gap between ticks of a 10 ms timer on the GUI thread, since Reset.
  class GuiBlockMeter
  {
  public:
    GuiBlockMeter()
    {
      QObject::connect(&myTimer, &QTimer::timeout, [this]() {
        myLongest = std::max(myLongest, myClock.restart());
      });
      myTimer.start(10);
      myClock.start();
    }

    void Reset()
    {
      myClock.restart();
      myLongest = 0;
    }

    qint64 Longest() const { return std::max(myLongest, myClock.elapsed()); }

  private:
    QTimer myTimer;
    QElapsedTimer myClock;
    qint64 myLongest = 0;
  };

  //! Runs the event loop until theIsDone or theLimitMs; false on time-out.
  template <typename Done> bool pumpUntil(Done theIsDone, int theLimitMs)
  {
    QElapsedTimer aTimer;
    aTimer.start();
    while (!theIsDone())
    {
      if (aTimer.elapsed() > theLimitMs)
        return false;
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
  }

  void pumpFor(int theMs)
  {
    QElapsedTimer aTimer;
    aTimer.start();
    pumpUntil([&]() { return aTimer.elapsed() >= theMs; }, theMs + 1000);
  }

  struct Figures
  {
    std::vector<double> AbortLatency; //!< ms, per delay; -1 when the import ended first
    std::vector<qint64> AbortBlock;   //!< ms, per delay
    double OpenTime = -1.0;           //!< ms, the whole folder opened
    qint64 IdleBlock = -1;            //!< ms, the folder shown and nothing asked
    qint64 ReplaceBlock = -1;         //!< ms
  };

  //! Everything inside the window's own event loop.
  void measure(Zelvora* theItem, const QString& theFolder, const QString& theSmallFile, Figures& theFigures)
  {
    int aNbReports = 0;
    QObject::connect(theItem, &Zelvora::importFinished, [&]() { ++aNbReports; });
    const quorvane::handle<ReadLinePrinter> aPrinter = new ReadLinePrinter();
    Message::DefaultMessenger()->AddPrinter(aPrinter);
    GuiBlockMeter aMeter;
    const int aLimit = 600000;

    for (const double aDelay : THE_DELAYS)
    {
      aPrinter->IsRead = false;
      const int aReports = aNbReports;
      theItem->OnFileImport(theFolder);
      if (!pumpUntil([&]() { return aPrinter->IsRead.load() || aNbReports > aReports; }, aLimit))
        break;
      QElapsedTimer aSinceRead;
      aSinceRead.start();
      pumpUntil([&]() { return aSinceRead.elapsed() >= qint64(aDelay * 1000.0) || aNbReports > aReports; }, aLimit);
      if (aNbReports > aReports)
      {
        theFigures.AbortLatency.push_back(-1.0);
        theFigures.AbortBlock.push_back(-1);
        continue;
      }
      aMeter.Reset();
      QElapsedTimer anAbort;
      anAbort.start();
      theItem->OnProgressAbort();
      pumpUntil([&]() { return aNbReports > aReports; }, aLimit);
      theFigures.AbortLatency.push_back(double(anAbort.nsecsElapsed()) / 1.0e6);
      pumpFor(1000);
      theFigures.AbortBlock.push_back(aMeter.Longest());
      pumpUntil([&]() { return theItem->Tasks().IsEmpty(); }, aLimit);
    }

    // the whole folder, then a small file over it
    {
      const int aReports = aNbReports;
      QElapsedTimer anOpen;
      anOpen.start();
      theItem->OnFileImport(theFolder);
      pumpUntil([&]() { return aNbReports > aReports; }, aLimit);
      theFigures.OpenTime = double(anOpen.nsecsElapsed()) / 1.0e6;
      pumpUntil([&]() { return theItem->Tasks().IsEmpty(); }, aLimit);
      pumpFor(1000);
      // what the scene's frames alone cost the GUI thread: the threaded render
      // loop holds it in each synchronisation until the frame being drawn ends
      aMeter.Reset();
      pumpFor(3000);
      theFigures.IdleBlock = aMeter.Longest();
    }
    {
      const int aReports = aNbReports;
      aMeter.Reset();
      theItem->OnFileImport(theSmallFile);
      pumpUntil([&]() { return aNbReports > aReports; }, aLimit);
      pumpFor(1000);
      theFigures.ReplaceBlock = aMeter.Longest();
    }
    Message::DefaultMessenger()->RemovePrinter(aPrinter);
  }
} // namespace

int main(int theArgc, char** theArgv)
{
  ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  ::setenv("GALLIUM_DRIVER", "llvmpipe", 0);
  ::setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/usr/share/glvnd/egl_vendor.d/50_mesa.json", 0);
  if (theArgc > 3 || std::getenv("DISPLAY") == nullptr)
  {
    std::fprintf(stderr, "usage: xvfb-run -a -s \"-screen 0 1280x800x24\" open_abort_bench [SAMPLE [COUNT]]\n");
    return 2;
  }
  const QString aSample = theArgc > 1 ? QString::fromLocal8Bit(theArgv[1]) : QString("step/nist_ctc_05_asme1_rd.stp");
  const QString aCount = theArgc > 2 ? QString::fromLocal8Bit(theArgv[2]) : QString("180");

  // fresh settings: the default window, whatever earlier runs stored
  QTemporaryDir aHome;
  ::setenv("HOME", aHome.path().toLocal8Bit().constData(), 1);
  ::unsetenv("XDG_CONFIG_HOME");

  OSD_Timer aStartTimer;
  aStartTimer.Start();
  int anArgc = 1;
  ZelApplicationQt anApp(anArgc, theArgv);
  QCoreApplication::setOrganizationName("Quorvane");

  QTemporaryDir aTmp;
  QProcess aScript;
  aScript.start(ZELVORA_SAMPLE_FOLDER_SCRIPT, {aSample, aCount, aTmp.filePath("parts")});
  if (!aScript.waitForFinished(120000) || aScript.exitCode() != 0)
  {
    std::fprintf(stderr, "make-sample-folder failed: %s\n", aScript.readAllStandardError().constData());
    return 1;
  }
  const QString aFolder = QString::fromUtf8(aScript.readAllStandardOutput()).trimmed();
  const QString aSmallFile = QString(ZELVORA_SAMPLES) + "/stl/20mm-xyz-cube.stl";

  Figures aFigures;
  bool isMeasured = false;
  QTimer::singleShot(0, [&]() {
    Zelvora* anItem = nullptr;
    for (QWindow* aWindow : QGuiApplication::topLevelWindows())
      if (QQuickWindow* aQuick = qobject_cast<QQuickWindow*>(aWindow))
        if ((anItem = aQuick->findChild<Zelvora*>("zelvora")) != nullptr)
          break;
    if (anItem == nullptr)
    {
      std::fprintf(stderr, "no window\n");
      QCoreApplication::exit(1);
      return;
    }
    pumpFor(1000); // the first frames make the view and its context
    measure(anItem, aFolder, aSmallFile, aFigures);
    isMeasured = true;
    QCoreApplication::exit(0);
  });
  StorageData aStorage;
  WindowRect aWindowRect;
  const int anExit = ZelvoraGui::Run(QCoreApplication::applicationDirPath(), "1.4", TCollection_AsciiString(), -1,
                                     aStartTimer, aStorage, aWindowRect);
  if (anExit != 0 || !isMeasured)
    return anExit != 0 ? anExit : 1;

  std::printf("open_abort_bench: %s copies of %s\n", aCount.toUtf8().constData(), aSample.toUtf8().constData());
  bool isMet = true;
  for (size_t anIdx = 0; anIdx < aFigures.AbortLatency.size(); ++anIdx)
  {
    if (aFigures.AbortLatency[anIdx] < 0.0)
    {
      std::printf("abort %.1f s into presenting: the open ended before\n", THE_DELAYS[anIdx]);
      continue;
    }
    const bool isFast = aFigures.AbortLatency[anIdx] < 1000.0 && aFigures.AbortBlock[anIdx] < 500;
    isMet = isMet && isFast;
    std::printf("abort %.1f s into presenting: %8.1f ms to the report (target < 1000), longest GUI block %5lld ms "
                "(target < 500)\n",
                THE_DELAYS[anIdx], aFigures.AbortLatency[anIdx], static_cast<long long>(aFigures.AbortBlock[anIdx]));
  }
  isMet = isMet && aFigures.ReplaceBlock < 500;
  std::printf("whole folder opened in %.1f ms\n", aFigures.OpenTime);
  std::printf("folder shown, nothing asked for 3 s: longest GUI block %lld ms\n",
              static_cast<long long>(aFigures.IdleBlock));
  std::printf("small file over the folder: longest GUI block %lld ms (target < 500)\n",
              static_cast<long long>(aFigures.ReplaceBlock));
  std::printf("targets: %s\n", isMet ? "met" : "NOT met");
  return 0;
}
