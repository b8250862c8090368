#include <Graphic3d_Camera.hxx>

#include <Standard_OutOfRange.hxx>
#include <gp_Quaternion.hxx>
#include <gp_Vec.hxx>

#include <cmath>

namespace
{
  const Standard_Real THE_DEFAULT_ZNEAR = 0.001;
  const Standard_Real THE_DEFAULT_ZFAR = 3000.0;
  const Standard_Real THE_DEFAULT_DISTANCE = 1500.0;
  //! Smallest near/far ratio a fitted perspective range keeps: a nearer
  //! plane would leave too few depth buffer steps for the far end.
  const Standard_Real THE_MIN_ZNEAR_RATIO = 1.0e-5;

  Standard_Real degToRad(const Standard_Real theDeg) { return theDeg * M_PI / 180.0; }

  bool isFinite(const Standard_Real theValue) { return std::isfinite(theValue); }

  //! Any direction orthogonal to theDir.
  gp_Dir anyOrthogonal(const gp_Dir& theDir)
  {
    const gp_XYZ anAxis = std::fabs(theDir.X()) < 0.9 ? gp_XYZ(1.0, 0.0, 0.0) : gp_XYZ(0.0, 1.0, 0.0);
    return gp_Dir(theDir.XYZ().Crossed(anAxis));
  }

  //! Orthographic projection of the box [l, r] x [b, t] x [n, f] (view space
  //! depths, the camera looking down -Z).
  template <typename Elem_t>
  void orthoProj(NCollection_Mat4<Elem_t>& theMat, const Standard_Real theLeft, const Standard_Real theRight,
                 const Standard_Real theBottom, const Standard_Real theTop, const Standard_Real theNear,
                 const Standard_Real theFar, const bool theZeroToOne)
  {
    theMat.InitIdentity();
    theMat.SetValue(0, 0, Elem_t(2.0 / (theRight - theLeft)));
    theMat.SetValue(1, 1, Elem_t(2.0 / (theTop - theBottom)));
    theMat.SetValue(0, 3, Elem_t(-(theRight + theLeft) / (theRight - theLeft)));
    theMat.SetValue(1, 3, Elem_t(-(theTop + theBottom) / (theTop - theBottom)));
    if (theZeroToOne)
    {
      theMat.SetValue(2, 2, Elem_t(-1.0 / (theFar - theNear)));
      theMat.SetValue(2, 3, Elem_t(-theNear / (theFar - theNear)));
    }
    else
    {
      theMat.SetValue(2, 2, Elem_t(-2.0 / (theFar - theNear)));
      theMat.SetValue(2, 3, Elem_t(-(theFar + theNear) / (theFar - theNear)));
    }
  }

  //! Perspective projection of the frustum whose near plane spans
  //! [l, r] x [b, t] at depth n, cut at depth f.
  template <typename Elem_t>
  void perspectiveProj(NCollection_Mat4<Elem_t>& theMat, const Standard_Real theLeft, const Standard_Real theRight,
                       const Standard_Real theBottom, const Standard_Real theTop, const Standard_Real theNear,
                       const Standard_Real theFar, const bool theZeroToOne)
  {
    theMat.InitZero();
    theMat.SetValue(0, 0, Elem_t(2.0 * theNear / (theRight - theLeft)));
    theMat.SetValue(1, 1, Elem_t(2.0 * theNear / (theTop - theBottom)));
    theMat.SetValue(0, 2, Elem_t((theRight + theLeft) / (theRight - theLeft)));
    theMat.SetValue(1, 2, Elem_t((theTop + theBottom) / (theTop - theBottom)));
    theMat.SetValue(3, 2, Elem_t(-1.0));
    if (theZeroToOne)
    {
      theMat.SetValue(2, 2, Elem_t(-theFar / (theFar - theNear)));
      theMat.SetValue(2, 3, Elem_t(-theFar * theNear / (theFar - theNear)));
    }
    else
    {
      theMat.SetValue(2, 2, Elem_t(-(theFar + theNear) / (theFar - theNear)));
      theMat.SetValue(2, 3, Elem_t(-2.0 * theFar * theNear / (theFar - theNear)));
    }
  }

  //! theMat * (thePnt, 1) divided by w; w = 0 leaves the coordinates undivided.
  gp_Pnt transformHomogeneous(const Graphic3d_Mat4d& theMat, const gp_Pnt& thePnt)
  {
    const Graphic3d_Vec4d aRes = theMat * Graphic3d_Vec4d(thePnt.X(), thePnt.Y(), thePnt.Z(), 1.0);
    const Standard_Real aW = aRes.w() != 0.0 ? aRes.w() : 1.0;
    return gp_Pnt(aRes.x() / aW, aRes.y() / aW, aRes.z() / aW);
  }
}

Graphic3d_Camera::Graphic3d_Camera()
: myEye(0.0, 0.0, -THE_DEFAULT_DISTANCE),
  myDirection(0.0, 0.0, 1.0),
  myUp(0.0, 1.0, 0.0),
  myDistance(THE_DEFAULT_DISTANCE),
  myAxialScale(1.0, 1.0, 1.0),
  myProjType(Projection_Orthographic),
  myFOVy(45.0),
  myFOV2d(180.0),
  myZNear(THE_DEFAULT_ZNEAR),
  myZFar(THE_DEFAULT_ZFAR),
  myAspect(1.0),
  myScale(1000.0),
  myZFocus(1.0),
  myZFocusType(FocusType_Relative),
  myIOD(0.05),
  myIODType(IODType_Relative),
  myIsZeroToOneDepth(Standard_False)
{
  myWorldViewProjState.Initialize(this);
}

Graphic3d_Camera::Graphic3d_Camera(const quorvane::handle<Graphic3d_Camera>& theOther)
: Graphic3d_Camera()
{
  if (!theOther.IsNull())
    Copy(theOther);
}

void Graphic3d_Camera::CopyMappingData(const quorvane::handle<Graphic3d_Camera>& theOther)
{
  if (theOther.IsNull() || theOther.get() == this)
    return;
  myProjType = theOther->myProjType;
  myFOVy = theOther->myFOVy;
  myFOV2d = theOther->myFOV2d;
  myZNear = theOther->myZNear;
  myZFar = theOther->myZFar;
  myAspect = theOther->myAspect;
  myScale = theOther->myScale;
  myZFocus = theOther->myZFocus;
  myZFocusType = theOther->myZFocusType;
  myIOD = theOther->myIOD;
  myIODType = theOther->myIODType;
  myIsZeroToOneDepth = theOther->myIsZeroToOneDepth;
  InvalidateProjection();
}

void Graphic3d_Camera::CopyOrientationData(const quorvane::handle<Graphic3d_Camera>& theOther)
{
  if (theOther.IsNull() || theOther.get() == this)
    return;
  myEye = theOther->myEye;
  myDirection = theOther->myDirection;
  myUp = theOther->myUp;
  myDistance = theOther->myDistance;
  myAxialScale = theOther->myAxialScale;
  InvalidateOrientation();
  // a perspective scale follows the distance
  InvalidateProjection();
}

void Graphic3d_Camera::Copy(const quorvane::handle<Graphic3d_Camera>& theOther)
{
  CopyMappingData(theOther);
  CopyOrientationData(theOther);
}

void Graphic3d_Camera::SetEye(const gp_Pnt& theEye)
{
  const gp_Pnt aCenter = Center();
  const gp_XYZ aDelta = aCenter.XYZ() - theEye.XYZ();
  const Standard_Real aDist = aDelta.Modulus();
  myEye = theEye;
  if (aDist > gp::Resolution())
    myDirection = gp_Dir(aDelta);
  myDistance = aDist;
  InvalidateOrientation();
  InvalidateProjection();
}

void Graphic3d_Camera::SetCenter(const gp_Pnt& theCenter)
{
  const gp_XYZ aDelta = theCenter.XYZ() - myEye.XYZ();
  const Standard_Real aDist = aDelta.Modulus();
  if (aDist > gp::Resolution())
    myDirection = gp_Dir(aDelta);
  myDistance = aDist;
  InvalidateOrientation();
  InvalidateProjection();
}

void Graphic3d_Camera::SetEyeAndCenter(const gp_Pnt& theEye, const gp_Pnt& theCenter)
{
  myEye = theEye;
  SetCenter(theCenter);
}

void Graphic3d_Camera::MoveEyeTo(const gp_Pnt& theEye)
{
  myEye = theEye;
  InvalidateOrientation();
}

void Graphic3d_Camera::SetUp(const gp_Dir& theUp)
{
  myUp = theUp;
  InvalidateOrientation();
}

gp_Dir Graphic3d_Camera::OrthogonalizedUp() const
{
  const gp_XYZ aDir = myDirection.XYZ();
  const gp_XYZ anUp = myUp.XYZ() - aDir * aDir.Dot(myUp.XYZ());
  if (anUp.Modulus() <= gp::Resolution())
    return anyOrthogonal(myDirection);
  return gp_Dir(anUp);
}

void Graphic3d_Camera::OrthogonalizeUp()
{
  SetUp(OrthogonalizedUp());
}

gp_Dir Graphic3d_Camera::SideRight() const
{
  return gp_Dir(myDirection.XYZ().Crossed(OrthogonalizedUp().XYZ()));
}

void Graphic3d_Camera::SetDirection(const gp_Dir& theDir)
{
  const gp_Pnt aCenter = Center();
  myDirection = theDir;
  myEye = aCenter.XYZ() - theDir.XYZ() * myDistance;
  InvalidateOrientation();
}

void Graphic3d_Camera::SetDirectionFromEye(const gp_Dir& theDir)
{
  myDirection = theDir;
  InvalidateOrientation();
}

void Graphic3d_Camera::SetDistance(const Standard_Real theDistance)
{
  if (!(theDistance >= 0.0) || !isFinite(theDistance))
    throw Standard_OutOfRange("Graphic3d_Camera::SetDistance(), distance should be a non-negative number");
  const gp_Pnt aCenter = Center();
  myDistance = theDistance;
  myEye = aCenter.XYZ() - myDirection.XYZ() * theDistance;
  InvalidateOrientation();
  InvalidateProjection();
}

void Graphic3d_Camera::SetAxialScale(const gp_XYZ& theAxialScale)
{
  if (!(theAxialScale.X() > 0.0) || !(theAxialScale.Y() > 0.0) || !(theAxialScale.Z() > 0.0))
    throw Standard_OutOfRange("Graphic3d_Camera::SetAxialScale(), scale factors should be positive");
  myAxialScale = theAxialScale;
  InvalidateOrientation();
}

void Graphic3d_Camera::Transform(const gp_Trsf& theTrsf)
{
  if (theTrsf.Form() == gp_Identity)
    return;
  gp_Pnt aCenter = Center();
  gp_Pnt anEye = myEye;
  gp_XYZ anUp = myUp.XYZ();
  theTrsf.Transforms(aCenter.ChangeCoord());
  theTrsf.Transforms(anEye.ChangeCoord());
  theTrsf.TransformsVector(anUp);
  if (anUp.Modulus() > gp::Resolution())
    myUp = gp_Dir(anUp);
  SetEyeAndCenter(anEye, aCenter);
}

void Graphic3d_Camera::SetIdentityOrientation()
{
  myEye = gp_Pnt(0.0, 0.0, -THE_DEFAULT_DISTANCE);
  myDirection = gp_Dir(0.0, 0.0, 1.0);
  myUp = gp_Dir(0.0, 1.0, 0.0);
  myDistance = THE_DEFAULT_DISTANCE;
  myAxialScale = gp_XYZ(1.0, 1.0, 1.0);
  InvalidateOrientation();
  InvalidateProjection();
}

void Graphic3d_Camera::SetProjectionType(const Projection theProjection)
{
  if (myProjType == theProjection)
    return;
  const Standard_Real aScale = Scale();
  myProjType = theProjection;
  // the view keeps its size on screen: a perspective camera sees at its
  // centre what the orthographic one saw, and back
  if (theProjection == Projection_Orthographic)
    myScale = aScale > 0.0 ? aScale : myScale;
  else if (myZNear <= 0.0)
    myZNear = THE_DEFAULT_ZNEAR;
  InvalidateProjection();
}

Standard_Real Graphic3d_Camera::Scale() const
{
  if (IsOrthographic())
    return myScale;
  return myDistance * 2.0 * std::tan(degToRad(myFOVy) * 0.5);
}

void Graphic3d_Camera::SetScale(const Standard_Real theScale)
{
  if (!(theScale > 0.0) || !isFinite(theScale))
    throw Standard_OutOfRange("Graphic3d_Camera::SetScale(), scale should be a positive number");
  if (IsOrthographic())
  {
    myScale = theScale;
    InvalidateProjection();
    return;
  }
  SetDistance(theScale * 0.5 / std::tan(degToRad(myFOVy) * 0.5));
}

void Graphic3d_Camera::SetFOVy(const Standard_Real theFOVy)
{
  if (!(theFOVy > 0.0 && theFOVy < 180.0))
    throw Standard_OutOfRange("Graphic3d_Camera::SetFOVy(), field of view should lie between 0 and 180 degrees");
  myFOVy = theFOVy;
  InvalidateProjection();
}

Standard_Real Graphic3d_Camera::FOVx() const
{
  return 2.0 * std::atan(myAspect * std::tan(degToRad(myFOVy) * 0.5)) * 180.0 / M_PI;
}

void Graphic3d_Camera::SetFOV2d(const Standard_Real theFOV)
{
  if (!(theFOV > 0.0) || !isFinite(theFOV))
    throw Standard_OutOfRange("Graphic3d_Camera::SetFOV2d(), field of view should be positive");
  myFOV2d = theFOV;
  InvalidateProjection();
}

void Graphic3d_Camera::SetZRange(const Standard_Real theZNear, const Standard_Real theZFar)
{
  if (!isFinite(theZNear) || !isFinite(theZFar) || !(theZNear < theZFar))
    throw Standard_OutOfRange("Graphic3d_Camera::SetZRange(), ZFar should be greater than ZNear");
  if (!IsOrthographic() && !(theZNear > 0.0))
    throw Standard_OutOfRange("Graphic3d_Camera::SetZRange(), ZNear should be positive in perspective projection");
  myZNear = theZNear;
  myZFar = theZFar;
  InvalidateProjection();
}

void Graphic3d_Camera::SetAspect(const Standard_Real theAspect)
{
  if (!(theAspect > 0.0) || !isFinite(theAspect) || theAspect == myAspect)
    return;
  myAspect = theAspect;
  InvalidateProjection();
}

void Graphic3d_Camera::SetZFocus(const FocusType theType, const Standard_Real theZFocus)
{
  if (!(theZFocus > 0.0) || !isFinite(theZFocus))
    throw Standard_OutOfRange("Graphic3d_Camera::SetZFocus(), focus should be positive");
  myZFocusType = theType;
  myZFocus = theZFocus;
  InvalidateProjection();
}

void Graphic3d_Camera::SetIOD(const IODType theType, const Standard_Real theIOD)
{
  if (!(theIOD >= 0.0) || !isFinite(theIOD))
    throw Standard_OutOfRange("Graphic3d_Camera::SetIOD(), intraocular distance should not be negative");
  myIODType = theType;
  myIOD = theIOD;
  InvalidateProjection();
}

void Graphic3d_Camera::SetZeroToOneDepth(const Standard_Boolean theIsZeroToOne)
{
  if (myIsZeroToOneDepth == theIsZeroToOne)
    return;
  myIsZeroToOneDepth = theIsZeroToOne;
  InvalidateProjection();
}

Standard_Real Graphic3d_Camera::absoluteZFocus() const
{
  return myZFocusType == FocusType_Relative ? myZFocus * myDistance : myZFocus;
}

Standard_Real Graphic3d_Camera::absoluteIOD() const
{
  return myIODType == IODType_Relative ? myIOD * myDistance : myIOD;
}

gp_XYZ Graphic3d_Camera::ViewDimensions() const
{
  const Standard_Real aHeight = Scale();
  return gp_XYZ(aHeight * myAspect, aHeight, myZFar - myZNear);
}

gp_XYZ Graphic3d_Camera::ViewDimensions(const Standard_Real theZValue) const
{
  const Standard_Real aHeight =
    IsOrthographic() ? myScale : 2.0 * theZValue * std::tan(degToRad(myFOVy) * 0.5);
  return gp_XYZ(aHeight * myAspect, aHeight, myZFar - myZNear);
}

void Graphic3d_Camera::InvalidateProjection()
{
  myMatricesD.IsProjectionValid = false;
  myMatricesF.IsProjectionValid = false;
  ++myWorldViewProjState.ProjectionState();
}

void Graphic3d_Camera::InvalidateOrientation()
{
  myMatricesD.IsOrientationValid = false;
  myMatricesF.IsOrientationValid = false;
  ++myWorldViewProjState.WorldViewState();
}

template <typename Elem_t>
Graphic3d_Camera::TransformMatrices<Elem_t>& Graphic3d_Camera::updateOrientation(
  TransformMatrices<Elem_t>& theMatrices) const
{
  if (theMatrices.IsOrientationValid)
    return theMatrices;

  // The axial scale stretches the world before it is viewed; the eye is
  // stretched with it so that the centre stays in the middle of the view.
  const gp_XYZ aScale = myAxialScale;
  const gp_XYZ anEye(myEye.X() * aScale.X(), myEye.Y() * aScale.Y(), myEye.Z() * aScale.Z());
  const gp_XYZ aForward = myDirection.XYZ();
  const gp_XYZ anUp = OrthogonalizedUp().XYZ();
  const gp_XYZ aSide = aForward.Crossed(anUp);

  Graphic3d_Mat4d aView;
  const gp_XYZ aRows[3] = {aSide, anUp, -aForward};
  for (int aRow = 0; aRow < 3; ++aRow)
  {
    aView.SetValue(aRow, 0, aRows[aRow].X() * aScale.X());
    aView.SetValue(aRow, 1, aRows[aRow].Y() * aScale.Y());
    aView.SetValue(aRow, 2, aRows[aRow].Z() * aScale.Z());
    aView.SetValue(aRow, 3, -aRows[aRow].Dot(anEye));
  }
  theMatrices.Orientation.ConvertFrom(aView);
  theMatrices.IsOrientationValid = true;
  return theMatrices;
}

template <typename Elem_t>
Graphic3d_Camera::TransformMatrices<Elem_t>& Graphic3d_Camera::updateProjection(
  TransformMatrices<Elem_t>& theMatrices) const
{
  if (theMatrices.IsProjectionValid)
    return theMatrices;

  const bool aZeroToOne = myIsZeroToOneDepth != Standard_False;
  if (IsOrthographic())
  {
    const Standard_Real aDY = myScale * 0.5;
    const Standard_Real aDX = aDY * myAspect;
    orthoProj(theMatrices.MProjection, -aDX, aDX, -aDY, aDY, myZNear, myZFar, aZeroToOne);
    theMatrices.LProjection = theMatrices.MProjection;
    theMatrices.RProjection = theMatrices.MProjection;
    theMatrices.IsProjectionValid = true;
    return theMatrices;
  }

  const Standard_Real aDY = myZNear * std::tan(degToRad(myFOVy) * 0.5);
  const Standard_Real aDX = aDY * myAspect;
  NCollection_Mat4<Elem_t> aMono;
  perspectiveProj(aMono, -aDX, aDX, -aDY, aDY, myZNear, myZFar, aZeroToOne);

  // Each eye sits IOD / 2 off the middle and its frustum is skewed so that
  // both meet in the focus plane (no vertical parallax, no toe-in).
  const Standard_Real aFocus = absoluteZFocus();
  const Standard_Real aHalfIOD = absoluteIOD() * 0.5;
  const Standard_Real aShift = aFocus > 0.0 ? aHalfIOD * myZNear / aFocus : 0.0;
  NCollection_Mat4<Elem_t> aLeft, aRight;
  perspectiveProj(aLeft, -aDX + aShift, aDX + aShift, -aDY, aDY, myZNear, myZFar, aZeroToOne);
  perspectiveProj(aRight, -aDX - aShift, aDX - aShift, -aDY, aDY, myZNear, myZFar, aZeroToOne);
  NCollection_Mat4<Elem_t> aLeftEye, aRightEye;
  aLeftEye.SetValue(0, 3, Elem_t(aHalfIOD));
  aRightEye.SetValue(0, 3, Elem_t(-aHalfIOD));
  theMatrices.LProjection = aLeft * aLeftEye;
  theMatrices.RProjection = aRight * aRightEye;

  switch (myProjType)
  {
    case Projection_MonoLeftEye:
      theMatrices.MProjection = theMatrices.LProjection;
      break;
    case Projection_MonoRightEye:
      theMatrices.MProjection = theMatrices.RProjection;
      break;
    default:
      theMatrices.MProjection = aMono;
      break;
  }
  theMatrices.IsProjectionValid = true;
  return theMatrices;
}

const Graphic3d_Mat4d& Graphic3d_Camera::OrientationMatrix() const
{
  return updateOrientation(myMatricesD).Orientation;
}

const Graphic3d_Mat4& Graphic3d_Camera::OrientationMatrixF() const
{
  return updateOrientation(myMatricesF).Orientation;
}

const Graphic3d_Mat4d& Graphic3d_Camera::ProjectionMatrix() const
{
  return updateProjection(myMatricesD).MProjection;
}

const Graphic3d_Mat4& Graphic3d_Camera::ProjectionMatrixF() const
{
  return updateProjection(myMatricesF).MProjection;
}

const Graphic3d_Mat4d& Graphic3d_Camera::ProjectionStereoLeft() const
{
  return updateProjection(myMatricesD).LProjection;
}

const Graphic3d_Mat4& Graphic3d_Camera::ProjectionStereoLeftF() const
{
  return updateProjection(myMatricesF).LProjection;
}

const Graphic3d_Mat4d& Graphic3d_Camera::ProjectionStereoRight() const
{
  return updateProjection(myMatricesD).RProjection;
}

const Graphic3d_Mat4& Graphic3d_Camera::ProjectionStereoRightF() const
{
  return updateProjection(myMatricesF).RProjection;
}

Graphic3d_Mat4d Graphic3d_Camera::viewProjection() const
{
  return ProjectionMatrix() * OrientationMatrix();
}

gp_Pnt Graphic3d_Camera::Project(const gp_Pnt& thePnt) const
{
  return transformHomogeneous(viewProjection(), thePnt);
}

gp_Pnt Graphic3d_Camera::UnProject(const gp_Pnt& thePnt) const
{
  Graphic3d_Mat4d anInv;
  if (!viewProjection().Inverted(anInv))
    return thePnt;
  return transformHomogeneous(anInv, thePnt);
}

gp_Pnt Graphic3d_Camera::ConvertWorld2View(const gp_Pnt& thePnt) const
{
  return transformHomogeneous(OrientationMatrix(), thePnt);
}

gp_Pnt Graphic3d_Camera::ConvertView2World(const gp_Pnt& thePnt) const
{
  Graphic3d_Mat4d anInv;
  if (!OrientationMatrix().Inverted(anInv))
    return thePnt;
  return transformHomogeneous(anInv, thePnt);
}

void Graphic3d_Camera::FrustumPoints(NCollection_Array1<Graphic3d_Vec3d>& thePoints,
                                     const Graphic3d_Mat4d& theModelWorld) const
{
  if (thePoints.Length() != FrustumVerticesNB)
    throw Standard_OutOfRange("Graphic3d_Camera::FrustumPoints(), the array should hold 8 points");

  Graphic3d_Mat4d anInv;
  if (!(viewProjection() * theModelWorld).Inverted(anInv))
    return;
  const Standard_Real aNearZ = myIsZeroToOneDepth ? 0.0 : -1.0;
  for (int aVert = 0; aVert < FrustumVerticesNB; ++aVert)
  {
    // bit 0: far, bit 1: top, bit 2: right
    const Graphic3d_Vec4d aNdc((aVert & 4) ? 1.0 : -1.0, (aVert & 2) ? 1.0 : -1.0, (aVert & 1) ? 1.0 : aNearZ, 1.0);
    Graphic3d_Vec4d aPnt = anInv * aNdc;
    if (aPnt.w() != 0.0)
      aPnt /= aPnt.w();
    thePoints.ChangeValue(thePoints.Lower() + aVert) = Graphic3d_Vec3d(aPnt.x(), aPnt.y(), aPnt.z());
  }
}

Standard_Boolean Graphic3d_Camera::ZFitAll(const Standard_Real theScaleFactor, const Bnd_Box& theMinMax,
                                           const Bnd_Box& theGraphicBB, Standard_Real& theZNear,
                                           Standard_Real& theZFar) const
{
  Bnd_Box aBox = !theGraphicBB.IsVoid() ? theGraphicBB : theMinMax;
  if (aBox.IsVoid())
    return Standard_False;
  if (aBox.IsOpen())
    aBox = aBox.FinitePart();
  if (aBox.IsVoid())
    return Standard_False;

  // Depths of the box corners along the viewing direction, from the eye,
  // in the axially scaled world the orientation matrix views.
  const gp_Pnt aMin = aBox.CornerMin(), aMax = aBox.CornerMax();
  Standard_Real aDepthMin = RealLast(), aDepthMax = -RealLast();
  const Graphic3d_Mat4d& aView = OrientationMatrix();
  for (int aCorner = 0; aCorner < 8; ++aCorner)
  {
    const gp_Pnt aPnt((aCorner & 1) ? aMax.X() : aMin.X(), (aCorner & 2) ? aMax.Y() : aMin.Y(),
                      (aCorner & 4) ? aMax.Z() : aMin.Z());
    const Graphic3d_Vec4d aViewPnt = aView * Graphic3d_Vec4d(aPnt.X(), aPnt.Y(), aPnt.Z(), 1.0);
    aDepthMin = Min(aDepthMin, -aViewPnt.z());
    aDepthMax = Max(aDepthMax, -aViewPnt.z());
  }

  const Standard_Real aScale = theScaleFactor > 0.0 ? theScaleFactor : 1.0;
  const Standard_Real aMiddle = (aDepthMin + aDepthMax) * 0.5;
  Standard_Real aHalf = (aDepthMax - aDepthMin) * 0.5 * aScale;
  // a flat box still needs a slab of depth, and a margin keeps faces lying
  // on the box from being clipped by rounding
  const Standard_Real aMargin = Max(Max(aHalf, Max(std::fabs(aMiddle), myDistance)) * 1.0e-4, 1.0e-7);
  aHalf += aMargin;
  Standard_Real aZNear = aMiddle - aHalf;
  Standard_Real aZFar = aMiddle + aHalf;

  if (!IsOrthographic())
  {
    if (aZFar <= 0.0)
    {
      // everything behind the eye: keep a valid range in front of it
      aZFar = Max(myDistance, 1.0);
      aZNear = aZFar * THE_MIN_ZNEAR_RATIO;
    }
    else if (aZNear < aZFar * THE_MIN_ZNEAR_RATIO)
      aZNear = aZFar * THE_MIN_ZNEAR_RATIO;
  }
  if (!std::isfinite(aZNear) || !std::isfinite(aZFar) || !(aZNear < aZFar))
    return Standard_False;
  theZNear = aZNear;
  theZFar = aZFar;
  return Standard_True;
}

void Graphic3d_Camera::ZFitAll(const Standard_Real theScaleFactor, const Bnd_Box& theMinMax,
                               const Bnd_Box& theGraphicBB)
{
  Standard_Real aZNear = 0.0, aZFar = 1.0;
  if (!ZFitAll(theScaleFactor, theMinMax, theGraphicBB, aZNear, aZFar))
    return;
  SetZRange(aZNear, aZFar);
}

void Graphic3d_Camera::Interpolate(const quorvane::handle<Graphic3d_Camera>& theStart,
                                   const quorvane::handle<Graphic3d_Camera>& theEnd, const Standard_Real theT,
                                   quorvane::handle<Graphic3d_Camera>& theCamera)
{
  if (theStart.IsNull() || theEnd.IsNull())
    return;
  if (theCamera.IsNull())
    theCamera = new Graphic3d_Camera();
  if (!(theT > 0.0))
  {
    theCamera->Copy(theStart);
    return;
  }
  if (!(theT < 1.0))
  {
    theCamera->Copy(theEnd);
    return;
  }

  theCamera->Copy(theStart);

  // Orientation: the rotation taking the start frame to the end frame,
  // applied by a fraction theT of its angle.
  const gp_Dir aDirStart = theStart->Direction(), aDirEnd = theEnd->Direction();
  const gp_Dir anUpStart = theStart->OrthogonalizedUp(), anUpEnd = theEnd->OrthogonalizedUp();
  const gp_Dir aSideStart = aDirStart.Crossed(anUpStart), aSideEnd = aDirEnd.Crossed(anUpEnd);
  const gp_Mat aFrameStart(aSideStart.XYZ(), anUpStart.XYZ(), aDirStart.XYZ());
  const gp_Mat aFrameEnd(aSideEnd.XYZ(), anUpEnd.XYZ(), aDirEnd.XYZ());
  gp_Quaternion aRot(aFrameEnd * aFrameStart.Transposed());
  aRot.Normalize();
  // shortest arc: q and -q are the same rotation
  if (aRot.W() < 0.0)
    aRot = aRot.Negated();
  gp_Vec anAxis;
  Standard_Real anAngle = 0.0;
  aRot.GetVectorAndAngle(anAxis, anAngle);
  gp_Dir aDir = aDirStart, anUp = anUpStart;
  if (anAngle > 0.0 && anAxis.Magnitude() > gp::Resolution())
  {
    const gp_Quaternion aPartial(anAxis, anAngle * theT);
    const gp_Mat aPartialMat = aPartial.GetMatrix();
    gp_XYZ aDirXYZ = aDirStart.XYZ(), anUpXYZ = anUpStart.XYZ();
    aDirXYZ.Multiply(aPartialMat);
    anUpXYZ.Multiply(aPartialMat);
    aDir = gp_Dir(aDirXYZ);
    anUp = gp_Dir(anUpXYZ);
  }

  const gp_XYZ aCenter =
    theStart->Center().XYZ() * (1.0 - theT) + theEnd->Center().XYZ() * theT;
  auto aGeometric = [theT](const Standard_Real theA, const Standard_Real theB) {
    if (theA > 0.0 && theB > 0.0)
      return theA * std::pow(theB / theA, theT);
    return theA + (theB - theA) * theT;
  };
  const Standard_Real aDistance = aGeometric(theStart->Distance(), theEnd->Distance());

  theCamera->myDirection = aDir;
  theCamera->myUp = anUp;
  theCamera->myDistance = aDistance;
  theCamera->myEye = aCenter - aDir.XYZ() * aDistance;
  theCamera->myAxialScale =
    theStart->AxialScale() * (1.0 - theT) + theEnd->AxialScale() * theT;
  if (theStart->IsOrthographic() && theEnd->IsOrthographic())
    theCamera->myScale = aGeometric(theStart->myScale, theEnd->myScale);
  theCamera->InvalidateOrientation();
  theCamera->InvalidateProjection();
}
