// Models opened in the program's own window, through the menu's road and
// dropped on it: what the window draws and lists against the same file read
// without a window.
#include "GuiWindow.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <map>

namespace
{
  struct FileCase
  {
    const char* Name;     //!< baseline name
    const char* Path;     //!< below the samples
    int NbTriangles;      //!< from the samples' manifest; -1: as read without a window
  };

  // Manifest counts: polygons split into fans (house: 5 quads, 2 pentagons;
  // shelf: 32 triangles, 6 quads, 12 pentagons).
  const FileCase THE_FILES[] = {
    {"cube", "stl/20mm-xyz-cube.stl", 260},
    {"multibody", "stl/multibody.stl", 32},
    {"fuze", "obj/fuze/fuze.obj", 1000},
    {"shelf", "ply/platonic_shelf_big_endian.ply", 80},
    {"house", "off/house.off", 16},
    {"truck", "gltf/CesiumMilkTruck.glb", -1},
    {"wuson", "vrml/Wuson.wrl", -1},
    {"box3mf", "3mf/box.3mf", 12},
    {"insulated", "msh/insulated_v22.msh", -1},
    {"offfolder", "off", -1},
    // last: after it is shown, the next file opened makes the process grow until the system kills it
    {"engine", "gltf/2CylinderEngine.glb", -1},
  };

  //! What the same file gives read by the item without a window.
  struct Headless
  {
    QStringList Leaves;
    uint64_t NbTriangles = 0;
  };

  //! The same file read by the item without a window, in a process of its own on the offscreen platform.
  //! The process starts when the read is made and is waited for by result(), so that it reads while the
  //! window opens the file; a file read before gives its result at once.
  class HeadlessRead
  {
  public:
    explicit HeadlessRead(const QString& thePath)
    : myPath(thePath)
    {
      if (THE_READS.count(thePath) != 0)
      {
        return;
      }
      QProcessEnvironment anEnv = QProcessEnvironment::systemEnvironment();
      anEnv.insert("QT_QPA_PLATFORM", "offscreen");
      myChild.setProcessEnvironment(anEnv);
      myChild.start(QCoreApplication::applicationFilePath(), {"--headless", thePath});
    }

    ~HeadlessRead()
    {
      if (myChild.state() != QProcess::NotRunning)
      {
        myChild.kill();
        myChild.waitForFinished();
      }
    }

    const Headless& result()
    {
      auto anIter = THE_READS.find(myPath);
      if (anIter != THE_READS.end())
      {
        return anIter->second;
      }
      Headless aRead;
      myChild.waitForFinished(300000);
      for (const QString& aLine : QString::fromUtf8(myChild.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
      {
        if (aLine.startsWith("LEAF "))
          aRead.Leaves.append(aLine.mid(5));
        else if (aLine.startsWith("TRIANGLES "))
          aRead.NbTriangles = aLine.mid(10).toULongLong();
      }
      return THE_READS.emplace(myPath, aRead).first->second;
    }

  private:
    static std::map<QString, Headless> THE_READS;
    QString myPath;
    QProcess myChild;
  };
  std::map<QString, Headless> HeadlessRead::THE_READS;

  enum class Road
  {
    Menu,
    Drop
  };

  class GuiFilesTest : public ::testing::TestWithParam<std::tuple<FileCase, Road>>
  {
  public:
    static void SetUpTestSuite()
    {
      THE_WINDOW.reset(new GuiWindow::Window());
      if (THE_WINDOW->IsValid())
      {
        THE_EMPTY_VIEW = THE_WINDOW->settle();
      }
    }
    static void TearDownTestSuite() { THE_WINDOW.reset(); }

  protected:
    static std::unique_ptr<GuiWindow::Window> THE_WINDOW;
    static QImage THE_EMPTY_VIEW;
  };
  std::unique_ptr<GuiWindow::Window> GuiFilesTest::THE_WINDOW;
  QImage GuiFilesTest::THE_EMPTY_VIEW;

  //! Property values of the file-properties model.
  QStringList propertyValues(FilePropertiesModel& theModel)
  {
    QStringList aValues;
    for (int aRow = 0; aRow < theModel.rowCount(); ++aRow)
    {
      aValues.append(theModel.data(theModel.index(aRow, 0), FilePropertiesModel::ValueRole).toString());
    }
    return aValues;
  }
} // namespace

TEST_P(GuiFilesTest, ModelIsShownAndListed)
{
  const FileCase& aCase = std::get<0>(GetParam());
  const Road aRoad = std::get<1>(GetParam());
  ASSERT_TRUE(THE_WINDOW->IsValid()) << "the window did not show";
  const QString aPath = QString(ZELVORA_SAMPLES) + "/" + aCase.Path;
  const bool isFolder = QFileInfo(aPath).isDir();
  // read without a window meanwhile, for the comparison at the end
  HeadlessRead aHeadlessRead(aPath);

  // another model first, so that each road has to replace what is shown
  ASSERT_TRUE(THE_WINDOW->openFile(QString(ZELVORA_SAMPLES) + "/off/Cube.off"));
  THE_WINDOW->settle();
  ASSERT_TRUE(aRoad == Road::Menu ? THE_WINDOW->openFile(aPath) : THE_WINDOW->dropFiles({aPath}));
  GuiWindow::Window& aWin = *THE_WINDOW;
  aWin.settle();
  // fitted as the user would, so that the picture does not hang on where the camera was
  aWin.key(Qt::Key_F);
  const QImage aView = aWin.settle();

  // drawn, in the window and on the X server
  const int aMinPixels = aView.width() * aView.height() / 200;
  EXPECT_GT(GuiWindow::countDiffering(aView, THE_EMPTY_VIEW), aMinPixels) << "the view looks empty";
  QTemporaryDir aTmp;
  const QImage aDump = aWin.dumpView(aTmp.path());
  ASSERT_FALSE(aDump.isNull()) << "xwd or convert failed";
  EXPECT_GT(GuiWindow::countDiffering(aDump.convertToFormat(QImage::Format_RGB32), THE_EMPTY_VIEW), aMinPixels)
    << "the X server shows an empty view";

  // within tolerance of the baseline, judged by ImageMagick
  const QString aShot = aTmp.path() + "/" + aCase.Name + ".png";
  ASSERT_TRUE(aView.save(aShot));
  const QString aBaseline = QString(ZELVORA_GUI_BASELINES) + "/" + aCase.Name + ".png";
  // the menu's road writes it (the two roads may run at once and are held to the same picture)
  if (qEnvironmentVariableIsSet("ZELVORA_UPDATE_GUI_BASELINES") && aRoad == Road::Menu)
  {
    QFile::remove(aBaseline);
    ASSERT_TRUE(QFile::copy(aShot, aBaseline));
  }
  const long long aNbOff = GuiWindow::judgeDiffering(aShot, aBaseline);
  ASSERT_GE(aNbOff, 0) << "compare could not read " << aBaseline.toStdString();
  EXPECT_LE(aNbOff, (long long)aView.width() * aView.height() / 50) << "off the baseline " << aCase.Name;

  // the tree and the triangles of the same file read without a window
  const Headless& aHeadless = aHeadlessRead.result();
  ASSERT_FALSE(aHeadless.Leaves.isEmpty()) << "read without a window, nothing came";
  EXPECT_EQ(aWin.leaves(), aHeadless.Leaves);
  const uint64_t aNbTriangles = GuiWindow::countTriangles(*aWin.Item);
  EXPECT_EQ(aNbTriangles, aCase.NbTriangles >= 0 ? uint64_t(aCase.NbTriangles) : aHeadless.NbTriangles);
  EXPECT_GT(aNbTriangles, 0u);

  // named by the item and the file properties
  const QString anOpened = aWin.Item->openedFile();
  if (isFolder)
  {
    EXPECT_TRUE(anOpened.startsWith(aPath)) << anOpened.toStdString();
  }
  else
  {
    EXPECT_EQ(QFileInfo(anOpened).canonicalFilePath(), QFileInfo(aPath).canonicalFilePath());
    const QString aName = QFileInfo(aPath).fileName();
    const QStringList aValues = propertyValues(aWin.Properties());
    EXPECT_TRUE(std::any_of(aValues.cbegin(), aValues.cend(), [&](const QString& theValue) {
      return theValue.contains(aName);
    })) << aValues.join(" | ").toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, GuiFilesTest,
                         ::testing::Combine(::testing::ValuesIn(THE_FILES), ::testing::Values(Road::Menu, Road::Drop)),
                         [](const ::testing::TestParamInfo<std::tuple<FileCase, Road>>& theInfo) {
                           return std::string(std::get<0>(theInfo.param).Name)
                                + (std::get<1>(theInfo.param) == Road::Menu ? "_menu" : "_drop");
                         });

//! With "--headless FILE": reads FILE through the item without a window and
//! prints the tree's leaf rows and the triangles shown; else the tests.
int main(int theArgc, char** theArgv)
{
  if (theArgc == 3 && std::string(theArgv[1]) == "--headless")
  {
    ZelvoraLoaded::LoadedItem anItem;
    if (!anItem.IsViewReady || !anItem.Import(QString::fromLocal8Bit(theArgv[2])))
    {
      return 1;
    }
    anItem.Frame();
    for (const QString& aLeaf : anItem.Take().Leaves)
    {
      std::printf("LEAF %s\n", aLeaf.toUtf8().constData());
    }
    std::printf("TRIANGLES %llu\n", (unsigned long long)GuiWindow::countTriangles(*anItem.Zel));
    return 0;
  }
  ::testing::InitGoogleTest(&theArgc, theArgv);
  return RUN_ALL_TESTS();
}
