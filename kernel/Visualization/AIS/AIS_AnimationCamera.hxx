#ifndef AIS_AnimationCamera_HeaderFile
#define AIS_AnimationCamera_HeaderFile

#include <AIS_Animation.hxx>
#include <Graphic3d_Camera.hxx>
#include <V3d_View.hxx>

//! Moves the camera of a view from a start camera to an end camera.
class AIS_AnimationCamera : public AIS_Animation
{
  QRV_DEFINE_RTTI(AIS_AnimationCamera, AIS_Animation)
public:
  AIS_AnimationCamera(const TCollection_AsciiString& theAnimationName, const quorvane::handle<V3d_View>& theView);

  const quorvane::handle<V3d_View>& View() const { return myView; }
  void SetView(const quorvane::handle<V3d_View>& theView) { myView = theView; }

  const quorvane::handle<Graphic3d_Camera>& CameraStart() const { return myCamStart; }
  void SetCameraStart(const quorvane::handle<Graphic3d_Camera>& theCameraStart) { myCamStart = theCameraStart; }
  const quorvane::handle<Graphic3d_Camera>& CameraEnd() const { return myCamEnd; }
  void SetCameraEnd(const quorvane::handle<Graphic3d_Camera>& theCameraEnd) { myCamEnd = theCameraEnd; }

protected:
  //! Interpolates between the cameras into the view's camera.
  void update(const AIS_AnimationProgress& theProgress) override;

protected:
  quorvane::handle<V3d_View> myView;
  quorvane::handle<Graphic3d_Camera> myCamStart;
  quorvane::handle<Graphic3d_Camera> myCamEnd;
};

#endif
