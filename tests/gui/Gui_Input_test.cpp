// Mouse, keys and menus on the program's own window, over a model of many
// parts: picks reach the tree and tree rows the view, rubber band, fitting
// by double click and F, Ctrl+W, orbiting, and the display modes chosen from
// the window.
#include "GuiWindow.h"

#include <V3d_View.hxx>

#include <QGuiApplication>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace
{
  class GuiInputTest : public ::testing::Test
  {
  public:
    static void SetUpTestSuite()
    {
      THE_WINDOW.reset(new GuiWindow::Window());
      if (THE_WINDOW->IsValid())
      {
        THE_BACKGROUND = THE_WINDOW->settle();
        THE_IS_READ = THE_WINDOW->openFile(QString(ZELVORA_SAMPLES) + "/gltf/2CylinderEngine.glb");
      }
    }
    static void TearDownTestSuite() { THE_WINDOW.reset(); }

  protected:
    void SetUp() override
    {
      // each case starts from the shaded model, seen from one side, fitted, nothing selected
      ASSERT_NO_FATAL_FAILURE(startFitted("shaded_id"));
      Fitted = THE_WINDOW->settle();
    }

    //! The model in theMode, seen from one side, fitted, nothing selected; on its way there, not yet drawn.
    static void startFitted(const char* theMode)
    {
      ASSERT_TRUE(THE_WINDOW->IsValid()) << "the window did not show";
      ASSERT_TRUE(THE_IS_READ);
      GuiWindow::Window& aWin = *THE_WINDOW;
      ASSERT_TRUE(selectMode(theMode)) << theMode << " is not in the display model";
      aWin.Item->clearSelection();
      aWin.Item->zelRunCommand(Zelvora::CmdId_CmdViewCameraAction_AxoRightProj);
      aWin.Item->zelRunCommand(Zelvora::CmdId_CmdViewCameraAction_FitAll);
      parkPointer();
    }

    //! A display mode chosen as the window's menu chooses it.
    static bool selectMode(const char* theId)
    {
      QVariant isFound;
      QMetaObject::invokeMethod(THE_WINDOW->Root, "selectDisplayMode", Q_RETURN_ARG(QVariant, isFound),
                                Q_ARG(QVariant, QString(theId)));
      return isFound.toBool();
    }

    //! A point of the open view (no panel over it) where the model is drawn, nearest the open view's middle;
    //! window coordinates, null when none.
    static QPointF modelPoint(const QImage& theView)
    {
      const QImage aView = theView.convertToFormat(QImage::Format_RGB32);
      const QRect aView0 = THE_WINDOW->viewRect();
      // the open view in the picture's coordinates, 3 pixels off its edges
      const QRect anOpen = THE_WINDOW->openViewRect().translated(-aView0.topLeft()).adjusted(3, 3, -3, -3);
      const QPoint aMid = anOpen.center();
      for (int aRadius = 0; aRadius < anOpen.width(); aRadius += 2)
        for (int aDy = -aRadius; aDy <= aRadius; aDy += 2)
          for (int aDx = -aRadius; aDx <= aRadius; aDx += 2)
          {
            const QPoint aPnt = aMid + QPoint(aDx, aDy);
            const QRect aBlock(aPnt - QPoint(2, 2), QSize(5, 5));
            if (anOpen.contains(aPnt) && std::max(std::abs(aDx), std::abs(aDy)) == aRadius
                && GuiWindow::countDiffering(aView.copy(aBlock), THE_BACKGROUND.copy(aBlock), 16) == 25)
              return QPointF(aView0.left() + aPnt.x(), aView0.top() + aPnt.y());
          }
      return QPointF();
    }

    //! A point of the open view with nothing drawn for 10 pixels around it (picking has a tolerance), the
    //! first from its top-right corner; window coordinates, null when none.
    static QPointF emptyPoint(const QImage& theView)
    {
      const QImage aView = theView.convertToFormat(QImage::Format_RGB32);
      const QRect aView0 = THE_WINDOW->viewRect();
      const QRect anOpen = THE_WINDOW->openViewRect().translated(-aView0.topLeft()).adjusted(12, 12, -12, -12);
      for (int aY = anOpen.top(); aY <= anOpen.bottom(); aY += 8)
        for (int aX = anOpen.right(); aX >= anOpen.left(); aX -= 8)
        {
          const QRect aBlock(aX - 10, aY - 10, 21, 21);
          if (GuiWindow::countDiffering(aView.copy(aBlock), THE_BACKGROUND.copy(aBlock), 16) == 0)
            return QPointF(aView0.left() + aX, aView0.top() + aY);
        }
      return QPointF();
    }

    //! The pointer rests where nothing is drawn, so that no part is highlighted under it.
    static void parkPointer()
    {
      const QPointF aPnt = THE_WINDOW->inView(0.98, 0.03);
      THE_WINDOW->mouse(QEvent::MouseMove, aPnt, Qt::NoButton, Qt::NoButton);
    }

    //! Leaf rows of the tree marked selected.
    static int nbSelectedLeaves(const TreeItem* theItem)
    {
      if (theItem == nullptr)
        return 0;
      if (theItem->Children.isEmpty())
        return theItem->SelectedCount > 0 ? 1 : 0;
      int aNb = 0;
      for (const TreeItem* aChild : theItem->Children)
        aNb += nbSelectedLeaves(aChild);
      return aNb;
    }

    int nbSelectedLeaves() const { return nbSelectedLeaves(THE_WINDOW->Tree().rootItem()); }

    static std::unique_ptr<GuiWindow::Window> THE_WINDOW;
    static QImage THE_BACKGROUND;
    static bool THE_IS_READ;
    QImage Fitted;
  };
  std::unique_ptr<GuiWindow::Window> GuiInputTest::THE_WINDOW;
  QImage GuiInputTest::THE_BACKGROUND;
  bool GuiInputTest::THE_IS_READ = false;

  //! Enough pixels to say a picture changed: a two-hundredth of the view.
  int changeOf(const QImage& theView) { return theView.width() * theView.height() / 200; }
} // namespace

TEST_F(GuiInputTest, ClickOnPartSelectsItsRowAndEmptySpaceClears)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  const QPointF aPart = modelPoint(Fitted);
  const QPointF anEmpty = emptyPoint(Fitted);
  ASSERT_FALSE(aPart.isNull()) << "no part drawn";
  ASSERT_FALSE(anEmpty.isNull()) << "no empty space in the view";
  aWin.click(aPart);
  aWin.settle();
  EXPECT_TRUE(aWin.Item->isModelPartSelected());
  EXPECT_EQ(nbSelectedLeaves(), 1);
  EXPECT_FALSE(aWin.TreeSelection().selectedIndexes().isEmpty()) << "the tree's selection follows the pick";

  // later than a double click: a second click that soon would fit the view instead
  aWin.waitPastDoubleClick();
  aWin.click(anEmpty);
  aWin.settle();
  EXPECT_FALSE(aWin.Item->isModelPartSelected());
  EXPECT_EQ(nbSelectedLeaves(), 0);
}

TEST_F(GuiInputTest, RubberBandSelectsThePartsInside)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  aWin.drag(aWin.inView(0.01, 0.01), aWin.inView(0.99, 0.99), Qt::LeftButton, Qt::AltModifier);
  aWin.settle();
  EXPECT_TRUE(aWin.Item->isModelPartSelected());
  const int aNbAll = nbSelectedLeaves();
  EXPECT_GT(aNbAll, 10) << "the band over the whole open view holds most parts";
  EXPECT_FALSE(aWin.TreeSelection().selectedIndexes().isEmpty()) << "the tree's selection follows the band";

  // a band over a corner where nothing is drawn holds none
  const QRect aView0 = aWin.viewRect();
  QRectF anEmpty;
  for (const QPointF& aCorner : {QPointF(0.01, 0.01), QPointF(0.89, 0.01), QPointF(0.01, 0.79), QPointF(0.89, 0.79)})
  {
    const QRectF aBand(aWin.inView(aCorner.x(), aCorner.y()), aWin.inView(aCorner.x() + 0.1, aCorner.y() + 0.1));
    const QRect aPicture = aBand.toAlignedRect().translated(-aView0.topLeft());
    if (GuiWindow::countDiffering(Fitted.copy(aPicture), THE_BACKGROUND.copy(aPicture), 16) == 0)
    {
      anEmpty = aBand;
      break;
    }
  }
  ASSERT_FALSE(anEmpty.isNull()) << "no empty corner in the view";
  aWin.drag(anEmpty.topLeft(), anEmpty.bottomRight(), Qt::LeftButton, Qt::AltModifier);
  aWin.settle();
  EXPECT_EQ(nbSelectedLeaves(), 0);
  EXPECT_FALSE(aWin.Item->isModelPartSelected());
}

TEST_F(GuiInputTest, TreeRowClickedHighlightsItsPart)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  QQuickItem* aList = GuiWindow::Window::findItem(aWin.Root->contentItem(), "treeList");
  ASSERT_NE(aList, nullptr);
  QAbstractItemModel* aRows = qvariant_cast<QAbstractItemModel*>(aList->property("model"));
  ASSERT_NE(aRows, nullptr);
  // the first leaf row the list shows
  QQuickItem* aRow = nullptr;
  for (int aRowIndex = 0; aRowIndex < aRows->rowCount() && aRow == nullptr; ++aRowIndex)
  {
    if (aRows->data(aRows->index(aRowIndex, 0), aRows->roleNames().key("hasChildren")).toBool())
      continue;
    QMetaObject::invokeMethod(aList, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, aRow), Q_ARG(int, aRowIndex));
  }
  ASSERT_NE(aRow, nullptr) << "no leaf row shown";
  aWin.click(aRow->mapToScene(QPointF(aRow->width() / 2, aRow->height() / 2)));
  parkPointer();
  const QImage aHighlighted = aWin.settle();
  EXPECT_TRUE(aWin.Item->isModelPartSelected());
  ASSERT_EQ(aWin.TreeSelection().selectedIndexes().size(), 1);
  EXPECT_EQ(aWin.TreeSelection().selectedIndexes().first().model()->rowCount(aWin.TreeSelection().selectedIndexes().first()), 0)
    << "a leaf row was clicked";
  EXPECT_GT(GuiWindow::countDiffering(aHighlighted, Fitted), 50) << "the part's highlight is not drawn";
}

namespace
{
  //! A row per way of fitting all: "double_click" on empty space, or the key "F". Each row starts a window
  //! of its own.
  class GuiInputFitTest : public GuiInputTest, public ::testing::WithParamInterface<const char*>
  {
  };
} // namespace

TEST_P(GuiInputFitTest, DoubleClickAndFFitAll)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  const bool isKey = QString(GetParam()) == "F";
  // moved aside (Shift+drag pans) and zoomed out (wheel)
  aWin.drag(aWin.inView(0.5, 0.5), aWin.inView(0.8, 0.7), Qt::LeftButton, Qt::ShiftModifier);
  const QPointF aMid = aWin.inView(0.5, 0.5);
  QWheelEvent aWheel(aMid, aWin.Root->mapToGlobal(aMid.toPoint()), QPoint(), QPoint(0, -480), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(aWin.Root, &aWheel);
  const QImage aMoved = aWin.settle();
  ASSERT_GT(GuiWindow::countDiffering(aMoved, Fitted), changeOf(Fitted)) << "the view did not move";
  const QPointF anEmpty = emptyPoint(aMoved);
  ASSERT_FALSE(anEmpty.isNull()) << "no empty space in the view";
  aWin.waitPastDoubleClick();
  if (isKey)
    aWin.key(Qt::Key_F);
  else
    aWin.doubleClick(anEmpty);
  parkPointer();
  const QImage aRefitted = aWin.settle();
  EXPECT_LT(GuiWindow::countDiffering(aRefitted, Fitted), changeOf(Fitted)) << "did not fit all";
  EXPECT_EQ(nbSelectedLeaves(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, GuiInputFitTest, ::testing::Values("double_click", "F"),
                         [](const ::testing::TestParamInfo<const char*>& theInfo) { return std::string(theInfo.param); });

TEST_F(GuiInputTest, DragOrbits)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  const gp_Dir aBefore = aWin.Item->View()->Camera()->Direction();
  aWin.drag(aWin.inView(0.3, 0.5), aWin.inView(0.6, 0.4), Qt::LeftButton);
  const QImage anOrbited = aWin.settle();
  EXPECT_GT(aBefore.Angle(aWin.Item->View()->Camera()->Direction()), 0.1) << "the camera did not turn";
  EXPECT_GT(GuiWindow::countDiffering(anOrbited, Fitted), changeOf(Fitted));
  EXPECT_EQ(nbSelectedLeaves(), 0) << "a drag is no pick";

}

TEST_F(GuiInputTest, CtrlWShowsWireframe)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  aWin.key(Qt::Key_W, Qt::ControlModifier);
  const QImage aByKey = aWin.settle();
  EXPECT_GT(GuiWindow::countDiffering(aByKey, Fitted), changeOf(Fitted));
  ASSERT_TRUE(selectMode("wireframe_id"));
  const QImage aWireframe = aWin.settle();
  EXPECT_LT(GuiWindow::countDiffering(aByKey, aWireframe), changeOf(Fitted)) << "Ctrl+W is not the wireframe";
}

namespace
{
  //! The display modes the window offers, by the names of their baselines (engine_NAME.png); the menu's
  //! identifier is the name and "_id".
  //! The same names as the rows of the table below.
  const char* const THE_DISPLAY_MODES[] = {"wireframe",  "hollow_mesh",   "shaded", "smoothshaded",
                                           "edgeshaded", "meshwireframe", "shrink"};

  //! The stored baseline of a display mode.
  QString modeBaseline(const QString& theMode)
  {
    return QString(ZELVORA_GUI_BASELINES) + "/engine_" + theMode + ".png";
  }

  //! Fewer differing pixels than this and two modes are said to draw the same.
  const int THE_MODES_APART = 50;

  //! A row per display mode, named by its baseline: each row starts a window of its own, so that the modes
  //! are drawn side by side.
  class GuiInputModeTest : public GuiInputTest, public ::testing::WithParamInterface<const char*>
  {
  protected:
    //! The common start in the row's own mode, drawn once by the case: a mode such as the mesh's wireframe
    //! takes seconds a frame in the sanitized tree, and the shaded start is not looked at here.
    void SetUp() override
    {
      ASSERT_NO_FATAL_FAILURE(startFitted((QString(GetParam()) + "_id").toLatin1().constData()));
    }
  };
} // namespace

// The modes hold apart through their baselines: each mode's live picture matches its own baseline and stands
// apart from the baselines of the others (below), and the baselines stand apart from each other (here).
TEST(GuiDisplayModeBaselines, EachPairDrawsDifferently)
{
  std::vector<QImage> aBaselines;
  for (const char* aMode : THE_DISPLAY_MODES)
  {
    aBaselines.emplace_back(modeBaseline(aMode));
    ASSERT_FALSE(aBaselines.back().isNull()) << "no baseline " << modeBaseline(aMode).toStdString();
  }
  for (size_t aFirst = 0; aFirst < aBaselines.size(); ++aFirst)
    for (size_t aSecond = aFirst + 1; aSecond < aBaselines.size(); ++aSecond)
      EXPECT_GT(GuiWindow::countDiffering(aBaselines[aFirst], aBaselines[aSecond]), THE_MODES_APART)
        << THE_DISPLAY_MODES[aFirst] << " and " << THE_DISPLAY_MODES[aSecond] << " draw the same";
}

TEST_P(GuiInputModeTest, EachDisplayModeChangesTheViewAndMatchesItsBaseline)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  const QString aMode = GetParam();
  const QImage aView = aWin.settle();
  QTemporaryDir aTmp;
  const QString aShot = aTmp.path() + "/mode.png";
  ASSERT_TRUE(aView.save(aShot));
  const QString aBaseline = modeBaseline(aMode);
  if (qEnvironmentVariableIsSet("ZELVORA_UPDATE_GUI_BASELINES"))
  {
    QFile::remove(aBaseline);
    ASSERT_TRUE(QFile::copy(aShot, aBaseline));
  }
  const long long aNbOff = GuiWindow::judgeDiffering(aShot, aBaseline);
  ASSERT_GE(aNbOff, 0) << "compare could not read " << aBaseline.toStdString();
  // thin lines move a few pixels from run to run; a wrong mode is off by far more (15% and up)
  EXPECT_LE(aNbOff, (long long)aView.width() * aView.height() / 25);

  // the live picture stands apart from what every other mode draws; not while the rows rewrite their
  // baselines side by side (the test of the baselines judges them afterwards)
  if (qEnvironmentVariableIsSet("ZELVORA_UPDATE_GUI_BASELINES"))
    return;
  for (const char* anOther : THE_DISPLAY_MODES)
  {
    if (aMode == anOther)
      continue;
    const QImage anOtherView(modeBaseline(anOther));
    ASSERT_FALSE(anOtherView.isNull()) << "no baseline " << modeBaseline(anOther).toStdString();
    EXPECT_GT(GuiWindow::countDiffering(aView, anOtherView), THE_MODES_APART)
      << GetParam() << " and " << anOther << " draw the same";
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, GuiInputModeTest, ::testing::Values("wireframe", "hollow_mesh", "shaded", "smoothshaded", "edgeshaded", "meshwireframe", "shrink"),
                         [](const ::testing::TestParamInfo<const char*>& theInfo) { return std::string(theInfo.param); });
