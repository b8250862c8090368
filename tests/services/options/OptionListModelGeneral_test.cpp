#include <OptionListModelGeneral.h>

#include <LangController.h>
#include <StorageData.h>

#include "OptionPageTestTools.h"

#include <QSignalSpy>

namespace
{
  class OptionListModelGeneralTest : public OptionTest::SettingsFixture
  {
  public:
    std::unique_ptr<OptionListModelGeneral> makePage()
    {
      return watched(new OptionListModelGeneral(mySettings.get(), nullptr, nullptr));
    }
  };

  //! Removes the files a test put into the program's own folders.
  struct FilesRemovedAtEnd
  {
    QString Folder;
    QStringList Files;
    ~FilesRemovedAtEnd()
    {
      for (const QString& aFile : Files)
      {
        QFile::remove(Folder + aFile);
      }
    }
  };

  const OptionTest::Row THE_ROWS[] = {
    {"groupDisplay", 'g', 0, 0, 0, 0, 'F', ""},
    {"langEnum", 'c', -1, 1, 0, 0, 'F', ""},
    {"backgroundMode", 'c', 1, 4, 0, 0, 'F', ""},
    {"environmentMode", 'c', 1, 2, 0, 0, 'F', ""},
    {"environmentMap", 'c', 0, 0, 0, 0, 'F', ""},
    {"isTransparentToolbar", 's', 0, 0, 0, 0, 'F', ""},
    {"toShowMsgPanel", 's', 0, 0, 0, 0, 'F', ""},
    {"toShowViewCube1", 'c', 2, 3, 0, 0, 'F', ""},
    {"toShowStick", 's', 0, 0, 0, 0, 'F', "a"},
    {"toShowGround", 's', 0, 0, 0, 0, 'F', ""},
    {"toShowFileName", 's', 0, 0, 0, 0, 'F', ""},
    {"toShowAssemblyTree", 's', 0, 0, 0, 0, 'F', "h"},
    {"toShowDisplayModeTree", 's', 0, 0, 0, 0, 'F', "h"},
    {"toCollapseAssemblyBar", 's', 0, 0, 0, 0, 'F', "h"},
    {"isFullscreen1", 's', 0, 0, 0, 0, 'T', "h"},
    {"groupInteraction", 'g', 0, 0, 0, 0, 'F', ""},
    {"isAutoSync", 's', 0, 0, 0, 0, 'F', ""},
    {"assemblyNameFormat1", 'c', 0, 4, 0, 0, 'F', ""},
    {"zRotation", 's', 0, 0, 0, 0, 'F', ""},
    {"toInvertPitch", 's', 1, 0, 0, 0, 'F', ""},
    {"toLockOrbitZUp", 's', 0, 0, 0, 0, 'F', ""},
    {"orbitAccel", 'r', 300, 0, 0, 500, 'F', ""},
    {"mouseAccel", 'r', 100, 0, 0, 500, 'F', ""},
    {"isAlternateRotate", 's', 0, 0, 0, 0, 'F', ""},
    {"toShowRotateCenter", 's', 1, 0, 0, 0, 'F', ""},
    {"rotateMode", 'c', 0, 5, 0, 0, 'F', ""},
    {"cafSelMode12", 'c', 1, 3, 0, 0, 'F', ""},
    {"toComputeBvhInBackground", 's', 1, 0, 0, 0, 'F', "a"},
    {"isHighLight", 's', 1, 0, 0, 0, 'F', ""},
    {"isDynHighlightPopup", 's', 0, 0, 0, 0, 'F', ""},
    {"isDynHighlightPartName", 's', 0, 0, 0, 0, 'F', ""},
    {"dynHighlightMode", 'c', 1, 2, 0, 0, 'F', ""},
    {"selHighlightMode", 'c', 1, 2, 0, 0, 'F', ""},
    {"animDelay1", 'c', 2, 6, 0, 0, 'F', ""},
    {"groupPerf", 'g', 0, 0, 0, 0, 'F', ""},
    {"toShowOsdPerf", 's', 0, 0, 0, 0, 'F', ""},
    {"osdPerfFps", 's', 1, 0, 0, 0, 'F', ""},
    {"osdPerfCpu", 's', 1, 0, 0, 0, 'F', ""},
    {"osdPerfLayers", 's', 0, 0, 0, 0, 'F', ""},
    {"osdPerfStructs", 's', 0, 0, 0, 0, 'F', ""},
    {"osdPerfGroups", 's', 0, 0, 0, 0, 'F', ""},
    {"osdPerfArrays", 's', 0, 0, 0, 0, 'F', ""},
    {"osdPerfTris", 's', 0, 0, 0, 0, 'F', ""},
    {"osdPerfPnts", 's', 0, 0, 0, 0, 'F', ""},
    {"osdPerfMem", 's', 0, 0, 0, 0, 'F', ""},
    {"osdPerfFrameTime", 's', 0, 0, 0, 0, 'F', ""},
    {"osdPerfFrameTimeMax", 's', 0, 0, 0, 0, 'F', ""},
    {"osdPerfFrameTimeChart", 's', 0, 0, 0, 0, 'F', ""},
    {"osdPerfFrameTimeChartMaxDur", 'r', 20, 0, 0, 150, 'F', ""},
    {"groupAdvanced", 'g', 0, 0, 0, 0, 'F', ""},
    {"isVerboseOutput", 's', 0, 0, 0, 0, 'F', ""},
    {"toUseFfp", 's', 0, 0, 0, 0, 'F', "a"},
    {"toDebugGl", 's', 0, 0, 0, 0, 'F', "a"},
    {"toDebugGlsl", 's', 0, 0, 0, 0, 'F', "a"},
    {"glslDumpLevel", 'c', 0, 3, 0, 0, 'F', "a"},
    {"isContinuousRedraw", 's', 0, 0, 0, 0, 'F', "a"},
    {"isRootMounted", 's', 0, 0, 0, 0, 'F', ""},
    {"groupAdvanced2", 'g', 0, 0, 0, 0, 'F', "a"},
    {"isDynHighlightTrace", 's', 0, 0, 0, 0, 'F', "a"},
    {"toEnableDebugDrawerDynamics", 's', 0, 0, 0, 0, 'F', "a"},
  };
}

TEST_F(OptionListModelGeneralTest, RowsOverAnEmptySettingsFile)
{
  openSettings(QByteArray());
  std::unique_ptr<OptionListModelGeneral> aPage = makePage();
  // 60 rows: no Updates group without an update check
  OptionTest::checkRows(*aPage, *this, THE_ROWS);
  EXPECT_EQ(aPage->getOptionValue("langEnum"), QVariant(0)) << "English, the language in use";
  EXPECT_FALSE(aPage->getOptionValue("3dMouse.IsNoRotate").isValid());
  EXPECT_FALSE(aPage->findOptionIndex("autoUpdate").isValid());

  // texts are translated on every read, in the page's own context
  OptionTest::ContextTranslator aTranslator;
  QCoreApplication::installTranslator(&aTranslator);
  const QModelIndex aBackground = aPage->findOptionIndex("backgroundMode");
  EXPECT_EQ(aPage->data(aBackground, OptionListModel::NameRole).toString(),
            "OptionListModelGeneral|Viewer background");
  EXPECT_EQ(aPage->data(aBackground, OptionListModel::ValuesListRole).toStringList().value(2),
            "OptionListModelGeneral|SkyBox");
  QCoreApplication::removeTranslator(&aTranslator);
}

TEST_F(OptionListModelGeneralTest, RowsThatFollowHighlighting)
{
  openSettings("[General]\nisHighLight=false\nlangEnum=7\n");
  std::unique_ptr<OptionListModelGeneral> aPage = makePage();
  const char* THE_FOLLOWERS[] = {"isDynHighlightPopup", "isDynHighlightPartName", "dynHighlightMode",
                                 "isDynHighlightTrace"};
  auto enabledCount = [&] {
    int aCount = 0;
    for (const char* anId : THE_FOLLOWERS)
    {
      aCount += aPage->data(aPage->findOptionIndex(anId), OptionListModel::EnabledRole).toBool() ? 1 : 0;
    }
    return aCount;
  };
  EXPECT_EQ(enabledCount(), 0);
  EXPECT_TRUE(aPage->data(aPage->findOptionIndex("selHighlightMode"), OptionListModel::EnabledRole).toBool());

  QStringList anOrder;
  QObject::connect(aPage.get(), &OptionListModel::optionChanged, [&](QString theId, QVariant) { anOrder << theId; });
  QObject::connect(aPage.get(), &QAbstractItemModel::dataChanged,
                   [&](const QModelIndex& theIndex, const QModelIndex&, const QVector<int>& theRoles) {
                     if (theRoles == QVector<int>{OptionListModel::EnabledRole})
                     {
                       anOrder << aPage->data(theIndex, OptionListModel::IDRole).toString();
                     }
                   });
  EXPECT_TRUE(aPage->setOptionValue(QString("isHighLight"), true));
  EXPECT_EQ(enabledCount(), 4);
  ASSERT_EQ(anOrder.size(), 5);
  EXPECT_EQ(anOrder.first(), "isHighLight") << "the new value is announced before the rows follow";
  EXPECT_TRUE(aPage->setOptionValue(QString("isHighLight"), false));
  EXPECT_EQ(enabledCount(), 0);

  // the language row shows the language in use and is never restored
  EXPECT_EQ(aPage->getOptionValue("langEnum"), QVariant(0));
  EXPECT_EQ(aPage->getOptionDefaultValue("langEnum"), QVariant(-1));
}

TEST_F(OptionListModelGeneralTest, EnvironmentMaps)
{
  openSettings(QByteArray());
  const QString aUserFolder = StorageData::ResourcesStorage() + "/envmaps";
  // the user's folder is the program's own; this test's files are removed again
  QDir().mkpath(aUserFolder);
  const QStringList THE_USER_FILES = {"studio_cube.jpg", "kiara_2k_sphere.jpg", "_cube.png", "_sphere.jpg",
                                      "noext", "dome_sphere.hdr", "Zz_bright.PNG"};
  const FilesRemovedAtEnd aCleanup{aUserFolder + "/", THE_USER_FILES};

  {
    std::unique_ptr<OptionListModelGeneral> aPage = makePage();
    const QStringList THE_BUILT_IN = {"White room 2k.png", "Kiara 2k.jpg", "Lakeside 4k.jpg", "Qwantani 2k.jpg",
                                      "Table mountain 2k.jpg"};
    const QStringList aLabels =
      aPage->data(aPage->findOptionIndex("environmentMap"), OptionListModel::ValuesListRole).toStringList();
    ASSERT_GE(aLabels.size(), THE_BUILT_IN.size());
    EXPECT_EQ(aLabels.mid(0, THE_BUILT_IN.size()), THE_BUILT_IN);
    EXPECT_EQ(aPage->envMapPath(0), TCollection_AsciiString(":/envmaps/white_room_2k_cube.png"));
    EXPECT_TRUE(aPage->envMapPath(-1).IsEmpty());
    EXPECT_TRUE(aPage->envMapPath(aPage->EnvMaps().Length()).IsEmpty());
  }

  for (const QString& aFile : THE_USER_FILES)
  {
    QFile aWriter(aUserFolder + "/" + aFile);
    ASSERT_TRUE(aWriter.open(QIODevice::WriteOnly));
    aWriter.write("x");
  }
  std::unique_ptr<OptionListModelGeneral> aPage = makePage();
  QStringList anEntries;
  for (int anIndex = 0; anIndex < aPage->EnvMaps().Length(); ++anIndex)
  {
    anEntries << aPage->EnvMaps().Value(anIndex).ToCString();
  }
  const QString anOwn = StorageData::ResourcesStorage() + "/envmaps/";
  struct Case
  {
    const char* Entry;
    QString Path; // empty: the entry is not listed
  };
  const Case THE_CASES[] = {
    {"studio.jpg", anOwn + "studio_cube.jpg"},
    {"dome.hdr", anOwn + "dome_sphere.hdr"},
    {"Zz_bright.png", "Zz_bright.png"}, // listed with its extension in lower case; no such file
    {".png", QString()},
    {".jpg", QString()},
    {"noext.", QString()},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Entry);
    const int anIndex = anEntries.indexOf(aCase.Entry);
    if (aCase.Path.isEmpty())
    {
      EXPECT_EQ(anIndex, -1);
      continue;
    }
    ASSERT_GE(anIndex, 5) << "user maps follow the built-in ones";
    EXPECT_EQ(QString(aPage->envMapPath(anIndex).ToCString()), aCase.Path);
  }
  EXPECT_EQ(anEntries.count("kiara_2k.jpg"), 1) << "a user map of a built-in base name adds nothing";
  EXPECT_EQ(QString(aPage->envMapPath(anEntries.indexOf("kiara_2k.jpg")).ToCString()), ":/envmaps/kiara_2k_cube.jpg");
  EXPECT_EQ(aPage->data(aPage->findOptionIndex("environmentMap"), OptionListModel::ValuesListRole).toStringList().value(
              anEntries.indexOf("studio.jpg")),
            "Studio.jpg");
}

TEST_F(OptionListModelGeneralTest, TenThousandUserMaps)
{
  openSettings(QByteArray());
  // the user's folder is the program's own; this test's files are removed again
  const QString anOwn = StorageData::ResourcesStorage() + "/envmaps/";
  QDir().mkpath(anOwn);
  QStringList aNames;
  for (int anIndex = 0; anIndex < 10000; ++anIndex)
  {
    aNames << QString("zz_many_%1_cube.png").arg(anIndex, 5, 10, QChar('0'));
    QFile aFile(anOwn + aNames.last());
    ASSERT_TRUE(aFile.open(QIODevice::WriteOnly));
  }
  const FilesRemovedAtEnd aCleanup{anOwn, aNames};
  std::unique_ptr<OptionListModelGeneral> aPage = makePage();
  EXPECT_GE(aPage->EnvMaps().Length(), 5 + 10000);
  const QStringList aLabels =
    aPage->data(aPage->findOptionIndex("environmentMap"), OptionListModel::ValuesListRole).toStringList();
  EXPECT_EQ(aLabels.size(), aPage->EnvMaps().Length());
  EXPECT_TRUE(aLabels.contains("Zz many 09999.png"));
}

TEST_F(OptionListModelGeneralTest, LanguageRowOffersTheControllersLanguages)
{
  openSettings("[General]\nlangEnum=7\n");
  LangController aLanguages(mySettings.get());
  std::unique_ptr<OptionListModelGeneral> aPage =
    watched(new OptionListModelGeneral(mySettings.get(), nullptr, &aLanguages));
  const QModelIndex aRow = aPage->findOptionIndex("langEnum");
  EXPECT_EQ(aPage->data(aRow, OptionListModel::ValuesListRole).toStringList(), aLanguages.getLanguages());
  EXPECT_EQ(aPage->getOptionValue("langEnum"), QVariant(aLanguages.CurrentLanguage()));
  EXPECT_EQ(aPage->getOptionDefaultValue("langEnum"), QVariant(-1));
  aPage->restoreSettings();
  EXPECT_EQ(aPage->getOptionValue("langEnum"), QVariant(aLanguages.CurrentLanguage())) << "never restored";
}
