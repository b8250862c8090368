#include "AppTestTools.h"

#include <MsgPrinter.h>
#include <PersistentSettings.h>
#include <StorageData.h>
#include <WindowRect.h>
#include <ZelApplicationQt.h>
#include <Zelvora.h>
#include <ZelvoraGui.h>

#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <OSD_Timer.hxx>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml>

#include <LinearMath/btScalar.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

namespace
{
  QStringList THE_BOX_TEXTS;

  int recordBox(const QString&, const QString& theText)
  {
    THE_BOX_TEXTS.append(theText);
    return 0;
  }

  class ZelvoraGuiTest : public ::testing::Test
  {
  protected:
    void SetUp() override
    {
      // Settings and the critical-error log go under a home of this process.
      static QTemporaryDir THE_HOME;
      qputenv("HOME", THE_HOME.path().toUtf8());
      qunsetenv("XDG_CONFIG_HOME");
      QStandardPaths::setTestModeEnabled(true);
      AppTestTools::ensureApp();
      ZelApplicationQt::SetCriticalBox(recordBox);
      THE_BOX_TEXTS.clear();
    }
    void TearDown() override
    {
      ZelApplicationQt::SetCriticalBox(nullptr);
      ZelvoraGui::SetSceneUrl(QUrl("qrc:///main.qml"));
    }
  };

  QString sceneFixture(const char* theName)
  {
    return QString(ZELVORA_TEST_DATA) + "/app/scenes/" + theName;
  }
}

TEST_F(ZelvoraGuiTest, BuildModeText)
{
  const struct
  {
    const char* Version;
    const char* Text;
  } THE_CASES[] = {
    {"1.4", ""},           {"1.5dev", " [BETA]"}, {"2.0beta", " [BETA]"}, {"2.0BETA", ""},
    {"1.4Dev", ""},        {"beta1", ""},         {"", ""},               {"dev", " [BETA]"},
  };
  for (const auto& aCase : THE_CASES)
  {
    EXPECT_EQ(ZelvoraGui::BuildModeText(aCase.Version), QString(aCase.Text)) << aCase.Version;
  }
}

// The versions shown are those of the libraries the program runs with, which
// on a sound installation are those its headers name.
TEST_F(ZelvoraGuiTest, LibraryVersionsAreTheLinkedOnes)
{
  EXPECT_EQ(ZelvoraGui::QtVersion(), QString(QT_VERSION_STR));
  EXPECT_EQ(ZelvoraGui::FreeTypeVersion(),
            QString("%1.%2.%3").arg(FREETYPE_MAJOR).arg(FREETYPE_MINOR).arg(FREETYPE_PATCH));
  EXPECT_EQ(ZelvoraGui::BulletVersion(),
            QString("%1.%2").arg(BT_BULLET_VERSION / 100).arg(BT_BULLET_VERSION % 100, 2, 10, QChar('0')));

  QQmlEngine anEngine;
  ZelvoraGui::SetBuildProperties(anEngine.rootContext(), "1.4");
  QQmlContext* aContext = anEngine.rootContext();
  EXPECT_EQ(aContext->contextProperty("TheVersionOfQt").toString(), ZelvoraGui::QtVersion());
  EXPECT_EQ(aContext->contextProperty("TheVersionOfFreeType").toString(), ZelvoraGui::FreeTypeVersion());
  EXPECT_EQ(aContext->contextProperty("TheVersionOfBullet").toString(), ZelvoraGui::BulletVersion());
}

TEST_F(ZelvoraGuiTest, BuildPropertiesTypesAndValues)
{
  QQmlEngine anEngine;
  QQmlContext* aContext = anEngine.rootContext();
  ZelvoraGui::SetBuildProperties(aContext, "2.0dev");
  const struct
  {
    const char* Name;
    QVariant Value;
  } THE_CASES[] = {
    {"HAVE_BULLET", 1},           {"HAVE_OPENAL", 0},          {"HAVE_FFMPEG", 0},
    {"HAVE_QRVJT", 1},            {"HAVE_QRVTAVRIX", 1},       {"ZELV_ANIM", 0},
    {"HAVE_QRVPOINTCLOUD", 0},    {"HAVE_QRVVOLUMERENDER", 0}, {"HAVE_QRVDXF", 1},
    {"HAVE_QRVXT", 1},            {"HAVE_QRVACIS", 1},         {"HAVE_QRVIFC", 0},
    {"HAVE_ASSIMP", 1},           {"HAVE_OPENNURBS", 1},       {"HAVE_FBXSDK", 0},
    {"HAVE_VTK", 0},
    {"ZELVORA_PRODUCT", QString("Zelvora")},
    {"ZELVORA_COMPANY", QString("QUORVANE SAS")},
    {"ZELV_BUILD_MODE", QString(" [BETA]")},
    {"TheVersionOfApp", QString("2.0dev")},
    {"TheVersionOfRPly", QString("RPly 1.1.4")},
    {"TheVersionOfFreeImage", QString("3.17")},
    {"TheVersionOfOpenNurbs", QString("6.1")},
  };
  for (const auto& aCase : THE_CASES)
  {
    const QVariant aValue = aContext->contextProperty(aCase.Name);
    EXPECT_EQ(aValue.userType(), aCase.Value.userType()) << aCase.Name;
    EXPECT_EQ(aValue, aCase.Value) << aCase.Name;
  }
  EXPECT_TRUE(aContext->contextProperty("TheVersionOfAssimp").toString().contains(QRegularExpression("^\\d+\\.\\d+$")));
}

TEST_F(ZelvoraGuiTest, DefaultWindowRect)
{
  const struct
  {
    const char* Name;
    QRect Available;
    QSize Screen;
    QRect Expected;
  } THE_CASES[] = {
    {"full HD with a top panel", QRect(0, 25, 1920, 1050), QSize(1920, 1080), QRect(460, 265, 1000, 600)},
    {"narrow available area", QRect(0, 0, 900, 700), QSize(900, 768), QRect(0, 84, 900, 600)},
    {"low available area", QRect(0, 0, 1280, 500), QSize(1280, 540), QRect(140, 20, 1000, 500)},
    {"second screen to the right", QRect(1920, 0, 1600, 900), QSize(1600, 900), QRect(2220, 150, 1000, 600)},
    {"odd remainder truncated", QRect(0, 0, 1001, 601), QSize(1001, 601), QRect(0, 0, 1000, 600)},
  };
  for (const auto& aCase : THE_CASES)
  {
    EXPECT_EQ(ZelvoraGui::DefaultWindowRect(aCase.Available, aCase.Screen), aCase.Expected) << aCase.Name;
  }
}

// The offscreen platform has one screen at the origin.
TEST_F(ZelvoraGuiTest, RectanglesOffEveryScreenMoveToThePrimaryOne)
{
  const QScreen* aPrimary = QGuiApplication::primaryScreen();
  ASSERT_NE(aPrimary, nullptr);
  const QRect aScreen = aPrimary->geometry();
  const QPoint aCorner = aPrimary->availableGeometry().topLeft() + QPoint(256, 256);
  const struct
  {
    const char* Name;
    QRect Rect;
    QRect Expected;
  } THE_CASES[] = {
    {"inside", QRect(10, 10, 200, 100), QRect(10, 10, 200, 100)},
    {"larger than the screen, centre on it", QRect(-500, -500, aScreen.width() + 1000, aScreen.height() + 1000),
     QRect(-500, -500, aScreen.width() + 1000, aScreen.height() + 1000)},
    {"half outside, centre on it", QRect(aScreen.right() - 100, 0, 150, 100),
     QRect(aScreen.right() - 100, 0, 150, 100)},
    {"on a disconnected screen", QRect(aScreen.right() + 500, 200, 640, 480), QRect(aCorner, QSize(640, 480))},
    {"above every screen", QRect(0, -5000, 300, 200), QRect(aCorner, QSize(300, 200))},
  };
  for (const auto& aCase : THE_CASES)
  {
    EXPECT_EQ(ZelvoraGui::FitToScreens(aCase.Rect), aCase.Expected) << aCase.Name;
  }
}

TEST_F(ZelvoraGuiTest, StartRectFromWhatWasStored)
{
  const QScreen* aPrimary = QGuiApplication::primaryScreen();
  ASSERT_NE(aPrimary, nullptr);
  const QRect aDefault = ZelvoraGui::FitToScreens(
    ZelvoraGui::DefaultWindowRect(aPrimary->availableGeometry(), aPrimary->size()));
  const QRect aFar(aPrimary->geometry().right() + 1000, 0, 500, 400);
  const struct
  {
    const char* Name;
    QVariant Stored;
    QRect Expected;
  } THE_CASES[] = {
    {"nothing stored", QVariant(), aDefault},
    {"a rectangle", QVariant(QRect(20, 30, 400, 300)), QRect(20, 30, 400, 300)},
    {"a rectangle off the screens", QVariant(aFar),
     QRect(aPrimary->availableGeometry().topLeft() + QPoint(256, 256), aFar.size())},
    {"text", QVariant(QString("20,30,400,300")), aDefault},
    {"a number", QVariant(7), aDefault},
  };
  for (const auto& aCase : THE_CASES)
  {
    EXPECT_EQ(ZelvoraGui::StartWindowRect(aCase.Stored), aCase.Expected) << aCase.Name;
  }
}

TEST_F(ZelvoraGuiTest, TypesOfTheModuleAreRegisteredOnce)
{
  ZelvoraGui::RegisterQmlTypes();
  ZelvoraGui::RegisterQmlTypes();
  QQmlEngine anEngine;
  const char* THE_NAMES[] = {"Zelvora", "FileFormatModel", "FilePropertiesModel", "FolderListModel",
                             "UNCListModel", "PersistentSettings", "ActionInfo", "ActionMaterialEditorPrivate",
                             "ActionMeshDecimationPrivate", "ActionObjectDynamicsPrivate",
                             "ActionObjectTagsPrivate", "TreeModelType", "ActionDimensionDistancePrivate",
                             "ActionDimensionAnglePrivate", "ActionDimensionRadiusPrivate",
                             "ActionAdvancedSectionPrivate", "TreeFlatProxy"};
  for (const char* aName : THE_NAMES)
  {
    EXPECT_GE(qmlTypeId(ZelvoraGui::THE_QML_MODULE, 1, 0, aName), 0) << aName;
  }
  // A type of the module is made from QML by its name.
  QQmlComponent aComponent(&anEngine);
  aComponent.setData("import Velk 1.0\nTreeFlatProxy {}\n", QUrl());
  std::unique_ptr<QObject> aProxy(aComponent.create());
  EXPECT_NE(aProxy, nullptr) << aComponent.errorString().toStdString();
}

TEST_F(ZelvoraGuiTest, BrokenScenesAreRefused)
{
  ZelvoraGui::RegisterQmlTypes();
  const char* THE_SCENES[] = {"broken_syntax.qml", "not_a_window.qml", "window_without_item.qml",
                              "missing_module.qml", "no_such_file.qml"};
  for (const char* aScene : THE_SCENES)
  {
    QQmlApplicationEngine anEngine;
    Zelvora* anItem = reinterpret_cast<Zelvora*>(1);
    EXPECT_EQ(ZelvoraGui::LoadScene(anEngine, QUrl::fromLocalFile(sceneFixture(aScene)), 2, anItem), nullptr)
      << aScene;
    EXPECT_EQ(anItem, nullptr) << aScene;
  }
}

TEST_F(ZelvoraGuiTest, RunWithABrokenSceneReportsAndGivesOne)
{
  for (const char* aScene : {"broken_syntax.qml", "window_without_item.qml"})
  {
    THE_BOX_TEXTS.clear();
    ZelvoraGui::SetSceneUrl(QUrl::fromLocalFile(sceneFixture(aScene)));
    OSD_Timer aTimer;
    aTimer.Start();
    StorageData aStorage;
    WindowRect aWindowRect;
    const int anExitCode =
      ZelvoraGui::Run(QCoreApplication::applicationDirPath(), "1.4", TCollection_AsciiString(), -1, aTimer, aStorage,
                      aWindowRect);
    EXPECT_EQ(anExitCode, 1) << aScene;
    ASSERT_EQ(THE_BOX_TEXTS.size(), 1) << aScene;
    EXPECT_TRUE(THE_BOX_TEXTS.first().contains(ZelvoraGui::THE_LOADING_FAILURE))
      << aScene << ": " << THE_BOX_TEXTS.first().toStdString();
    // The placement was made before the scene was tried.
    EXPECT_FALSE(aWindowRect.windowed().isNull()) << aScene;
  }
}

TEST_F(ZelvoraGuiTest, VerboseRequestIsStored)
{
  ZelvoraGui::SetSceneUrl(QUrl::fromLocalFile(sceneFixture("not_a_window.qml")));
  OSD_Timer aTimer;
  StorageData aStorage;
  WindowRect aWindowRect;
  PersistentSettings aSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
  aSettings.setValue(PersistentSettings::Storage_Roaming, "isVerboseOutput", false);
  aSettings.sync();
  ZelvoraGui::Run(QCoreApplication::applicationDirPath(), "1.4", TCollection_AsciiString(), 1, aTimer, aStorage,
                  aWindowRect);
  PersistentSettings aReread(QCoreApplication::organizationName(), QCoreApplication::applicationName());
  EXPECT_TRUE(aReread.value(PersistentSettings::Storage_Roaming, "isVerboseOutput", false).toBool());
  MsgPrinter::SetVerboseOutput(false);
}

TEST_F(ZelvoraGuiTest, WhetherAWindowCanShow)
{
  const char* THE_VARS[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  QByteArray aSaved[3];
  bool isSet[3];
  for (int anIter = 0; anIter < 3; ++anIter)
  {
    isSet[anIter] = qEnvironmentVariableIsSet(THE_VARS[anIter]);
    aSaved[anIter] = qgetenv(THE_VARS[anIter]);
  }
  const struct
  {
    const char* Name;
    const char* Display;
    const char* Wayland;
    const char* Platform;
    bool CanShow;
  } THE_CASES[] = {
    {"nothing", "", "", "", false},
    {"X display", ":5", "", "", true},
    {"Wayland display", "", "wayland-0", "", true},
    {"offscreen asked", "", "", "offscreen", false},
    {"offscreen asked with a display", ":5", "", "offscreen", true},
    {"a screen platform asked", "", "", "xcb", true},
    {"minimal asked", "", "", "minimal", false},
  };
  for (const auto& aCase : THE_CASES)
  {
    qputenv("DISPLAY", aCase.Display);
    qputenv("WAYLAND_DISPLAY", aCase.Wayland);
    qputenv("QT_QPA_PLATFORM", aCase.Platform);
    EXPECT_EQ(ZelvoraGui::CanShowWindow(), aCase.CanShow) << aCase.Name;
  }
  for (int anIter = 0; anIter < 3; ++anIter)
  {
    if (isSet[anIter])
    {
      qputenv(THE_VARS[anIter], aSaved[anIter]);
    }
    else
    {
      qunsetenv(THE_VARS[anIter]);
    }
  }
}

TEST_F(ZelvoraGuiTest, StoredVisibilityGivesTheWindowState)
{
  ZelvoraGui::RegisterQmlTypes();
  const struct
  {
    const char* Name;
    int Visibility;
    Qt::WindowState State;
  } THE_CASES[] = {
    {"maximized", 4, Qt::WindowMaximized},
    {"full screen", 5, Qt::WindowFullScreen},
    {"windowed", 2, Qt::WindowNoState},
    {"minimized opens normal", 3, Qt::WindowNoState},
    {"hidden opens normal", 0, Qt::WindowNoState},
    {"unknown value", 42, Qt::WindowNoState},
  };
  for (const auto& aCase : THE_CASES)
  {
    QQmlApplicationEngine anEngine;
    Zelvora* anItem = nullptr;
    QQuickWindow* aWindow =
      ZelvoraGui::LoadScene(anEngine, QUrl::fromLocalFile(sceneFixture("exits_with_code.qml")), aCase.Visibility, anItem);
    ASSERT_NE(aWindow, nullptr) << aCase.Name;
    EXPECT_NE(anItem, nullptr) << aCase.Name;
    EXPECT_EQ(anItem->objectName(), "zelvora") << aCase.Name;
    EXPECT_TRUE(aWindow->isVisible()) << aCase.Name;
    EXPECT_EQ(aWindow->windowStates(), Qt::WindowStates(aCase.State)) << aCase.Name;
    aWindow->setVisible(false);
  }
}

