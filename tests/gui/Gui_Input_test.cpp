// Mouse, keys and menus on the program's own window, over a model of many
// parts: picks reach the tree, rubber band, Ctrl+W, orbiting, and the
// display modes chosen from the window.
#include "GuiWindow.h"

#include <V3d_View.hxx>

#include <QTemporaryDir>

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
      ASSERT_TRUE(THE_WINDOW->IsValid()) << "the window did not show";
      ASSERT_TRUE(THE_IS_READ);
      GuiWindow::Window& aWin = *THE_WINDOW;
      // each case starts from the shaded model, fitted, nothing selected
      ASSERT_TRUE(selectMode("shaded_id"));
      aWin.Item->clearSelection();
      aWin.Item->zelRunCommand(Zelvora::CmdId_CmdViewCameraAction_FitAll);
      Fitted = aWin.settle();
    }

    //! A display mode chosen as the window's menu chooses it.
    static bool selectMode(const char* theId)
    {
      QVariant isFound;
      QMetaObject::invokeMethod(THE_WINDOW->Root, "selectDisplayMode", Q_RETURN_ARG(QVariant, isFound),
                                Q_ARG(QVariant, QString(theId)));
      return isFound.toBool();
    }

    //! A point of the view where the model is drawn, near its middle; null when none.
    static QPointF modelPoint(const QImage& theView)
    {
      const QImage aView = theView.convertToFormat(QImage::Format_RGB32);
      const QImage aBack = THE_BACKGROUND.convertToFormat(QImage::Format_RGB32);
      const QPoint aMid(aView.width() / 2, aView.height() / 2);
      for (int aRadius = 0; aRadius < aView.width() / 2; aRadius += 2)
        for (int aDy = -aRadius; aDy <= aRadius; aDy += 2)
          for (int aDx = -aRadius; aDx <= aRadius; aDx += 2)
          {
            const QPoint aPnt = aMid + QPoint(aDx, aDy);
            if (!aView.rect().contains(aPnt) || std::max(std::abs(aDx), std::abs(aDy)) != aRadius)
              continue;
            if (GuiWindow::countDiffering(aView.copy(QRect(aPnt - QPoint(2, 2), QSize(5, 5))),
                                          aBack.copy(QRect(aPnt - QPoint(2, 2), QSize(5, 5))), 16) == 25)
            {
              const QRect aRect = THE_WINDOW->viewRect();
              return QPointF(aRect.left() + aPnt.x(), aRect.top() + aPnt.y());
            }
          }
      return QPointF();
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
  ASSERT_FALSE(aPart.isNull()) << "no part drawn";
  aWin.click(aPart);
  aWin.settle();
  EXPECT_TRUE(aWin.Item->isModelPartSelected());
  EXPECT_EQ(nbSelectedLeaves(), 1);
  EXPECT_FALSE(aWin.TreeSelection().selectedIndexes().isEmpty()) << "the tree's selection follows the pick";

  aWin.click(aWin.inView(0.02, 0.05));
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
  EXPECT_GT(aNbAll, 10) << "the band over the whole view holds most parts";

  // a band over the empty corner holds none
  aWin.drag(aWin.inView(0.01, 0.01), aWin.inView(0.05, 0.08), Qt::LeftButton, Qt::AltModifier);
  aWin.settle();
  EXPECT_EQ(nbSelectedLeaves(), 0);
}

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

TEST_F(GuiInputTest, CtrlWChangesTheShadedView)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  aWin.key(Qt::Key_W, Qt::ControlModifier);
  const QImage aByKey = aWin.settle();
  EXPECT_GT(GuiWindow::countDiffering(aByKey, Fitted), changeOf(Fitted));
}

TEST_F(GuiInputTest, EachDisplayModeChangesTheViewAndMatchesItsBaseline)
{
  GuiWindow::Window& aWin = *THE_WINDOW;
  const char* const THE_MODES[] = {"wireframe_id", "hollow_mesh_id", "shaded_id", "smoothshaded_id",
                                   "edgeshaded_id", "meshwireframe_id", "shrink_id"};
  // one camera for every picture, whatever the cases before left
  aWin.Item->zelRunCommand(Zelvora::CmdId_CmdViewCameraAction_AxoRightProj);
  aWin.Item->zelRunCommand(Zelvora::CmdId_CmdViewCameraAction_FitAll);
  // the camera may still be on its way when two frames happen to agree
  aWin.settle();
  QThread::msleep(500);
  aWin.settle();
  QTemporaryDir aTmp;
  std::vector<QImage> aViews;
  for (const char* aMode : THE_MODES)
  {
    ASSERT_TRUE(selectMode(aMode)) << aMode << " is not in the display model";
    aViews.push_back(aWin.settle());
    const QString aShot = aTmp.path() + "/mode.png";
    ASSERT_TRUE(aViews.back().save(aShot));
    const QString aBaseline = QString(ZELVORA_GUI_BASELINES) + "/engine_" + QString(aMode).remove("_id") + ".png";
    if (qEnvironmentVariableIsSet("ZELVORA_UPDATE_GUI_BASELINES"))
    {
      QFile::remove(aBaseline);
      ASSERT_TRUE(QFile::copy(aShot, aBaseline));
    }
    const long long aNbOff = GuiWindow::judgeDiffering(aShot, aBaseline);
    ASSERT_GE(aNbOff, 0) << "compare could not read " << aBaseline.toStdString();
    // thin lines move a few pixels from run to run; a wrong mode is off by far more (15% and up)
    EXPECT_LE(aNbOff, (long long)aViews.back().width() * aViews.back().height() / 25) << aMode;
  }
  for (size_t aFirst = 0; aFirst < aViews.size(); ++aFirst)
    for (size_t aSecond = aFirst + 1; aSecond < aViews.size(); ++aSecond)
      EXPECT_GT(GuiWindow::countDiffering(aViews[aFirst], aViews[aSecond]), 50)
        << THE_MODES[aFirst] << " and " << THE_MODES[aSecond] << " draw the same";
}
