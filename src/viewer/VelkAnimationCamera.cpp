#include "VelkAnimationCamera.h"

#include <Precision.hxx>
#include <Standard_ConstructionError.hxx>

#include <algorithm>
#include <cmath>

const char* VelkAnimationCamera::STORABLE_TYPE = "VelkAnimationCamera";

namespace
{
  //! The numbers of a key and the bytes they take.
  const int THE_NB_VALUES = 23;
  const int THE_PAYLOAD_SIZE = THE_NB_VALUES * 8;

  //! The payload version this program writes and reads.
  bool isVersion2(double theVersion)
  {
    return std::trunc(theVersion) == 2.0;
  }

  //! A number a key may hold: finite, and below what the kernel treats as
  //! infinite, so that distances and directions between points stay finite.
  bool isUsable(double theValue)
  {
    return std::isfinite(theValue) && !Precision::IsInfinite(theValue);
  }

  //! An eye within the confusion of its centre is put on it: playing scales
  //! distances geometrically, and the ratio to a distance next to zero overflows.
  void putEyeOnCentre(Graphic3d_Camera& theCamera)
  {
    if (theCamera.Distance() < Precision::Confusion())
      theCamera.SetEye(theCamera.Center());
  }

  //! Centre, eye and up of a camera (a missing one counts as a default camera).
  void storeCamera(NCollection_Array1<double>& theValues, int& theIndex,
                   const quorvane::handle<Graphic3d_Camera>& theCamera)
  {
    const quorvane::handle<Graphic3d_Camera> aCamera = theCamera.IsNull() ? new Graphic3d_Camera() : theCamera;
    VelkAnimationCamera::storeXYZ(theValues, theIndex, aCamera->Center().XYZ());
    VelkAnimationCamera::storeXYZ(theValues, theIndex, aCamera->Eye().XYZ());
    VelkAnimationCamera::storeXYZ(theValues, theIndex, aCamera->Up().XYZ());
  }

  //! Centre, then eye, then up; false at a zero up, which stays unchanged.
  bool restoreCamera(const NCollection_Array1<double>& theValues, int& theIndex, Graphic3d_Camera& theCamera)
  {
    gp_XYZ aCenter, anEye, anUp;
    VelkAnimationCamera::restoreXYZ(theValues, theIndex, aCenter);
    VelkAnimationCamera::restoreXYZ(theValues, theIndex, anEye);
    VelkAnimationCamera::restoreXYZ(theValues, theIndex, anUp);
    // both at once: the direction comes from the key's own points, not
    // through the camera's former eye
    theCamera.SetEyeAndCenter(gp_Pnt(anEye), gp_Pnt(aCenter));
    try
    {
      theCamera.SetUp(gp_Dir(anUp));
    }
    catch (const Standard_ConstructionError&)
    {
      return false;
    }
    return true;
  }
} // namespace

VelkAnimationCamera::VelkAnimationCamera(const TCollection_AsciiString& theName, const quorvane::handle<V3d_View>& theView)
: AIS_AnimationCamera(theName, theView),
  myStartEyeHeight(0.0),
  myEndEyeHeight(0.0)
{
}

VelkAnimationCamera::~VelkAnimationCamera() {}

bool VelkAnimationCamera::Store(std::ostream& theStream, ZelWriterContext& theContext) const
{
  bool isGood = false;
  {
    ZelWriterContext::ChunkSentry aSentry(theStream, theContext, STORABLE_TYPE, myName);
    NCollection_Array1<double> aValues;
    Store(aValues);
    ZelWriterContext::StoreDoubles(theStream, &aValues.First(), aValues.Length());
    isGood = theStream.good();
  }
  return isGood;
}

bool VelkAnimationCamera::Restore(std::istream& theStream, ZelReaderContext& theContext)
{
  myName = theContext.ChunkId();
  const int aPayload = theContext.ChunkPayloadSize();
  double aVersion = 0.0;
  if (aPayload < 8)
  {
    theContext.SetError(TCollection_AsciiString("camera key '") + myName + "' has a payload of " + aPayload
                        + " bytes, too short for its version");
    return false;
  }
  if (!ZelReaderContext::RestoreDoubles(theStream, &aVersion, 1))
    return false;
  if (!isUsable(aVersion))
  {
    theContext.SetError(TCollection_AsciiString("camera key '") + myName + "' has a non-finite version");
    return false;
  }
  if (!isVersion2(aVersion))
  {
    // a version this program does not know: the key keeps the view's camera at both ends
    theStream.seekg(aPayload - 8, std::ios::cur);
    return theStream.good();
  }
  if (aPayload != THE_PAYLOAD_SIZE)
  {
    theContext.SetError(TCollection_AsciiString("camera key '") + myName + "' of version 2 has a payload of "
                        + aPayload + " bytes instead of " + THE_PAYLOAD_SIZE);
    return false;
  }

  NCollection_Array1<double> aValues(1, THE_NB_VALUES);
  aValues.ChangeValue(1) = aVersion;
  if (!ZelReaderContext::RestoreDoubles(theStream, &aValues.ChangeValue(2), THE_NB_VALUES - 1))
    return false;
  for (int anIndex = 2; anIndex <= THE_NB_VALUES; ++anIndex)
  {
    if (!isUsable(aValues.Value(anIndex)))
    {
      theContext.SetError(TCollection_AsciiString("camera key '") + myName + "' holds a non-finite number");
      return false;
    }
  }
  if (myCamStart.IsNull())
    myCamStart = new Graphic3d_Camera();
  if (myCamEnd.IsNull())
    myCamEnd = new Graphic3d_Camera();
  Restore(aValues); // a zero up vector leaves the key partly restored, still a key
  for (const quorvane::handle<Graphic3d_Camera>& aCamera : {myCamStart, myCamEnd})
  {
    // Neither can be played: no direction, or no roll about it. Points
    // far out are told apart only at the precision of their size.
    const gp_XYZ& anEye = aCamera->Eye().XYZ();
    const double aSize = std::max({1.0, std::abs(anEye.X()), std::abs(anEye.Y()), std::abs(anEye.Z())});
    if (aCamera->Distance() < Precision::Confusion() * aSize)
    {
      theContext.SetError(TCollection_AsciiString("camera key '") + myName + "' has its eye on its centre");
      return false;
    }
    if (aCamera->Direction().XYZ().Crossed(aCamera->Up().XYZ()).Modulus() < Precision::Confusion())
    {
      theContext.SetError(TCollection_AsciiString("camera key '") + myName + "' has its up along its direction");
      return false;
    }
  }
  myCamStart->InvalidateOrientation();
  myCamEnd->InvalidateOrientation();
  return theStream.good();
}

void VelkAnimationCamera::Store(NCollection_Array1<double>& theValues) const
{
  theValues.Resize(1, THE_NB_VALUES, false);
  theValues.ChangeValue(1) = 2.0;
  theValues.ChangeValue(2) = StartPts();
  theValues.ChangeValue(3) = OwnDuration();
  theValues.ChangeValue(4) = myStartEyeHeight;
  theValues.ChangeValue(5) = myEndEyeHeight;
  int anIndex = 6;
  storeCamera(theValues, anIndex, myCamStart);
  storeCamera(theValues, anIndex, myCamEnd);
}

bool VelkAnimationCamera::Restore(const NCollection_Array1<double>& theValues)
{
  if (theValues.Length() != THE_NB_VALUES || !isVersion2(theValues.First()))
    return false;
  const int aLower = theValues.Lower();
  SetStartPts(theValues.Value(aLower + 1));
  SetOwnDuration(theValues.Value(aLower + 2));
  myStartEyeHeight = theValues.Value(aLower + 3);
  myEndEyeHeight = theValues.Value(aLower + 4);
  if (myCamStart.IsNull())
    myCamStart = new Graphic3d_Camera();
  if (myCamEnd.IsNull())
    myCamEnd = new Graphic3d_Camera();
  int anIndex = aLower + 5;
  return restoreCamera(theValues, anIndex, *myCamStart) && restoreCamera(theValues, anIndex, *myCamEnd);
}

void VelkAnimationCamera::normalizeCamera()
{
  if (myView.IsNull())
    return;
  if (!myCamStart.IsNull())
    normalizeCamera(*myCamStart, myView->Camera());
  if (!myCamEnd.IsNull())
    normalizeCamera(*myCamEnd, myView->Camera());
}

void VelkAnimationCamera::normalizeCamera(Graphic3d_Camera& theCamera, const quorvane::handle<Graphic3d_Camera>& theViewCamera)
{
  const gp_Pnt aCenter = theCamera.Center();
  const gp_Pnt anEye = theCamera.Eye();
  const gp_XYZ anUp = theCamera.Up().XYZ();
  const double aScale = theCamera.Scale();
  theCamera.Copy(theViewCamera);
  // both at once: the direction comes from the key's own points, not
  // through the view's eye
  theCamera.SetEyeAndCenter(anEye, aCenter);
  putEyeOnCentre(theCamera);
  theCamera.SetUp(gp_Dir(anUp));
  // a perspective key whose eye sits on its centre has no size to keep
  if (theViewCamera->IsOrthographic() && aScale > 0.0 && std::isfinite(aScale))
    theCamera.SetScale(aScale);
}

void VelkAnimationCamera::storeXYZ(NCollection_Array1<double>& theValues, int& theIndex, const gp_XYZ& theXYZ)
{
  theValues.ChangeValue(theIndex) = theXYZ.X();
  theValues.ChangeValue(theIndex + 1) = theXYZ.Y();
  theValues.ChangeValue(theIndex + 2) = theXYZ.Z();
  theIndex += 3;
}

void VelkAnimationCamera::restoreXYZ(const NCollection_Array1<double>& theValues, int& theIndex, gp_XYZ& theXYZ)
{
  theXYZ.SetCoord(theValues.Value(theIndex), theValues.Value(theIndex + 1), theValues.Value(theIndex + 2));
  theIndex += 3;
}

void VelkAnimationCamera::update(const AIS_AnimationProgress& theProgress)
{
  if (!myView.IsNull())
    normalizeCamera();
  AIS_AnimationCamera::update(theProgress);
}
