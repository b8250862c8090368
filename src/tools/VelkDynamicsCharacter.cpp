#include "VelkDynamicsCharacter.h"

#include <Standard_NotImplemented.hxx>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>

VelkDynamicsCharacter::VelkDynamicsCharacter() {}

VelkDynamicsCharacter::~VelkDynamicsCharacter() {}

double VelkDynamicsCharacter::CurrentHalfHeight() const
{
  throw Standard_NotImplemented("VelkDynamicsCharacter::CurrentHalfHeight");
}

double VelkDynamicsCharacter::EyeOffset() const
{
  throw Standard_NotImplemented("VelkDynamicsCharacter::EyeOffset");
}

void VelkDynamicsCharacter::ReInit()
{
  throw Standard_NotImplemented("VelkDynamicsCharacter::ReInit");
}

void VelkDynamicsCharacter::SetEyePosition(const gp_Pnt& theEye, const Bnd_Box& theScene)
{
  throw Standard_NotImplemented("VelkDynamicsCharacter::SetEyePosition");
}

gp_Pnt VelkDynamicsCharacter::WorldPosition() const
{
  throw Standard_NotImplemented("VelkDynamicsCharacter::WorldPosition");
}

void VelkDynamicsCharacter::Walk(const gp_Vec& theDirection)
{
  throw Standard_NotImplemented("VelkDynamicsCharacter::Walk");
}

void VelkDynamicsCharacter::Walk(const gp_Vec& theVelocity, double theSeconds)
{
  throw Standard_NotImplemented("VelkDynamicsCharacter::Walk");
}

void VelkDynamicsCharacter::Jump()
{
  throw Standard_NotImplemented("VelkDynamicsCharacter::Jump");
}
