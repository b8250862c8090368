// The application item runs the scale command when its window moves to
// another screen: the screen's ratio reaches the controller, the viewer,
// the picking tolerance and the resolutions.

#include "CmdAppFixture.h"

#include <ScaleController.h>

#include <QScreen>

TEST_F(CmdAppFixture, ScreenChangeAppliesTheScreensScale)
{
  ScaleController aScale;
  qmlEngine(&Zel())->rootContext()->setContextProperty(ScaleController::THE_PROPERTY_NAME, &aScale);
  // as the window left a screen of ratio 1.5
  aScale.initRatio(1.5);
  Zel().SetDisplayScale(1.5);
  Context()->SetPixelTolerance(9);
  View()->ChangeRenderingParams().Resolution = 144;

  QScreen* aScreen = Window().screen();
  ASSERT_NE(aScreen, nullptr);
  ASSERT_DOUBLE_EQ(1.0, aScreen->devicePixelRatio()) << "the offscreen platform's screen";
  Q_EMIT Window().screenChanged(aScreen);
  EXPECT_DOUBLE_EQ(1.0, aScale.scaleRatio());
  EXPECT_DOUBLE_EQ(1.0, Zel().DisplayScale());
  EXPECT_EQ(6, Context()->PixelTolerance());
  EXPECT_EQ(96u, View()->RenderingParams().Resolution);
  EXPECT_EQ(96u, Zel().DefaultStyle()->RenderingParams().Resolution);
  qmlEngine(&Zel())->rootContext()->setContextProperty(ScaleController::THE_PROPERTY_NAME, nullptr);
}
