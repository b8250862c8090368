#include "VelkDynamicsWorld.h"
#include "VelkDynamicsDebugDrawer.h"
#include "VelkDynamicsTools.h"

#include <AIS_InteractiveContext.hxx>
#include <Standard_NotImplemented.hxx>

#include <btBulletDynamicsCommon.h>

//! The physics library's side of a motion state.
class VelkDynamicsMotionProxy : public btMotionState
{
public:
  explicit VelkDynamicsMotionProxy(VelkDynamicsMotionState* theState) : myState(theState) {}

  void getWorldTransform(btTransform& theTrsf) const override
  {
    theTrsf = VelkDynamicsTools::toBtTransform(myState->BodyTransformation());
  }

  void setWorldTransform(const btTransform& theTrsf) override
  {
    myState->bodyMoved(VelkDynamicsTools::fromBtTransform(theTrsf));
  }

private:
  VelkDynamicsMotionState* myState;
};

// ---------------------------------------------------------------- motion state

VelkDynamicsMotionState::VelkDynamicsMotionState()
: myProxy(new VelkDynamicsMotionProxy(this))
{
}

VelkDynamicsMotionState::~VelkDynamicsMotionState() = default;

void VelkDynamicsMotionState::InitProxy(const gp_Trsf& theInitial, const gp_Trsf& theCenterOfMass, const gp_Trsf& thePrsPlacement)
{
  myCenterOfMass = theCenterOfMass;
  myPrsPlacement = thePrsPlacement;
  myBodyTrsf = theInitial * theCenterOfMass;
}

gp_Trsf VelkDynamicsMotionState::ObjectTransformation() const
{
  return myBodyTrsf * myCenterOfMass.Inverted() * myPrsPlacement;
}

void VelkDynamicsMotionState::bodyMoved(const gp_Trsf& theBodyTrsf)
{
  myBodyTrsf = theBodyTrsf;
  setWorldTransform(ObjectTransformation());
}

// ---------------------------------------------------------------- body

VelkDynamicsCollisionBody::VelkDynamicsCollisionBody() = default;

VelkDynamicsCollisionBody::~VelkDynamicsCollisionBody()
{
  // a world keeps its bodies alive: only a body of no world gets here
  setObject(nullptr, nullptr);
}

void VelkDynamicsCollisionBody::setObject(std::unique_ptr<btCollisionObject> theObject, btRigidBody* theRigidBody)
{
  if (myWorld != nullptr && myObject != nullptr)
    myWorld->removeObject(*this);
  myObject = std::move(theObject);
  myRigidBody = theRigidBody;
  if (myWorld != nullptr && myObject != nullptr)
    myWorld->addObject(*this);
}

void VelkDynamicsCollisionBody::SetShape(const quorvane::handle<VelkDynamicsCollisionShape>& theShape, const gp_Trsf& theTrsf)
{
  myShape = theShape;
  myMotionState.Nullify();
  myMass = 0.0;
  if (theShape.IsNull() || theShape->IsNull())
  {
    myShape.Nullify();
    setObject(nullptr, nullptr);
    return;
  }
  std::unique_ptr<btCollisionObject> anObject(new btCollisionObject());
  anObject->setCollisionShape(theShape->CollisionShape());
  anObject->setWorldTransform(VelkDynamicsTools::toBtTransform(theTrsf));
  anObject->setCollisionFlags(anObject->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
  setObject(std::move(anObject), nullptr);
}

void VelkDynamicsCollisionBody::SetShape(const quorvane::handle<VelkDynamicsCollisionShape>& theShape,
                                         const quorvane::handle<VelkDynamicsMotionState>& theState,
                                         double theMass)
{
  if (theShape.IsNull() || theShape->IsNull() || theState.IsNull())
  {
    SetShape(quorvane::handle<VelkDynamicsCollisionShape>(), gp_Trsf());
    return;
  }
  myShape = theShape;
  myMotionState = theState;
  myMass = theMass > 0.0 ? theMass : 0.0;
  btCollisionShape* aShape = theShape->CollisionShape();
  btVector3 anInertia(0.0, 0.0, 0.0);
  // a triangle mesh has no inertia of its own and can only be static
  const bool isMovable = myMass > 0.0 && !aShape->isConcave();
  if (isMovable)
    aShape->calculateLocalInertia(btScalar(myMass), anInertia);
  btRigidBody::btRigidBodyConstructionInfo anInfo(btScalar(isMovable ? myMass : 0.0), theState->MotionState(), aShape, anInertia);
  btRigidBody* aBody = new btRigidBody(anInfo);
  setObject(std::unique_ptr<btCollisionObject>(aBody), aBody);
}

gp_Trsf VelkDynamicsCollisionBody::Transformation() const
{
  return myObject != nullptr ? VelkDynamicsTools::fromBtTransform(myObject->getWorldTransform()) : gp_Trsf();
}

// ---------------------------------------------------------------- constraint

VelkDynamicsConstraint::VelkDynamicsConstraint() = default;

VelkDynamicsConstraint::~VelkDynamicsConstraint() = default;

bool VelkDynamicsConstraint::CreateGeneric6Dof(const quorvane::handle<VelkDynamicsCollisionBody>& theBody,
                                               const gp_XYZ& theLinLower, const gp_XYZ& theLinUpper,
                                               const gp_XYZ& theAngLower, const gp_XYZ& theAngUpper)
{
  if (myWorld != nullptr)
    return false;
  myConstraint.reset();
  myBody.Nullify();
  if (theBody.IsNull() || !theBody->IsRigidBody())
    return false;
  auto toVec = [](const gp_XYZ& theXYZ) { return btVector3(btScalar(theXYZ.X()), btScalar(theXYZ.Y()), btScalar(theXYZ.Z())); };
  btGeneric6DofConstraint* aConstraint =
    new btGeneric6DofConstraint(*theBody->RigidBody(), btTransform::getIdentity(), true);
  aConstraint->setLinearLowerLimit(toVec(theLinLower));
  aConstraint->setLinearUpperLimit(toVec(theLinUpper));
  aConstraint->setAngularLowerLimit(toVec(theAngLower));
  aConstraint->setAngularUpperLimit(toVec(theAngUpper));
  myConstraint.reset(aConstraint);
  myBody = theBody;
  return true;
}

// ---------------------------------------------------------------- world

VelkDynamicsWorld::VelkDynamicsWorld()
: myConfig(new btDefaultCollisionConfiguration()),
  myDispatcher(new btCollisionDispatcher(myConfig.get())),
  myBroadphase(new btDbvtBroadphase()),
  mySolver(new btSequentialImpulseConstraintSolver())
{
  myWorld.reset(new btDiscreteDynamicsWorld(myDispatcher.get(), myBroadphase.get(), mySolver.get(), myConfig.get()));
  myWorld->setGravity(btVector3(0.0, 0.0, btScalar(-9.81)));
}

VelkDynamicsWorld::~VelkDynamicsWorld()
{
  for (NCollection_Map<quorvane::handle<VelkDynamicsConstraint>>::Iterator anIter(myConstraints); anIter.More(); anIter.Next())
  {
    myWorld->removeConstraint(anIter.Key()->Constraint());
    anIter.Key()->myWorld = nullptr;
  }
  for (NCollection_Map<quorvane::handle<VelkDynamicsCollisionBody>>::Iterator anIter(myBodies); anIter.More(); anIter.Next())
  {
    if (anIter.Key()->CollisionObject() != nullptr)
      removeObject(*anIter.Key());
    anIter.Key()->myWorld = nullptr;
  }
  myConstraints.Clear();
  myBodies.Clear();
  myWorld.reset();
}

void VelkDynamicsWorld::addObject(VelkDynamicsCollisionBody& theBody)
{
  if (theBody.myRigidBody != nullptr)
    myWorld->addRigidBody(theBody.myRigidBody);
  else
    myWorld->addCollisionObject(theBody.myObject.get());
}

void VelkDynamicsWorld::removeObject(VelkDynamicsCollisionBody& theBody)
{
  if (theBody.myRigidBody != nullptr)
  {
    // constraints of the body cannot outlive its place in the world
    for (NCollection_Map<quorvane::handle<VelkDynamicsConstraint>>::Iterator anIter(myConstraints); anIter.More(); anIter.Next())
    {
      if (anIter.Key()->Body().get() == &theBody)
        myWorld->removeConstraint(anIter.Key()->Constraint());
    }
    myWorld->removeRigidBody(theBody.myRigidBody);
  }
  else
  {
    myWorld->removeCollisionObject(theBody.myObject.get());
  }
}

void VelkDynamicsWorld::AddCollisionBody(const quorvane::handle<VelkDynamicsCollisionBody>& theBody)
{
  if (theBody.IsNull() || myBodies.Contains(theBody))
    return;
  if (theBody->myWorld != nullptr)
    theBody->myWorld->RemoveCollisionBody(theBody);
  myBodies.Add(theBody);
  theBody->myWorld = this;
  if (theBody->CollisionObject() != nullptr)
    addObject(*theBody);
}

void VelkDynamicsWorld::RemoveCollisionBody(const quorvane::handle<VelkDynamicsCollisionBody>& theBody)
{
  if (theBody.IsNull() || !myBodies.Contains(theBody))
    return;
  NCollection_Map<quorvane::handle<VelkDynamicsConstraint>> aDropped;
  for (NCollection_Map<quorvane::handle<VelkDynamicsConstraint>>::Iterator anIter(myConstraints); anIter.More(); anIter.Next())
  {
    if (anIter.Key()->Body() == theBody)
      aDropped.Add(anIter.Key());
  }
  for (NCollection_Map<quorvane::handle<VelkDynamicsConstraint>>::Iterator anIter(aDropped); anIter.More(); anIter.Next())
    RemoveConstraint(anIter.Key());
  if (theBody->CollisionObject() != nullptr)
    removeObject(*theBody);
  theBody->myWorld = nullptr;
  myBodies.Remove(theBody);
}

bool VelkDynamicsWorld::AddConstraint(const quorvane::handle<VelkDynamicsConstraint>& theConstraint)
{
  if (theConstraint.IsNull() || theConstraint->Constraint() == nullptr)
    return false;
  if (myConstraints.Contains(theConstraint))
    return true;
  if (theConstraint->myWorld != nullptr)
    return false;
  myConstraints.Add(theConstraint);
  theConstraint->myWorld = this;
  myWorld->addConstraint(theConstraint->Constraint(), true);
  return true;
}

void VelkDynamicsWorld::RemoveConstraint(const quorvane::handle<VelkDynamicsConstraint>& theConstraint)
{
  if (theConstraint.IsNull() || !myConstraints.Contains(theConstraint))
    return;
  myWorld->removeConstraint(theConstraint->Constraint());
  theConstraint->myWorld = nullptr;
  myConstraints.Remove(theConstraint);
}

void VelkDynamicsWorld::SetGravity(const gp_Vec& theGravity)
{
  myWorld->setGravity(btVector3(btScalar(theGravity.X()), btScalar(theGravity.Y()), btScalar(theGravity.Z())));
}

gp_Vec VelkDynamicsWorld::Gravity() const
{
  const btVector3 aGravity = myWorld->getGravity();
  return gp_Vec(aGravity.x(), aGravity.y(), aGravity.z());
}

int VelkDynamicsWorld::StepSimulation(double theTimeStep, int theMaxSubSteps, double theFixedStep)
{
  if (myIsPaused || theTimeStep <= 0.0)
    return 0;
  return myWorld->stepSimulation(btScalar(theTimeStep), theMaxSubSteps, btScalar(theFixedStep));
}

bool VelkDynamicsWorld::StepSimulation(const quorvane::handle<AIS_InteractiveContext>& theCtx)
{
  throw Standard_NotImplemented("VelkDynamicsWorld::StepSimulation");
}

void VelkDynamicsWorld::SetLengthUnitScale(double theScale)
{
  throw Standard_NotImplemented("VelkDynamicsWorld::SetLengthUnitScale");
}

void VelkDynamicsWorld::SetSceneBoundaries(const Bnd_Box& theBox)
{
  throw Standard_NotImplemented("VelkDynamicsWorld::SetSceneBoundaries");
}

void VelkDynamicsWorld::SetCharacter(const quorvane::handle<VelkDynamicsCharacter>& theCharacter)
{
  throw Standard_NotImplemented("VelkDynamicsWorld::SetCharacter");
}

void VelkDynamicsWorld::AddCharacter(const quorvane::handle<VelkDynamicsCharacter>& theCharacter)
{
  throw Standard_NotImplemented("VelkDynamicsWorld::AddCharacter");
}

void VelkDynamicsWorld::RemoveCharacter(const quorvane::handle<VelkDynamicsCharacter>& theCharacter)
{
  throw Standard_NotImplemented("VelkDynamicsWorld::RemoveCharacter");
}

bool VelkDynamicsWorld::SetEnableDebugDrawer(bool theToEnable, AIS_InteractiveContext* theCtx)
{
  throw Standard_NotImplemented("VelkDynamicsWorld::SetEnableDebugDrawer");
}

bool VelkDynamicsWorld::IsDebugDrawerEnabled() const
{
  return myDebugContext != nullptr;
}

// ---------------------------------------------------------------- body forces and constraint

void VelkDynamicsCollisionBody::ApplyForce(const gp_XYZ& theForce, const gp_Pnt& thePoint)
{
  throw Standard_NotImplemented("VelkDynamicsCollisionBody::ApplyForce");
}

void VelkDynamicsCollisionBody::ApplyCentralImpulse(const gp_XYZ& theImpulse)
{
  throw Standard_NotImplemented("VelkDynamicsCollisionBody::ApplyCentralImpulse");
}

void VelkDynamicsCollisionBody::ApplyTorque(const gp_XYZ& theTorque)
{
  throw Standard_NotImplemented("VelkDynamicsCollisionBody::ApplyTorque");
}

gp_Pnt VelkDynamicsCollisionBody::WorldPosition() const
{
  throw Standard_NotImplemented("VelkDynamicsCollisionBody::WorldPosition");
}

gp_Trsf VelkDynamicsCollisionBody::WorldMotionLocation() const
{
  throw Standard_NotImplemented("VelkDynamicsCollisionBody::WorldMotionLocation");
}

void VelkDynamicsCollisionBody::SetConstraint(const quorvane::handle<VelkDynamicsConstraint>& theConstraint)
{
  throw Standard_NotImplemented("VelkDynamicsCollisionBody::SetConstraint");
}

bool VelkDynamicsConstraint::AngularLimits(gp_XYZ& theLower, gp_XYZ& theUpper) const
{
  throw Standard_NotImplemented("VelkDynamicsConstraint::AngularLimits");
}

void VelkDynamicsConstraint::SetAngularLimits(const gp_XYZ& theLower, const gp_XYZ& theUpper)
{
  throw Standard_NotImplemented("VelkDynamicsConstraint::SetAngularLimits");
}
