// The window of the on-screen view and the viewer bound to the OpenGL
// context of a Qt Quick window, under an X server of the test's own.

#include "VelkViewer_TestTools.h"
// Qt after the kernel: its "emit" keyword collides with names in TBB's headers
#include "VelkQuickWindow_TestTools.h"

#include <VelkQuickWindow.h>

#include <Graphic3d_CView.hxx>
#include <OpenGl_Context.hxx>
#include <V3d_View.hxx>

#include <QElapsedTimer>
#include <QImage>
#include <QOpenGLContext>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using VelkViewer_TestTools::ScopedCollector;

namespace
{
  //! A plain Qt Quick window whose render hooks call the viewer as the application item does.
  class ViewerWindow
  {
  public:
    QQuickWindow Window;
    VelkViewer& Viewer;
    int NbFrames = 0;
    int NbReleases = 0;

    explicit ViewerWindow(VelkViewer& theViewer)
    : Viewer(theViewer)
    {
      Window.setClearBeforeRendering(false);
      QObject::connect(&Window, &QQuickWindow::beforeSynchronizing, &Window, [this]() { sync(); }, Qt::DirectConnection);
      QObject::connect(&Window, &QQuickWindow::beforeRendering, &Window, [this]() { render(); }, Qt::DirectConnection);
      QObject::connect(&Window, &QQuickWindow::sceneGraphInvalidated, &Window, [this]() {
        Viewer.release();
        ++NbReleases;
      }, Qt::DirectConnection);
    }

    Graphic3d_Vec2i Position() const { return Graphic3d_Vec2i(Window.x(), Window.y()); }
    Graphic3d_Vec2i DeviceSize() const
    {
      const double aRatio = Window.devicePixelRatio();
      return Graphic3d_Vec2i(int(Window.width() * aRatio), int(Window.height() * aRatio));
    }

    //! Shows the window and waits until Qt can draw into it.
    bool ShowExposed()
    {
      Window.show();
      QElapsedTimer aTimer;
      aTimer.start();
      while (!Window.isExposed() && aTimer.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
      return Window.isExposed();
    }

    //! One frame drawn now (the basic render loop), as the window shows it.
    QImage Frame() { return Window.grabWindow(); }

    //! Lets the X server carry out what Qt asked of the window (a resize) before the next frame.
    void Settle()
    {
      QElapsedTimer aTimer;
      aTimer.start();
      while (aTimer.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

  private:
    void sync() { Viewer.syncViewer(&Window, Position(), DeviceSize()); }

    void render()
    {
      if (Viewer.View().IsNull())
        return;
      Viewer.viewerResetGlErrors();
      Viewer.viewerResetGlState();
      Viewer.View()->Invalidate();
      Viewer.View()->Redraw();
      Viewer.viewerRestoreGlState();
      Window.resetOpenGLState();
      ++NbFrames;
    }
  };
} // namespace

TEST(VelkQuickWindow, KeepsWhatTheSynchronisationGives)
{
  VELK_QT_APPLICATION(anApp);
  QQuickWindow aQtWindow;
  aQtWindow.resize(200, 150);
  quorvane::handle<VelkQuickWindow> aWindow = new VelkQuickWindow(&aQtWindow);
  EXPECT_EQ(&aQtWindow, aWindow->QuickWindow());
  EXPECT_NE(0u, aWindow->NativeHandle());
  const double aRatio = aQtWindow.devicePixelRatio();
  Standard_Integer aWidth = 0, aHeight = 0;
  aWindow->Size(aWidth, aHeight);
  EXPECT_EQ(int(200 * aRatio), aWidth);
  EXPECT_EQ(int(150 * aRatio), aHeight);
  EXPECT_FALSE(aWindow->IsMapped());

  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  const struct
  {
    const char* Name;
    Graphic3d_Vec2i Size;
    double Ratio;
    bool IsExposed;
    bool IsResized;
    Graphic3d_Vec2i KeptSize;
    double KeptRatio;
  } aSteps[] = {{"retina", Graphic3d_Vec2i(400, 300), 2.0, true, true, Graphic3d_Vec2i(400, 300), 2.0},
                {"same size", Graphic3d_Vec2i(400, 300), 1.5, true, false, Graphic3d_Vec2i(400, 300), 1.5},
                {"one pixel wider", Graphic3d_Vec2i(401, 300), 1.0, false, true, Graphic3d_Vec2i(401, 300), 1.0},
                {"negative size", Graphic3d_Vec2i(-3, 10), 1.0, true, true, Graphic3d_Vec2i(0, 10), 1.0},
                {"no pixels", Graphic3d_Vec2i(0, 0), 0.0, true, true, Graphic3d_Vec2i(0, 0), 1.0},
                {"ratio not a number", Graphic3d_Vec2i(0, 0), aNaN, true, false, Graphic3d_Vec2i(0, 0), 1.0},
                {"negative ratio", Graphic3d_Vec2i(0, 0), -2.0, true, false, Graphic3d_Vec2i(0, 0), 1.0}};
  for (const auto& aStep : aSteps)
  {
    EXPECT_EQ(aStep.IsResized, aWindow->Synchronize(Graphic3d_Vec2i(10, 20), aStep.Size, aStep.Ratio, aStep.IsExposed))
      << aStep.Name;
    aWindow->Size(aWidth, aHeight);
    EXPECT_EQ(aStep.KeptSize, Graphic3d_Vec2i(aWidth, aHeight)) << aStep.Name;
    EXPECT_DOUBLE_EQ(aStep.KeptRatio, aWindow->DevicePixelRatio()) << aStep.Name;
    EXPECT_EQ(aStep.IsExposed, bool(aWindow->IsMapped())) << aStep.Name;
    Standard_Integer aX1 = 0, aY1 = 0, aX2 = 0, aY2 = 0;
    aWindow->Position(aX1, aY1, aX2, aY2);
    EXPECT_EQ(Graphic3d_Vec4i(10, 20, 10 + aStep.KeptSize.x(), 20 + aStep.KeptSize.y()), Graphic3d_Vec4i(aX1, aY1, aX2, aY2))
      << aStep.Name;
  }
}

TEST(VelkQuickWindow, OnScreenViewerDrawsIntoQtsFrame)
{
  VELK_QT_APPLICATION(anApp);
  std::unique_ptr<VelkViewer> aViewer;
  VELK_VIEWER_OR_SKIP(aViewer.reset(new VelkViewer()));
  aViewer->setBackgroundMode(VelkViewer::BackgroundMode_White);
  ViewerWindow aWindow(*aViewer);
  aWindow.Window.resize(320, 240);
  ASSERT_TRUE(aWindow.ShowExposed());

  ScopedCollector aMessages;
  const QImage aFrame = aWindow.Frame();
  ASSERT_FALSE(aViewer->Viewer().IsNull());
  ASSERT_FALSE(aViewer->QuickWindow().IsNull());
  EXPECT_EQ(&aWindow.Window, aViewer->QuickWindow()->QuickWindow());
  EXPECT_EQ(aWindow.DeviceSize(), aViewer->ViewSize());
  ASSERT_GE(aWindow.NbFrames, 1);
  // the driver adopted Qt's context and draws into the frame Qt shows
  const quorvane::handle<OpenGl_Context> aCtx = aViewer->SharedOpenGlContext();
  ASSERT_FALSE(aCtx.IsNull());
  EXPECT_FALSE(aCtx->IsOwnContext());
  EXPECT_TRUE(aViewer->IsGlGreaterEqual(3, 3));
  EXPECT_NE(std::string::npos, std::string(aViewer->GlInfo().ToCString()).find("GLversion")) << aViewer->GlInfo();
  ASSERT_FALSE(aFrame.isNull());
  EXPECT_EQ(QColor(Qt::white), aFrame.pixelColor(aFrame.width() / 2, aFrame.height() / 2));
  EXPECT_EQ(QColor(Qt::white), aFrame.pixelColor(10, 10));
  EXPECT_EQ(0, aMessages->Count("Unhandled"));
  EXPECT_EQ(0, aMessages.CountGravity(Message_Fail));

  // a window made larger through Qt reaches the view at the next synchronisation
  aWindow.Window.resize(331, 240);
  aWindow.Settle();
  const QImage aWider = aWindow.Frame();
  EXPECT_EQ(aWindow.DeviceSize(), aViewer->ViewSize());
  EXPECT_NEAR(double(aWindow.DeviceSize().x()) / aWindow.DeviceSize().y(), aViewer->View()->Camera()->Aspect(), 1e-9);
  EXPECT_EQ(QColor(Qt::white), aWider.pixelColor(aWider.width() - 3, 3));
}

TEST(VelkQuickWindow, ResizeAndMoveBetweenFrames)
{
  VELK_QT_APPLICATION(anApp);
  std::unique_ptr<VelkViewer> aViewer;
  VELK_VIEWER_OR_SKIP(aViewer.reset(new VelkViewer()));
  ViewerWindow aWindow(*aViewer);
  aWindow.Window.resize(200, 100);
  ASSERT_TRUE(aWindow.ShowExposed());
  aWindow.Frame();
  ASSERT_FALSE(aViewer->View().IsNull());

  const struct
  {
    const char* Name;
    int StereoMode;
    Graphic3d_Vec2i Move;
    Graphic3d_Vec2i Grow;
    bool IsResized;
  } aCases[] = {{"one pixel wider", 0, Graphic3d_Vec2i(0, 0), Graphic3d_Vec2i(1, 0), true},
                {"one pixel higher in stereo", 4, Graphic3d_Vec2i(0, 0), Graphic3d_Vec2i(0, 1), true},
                {"moved right, no stereo", 0, Graphic3d_Vec2i(1, 0), Graphic3d_Vec2i(0, 0), false},
                {"moved right, row interlaced", 1, Graphic3d_Vec2i(1, 0), Graphic3d_Vec2i(0, 0), false},
                {"moved right, column interlaced", 2, Graphic3d_Vec2i(1, 0), Graphic3d_Vec2i(0, 0), true},
                {"moved right, chess board", 3, Graphic3d_Vec2i(1, 0), Graphic3d_Vec2i(0, 0), true},
                {"moved down, row interlaced", 1, Graphic3d_Vec2i(0, 1), Graphic3d_Vec2i(0, 0), true},
                {"moved down, column interlaced", 2, Graphic3d_Vec2i(0, 1), Graphic3d_Vec2i(0, 0), false},
                {"moved down, chess board", 3, Graphic3d_Vec2i(0, 1), Graphic3d_Vec2i(0, 0), true},
                {"moved down, anaglyph", 4, Graphic3d_Vec2i(0, 1), Graphic3d_Vec2i(0, 0), false},
                {"not moved, chess board", 3, Graphic3d_Vec2i(0, 0), Graphic3d_Vec2i(0, 0), false}};
  double aScale = 1.0;
  for (const auto& aCase : aCases)
  {
    aViewer->SetStereoMode(aCase.StereoMode);
    aWindow.Frame(); // synchronised and drawn: nothing pending
    ASSERT_FALSE(aViewer->View()->IsInvalidated()) << aCase.Name;
    const std::string anInfoBefore = aViewer->GlInfo().ToCString();

    // a new display scale shows in the information text only when it is rebuilt
    aScale += 1.0;
    aViewer->SetDisplayScale(aScale);
    const Graphic3d_Vec2i aSize = aWindow.DeviceSize() + aCase.Grow;
    aViewer->syncViewer(&aWindow.Window, aWindow.Position() + aCase.Move, aSize);
    EXPECT_EQ(aCase.IsResized, bool(aViewer->View()->IsInvalidated())) << aCase.Name;
    EXPECT_EQ(aSize, aViewer->ViewSize()) << aCase.Name;
    EXPECT_NEAR(double(aSize.x()) / aSize.y(), aViewer->View()->Camera()->Aspect(), 1e-9) << aCase.Name;
    const bool isInfoRebuilt = aCase.Grow != Graphic3d_Vec2i(0, 0);
    const std::string aScaleLine = "Display scale: " + std::string(TCollection_AsciiString(aScale).ToCString());
    EXPECT_EQ(isInfoRebuilt, std::string(aViewer->GlInfo().ToCString()).find(aScaleLine) != std::string::npos)
      << aCase.Name;
    if (!isInfoRebuilt)
      EXPECT_EQ(anInfoBefore, aViewer->GlInfo().ToCString()) << aCase.Name;
  }
}

TEST(VelkQuickWindow, PointsScaledByTheDevicePixelRatio)
{
  VELK_QT_APPLICATION(anApp);
  std::unique_ptr<VelkViewer> aViewer;
  VELK_VIEWER_OR_SKIP(aViewer.reset(new VelkViewer()));
  ViewerWindow aWindow(*aViewer);
  aWindow.Window.resize(120, 80);
  ASSERT_TRUE(aWindow.ShowExposed());
  aWindow.Frame();
  ASSERT_FALSE(aViewer->QuickWindow().IsNull());

  const struct
  {
    double Ratio;
    Graphic3d_Vec2d Point;
    Graphic3d_Vec2d Expected;
    Graphic3d_Vec2i PointInt;
    Graphic3d_Vec2i ExpectedInt;
  } aCases[] = {{1.0, Graphic3d_Vec2d(10.5, 20.25), Graphic3d_Vec2d(10.5, 20.25), Graphic3d_Vec2i(10, 20), Graphic3d_Vec2i(10, 20)},
                {2.0, Graphic3d_Vec2d(10.5, 20.25), Graphic3d_Vec2d(21.0, 40.5), Graphic3d_Vec2i(10, 20), Graphic3d_Vec2i(20, 40)},
                {1.5, Graphic3d_Vec2d(3.0, 5.0), Graphic3d_Vec2d(4.5, 7.5), Graphic3d_Vec2i(3, 5), Graphic3d_Vec2i(4, 7)},
                {1.25, Graphic3d_Vec2d(-4.0, 0.0), Graphic3d_Vec2d(-5.0, 0.0), Graphic3d_Vec2i(-3, 7), Graphic3d_Vec2i(-3, 8)}};
  for (const auto& aCase : aCases)
  {
    // the ratio Qt reports at synchronisation
    aViewer->QuickWindow()->Synchronize(aWindow.Position(), aWindow.DeviceSize(), aCase.Ratio, true);
    const Graphic3d_Vec2d aPoint = aViewer->convertPointToBacking(aCase.Point);
    EXPECT_DOUBLE_EQ(aCase.Expected.x(), aPoint.x()) << aCase.Ratio;
    EXPECT_DOUBLE_EQ(aCase.Expected.y(), aPoint.y()) << aCase.Ratio;
    EXPECT_EQ(aCase.ExpectedInt, aViewer->convertPointToBacking(aCase.PointInt)) << aCase.Ratio;
  }
}

TEST(VelkQuickWindow, LostContextBindsAgain)
{
  VELK_QT_APPLICATION(anApp);
  std::unique_ptr<VelkViewer> aViewer;
  VELK_VIEWER_OR_SKIP(aViewer.reset(new VelkViewer()));
  aViewer->setBackgroundMode(VelkViewer::BackgroundMode_White);
  std::unique_ptr<ViewerWindow> aWindow(new ViewerWindow(*aViewer));
  aWindow->Window.resize(320, 240);
  ASSERT_TRUE(aWindow->ShowExposed());
  aWindow->Frame();
  ASSERT_FALSE(aViewer->Viewer().IsNull());
  const quorvane::handle<OpenGl_Context> aFirstCtx = aViewer->SharedOpenGlContext();

  // the window goes, and Qt's scene graph and context with it: the viewer lets go of everything
  ScopedCollector aMessages;
  aWindow.reset();
  EXPECT_TRUE(aViewer->Viewer().IsNull());
  EXPECT_TRUE(aViewer->View().IsNull());
  EXPECT_TRUE(aViewer->Context().IsNull());

  // another window: the next synchronisation binds from scratch and draws
  aWindow.reset(new ViewerWindow(*aViewer));
  aWindow->Window.resize(320, 240);
  ASSERT_TRUE(aWindow->ShowExposed());
  const QImage aFrame = aWindow->Frame();
  ASSERT_FALSE(aViewer->Viewer().IsNull());
  EXPECT_NE(aFirstCtx, aViewer->SharedOpenGlContext());
  EXPECT_EQ(&aWindow->Window, aViewer->QuickWindow()->QuickWindow());
  EXPECT_EQ(QColor(Qt::white), aFrame.pixelColor(aFrame.width() / 2, aFrame.height() / 2));
  EXPECT_EQ(0, aMessages.CountGravity(Message_Fail));
}
