// Colours that a model carries for its nodes, drawn in the program's own
// window as the batch image draws them.
#include "GuiWindow.h"
#include "PictureHues.h"

#include <gtest/gtest.h>

// A COLLADA box whose corners are red, white and green, dropped on the
// window: the view shows the red and the green of its vertex colours.
TEST(GuiColours, ColladaVertexColoursAreDrawn)
{
  GuiWindow::Window aWin;
  ASSERT_TRUE(aWin.IsValid()) << "the window did not show";
  const QImage anEmpty = aWin.settle().convertToFormat(QImage::Format_RGB32);
  ASSERT_TRUE(aWin.dropFiles({QString(ZELVORA_SAMPLES) + "/collada/kwxport_test_vcolors.dae"}));
  aWin.settle();
  aWin.key(Qt::Key_F);
  const QImage aView = aWin.settle().convertToFormat(QImage::Format_RGB32);
  GuiWindow::keepPicture(aView, "colours_vertex");

  // the empty view's own red and green (the view cube's axes) do not count
  EXPECT_GT(PictureHues::countTinted(aView, 0) - PictureHues::countTinted(anEmpty, 0), 2000);
  EXPECT_GT(PictureHues::countTinted(aView, 1) - PictureHues::countTinted(anEmpty, 1), 2000);
}
