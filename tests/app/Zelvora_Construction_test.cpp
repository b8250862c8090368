#include "ZelvoraTestTools.h"

#include "../ImportExport/ImportExportTestTools.h"

#include <DisplayModel.h>
#include <MsgModel.h>
#include <PersistentSettings.h>

#include <Aspect_VKey.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Message_PrinterOStream.hxx>
#include <XCAFDoc_DocumentTool.hxx>

#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStyleHints>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
  class ZelvoraConstructionTest : public ::testing::Test
  {
  protected:
    void SetUp() override
    {
      AppTestTools::ensureApp();
      myItem.reset(new ZelvoraTest::Item());
    }
    void TearDown() override
    {
      myItem.reset();
      // Later tests of this program keep their console output.
      if (!hasConsolePrinter())
        Message::DefaultMessenger()->AddPrinter(new Message_PrinterOStream());
    }

    static bool hasConsolePrinter()
    {
      for (Message_SequenceOfPrinters::Iterator anIter(Message::DefaultMessenger()->Printers()); anIter.More();
           anIter.Next())
      {
        if (anIter.Value()->IsKind(QRV_TYPE(Message_PrinterOStream)))
          return true;
      }
      return false;
    }

    std::unique_ptr<ZelvoraTest::Item> myItem;
  };
}

TEST_F(ZelvoraConstructionTest, StartsWithAnEmptyDocumentAndARunningWorker)
{
  ASSERT_FALSE(myItem->Document().IsNull());
  EXPECT_FALSE(myItem->Document()->HasShapes());
  EXPECT_TRUE(myItem->Tasks().isRunning());
  EXPECT_FALSE(myItem->Pmi().IsNull());
  EXPECT_EQ(myItem->ImportedFiles().Length(), 0);
  EXPECT_EQ(myItem->activeAction(), Zelvora::ActiveAction_INACTIVE);
  EXPECT_TRUE(myItem->isEmptySelection());
  EXPECT_EQ(myItem->notePntX(), -1);
  EXPECT_EQ(myItem->notePntY(), -1);
  EXPECT_EQ(myItem->TaskMemoryLimitMiB(), -1);
  EXPECT_NEAR(myItem->MouseDoubleClickInterval(), QGuiApplication::styleHints()->mouseDoubleClickInterval() * 0.001,
              1e-9);
}

TEST_F(ZelvoraConstructionTest, EmptiesTheKernelResourceVariables)
{
  const char* const aNames[] = {"CSF_ShadersDirectory", "CSF_SHMessage",       "CSF_XSMessage",
                                "CSF_StandardDefaults", "CSF_PluginDefaults",  "CSF_XCAFDefaults",
                                "CSF_TObjDefaults",     "CSF_StandardLiteDefaults", "CSF_IGESDefaults",
                                "CSF_STEPDefaults",     "CSF_XmlOcafResource", "CSF_MIGRATION_TYPES"};
  for (const char* aName : aNames)
    ::setenv(aName, "/somewhere", 1);
  ZelvoraTest::Item anItem;
  for (const char* aName : aNames)
  {
    const char* aValue = std::getenv(aName);
    EXPECT_TRUE(aValue == nullptr || *aValue == '\0') << aName;
  }
  Zelvora::setEnvVelk(QString::fromUtf8("ZELVORA_TEST_VAR"), QString::fromUtf8("d\u00e9j\u00e0"));
  EXPECT_STREQ(std::getenv("ZELVORA_TEST_VAR"), "d\u00e9j\u00e0");
}

TEST_F(ZelvoraConstructionTest, CommandLineSwitches)
{
  const struct
  {
    const char* Name;
    QStringList Args;
    QStringList Left;
    bool DebugGl, DebugGlsl, DumpFixed;
    int Core; //!< -1: the viewer's default stays
    bool Ffp, HasConsole;
  } aCases[] = {
    {"no arguments", {}, {}, false, false, false, -1, false, false},
    {"file only", {"zelvora", "/tmp/a.stl"}, {"zelvora", "/tmp/a.stl"}, false, false, false, -1, false, false},
    {"capitals", {"zelvora", "--GLDEBUG", "--CompatGL"}, {"zelvora"}, true, false, false, 0, false, false},
    {"compatibility then core", {"--glcompat", "--GLCORE"}, {}, false, false, false, 1, false, false},
    {"adjacent switches around a file",
     {"zelvora", "--glsldebug", "--verbose", "/tmp/a.stl", "--cout", "--unknown"},
     {"zelvora", "/tmp/a.stl", "--unknown"},
     false, true, false, -1, false, true},
    {"glsl code dump", {"zelvora", "--glslcodedebug"}, {"zelvora"}, false, false, true, -1, false, false},
    {"core then compatibility", {"--glcore", "--compatgl"}, {}, false, false, false, 0, false, false},
    {"fixed function", {"--glcore", "--glffp"}, {}, false, false, false, 0, true, false},
    {"switches only", {"--debug", "--debuggl"}, {}, true, false, false, -1, false, false},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    ZelvoraTest::Item anItem;
    const bool isDefaultCore = anItem.isCoreProfile();
    if (!hasConsolePrinter())
      Message::DefaultMessenger()->AddPrinter(new Message_PrinterOStream());
    anItem.ApplyCommandLine(aCase.Args);
    EXPECT_EQ(anItem.Arguments(), aCase.Left);
    EXPECT_EQ(anItem.isDebugGl(), aCase.DebugGl);
    EXPECT_EQ(anItem.isDebugGlsl(), aCase.DebugGlsl);
    EXPECT_EQ(anItem.isGlslDumpLevelFixed(), aCase.DumpFixed);
    EXPECT_EQ(anItem.glslDumpLevel() == OpenGl_ShaderProgramDumpLevel_Full, aCase.DumpFixed);
    EXPECT_EQ(anItem.isCoreProfile(), aCase.Core < 0 ? isDefaultCore : aCase.Core == 1);
    EXPECT_EQ(anItem.toUseFfp(), aCase.Ffp);
    EXPECT_EQ(hasConsolePrinter(), aCase.HasConsole);
  }
}

TEST_F(ZelvoraConstructionTest, FileOfTheCommandLineOpensAtFirstActivationOnly)
{
  QSignalSpy aWelcome(myItem.get(), &Zelvora::showWelcomeDialog);
  myItem->SetOpenConvFile("/data/model.stl");
  EXPECT_EQ(myItem->Arguments(), QStringList({"Zelvora", "/data/model.stl"}));

  // The view does not exist yet: the file waits for it.
  QMetaObject::invokeMethod(myItem.get(), "onAppStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationActive));
  EXPECT_EQ(myItem->PendingFiles(), QStringList({"/data/model.stl"}));
  EXPECT_TRUE(myItem->Arguments().isEmpty());
  EXPECT_EQ(aWelcome.count(), 0);

  QMetaObject::invokeMethod(myItem.get(), "onAppStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationInactive));
  QMetaObject::invokeMethod(myItem.get(), "onAppStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationActive));
  EXPECT_EQ(myItem->PendingFiles(), QStringList({"/data/model.stl"}));
  EXPECT_EQ(aWelcome.count(), 0);
}

TEST_F(ZelvoraConstructionTest, ActivationWithAViewImportsTheFileOnce)
{
  ASSERT_TRUE(myItem->initOffscreenViewer(Graphic3d_Vec2i(64, 48)));
  QSignalSpy aStarted(myItem.get(), &Zelvora::importExportProcessStarted);
  const QString aPath = QString(ZELVORA_SAMPLES) + "/stl/20mm-xyz-cube.stl";
  myItem->SetOpenConvFile(TCollection_AsciiString(aPath.toUtf8().constData()));
  for (int anIter = 0; anIter < 2; ++anIter)
  {
    QMetaObject::invokeMethod(myItem.get(), "onAppStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationActive));
  }
  ASSERT_EQ(aStarted.count(), 1);
  EXPECT_TRUE(aStarted.first().at(0).toBool()) << "an import";
  EXPECT_TRUE(aStarted.first().at(2).toString().endsWith("stl/20mm-xyz-cube.stl"));
  EXPECT_TRUE(myItem->PendingFiles().isEmpty()) << "the file went to the import, not to the waiting list";
}

TEST_F(ZelvoraConstructionTest, WelcomeDialogAtFirstActivationWithoutFile)
{
  QSignalSpy aWelcome(myItem.get(), &Zelvora::showWelcomeDialog);
  myItem->ApplyCommandLine({"zelvora", "--cout"});
  for (int anIter = 0; anIter < 3; ++anIter)
    QMetaObject::invokeMethod(myItem.get(), "onAppStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationActive));
  EXPECT_EQ(aWelcome.count(), 1);
  EXPECT_TRUE(myItem->PendingFiles().isEmpty());
}

TEST_F(ZelvoraConstructionTest, FollowsTheApplicationStateOnceStarted)
{
  QSignalSpy aWelcome(myItem.get(), &Zelvora::showWelcomeDialog);
  // Before InitAppState the item does not listen.
  Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_EQ(aWelcome.count(), 0);

  myItem->InitAppState(1.5);
  const int aNbAtStart = QGuiApplication::applicationState() == Qt::ApplicationActive ? 1 : 0;
  EXPECT_EQ(aWelcome.count(), aNbAtStart);
  Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
  EXPECT_EQ(aWelcome.count(), 1);
}

TEST(ZelvoraAppState, LosingTheFocusReleasesHeldKeys)
{
  ZelvoraTest::WindowedItem aWin;
  Zelvora& anItem = *aWin.Zel;
  ASSERT_TRUE(anItem.navigationKeyPressed(Qt::Key_W, 0, 0, false));
  ASSERT_TRUE(anItem.Keys().IsKeyDown(Aspect_VKey_NavForward));
  QMetaObject::invokeMethod(&anItem, "onAppStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationInactive));
  EXPECT_FALSE(anItem.Keys().IsKeyDown(Aspect_VKey_NavForward));
  EXPECT_FALSE(anItem.Keys().IsKeyDown(Aspect_VKey_W));
}

TEST_F(ZelvoraConstructionTest, FiveTapsWithinTwoSecondsRevealAdvancedOptionsOnce)
{
  QSignalSpy aShown(myItem.get(), &Zelvora::showAdvancedChanged);
  IETest::MessageRecorder aRecorder;
  for (int aTap = 1; aTap <= 4; ++aTap)
  {
    myItem->unhideAdvancedOptions();
  }
  EXPECT_FALSE(myItem->toShowAdvancedOptions());
  // Taps spread over more than 2 s start counting again.
  QThread::msleep(2100);
  for (int aTap = 1; aTap <= 4; ++aTap)
  {
    myItem->unhideAdvancedOptions();
  }
  EXPECT_FALSE(myItem->toShowAdvancedOptions());
  myItem->unhideAdvancedOptions();
  EXPECT_TRUE(myItem->toShowAdvancedOptions());
  EXPECT_EQ(aShown.count(), 1);
  EXPECT_EQ(aRecorder.Count("Advanced options have been revealed.", Message_Info), 1);

  myItem->unhideAdvancedOptions();
  EXPECT_TRUE(myItem->toShowAdvancedOptions());
  EXPECT_EQ(aShown.count(), 1);
  EXPECT_EQ(aRecorder.Count("Advanced options have been revealed.", Message_Info), 1);
}

TEST_F(ZelvoraConstructionTest, PropertyWritesNotifyOnlyChanges)
{
  QSignalSpy aPosition(myItem.get(), &Zelvora::notePositionChanged);
  QSignalSpy aState(myItem.get(), &Zelvora::noteStateChanged);
  QSignalSpy aComment(myItem.get(), &Zelvora::noteCommentChanged);
  QSignalSpy anAction(myItem.get(), &Zelvora::activeActionChanged);

  EXPECT_TRUE(myItem->setProperty("notePntX", -1));
  EXPECT_TRUE(myItem->setProperty("notePntY", 12));
  EXPECT_TRUE(myItem->setProperty("notePntY", 12));
  EXPECT_TRUE(myItem->setProperty("noteState", false));
  EXPECT_TRUE(myItem->setProperty("noteState", true));
  EXPECT_TRUE(myItem->setProperty("noteComment", QString()));
  EXPECT_TRUE(myItem->setProperty("noteComment", QString("hole")));
  EXPECT_EQ(aPosition.count(), 1);
  EXPECT_EQ(aState.count(), 1);
  EXPECT_EQ(aComment.count(), 1);
  EXPECT_EQ(myItem->property("notePntY").toInt(), 12);
  EXPECT_EQ(myItem->property("noteComment").toString(), QString("hole"));

  // The active tool notifies even when it stays.
  myItem->setActiveAction(Zelvora::ActiveAction_INACTIVE);
  myItem->setActiveAction(Zelvora::ActiveAction_Note);
  myItem->setActiveAction(Zelvora::ActiveAction_Note);
  EXPECT_EQ(anAction.count(), 3);
  EXPECT_EQ(myItem->activeAction(), Zelvora::ActiveAction_Note);
}

TEST_F(ZelvoraConstructionTest, InitDocEmptiesTheDocumentOnlyWhenAskedTo)
{
  const quorvane::handle<ZelDocument> aDoc = myItem->Document();
  XCAFDoc_DocumentTool::ShapeTool(aDoc->Document()->Main())->AddShape(BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape());
  ASSERT_TRUE(aDoc->HasShapes());

  myItem->InitDoc(false);
  EXPECT_TRUE(aDoc->HasShapes());
  myItem->InitDoc(true);
  EXPECT_FALSE(aDoc->HasShapes());
  EXPECT_EQ(myItem->Document(), aDoc) << "the document is emptied in place";
}

TEST_F(ZelvoraConstructionTest, SettingsWrittenThroughTheRootContext)
{
  // Without a settings object nothing happens.
  myItem->saveSettings();

  QStandardPaths::setTestModeEnabled(true);
  QQmlEngine anEngine;
  PersistentSettings aSettings("QuorvaneTest", "ZelvoraItemTest");
  DisplayModel aDisplay;
  aDisplay.CurrentDisplayModeId = DisplayModel::DisplayModeId(DisplayModel::DisplayMode_Shrink);
  aDisplay.MapPropertyId = DisplayModel::PropertyId(DisplayModel::PropertyType_Material);
  anEngine.rootContext()->setContextProperty(PersistentSettings::THE_PROPERTY_NAME, &aSettings);
  anEngine.rootContext()->setContextProperty(DisplayModel::THE_PROPERTY_NAME, &aDisplay);
  QQmlEngine::setContextForObject(myItem.get(), anEngine.rootContext());

  myItem->saveSettings();
  EXPECT_EQ(aSettings.value(PersistentSettings::Storage_Local, "displayMode3").toString(),
            aDisplay.CurrentDisplayModeId);
  EXPECT_EQ(aSettings.value(PersistentSettings::Storage_Local, "mapProperty3").toString(), aDisplay.MapPropertyId);

  aSettings.remove(PersistentSettings::Storage_Local, "displayMode3");
  aSettings.remove(PersistentSettings::Storage_Local, "mapProperty3");
  QMetaObject::invokeMethod(myItem.get(), "onAppStateChanged",
                            Q_ARG(Qt::ApplicationState, Qt::ApplicationSuspended));
  EXPECT_EQ(aSettings.value(PersistentSettings::Storage_Local, "displayMode3").toString(),
            aDisplay.CurrentDisplayModeId);
  aSettings.remove(PersistentSettings::Storage_Local, "displayMode3");
  aSettings.remove(PersistentSettings::Storage_Local, "mapProperty3");
  aSettings.sync();
  myItem.reset();
  QStandardPaths::setTestModeEnabled(false);
}

TEST_F(ZelvoraConstructionTest, RenameOfALabelTheEmptyDocumentLacksFails)
{
  IETest::MessageRecorder aRecorder;
  myItem->onRename("Product", "Instance", "0:1:1:1");
  EXPECT_EQ(aRecorder.Count("cannot get label from XCAF document!", Message_Fail), 1);
}
