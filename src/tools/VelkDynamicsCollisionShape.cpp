#include "VelkDynamicsCollisionBoxShape.h"
#include "VelkDynamicsCollisionCompoundShape.h"
#include "VelkDynamicsMotionState.h"

#include <btBulletCollisionCommon.h>

VelkDynamicsCollisionShape::VelkDynamicsCollisionShape() = default;

VelkDynamicsCollisionShape::VelkDynamicsCollisionShape(btCollisionShape* theShape)
: myShape(theShape)
{
}

VelkDynamicsCollisionShape::~VelkDynamicsCollisionShape() = default;

void VelkDynamicsCollisionShape::releaseShape()
{
  myShape.reset();
}

const gp_Trsf& VelkDynamicsCollisionShape::Location() const
{
  static const gp_Trsf THE_IDENTITY;
  return THE_IDENTITY;
}

VelkDynamicsCollisionBoxShape::VelkDynamicsCollisionBoxShape(const Bnd_Box& theBox)
{
  if (theBox.IsVoid())
    return;
  const gp_XYZ aMin = theBox.CornerMin().XYZ(), aMax = theBox.CornerMax().XYZ();
  myPlacement.SetTranslation(gp_Vec((aMin + aMax) * 0.5));
  init((aMax - aMin) * 0.5);
}

VelkDynamicsCollisionBoxShape::VelkDynamicsCollisionBoxShape(const Bnd_OBB& theBox)
{
  if (theBox.IsVoid())
    return;
  myPlacement.SetTransformation(theBox.Position());
  myPlacement.Invert(); // from the box's frame to the global one
  init(gp_XYZ(theBox.XHSize(), theBox.YHSize(), theBox.ZHSize()));
}

void VelkDynamicsCollisionBoxShape::init(const gp_XYZ& theHalfSize)
{
  myShape.reset(new btBoxShape(btVector3(btScalar(theHalfSize.X()), btScalar(theHalfSize.Y()), btScalar(theHalfSize.Z()))));
}

VelkDynamicsCollisionCompoundShape::VelkDynamicsCollisionCompoundShape() = default;

void VelkDynamicsCollisionCompoundShape::ReserveChildren(int theNb)
{
  if (theNb <= myChildren.Length())
    return;
  if (myChildren.IsEmpty())
    myChildren.Resize(1, theNb, false);
  else
    myChildren.Resize(1, theNb, true);
}

bool VelkDynamicsCollisionCompoundShape::Init()
{
  releaseShape();
  if (myChildren.IsEmpty())
    return false;
  // the children's shapes stay theirs: the array keeps them alive for the compound
  std::unique_ptr<btCompoundShape> aCompound(new btCompoundShape(true, 0));
  for (int anIndex = myChildren.Lower(); anIndex <= myChildren.Upper(); ++anIndex)
  {
    const quorvane::handle<VelkDynamicsCollisionShape>& aChild = myChildren.Value(anIndex);
    if (aChild.IsNull() || aChild->IsNull())
      continue;
    aCompound->addChildShape(VelkDynamicsMotionState::TrsfBtFromGp(aChild->Location()), aChild->CollisionShape());
  }
  if (aCompound->getNumChildShapes() == 0)
    return false;
  myShape = std::move(aCompound);
  return true;
}
