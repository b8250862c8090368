#ifndef Viewer_TestWindow_HeaderFile
#define Viewer_TestWindow_HeaderFile

// A plain Qt Quick window whose before-synchronising and before-rendering
// hooks drive a viewer the way the application item's render hooks do: the
// view bound to Qt's context and sized at synchronisation, then per frame
// the GL state saved, the rendering settings applied, pending updates
// performed, clipping installed, the view drawn and the GL state restored.

#include <ClippingConfig.h>
#include <VelkViewer.h>

#include <V3d_View.hxx>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickWindow>

class Viewer_TestWindow
{
public:
  QQuickWindow Window;
  VelkViewer& Viewer;
  int NbFrames = 0;

  explicit Viewer_TestWindow(VelkViewer& theViewer)
  : Viewer(theViewer)
  {
    // the light the application's option defaults give (theta -77, phi -153 degrees)
    Viewer.setLightAngles(-77.0f, -153.0f);
    Window.setClearBeforeRendering(false);
    QObject::connect(&Window, &QQuickWindow::beforeSynchronizing, &Window, [this]() { beforeSync(); },
                     Qt::DirectConnection);
    QObject::connect(&Window, &QQuickWindow::beforeRendering, &Window, [this]() { beforeRender(); },
                     Qt::DirectConnection);
    QObject::connect(&Window, &QQuickWindow::sceneGraphInvalidated, &Window, [this]() { Viewer.release(); },
                     Qt::DirectConnection);
  }

  //! Shows the window at theWidth x theHeight and waits until Qt can draw into it.
  bool ShowExposed(int theWidth, int theHeight)
  {
    Window.resize(theWidth, theHeight);
    Window.show();
    QElapsedTimer aTimer;
    aTimer.start();
    while (!Window.isExposed() && aTimer.elapsed() < 10000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return Window.isExposed();
  }

  //! One frame drawn now (the basic render loop), as the window shows it.
  QImage Frame() { return Window.grabWindow(); }

private:
  void beforeSync()
  {
    const double aRatio = Window.devicePixelRatio();
    Viewer.syncViewer(&Window, Graphic3d_Vec2i(Window.x(), Window.y()),
                      Graphic3d_Vec2i(qRound(Window.width() * aRatio), qRound(Window.height() * aRatio)));
    if (!Viewer.View().IsNull())
      Viewer.FlushViewEvents(Viewer.Context(), Viewer.View(), Standard_False);
  }

  void beforeRender()
  {
    if (Viewer.View().IsNull())
      return;
    Viewer.viewerResetGlErrors();
    Viewer.viewerResetGlState();
    Viewer.viewerRasterOrRaytrace();
    Viewer.viewerSetupLights();
    Viewer.viewerSetProjection();
    const Graphic3d_RenderingParams& aStyleParams = Viewer.DefaultStyle()->RenderingParams();
    Graphic3d_RenderingParams& aViewParams = Viewer.View()->ChangeRenderingParams();
    aViewParams.NbMsaaSamples = aStyleParams.NbMsaaSamples;
    aViewParams.RenderResolutionScale = aStyleParams.RenderResolutionScale;
    Viewer.viewerUpdatePresentations();

    Viewer.Context()->PendingUpdatePerform();
    Viewer.ClippingConfiguration()->ApplyCappingMaterial(Viewer.DefaultStyle());
    Viewer.View()->SetClipPlanes(Viewer.ClippingConfiguration()->ClipPlanes());
    // a grab asks for a whole frame
    Viewer.View()->Invalidate();
    Viewer.View()->Redraw();

    Viewer.viewerRestoreGlState();
    Window.resetOpenGLState();
    ++NbFrames;
  }
};

#endif
