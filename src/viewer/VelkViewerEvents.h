#ifndef VelkViewerEvents_HeaderFile
#define VelkViewerEvents_HeaderFile

#include <AIS_ViewController.hxx>

//! The viewer's input base: the kernel's view controller with the
//! application's rotation centre, the rubber band's colours and the two
//! rotation-centre markers. Input arrives on the GUI thread and is carried
//! out on the render thread (see AIS_ViewController).
class VelkViewerEvents : public AIS_ViewController
{
public:
  //! Rubber band filled and outlined in DEEPSKYBLUE3, transparency 0.8,
  //! line width 1; anchor markers VelkPointPrs of the corners style in the
  //! top layer and of the square style in the topmost layer.
  VelkViewerEvents();
  ~VelkViewerEvents() override;

  //! The rotation centre by the rotation mode: 4 the centre of the box of
  //! everything displayed (auxiliary objects left out), 3 the camera's
  //! centre, 1 the point picked at the last mouse position, 2 the point
  //! picked at the window centre; otherwise (mode 0, an empty scene in mode
  //! 4, a failed pick) the context's gravity point.
  gp_Pnt GravityPoint(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                      const quorvane::handle<V3d_View>& theView) override;

  //! Raw (unaccelerated) mouse motion of the platform. This platform has
  //! none: forgets any pending raw motion and returns false.
  virtual bool UpdateRawMouseInput(const Graphic3d_Vec2i& theDelta);

protected:
  Graphic3d_Vec2i myRawMouseDelta; //!< raw motion not yet consumed; always zero here
};

#endif
