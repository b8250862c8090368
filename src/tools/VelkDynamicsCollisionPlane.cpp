#include "VelkDynamicsCollisionPlane.h"

#include <BulletCollision/CollisionShapes/btStaticPlaneShape.h>

VelkDynamicsCollisionPlane::VelkDynamicsCollisionPlane() {}

VelkDynamicsCollisionPlane::~VelkDynamicsCollisionPlane() {}

bool VelkDynamicsCollisionPlane::InitPlane(const gp_Pln& thePlane)
{
  const gp_Dir& aNormal = thePlane.Axis().Direction();
  myShape.reset(new btStaticPlaneShape(btVector3(btScalar(aNormal.X()), btScalar(aNormal.Y()), btScalar(aNormal.Z())), 0.0));
  return true;
}
