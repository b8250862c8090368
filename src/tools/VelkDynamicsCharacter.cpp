#include "VelkDynamicsCharacter.h"
#include "VelkDynamicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <algorithm>
#include <cmath>

namespace
{
  // Per metre of the world, scaled by its length scale.
  const double THE_JUMP_SPEED = 4.0;          // m/s: a jump of about 0.8 m
  const double THE_FALL_SPEED = 55.0;         // m/s: terminal speed of a fall
  const double THE_MAX_PENETRATION = 0.2;     // m: depth the controller pushes out of at once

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
} // namespace

VelkDynamicsCharacter::VelkDynamicsCharacter() {}

VelkDynamicsCharacter::~VelkDynamicsCharacter()
{
  // a world holds its characters: only a character of no world gets here
  myController.reset();
  myGhost.reset();
  myCapsule.reset();
}

double VelkDynamicsCharacter::lengthScale() const
{
  return myWorld != nullptr ? myWorld->LengthUnitScale() : 1.0;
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

void VelkDynamicsCharacter::attach()
{
  btDiscreteDynamicsWorld* aWorld = myWorld != nullptr ? myWorld->World() : nullptr;
  if (aWorld == nullptr || myController == nullptr)
    return;
  // the character collides with the static floor and parts and with moving bodies
  aWorld->addCollisionObject(myGhost.get(), btBroadphaseProxy::CharacterFilter,
                             btBroadphaseProxy::StaticFilter | btBroadphaseProxy::DefaultFilter);
  aWorld->addAction(myController.get());
}

void VelkDynamicsCharacter::detach()
{
  btDiscreteDynamicsWorld* aWorld = myWorld != nullptr ? myWorld->World() : nullptr;
  if (aWorld == nullptr || myController == nullptr)
    return;
  aWorld->removeAction(myController.get());
  aWorld->removeCollisionObject(myGhost.get());
}

void VelkDynamicsCharacter::ReInit()
{
  const double aScale = lengthScale();
  const double aRatio = myCrouching != 0 ? myCrouchRatio : 1.0;
  const double aHeight = sizeOr(myHeight, 1.75) * aRatio * aScale;
  const double aRadius = std::min(0.5 * sizeOr(myWidth, 0.46) * aScale, 0.5 * aHeight);
  const double aStep = (myStepHeight >= 0.0 && std::isfinite(myStepHeight) ? myStepHeight : 0.35) * aRatio * aScale;

  // the feet stay where they are: the centre moves with the new half height
  btVector3 aCentre(0.0, 0.0, btScalar(0.5 * aHeight));
  if (myGhost != nullptr)
  {
    const btCapsuleShapeZ* anOld = static_cast<const btCapsuleShapeZ*>(myCapsule.get());
    const btScalar anOldHalf = anOld->getHalfHeight() + anOld->getRadius();
    aCentre = myGhost->getWorldTransform().getOrigin() + btVector3(0.0, 0.0, btScalar(0.5 * aHeight) - anOldHalf);
  }

  detach();
  myController.reset();
  myGhost.reset();
  myCapsule.reset(new btCapsuleShapeZ(btScalar(aRadius), btScalar(aHeight - 2.0 * aRadius)));
  myGhost.reset(new btPairCachingGhostObject());
  myGhost->setWorldTransform(btTransform(btQuaternion::getIdentity(), aCentre));
  myGhost->setCollisionShape(myCapsule.get());
  myGhost->setCollisionFlags(btCollisionObject::CF_CHARACTER_OBJECT);
  myController.reset(new btKinematicCharacterController(myGhost.get(), myCapsule.get(), btScalar(aStep), btVector3(0.0, 0.0, 1.0)));
  const double aGravity = myWorld != nullptr ? myWorld->Gravity().Magnitude() : 9.8;
  if (aGravity > 0.0)
    myController->setGravity(btVector3(0.0, 0.0, btScalar(-aGravity)));
  myController->setJumpSpeed(btScalar(THE_JUMP_SPEED * aScale));
  myController->setFallSpeed(btScalar(THE_FALL_SPEED * aScale));
  myController->setMaxPenetrationDepth(btScalar(THE_MAX_PENETRATION * aScale));
  attach();
}

void VelkDynamicsCharacter::SetEyePosition(const gp_Pnt& theEye, const Bnd_Box& theScene)
{
  if (!isFinite(theEye.XYZ()))
    return;
  if (myController == nullptr)
    ReInit();
  double aZ = theEye.Z() - EyeAboveCentre();
  if (!theScene.IsVoid() && !theScene.IsOpenZmin())
    aZ = std::max(aZ, theScene.CornerMin().Z() + CurrentHalfHeight());
  myController->warp(btVector3(btScalar(theEye.X()), btScalar(theEye.Y()), btScalar(aZ)));
  // no fall or walk carried over from where it stood before
  if (myWorld != nullptr)
    myController->reset(myWorld->World());
  else
    myController->setWalkDirection(btVector3(0.0, 0.0, 0.0));
}

gp_Pnt VelkDynamicsCharacter::WorldPosition() const
{
  if (myGhost == nullptr)
    return gp_Pnt(0.0, 0.0, 0.0);
  const btVector3& anOrigin = myGhost->getWorldTransform().getOrigin();
  return gp_Pnt(anOrigin.x(), anOrigin.y(), anOrigin.z());
}

void VelkDynamicsCharacter::Walk(const gp_Vec& theDirection)
{
  if (myController != nullptr && isFinite(theDirection.XYZ()))
    myController->setWalkDirection(btVector3(btScalar(theDirection.X()), btScalar(theDirection.Y()), btScalar(theDirection.Z())));
}

void VelkDynamicsCharacter::Walk(const gp_Vec& theVelocity, double theSeconds)
{
  if (myController != nullptr && isFinite(theVelocity.XYZ()) && theSeconds >= 0.0 && std::isfinite(theSeconds))
    myController->setVelocityForTimeInterval(btVector3(btScalar(theVelocity.X()), btScalar(theVelocity.Y()), btScalar(theVelocity.Z())),
                                             btScalar(theSeconds));
}

void VelkDynamicsCharacter::Jump()
{
  if (myController != nullptr && myController->canJump())
    myController->jump();
}
