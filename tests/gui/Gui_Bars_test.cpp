// The bars over the view of the program's own window, driven by clicks and
// keys on a STEP assembly: a clipping mode cuts the model and caps the cut,
// the slider moves the cut, off brings the model back and capping off shows
// no cap; a bar that opens moves the view cube; the view settings bar's
// perspective switch changes the picture and Escape ends the walk; the menu's
// screenshot, log, statistics and camera path reach their files and the
// window; the panel host shows the panel of the active tool and drives the
// tool the panel is; the angle and radius panels measure faces and edges
// clicked in the view.
#include "GuiTestTool.h"
#include "GuiWindow.h"

#include <cmath>

#include <ActionAdvancedSection.h>
#include <ActionDimensionAngle.h>
#include <ActionDimensionRadius.h>
#include <ActionMaterialEditor.h>
#include <ActionMeshDecimation.h>
#include <ActionObjectDynamics.h>
#include <ActionObjectTags.h>
#include <ClippingConfig.h>
#include <CmdMeshModification.h>
#include <VelkAnimation.h>

#include <V3d_View.hxx>

#include <BRepAdaptor_Surface.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Tavrix_Dimension.h>
#include <Tavrix_DimensionLabel.h>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFDimTolObjects_DimensionObject.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <TDF_Tool.hxx>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <map>

#include <gtest/gtest.h>

namespace
{
  using GuiWindow::collectItems;
  using GuiWindow::keepPicture;

  QPointF centreOf(const QQuickItem* theItem)
  {
    return theItem->mapToScene(QPointF(theItem->width() / 2, theItem->height() / 2));
  }

  //! What capping changes in a picture: the pixels where theCapped and theOpen differ, and how many of these are
  //! of the cut parts' colours in theCapped. The caps take the material of the part they close (the option
  //! "isCappingGlobalMaterial" is off), and every part of the assembly is red or orange: warm, red well above blue.
  struct CapPixels
  {
    int NbChanged = 0;
    int NbWarmCapped = 0;
  };

  CapPixels capPixels(const QImage& theCapped, const QImage& theOpen)
  {
    const QImage aCapped = theCapped.convertToFormat(QImage::Format_RGB32);
    const QImage anOpen = theOpen.convertToFormat(QImage::Format_RGB32);
    CapPixels aPixels;
    for (int aY = 0; aY < aCapped.height() && aY < anOpen.height(); ++aY)
      for (int aX = 0; aX < aCapped.width() && aX < anOpen.width(); ++aX)
      {
        const QRgb aCap = aCapped.pixel(aX, aY), anOpenPixel = anOpen.pixel(aX, aY);
        if (std::abs(qRed(aCap) - qRed(anOpenPixel)) + std::abs(qGreen(aCap) - qGreen(anOpenPixel))
              + std::abs(qBlue(aCap) - qBlue(anOpenPixel))
            <= 24)
          continue;
        ++aPixels.NbChanged;
        aPixels.NbWarmCapped += qRed(aCap) > qBlue(aCap) + 50 ? 1 : 0;
      }
    return aPixels;
  }

  class GuiBarsTest : public ::testing::Test
  {
  public:
    static void SetUpTestSuite()
    {
      THE_WINDOW.reset(new GuiWindow::Window(true));
      if (THE_WINDOW->IsValid())
      {
        THE_WINDOW->settle();
        THE_IS_READ = THE_WINDOW->openFile(QString(ZELVORA_SAMPLES) + "/step/dm1-id-214.stp");
      }
    }
    static void TearDownTestSuite() { THE_WINDOW.reset(); }

  protected:
    void SetUp() override
    {
      ASSERT_TRUE(THE_WINDOW->IsValid()) << "the window did not show";
      ASSERT_TRUE(THE_IS_READ);
      THE_WINDOW->Item->zelRunCommand(Zelvora::CmdId_CmdViewCameraAction_AxoRightProj);
      THE_WINDOW->Item->zelRunCommand(Zelvora::CmdId_CmdViewCameraAction_FitAll);
      settled();
    }

    //! The view once the camera has stopped, the pointer out of the way.
    static QImage settled()
    {
      THE_WINDOW->mouse(QEvent::MouseMove, THE_WINDOW->inView(0.5, 0.99), Qt::NoButton, Qt::NoButton);
      return THE_WINDOW->settle();
    }

    static QQuickItem* item(const QString& theName)
    {
      return GuiWindow::Window::findItem(THE_WINDOW->Root->contentItem(), theName);
    }

    //! theText typed key by key into the focused item.
    static void typeText(const char* theText)
    {
      for (const char* aChar = theText; *aChar != '\0'; ++aChar)
        QTest::keyClick(THE_WINDOW->Root, *aChar);
      THE_WINDOW->waitFrames(2, 2000);
    }

    //! A click at the middle of the item named theName; false when there is none to click.
    static bool clickItem(const QString& theName)
    {
      QQuickItem* anItem = item(theName);
      if (anItem == nullptr || !anItem->isVisible() || !anItem->isEnabled())
        return false;
      THE_WINDOW->click(centreOf(anItem));
      THE_WINDOW->waitFrames(2, 2000);
      return true;
    }


    //! The row of theMenu named theRow, or opening the sub-menu named theRow; null when none.
    static QQuickItem* menuRow(QObject* theMenu, const QString& theRow)
    {
      const int aNb = theMenu->property("count").toInt();
      for (int aRow = 0; aRow < aNb; ++aRow)
      {
        QQuickItem* anItem = nullptr;
        QMetaObject::invokeMethod(theMenu, "itemAt", Q_RETURN_ARG(QQuickItem*, anItem), Q_ARG(int, aRow));
        if (anItem == nullptr)
          continue;
        const QObject* aSub = anItem->property("subMenu").value<QObject*>();
        const QObject* anAction = anItem->property("action").value<QObject*>();
        if (anItem->objectName() == theRow || (aSub != nullptr && aSub->objectName() == theRow)
            || (anAction != nullptr && anAction->objectName() == theRow))
          return anItem;
      }
      return nullptr;
    }

    //! The menu bar's menu of theTitle opened by a click, then the rows of thePath clicked one after the
    //! other (a sub-menu's row opens it); false when one was not there.
    static ::testing::AssertionResult chooseInMenu(const QString& theTitle, const QStringList& thePath)
    {
      QQuickItem* anEntry = THE_WINDOW->menuBarEntry(theTitle);
      if (anEntry == nullptr)
        return ::testing::AssertionFailure() << "no menu " << theTitle.toStdString();
      QObject* aMenu = anEntry->property("menu").value<QObject*>();
      THE_WINDOW->click(centreOf(anEntry));
      // a menu bar whose entry is still the current one from an earlier choice takes the first click for it
      if (aMenu != nullptr && !THE_WINDOW->waitOpened(aMenu, true, 1000))
        THE_WINDOW->click(centreOf(anEntry));
      if (aMenu == nullptr || !THE_WINDOW->waitOpened(aMenu, true))
        return ::testing::AssertionFailure() << "the menu " << theTitle.toStdString() << " did not open";
      for (const QString& aName : thePath)
      {
        QQuickItem* aRow = menuRow(aMenu, aName);
        if (aRow == nullptr)
          return ::testing::AssertionFailure() << "no row " << aName.toStdString();
        QObject* aSub = aRow->property("subMenu").value<QObject*>();
        THE_WINDOW->click(centreOf(aRow));
        if (aSub != nullptr)
        {
          if (!THE_WINDOW->waitOpened(aSub, true))
            return ::testing::AssertionFailure() << "the menu " << aName.toStdString() << " did not open";
          aMenu = aSub;
        }
      }
      if (!THE_WINDOW->waitOpened(aMenu, false))
        return ::testing::AssertionFailure() << "the menu stays open";
      return ::testing::AssertionSuccess();
    }

    //! The file dialog that shows; null when none showed within a while.
    static QFileDialog* fileDialog()
    {
      QElapsedTimer aTimer;
      aTimer.start();
      while (aTimer.elapsed() < 20000)
      {
        for (QWidget* aWidget : QApplication::topLevelWidgets())
          if (QFileDialog* aDialog = qobject_cast<QFileDialog*>(aWidget))
            if (aDialog->isVisible())
            {
              THE_WINDOW->waitFrames(3, 1000);
              QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
              return aDialog;
            }
        THE_WINDOW->waitFrames(1, 100);
      }
      return nullptr;
    }

    //! thePath typed into the dialog's name field and the dialog accepted, as a user does.
    static bool typeIntoDialog(QFileDialog* theDialog, const QString& thePath)
    {
      QLineEdit* aName = theDialog->findChild<QLineEdit*>("fileNameEdit");
      if (aName == nullptr)
        return false;
      aName->setText(thePath);
      static_cast<QDialog*>(theDialog)->accept();
      THE_WINDOW->waitFrames(3, 2000);
      return true;
    }

    //! Waits until theFile exists and is no longer growing, false after theLimitMs.
    static bool waitFile(const QString& theFile, int theLimitMs = 20000)
    {
      QElapsedTimer aTimer;
      aTimer.start();
      qint64 aLast = -1;
      while (aTimer.elapsed() < theLimitMs)
      {
        const qint64 aSize = QFileInfo(theFile).exists() ? QFileInfo(theFile).size() : -1;
        if (aSize > 0 && aSize == aLast)
          return true;
        aLast = aSize;
        THE_WINDOW->waitFrames(1, 200);
      }
      return false;
    }

    //! The part of the view left of the right dock (the bars and panels over the view's right edge).
    static QRect openViewRect()
    {
      QRect aRect = THE_WINDOW->openViewRect().translated(-THE_WINDOW->viewRect().topLeft());
      const QQuickItem* aDock = item("rightDock");
      if (aDock != nullptr && aDock->width() > 0)
        aRect.setRight(qRound(aDock->mapToScene(QPointF(0, 0)).x()) - THE_WINDOW->viewRect().left() - 1);
      return aRect;
    }

    static std::unique_ptr<GuiWindow::Window> THE_WINDOW;
    static bool THE_IS_READ;
  };

  std::unique_ptr<GuiWindow::Window> GuiBarsTest::THE_WINDOW;
  bool GuiBarsTest::THE_IS_READ = false;

  //! A clipping mode and the direction that faces its cut towards the axonometric camera.
  struct ClipCase
  {
    const char* Mode;
    bool IsFlipped;
  };

  // The axonometric camera looks from +X, -Y, +Z: the normals -X, +Y and -Z keep the parts whose cut faces it
  // (the flipped direction); the box not flipped keeps its inside, whose near faces are cut.
  const ClipCase THE_CLIP_CASES[] = {
    {"DX", true}, {"DY", true}, {"DZ", true}, {"DXDY", true}, {"DXDYDZ", true}, {"BOX", false},
  };

  //! A row per clipping mode, each in a process of its own.
  class GuiBarsClipTest : public GuiBarsTest, public ::testing::WithParamInterface<const char*>
  {
  };
} // namespace

// A mode chosen by a click in the clipping bar cuts the model: the picture loses part of it and shows the brass
// cap where the section is; capping switched off by its click leaves the cut open (no brass); Off brings the
// whole model back.
TEST_P(GuiBarsClipTest, ModeCutsTheModelWithACap)
{
  const ClipCase* aCase = nullptr;
  for (const ClipCase& aRow : THE_CLIP_CASES)
    if (QString(aRow.Mode) == GetParam())
      aCase = &aRow;
  ASSERT_NE(nullptr, aCase) << GetParam() << " is not in the table";
  GuiWindow::Window& aWin = *THE_WINDOW;
  ASSERT_TRUE(clickItem("toolClipping")) << "the tool bar opens the clipping bar";
  ASSERT_TRUE(item("clippingBar")->isVisible());
  // the view the bars leave open: the bars themselves change with the choices
  const QRect anOpenView = openViewRect();
  const QImage aWhole = settled().copy(anOpenView);

  ASSERT_TRUE(clickItem(QString("clipMode_") + aCase->Mode));
  if (aCase->IsFlipped)
  {
    ASSERT_TRUE(clickItem("clipFlip"));
  }
  EXPECT_GT(aWin.Item->ClippingConfiguration()->NbPlanes(), 0);
  const QImage aCut = settled().copy(anOpenView);
  keepPicture(aWin.Root->grabWindow(), QString("clipping_%1_capped").arg(aCase->Mode));
  const int aNbPixels = aWhole.width() * aWhole.height();
  EXPECT_GT(GuiWindow::countDiffering(aWhole, aCut), aNbPixels / 200) << "the cut changes nothing";

  ASSERT_TRUE(clickItem("clipCapping"));
  EXPECT_FALSE(aWin.VisOptions()->getOptionValue("isCappingOn").toBool());
  const QImage anOpen = settled().copy(anOpenView);
  keepPicture(aWin.Root->grabWindow(), QString("clipping_%1_open").arg(aCase->Mode));
  // the caps close the sections: where capping off changes the picture, the capped one showed the part's colour
  const CapPixels aCaps = capPixels(aCut, anOpen);
  EXPECT_GT(aCaps.NbChanged, 300) << "capping off changes nothing: no cap where the section is";
  EXPECT_GT(aCaps.NbWarmCapped, aCaps.NbChanged * 3 / 5) << "what capping off takes away is not the part's colour";
  ASSERT_TRUE(clickItem("clipCapping"));
  EXPECT_TRUE(aWin.VisOptions()->getOptionValue("isCappingOn").toBool());

  ASSERT_TRUE(clickItem("clipMode_OFF"));
  EXPECT_EQ(0, aWin.Item->ClippingConfiguration()->NbPlanes());
  const QImage anOff = settled().copy(anOpenView);
  EXPECT_LE(GuiWindow::countDiffering(aWhole, anOff), aNbPixels / 2000) << "Off leaves a cut";
  keepPicture(anOff, QString("clipping_%1_off").arg(aCase->Mode));
}

INSTANTIATE_TEST_SUITE_P(Modes, GuiBarsClipTest, ::testing::Values("DX", "DY", "DZ", "DXDY", "DXDYDZ", "BOX"),
                         [](const ::testing::TestParamInfo<const char*>& theInfo) { return std::string(theInfo.param); });

// The slider dragged by the mouse moves the plane: the cut moves with it, and each position shows its own picture.
TEST_F(GuiBarsTest, SliderMovesTheCut)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  ASSERT_TRUE(clickItem("toolClipping"));
  ASSERT_TRUE(clickItem("clipMode_DZ"));
  ASSERT_TRUE(clickItem("clipFlip"));
  const QRect anOpenView = openViewRect();
  const QImage aMiddle = settled().copy(anOpenView);
  QQuickItem* aSlider = item("clipPosition");
  ASSERT_NE(nullptr, aSlider);
  EXPECT_NEAR(0.0, aSlider->property("value").toDouble(), 0.5);
  const double aPlaneBefore = aWin.Item->ClippingConfiguration()->Position();

  // the handle from the middle down by a quarter of the groove: a vertical slider's bottom is its minimum
  const QPointF aFrom = centreOf(aSlider);
  aWin.drag(aFrom, aFrom + QPointF(0.0, aSlider->height() / 4.0), Qt::LeftButton);
  const double aValue = aSlider->property("value").toDouble();
  EXPECT_LT(aValue, -10.0) << "the drag did not move the handle";
  EXPECT_NEAR(aValue / 100.0, aWin.Item->ClippingConfiguration()->Position(), 0.011);
  EXPECT_NE(aPlaneBefore, aWin.Item->ClippingConfiguration()->Position());
  const QImage aLower = settled().copy(anOpenView);
  keepPicture(aWin.Root->grabWindow(), "clipping_slider_moved");
  EXPECT_GT(GuiWindow::countDiffering(aMiddle, aLower), aMiddle.width() * aMiddle.height() / 500)
    << "the cut did not move";
  ASSERT_TRUE(clickItem("clipMode_OFF"));
}

// Every bar that opens over the right edge reports its width: the view cube in the lower right corner moves
// left by it, out from under the bar.
TEST_F(GuiBarsTest, OpenBarsMoveTheViewCube)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  {
    // the model small in the middle, so that the corner holds the cube over the background alone
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    aWin.Item->View()->Camera()->SetScale(aWin.Item->View()->Camera()->Scale() * 8.0);
    aWin.Item->invalidateView();
  }
  const QImage aBefore = settled();
  EXPECT_EQ(0, aWin.Item->RightToolbarShift());
  ASSERT_TRUE(clickItem("toolClipping"));
  const QImage aClipping = settled();
  QQuickItem* aBar = item("clippingBar");
  ASSERT_NE(nullptr, aBar);
  EXPECT_EQ(qRound(aBar->width()), aWin.Item->RightToolbarShift());
  ASSERT_TRUE(chooseInMenu("View", {"menuPmiBar"}));
  const QImage aBoth = settled();
  keepPicture(aWin.Root->grabWindow(), "bars_clipping_and_pmi");
  EXPECT_EQ(qRound(aBar->width() + item("pmiBar")->width()), aWin.Item->RightToolbarShift());

  // the cube's corner left of the bars: the background's gradient runs top to bottom, so the corner moved by
  // the bars' width shows the same cube where the bars left room for it
  const auto aCorner = [](const QImage& theView, int theShift) {
    const int aSize = 180;
    return theView.copy(theView.width() - theShift - aSize, theView.height() - aSize, aSize, aSize);
  };
  const int aClipShift = qRound(aBar->width());
  const int aBothShift = aWin.Item->RightToolbarShift();
  keepPicture(aCorner(aBefore, 0), "cube_corner_before");
  keepPicture(aCorner(aClipping, aClipShift), "cube_corner_clipping");
  EXPECT_LT(GuiWindow::countDiffering(aCorner(aBefore, 0), aCorner(aClipping, aClipShift), 16), 150)
    << "the cube did not move by the clipping bar's width";
  EXPECT_LT(GuiWindow::countDiffering(aCorner(aBefore, 0), aCorner(aBoth, aBothShift), 16), 150)
    << "the cube did not move by both bars' widths";
  // and the place left of the bar was empty before
  EXPECT_GT(GuiWindow::countDiffering(aCorner(aBefore, aClipShift), aCorner(aClipping, aClipShift), 16), 1000);

  ASSERT_TRUE(clickItem("toolClipping"));
  ASSERT_TRUE(chooseInMenu("View", {"menuPmiBar"}));
  EXPECT_EQ(0, aWin.Item->RightToolbarShift());
  EXPECT_LT(GuiWindow::countDiffering(aCorner(aBefore, 0), aCorner(settled(), 0), 16), 150) << "the cube is not back";
}

// The view settings bar's perspective switch, clicked, turns the projection and the picture; clicked again it
// gives the orthographic picture back.
TEST_F(GuiBarsTest, PerspectiveSwitchChangesThePicture)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  ASSERT_TRUE(chooseInMenu("View", {"menuOverflowBar"}));
  ASSERT_TRUE(item("overflowBar")->isVisible());
  const QImage anOrtho = settled();
  {
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    ASSERT_TRUE(aWin.Item->View()->Camera()->IsOrthographic());
  }
  ASSERT_TRUE(clickItem("overflowPerspective"));
  EXPECT_TRUE(aWin.VisOptions()->getOptionValue("isPerspective").toBool());
  const QImage aPerspective = settled();
  keepPicture(aWin.Root->grabWindow(), "overflow_perspective");
  {
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    EXPECT_FALSE(aWin.Item->View()->Camera()->IsOrthographic());
  }
  const QRect anOpen = openViewRect();
  EXPECT_GT(GuiWindow::countDiffering(anOrtho.copy(anOpen), aPerspective.copy(anOpen)), 500)
    << "the projection changed nothing";
  ASSERT_TRUE(clickItem("overflowPerspective"));
  EXPECT_FALSE(aWin.VisOptions()->getOptionValue("isPerspective").toBool());
  EXPECT_GT(GuiWindow::countDiffering(aPerspective.copy(anOpen), settled().copy(anOpen)), 500)
    << "the switch does not turn the perspective off";
  QMutexLocker aLock(&aWin.Item->ItemMutex());
  EXPECT_TRUE(aWin.Item->View()->Camera()->IsOrthographic());
}

// Walk chosen in the view settings bar; Escape sets the flight back, in the view, its option row and the bar.
TEST_F(GuiBarsTest, EscapeTurnsTheWalkIntoFlight)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  ASSERT_TRUE(chooseInMenu("View", {"menuOverflowBar"}));
  ASSERT_TRUE(clickItem("overflowNavigate2"));
  EXPECT_EQ(AIS_NavigationMode_FirstPersonWalk, aWin.Item->NavigationMode());
  EXPECT_EQ(2, aWin.VisOptions()->getOptionValue("navigateMode").toInt());
  aWin.key(Qt::Key_Escape);
  EXPECT_EQ(AIS_NavigationMode_FirstPersonFlight, aWin.Item->NavigationMode());
  EXPECT_EQ(1, aWin.VisOptions()->getOptionValue("navigateMode").toInt());
  EXPECT_TRUE(item("overflowNavigate1")->property("checked").toBool());
  // Escape in flight leaves it as it is
  aWin.key(Qt::Key_Escape);
  EXPECT_EQ(AIS_NavigationMode_FirstPersonFlight, aWin.Item->NavigationMode());
  ASSERT_TRUE(clickItem("overflowNavigate0"));
  EXPECT_EQ(AIS_NavigationMode_Orbit, aWin.Item->NavigationMode());
}

namespace
{
  //! A row per file the File menu writes through its dialog.
  class GuiBarsFileTest : public GuiBarsTest, public ::testing::WithParamInterface<const char*>
  {
  };
} // namespace

// File > Save screenshot and File > Save log ask a name in the file dialog and write the file: the picture of
// the view at the view's size, the log with the import's report.
TEST_P(GuiBarsFileTest, MenuWritesTheFile)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  const bool isImage = QString(GetParam()) == "screenshot";
  QTemporaryDir aDir;
  const QString aPath = aDir.path() + (isImage ? "/view.png" : "/messages.log");
  ASSERT_TRUE(chooseInMenu("File", {isImage ? "actionScreenshot" : "actionSaveLog"}));
  QFileDialog* aDialog = fileDialog();
  ASSERT_NE(nullptr, aDialog);
  EXPECT_EQ(QFileDialog::AcceptSave, aDialog->acceptMode());
  EXPECT_EQ(isImage ? 2 : 1, aDialog->nameFilters().size()) << aDialog->nameFilters().join(" | ").toStdString();
  ASSERT_TRUE(typeIntoDialog(aDialog, aPath));
  ASSERT_TRUE(waitFile(aPath)) << aPath.toStdString();
  if (isImage)
  {
    const QImage aShot(aPath);
    int aWidth = 0, aHeight = 0;
    {
      QMutexLocker aLock(&aWin.Item->ItemMutex());
      aWin.Item->View()->Window()->Size(aWidth, aHeight);
    }
    EXPECT_EQ(QSize(aWidth, aHeight), aShot.size());
    // the model is in the picture: far more than a plain background
    const QImage aSmall = aShot.scaled(64, 64);
    EXPECT_GT(GuiWindow::countDiffering(aSmall, QImage(aSmall.size(), aSmall.format())), 64);
    return;
  }
  QFile aLog(aPath);
  ASSERT_TRUE(aLog.open(QIODevice::ReadOnly));
  const QString aText = QString::fromUtf8(aLog.readAll());
  EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d ").match(aText).hasMatch()) << aText.left(200).toStdString();
  EXPECT_TRUE(aText.contains("dm1-id-214.stp")) << aText.left(400).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Menu, GuiBarsFileTest, ::testing::Values("screenshot", "log"),
                         [](const ::testing::TestParamInfo<const char*>& theInfo) { return std::string(theInfo.param); });

// View > Viewer statistics shows the counts of the scene in the window.
TEST_F(GuiBarsTest, StatisticsShowInTheWindow)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  const QImage aBefore = aWin.Root->grabWindow();
  ASSERT_TRUE(chooseInMenu("View", {"menuViewerStats"}));
  QObject* aDialog = aWin.Root->findChild<QObject*>("statisticsDialog");
  ASSERT_NE(nullptr, aDialog);
  QElapsedTimer aTimer;
  aTimer.start();
  while (!aDialog->property("opened").toBool() && aTimer.elapsed() < 10000)
    aWin.waitFrames(1, 200);
  ASSERT_TRUE(aDialog->property("opened").toBool());
  QQuickItem* aText = item("statisticsText");
  ASSERT_NE(nullptr, aText);
  EXPECT_TRUE(aText->isVisible());
  const QRegularExpressionMatch aCounts =
    QRegularExpression("\\[(\\d+) groups\\] \\[(\\d+) parts\\] \\[(\\d+) faces\\]\n\\[(\\d+) triangles\\]")
      .match(aText->property("text").toString());
  ASSERT_TRUE(aCounts.hasMatch()) << aText->property("text").toString().toStdString();
  EXPECT_EQ((long long)GuiWindow::countTriangles(*aWin.Item), aCounts.captured(4).toLongLong());
  EXPECT_GT(aCounts.captured(2).toInt(), 0);
  const QImage aShown = aWin.Root->grabWindow();
  keepPicture(aShown, "viewer_statistics");
  const QRect aRect = aText->mapRectToScene(QRectF(0, 0, aText->width(), aText->height())).toAlignedRect();
  EXPECT_GT(GuiWindow::countDiffering(aBefore.copy(aRect), aShown.copy(aRect)), aRect.width() * aRect.height() / 50)
    << "the report is not drawn";
  QMetaObject::invokeMethod(aDialog, "close");
  aWin.waitFrames(3, 2000);
}

// View > Camera path > Record, the camera turned by the mouse, Save... named in the dialog: the file holds the
// recorded keys and reads back, its last key ending at the camera the view shows; Play then replays them.
TEST_F(GuiBarsTest, RecordedCameraPathIsSavedAndReadsBack)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  ASSERT_TRUE(chooseInMenu("View", {"cameraPathMenu", "pathRecord"}));
  aWin.drag(aWin.inView(0.4, 0.5), aWin.inView(0.6, 0.45), Qt::LeftButton);
  settled();
  gp_Pnt anEye;
  {
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    anEye = aWin.Item->View()->Camera()->Eye();
  }
  QTemporaryDir aDir;
  const QString aPath = aDir.path() + "/walk.anim";
  ASSERT_TRUE(chooseInMenu("View", {"cameraPathMenu", "pathSave"}));
  QFileDialog* aDialog = fileDialog();
  ASSERT_NE(nullptr, aDialog);
  ASSERT_TRUE(typeIntoDialog(aDialog, aPath));
  ASSERT_TRUE(waitFile(aPath));
  QFile aFile(aPath);
  ASSERT_TRUE(aFile.open(QIODevice::ReadOnly));
  EXPECT_EQ(QByteArray("QRVANIM"), aFile.read(7));
  aFile.close();

  int aNbKeys = 0;
  {
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    quorvane::handle<VelkAnimation> aRead = new VelkAnimation();
    ASSERT_TRUE(aRead->Load(TCollection_AsciiString(aPath.toUtf8().constData()), aWin.Item->View()));
    aNbKeys = aRead->Children().Size();
    ASSERT_GT(aNbKeys, 0);
    const quorvane::handle<AIS_AnimationCamera> aLast =
      quorvane::handle<AIS_AnimationCamera>::DownCast(aRead->Children().Last());
    ASSERT_FALSE(aLast.IsNull());
    EXPECT_LT(aLast->CameraEnd()->Eye().Distance(anEye), 1.0e-6 * (1.0 + anEye.XYZ().Modulus()));
  }
  // the size of the keys the file says it holds: magic and one 218-byte chunk per "CAM" key
  EXPECT_EQ(7 + 218 * aNbKeys, QFileInfo(aPath).size());

  ASSERT_TRUE(chooseInMenu("View", {"cameraPathMenu", "pathPlay"}));
  QMutexLocker aLock(&aWin.Item->ItemMutex());
  ASSERT_FALSE(aWin.Item->CameraPath().IsNull());
  EXPECT_FALSE(aWin.Item->CameraPath()->IsRecording());
}

// Tools > a tool makes it the active one; the panel host shows the panel registered for it (a test panel here)
// and nothing for a tool with no panel; choosing the active tool again ends it.
TEST_F(GuiBarsTest, PanelHostShowsThePanelOfTheActiveTool)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  QTemporaryDir aDir;
  const QString aPanelFile = aDir.path() + "/TestPanel.qml";
  {
    QFile aFile(aPanelFile);
    ASSERT_TRUE(aFile.open(QIODevice::WriteOnly));
    aFile.write("import QtQuick 2.15\nRectangle { objectName: \"testPanel\"; implicitWidth: 150; color: \"#ff00ff\" }\n");
  }
  QQuickItem* aHost = item("panelHost");
  ASSERT_NE(nullptr, aHost);
  QMetaObject::invokeMethod(aHost, "registerPanel", Q_ARG(QVariant, int(Zelvora::ActiveAction_MeasureAngle)),
                            Q_ARG(QVariant, QUrl::fromLocalFile(aPanelFile).toString()));
  const auto aMagenta = [](const QImage& theImage) {
    int aNb = 0;
    for (int aY = 0; aY < theImage.height(); ++aY)
      for (int aX = 0; aX < theImage.width(); ++aX)
      {
        const QColor aPixel = theImage.pixelColor(aX, aY);
        aNb += aPixel.red() > 200 && aPixel.blue() > 200 && aPixel.green() < 90 ? 1 : 0;
      }
    return aNb;
  };
  EXPECT_EQ(0, aMagenta(aWin.Root->grabWindow()));

  ASSERT_TRUE(chooseInMenu("Tools", {QString("tool_action%1").arg(int(Zelvora::ActiveAction_MeasureAngle))}));
  EXPECT_EQ(Zelvora::ActiveAction_MeasureAngle, aWin.Item->activeAction());
  settled();
  const QImage aShown = aWin.Root->grabWindow();
  keepPicture(aShown, "panel_host_test_panel");
  EXPECT_GT(aMagenta(aShown), 150 * 100) << "the panel does not show";
  EXPECT_TRUE(aHost->isVisible());
  EXPECT_GE(aWin.Item->RightToolbarShift(), 150);

  ASSERT_TRUE(chooseInMenu("Tools", {QString("tool_action%1").arg(int(Zelvora::ActiveAction_ShapeProperties))}));
  EXPECT_EQ(Zelvora::ActiveAction_ShapeProperties, aWin.Item->activeAction());
  settled();
  EXPECT_EQ(0, aMagenta(aWin.Root->grabWindow())) << "a tool without a panel shows one";
  EXPECT_FALSE(aHost->isVisible());
  EXPECT_EQ(0, aWin.Item->RightToolbarShift());

  ASSERT_TRUE(chooseInMenu("Tools", {QString("tool_action%1").arg(int(Zelvora::ActiveAction_MeasureAngle))}));
  ASSERT_TRUE(chooseInMenu("Tools", {QString("tool_action%1").arg(int(Zelvora::ActiveAction_MeasureAngle))}));
  EXPECT_EQ(Zelvora::ActiveAction_INACTIVE, aWin.Item->activeAction());
  settled();
  EXPECT_EQ(0, aMagenta(aWin.Root->grabWindow()));
}

// A panel whose root is a tool: made when its tool is first chosen and kept, its status written on each change of
// the active tool; Activated gives it the viewer item and initData(), Closed resetData(). Its close button (a real
// click) runs cancel() and ends the tool, so resetData() runs twice and no tool is active.
TEST_F(GuiBarsTest, PanelHostDrivesTheToolOfItsPanel)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  qmlRegisterType<GuiTestTool>("VelkGuiTest", 1, 0, "GuiTestToolPrivate");
  QTemporaryDir aDir;
  const QString aPanelFile = aDir.path() + "/TestToolPanel.qml";
  {
    QFile aFile(aPanelFile);
    ASSERT_TRUE(aFile.open(QIODevice::WriteOnly));
    aFile.write("import QtQuick 2.15\nimport QtQuick.Controls 2.15\nimport VelkGuiTest 1.0\n"
                "GuiTestToolPrivate {\n  id: tool\n  objectName: \"testTool\"\n  implicitWidth: 160\n"
                "  signal closeRequested()\n"
                "  Rectangle { anchors.fill: parent; color: \"#ff00ff\" }\n"
                "  Button { objectName: \"testToolClose\"; text: \"X\"; anchors.right: parent.right;"
                " onClicked: tool.closeRequested() }\n}\n");
  }
  QQuickItem* aHost = item("panelHost");
  ASSERT_NE(nullptr, aHost);
  const int anAction = int(Zelvora::ActiveAction_MeasureRadius);
  QMetaObject::invokeMethod(aHost, "registerPanel", Q_ARG(QVariant, anAction),
                            Q_ARG(QVariant, QUrl::fromLocalFile(aPanelFile).toString()));
  const QString aMenuItem = QString("tool_action%1").arg(anAction);

  ASSERT_TRUE(chooseInMenu("Tools", {aMenuItem}));
  settled();
  QPointer<GuiTestTool> aTool = qobject_cast<GuiTestTool*>(item("testTool"));
  ASSERT_FALSE(aTool.isNull()) << "the tool's panel was not made";
  EXPECT_TRUE(aTool->isVisible());
  EXPECT_EQ(ActionInfo::Activated, aTool->getStatus());
  EXPECT_EQ(aWin.Item, aTool->zelvora());
  // a new item: the old one's connections closed first
  EXPECT_EQ("closeConnections initConnections initData", aTool->Calls.join(' ').toStdString());
  keepPicture(aWin.Root->grabWindow(), "panel_host_tool_panel");

  // another tool: the panel is kept, hidden, and its tool reset
  ASSERT_TRUE(chooseInMenu("Tools", {QString("tool_action%1").arg(int(Zelvora::ActiveAction_ShapeProperties))}));
  settled();
  ASSERT_FALSE(aTool.isNull()) << "the panel went with its tool";
  EXPECT_FALSE(aTool->isVisible());
  EXPECT_FALSE(aHost->isVisible());
  EXPECT_EQ(ActionInfo::Closed, aTool->getStatus());
  EXPECT_EQ("closeConnections initConnections initData resetData", aTool->Calls.join(' ').toStdString());

  // back to it: the same tool, the same item, data again
  ASSERT_TRUE(chooseInMenu("Tools", {aMenuItem}));
  settled();
  ASSERT_EQ(aTool.data(), qobject_cast<GuiTestTool*>(item("testTool")));
  EXPECT_TRUE(aTool->isVisible());
  EXPECT_EQ(ActionInfo::Activated, aTool->getStatus());
  EXPECT_EQ("closeConnections initConnections initData resetData initData", aTool->Calls.join(' ').toStdString());
  aTool->Calls.clear();

  // the panel's close button
  QQuickItem* aClose = item("testToolClose");
  ASSERT_NE(nullptr, aClose);
  aWin.click(centreOf(aClose));
  settled();
  EXPECT_EQ(Zelvora::ActiveAction_INACTIVE, aWin.Item->activeAction());
  EXPECT_EQ("cancel resetData resetData", aTool->Calls.join(' ').toStdString());
  EXPECT_EQ(ActionInfo::Closed, aTool->getStatus());
  EXPECT_FALSE(aHost->isVisible());
}

// Tools > Mesh decimation opens its panel in the panel host only while a model part is selected, its tool driven by
// the host; a pick in the view gives the panel the counts of the part picked (counts as the mesh commands take them),
// and so does a row chosen in the tree; an empty selection hides it again; the close button ends the tool.
TEST_F(GuiBarsTest, MeshDecimationPanelCountsThePickedPart)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  aWin.Item->clearSelection();
  ASSERT_TRUE(chooseInMenu("Tools", {QString("tool_action%1").arg(int(Zelvora::ActiveAction_MeshDecimation))}));
  settled();
  QQuickItem* aHost = item("panelHost");
  QPointer<ActionMeshDecimation> aTool = qobject_cast<ActionMeshDecimation*>(item("meshDecimationTool"));
  ASSERT_FALSE(aTool.isNull()) << "the panel was not made";
  // nothing selected: the tool waits, hidden
  EXPECT_FALSE(aHost->isVisible());
  EXPECT_EQ(ActionInfo::Closed, aTool->getStatus());

  const auto expectCounts = [&](const char* theWhat) {
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    CmdMeshModification::MeshStats aPicked;
    CmdMeshModification::FetchStats(aPicked, aWin.Item);
    aLock.unlock();
    ASSERT_GE(aPicked.NbParts, 1) << theWhat << ": nothing selected";
    EXPECT_EQ(aPicked.NbParts, aTool->nbParts()) << theWhat;
    EXPECT_EQ(aPicked.NbFaces, aTool->nbFaces()) << theWhat;
    EXPECT_EQ(aPicked.NbNodes, aTool->nbNodes()) << theWhat;
    EXPECT_EQ(aPicked.NbElements, aTool->nbElemsOld()) << theWhat;
    EXPECT_EQ(QString("Nb.Faces: %1").arg(aPicked.NbFaces), item("decimationFaces")->property("text").toString())
      << theWhat;
  };
  aWin.click(aWin.inView(0.5, 0.5));
  settled();
  EXPECT_TRUE(aTool->isVisible());
  EXPECT_TRUE(aHost->isVisible());
  EXPECT_EQ(ActionInfo::Activated, aTool->getStatus());
  EXPECT_EQ(aWin.Item, aTool->zelvora());
  // merging at 45 degrees is chosen from the start
  EXPECT_TRUE(item("decimationPerform")->isEnabled());
  expectCounts("picked in the view");
  keepPicture(aWin.Root->grabWindow(), "mesh_decimation_panel");

  // the first row of the tree, the whole model, chosen by a click
  QQuickItem* aList = item("treeList");
  ASSERT_NE(nullptr, aList);
  QQuickItem* aRow = nullptr;
  QMetaObject::invokeMethod(aList, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, aRow), Q_ARG(int, 0));
  ASSERT_NE(nullptr, aRow) << "no row in the tree";
  const int aPickedParts = aTool->nbParts();
  aWin.click(centreOf(aRow));
  settled();
  ASSERT_FALSE(aWin.Tree().selectedTreeItems().isEmpty()) << "the click chose no row";
  expectCounts("chosen in the tree");
  EXPECT_GE(aTool->nbParts(), aPickedParts);

  aWin.Item->clearSelection();
  settled();
  EXPECT_FALSE(aHost->isVisible());
  EXPECT_EQ(ActionInfo::Closed, aTool->getStatus());
  aWin.click(aWin.inView(0.5, 0.5));
  settled();
  ASSERT_TRUE(aHost->isVisible());
  QQuickItem* aClose = item("decimationClose");
  ASSERT_NE(nullptr, aClose);
  aWin.click(centreOf(aClose));
  settled();
  EXPECT_EQ(Zelvora::ActiveAction_INACTIVE, aWin.Item->activeAction());
  EXPECT_EQ(ActionInfo::Closed, aTool->getStatus());
  EXPECT_FALSE(aHost->isVisible());
  aWin.Item->clearSelection();
}

// Tools > Tags on a part picked in the view: a tag typed and added shows as a row of the panel, the part carries it
// in the document, and another pick of the same part lists it again; the error line stays hidden.
TEST_F(GuiBarsTest, TagsPanelTagsThePickedPart)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  aWin.Item->clearSelection();
  ASSERT_TRUE(chooseInMenu("Tools", {QString("tool_action%1").arg(int(Zelvora::ActiveAction_ObjectTags))}));
  settled();
  aWin.click(aWin.inView(0.5, 0.5));
  settled();
  QPointer<ActionObjectTags> aTool = qobject_cast<ActionObjectTags*>(item("objectTagsTool"));
  ASSERT_FALSE(aTool.isNull()) << "the panel was not made";
  ASSERT_TRUE(aTool->isVisible());
  EXPECT_EQ(ActionInfo::Activated, aTool->getStatus());
  const int aNbRows = aTool->Items().size();

  QQuickItem* aField = item("tagNew");
  ASSERT_NE(nullptr, aField);
  aWin.waitPastDoubleClick();
  aWin.click(centreOf(aField));
  typeText("front");
  EXPECT_EQ(QString("front"), aField->property("text").toString());
  ASSERT_TRUE(clickItem("tagAdd"));
  settled();
  ASSERT_EQ(aNbRows + 1, aTool->Items().size());
  EXPECT_EQ(QString("front"), aTool->Items().last()->name());
  EXPECT_TRUE(aField->property("text").toString().isEmpty());
  QQuickItem* aRowName = item(QString("tagName%1").arg(aNbRows));
  ASSERT_NE(nullptr, aRowName);
  EXPECT_EQ(QString("front"), aRowName->property("text").toString());
  EXPECT_FALSE(item("tagsError")->isVisible());
  keepPicture(aWin.Root->grabWindow(), "tags_panel");

  // the same text again: refused in place
  aWin.click(centreOf(aField));
  typeText("front");
  ASSERT_TRUE(clickItem("tagAdd"));
  settled();
  EXPECT_TRUE(item("tagsError")->isVisible());
  EXPECT_EQ(QString("Tag already exists"), item("tagsError")->property("text").toString());
  EXPECT_EQ(aNbRows + 1, aTool->Items().size());

  // picked again: the row comes from the document
  aWin.Item->clearSelection();
  settled();
  aWin.waitPastDoubleClick();
  aWin.click(aWin.inView(0.5, 0.5));
  settled();
  ASSERT_FALSE(aTool.isNull());
  ASSERT_GE(aTool->Items().size(), 1);
  EXPECT_EQ(QString("front"), aTool->Items().last()->name());
  ASSERT_TRUE(clickItem("tagsClose"));
  settled();
  EXPECT_EQ(Zelvora::ActiveAction_INACTIVE, aWin.Item->activeAction());
  aWin.Item->clearSelection();
}

// Tools > Object dynamics on a picked part: "Activate" makes it a falling body, the button then reads "Deactivate"
// and the switches for a moving part come on; "Deactivate" with the reset on puts it back.
TEST_F(GuiBarsTest, DynamicsPanelDropsThePickedPart)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  aWin.Item->clearSelection();
  ASSERT_TRUE(chooseInMenu("Tools", {QString("tool_action%1").arg(int(Zelvora::ActiveAction_ObjectDynamics))}));
  settled();
  aWin.click(aWin.inView(0.5, 0.5));
  settled();
  QPointer<ActionObjectDynamics> aTool = qobject_cast<ActionObjectDynamics*>(item("objectDynamicsTool"));
  ASSERT_FALSE(aTool.isNull()) << "the panel was not made";
  ASSERT_TRUE(aTool->isVisible());
  ASSERT_GE(aTool->Owners().Length(), 1);
  EXPECT_EQ(QString("Activate"), item("dynamicsActivate")->property("text").toString());
  EXPECT_FALSE(item("dynamicsFollow")->isEnabled());
  EXPECT_EQ(QString("Mass, kg 10"), item("dynamicsMassLabel")->property("text").toString());

  // the manipulator shown from the panel, hidden again by "Activate"
  ASSERT_TRUE(clickItem("dynamicsManipulator"));
  settled();
  EXPECT_TRUE(aWin.Item->isManipulatorVisible());
  EXPECT_EQ(QString("Hide"), item("dynamicsManipulator")->property("text").toString());
  ASSERT_TRUE(clickItem("dynamicsActivate"));
  settled();
  EXPECT_FALSE(aWin.Item->isManipulatorVisible());
  EXPECT_EQ(QString("Show"), item("dynamicsManipulator")->property("text").toString());
  settled();
  EXPECT_TRUE(aTool->isEnabledObjectGravity());
  EXPECT_TRUE(aTool->Owners().First()->Label()->Style.IsDynamic);
  EXPECT_EQ(QString("Deactivate"), item("dynamicsActivate")->property("text").toString());
  EXPECT_TRUE(item("dynamicsFollow")->isEnabled());
  EXPECT_TRUE(item("dynamicsReset")->isEnabled());
  keepPicture(aWin.Root->grabWindow(), "dynamics_panel");

  ASSERT_TRUE(clickItem("dynamicsActivate"));
  settled();
  EXPECT_FALSE(aTool->isEnabledObjectGravity());
  EXPECT_FALSE(aTool->Owners().First()->Label()->Style.IsDynamic);
  ASSERT_TRUE(clickItem("dynamicsClose"));
  settled();
  EXPECT_EQ(Zelvora::ActiveAction_INACTIVE, aWin.Item->activeAction());
  aWin.Item->clearSelection();
}

// Tools > Material editor: the rows of the assembly's colours, a row chosen in the tree gives the swatches of what
// it uses, the first one outlined and active; closing lets the editor's item go.
TEST_F(GuiBarsTest, MaterialManagerShowsTheColoursOfTheChosenRow)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  aWin.Item->clearSelection();
  ASSERT_TRUE(chooseInMenu("Tools", {QString("tool_action%1").arg(int(Zelvora::ActiveAction_MaterialEditor))}));
  settled();
  QPointer<ActionMaterialEditor> anEditor = qobject_cast<ActionMaterialEditor*>(item("materialEditorTool"));
  ASSERT_FALSE(anEditor.isNull()) << "the panel was not made";
  ASSERT_TRUE(anEditor->isVisible());
  ASSERT_GE(anEditor->Materials().size(), 2) << "the assembly has colours";
  EXPECT_EQ(QString("<no material>"), anEditor->Materials().first());
  EXPECT_FALSE(item("materialSelected")->isVisible()) << "nothing selected";

  QQuickItem* aList = item("treeList");
  ASSERT_NE(nullptr, aList);
  QQuickItem* aRow = nullptr;
  QMetaObject::invokeMethod(aList, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, aRow), Q_ARG(int, 0));
  ASSERT_NE(nullptr, aRow);
  aWin.waitPastDoubleClick();
  aWin.click(centreOf(aRow));
  settled();
  ASSERT_TRUE(item("materialSelected")->isVisible());
  ASSERT_GE(anEditor->getNbUsedMaterials(), 1);
  EXPECT_EQ(QString("%1 used material(s)").arg(anEditor->getNbUsedMaterials()),
            item("materialUsedCount")->property("text").toString());
  EXPECT_EQ(0, anEditor->property("activeMaterialInUsed").toInt());
  EXPECT_TRUE(item("materialGeneral")->isVisible());
  QQuickItem* aSwatch = item("materialSwatch0");
  ASSERT_NE(nullptr, aSwatch);
  EXPECT_EQ(QColor(anEditor->property("usedMaterials").toStringList().first()), aSwatch->property("color").value<QColor>());
  EXPECT_EQ(anEditor->getColor(), item("materialColor")->property("color").value<QColor>());
  keepPicture(aWin.Root->grabWindow(), "material_manager_panel");

  // a new material, given its colour in the colour dialog opened at the click and its name in the rename
  // dialog, then deleted: assigned to nothing, it leaves the view as it was
  const int aNbRows = anEditor->Materials().size();
  ASSERT_TRUE(clickItem("materialAdd"));
  settled();
  ASSERT_EQ(aNbRows + 1, anEditor->Materials().size());
  ASSERT_TRUE(anEditor->getHasMaterial());
  const QPointF aClickAt = centreOf(item("materialColor"));
  aWin.click(aClickAt);
  QObject* aDialog = anEditor->findChild<QObject*>("colorDialog");
  ASSERT_NE(nullptr, aDialog) << "the colour dialog is made on first use";
  ASSERT_TRUE(aWin.waitOpened(aDialog, true));
  QQuickItem* aCell = item("colorCell7");
  ASSERT_NE(nullptr, aCell);
  const QRectF aPanelRect = anEditor->mapRectToScene(QRectF(0, 0, anEditor->width(), anEditor->height()));
  const QPointF aCellAt = centreOf(aCell);
  EXPECT_TRUE(aPanelRect.contains(aCellAt)) << "the dialog stays inside the panel";
  EXPECT_LT(std::abs(aCellAt.y() - aClickAt.y()), 200.0) << "the dialog opens at the click";
  keepPicture(aWin.Root->grabWindow(), "material_colour_dialog");
  aWin.click(aCellAt);
  ASSERT_TRUE(aWin.waitOpened(aDialog, false));
  EXPECT_EQ(QColor("#FF8000"), anEditor->getColor());
  EXPECT_EQ(QColor("#FF8000"), item("materialColor")->property("color").value<QColor>());
  // opened again, the dialog goes when the pointer moves well away from it over the panel, choosing nothing
  aWin.click(aClickAt);
  ASSERT_TRUE(aWin.waitOpened(aDialog, true));
  const QRectF aDialogRect = anEditor->mapRectToScene(
    QRectF(aDialog->property("x").toDouble(), aDialog->property("y").toDouble(), aDialog->property("width").toDouble(),
           aDialog->property("height").toDouble()));
  const QPointF aFarAt(aPanelRect.center().x(), aDialogRect.top() - 40.0);
  ASSERT_GT(aFarAt.y(), aPanelRect.top()) << "the panel reaches above the dialog";
  aWin.mouse(QEvent::MouseMove, aFarAt, Qt::NoButton, Qt::NoButton);
  EXPECT_TRUE(aWin.waitOpened(aDialog, false));
  EXPECT_EQ(QColor("#FF8000"), anEditor->getColor());

  const QString anEntry = anEditor->getActiveMaterialOcaf();
  ASSERT_TRUE(clickItem("materialRename"));
  QObject* aRename = anEditor->findChild<QObject*>("renameDialog");
  ASSERT_NE(nullptr, aRename);
  ASSERT_TRUE(aWin.waitOpened(aRename, true));
  EXPECT_EQ(anEditor->property("activeMaterialName").toString(), item("renameFirst")->property("text").toString());
  typeText("Brass");
  ASSERT_TRUE(clickItem("renameAccept"));
  ASSERT_TRUE(aWin.waitOpened(aRename, false));
  settled();
  int aBrassRow = -1;
  for (int anIndex = 0; anIndex < anEditor->Materials().size(); ++anIndex)
  {
    if (anEditor->Materials().at(anIndex).contains("Brass"))
      aBrassRow = anIndex;
  }
  ASSERT_NE(-1, aBrassRow) << anEditor->Materials().join(", ").toStdString();
  EXPECT_EQ(anEntry.toStdString(), TDF_Tool::Entry(anEditor->MaterialLabels().Value(aBrassRow)).ToCString())
    << "the same material renamed";
  // the rows are read again after a rename: the renamed one chosen again to be deleted
  anEditor->setActiveMaterial(aBrassRow);
  EXPECT_EQ(QString("Brass"), anEditor->property("activeMaterialName").toString());
  ASSERT_TRUE(clickItem("materialDelete"));
  settled();
  EXPECT_EQ(aNbRows, anEditor->Materials().size());

  ASSERT_TRUE(clickItem("materialClose"));
  settled();
  EXPECT_EQ(Zelvora::ActiveAction_INACTIVE, aWin.Item->activeAction());
  EXPECT_EQ(nullptr, anEditor->zelvora());
  aWin.Item->clearSelection();
}

// Tools > Advanced section on a model without thickness: the slab of two planes across X is drawn and the slider
// spans the scene; "Show hull" leaves one plane; closing takes the planes away.
TEST_F(GuiBarsTest, AdvancedSectionPlacesItsPlanes)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  const QImage aBefore = settled();
  ASSERT_TRUE(chooseInMenu("Tools", {QString("tool_action%1").arg(int(Zelvora::ActiveAction_AdvancedSection))}));
  settled();
  QPointer<ActionAdvancedSection> aTool = qobject_cast<ActionAdvancedSection*>(item("advancedSectionTool"));
  ASSERT_FALSE(aTool.isNull()) << "the panel was not made";
  ASSERT_TRUE(aTool->isVisible());
  EXPECT_FALSE(aTool->isReadyToCreate()) << "a STEP assembly has no thickness";
  const quorvane::handle<ClippingConfig>& aClip = aWin.Item->ClippingConfiguration();
  EXPECT_EQ(1, aClip->NbPlanes());
  QQuickItem* aSlider = item("sectionX");
  ASSERT_NE(nullptr, aSlider);
  EXPECT_DOUBLE_EQ(aWin.Item->LengthToGUI(aTool->parameterXLower()), aSlider->property("from").toDouble());
  EXPECT_DOUBLE_EQ(aWin.Item->LengthToGUI(aTool->parameterXUpper()), aSlider->property("to").toDouble());
  EXPECT_TRUE(item("sectionXLabel")->property("text").toString().startsWith("X parameter, "));

  // the slider moved by a click: the slab's two planes around the new position
  aWin.click(aSlider->mapToScene(QPointF(aSlider->width() * 0.75, aSlider->height() / 2)));
  const QImage aSlab = settled();
  ASSERT_EQ(2, aClip->NbPlanes());
  EXPECT_NEAR(2.0 * ActionAdvancedSection::planeShift(),
              aClip->Plane(1)->ToPlane().Location().X() - aClip->Plane(0)->ToPlane().Location().X(), 1e-9);
  EXPECT_GT(GuiWindow::countDiffering(aBefore, aSlab), 500) << "the slab cuts the model";
  keepPicture(aWin.Root->grabWindow(), "advanced_section_panel");

  ASSERT_TRUE(clickItem("sectionHull"));
  settled();
  EXPECT_EQ(1, aClip->NbPlanes());
  ASSERT_TRUE(clickItem("sectionClose"));
  settled();
  EXPECT_EQ(Zelvora::ActiveAction_INACTIVE, aWin.Item->activeAction());
  EXPECT_EQ(0, aClip->NbPlanes());
  EXPECT_LT(GuiWindow::countDiffering(aBefore, settled()), 200) << "the model whole again";
}

// The PMI bar shows a switch per kind, each holding its option row's value and enabled only for the kinds the
// document holds: this assembly holds none, so a click on a switch changes nothing; the switches follow the rows
// when these change elsewhere.
TEST_F(GuiBarsTest, PmiBarFollowsTheRowsAndTheDocument)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  ASSERT_TRUE(chooseInMenu("View", {"menuPmiBar"}));
  ASSERT_TRUE(item("pmiBar")->isVisible());
  const char* const THE_ROWS[][2] = {
    {"tavrixToShowPmiDim", "hasDimensionsPmi"}, {"tavrixToShowPmiTol", "hasTolerancesPmi"},
    {"tavrixToShowPmiTess", "hasTessellatedPmi"}, {"tavrixToShowNotes", "hasNotesPmi"},
    {"tavrixToShowTags", "hasTagsPmi"}, {"tavrixToShowSections", "hasSectionsPmi"}};
  for (const auto& aRow : THE_ROWS)
  {
    QQuickItem* aSwitch = item(QString("pmi_") + aRow[0]);
    ASSERT_NE(nullptr, aSwitch) << aRow[0];
    EXPECT_TRUE(aSwitch->isVisible()) << aRow[0];
    EXPECT_EQ(aWin.VisOptions()->property(aRow[1]).toBool(), aSwitch->isEnabled()) << aRow[0];
    EXPECT_EQ(aWin.VisOptions()->getOptionValue(aRow[0]).toBool(), aSwitch->property("checked").toBool()) << aRow[0];
  }
  QQuickItem* aDim = item("pmi_tavrixToShowPmiDim");
  const bool aValue = aWin.VisOptions()->getOptionValue("tavrixToShowPmiDim").toBool();
  aWin.click(centreOf(aDim));
  aWin.waitFrames(2, 2000);
  EXPECT_EQ(aValue, aWin.VisOptions()->getOptionValue("tavrixToShowPmiDim").toBool()) << "a disabled switch acts";
  aWin.VisOptions()->setOptionValue("tavrixToShowPmiDim", !aValue);
  aWin.waitFrames(2, 2000);
  EXPECT_EQ(!aValue, aDim->property("checked").toBool()) << "the switch does not follow its row";
  aWin.VisOptions()->setOptionValue("tavrixToShowPmiDim", aValue);
}

namespace
{
  //! The pixel of the window where the view shows thePoint.
  QPointF windowPixelOf(Zelvora& theItem, const gp_Pnt& thePoint)
  {
    QMutexLocker aLock(&theItem.ItemMutex());
    Standard_Integer aX = 0, aY = 0;
    theItem.View()->Convert(thePoint.X(), thePoint.Y(), thePoint.Z(), aX, aY);
    const double aRatio = theItem.window() != nullptr ? theItem.window()->effectiveDevicePixelRatio() : 1.0;
    return theItem.mapToScene(QPointF(aX / aRatio, aY / aRatio));
  }

  //! Looks at the scene from theToEye (towards the eye), fitted.
  void lookFrom(Zelvora& theItem, const gp_Dir& theToEye)
  {
    QMutexLocker aLock(&theItem.ItemMutex());
    theItem.View()->SetProj(theToEye.X(), theToEye.Y(), theToEye.Z());
    theItem.View()->FitAll(0.2, false);
    theItem.invalidateView();
  }

  //! A circle of a STEP file as its text gives it: the CIRCLE an EDGE_CURVE references, with the curve's ends.
  struct StepCircle
  {
    gp_Pnt Centre;
    gp_Dir Axis;
    double Radius = 0.0;
    gp_Pnt Start;
    gp_Pnt End;
  };

  //! The circles the EDGE_CURVEs of a STEP file reference, read from its text alone.
  std::vector<StepCircle> stepEdgeCircles(const QString& thePath)
  {
    QFile aFile(thePath);
    std::vector<StepCircle> aCircles;
    if (!aFile.open(QIODevice::ReadOnly))
      return aCircles;
    const QString aText = QString::fromLatin1(aFile.readAll()).remove('\r').remove('\n');
    std::map<int, QStringList> anEntities; // #id -> type, then the arguments
    const QRegularExpression anEntity("#(\\d+)=([A-Z_0-9]+)\\((.*?)\\);");
    for (QRegularExpressionMatchIterator anIter = anEntity.globalMatch(aText); anIter.hasNext();)
    {
      const QRegularExpressionMatch aMatch = anIter.next();
      QStringList aRow{aMatch.captured(2)};
      aRow.append(aMatch.captured(3).remove('(').remove(')').remove(' ').split(','));
      anEntities[aMatch.captured(1).toInt()] = aRow;
    }
    const auto aRef = [&](const QString& theRef) -> const QStringList& {
      static const QStringList THE_NONE;
      const auto aFound = anEntities.find(theRef.mid(1).toInt());
      return aFound != anEntities.end() ? aFound->second : THE_NONE;
    };
    const auto aXyz = [&](const QStringList& theRow) {
      return theRow.size() >= 5 ? gp_XYZ(theRow[2].toDouble(), theRow[3].toDouble(), theRow[4].toDouble()) : gp_XYZ();
    };
    for (const auto& aPair : anEntities)
    {
      const QStringList& anEdge = aPair.second;
      if (anEdge[0] != "EDGE_CURVE" || anEdge.size() < 5 || aRef(anEdge[4]).value(0) != "CIRCLE")
        continue;
      const QStringList& aCircle = aRef(anEdge[4]);
      const QStringList& aPlacement = aRef(aCircle[2]);
      StepCircle aStep;
      aStep.Radius = aCircle[3].toDouble();
      aStep.Centre = gp_Pnt(aXyz(aRef(aPlacement[2])));
      aStep.Axis = gp_Dir(aXyz(aRef(aPlacement[3])));
      aStep.Start = gp_Pnt(aXyz(aRef(aRef(anEdge[2]).value(2))));
      aStep.End = gp_Pnt(aXyz(aRef(aRef(anEdge[3]).value(2))));
      aCircles.push_back(aStep);
    }
    return aCircles;
  }
} // namespace

// Tools > Measure angle on the wedge prism turned 17 degrees: clicks on two side faces give the angle they make at
// their common edge, 30 and 60; "Create" keeps the first as a dimension of the document and the panel waits for a
// new first face.
TEST_F(GuiBarsTest, AnglePanelMeasuresTheWedge)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  ASSERT_TRUE(aWin.openFile(QString(ZELVORA_SAMPLES) + "/../brep/prism_30_60_90.brep"));
  settled();
  ASSERT_TRUE(chooseInMenu("Tools", {QString("tool_action%1").arg(int(Zelvora::ActiveAction_MeasureAngle))}));
  settled();
  QPointer<ActionDimensionAngle> aTool = qobject_cast<ActionDimensionAngle*>(item("angleTool"));
  ASSERT_FALSE(aTool.isNull()) << "the panel was not made";
  ASSERT_TRUE(aTool->isVisible());

  gp_Trsf aTurn;
  aTurn.SetRotation(gp::OX(), 17.0 * M_PI / 180.0);
  const double aLong = 10.0 * std::sqrt(3.0);
  const gp_Pnt aOnLong = gp_Pnt(aLong / 2.0, 0.0, 5.0).Transformed(aTurn);
  const gp_Pnt aOnShort = gp_Pnt(0.0, 5.0, 5.0).Transformed(aTurn);
  const gp_Pnt aOnSlant = gp_Pnt(aLong / 2.0, 5.0, 5.0).Transformed(aTurn);
  const struct
  {
    const char* Corner;
    gp_Dir ToEye;
    gp_Pnt First;
    gp_Pnt Second;
    const char* Shown;
  } aCases[] = {
    {"30 degree edge", gp_Dir(1.0, -0.25, 0.3), aOnLong, aOnSlant, "Angle: 30 \u00BA"},
    {"60 degree edge", gp_Dir(-0.5, 0.83, 0.4), aOnSlant, aOnShort, "Angle: 60 \u00BA"},
  };
  for (const auto& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Corner);
    lookFrom(*aWin.Item, aCase.ToEye);
    settled();
    aWin.waitPastDoubleClick();
    aWin.click(windowPixelOf(*aWin.Item, aCase.First));
    settled();
    ASSERT_EQ(1, aTool->selections()) << aTool->lastError().toStdString();
    aWin.waitPastDoubleClick();
    aWin.click(windowPixelOf(*aWin.Item, aCase.Second));
    settled();
    ASSERT_EQ(2, aTool->selections()) << aTool->lastError().toStdString();
    EXPECT_EQ(QString::fromUtf8(aCase.Shown), item("angleOutput")->property("text").toString());
    EXPECT_FALSE(item("angleError")->isVisible()) << aTool->lastError().toStdString();
    ASSERT_TRUE(item("angleCreate")->isVisible());
    keepPicture(aWin.Root->grabWindow(), QString("angle_panel_%1").arg(int(aTool->output())));
    {
      QMutexLocker aLock(&aWin.Item->ItemMutex());
      EXPECT_TRUE(aWin.Item->Context()->IsDisplayed(aTool->Dimension()));
    }
    ASSERT_TRUE(clickItem("angleUndo"));
    settled();
    EXPECT_EQ(1, aTool->selections());
    ASSERT_TRUE(clickItem("angleUndo"));
    settled();
    EXPECT_EQ(0, aTool->selections());
  }

  // the first pair again, kept
  lookFrom(*aWin.Item, aCases[0].ToEye);
  settled();
  aWin.waitPastDoubleClick();
  aWin.click(windowPixelOf(*aWin.Item, aCases[0].First));
  settled();
  aWin.waitPastDoubleClick();
  aWin.click(windowPixelOf(*aWin.Item, aCases[0].Second));
  settled();
  ASSERT_EQ(2, aTool->selections());
  ASSERT_TRUE(clickItem("angleCreate"));
  settled();
  EXPECT_EQ(0, aTool->selections()) << aTool->lastError().toStdString();
  {
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    ASSERT_EQ(1, aWin.Item->ItemPmiController()->myDimensions.Extent());
    EXPECT_TRUE(aWin.Item->Context()->IsDisplayed(aWin.Item->ItemPmiController()->myDimensions.FindFromIndex(1)));
  }
  keepPicture(aWin.Root->grabWindow(), "angle_created");
  ASSERT_TRUE(clickItem("angleClose"));
  settled();
  EXPECT_EQ(Zelvora::ActiveAction_INACTIVE, aWin.Item->activeAction());
}

// Tools > Measure radius on the cylinder faces of io1-cm-214.stp: each click keeps the circle of the edge nearest to
// it, whose centre, axis and radius are those of the CIRCLE its EDGE_CURVE references in the file's text (the edge's
// ends are that curve's vertices); the panel shows the radius rounded to 2 decimals, the temporary dimension the
// same, and with the diameter switch on the next edge shows twice its radius. "Accept" stores the diameter.
TEST_F(GuiBarsTest, RadiusPanelOnTheCylinderFaces)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  const QString aPath = QString(ZELVORA_SAMPLES) + "/step/io1-cm-214.stp";
  const std::vector<StepCircle> aStepCircles = stepEdgeCircles(aPath);
  ASSERT_GE(aStepCircles.size(), 20u);
  ASSERT_TRUE(aWin.openFile(aPath));
  lookFrom(*aWin.Item, gp_Dir(0.6, -1.0, 0.8));
  settled();
  ASSERT_TRUE(chooseInMenu("Tools", {QString("tool_action%1").arg(int(Zelvora::ActiveAction_MeasureRadius))}));
  settled();
  QPointer<ActionDimensionRadius> aTool = qobject_cast<ActionDimensionRadius*>(item("radiusTool"));
  ASSERT_FALSE(aTool.isNull()) << "the panel was not made";

  // a point in the middle of each cylinder face of the part
  std::vector<gp_Pnt> aFacePoints;
  {
    QMutexLocker aLock(&aWin.Item->ItemMutex());
    TDF_LabelSequence aFree;
    XCAFDoc_DocumentTool::ShapeTool(aWin.Item->ItemDocument()->Document()->Main())->GetFreeShapes(aFree);
    ASSERT_EQ(1, aFree.Length());
    const TopoDS_Shape aPart = XCAFDoc_ShapeTool::GetShape(aFree.First());
    for (TopExp_Explorer aFaceIter(aPart, TopAbs_FACE); aFaceIter.More(); aFaceIter.Next())
    {
      const TopoDS_Face& aFace = TopoDS::Face(aFaceIter.Current());
      BRepAdaptor_Surface aSurface(aFace);
      if (aSurface.GetType() != GeomAbs_Cylinder)
        continue;
      aFacePoints.push_back(aSurface.Value((aSurface.FirstUParameter() + aSurface.LastUParameter()) / 2.0,
                                           (aSurface.FirstVParameter() + aSurface.LastVParameter()) / 2.0));
    }
  }
  ASSERT_GE(aFacePoints.size(), 5u);

  // four faces are enough, and keep the test short on a software rasteriser
  int aNbMeasured = 0;
  for (const gp_Pnt& aPoint : aFacePoints)
  {
    if (aNbMeasured == 4)
      break;
    aWin.waitPastDoubleClick();
    aWin.click(windowPixelOf(*aWin.Item, aPoint));
    settled();
    if (aTool->selections() == 0)
      continue; // hidden behind another face
    ++aNbMeasured;
    const quorvane::handle<Geom_Circle> aCircle = quorvane::handle<Geom_Circle>::DownCast(aTool->Edge().Geometry);
    ASSERT_FALSE(aCircle.IsNull()) << aTool->lastError().toStdString();
    double aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(TopoDS::Edge(aTool->Edge().Shape), aFirst, aLast);
    const gp_Pnt aStart = aCurve->Value(aFirst), anEnd = aCurve->Value(aLast);
    bool isFound = false;
    for (const StepCircle& aStep : aStepCircles)
    {
      isFound = isFound
             || (std::abs(aStep.Radius - aCircle->Radius()) <= 1.0e-9
                 && aStep.Centre.Distance(aCircle->Location()) <= 1.0e-9
                 && aStep.Axis.IsParallel(aCircle->Axis().Direction(), 1.0e-9)
                 && ((aStep.Start.Distance(aStart) <= 1.0e-6 && aStep.End.Distance(anEnd) <= 1.0e-6)
                     || (aStep.Start.Distance(anEnd) <= 1.0e-6 && aStep.End.Distance(aStart) <= 1.0e-6)));
    }
    EXPECT_TRUE(isFound) << "circle of radius " << aCircle->Radius() << " at " << aCircle->Location().X() << " "
                         << aCircle->Location().Y() << " " << aCircle->Location().Z() << " is no CIRCLE of the file";
    const double aRounded = std::round(aCircle->Radius() * 100.0) / 100.0;
    EXPECT_EQ(aRounded, aTool->output());
    EXPECT_EQ("Radius:" + aWin.Item->FormatLength(aRounded), item("radiusOutput")->property("text").toString());
    const quorvane::handle<Tavrix_Dimension> aDimension = quorvane::handle<Tavrix_Dimension>::DownCast(aTool->Dimension());
    EXPECT_EQ(aRounded, quorvane::handle<Tavrix_DimensionLabel>::DownCast(aDimension->Label())->myValue);
    if (aNbMeasured == 1)
      keepPicture(aWin.Root->grabWindow(), "radius_panel");
    ASSERT_TRUE(clickItem("radiusUndo"));
    settled();
    ASSERT_EQ(0, aTool->selections());
  }
  EXPECT_EQ(4, aNbMeasured) << "too few cylinder faces could be clicked";

  // the diameter switch, then an edge: twice the radius shown, the radius kept as output
  ASSERT_TRUE(clickItem("radiusDiameter"));
  settled();
  ASSERT_EQ(1.0, aTool->toCreateDiameter());
  for (const gp_Pnt& aPoint : aFacePoints)
  {
    aWin.waitPastDoubleClick();
    aWin.click(windowPixelOf(*aWin.Item, aPoint));
    settled();
    if (aTool->selections() != 0)
      break;
  }
  ASSERT_EQ(1, aTool->selections());
  const double aRadius = quorvane::handle<Geom_Circle>::DownCast(aTool->Edge().Geometry)->Radius();
  const double aRounded = std::round(aRadius * 100.0) / 100.0;
  EXPECT_EQ(aRounded, aTool->output());
  const quorvane::handle<Tavrix_Dimension> aDimension = quorvane::handle<Tavrix_Dimension>::DownCast(aTool->Dimension());
  EXPECT_EQ(2.0 * aRounded, quorvane::handle<Tavrix_DimensionLabel>::DownCast(aDimension->Label())->myValue);
  keepPicture(aWin.Root->grabWindow(), "radius_panel_diameter");

  ASSERT_TRUE(clickItem("radiusAccept"));
  settled();
  EXPECT_EQ(0, aTool->selections()) << aTool->lastError().toStdString();
  TDF_LabelSequence aDims;
  XCAFDoc_DocumentTool::DimTolTool(aWin.Item->ItemDocument()->Document()->Main())->GetDimensionLabels(aDims);
  ASSERT_EQ(1, aDims.Length());
  quorvane::handle<XCAFDoc_Dimension> anAttr;
  ASSERT_TRUE(aDims.First().FindAttribute(XCAFDoc_Dimension::GetID(), anAttr));
  EXPECT_EQ(XCAFDimTolObjects_DimensionType_Size_Diameter, anAttr->GetObject()->GetType());
  EXPECT_EQ(2.0 * aRounded, anAttr->GetObject()->GetValue());
  keepPicture(aWin.Root->grabWindow(), "radius_created");
  ASSERT_TRUE(clickItem("radiusClose"));
  settled();
}

// "Accept" on a radius too small to keep (the output is above 0, so the button shows): nothing is stored, and the
// panel stays on the measurement with the error shown, its "Undo" still working.
TEST_F(GuiBarsTest, RadiusPanelKeepsTheMeasurementWhenAcceptFails)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  QTemporaryDir aDir;
  const QString aPath = aDir.path() + "/tiny_post.brep";
  {
    // a cylinder of radius 1 and height 20 scaled down below the kernel's precision
    gp_Trsf aShrink;
    aShrink.SetScale(gp::Origin(), 5.0e-8);
    const TopoDS_Shape aPost =
      BRepBuilderAPI_Transform(BRepPrimAPI_MakeCylinder(1.0, 20.0).Shape(), aShrink, true).Shape();
    ASSERT_TRUE(BRepTools::Write(aPost, aPath.toUtf8().constData()));
  }
  ASSERT_TRUE(aWin.openFile(aPath));
  lookFrom(*aWin.Item, gp_Dir(0.1, -0.2, 1.0));
  settled();
  ASSERT_TRUE(chooseInMenu("Tools", {QString("tool_action%1").arg(int(Zelvora::ActiveAction_MeasureRadius))}));
  settled();
  QPointer<ActionDimensionRadius> aTool = qobject_cast<ActionDimensionRadius*>(item("radiusTool"));
  ASSERT_FALSE(aTool.isNull());
  aWin.waitPastDoubleClick();
  aWin.click(windowPixelOf(*aWin.Item, gp_Pnt(0.0, 0.0, 20.0 * 5.0e-8)));
  settled();
  ASSERT_EQ(1, aTool->selections());
  EXPECT_EQ(QString("Radius cannot be computed. Too low value."), item("radiusError")->property("text").toString());
  ASSERT_TRUE(clickItem("radiusAccept"));
  settled();
  EXPECT_EQ(QString("Radius presentation cannot be computed.\n"), item("radiusError")->property("text").toString());
  EXPECT_TRUE(item("radiusError")->isVisible());
  EXPECT_EQ(1, aTool->selections()) << "the measurement was dropped";
  EXPECT_TRUE(item("radiusAccept")->isVisible());
  keepPicture(aWin.Root->grabWindow(), "radius_accept_failed");
  TDF_LabelSequence aDims;
  XCAFDoc_DocumentTool::DimTolTool(aWin.Item->ItemDocument()->Document()->Main())->GetDimensionLabels(aDims);
  EXPECT_EQ(0, aDims.Length());
  ASSERT_TRUE(clickItem("radiusUndo"));
  settled();
  EXPECT_EQ(0, aTool->selections());
  EXPECT_FALSE(item("radiusError")->isVisible());
  ASSERT_TRUE(clickItem("radiusClose"));
  settled();
}
