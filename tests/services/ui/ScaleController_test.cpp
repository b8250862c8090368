#include <ScaleController.h>

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace
{
  //! The offscreen platform gives one screen; tests of the ratio alone need none.
  bool ensureGuiApp()
  {
    if (QCoreApplication::instance() == nullptr)
    {
      static int anArgc = 1;
      static char anArg0[] = "test_services_ui";
      static char* anArgv[] = {anArg0, nullptr};
      new QGuiApplication(anArgc, anArgv);
    }
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
  }
}

TEST(ScaleControllerTest, RatiosNamesAndIconBuckets)
{
  struct Case
  {
    double DevicePixelRatio;
    double Ratio;
    const char* Name;
    int Icon16;
    int Icon24;
    int Icon32;
  };
  const Case THE_CASES[] = {
    {1.0, 1.0, "@100", 16, 24, 32},
    {1.25, 1.3, "@100", 16, 24, 32},
    {1.5, 1.5, "@150", 24, 32, 48},
    {1.99, 2.0, "@200", 32, 48, 64},
    {2.5, 2.5, "@200", 32, 48, 64},
    {3.0, 3.0, "@300", 48, 64, 96},
    {6.0, 6.0, "@300", 96, 96, 96},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.DevicePixelRatio);
    ScaleController aScale;
    EXPECT_EQ(aScale.initRatio(aCase.DevicePixelRatio), aCase.Ratio != 1.0);
    EXPECT_FALSE(aScale.initRatio(aCase.DevicePixelRatio)) << "the same ratio again changes nothing";
    EXPECT_NEAR(aScale.scaleRatio(), aCase.Ratio, 1e-9);
    EXPECT_NEAR(aScale.scaleRatioDp(), aCase.Ratio / aCase.DevicePixelRatio, 1e-9);
    EXPECT_EQ(aScale.scaleRatioName(), aCase.Name);
    EXPECT_EQ(aScale.iconScaledSize16(), aCase.Icon16);
    EXPECT_EQ(aScale.iconScaledSize(24), aCase.Icon24);
    EXPECT_EQ(aScale.iconScaledSize32(), aCase.Icon32);
    EXPECT_EQ(aScale.iconPath("delete", 24), QString("image://icons/delete_%1px.png").arg(aCase.Icon24));
    EXPECT_EQ(aScale.iconPath32("white", "delete"), QString("image://icons-white/delete_%1px.png").arg(aCase.Icon32));
    EXPECT_EQ(aScale.iconPath16("open"), QString("image://icons/open_%1px.png").arg(aCase.Icon16));
    EXPECT_EQ(aScale.imagePath("logo"), QString("qrc:///images/logo%1.png").arg(aCase.Name));
  }
  ScaleController aScale;
  EXPECT_FALSE(aScale.initRatio(static_cast<QScreen*>(nullptr)));
  EXPECT_FALSE(aScale.initRatio(0.0));
  EXPECT_FALSE(aScale.initRatio(std::nan("")));
  EXPECT_EQ(aScale.scaleRatio(), 1.0);
}

TEST(ScaleControllerTest, WindowRectangleMovesOntoAScreen)
{
  ASSERT_TRUE(ensureGuiApp());
  QScreen* aScreen = QGuiApplication::primaryScreen();
  ASSERT_NE(aScreen, nullptr);
  const QRect aGeometry = aScreen->geometry();
  const QPoint aMoved = aScreen->availableGeometry().topLeft() + QPoint(256, 256);
  struct Case
  {
    const char* Name;
    QRect Rect;
    bool IsKept;
  };
  const Case THE_CASES[] = {
    {"inside", QRect(aGeometry.left() + 10, aGeometry.top() + 10, 100, 80), true},
    {"centre on the right edge", QRect(aGeometry.right() - 50, aGeometry.top(), 101, 100), true},
    {"centre just past the right edge", QRect(aGeometry.right() - 49, aGeometry.top(), 101, 100), false},
    {"far away", QRect(100000, 100000, 640, 480), false},
    {"near the end of int", QRect(QPoint(INT_MAX - 10, INT_MAX - 10), QPoint(INT_MAX - 1, INT_MAX - 1)), false},
    {"near the start of int", QRect(QPoint(INT_MIN + 1, INT_MIN + 1), QPoint(INT_MIN + 10, INT_MIN + 10)), false},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    ScaleController aScale;
    const QRect aResult = aScale.AdjustedWindowPosition(aCase.Rect);
    EXPECT_EQ(aResult.size(), aCase.Rect.size()) << "never shrunk";
    EXPECT_EQ(aResult.topLeft(), aCase.IsKept ? aCase.Rect.topLeft() : aMoved);
    EXPECT_NEAR(aScale.scaleRatio(), qRound(aScreen->devicePixelRatio() * 10) * 0.1, 1e-9);
  }
}

TEST(ScaleControllerTest, NoScreenAtAllLeavesRectangleAndRatio)
{
  if (QCoreApplication::instance() == nullptr)
  {
    static int anArgc = 1;
    static char anArg0[] = "test_services_ui";
    static char* anArgv[] = {anArg0, nullptr};
    new QCoreApplication(anArgc, anArgv);
  }
  if (!QGuiApplication::screens().isEmpty())
  {
    GTEST_SKIP() << "a screen exists in this process";
  }
  ScaleController aScale;
  const QRect aRect(5000, 5000, 640, 480);
  EXPECT_EQ(aScale.AdjustedWindowPosition(aRect), aRect);
  EXPECT_EQ(aScale.scaleRatio(), 1.0);
  EXPECT_EQ(aScale.scaleRatioName(), "@100");
}
