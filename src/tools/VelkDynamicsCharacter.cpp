#include "VelkDynamicsCharacter.h"
#include "VelkDynamicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <algorithm>
#include <cmath>

#include <Standard_ProgramError.hxx>

namespace
{
  // Per metre of the world, scaled by its length scale.
  const double THE_GRAVITY = 3.0 * 9.8;   // m/s2: three times the world's, a brisk fall and landing
  const double THE_JUMP_SPEED = 10.0;     // m/s: a jump of 10^2 / (2 x 29.4) = 1.70 m
  const double THE_FALL_SPEED = 55.0;     // m/s: terminal speed of a fall
  const double THE_MAX_PENETRATION = 0.1; // m: depth the controller pushes out of at once
  const double THE_PROGRESS = 0.0001;     // m: less progress in a sub-step is no progress

  //! A position or motion the physics library can take (it has no use for NaN or infinity).
  bool isFinite(const gp_XYZ& theXYZ)
  {
    return std::isfinite(theXYZ.X()) && std::isfinite(theXYZ.Y()) && std::isfinite(theXYZ.Z());
  }

  //! theValue when it is a usable size, else theDefault.
  double sizeOr(double theValue, double theDefault)
  {
    return theValue > 0.0 && std::isfinite(theValue) ? theValue : theDefault;
  }

  btVector3 toBtVector(const gp_XYZ& theXYZ)
  {
    return btVector3(btScalar(theXYZ.X()), btScalar(theXYZ.Y()), btScalar(theXYZ.Z()));
  }
} // namespace

//! The library's kinematic controller with a stuck detector: a character
//! that makes no progress in a sub-step is frozen until released.
ATTRIBUTE_ALIGNED16(class) VelkDynamicsCharacterController : public btKinematicCharacterController
{
public:
  BT_DECLARE_ALIGNED_ALLOCATOR();

  VelkDynamicsCharacterController(btPairCachingGhostObject* theGhost, btConvexShape* theShape, btScalar theStepHeight,
                                  btScalar theProgress)
  : btKinematicCharacterController(theGhost, theShape, theStepHeight, btVector3(0.0f, 0.0f, 1.0f)),
    myLastDirection(0.0f, 0.0f, 0.0f),
    myProgress(theProgress)
  {
  }

  int Blocked() const { return myBlocked; }
  void Release() { myBlocked = 0; }

  //! Drops any timed or continuous walk and frees the character. It stands
  //! in continuous mode: a timed walk of nothing would not even fall.
  void Stop()
  {
    btKinematicCharacterController::setVelocityForTimeInterval(btVector3(0.0f, 0.0f, 0.0f), 0.0f);
    setWalkDirection(btVector3(0.0f, 0.0f, 0.0f));
    myBlocked = 0;
  }

  void setVelocityForTimeInterval(const btVector3& theVelocity, btScalar theInterval) override
  {
    if (theVelocity.length() > myProgress)
    {
      // a new direction, or any timed walk of one stuck while idle, frees it
      const btVector3 aDirection = theVelocity.normalized();
      if ((aDirection - myLastDirection).length() > myProgress || myBlocked == 1)
        myBlocked = 0;
      myLastDirection = aDirection;
    }
    btKinematicCharacterController::setVelocityForTimeInterval(btVector3(0.0f, 0.0f, 0.0f), 0.0f);
    btKinematicCharacterController::setVelocityForTimeInterval(theVelocity, theInterval);
  }

  void updateAction(btCollisionWorld* theWorld, btScalar theStep) override
  {
    int aCandidate = 1;
    if (!m_useWalkDirection && m_velocityTimeInterval > 0.001f)
      aCandidate = m_walkDirection.length() > myProgress ? 2 : 1;
    if (myBlocked != 0)
      return;
    const btVector3 anOrigin = m_ghostObject->getWorldTransform().getOrigin();
    preStep(theWorld);
    playerStep(theWorld, theStep);
    if (theStep > 0.001f && (m_ghostObject->getWorldTransform().getOrigin() - anOrigin).length() < myProgress)
      myBlocked = aCandidate;
  }

private:
  btVector3 myLastDirection;
  btScalar myProgress;
  int myBlocked = 0;
};

VelkDynamicsCharacter::VelkDynamicsCharacter(double theHeight)
: myHeight(theHeight),
  myWidth(0.265 * theHeight),
  myStepHeight(0.2 * theHeight)
{
  init();
}

VelkDynamicsCharacter::~VelkDynamicsCharacter()
{
  // the controller refers to the ghost object: it goes first
  removeFromWorld();
  myAction.reset();
  myObject.reset();
}

void VelkDynamicsCharacter::Init(double theHeight, double theWidth, double theStepHeight)
{
  myHeight = theHeight;
  myWidth = theWidth;
  myStepHeight = theStepHeight;
  init();
}

VelkDynamicsCharacterController* VelkDynamicsCharacter::controller() const
{
  return static_cast<VelkDynamicsCharacterController*>(myAction.get());
}

btPairCachingGhostObject* VelkDynamicsCharacter::GhostObject() const
{
  return static_cast<btPairCachingGhostObject*>(myObject.get());
}

double VelkDynamicsCharacter::lengthScale() const
{
  return World() != nullptr ? World()->LengthUnitScale() : 1.0;
}

double VelkDynamicsCharacter::CurrentHalfHeight() const
{
  const double aRatio = myCrouching != 0 ? myCrouchRatio : 1.0;
  return 0.5 * sizeOr(myHeight, 1.75) * aRatio * lengthScale();
}

double VelkDynamicsCharacter::EyeOffset() const
{
  return 0.1 * lengthScale();
}

double VelkDynamicsCharacter::EyeAboveCentre() const
{
  return CurrentHalfHeight() + 0.5 * EyeOffset() - sizeOr(myHeight, 1.75) * lengthScale() / 16.0;
}

void VelkDynamicsCharacter::addToWorld(VelkDynamicsWorld* theWorld)
{
  removeFromWorld();
  recordWorld(theWorld);
  if (theWorld != nullptr && theWorld->LengthUnitScale() != myBuiltScale)
  {
    // built for another length unit: rebuilt for this world, which puts it in
    init();
    return;
  }
  btDiscreteDynamicsWorld* aWorld = theWorld != nullptr ? theWorld->World() : nullptr;
  if (aWorld == nullptr || myObject == nullptr)
    return;
  // the character collides with the static floor and parts and with moving bodies
  aWorld->addCollisionObject(myObject.get(), btBroadphaseProxy::CharacterFilter,
                             btBroadphaseProxy::StaticFilter | btBroadphaseProxy::DefaultFilter);
  aWorld->addAction(myAction.get());
}

btKinematicCharacterController* VelkDynamicsCharacter::Controller() const
{
  return controller();
}

int VelkDynamicsCharacter::Blocked() const
{
  return controller()->Blocked();
}

double VelkDynamicsCharacter::JumpSpeed() const
{
  return THE_JUMP_SPEED * lengthScale();
}

void VelkDynamicsCharacter::SetGravity(const gp_Vec& theGravity)
{
  if (!isFinite(theGravity.XYZ()))
    return;
  myGravity = theGravity;
  controller()->setGravity(toBtVector(theGravity.XYZ()));
}

void VelkDynamicsCharacter::SetFallSpeed(double theSpeed)
{
  if (!std::isfinite(theSpeed))
    return;
  myFallSpeed = theSpeed;
  controller()->setFallSpeed(btScalar(theSpeed));
}

void VelkDynamicsCharacter::SetCustomConvexShape(const quorvane::handle<VelkDynamicsCollisionShape>& theShape)
{
  myCustomShape = theShape;
  if (!theShape.IsNull() && (theShape->CollisionShape() == nullptr || !theShape->CollisionShape()->isConvex()))
    throw Standard_ProgramError("VelkDynamicsCharacter::SetCustomConvexShape() - non-convex shape is set");
  init();
}

void VelkDynamicsCharacter::init()
{
  const double aScale = lengthScale();
  const double aRatio = myCrouching != 0 ? myCrouchRatio : 1.0;
  const double aHeight = sizeOr(myHeight, 1.75) * aRatio * aScale;
  const double aRadius = std::min(0.5 * sizeOr(myWidth, 0.46) * aScale, 0.5 * aHeight);
  const double aStep = (myStepHeight >= 0.0 && std::isfinite(myStepHeight) ? myStepHeight : 0.35) * aRatio * aScale;
  if (!myCustomShape.IsNull() && (myCustomShape->CollisionShape() == nullptr || !myCustomShape->CollisionShape()->isConvex()))
    throw Standard_ProgramError("VelkDynamicsCharacter::init() - non-convex shape is set");

  // the feet stay where they are: the centre moves with the new half height
  btVector3 aCentre(0.0, 0.0, btScalar(0.5 * aHeight));
  if (myObject != nullptr)
    aCentre = myObject->getWorldTransform().getOrigin() + btVector3(0.0, 0.0, btScalar(0.5 * aHeight - myHalfHeight));

  // rebuilt outside the simulation, then back into the same world
  VelkDynamicsWorld* aWorld = World();
  removeFromWorld();
  myAction.reset();
  myObject.reset();
  if (!myCustomShape.IsNull())
    myShape = myCustomShape;
  else
    myShape = new VelkDynamicsCollisionShape(new btCapsuleShapeZ(btScalar(aRadius), btScalar(aHeight - 2.0 * aRadius)));
  btConvexShape* aShape = static_cast<btConvexShape*>(myShape->CollisionShape());
  myHalfHeight = 0.5 * aHeight;
  myBuiltScale = aScale;
  btPairCachingGhostObject* aGhost = new btPairCachingGhostObject();
  myObject.reset(aGhost);
  aGhost->setWorldTransform(btTransform(btQuaternion::getIdentity(), aCentre));
  aGhost->setCollisionShape(aShape);
  aGhost->setCollisionFlags(btCollisionObject::CF_CHARACTER_OBJECT);
  VelkDynamicsCharacterController* aController =
    new VelkDynamicsCharacterController(aGhost, aShape, btScalar(aStep), btScalar(THE_PROGRESS * aScale));
  myAction.reset(aController);
  if (myCustomShape.IsNull())
  {
    // The controller lifts the capsule by its step height, then slides its
    // round bottom up any edge it meets within the walkable slope: up to
    // r (1 - cos(slope)) more. The lift leaves that out, so that the walker
    // climbs no higher than its step height.
    const double aRounding = aRadius * (1.0 - std::cos(double(aController->getMaxSlope())));
    aController->setStepHeight(btScalar(std::max(aStep - aRounding, 0.0)));
  }
  aController->setMaxPenetrationDepth(btScalar(THE_MAX_PENETRATION * aScale));
  aController->setJumpSpeed(btScalar(THE_JUMP_SPEED * aScale));
  // the character falls with its own gravity, not the world's
  myGravity = gp_Vec(0.0, 0.0, -THE_GRAVITY * aScale);
  myFallSpeed = THE_FALL_SPEED * aScale;
  aController->setGravity(toBtVector(myGravity.XYZ()));
  aController->setFallSpeed(btScalar(myFallSpeed));
  if (aWorld != nullptr)
    addToWorld(aWorld);
}

void VelkDynamicsCharacter::SetEyePosition(const gp_Pnt& theEye, const Bnd_Box& theScene)
{
  if (!isFinite(theEye.XYZ()))
    return;
  double aZ = theEye.Z() - EyeAboveCentre();
  if (!theScene.IsVoid() && !theScene.IsOpenZmin())
    aZ = std::max(aZ, theScene.CornerMin().Z() + CurrentHalfHeight());
  SetWorldPosition(gp_Pnt(theEye.X(), theEye.Y(), aZ));
}

void VelkDynamicsCharacter::SetWorldPosition(const gp_Pnt& thePos)
{
  if (!isFinite(thePos.XYZ()))
    return;
  // no walk carried over from where it stood before
  controller()->Stop();
  myObject->setWorldTransform(btTransform(btQuaternion::getIdentity(), toBtVector(thePos.XYZ())));
  // nor a fall: the controller starts from rest at its next step
  if (World() != nullptr)
    controller()->reset(World()->World());
}

void VelkDynamicsCharacter::Walk(const gp_Vec& theDirection)
{
  if (!isFinite(theDirection.XYZ()))
    return;
  // a direction to go frees one that got stuck
  if (theDirection.Magnitude() > THE_PROGRESS * lengthScale())
    controller()->Release();
  controller()->setWalkDirection(toBtVector(theDirection.XYZ()));
}

void VelkDynamicsCharacter::Walk(const gp_Vec& theVelocity, double theSeconds)
{
  if (isFinite(theVelocity.XYZ()) && theSeconds >= 0.0 && std::isfinite(theSeconds))
    controller()->setVelocityForTimeInterval(toBtVector(theVelocity.XYZ()), btScalar(theSeconds));
}

void VelkDynamicsCharacter::Jump()
{
  controller()->Stop();
  // up along the controller's axis with the jump speed
  controller()->jump(btVector3(0.0f, 0.0f, 0.0f));
}
