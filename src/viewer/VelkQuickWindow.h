#ifndef VelkQuickWindow_HeaderFile
#define VelkQuickWindow_HeaderFile

#include <Aspect_Window.hxx>
#include <Graphic3d_Vec2.hxx>

#include <QPointer>

class QQuickWindow;

//! The window of the on-screen view: the Qt Quick window the scene graph
//! draws into. Sizes are in device pixels. The view reads the size on the
//! render thread while the GUI thread runs, so the window does not ask Qt
//! for it there: it keeps the size and position the viewer's
//! synchronisation hands it (taken while the GUI thread is blocked).
class VelkQuickWindow : public Aspect_Window
{
  QRV_DEFINE_RTTI(VelkQuickWindow, Aspect_Window)
public:
  //! Over theWindow (not owned); reads its size times its device pixel
  //! ratio, its position, its ratio and its native id. Call on the GUI
  //! thread or while it is blocked.
  explicit VelkQuickWindow(QQuickWindow* theWindow);
  ~VelkQuickWindow() override;

  //! The Qt Quick window; null once Qt destroyed it.
  QQuickWindow* QuickWindow() const;

  //! Shown on screen as Qt last reported at synchronisation.
  Standard_Boolean IsMapped() const override { return myIsMapped; }
  //! Qt owns showing and hiding: these only record the state.
  void Map() const override { myIsMapped = Standard_True; }
  void Unmap() const override { myIsMapped = Standard_False; }

  //! The size in device pixels last given (0 x 0 allowed).
  void Size(Standard_Integer& theWidth, Standard_Integer& theHeight) const override
  {
    theWidth = mySize.x();
    theHeight = mySize.y();
  }
  //! Corners in device pixels from the last given position and size.
  void Position(Standard_Integer& theX1, Standard_Integer& theY1,
                Standard_Integer& theX2, Standard_Integer& theY2) const override
  {
    theX1 = myPosition.x();
    theY1 = myPosition.y();
    theX2 = myPosition.x() + mySize.x();
    theY2 = myPosition.y() + mySize.y();
  }

  //! The native window id (QWindow::winId) read at construction.
  Standard_Size NativeHandle() const override { return myNativeHandle; }

  //! Device pixels per logical pixel, as read at the last synchronisation.
  double DevicePixelRatio() const { return myDevicePixelRatio; }

  //! Takes the state of the synchronisation: position (logical pixels of
  //! the screen), size in device pixels (negative taken as 0), device pixel
  //! ratio (non-positive or non-finite taken as 1) and whether Qt shows the
  //! window. True when the size changed.
  bool Synchronize(const Graphic3d_Vec2i& thePosition, const Graphic3d_Vec2i& theSize,
                   double theDevicePixelRatio, bool theIsExposed);

private:
  QPointer<QQuickWindow> myWindow;
  Graphic3d_Vec2i myPosition;
  Graphic3d_Vec2i mySize;
  double myDevicePixelRatio;
  Standard_Size myNativeHandle;
  mutable Standard_Boolean myIsMapped;
};

#endif
