// The interactive road run to its end on a real screen.
#include <StorageData.h>
#include <WindowRect.h>
#include <ZelApplicationQt.h>
#include <Zelvora.h>
#include <ZelvoraGui.h>

#include <OSD_Timer.hxx>

#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

namespace
{
  QStringList THE_BOX_TEXTS;

  int recordBox(const QString&, const QString& theText)
  {
    THE_BOX_TEXTS.append(theText);
    return 0;
  }

  struct Road
  {
    int ExitCode = -1;
    bool IsTimerStopped = false;
  };

  //! Runs the road once with theScene (the program's own when null), as main
  //! does; theDuringLoop, when given, is started with the event loop.
  Road runRoad(const char* theScene, const TCollection_AsciiString& theFileToOpen,
               const std::function<void()>& theDuringLoop = std::function<void()>())
  {
    static QTemporaryDir THE_HOME;
    qputenv("HOME", THE_HOME.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    QStandardPaths::setTestModeEnabled(true);
    static int anArgc = 1;
    static char anArg0[] = "test_gui_road";
    static char* anArgv[] = {anArg0, nullptr};
    // One case per process; the application stays to the end, so that the
    // leak checker still sees the platform plug-in's libraries (their own
    // lasting buffers are told apart by name).
    static ZelApplicationQt* THE_APP = new ZelApplicationQt(anArgc, anArgv);
    (void)THE_APP;
    QCoreApplication::setOrganizationName("Quorvane");
    ZelApplicationQt::SetCriticalBox(recordBox);
    if (theScene != nullptr)
    {
      ZelvoraGui::SetSceneUrl(QUrl::fromLocalFile(QString(ZELVORA_TEST_DATA) + "/app/scenes/" + theScene));
    }
    if (theDuringLoop)
    {
      QTimer::singleShot(0, theDuringLoop);
    }
    OSD_Timer aTimer;
    aTimer.Start();
    StorageData aStorage;
    WindowRect aWindowRect;
    Road aRoad;
    aRoad.ExitCode = ZelvoraGui::Run(QCoreApplication::applicationDirPath(), "1.4", theFileToOpen, -1, aTimer,
                                     aStorage, aWindowRect);
    aRoad.IsTimerStopped = !aTimer.IsStarted();
    ZelApplicationQt::SetCriticalBox(nullptr);
    return aRoad;
  }
}

TEST(ZelvoraGuiRoadTest, ExitCodeIsTheEventLoops)
{
  const Road aRoad = runRoad("exits_with_code.qml", TCollection_AsciiString());
  EXPECT_EQ(aRoad.ExitCode, 3);
  EXPECT_TRUE(aRoad.IsTimerStopped) << "the start-up time goes to the item before the loop";
  EXPECT_TRUE(THE_BOX_TEXTS.isEmpty()) << THE_BOX_TEXTS.join("\n").toStdString();
}

// The file left by the command line is opened by the item once the window
// is up, on a screen without a window manager too.
TEST(ZelvoraGuiRoadTest, FileToOpenIsShown)
{
  const QString aFile = QString(ZELVORA_SAMPLES) + "/stl/20mm-xyz-cube.stl";
  const Road aRoad = runRoad("exits_when_opened.qml", TCollection_AsciiString(aFile.toUtf8().constData()));
  EXPECT_EQ(aRoad.ExitCode, 0) << "7: no file was shown within a minute";
  EXPECT_TRUE(THE_BOX_TEXTS.isEmpty()) << THE_BOX_TEXTS.join("\n").toStdString();
}

// A file dropped on the view of the program's own window is opened.
TEST(ZelvoraGuiRoadTest, DroppedFileIsOpened)
{
  const QString aFile = QString(ZELVORA_SAMPLES) + "/stl/20mm-xyz-cube.stl";
  QTimer aPoll;
  int aNbPolls = 0;
  bool isDropped = false;
  QMimeData aMime;
  aMime.setUrls({QUrl::fromLocalFile(aFile)});
  const Road aRoad = runRoad(nullptr, TCollection_AsciiString(), [&]() {
    aPoll.setInterval(100);
    QObject::connect(&aPoll, &QTimer::timeout, [&]() {
      if (++aNbPolls > 600)
      {
        QCoreApplication::exit(7);
        return;
      }
      for (QWindow* aWindow : QGuiApplication::topLevelWindows())
      {
        QQuickWindow* aQuick = qobject_cast<QQuickWindow*>(aWindow);
        Zelvora* anItem =
          aQuick != nullptr ? aQuick->findChild<Zelvora*>("zelvora", Qt::FindChildrenRecursively) : nullptr;
        if (anItem == nullptr || !aQuick->isExposed())
        {
          continue;
        }
        if (anItem->openedFile() == aFile)
        {
          QCoreApplication::exit(0);
          return;
        }
        if (!isDropped)
        {
          isDropped = true;
          const QPoint aCentre = anItem->mapToScene(QPointF(anItem->width() / 2, anItem->height() / 2)).toPoint();
          QDragEnterEvent anEnter(aCentre, Qt::CopyAction, &aMime, Qt::LeftButton, Qt::NoModifier);
          QCoreApplication::sendEvent(aQuick, &anEnter);
          QDragMoveEvent aMove(aCentre, Qt::CopyAction, &aMime, Qt::LeftButton, Qt::NoModifier);
          QCoreApplication::sendEvent(aQuick, &aMove);
          QDropEvent aDrop(aCentre, Qt::CopyAction, &aMime, Qt::LeftButton, Qt::NoModifier);
          QCoreApplication::sendEvent(aQuick, &aDrop);
        }
      }
    });
    aPoll.start();
  });
  EXPECT_TRUE(isDropped) << "the window never showed";
  EXPECT_EQ(aRoad.ExitCode, 0) << "7: the dropped file was not shown within a minute";
  EXPECT_TRUE(THE_BOX_TEXTS.isEmpty()) << THE_BOX_TEXTS.join("\n").toStdString();
}
