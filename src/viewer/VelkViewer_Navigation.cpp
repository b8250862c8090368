#include "VelkViewer.h"

#include <CafShapeOwner.h>
#include <CafShapePrs.h>
#include <VelkDynamicsWorld.h>

#include <Graphic3d_Camera.hxx>
#include <Graphic3d_FrameStats.hxx>
#include <OSD_Timer.hxx>

#include <algorithm>
#include <cmath>

namespace
{
  //! The body of the presentation owning theOwner; null when none.
  quorvane::handle<VelkDynamicsCollisionBody> bodyOf(const quorvane::handle<CafShapeOwner>& theOwner)
  {
    if (theOwner.IsNull())
      return quorvane::handle<VelkDynamicsCollisionBody>();
    const quorvane::handle<CafShapePrs> aPrs = quorvane::handle<CafShapePrs>::DownCast(theOwner->Selectable());
    return aPrs.IsNull() ? quorvane::handle<VelkDynamicsCollisionBody>() : aPrs->Body();
  }

  //! The presentation's bounding box where it is now; void when it has none.
  Bnd_Box locatedBox(const quorvane::handle<AIS_InteractiveObject>& thePrs)
  {
    Bnd_Box aBox;
    thePrs->BoundingBox(aBox);
    return aBox.IsVoid() ? aBox : aBox.Transformed(thePrs->Transformation());
  }

  //! The forward axis of the moved object: the object's forward direction turned by the body's motion.
  gp_XYZ bodyForward(const VelkDynamicsCollisionBody& theBody, const gp_Dir& theObjectForward)
  {
    return theObjectForward.XYZ().Multiplied(theBody.WorldMotionLocation().VectorialPart());
  }

  //! theVec without its Z component, normalised; zero when nothing is left.
  gp_XYZ horizontal(const gp_XYZ& theVec)
  {
    const gp_XYZ aFlat(theVec.X(), theVec.Y(), 0.0);
    return aFlat.Modulus() > gp::Resolution() ? aFlat.Normalized() : gp_XYZ(0.0, 0.0, 0.0);
  }

  //! theVec normalised; zero for a null vector.
  gp_XYZ normalised(const gp_XYZ& theVec)
  {
    return theVec.Modulus() > gp::Resolution() ? theVec.Normalized() : gp_XYZ(0.0, 0.0, 0.0);
  }

  //! The walk part's value times its pressure.
  double amount(const AIS_WalkPart& thePart)
  {
    return thePart.Value * thePart.Pressure;
  }

  void rotateCamera(Graphic3d_Camera& theCamera, const gp_Pnt& theOrigin, const gp_Dir& theAxis, double theAngle)
  {
    gp_Trsf aRot;
    aRot.SetRotation(gp_Ax1(theOrigin, theAxis), theAngle);
    theCamera.Transform(aRot);
  }

  void translateCamera(Graphic3d_Camera& theCamera, const gp_XYZ& theMove)
  {
    gp_Trsf aMove;
    aMove.SetTranslation(gp_Vec(theMove));
    theCamera.Transform(aMove);
  }

  //! The force and its point that push theBody along theDirection (world
  //! units per second of input): horizontal, slightly lifting, applied half
  //! the box height below the centre and half the box size ahead of it along
  //! the body's forward axis (its right axis for a side push only).
  void pushBody(VelkDynamicsCollisionBody& theBody, const Bnd_Box& theBox, const gp_XYZ& theDirection,
                const gp_XYZ& theForward, double theForwardValue, double theSideValue, double theScale)
  {
    const double aLen = theDirection.Modulus();
    if (aLen <= gp::Resolution())
      return;
    const gp_XYZ aForce = gp_XYZ(theDirection.X(), theDirection.Y(), 0.1) / aLen * (100.0 * theScale);

    gp_Pnt aPoint = theBody.WorldPosition();
    if (!theBox.IsVoid())
    {
      const gp_XYZ aSize = theBox.CornerMax().XYZ() - theBox.CornerMin().XYZ();
      gp_XYZ anAxis = theForward;
      double aSign = theForwardValue < 0.0 ? -1.0 : 1.0;
      if (theForwardValue == 0.0 && theSideValue != 0.0)
      {
        // the right axis of the body
        anAxis = theForward.Crossed(gp_XYZ(0.0, 0.0, 1.0));
        aSign = theSideValue < 0.0 ? -1.0 : 1.0;
      }
      anAxis.SetZ(0.2);
      anAxis = normalised(anAxis);
      const double aReach = 0.5 * std::max(aSize.X(), aSize.Y());
      aPoint.SetXYZ(aPoint.XYZ() + anAxis * (aSign * aReach) - gp_XYZ(0.0, 0.0, 0.5 * aSize.Z()));
    }
    theBody.ApplyForce(aForce, aPoint);
  }
} // namespace

void VelkViewer::contextLazyMoveTo(const quorvane::handle<AIS_InteractiveContext>& theCtx,
                                   const quorvane::handle<V3d_View>& theView,
                                   const Graphic3d_Vec2i& thePnt)
{
  // the highlight then redraws only the immediate layers, not the whole scene
  if (ToAllowHighlight())
    requestImmediateLayer();
  AIS_ViewController::contextLazyMoveTo(theCtx, theView, thePnt);
}

void VelkViewer::viewerMoveTo()
{
  if (myContext.IsNull() || myView.IsNull())
    return;
  const quorvane::handle<SelectMgr_EntityOwner> aBefore = myContext->DetectedOwner();
  handleMoveTo(myContext, myView);
  const bool isImmediate = AreTopLayersImmediate() || myContext->IsTopLayerImmediate();
  if (myContext->DetectedOwner() != aBefore && !isImmediate)
    myView->Invalidate();
}

quorvane::handle<CafShapeOwner> VelkViewer::getActiveMovableObject() const
{
  if (myContext.IsNull() || !myContext->IsDynamicsEnabled() || myContext->NbSelected() != 1
   || NavigationMode() == AIS_NavigationMode_FirstPersonWalk)
    return quorvane::handle<CafShapeOwner>();
  myContext->InitSelected();
  const quorvane::handle<CafShapeOwner> anOwner = quorvane::handle<CafShapeOwner>::DownCast(myContext->SelectedOwner());
  if (anOwner.IsNull() || !anOwner->IsDynamic() || bodyOf(anOwner).IsNull())
    return quorvane::handle<CafShapeOwner>();
  return anOwner;
}

void VelkViewer::viewerCameraActions()
{
  if (myContext.IsNull() || myView.IsNull())
    return;
  const AIS_WalkDelta aWalk = viewerCameraActionsNavigationKeys();
  handleCameraActions(myContext, myView, aWalk);
  viewerCameraActionsStepSimulation();
}

//! What the steps of the navigation keys share: the physics objects the
//! keys drive, the navigation mode and the world's length scale.
struct VelkViewer::NavigationKeysState
{
  const quorvane::handle<CafShapeOwner>& Movable;
  const quorvane::handle<VelkDynamicsCollisionBody>& Body;
  const quorvane::handle<VelkDynamicsCharacter>& Character;
  const bool IsWalk;
  const bool IsCharDriven;
  const double Scale;
};

namespace
{
  //! Adds the character to the world or takes it out, as walking and pushing need.
  void placeCharacter(const quorvane::handle<VelkDynamicsCharacter>& theCharacter,
                      const quorvane::handle<VelkDynamicsWorld>& theWorld,
                      const quorvane::handle<VelkDynamicsCollisionBody>& theBody, const bool theIsWalk)
  {
    // the character stays out of the simulation while a part is pushed
    if (!theBody.IsNull() && theCharacter->World() != nullptr)
      theCharacter->removeFromWorld();
    else if (theIsWalk && theCharacter->World() != theWorld.get())
    {
      // built at the world's length scale once in it
      theCharacter->addToWorld(theWorld.get());
      if (!theWorld.IsNull())
        theCharacter->init();
    }
  }

  //! A body held by an angular constraint turns within it, the camera does not.
  void turnWithinConstraint(const quorvane::handle<VelkDynamicsCollisionBody>& theBody, AIS_WalkPart& theYaw)
  {
    if (!theBody.IsNull() && !theBody->Constraint().IsNull() && !theYaw.IsEmpty())
    {
      gp_XYZ aLower, anUpper;
      if (theBody->Constraint()->AngularLimits(aLower, anUpper) && aLower.Z() <= anUpper.Z())
      {
        const double aTurn = amount(theYaw);
        aLower.SetZ(aLower.Z() - aTurn);
        anUpper.SetZ(anUpper.Z() - aTurn);
        theBody->Constraint()->SetAngularLimits(aLower, anUpper);
        theYaw = AIS_WalkPart();
      }
    }
  }

  //! Drops the translation parts of theWalk.
  void clearTranslation(AIS_WalkDelta& theWalk)
  {
    theWalk[AIS_WalkTranslation_Forward] = AIS_WalkPart();
    theWalk[AIS_WalkTranslation_Side] = AIS_WalkPart();
    theWalk[AIS_WalkTranslation_Up] = AIS_WalkPart();
  }
} // namespace

AIS_WalkDelta VelkViewer::viewerCameraActionsNavigationKeys()
{
  if (myContext.IsNull() || myView.IsNull())
    return AIS_WalkDelta();
  const quorvane::handle<VelkDynamicsWorld>& aWorld = myContext->DynamicsWorld();
  const quorvane::handle<CafShapeOwner> aMovable = getActiveMovableObject();
  const quorvane::handle<VelkDynamicsCollisionBody> aBody = bodyOf(aMovable);
  const quorvane::handle<VelkDynamicsCharacter> aCharacter =
    aWorld.IsNull() ? quorvane::handle<VelkDynamicsCharacter>() : aWorld->Character();
  const bool isWalk = NavigationMode() == AIS_NavigationMode_FirstPersonWalk;
  const double aScale = aWorld.IsNull() ? 1.0 : aWorld->LengthUnitScale();

  if (!myContext->IsDynamicsEnabled() || aWorld.IsNull())
    myIsPhysicsNavigation = false;
  else
    myIsPhysicsNavigation = isWalk ? !aCharacter.IsNull() : !aBody.IsNull();
  const bool isCharDriven = myIsPhysicsNavigation && !aCharacter.IsNull();
  const NavigationKeysState aState{ aMovable, aBody, aCharacter, isWalk, isCharDriven, aScale };

  if (!aCharacter.IsNull())
    placeCharacter(aCharacter, aWorld, aBody, isWalk);

  AIS_WalkDelta aWalk = fetchWalkKeys(aState);

  const bool isMouseRotating = myGL.OrbitRotation.ToRotate || myGL.ViewRotation.ToRotate;
  if (aBody.IsNull())
    myLockedYawDir.SetCoord(0.0, 0.0, 0.0);
  if (aWalk.IsEmpty() || isMouseRotating)
  {
    // the keys do not move the camera while the mouse turns it
    clearTranslation(aWalk);
    return aWalk;
  }

  const double aSpeed = walkSpeed(aState);
  turnWithinConstraint(aBody, aWalk[AIS_WalkRotation_Yaw]);

  // a walker keeps to the horizontal whichever way the camera leans
  const quorvane::handle<Graphic3d_Camera>& aCamera = myView->Camera();
  const gp_Dir anUp = ToLockOrbitZUp() || isWalk ? gp_Dir(0.0, 0.0, 1.0) : aCamera->OrthogonalizedUp();
  const gp_XYZ aDir = aCamera->Direction().XYZ();
  if (aWalk.ToMove() && ToAllowPanning())
    moveByWalkKeys(aState, aWalk, anUp, aDir, aSpeed);
  // the translation is done: the kernel must not move the camera again
  clearTranslation(aWalk);

  turnByWalkKeys(aState, aWalk, anUp, aDir);
  return aWalk;
}

AIS_WalkDelta VelkViewer::fetchWalkKeys(const NavigationKeysState& theState)
{
  const quorvane::handle<VelkDynamicsCharacter>& aCharacter = theState.Character;
  const bool isCharDriven = theState.IsCharDriven;
  const quorvane::handle<VelkDynamicsCollisionBody>& aBody = theState.Body;
  const double aScale = theState.Scale;
  const double aCrouchRatio = isCharDriven ? aCharacter->CrouchRatio() : 1.0;
  const double aRunRatio = isCharDriven ? aCharacter->RunRatio() : (NavigationMode() == AIS_NavigationMode_FirstPersonFlight ? 3.0 : 1.0);
  AIS_WalkDelta aWalk = FetchNavigationKeys(aCrouchRatio, aRunRatio);

  if (isCharDriven)
  {
    aCharacter->Walk(gp_Vec(0.0, 0.0, 0.0));
    const int aCrouching = aWalk.IsCrouching() ? 1 : 0;
    if (aCrouching != aCharacter->Crouching())
    {
      aCharacter->SetCrouching(aCrouching);
      aCharacter->init();
    }
  }

  if (aWalk.IsJumping())
  {
    if (!aBody.IsNull())
      aBody->ApplyCentralImpulse(gp_XYZ(0.0, 0.0, 10.0 * aScale));
    else if (isCharDriven)
      aCharacter->Jump();
    SetAskNextFrame();
    myView->Invalidate();
  }
  return aWalk;
}

double VelkViewer::walkSpeed(const NavigationKeysState& theState) const
{
  if (theState.IsWalk)
    return double(WalkSpeedAbsolute()) * theState.Scale;
  const Bnd_Box aBox = myView->View()->MinMaxValues();
  double aSize = 0.0;
  if (!aBox.IsVoid())
  {
    const gp_XYZ aDiag = aBox.CornerMax().XYZ() - aBox.CornerMin().XYZ();
    aSize = std::max(aDiag.X(), std::max(aDiag.Y(), aDiag.Z()));
  }
  return (aSize > 0.0 && std::isfinite(aSize) ? aSize : 0.001) * double(WalkSpeedRelative());
}

void VelkViewer::moveByWalkKeys(const NavigationKeysState& theState, AIS_WalkDelta& theWalk, const gp_Dir& theUp,
                                const gp_XYZ& theDir, const double theSpeed)
{
  const quorvane::handle<Graphic3d_Camera>& aCamera = myView->Camera();
  const gp_XYZ aSide = normalised(theDir.Crossed(theUp.XYZ()));
  const AIS_WalkPart& aFwd = theWalk[AIS_WalkTranslation_Forward];
  const AIS_WalkPart& aSidePart = theWalk[AIS_WalkTranslation_Side];
  const AIS_WalkPart& anUpPart = theWalk[AIS_WalkTranslation_Up];
  const quorvane::handle<VelkDynamicsCollisionBody>& aBody = theState.Body;
  const quorvane::handle<VelkDynamicsCharacter>& aCharacter = theState.Character;
  const bool isWalk = theState.IsWalk, isCharDriven = theState.IsCharDriven;
  const bool toSkipForward = aCamera->IsOrthographic() && aBody.IsNull() && !(isWalk && isCharDriven);
  gp_XYZ aMove = aSide * (amount(aSidePart) * theSpeed) + theUp.XYZ() * (amount(anUpPart) * theSpeed);
  if (!toSkipForward)
    aMove += (theDir - theUp.XYZ() * theDir.Dot(theUp.XYZ())) * (amount(aFwd) * theSpeed);

  if (isWalk && isCharDriven)
  {
    double aPressure = 0.0;
    for (const AIS_WalkPart* aPart : {&aFwd, &aSidePart, &anUpPart})
    {
      if (!aPart->IsEmpty())
        aPressure = std::max(aPressure, aPart->Pressure);
    }
    aPressure = std::min(aPressure, 1.0);
    if (aPressure > 0.0)
      aCharacter->Walk(gp_Vec(normalised(aMove) * (aPressure * theSpeed * aCharacter->RunRatio())), 0.1);
  }
  else if (!aBody.IsNull())
    pushByWalkKeys(theState, theWalk, theDir, theSpeed);
  else
  {
    if (aCamera->IsOrthographic() && !aFwd.IsEmpty())
      handleZoom(myView, Aspect_ScrollDelta(double(WalkSpeedRelative()) * amount(aFwd) * 100.0), nullptr);
    if (aMove.Modulus() > 0.0)
    {
      translateCamera(*aCamera, aMove);
      myView->Invalidate();
    }
  }
}

void VelkViewer::pushByWalkKeys(const NavigationKeysState& theState, AIS_WalkDelta& theWalk, const gp_XYZ& theDir,
                                const double theSpeed)
{
  const quorvane::handle<VelkDynamicsCollisionBody>& aBody = theState.Body;
  const quorvane::handle<CafShapeOwner>& aMovable = theState.Movable;
  const double aScale = theState.Scale;
  const AIS_WalkPart& aFwd = theWalk[AIS_WalkTranslation_Forward];
  const AIS_WalkPart& aSidePart = theWalk[AIS_WalkTranslation_Side];
  const AIS_WalkPart& anUpPart = theWalk[AIS_WalkTranslation_Up];
  AIS_WalkPart& aYaw = theWalk[AIS_WalkRotation_Yaw];
  const gp_XYZ aZ(0.0, 0.0, 1.0);
  gp_XYZ aHeading = horizontal(theDir);
  if (ToLockCameraYaw())
  {
    if (myLockedYawDir.Modulus() <= gp::Resolution())
      myLockedYawDir = aHeading;
    if (!aYaw.IsEmpty())
    {
      // steering as a vehicle does: backwards the turn is the other way
      const double aTurn = amount(aYaw) * (aFwd.Value < 0.0 ? -1.0 : 1.0);
      gp_Trsf aRot;
      aRot.SetRotation(gp_Ax1(gp_Pnt(), gp_Dir(aZ)), aTurn);
      myLockedYawDir = myLockedYawDir.Multiplied(aRot.VectorialPart());
      aYaw = AIS_WalkPart();
    }
    aHeading = myLockedYawDir;
  }
  // the side key pushes to the camera's right, as it moves the camera
  const gp_XYZ aPush = (aHeading * aFwd.Value + normalised(theDir.Crossed(aZ)) * aSidePart.Value + aZ * anUpPart.Value) * theSpeed;
  const quorvane::handle<AIS_InteractiveObject> aPrs = quorvane::handle<AIS_InteractiveObject>::DownCast(aMovable->Selectable());
  pushBody(*aBody, aPrs.IsNull() ? Bnd_Box() : locatedBox(aPrs), aPush, bodyForward(*aBody, ObjectForwardDirection()),
           aFwd.Value, aSidePart.Value, aScale);
}

void VelkViewer::turnByWalkKeys(const NavigationKeysState& theState, AIS_WalkDelta& theWalk, const gp_Dir& theUp,
                                const gp_XYZ& theDir)
{
  const quorvane::handle<Graphic3d_Camera>& aCamera = myView->Camera();
  const quorvane::handle<VelkDynamicsCollisionBody>& aBody = theState.Body;
  const double aScale = theState.Scale;
  AIS_WalkPart& aYaw = theWalk[AIS_WalkRotation_Yaw];
  AIS_WalkPart& aPitch = theWalk[AIS_WalkRotation_Pitch];
  AIS_WalkPart& aRoll = theWalk[AIS_WalkRotation_Roll];
  if (!aBody.IsNull())
  {
    const double aScale2 = aScale * aScale;
    if (!aYaw.IsEmpty())
    {
      const gp_XYZ aForward = bodyForward(*aBody, ObjectForwardDirection());
      aBody->ApplyTorque(normalised(aForward.Crossed(gp_XYZ(0.0, 0.0, 1.0))) * (100.0 * aScale2));
      aBody->ApplyTorque(gp_XYZ(0.0, 0.0, amount(aYaw) * 500.0 * aScale2));
    }
    if (!aPitch.IsEmpty())
      aBody->ApplyTorque(theDir.Crossed(aCamera->Up().XYZ()) * (amount(aPitch) * 2000.0 * aScale2));
    aYaw = AIS_WalkPart();
    aPitch = AIS_WalkPart();
    aRoll = AIS_WalkPart();
  }
  else if (NavigationMode() == AIS_NavigationMode_Orbit && ToAllowRotation() && theWalk.ToRotate())
  {
    if (!aYaw.IsEmpty())
      rotateCamera(*aCamera, aCamera->Eye(), theUp, amount(aYaw) * 0.5);
    if (!aPitch.IsEmpty())
      rotateCamera(*aCamera, aCamera->Eye(), aCamera->SideRight(), -0.5 * amount(aPitch));
    if (!aRoll.IsEmpty() && !ToLockOrbitZUp())
      rotateCamera(*aCamera, aCamera->Center(), aCamera->Direction(), amount(aRoll) * 0.5);
    aYaw = AIS_WalkPart();
    aPitch = AIS_WalkPart();
    aRoll = AIS_WalkPart();
    myView->Invalidate();
  }
}

bool VelkViewer::viewerCameraActionsStepSimulation()
{
  const quorvane::handle<Graphic3d_FrameStats> aStats = FrameStats();
  OSD_Timer aTimer;
  if (!aStats.IsNull())
    aTimer.Start();

  bool hasAdvanced = false;
  const quorvane::handle<VelkDynamicsWorld> aWorld = myContext.IsNull() ? quorvane::handle<VelkDynamicsWorld>() : myContext->DynamicsWorld();
  const bool isPathPlaying = !myCameraPath.IsNull() && !myCameraPath->IsStopped();
  const bool toStep = !myContext.IsNull() && myContext->IsDynamicsEnabled() && !aWorld.IsNull() && !isPathPlaying;
  if (toStep)
    hasAdvanced = aWorld->StepSimulation(myContext);

  if (hasAdvanced && !myView.IsNull())
  {
    const quorvane::handle<Graphic3d_Camera>& aCamera = myView->Camera();
    const quorvane::handle<VelkDynamicsCharacter>& aCharacter = aWorld->Character();
    quorvane::handle<CafShapeOwner> aMovable;
    if (NavigationMode() == AIS_NavigationMode_FirstPersonWalk && !aCharacter.IsNull())
    {
      const gp_Pnt anEye = aCharacter->WorldPosition().Translated(gp_Vec(0.0, 0.0, aCharacter->EyeAboveCentre()));
      translateCamera(*aCamera, anEye.XYZ() - aCamera->Eye().XYZ());
    }
    else if (ToFollowMovedObject() && !(aMovable = getActiveMovableObject()).IsNull())
    {
      const quorvane::handle<VelkDynamicsCollisionBody> aBody = bodyOf(aMovable);
      translateCamera(*aCamera, aBody->WorldPosition().XYZ() - aCamera->Center().XYZ());
      if (ToLockCameraYaw())
      {
        // the heading follows the body, the elevation stays
        const gp_XYZ aHeading = horizontal(bodyForward(*aBody, ObjectForwardDirection()));
        const gp_XYZ aDir = aCamera->Direction().XYZ();
        const double aFlat = std::sqrt(aDir.X() * aDir.X() + aDir.Y() * aDir.Y());
        if (aHeading.Modulus() > 0.0)
        {
          aCamera->SetDirection(gp_Dir(aHeading * aFlat + gp_XYZ(0.0, 0.0, aDir.Z())));
          aCamera->SetUp(gp_Dir(0.0, 0.0, 1.0));
          aCamera->OrthogonalizeUp();
        }
      }

      const quorvane::handle<CafShapePrs> aPrs = quorvane::handle<CafShapePrs>::DownCast(aMovable->Selectable());
      if (myContext->DetectedOwner() == aMovable)
        myContext->ClearDetected(false);
      const Bnd_Box aBox = aPrs.IsNull() ? Bnd_Box() : locatedBox(aPrs);
      if (!aBox.IsVoid())
      {
        // the part fades while the eye comes close to it
        const double aRadius = 0.5 * std::sqrt(aBox.SquareExtent());
        const gp_Pnt aCentre((aBox.CornerMin().XYZ() + aBox.CornerMax().XYZ()) * 0.5);
        const double aDist = aCentre.Distance(aCamera->Eye());
        const double aVis = aRadius > 0.0 ? std::min((aDist - 0.5 * aRadius) / aRadius, 1.0) : 1.0;
        aPrs->SetTemporaryTransparency(aVis >= 0.0 ? 1.0 - aVis : 1.0);
      }
    }
    myView->Invalidate();
  }

  // physics keeps the frames coming, also while its clock only starts
  if (toStep)
    SetAskNextFrame();
  if (!aStats.IsNull())
  {
    aTimer.Stop();
    aStats->ActiveDataFrame()[Graphic3d_FrameStatsTimer_CpuDynamics] = aTimer.ElapsedTime();
  }
  return hasAdvanced;
}
