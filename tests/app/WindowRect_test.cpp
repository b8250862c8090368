#include <WindowRect.h>

#include <QRect>

#include <gtest/gtest.h>

#include <functional>

namespace
{
  const QRect THE_START(100, 50, 1000, 600);

  struct Case
  {
    const char* Name;
    std::function<void(WindowRect&)> Steps;
    QRect Windowed;
    QRect Last;
    int Visibility;
  };
}

TEST(WindowRectTest, StartsNullAndWindowed)
{
  WindowRect aRect;
  EXPECT_EQ(aRect.windowed(), QRect());
  EXPECT_EQ(aRect.windowed().right(), -1);
  EXPECT_EQ(aRect.lastVisibility(), 2);
  aRect.SetStartRect(THE_START);
  EXPECT_EQ(aRect.windowed(), THE_START);
  EXPECT_EQ(aRect.lastRect(), THE_START);
  EXPECT_EQ(aRect.previousRect(), THE_START);
}

// The window's own order of reports: a maximized window tells its new
// geometry while still saying it is windowed, then its new visibility.
TEST(WindowRectTest, TracksTheRectangleToRestore)
{
  const Case THE_CASES[] = {
    {"width 800 keeps the left edge",
     [](WindowRect& theRect) {
       theRect.updateLastWidth(800);
       theRect.updateWindowed();
     },
     QRect(100, 50, 800, 600), QRect(100, 50, 800, 600), 2},
    {"moved then closed stores the move",
     [](WindowRect& theRect) {
       theRect.updateLastX(300);
       theRect.updateLastY(200);
       theRect.updateWindowed();
     },
     QRect(300, 200, 1000, 600), QRect(300, 200, 1000, 600), 2},
    {"moved, maximized, closed stores the rectangle before maximizing",
     [](WindowRect& theRect) {
       theRect.updateLastX(300);
       theRect.updateLastY(200);
       // The maximized geometry arrives first, still windowed.
       theRect.updateLastX(0);
       theRect.updateLastY(0);
       theRect.updateLastWidth(1920);
       theRect.updateLastHeight(1050);
       theRect.updateLastVisibility(4);
       theRect.updateWindowed();
     },
     QRect(300, 200, 1000, 600), QRect(0, 0, 1920, 1050), 4},
    {"resizing while maximized leaves the windowed rectangle",
     [](WindowRect& theRect) {
       theRect.updateLastWidth(1920);
       theRect.updateLastHeight(1050);
       theRect.updateLastVisibility(4);
       theRect.updateLastWidth(1500);
       theRect.updateLastHeight(900);
       theRect.updateLastX(10);
       theRect.updateWindowed();
     },
     THE_START, QRect(10, 50, 1500, 900), 4},
    {"back from maximized, the next change is stored again",
     [](WindowRect& theRect) {
       theRect.updateLastWidth(1920);
       theRect.updateLastVisibility(4);
       theRect.updateLastWidth(1000);
       theRect.updateLastVisibility(2);
       theRect.updateLastHeight(500);
       theRect.updateWindowed();
     },
     QRect(100, 50, 1000, 500), QRect(100, 50, 1000, 500), 2},
    {"full screen behaves as maximized",
     [](WindowRect& theRect) {
       theRect.updateLastHeight(1080);
       theRect.updateLastVisibility(5);
       theRect.updateWindowed();
     },
     THE_START, QRect(100, 50, 1000, 1080), 5},
    {"the same visibility again changes nothing",
     [](WindowRect& theRect) {
       theRect.updateLastX(400);
       theRect.updateLastVisibility(2);
     },
     THE_START, QRect(400, 50, 1000, 600), 2},
  };
  for (const Case& aCase : THE_CASES)
  {
    WindowRect aRect;
    aRect.SetStartRect(THE_START);
    aCase.Steps(aRect);
    EXPECT_EQ(aRect.windowed(), aCase.Windowed) << aCase.Name;
    EXPECT_EQ(aRect.lastRect(), aCase.Last) << aCase.Name;
    EXPECT_EQ(aRect.lastVisibility(), aCase.Visibility) << aCase.Name;
  }
}

TEST(WindowRectTest, WidthAndHeightKeepTheTopLeftEdge)
{
  WindowRect aRect;
  aRect.SetStartRect(QRect(100, 40, 500, 300));
  aRect.updateLastWidth(800);
  aRect.updateLastHeight(200);
  EXPECT_EQ(aRect.lastRect().left(), 100);
  EXPECT_EQ(aRect.lastRect().right(), 899);
  EXPECT_EQ(aRect.lastRect().top(), 40);
  EXPECT_EQ(aRect.lastRect().bottom(), 239);
  // The previous rectangle holds the sizes from before, at the same corner.
  EXPECT_EQ(aRect.previousRect(), QRect(100, 40, 500, 300));
}
