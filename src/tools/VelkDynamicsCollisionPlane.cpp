#include "VelkDynamicsCollisionPlane.h"

#include <Standard_NotImplemented.hxx>

VelkDynamicsCollisionPlane::VelkDynamicsCollisionPlane() {}

VelkDynamicsCollisionPlane::~VelkDynamicsCollisionPlane() {}

bool VelkDynamicsCollisionPlane::InitPlane(const gp_Pln& thePlane)
{
  throw Standard_NotImplemented("VelkDynamicsCollisionPlane::InitPlane");
}
