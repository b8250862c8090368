#include "VelkAnimation.h"

#include <VelkAnimationCamera.h>

#include <Standard_NotImplemented.hxx>

VelkAnimation::VelkAnimation()
: AIS_Animation("ROOT_ANIMATION"),
  myLastCamera(new Graphic3d_Camera()),
  myEyeHeight(0.0),
  myLastKeyTime(0.0),
  myMode(Mode_Playback)
{
}

VelkAnimation::~VelkAnimation() {}

void VelkAnimation::StartPlayback(const quorvane::handle<V3d_View>& theView, double theStartTime, double theSpeed,
                                  bool theToUpdate, bool theToStopTimer)
{
  throw Standard_NotImplemented("VelkAnimation::StartPlayback");
}

void VelkAnimation::StartRecorder(const quorvane::handle<V3d_View>& theView, double theStartTime, double theSpeed,
                                  bool theToUpdate, bool theToStopTimer)
{
  throw Standard_NotImplemented("VelkAnimation::StartRecorder");
}

void VelkAnimation::Start(const Standard_Boolean theToUpdate)
{
  throw Standard_NotImplemented("VelkAnimation::Start");
}

void VelkAnimation::Stop()
{
  throw Standard_NotImplemented("VelkAnimation::Stop");
}

Standard_Boolean VelkAnimation::Update(const Standard_Real thePts)
{
  throw Standard_NotImplemented("VelkAnimation::Update");
}

bool VelkAnimation::Save(const TCollection_AsciiString& thePath) const
{
  throw Standard_NotImplemented("VelkAnimation::Save");
}

bool VelkAnimation::Load(const TCollection_AsciiString& thePath, const quorvane::handle<V3d_View>& theView)
{
  throw Standard_NotImplemented("VelkAnimation::Load");
}
