// Start-up of the options: the services start-up publishes (pages,
// language and scale controllers, version history, icon providers, the
// toolbar theme), and the application item that applies every row of the
// three pages once on its first window, in page and row order, then each
// later change once.

#include "CmdTestItem.h"

#include "../ImportExport/ImportExportTestTools.h"

#include <CmdApplyOption.h>
#include <LangController.h>
#include <OptionListModelGeneral.h>
#include <OptionListModelImportExport.h>
#include <OptionListModelVisualization.h>
#include <PersistentSettings.h>
#include <ScaleController.h>
#include <StorageData.h>
#include <TreeSelectionModel.h>
#include <VersionHistory.h>
#include <WindowRect.h>
#include <Zelvora.h>
#include <ZelvoraGui.h>

#include <Graphic3d_CubeMapPacked.hxx>
#include <OSD_Timer.hxx>

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQml>

#include <memory>

namespace
{
  // No OpenGL context on the offscreen platform: windows of these tests draw
  // in software and the view stays unbound. Chosen before any window exists.
  const bool THE_SOFTWARE_SCENE = []() {
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    return true;
  }();

  //! One row offered to the option command.
  struct Applied
  {
    QString Id;
    QVariant Value;
    int Group;
    int Result;
    int Fails; //!< fail messages sent while it was applied
  };

  //! The item recording what it applies; the command still runs.
  class RecordingItem : public Zelvora
  {
  public:
    std::vector<Applied> Rows;

    void applyOption(const QString& theId, const QVariant& theValue, int theGroup) override
    {
      IETest::MessageRecorder aRecorder;
      quorvane::handle<CmdApplyOption> aCmd =
        new CmdApplyOption(this, theId, theValue, CmdApplyOption::OptionGroup(theGroup));
      const int aResult = aCmd->Perform();
      Rows.push_back({theId, theValue, theGroup, aResult, aRecorder.Count("", Message_Fail)});
    }
  };

  //! The services as start-up makes them, over settings in a folder of their own.
  struct ZelvoraOptionsTest : public ::testing::Test
  {
    void SetUp() override
    {
      CmdTest::ensureApp();
      ASSERT_TRUE(myDir.isValid());
      QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, myDir.path());
    }

    void TearDown() override
    {
      myItem.reset();
      myWindows.clear();
      myEngine.reset();
      delete myServices.Settings; // the pages go with it
      delete myServices.Languages;
      delete myServices.History;
      delete myServices.Scale;
      delete myServices.TreeSelection;
      delete myServices.Tree;
      delete myServices.Display;
    }

    //! Writes theText as the settings file, then makes and publishes the
    //! services; theWithPages false leaves the option services out.
    void startServices(const QByteArray& theText, bool theWithPages = true)
    {
      // a file of its own each time: Qt keeps a file's contents cached within the process
      const QString aName = QString("zeloptionstart%1").arg(++myNbFiles);
      QDir().mkpath(myDir.path() + "/Quorvane");
      QFile aFile(myDir.path() + "/Quorvane/" + aName + ".ini");
      ASSERT_TRUE(aFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
      aFile.write(theText);
      aFile.close();
      myEngine.reset(new QQmlApplicationEngine());
      myServices.Settings = new PersistentSettings("Quorvane", aName);
      myServices.Tree = new TreeModel();
      myServices.TreeSelection = new TreeSelectionModel(myServices.Tree);
      myServices.Display = new DisplayModel();
      if (theWithPages)
      {
        myServices.Scale = new ScaleController();
        ZelvoraGui::AddImageProviders(*myEngine);
        ZelvoraGui::CreateOptionServices(myServices);
      }
      ZelvoraGui::PublishServices(myEngine->rootContext(), myServices, "1.4");
    }

    //! The recording item of the engine's root context, placed in a new window.
    void placeInNewWindow()
    {
      if (myItem == nullptr)
      {
        myItem.reset(new RecordingItem());
        QQmlEngine::setContextForObject(myItem.get(), myEngine->rootContext());
      }
      myWindows.emplace_back(new QQuickWindow());
      myItem->setParentItem(myWindows.back()->contentItem());
    }

    //! Ids of thePage's rows in order.
    static QStringList ids(const OptionListModel& thePage)
    {
      QStringList anIds;
      for (int aRow = 0; aRow < thePage.rowCount(); ++aRow)
      {
        anIds << thePage.data(thePage.index(aRow), OptionListModel::IDRole).toString();
      }
      return anIds;
    }

    QTemporaryDir myDir;
    int myNbFiles = 0;
    ZelvoraGui::Services myServices;
    std::unique_ptr<QQmlApplicationEngine> myEngine;
    std::unique_ptr<RecordingItem> myItem;
    std::vector<std::unique_ptr<QQuickWindow>> myWindows;
  };
}

TEST_F(ZelvoraOptionsTest, ServicesArePublishedWithTheirProviders)
{
  startServices("");
  QQmlContext* aRoot = myEngine->rootContext();
  const struct
  {
    const char* Name;
    QObject* Object;
  } THE_PUBLISHED[] = {
    {"mainOptionsModel", myServices.GeneralOptions},   {"visOptionsModel", myServices.VisOptions},
    {"importExportOptionsModel", myServices.ExchangeOptions}, {"langController", myServices.Languages},
    {"versionHistory", myServices.History},           {"scaleController", myServices.Scale},
    {"persistentSettings", myServices.Settings},
  };
  for (const auto& aCase : THE_PUBLISHED)
  {
    SCOPED_TRACE(aCase.Name);
    ASSERT_NE(aCase.Object, nullptr);
    EXPECT_EQ(aRoot->contextProperty(aCase.Name).value<QObject*>(), aCase.Object);
  }
  // the pages belong to the settings, which re-translates its children
  for (QObject* aPage : {static_cast<QObject*>(myServices.GeneralOptions), static_cast<QObject*>(myServices.VisOptions),
                         static_cast<QObject*>(myServices.ExchangeOptions)})
  {
    EXPECT_EQ(aPage->parent(), myServices.Settings);
  }
  EXPECT_EQ(myServices.GeneralOptions->rowCount(), 60);
  EXPECT_EQ(myServices.VisOptions->rowCount(), 92);
  EXPECT_EQ(myServices.ExchangeOptions->rowCount(), 70);
  for (const char* aProvider : {"icons", "icons-black", "icons-white", "icons-white-shadowed"})
  {
    EXPECT_NE(myEngine->imageProvider(aProvider), nullptr) << aProvider;
  }

  ZelvoraGui::RegisterQmlTypes();
  for (const char* aType : {"OptionListModel", "VersionHistory", "ScaleController"})
  {
    EXPECT_GE(qmlTypeId(ZelvoraGui::THE_QML_MODULE, 1, 0, aType), 0) << aType;
  }
}

// Rows come in page order (import/export, general, visualization), each in
// row order and once; headers are refused with 1 and no message; the
// stored values are those applied.
TEST_F(ZelvoraOptionsTest, FirstWindowAppliesEveryRowOnceInOrder)
{
  startServices("[General]\nmouseAccel=250\nbackgroundMode=3\nrotateMode=2\n");
  myServices.Scale->initRatio(2.0);
  placeInNewWindow();
  // the window's screen decides the ratio, and the viewer keeps the controller's
  EXPECT_DOUBLE_EQ(myServices.Scale->scaleRatio(), 1.0);
  EXPECT_DOUBLE_EQ(myItem->DisplayScale(), 1.0);

  struct Row
  {
    QString Id;
    QVariant Value;
    int Group;
  };
  std::vector<Row> anExpected;
  const std::pair<OptionListModel*, int> aPages[] = {{myServices.ExchangeOptions, 2},
                                                     {myServices.GeneralOptions, 0},
                                                     {myServices.VisOptions, 1}};
  for (const auto& aPage : aPages)
  {
    for (const QString& anId : ids(*aPage.first))
    {
      anExpected.push_back({anId, aPage.first->getOptionValue(anId), aPage.second});
    }
  }
  ASSERT_EQ(myItem->Rows.size(), anExpected.size());
  int aNbHeaders = 0;
  for (size_t aRow = 0; aRow < anExpected.size(); ++aRow)
  {
    const Applied& anApplied = myItem->Rows[aRow];
    SCOPED_TRACE(anApplied.Id.toStdString());
    EXPECT_EQ(anApplied.Id, anExpected[aRow].Id);
    EXPECT_EQ(anApplied.Value, anExpected[aRow].Value);
    EXPECT_EQ(anApplied.Group, anExpected[aRow].Group);
    if (anApplied.Id.startsWith("group"))
    {
      ++aNbHeaders;
      EXPECT_EQ(anApplied.Result, 1);
      EXPECT_EQ(anApplied.Fails, 0);
    }
    else if (anApplied.Group == CmdApplyOption::OptionGroup_General)
    {
      EXPECT_EQ(anApplied.Result, 0);
      EXPECT_EQ(anApplied.Fails, 0);
    }
  }
  EXPECT_GE(aNbHeaders, 3);
  EXPECT_FLOAT_EQ(myItem->MouseAcceleration(), 2.5f);
  EXPECT_EQ(myItem->backgroundMode(), VelkViewer::BackgroundMode_White);
  EXPECT_EQ(myItem->RotationMode(), AIS_RotationMode_PickCenter);

  // a later change reaches the branch once; another window applies nothing again
  const size_t aNbStart = myItem->Rows.size();
  EXPECT_TRUE(myServices.GeneralOptions->setOptionValue("mouseAccel", 300));
  ASSERT_EQ(myItem->Rows.size(), aNbStart + 1);
  EXPECT_EQ(myItem->Rows.back().Id, "mouseAccel");
  EXPECT_EQ(myItem->Rows.back().Group, CmdApplyOption::OptionGroup_General);
  EXPECT_FLOAT_EQ(myItem->MouseAcceleration(), 3.0f);
  placeInNewWindow();
  EXPECT_EQ(myItem->Rows.size(), aNbStart + 1);
}

// Each page's announcements reach the slot of its own group.
TEST_F(ZelvoraOptionsTest, ChangesReachTheSlotOfTheirPage)
{
  startServices("");
  placeInNewWindow();
  const struct
  {
    OptionListModel* Page;
    const char* Id;
    QVariant Value;
    int Group;
  } THE_CASES[] = {
    {myServices.GeneralOptions, "toShowOsdPerf", true, CmdApplyOption::OptionGroup_General},
    {myServices.VisOptions, "isCappingOn", !myServices.VisOptions->getOptionValue("isCappingOn").toBool(),
     CmdApplyOption::OptionGroup_Visualization},
    {myServices.ExchangeOptions, "write.ply.mode", 1, CmdApplyOption::OptionGroup_Exchange},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Id);
    const size_t aBefore = myItem->Rows.size();
    ASSERT_TRUE(aCase.Page->findOptionIndex(aCase.Id).isValid());
    EXPECT_TRUE(aCase.Page->setOptionValue(aCase.Id, aCase.Value));
    ASSERT_EQ(myItem->Rows.size(), aBefore + 1);
    EXPECT_EQ(myItem->Rows.back().Id, QString(aCase.Id));
    EXPECT_EQ(myItem->Rows.back().Group, aCase.Group);
  }
}

TEST_F(ZelvoraOptionsTest, MissingServicesApplyNothing)
{
  startServices("", false);
  IETest::MessageRecorder aRecorder;
  placeInNewWindow();
  EXPECT_EQ(aRecorder.Count("Internal Error. Global properties are not set!", Message_Fail), 1);
  EXPECT_TRUE(myItem->Rows.empty());
}

// The program's own start-up: a scene that ends the loop with a code
// telling which services it did not find, the toolbar theme and the
// registered types included.
TEST_F(ZelvoraOptionsTest, StartUpPublishesTheOptionServices)
{
  QTemporaryDir aHome;
  qputenv("HOME", aHome.path().toUtf8());
  qunsetenv("XDG_CONFIG_HOME");
  QStandardPaths::setTestModeEnabled(true);
  ZelvoraGui::SetSceneUrl(QUrl::fromLocalFile(QString(ZELVORA_TEST_DATA) + "/options/services_scene.qml"));
  OSD_Timer aTimer;
  aTimer.Start();
  StorageData aStorage;
  WindowRect aWindowRect;
  const int anExitCode =
    ZelvoraGui::Run(QCoreApplication::applicationDirPath(), "1.4", TCollection_AsciiString(), -1, aTimer, aStorage,
                    aWindowRect);
  ZelvoraGui::SetSceneUrl(QUrl("qrc:///main.qml"));
  EXPECT_EQ(anExitCode, 100) << "100 + a bit per service missing";
}

// The five toggles of the command table flip their general row through the
// page, whose announcement the item applies; the 3D-mouse row does not
// exist here.
TEST_F(ZelvoraOptionsTest, TogglesOfTheCommandTable)
{
  startServices("");
  placeInNewWindow();
  const struct
  {
    Zelvora::CmdId Id;
    const char* OptionId;
    bool Result;
  } THE_CASES[] = {
    {Zelvora::CmdId_CmdSwitch3dMouseRotation, "3dMouse.IsNoRotate", false},
    {Zelvora::CmdId_CmdSwitchFullscreen, "isFullscreen1", true},
    {Zelvora::CmdId_CmdSwitchFpsMeter, "toShowOsdPerf", true},
    {Zelvora::CmdId_CmdSwitchMessageLog, "toShowMsgPanel", true},
    {Zelvora::CmdId_CmdSwitchModelBrowser, "toShowAssemblyTree", true},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.OptionId);
    const quorvane::handle<CmdApplyOption> aCmd = quorvane::handle<CmdApplyOption>::DownCast(myItem->Command(aCase.Id));
    ASSERT_FALSE(aCmd.IsNull());
    EXPECT_TRUE(aCmd->IsToggle());
    EXPECT_EQ(aCmd->Group(), CmdApplyOption::OptionGroup_General);
    EXPECT_EQ(aCmd->OptionId(), QString(aCase.OptionId));

    const QVariant aBefore = myServices.GeneralOptions->getOptionValue(aCase.OptionId);
    const size_t aNbApplied = myItem->Rows.size();
    IETest::MessageRecorder aRecorder;
    EXPECT_EQ(myItem->zelRunCommand(aCase.Id), aCase.Result);
    if (aCase.Result)
    {
      EXPECT_EQ(myServices.GeneralOptions->getOptionValue(aCase.OptionId).toBool(), !aBefore.toBool());
      ASSERT_EQ(myItem->Rows.size(), aNbApplied + 1);
      EXPECT_EQ(myItem->Rows.back().Id, QString(aCase.OptionId));
    }
    else
    {
      EXPECT_EQ(aRecorder.Count("Internal Error: undefined option '3dMouse.IsNoRotate' for CmdApplyOption", Message_Fail), 1);
      EXPECT_EQ(myItem->Rows.size(), aNbApplied);
    }
  }
  // full screen was entered by the table's toggle; the second run leaves it
  EXPECT_EQ(myWindows.back()->visibility(), QWindow::FullScreen);
  EXPECT_TRUE(myItem->zelRunCommand(Zelvora::CmdId_CmdSwitchFullscreen));
  EXPECT_NE(myWindows.back()->visibility(), QWindow::FullScreen);
  EXPECT_FALSE(myServices.GeneralOptions->getOptionValue("isFullscreen1").toBool());
}

// The item takes the general page's environment map for the next frame:
// the cube map is dropped only when the path changes.
TEST_F(ZelvoraOptionsTest, EnvironmentMapOfTheGeneralPage)
{
  startServices("");
  myItem.reset(new RecordingItem());
  myItem->setEnvMapIndex(1); // no engine: no page, nothing
  EXPECT_TRUE(myItem->EnvironmentMapPath().IsEmpty());

  QQmlEngine::setContextForObject(myItem.get(), myEngine->rootContext());
  placeInNewWindow();
  ASSERT_GE(myServices.GeneralOptions->EnvMaps().Length(), 2);
  const TCollection_AsciiString aPath = myServices.GeneralOptions->envMapPath(1);
  ASSERT_FALSE(aPath.IsEmpty());
  myItem->SetEnvironmentCubeMap(new Graphic3d_CubeMapPacked(TCollection_AsciiString("old.png")));
  myItem->setEnvMapIndex(1);
  EXPECT_EQ(myItem->EnvironmentMapPath(), aPath);
  EXPECT_TRUE(myItem->EnvironmentCubeMap().IsNull());

  myItem->SetEnvironmentCubeMap(new Graphic3d_CubeMapPacked(aPath));
  myItem->setEnvMapIndex(1);
  EXPECT_FALSE(myItem->EnvironmentCubeMap().IsNull());
  myItem->setEnvMapIndex(1000); // outside the list: the bare empty path
  EXPECT_TRUE(myItem->EnvironmentMapPath().IsEmpty());
  EXPECT_TRUE(myItem->EnvironmentCubeMap().IsNull());
}

// The OpenGL switches are applied before the window's surface format is
// built from them.
TEST_F(ZelvoraOptionsTest, OpenGlSwitchesShapeTheFirstSurfaceFormat)
{
  const struct
  {
    const char* Name;
    const char* Settings;
    bool IsDebug;
    QSurfaceFormat::OpenGLContextProfile Profile;
  } THE_CASES[] = {
    {"defaults", "", false, QSurfaceFormat::CoreProfile},
    {"debug context", "[General]\ntoDebugGl=true\n", true, QSurfaceFormat::CoreProfile},
    {"fixed-function pipeline", "[General]\ntoUseFfp=true\n", false, QSurfaceFormat::CompatibilityProfile},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    TearDown();
    myServices = ZelvoraGui::Services();
    startServices(aCase.Settings);
    placeInNewWindow();
    const QSurfaceFormat aFormat = myWindows.back()->format();
    EXPECT_EQ(aFormat.testOption(QSurfaceFormat::DebugContext), aCase.IsDebug);
    EXPECT_EQ(aFormat.profile(), aCase.Profile);
  }
}
