#include <AIS_AnimationCamera.hxx>

AIS_AnimationCamera::AIS_AnimationCamera(const TCollection_AsciiString& theAnimationName,
                                         const quorvane::handle<V3d_View>& theView)
: AIS_Animation(theAnimationName),
  myView(theView)
{
}

void AIS_AnimationCamera::update(const AIS_AnimationProgress& theProgress)
{
  if (myView.IsNull() || myCamStart.IsNull() || myCamEnd.IsNull())
    return;

  quorvane::handle<Graphic3d_Camera> aCamera = new Graphic3d_Camera();
  aCamera->Copy(myView->Camera());
  Graphic3d_Camera::Interpolate(myCamStart, myCamEnd, HasOwnDuration() ? theProgress.LocalNormalized : 1.0, aCamera);
  myView->Camera()->Copy(aCamera);
  myView->Invalidate();
}
