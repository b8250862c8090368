#include "VelkDynamicsWorld.h"
#include "VelkDynamicsCollisionPlane.h"
#include "VelkDynamicsDebugDrawer.h"

#include <AIS_InteractiveContext.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <OSD_Timer.hxx>
#include <Standard_ProgramError.hxx>
#include <NCollection_Sequence.hxx>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>
#include <btBulletDynamicsCommon.h>

#include <cfloat>
#include <cmath>
#include <limits>

// ---------------------------------------------------------------- body

VelkDynamicsCollisionBody::VelkDynamicsCollisionBody() = default;

VelkDynamicsCollisionBody::~VelkDynamicsCollisionBody()
{
  // a world keeps its registered bodies alive and a constraint its body:
  // only a body of no constraint, registered nowhere, gets here
  myConstraint.Nullify();
  removeFromWorld();
  myAction.reset();
  myObject.reset();
}

void VelkDynamicsCollisionBody::recordWorld(VelkDynamicsWorld* theWorld)
{
  if (myWorld == theWorld)
    return;
  if (myWorld != nullptr)
    myWorld->myEntered.Remove(this);
  myWorld = theWorld;
  // the world forgets itself in what is still recorded when it goes
  if (myWorld != nullptr)
    myWorld->myEntered.Add(this);
}

void VelkDynamicsCollisionBody::addToWorld(VelkDynamicsWorld* theWorld)
{
  removeFromWorld();
  recordWorld(theWorld);
  if (myWorld != nullptr && myObject != nullptr && !myShape.IsNull())
    myWorld->addObject(*this);
}

void VelkDynamicsCollisionBody::removeFromWorld()
{
  if (myWorld != nullptr && myObject != nullptr)
    myWorld->removeObject(*this);
  recordWorld(nullptr);
}

void VelkDynamicsCollisionBody::refuseWalker() const
{
  // its controller moves its own object: another object would leave it moving a deleted one
  if (myAction != nullptr)
    throw Standard_ProgramError("VelkDynamicsCollisionBody::SetShape(), a walker takes its shape by SetCustomConvexShape");
}

void VelkDynamicsCollisionBody::setObject(std::unique_ptr<btCollisionObject> theObject, btRigidBody* theRigidBody)
{
  VelkDynamicsWorld* aWorld = myWorld;
  removeFromWorld();
  if (!myConstraint.IsNull())
  {
    // the constraint holds the old physics object: it cannot limit the new one
    const quorvane::handle<VelkDynamicsConstraint> aConstraint = myConstraint;
    if (aConstraint->World() != nullptr)
      aConstraint->World()->RemoveConstraint(aConstraint);
    myConstraint.Nullify();
  }
  myObject = std::move(theObject);
  myRigidBody = theRigidBody;
  // an emptied body still remembers its world
  if (aWorld != nullptr)
    addToWorld(aWorld);
}

void VelkDynamicsCollisionBody::SetShape(const quorvane::handle<VelkDynamicsCollisionShape>& theShape, const gp_Trsf& theTrsf)
{
  refuseWalker();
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
  anObject->setWorldTransform(VelkDynamicsMotionState::TrsfBtFromGp(theTrsf));
  // static, and left out of the library's debug drawing
  anObject->setCollisionFlags(anObject->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT
                              | btCollisionObject::CF_DISABLE_VISUALIZE_OBJECT);
  setObject(std::move(anObject), nullptr);
}

void VelkDynamicsCollisionBody::SetShape(const quorvane::handle<VelkDynamicsCollisionShape>& theShape,
                                         const quorvane::handle<VelkDynamicsMotionState>& theState,
                                         double theMass)
{
  refuseWalker();
  if (theShape.IsNull() || theState.IsNull())
    throw Standard_ProgramError("VelkDynamicsCollisionBody::SetShape(), NULL shape or motion state");
  if (theShape->IsNull())
  {
    // nothing the library can move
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
  // the library takes the start placement from the motion state
  btRigidBody::btRigidBodyConstructionInfo anInfo(btScalar(isMovable ? myMass : 0.0), theState->MotionState(), aShape, anInertia);
  anInfo.m_linearDamping = 0.0f;
  anInfo.m_angularDamping = 0.0f;
  anInfo.m_restitution = 0.0f;
  anInfo.m_linearSleepingThreshold = 0.8f;
  anInfo.m_angularSleepingThreshold = 1.0f;
  anInfo.m_additionalDamping = false;
  anInfo.m_additionalDampingFactor = 0.005f;
  anInfo.m_additionalLinearDampingThresholdSqr = 0.01f;
  anInfo.m_additionalAngularDampingThresholdSqr = 0.01f;
  anInfo.m_additionalAngularDampingFactor = 0.01f;
  btRigidBody* aBody = new btRigidBody(anInfo);
  aBody->setFriction(1.0f);
  aBody->setRollingFriction(0.1f);
  aBody->setSpinningFriction(0.1f);
  aBody->setAnisotropicFriction(aShape->getAnisotropicRollingFrictionDirection(), btCollisionObject::CF_ANISOTROPIC_ROLLING_FRICTION);
  setObject(std::unique_ptr<btCollisionObject>(aBody), aBody);
}

gp_Trsf VelkDynamicsCollisionBody::WorldLocation() const
{
  gp_Trsf aTrsf;
  if (myObject != nullptr)
    VelkDynamicsMotionState::TrsfGpFromBt(aTrsf, myObject->getWorldTransform());
  return aTrsf;
}

void VelkDynamicsCollisionBody::SetWorldLocation(const gp_Trsf& theTrsf)
{
  if (myObject != nullptr)
    myObject->setWorldTransform(VelkDynamicsMotionState::TrsfBtFromGp(theTrsf));
}

// ---------------------------------------------------------------- constraint

namespace
{
  btVector3 toBtVector(const gp_XYZ& theXYZ)
  {
    return btVector3(btScalar(theXYZ.X()), btScalar(theXYZ.Y()), btScalar(theXYZ.Z()));
  }

  btGeneric6DofConstraint* generic6Dof(btTypedConstraint* theConstraint)
  {
    return theConstraint != nullptr && theConstraint->getConstraintType() == D6_CONSTRAINT_TYPE
             ? static_cast<btGeneric6DofConstraint*>(theConstraint)
             : nullptr;
  }
} // namespace

VelkDynamicsConstraint::VelkDynamicsConstraint() = default;

VelkDynamicsConstraint::~VelkDynamicsConstraint() = default;

bool VelkDynamicsConstraint::CreateGeneric6Dof(const quorvane::handle<VelkDynamicsCollisionBody>& theBody,
                                               const gp_XYZ& theLinLower, const gp_XYZ& theLinUpper,
                                               const gp_XYZ& theAngLower, const gp_XYZ& theAngUpper)
{
  // a constraint of a world goes back there rebuilt
  VelkDynamicsWorld* aWorld = myWorld;
  if (aWorld != nullptr)
    aWorld->RemoveConstraint(this);
  myConstraint.reset();
  if (!myBody.IsNull() && myBody->Constraint().get() == this)
    myBody->SetConstraint(quorvane::handle<VelkDynamicsConstraint>());
  myBody.Nullify();
  if (theBody.IsNull())
    throw Standard_ProgramError("VelkDynamicsConstraint, Internal Error - NULL Rigid Body");
  if (!theBody->IsRigidBody())
    throw Standard_ProgramError("VelkDynamicsConstraint, Internal Error - no Rigid Body");
  // the joint frame at the centre of mass, fixed to the world where the body is now
  btGeneric6DofConstraint* aConstraint = new btGeneric6DofConstraint(*theBody->RigidBody(), btTransform::getIdentity(), false);
  aConstraint->setDbgDrawSize(5.0f);
  myConstraint.reset(aConstraint);
  myBody = theBody;
  SetLinearLimits(theLinLower, theLinUpper);
  SetAngularLimits(theAngLower, theAngUpper);
  theBody->SetConstraint(this);
  if (aWorld == nullptr)
    aWorld = theBody->World();
  if (aWorld != nullptr)
    aWorld->AddConstraint(this);
  return true;
}

namespace
{
  //! The linear or angular limits of a six-degrees-of-freedom joint; free
  //! ones, (1, 1, 1) and (-1, -1, -1), and false without such a joint.
  bool readLimits(btTypedConstraint* theConstraint, bool theIsAngular, gp_XYZ& theLower, gp_XYZ& theUpper)
  {
    const btGeneric6DofConstraint* aConstraint = generic6Dof(theConstraint);
    if (aConstraint == nullptr)
    {
      theLower.SetCoord(1.0, 1.0, 1.0);
      theUpper.SetCoord(-1.0, -1.0, -1.0);
      return false;
    }
    btVector3 aLower, anUpper;
    if (theIsAngular)
    {
      aConstraint->getAngularLowerLimit(aLower);
      aConstraint->getAngularUpperLimit(anUpper);
    }
    else
    {
      aConstraint->getLinearLowerLimit(aLower);
      aConstraint->getLinearUpperLimit(anUpper);
    }
    theLower.SetCoord(aLower.x(), aLower.y(), aLower.z());
    theUpper.SetCoord(anUpper.x(), anUpper.y(), anUpper.z());
    return true;
  }
} // namespace

bool VelkDynamicsConstraint::LinearLimits(gp_XYZ& theLower, gp_XYZ& theUpper) const
{
  return readLimits(myConstraint.get(), false, theLower, theUpper);
}

bool VelkDynamicsConstraint::AngularLimits(gp_XYZ& theLower, gp_XYZ& theUpper) const
{
  return readLimits(myConstraint.get(), true, theLower, theUpper);
}

void VelkDynamicsConstraint::SetLinearLimits(const gp_XYZ& theLower, const gp_XYZ& theUpper)
{
  setLimits(false, theLower, theUpper);
}

void VelkDynamicsConstraint::SetAngularLimits(const gp_XYZ& theLower, const gp_XYZ& theUpper)
{
  setLimits(true, theLower, theUpper);
}

void VelkDynamicsConstraint::setLimits(bool theIsAngular, const gp_XYZ& theLower, const gp_XYZ& theUpper)
{
  btGeneric6DofConstraint* aConstraint = generic6Dof(myConstraint.get());
  if (aConstraint == nullptr)
    throw Standard_ProgramError(theIsAngular ? "VelkDynamicsConstraint::SetAngularLimits(), invalid constraint type"
                                             : "VelkDynamicsConstraint::SetLinearLimits(), invalid constraint type");
  if (theIsAngular)
  {
    // the library keeps angles within [-pi, pi]
    aConstraint->setAngularLowerLimit(toBtVector(theLower));
    aConstraint->setAngularUpperLimit(toBtVector(theUpper));
  }
  else
  {
    aConstraint->setLinearLowerLimit(toBtVector(theLower));
    aConstraint->setLinearUpperLimit(toBtVector(theUpper));
  }
  // a body at rest would not feel the new limits
  if (!myBody.IsNull() && myBody->RigidBody() != nullptr)
    myBody->RigidBody()->activate(true);
}

// ---------------------------------------------------------------- world

namespace
{
  const double THE_GRAVITY = 9.8;    // m/s2 along -Z
  const int THE_MAX_SUB_STEPS = 20;  // a slow frame simulates at most 1/6 s
  const double THE_FIXED_STEP = 1.0 / 120.0;
  // Contact manifolds and collision algorithms kept ready in the pools of a
  // world; more come from the heap when a scene needs them. Every view has a
  // world, most never simulate: the default of 4096 each filled megabytes per
  // view before the first body.
  const int THE_POOL_SIZE = 4096;

  btDefaultCollisionConstructionInfo collisionPools()
  {
    btDefaultCollisionConstructionInfo anInfo;
    anInfo.m_defaultMaxPersistentManifoldPoolSize = THE_POOL_SIZE;
    anInfo.m_defaultMaxCollisionAlgorithmPoolSize = THE_POOL_SIZE;
    anInfo.m_customCollisionAlgorithmMaxElementSize = 0;
    anInfo.m_useEpaPenetrationAlgorithm = 1;
    return anInfo;
  }
} // namespace

VelkDynamicsWorld::VelkDynamicsWorld()
: myGhostPairCallback(new btGhostPairCallback()),
  myConfig(new btDefaultCollisionConfiguration(collisionPools())),
  myDispatcher(new btCollisionDispatcher(myConfig.get())),
  myBroadphase(new btDbvtBroadphase()),
  mySolver(new btSequentialImpulseConstraintSolver())
{
  // the characters' ghost objects learn their overlaps through this callback
  myBroadphase->getOverlappingPairCache()->setInternalGhostPairCallback(myGhostPairCallback.get());
  myWorld.reset(new btDiscreteDynamicsWorld(myDispatcher.get(), myBroadphase.get(), mySolver.get(), myConfig.get()));
  myWorld->setGravity(btVector3(0.0, 0.0, btScalar(-THE_GRAVITY)));
  SetTimeSource(TimeSource());
  // moved objects are shown where their bodies are, not one step behind:
  // the camera following a body reads the body itself
  myWorld->setLatencyMotionStateInterpolation(false);
  // the walker waits outside the simulation until walking starts
  myCharacter = new VelkDynamicsCharacter();
  myCharacter->Init(myFirstPersonSize[0], myFirstPersonSize[1], myFirstPersonSize[2]);
  // the ground enters by itself once the first scene box gives it a plane
  myGround = new VelkDynamicsCollisionBody();
  myGround->addToWorld(this);
}

VelkDynamicsWorld::~VelkDynamicsWorld()
{
  // constraints leave first, as they hold the bodies' library objects; then
  // the bodies, the characters and the ground, each in its order
  for (int anIndex = 1; anIndex <= myConstraints.Extent(); ++anIndex)
  {
    const quorvane::handle<VelkDynamicsConstraint>& aConstraint = myConstraints.FindKey(anIndex);
    myWorld->removeConstraint(aConstraint->Constraint());
    aConstraint->myWorld = nullptr;
    if (aConstraint->Body()->Constraint() == aConstraint)
      aConstraint->Body()->SetConstraint(quorvane::handle<VelkDynamicsConstraint>());
  }
  myConstraints.Clear();
  for (int anIndex = 1; anIndex <= myBodies.Extent(); ++anIndex)
    myBodies.FindKey(anIndex)->removeFromWorld();
  myCharacter->removeFromWorld();
  myGround->removeFromWorld();
  // whatever else entered (bodies registered nowhere) forgets this world too
  while (!myEntered.IsEmpty())
    NCollection_Map<VelkDynamicsCollisionBody*>::Iterator(myEntered).Key()->removeFromWorld();
  myBodies.Clear();
  myCharacter.Nullify();
  myGround.Nullify();
  // the library objects go in the reverse order of their members
}

void VelkDynamicsWorld::addObject(VelkDynamicsCollisionBody& theBody)
{
  if (theBody.myRigidBody != nullptr)
  {
    myWorld->addRigidBody(theBody.myRigidBody);
    ++myNbRigidBodies;
  }
  else
    // the static filter, meeting everything but other static objects
    myWorld->addCollisionObject(theBody.myObject.get(), btBroadphaseProxy::StaticFilter,
                                btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
}

void VelkDynamicsWorld::removeObject(VelkDynamicsCollisionBody& theBody)
{
  if (theBody.myAction != nullptr)
    myWorld->removeAction(theBody.myAction.get());
  if (theBody.myRigidBody != nullptr)
  {
    NCollection_Sequence<quorvane::handle<VelkDynamicsConstraint>> aDropped;
    for (int anIndex = 1; anIndex <= myConstraints.Extent(); ++anIndex)
    {
      if (myConstraints.FindKey(anIndex)->Body().get() == &theBody)
        aDropped.Append(myConstraints.FindKey(anIndex));
    }
    for (NCollection_Sequence<quorvane::handle<VelkDynamicsConstraint>>::Iterator anIter(aDropped); anIter.More(); anIter.Next())
      RemoveConstraint(anIter.Value());
    myWorld->removeRigidBody(theBody.myRigidBody);
    --myNbRigidBodies;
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
  // virtual: the walker enters as a walker
  theBody->addToWorld(this);
}

void VelkDynamicsWorld::RemoveCollisionBody(const quorvane::handle<VelkDynamicsCollisionBody>& theBody)
{
  // the map may hold the last reference
  const quorvane::handle<VelkDynamicsCollisionBody> aBody = theBody;
  const int anIndex = aBody.IsNull() ? 0 : myBodies.FindIndex(aBody);
  if (anIndex < 1)
    return;
  myBodies.RemoveFromIndex(anIndex);
  aBody->removeFromWorld();
}

bool VelkDynamicsWorld::AddConstraint(const quorvane::handle<VelkDynamicsConstraint>& theConstraint)
{
  if (theConstraint.IsNull() || theConstraint->Constraint() == nullptr)
    return false;
  if (myConstraints.Contains(theConstraint))
    return true;
  // a body that changed its physics object since leaves the constraint pointing at the old one
  if (theConstraint->myWorld != nullptr
   || &theConstraint->Constraint()->getRigidBodyB() != theConstraint->Body()->RigidBody())
    return false;
  myConstraints.Add(theConstraint);
  theConstraint->myWorld = this;
  theConstraint->Body()->SetConstraint(theConstraint);
  myWorld->addConstraint(theConstraint->Constraint(), true);
  return true;
}

void VelkDynamicsWorld::RemoveConstraint(const quorvane::handle<VelkDynamicsConstraint>& theConstraint)
{
  const quorvane::handle<VelkDynamicsConstraint> aConstraint = theConstraint;
  const int anIndex = aConstraint.IsNull() ? 0 : myConstraints.FindIndex(aConstraint);
  if (anIndex < 1)
    return;
  myConstraints.RemoveFromIndex(anIndex);
  myWorld->removeConstraint(aConstraint->Constraint());
  aConstraint->myWorld = nullptr;
  if (aConstraint->Body()->Constraint() == aConstraint)
    aConstraint->Body()->SetConstraint(quorvane::handle<VelkDynamicsConstraint>());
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
  if (myIsPaused || !(theTimeStep > 0.0))
    return 0;
  return myWorld->stepSimulation(btScalar(theTimeStep), theMaxSubSteps, btScalar(theFixedStep));
}

double VelkDynamicsWorld::clockTime() const
{
  return myIsClockRunning ? myClockFrozen + (myTimeSource() - myClockStart) : myClockFrozen;
}

void VelkDynamicsWorld::SetPaused(bool theIsPaused)
{
  myIsPaused = theIsPaused;
  if (theIsPaused == !myIsClockRunning)
    return;
  if (theIsPaused)
  {
    myClockFrozen = clockTime();
    myIsClockRunning = false;
  }
  else
  {
    myClockStart = myTimeSource();
    myIsClockRunning = true;
  }
}

void VelkDynamicsWorld::SetTimeSource(const TimeSource& theSource)
{
  const double aTime = clockTime();
  if (theSource)
  {
    myTimeSource = theSource;
  }
  else
  {
    std::shared_ptr<OSD_Timer> aTimer = std::make_shared<OSD_Timer>();
    aTimer->Start();
    myTimeSource = [aTimer]() { return aTimer->ElapsedTime(); };
  }
  // the simulation clock goes on from where it is
  myClockFrozen = aTime;
  myClockStart = myTimeSource();
}

bool VelkDynamicsWorld::StepSimulation(const quorvane::handle<AIS_InteractiveContext>& theCtx)
{
  const double aTime = clockTime();
  const double aDelta = aTime - myLastStepTime;
  if (!myIsClockRunning)
    SetPaused(false); // a stopped clock restarts now: the time it was stopped is not simulated
  if (!(std::abs(aDelta) >= std::numeric_limits<double>::min()))
    return false;
  myLastStepTime = aTime;
  // the physics library keeps the remainder below one fixed step for the next
  // call, and drops what lies beyond the largest number of sub-steps
  if (myWorld->stepSimulation(btScalar(aDelta), THE_MAX_SUB_STEPS, btScalar(THE_FIXED_STEP)) <= 0)
    return false;
  if (myDebugDrawer != nullptr && !theCtx.IsNull())
  {
    myDebugDrawer->FrameBegin(theCtx);
    myWorld->debugDrawWorld();
    myDebugDrawer->FrameEnd(theCtx);
  }
  return true;
}

void VelkDynamicsWorld::SetLengthUnitScale(double theScale)
{
  if (!(theScale > 0.0) || !std::isfinite(theScale))
  {
    Message::DefaultMessenger()->Send(TCollection_AsciiString("Physics: length unit scale ") + theScale
                                        + " refused (a positive finite number is needed); the scale stays "
                                        + myLengthScale,
                                      Message_Warning);
    return;
  }
  myLengthScale = theScale;
  SetGravity(gp_Vec(0.0, 0.0, -THE_GRAVITY * theScale));
  // the world's walker, and any other walking here, take the new scale
  NCollection_Sequence<VelkDynamicsCharacter*> aWalkers;
  for (NCollection_Map<VelkDynamicsCollisionBody*>::Iterator anIter(myEntered); anIter.More(); anIter.Next())
  {
    if (anIter.Key() != myCharacter.get() && dynamic_cast<VelkDynamicsCharacter*>(anIter.Key()) != nullptr)
      aWalkers.Append(static_cast<VelkDynamicsCharacter*>(anIter.Key()));
  }
  myCharacter->init();
  for (NCollection_Sequence<VelkDynamicsCharacter*>::Iterator anIter(aWalkers); anIter.More(); anIter.Next())
    anIter.Value()->init();
}

void VelkDynamicsWorld::SetSceneBoundaries(const Bnd_Box& theBox)
{
  mySceneBox = theBox;
  if (theBox.IsVoid())
    return;
  // an open box puts the ground under what is finite of it
  const Bnd_Box aBox = theBox.IsOpen() ? theBox.FinitePart() : theBox;
  if (aBox.IsVoid())
  {
    Message::DefaultMessenger()->Send("Physics: the scene box has no finite part; the ground stays where it was", Message_Warning);
    return;
  }
  const gp_Pnt aMin = aBox.CornerMin(), aMax = aBox.CornerMax();
  // the physics library works in single precision
  const auto isFloat = [](const gp_Pnt& thePnt) {
    for (int aCoord = 1; aCoord <= 3; ++aCoord)
      if (!std::isfinite(thePnt.Coord(aCoord)) || std::abs(thePnt.Coord(aCoord)) > double(FLT_MAX))
        return false;
    return true;
  };
  if (!isFloat(aMin) || !isFloat(aMax))
  {
    Message::DefaultMessenger()->Send("Physics: the scene box lies beyond single precision; the ground stays where it was",
                                      Message_Warning);
    return;
  }
  quorvane::handle<VelkDynamicsCollisionPlane> aPlane = new VelkDynamicsCollisionPlane();
  aPlane->InitPlane(gp_Pln(gp_Pnt(), gp_Dir(0.0, 0.0, 1.0)));
  gp_Trsf aPlacement;
  aPlacement.SetTranslation(gp_Vec(0.5 * (aMin.X() + aMax.X()), 0.5 * (aMin.Y() + aMax.Y()), aMin.Z()));
  myGround->SetShape(aPlane, aPlacement);
}

void VelkDynamicsWorld::SetFirstPersonSize(double theHeight, double theWidth, double theStepHeight)
{
  if (!std::isfinite(theHeight) || !std::isfinite(theWidth) || !std::isfinite(theStepHeight) || theHeight <= 0.0
   || theWidth <= 0.0 || theStepHeight < 0.0)
    return;
  myFirstPersonSize[0] = theHeight;
  myFirstPersonSize[1] = theWidth;
  myFirstPersonSize[2] = theStepHeight;
}

void VelkDynamicsWorld::UpdateFirstPersonSize()
{
  myCharacter->Init(myFirstPersonSize[0], myFirstPersonSize[1], myFirstPersonSize[2]);
}

bool VelkDynamicsWorld::SetEnableDebugDrawer(bool theToEnable, AIS_InteractiveContext* theCtx)
{
  if (theToEnable)
  {
    if (myDebugDrawer != nullptr)
      return false;
    myDebugDrawer.reset(new VelkDynamicsDebugDrawer());
    myWorld->setDebugDrawer(myDebugDrawer.get());
    return true;
  }
  if (myDebugDrawer == nullptr)
    return false;
  // the view needs a redraw only when something was shown
  const bool wasShown = myDebugDrawer->IsShown();
  myWorld->setDebugDrawer(nullptr);
  myDebugDrawer->FrameClear(theCtx);
  myDebugDrawer.reset();
  return wasShown;
}

// ---------------------------------------------------------------- body forces

namespace
{
  bool isFinite(const gp_XYZ& theXYZ)
  {
    return std::isfinite(theXYZ.X()) && std::isfinite(theXYZ.Y()) && std::isfinite(theXYZ.Z());
  }
} // namespace

btRigidBody* VelkDynamicsCollisionBody::pushable() const
{
  // a body without a motion state to tell its moves takes no push
  if (myRigidBody == nullptr || myRigidBody->isStaticOrKinematicObject() || myMotionState.IsNull()
   || myMotionState->MotionState() == nullptr)
    return nullptr;
  return myRigidBody;
}

void VelkDynamicsCollisionBody::ApplyForce(const gp_XYZ& theForce, const gp_Pnt& thePoint)
{
  btRigidBody* aBody = pushable();
  // one NaN would spoil the whole simulation
  if (aBody == nullptr || !isFinite(theForce) || !isFinite(thePoint.XYZ()))
    return;
  aBody->activate(true);
  // the physics library takes the point relative to the centre of mass
  aBody->applyForce(toBtVector(theForce), toBtVector(thePoint.XYZ()) - aBody->getCenterOfMassPosition());
}

void VelkDynamicsCollisionBody::ApplyCentralForce(const gp_XYZ& theForce)
{
  btRigidBody* aBody = pushable();
  if (aBody == nullptr || !isFinite(theForce))
    return;
  aBody->activate(true);
  aBody->applyCentralForce(toBtVector(theForce));
}

void VelkDynamicsCollisionBody::ApplyCentralImpulse(const gp_XYZ& theImpulse)
{
  btRigidBody* aBody = pushable();
  if (aBody == nullptr || !isFinite(theImpulse))
    return;
  aBody->activate(true);
  aBody->applyCentralImpulse(toBtVector(theImpulse));
}

void VelkDynamicsCollisionBody::ApplyImpulse(const gp_XYZ& theImpulse, const gp_Pnt& thePoint)
{
  btRigidBody* aBody = pushable();
  if (aBody == nullptr || !isFinite(theImpulse) || !isFinite(thePoint.XYZ()))
    return;
  aBody->activate(true);
  aBody->applyImpulse(toBtVector(theImpulse), toBtVector(thePoint.XYZ()) - aBody->getCenterOfMassPosition());
}

void VelkDynamicsCollisionBody::ApplyTorque(const gp_XYZ& theTorque)
{
  btRigidBody* aBody = pushable();
  if (aBody == nullptr || !isFinite(theTorque))
    return;
  aBody->activate(true);
  aBody->applyTorque(toBtVector(theTorque));
}

void VelkDynamicsCollisionBody::ApplyTorqueImpulse(const gp_XYZ& theTorque)
{
  btRigidBody* aBody = pushable();
  if (aBody == nullptr || !isFinite(theTorque))
    return;
  aBody->activate(true);
  aBody->applyTorqueImpulse(toBtVector(theTorque));
}

gp_Pnt VelkDynamicsCollisionBody::WorldPosition() const
{
  if (myObject == nullptr)
    return gp_Pnt(0.0, 0.0, 0.0);
  const btVector3 aPos = myRigidBody != nullptr ? myRigidBody->getCenterOfMassPosition() : myObject->getWorldTransform().getOrigin();
  return gp_Pnt(aPos.x(), aPos.y(), aPos.z());
}

gp_Trsf VelkDynamicsCollisionBody::WorldMotionLocation() const
{
  if (myRigidBody == nullptr || myRigidBody->isStaticOrKinematicObject() || myMotionState.IsNull())
    return gp_Trsf();
  return myMotionState->ObjectTransformation();
}

void VelkDynamicsCollisionBody::SetConstraint(const quorvane::handle<VelkDynamicsConstraint>& theConstraint)
{
  myConstraint = theConstraint;
}
