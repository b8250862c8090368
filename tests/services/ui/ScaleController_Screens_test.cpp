// The scale controller on real screens: each child program starts with the
// screen scale set through QT_SCALE_FACTOR on the offscreen platform, and
// the ratio, the names and the paths it then gives lead to compiled-in
// pictures of the right size.
#include <ScaleController.h>

#include <IconProvider.h>

#include "UiTestTools.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <gtest/gtest.h>

namespace
{
  struct Case
  {
    const char* Factor; // QT_SCALE_FACTOR
    double Ratio;
    const char* Name;
    int Icon16; // the pixel size of a 16-pixel icon
    int Icon32;
  };
  const Case THE_CASES[] = {
    {"1.25", 1.3, "@100", 16, 32},
    {"1.5", 1.5, "@150", 24, 48},
    {"1.99", 2.0, "@200", 32, 64},
    {"3", 3.0, "@300", 48, 96},
  };

  //! The icon a URL of the providers names, served in the white theme.
  QImage servedIcon(const QString& theUrl)
  {
    const QString aPrefix = "image://icons/";
    if (!theUrl.startsWith(aPrefix))
      return QImage();
    IconProvider aProvider(IconProvider::Theme_White);
    QSize aSize;
    return aProvider.requestImage(theUrl.mid(aPrefix.size()), &aSize, QSize());
  }
}

// A row per screen scale, each a child program of its own: ctest spreads them.
class ScaleControllerScreensTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(ScaleControllerScreensTest, RatioAndPicturesFollowTheScreenScale)
{
  const Case& aCase = GetParam();
  const QString aChild = UiTest::ChildCase();
  if (aChild.isEmpty())
  {
    UiTest::ExpectChildPassed(UiTest::RunChild(aCase.Factor, QString(),
                                               {QString("QT_SCALE_FACTOR=") + aCase.Factor,
                                                "QT_QPA_PLATFORM=offscreen"}),
                              aCase.Factor);
    return;
  }
  ASSERT_EQ(aChild, QString(aCase.Factor));
  static int anArgc = 1;
  static char anArg0[] = "test_services_ui";
  static char* anArgv[] = {anArg0, nullptr};
  QGuiApplication anApp(anArgc, anArgv);
  QScreen* aScreen = QGuiApplication::primaryScreen();
  ASSERT_NE(aScreen, nullptr);
  EXPECT_NEAR(aScreen->devicePixelRatio(), QString(aCase.Factor).toDouble(), 1e-9);

  // a window on the screen stays, and the ratio is the screen's
  ScaleController aScale;
  const QRect anOnScreen(aScreen->geometry().center() - QPoint(50, 40), QSize(100, 80));
  EXPECT_EQ(aScale.AdjustedWindowPosition(anOnScreen), anOnScreen);
  EXPECT_NEAR(aScale.scaleRatio(), aCase.Ratio, 1e-9);
  EXPECT_NEAR(aScale.scaleRatioDp(), aCase.Ratio / aScreen->devicePixelRatio(), 1e-9);
  EXPECT_EQ(aScale.scaleRatioName(), aCase.Name);
  EXPECT_FALSE(aScale.initRatio(aScreen)) << "the same screen again changes nothing";

  // a window on no screen moves to the primary one, keeping its size
  ScaleController aMoved;
  const QRect anOff(-5000, -5000, 300, 200);
  EXPECT_EQ(aMoved.AdjustedWindowPosition(anOff),
            QRect(aScreen->availableGeometry().topLeft() + QPoint(256, 256), anOff.size()));
  EXPECT_NEAR(aMoved.scaleRatio(), aCase.Ratio, 1e-9);

  // the paths name pictures that exist, at the size the ratio asks for
  EXPECT_EQ(servedIcon(aScale.iconPath16("delete")).size(), QSize(aCase.Icon16, aCase.Icon16));
  EXPECT_EQ(servedIcon(aScale.iconPath32("open")).size(), QSize(aCase.Icon32, aCase.Icon32));
  EXPECT_EQ(aScale.iconPath32("white", "pan"), QString("image://icons-white/pan_%1px.png").arg(aCase.Icon32));
  const QString anImage = aScale.imagePath("logo");
  ASSERT_TRUE(anImage.startsWith("qrc:///"));
  const QImage aLogo(":/" + anImage.mid(7));
  EXPECT_FALSE(aLogo.isNull()) << anImage.toStdString();
  EXPECT_EQ(aLogo.width(), qRound(64 * QString(aCase.Name + 1).toDouble() / 100.0));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScaleControllerScreensTest, ::testing::ValuesIn(THE_CASES),
                         [](const ::testing::TestParamInfo<Case>& theInfo) {
                           return "x" + QString(theInfo.param.Factor).replace('.', '_').toStdString();
                         });
