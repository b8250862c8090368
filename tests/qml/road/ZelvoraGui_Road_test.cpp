// The interactive road run to its end on a real screen.
#include <StorageData.h>
#include <WindowRect.h>
#include <ZelApplicationQt.h>
#include <ZelvoraGui.h>

#include <OSD_Timer.hxx>

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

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

  //! Runs the road once with theScene, as main does.
  Road runRoad(const char* theScene, const TCollection_AsciiString& theFileToOpen)
  {
    static QTemporaryDir THE_HOME;
    qputenv("HOME", THE_HOME.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    QStandardPaths::setTestModeEnabled(true);
    static int anArgc = 1;
    static char anArg0[] = "test_gui_road";
    static char* anArgv[] = {anArg0, nullptr};
    ZelApplicationQt anApp(anArgc, anArgv);
    QCoreApplication::setOrganizationName("Quorvane");
    ZelApplicationQt::SetCriticalBox(recordBox);
    ZelvoraGui::SetSceneUrl(QUrl::fromLocalFile(QString(ZELVORA_TEST_DATA) + "/app/scenes/" + theScene));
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
