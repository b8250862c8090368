// The walker on generated scenes: steps, ledges and walls, its jump against
// the bare library's controller, and its sizes.
#include <VelkDynamicsCollisionBRepShape.h>
#include <VelkDynamicsCollisionBoxShape.h>
#include <VelkDynamicsCollisionPlane.h>
#include <VelkDynamicsWorld.h>

#include "VelkDynamicsTestShapes.h"

#include <Standard_ProgramError.hxx>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>
#include <btBulletDynamicsCommon.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace VelkDynamicsTestShapes;

namespace
{
  const double THE_FRAME = 1.0 / 60.0;

  //! A static box body between two corners.
  quorvane::handle<VelkDynamicsCollisionBody> makeBlock(const gp_Pnt& theMin, const gp_Pnt& theMax)
  {
    quorvane::handle<VelkDynamicsCollisionShape> aShape = new VelkDynamicsCollisionBoxShape(makeBox(theMin, theMax));
    quorvane::handle<VelkDynamicsCollisionBody> aBody = new VelkDynamicsCollisionBody();
    aBody->SetShape(aShape, aShape->LocalTransformation());
    return aBody;
  }

  //! A world of theScale model units per metre with the ground at z = 0
  //! under a 40 m square, and a walker placed at theStart (metres).
  struct Scene
  {
    quorvane::handle<VelkDynamicsWorld> World = new VelkDynamicsWorld();
    quorvane::handle<VelkDynamicsCharacter> Character = World->Character();
    std::vector<quorvane::handle<VelkDynamicsCollisionBody>> Blocks;

    double Scale;

    explicit Scene(const gp_Pnt& theStart = gp_Pnt(0.0, 0.0, 0.875), double theScale = 1.0, int theCrouching = 0)
    : Scale(theScale)
    {
      World->SetLengthUnitScale(theScale);
      World->SetSceneBoundaries(makeBox(gp_Pnt(-20.0, -20.0, 0.0).Scaled(gp::Origin(), theScale),
                                        gp_Pnt(20.0, 20.0, 10.0).Scaled(gp::Origin(), theScale)));
      Character->SetCrouching(theCrouching);
      Character->addToWorld(World.get());
      Character->init();
      Character->SetWorldPosition(theStart.Scaled(gp::Origin(), theScale));
    }

    ~Scene()
    {
      for (const quorvane::handle<VelkDynamicsCollisionBody>& aBlock : Blocks)
        World->RemoveCollisionBody(aBlock);
    }

    //! A block between two corners in metres.
    void Add(const gp_Pnt& theMin, const gp_Pnt& theMax)
    {
      Blocks.push_back(makeBlock(theMin.Scaled(gp::Origin(), Scale), theMax.Scaled(gp::Origin(), Scale)));
      World->AddCollisionBody(Blocks.back());
    }

    //! Frames as the viewer runs them: each starts with a zero walk, then a
    //! timed velocity (metres per second) of 0.1 s while theVelocity is not zero.
    void Walk(const gp_Vec& theVelocity, double theSeconds)
    {
      for (int aFrame = 0; aFrame < int(theSeconds / THE_FRAME + 0.5); ++aFrame)
      {
        Character->Walk(gp_Vec(0.0, 0.0, 0.0));
        if (theVelocity.Magnitude() > 0.0)
          Character->Walk(theVelocity * Scale, 0.1);
        World->StepSimulation(THE_FRAME, 20, 1.0 / 120.0);
      }
    }

    //! Height of the walker's feet and its place along X, in metres.
    double Feet() const { return (Character->WorldPosition().Z() - Character->CurrentHalfHeight()) / Scale; }
    double X() const { return Character->WorldPosition().X() / Scale; }
  };

  //! The controller keeps its margin above what it stands on.
  const double THE_STAND_TOLERANCE = 0.06;
} // namespace

// The controller lifts the capsule and then slides its round bottom up the
// edge it meets: the walker climbs risers up to its step height (0.35 m
// standing, half of it crouching) and no higher, whatever the length unit.
TEST(VelkDynamicsCharacter_Walk, ClimbsStepsUpToItsStepHeight)
{
  struct Case
  {
    const char* Name;
    double Scale;
    int Crouching;
    double Riser;
    bool IsClimbed;
  };
  const Case THE_CASES[] = {
    {"0.3 m step", 1.0, 0, 0.3, true},
    {"0.34 m step", 1.0, 0, 0.34, true},
    {"0.3 m step in millimetres", 1000.0, 0, 0.3, true},
    {"0.37 m step", 1.0, 0, 0.37, false},
    {"0.4 m step", 1.0, 0, 0.4, false},
    {"0.4 m step in millimetres", 1000.0, 0, 0.4, false},
    {"0.6 m step", 1.0, 0, 0.6, false},
    {"0.15 m step crouching", 1.0, 1, 0.15, true},
    {"0.2 m step crouching", 1.0, 1, 0.2, false},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    Scene aScene(gp_Pnt(0.0, 0.0, 0.875), aCase.Scale, aCase.Crouching);
    // a staircase of three steps along +X from x = 1, the last one 6 m deep
    for (int aStep = 0; aStep < 3; ++aStep)
      aScene.Add(gp_Pnt(1.0 + aStep, -2.0, 0.0), gp_Pnt(9.0, 2.0, aCase.Riser * (aStep + 1)));
    aScene.Walk(gp_Vec(), 1.0);
    EXPECT_NEAR(aScene.Feet(), 0.0, THE_STAND_TOLERANCE);

    aScene.Walk(gp_Vec(1.5, 0.0, 0.0), 3.0);
    if (aCase.IsClimbed)
    {
      EXPECT_GT(aScene.X(), 3.0);
      EXPECT_NEAR(aScene.Feet(), 3.0 * aCase.Riser, THE_STAND_TOLERANCE);
      EXPECT_EQ(aScene.Character->Blocked(), 0);
    }
    else
    {
      // stopped at the first riser, on the ground
      EXPECT_NEAR(aScene.X(), 1.0 - 0.23, 0.1);
      EXPECT_NEAR(aScene.Feet(), 0.0, THE_STAND_TOLERANCE);
    }
  }
}

TEST(VelkDynamicsCharacter_Walk, WallHoldsItUntilTheDirectionChanges)
{
  Scene aScene;
  aScene.Add(gp_Pnt(2.0, -5.0, 0.0), gp_Pnt(2.5, 5.0, 3.0));
  aScene.Walk(gp_Vec(), 1.0);
  aScene.Walk(gp_Vec(2.0, 0.0, 0.0), 2.0);
  EXPECT_EQ(aScene.Character->Blocked(), 2);
  const gp_Pnt aStuck = aScene.Character->WorldPosition();
  EXPECT_NEAR(aStuck.X(), 2.0 - 0.23, 0.05);

  // the same direction again: it stays put
  aScene.Walk(gp_Vec(2.0, 0.0, 0.0), 0.5);
  EXPECT_EQ(aScene.Character->Blocked(), 2);
  EXPECT_TRUE(aScene.Character->WorldPosition().IsEqual(aStuck, 1e-9));

  // a new direction frees it
  aScene.Walk(gp_Vec(-2.0, 1.0, 0.0), 0.5);
  EXPECT_EQ(aScene.Character->Blocked(), 0);
  EXPECT_LT(aScene.Character->WorldPosition().X(), aStuck.X() - 0.5);
  EXPECT_GT(aScene.Character->WorldPosition().Y(), aStuck.Y() + 0.3);
}

TEST(VelkDynamicsCharacter_Walk, FallsOffALedge)
{
  Scene aScene(gp_Pnt(0.0, 0.0, 2.0 + 0.875));
  aScene.Add(gp_Pnt(-2.0, -2.0, 0.0), gp_Pnt(1.0, 2.0, 2.0));
  aScene.Walk(gp_Vec(), 1.0);
  EXPECT_NEAR(aScene.Feet(), 2.0, THE_STAND_TOLERANCE);
  // over the edge, then it lands on the ground below
  aScene.Walk(gp_Vec(2.0, 0.0, 0.0), 1.5);
  aScene.Walk(gp_Vec(), 1.0);
  EXPECT_GT(aScene.Character->WorldPosition().X(), 1.5);
  EXPECT_NEAR(aScene.Feet(), 0.0, THE_STAND_TOLERANCE);
}

// The jump of the bare library's controller with the walker's values: jump
// speed 10 m/s, gravity 29.4 m/s2, so a peak near 10^2 / (2 x 29.4) = 1.70 m.
TEST(VelkDynamicsCharacter_Walk, JumpPeaksWhereTheBareControllerDoes)
{
  Scene aScene;
  aScene.Walk(gp_Vec(), 1.0);
  const double aStart = aScene.Character->WorldPosition().Z();
  aScene.Character->Jump();
  double anOurPeak = aStart;
  for (int aFrame = 0; aFrame < 90; ++aFrame)
  {
    aScene.Character->Walk(gp_Vec(0.0, 0.0, 0.0));
    aScene.World->StepSimulation(THE_FRAME, 20, 1.0 / 120.0);
    anOurPeak = std::max(anOurPeak, aScene.Character->WorldPosition().Z());
  }
  EXPECT_NEAR(aScene.Character->WorldPosition().Z(), aStart, THE_STAND_TOLERANCE);

  // the bare controller on the same ground
  btDefaultCollisionConfiguration aConfig;
  btCollisionDispatcher aDispatcher(&aConfig);
  btDbvtBroadphase aBroadphase;
  btGhostPairCallback aGhostCallback;
  aBroadphase.getOverlappingPairCache()->setInternalGhostPairCallback(&aGhostCallback);
  btSequentialImpulseConstraintSolver aSolver;
  btDiscreteDynamicsWorld aWorld(&aDispatcher, &aBroadphase, &aSolver, &aConfig);
  btStaticPlaneShape aPlane(btVector3(0.0f, 0.0f, 1.0f), 0.0f);
  btCollisionObject aGround;
  aGround.setCollisionShape(&aPlane);
  aWorld.addCollisionObject(&aGround, 2, -3);
  btCapsuleShapeZ aCapsule(0.23f, 1.29f);
  btPairCachingGhostObject aGhost;
  aGhost.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0.0f, 0.0f, 0.875f)));
  aGhost.setCollisionShape(&aCapsule);
  aGhost.setCollisionFlags(btCollisionObject::CF_CHARACTER_OBJECT);
  btKinematicCharacterController aController(&aGhost, &aCapsule, 0.35f, btVector3(0.0f, 0.0f, 1.0f));
  aController.setMaxPenetrationDepth(0.1f);
  aController.setJumpSpeed(10.0f);
  aController.setGravity(btVector3(0.0f, 0.0f, -29.4f));
  aController.setFallSpeed(55.0f);
  aWorld.addCollisionObject(&aGhost, 32, 3);
  aWorld.addAction(&aController);
  for (int aFrame = 0; aFrame < 60; ++aFrame)
    aWorld.stepSimulation(btScalar(THE_FRAME), 20, btScalar(1.0 / 120.0));
  const double aBareStart = aGhost.getWorldTransform().getOrigin().z();
  aController.jump(btVector3(0.0f, 0.0f, 0.0f));
  double aBarePeak = aBareStart;
  for (int aFrame = 0; aFrame < 90; ++aFrame)
  {
    aWorld.stepSimulation(btScalar(THE_FRAME), 20, btScalar(1.0 / 120.0));
    aBarePeak = std::max(aBarePeak, double(aGhost.getWorldTransform().getOrigin().z()));
  }
  aWorld.removeAction(&aController);
  aWorld.removeCollisionObject(&aGhost);
  aWorld.removeCollisionObject(&aGround);

  EXPECT_NEAR(anOurPeak - aStart, aBarePeak - aBareStart, 1e-3);
  EXPECT_NEAR(anOurPeak - aStart, 100.0 / (2.0 * 29.4), 0.1);
}

TEST(VelkDynamicsCharacter_Walk, CustomShapeMustBeConvex)
{
  quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
  quorvane::handle<VelkDynamicsCharacter> aCharacter = new VelkDynamicsCharacter();
  aCharacter->addToWorld(aWorld.get());
  aCharacter->SetWorldPosition(gp_Pnt(1.0, 2.0, 3.0));

  // a box stands in for the capsule, in place
  quorvane::handle<VelkDynamicsCollisionShape> aBox =
    new VelkDynamicsCollisionBoxShape(makeBox(gp_Pnt(-0.3, -0.3, -0.875), gp_Pnt(0.3, 0.3, 0.875)));
  aCharacter->SetCustomConvexShape(aBox);
  EXPECT_EQ(aCharacter->GhostObject()->getCollisionShape(), aBox->CollisionShape());
  EXPECT_TRUE(aCharacter->WorldPosition().IsEqual(gp_Pnt(1.0, 2.0, 3.0), 1e-6));
  EXPECT_EQ(aWorld->World()->getNumCollisionObjects(), 1);
  // nor does a body's shape replace its physics object, which its controller moves
  btCollisionObject* aGhost = aCharacter->CollisionObject();
  EXPECT_THROW(aCharacter->SetShape(aBox, gp_Trsf()), Standard_ProgramError);
  EXPECT_THROW(aCharacter->SetShape(aBox, new VelkDynamicsMotionState(), 1.0), Standard_ProgramError);
  EXPECT_EQ(aCharacter->CollisionObject(), aGhost);
  EXPECT_EQ(aCharacter->Shape(), aBox);
  EXPECT_EQ(aWorld->World()->getNumCollisionObjects(), 1);

  // a triangle mesh cannot be swept: refused, and each rebuild says so until replaced
  quorvane::handle<VelkDynamicsCollisionBRepShape> aMesh = new VelkDynamicsCollisionBRepShape();
  ASSERT_TRUE(aMesh->Init(makeTetra(), VelkDynamicsCollisionBRepShape::InitFlags_Merged | VelkDynamicsCollisionBRepShape::InitFlags_QuantizedAabb
                                         | VelkDynamicsCollisionBRepShape::InitFlags_BuildBvh));
  try
  {
    aCharacter->SetCustomConvexShape(aMesh);
    ADD_FAILURE() << "no error raised";
  }
  catch (const Standard_ProgramError& theError)
  {
    EXPECT_STREQ(theError.GetMessageString(), "VelkDynamicsCharacter::SetCustomConvexShape() - non-convex shape is set");
  }
  try
  {
    aCharacter->init();
    ADD_FAILURE() << "no error raised";
  }
  catch (const Standard_ProgramError& theError)
  {
    EXPECT_STREQ(theError.GetMessageString(), "VelkDynamicsCharacter::init() - non-convex shape is set");
  }
  // null goes back to the capsule
  aCharacter->SetCustomConvexShape(quorvane::handle<VelkDynamicsCollisionShape>());
  EXPECT_EQ(aCharacter->GhostObject()->getCollisionShape()->getShapeType(), CAPSULE_SHAPE_PROXYTYPE);
  EXPECT_TRUE(aCharacter->WorldPosition().IsEqual(gp_Pnt(1.0, 2.0, 3.0), 1e-6));
  // and the controller still moves its own object: it falls
  aWorld->StepSimulation(1.0 / 60.0, 1, 1.0 / 60.0);
  EXPECT_LT(aCharacter->WorldPosition().Z(), 3.0);
  aCharacter->removeFromWorld();
}
