// The screen's scale ratio passed on to the view: picking tolerance and
// resolution from the ratio and the window's device pixel ratio, the
// controller published again only when the ratio changed, and nothing but
// the ratio before the interactive context exists. The screen of ratio 2 is
// the offscreen platform's under QT_SCALE_FACTOR, in a child program.

#include "CmdTestItem.h"

#include <CmdUpdateViewerScale.h>
#include <ScaleController.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>

#include <filesystem>

namespace
{
  //! The item's Quick item in a QML engine whose root context publishes a
  //! scale controller, and an object whose binding reads the controller.
  struct ScaleScene
  {
    QQmlEngine Engine;
    ScaleController Scale;
    std::unique_ptr<QObject> Reader;

    explicit ScaleScene(CmdTest::CmdTestItem& theItem)
    {
      Engine.rootContext()->setContextProperty(ScaleController::THE_PROPERTY_NAME, &Scale);
      QQmlEngine::setContextForObject(&theItem.Quick, Engine.rootContext());
      QQmlComponent aComponent(&Engine);
      aComponent.setData("import QtQml 2.2\nQtObject { property real ratio: scaleController.scaleRatio() }", QUrl());
      Reader.reset(aComponent.create());
    }

    //! What QML sees of the ratio: bindings are read again only when the controller is published again.
    double qmlRatio() const { return Reader != nullptr ? Reader->property("ratio").toDouble() : -1.0; }
  };

  struct Resolutions
  {
    unsigned Style, View, Viewer;
  };

  Resolutions resolutionsOf(VelkViewer& theViewer)
  {
    return {theViewer.DefaultStyle()->RenderingParams().Resolution,
            theViewer.View()->RenderingParams().Resolution,
            theViewer.Viewer()->DefaultRenderingParams().Resolution};
  }

  int run(CmdTest::CmdTestItem& theItem)
  {
    quorvane::handle<CmdUpdateViewerScale> aCmd = new CmdUpdateViewerScale(&theItem);
    return aCmd->Perform();
  }

  const char* const THE_CHILD_VAR = "ZELVORA_SCALE_CHILD";
} // namespace

// No window: the ratio the controller holds, against a device pixel ratio of 1.
TEST(CmdUpdateViewerScale, RatioWithoutWindow)
{
  const struct
  {
    double Ratio;
    int Tolerance;
    unsigned Resolution;
  } THE_CASES[] = {{1.5, 9, 144}, {1.0, 6, 96}, {2.0, 12, 192}, {1.3, 7, 125}, {3.0, 18, 288}};
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Ratio);
    CmdTest::CmdTestItem anItem(true);
    if (anItem.Viewer == nullptr)
      GTEST_SKIP() << "no offscreen OpenGL context";
    ScaleScene aScene(anItem);
    aScene.Scale.initRatio(aCase.Ratio);
    for (int aRun = 0; aRun < 2; ++aRun)
    {
      EXPECT_EQ(0, run(anItem));
      EXPECT_DOUBLE_EQ(aCase.Ratio, anItem.Viewer->DisplayScale());
      EXPECT_EQ(aCase.Tolerance, anItem.Viewer->Context()->PixelTolerance());
      const Resolutions aRes = resolutionsOf(*anItem.Viewer);
      EXPECT_EQ(aCase.Resolution, aRes.Style);
      EXPECT_EQ(aCase.Resolution, aRes.View);
      EXPECT_EQ(aCase.Resolution, aRes.Viewer);
    }
    // the ratio did not change: nothing redrawn
    EXPECT_EQ(0, anItem.calls("invalidateView"));
  }
}

TEST(CmdUpdateViewerScale, BeforeTheContextOnlyTheRatio)
{
  CmdTest::CmdTestItem anItem(false);
  anItem.Viewer.reset(new VelkViewer());
  ASSERT_TRUE(anItem.Viewer->Context().IsNull());
  ScaleScene aScene(anItem);
  aScene.Scale.initRatio(2.0);
  const unsigned aStyleRes = anItem.Viewer->DefaultStyle()->RenderingParams().Resolution;
  EXPECT_EQ(0, run(anItem));
  EXPECT_DOUBLE_EQ(2.0, anItem.Viewer->DisplayScale());
  EXPECT_EQ(aStyleRes, anItem.Viewer->DefaultStyle()->RenderingParams().Resolution);
  EXPECT_TRUE(anItem.Calls.empty());

  // no controller published: the ratio stays what the viewer had
  CmdTest::CmdTestItem aBare(false);
  aBare.Viewer.reset(new VelkViewer());
  aBare.Viewer->SetDisplayScale(1.5);
  EXPECT_EQ(0, run(aBare));
  EXPECT_DOUBLE_EQ(1.5, aBare.Viewer->DisplayScale());
}

// A window on a screen of ratio 2 (device pixel ratio 2): tolerance 6,
// resolution 192; the ratio changed from 1, so QML reads it anew and the
// view is redrawn. Run again on the same screen: the values are written
// again, but neither QML nor the view is disturbed.
TEST(CmdUpdateViewerScale, WindowOnAScreenOfRatioTwo)
{
  if (qgetenv(THE_CHILD_VAR).isEmpty())
  {
    CmdTest::ensureApp();
    QProcess aChild;
    QProcessEnvironment anEnv = QProcessEnvironment::systemEnvironment();
    anEnv.insert(THE_CHILD_VAR, "1");
    anEnv.insert("QT_SCALE_FACTOR", "2");
    anEnv.insert("QT_QPA_PLATFORM", "offscreen");
    aChild.setProcessEnvironment(anEnv);
    aChild.setProcessChannelMode(QProcess::MergedChannels);
    const std::filesystem::path aSelf = std::filesystem::read_symlink("/proc/self/exe");
    aChild.start(QString::fromStdString(aSelf.string()),
                 {"--gtest_filter=CmdUpdateViewerScale.WindowOnAScreenOfRatioTwo"});
    ASSERT_TRUE(aChild.waitForFinished(120000));
    const QByteArray anOutput = aChild.readAll();
    if (anOutput.contains("[  SKIPPED ] 1 test"))
      GTEST_SKIP() << "no offscreen OpenGL context";
    EXPECT_EQ(0, aChild.exitCode()) << anOutput.constData();
    EXPECT_TRUE(anOutput.contains("[  PASSED  ] 1 test")) << anOutput.constData();
    return;
  }

  CmdTest::CmdTestItem anItem(true);
  if (anItem.Viewer == nullptr)
    GTEST_SKIP() << "no offscreen OpenGL context";
  ScaleScene aScene(anItem);
  QQuickWindow aWindow;
  anItem.Quick.setParentItem(aWindow.contentItem());
  ASSERT_EQ(&aWindow, anItem.Quick.window());
  ASSERT_DOUBLE_EQ(2.0, aWindow.devicePixelRatio());
  EXPECT_DOUBLE_EQ(1.0, aScene.qmlRatio());

  EXPECT_EQ(0, run(anItem));
  EXPECT_DOUBLE_EQ(2.0, anItem.Viewer->DisplayScale());
  EXPECT_DOUBLE_EQ(2.0, aScene.qmlRatio());
  EXPECT_EQ(6, anItem.Viewer->Context()->PixelTolerance());
  Resolutions aRes = resolutionsOf(*anItem.Viewer);
  EXPECT_EQ(192u, aRes.Style);
  EXPECT_EQ(192u, aRes.View);
  EXPECT_EQ(192u, aRes.Viewer);
  EXPECT_EQ(1, anItem.callsLocked("invalidateView"));

  // the same screen again
  anItem.Viewer->DefaultStyle()->ChangeRenderingParams().Resolution = 1;
  anItem.Viewer->View()->ChangeRenderingParams().Resolution = 1;
  EXPECT_EQ(0, run(anItem));
  aRes = resolutionsOf(*anItem.Viewer);
  EXPECT_EQ(192u, aRes.Style);
  EXPECT_EQ(192u, aRes.View);
  EXPECT_EQ(1, anItem.calls("invalidateView"));
  anItem.Quick.setParentItem(nullptr);
}
