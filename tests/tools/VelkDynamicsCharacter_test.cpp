#include <VelkDynamicsCollisionPlane.h>
#include <VelkDynamicsWorld.h>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>
#include <btBulletDynamicsCommon.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
  //! A static plane of normal +Z at height theZ.
  quorvane::handle<VelkDynamicsCollisionBody> makeFloor(double theZ)
  {
    quorvane::handle<VelkDynamicsCollisionPlane> aPlane = new VelkDynamicsCollisionPlane();
    aPlane->InitPlane(gp_Pln(gp_Pnt(3.0, -2.0, 7.0), gp_Dir(0.0, 0.0, 1.0)));
    gp_Trsf aPlacement;
    aPlacement.SetTranslation(gp_Vec(0.0, 0.0, theZ));
    quorvane::handle<VelkDynamicsCollisionBody> aBody = new VelkDynamicsCollisionBody();
    aBody->SetShape(aPlane, aPlacement);
    return aBody;
  }

  void stepSeconds(VelkDynamicsWorld& theWorld, double theSeconds)
  {
    for (int aStep = 0; aStep < int(theSeconds * 60.0 + 0.5); ++aStep)
      theWorld.StepSimulation(1.0 / 60.0, 1, 1.0 / 60.0);
  }

  //! Total height of the character's capsule.
  double capsuleHeight(const VelkDynamicsCharacter& theCharacter)
  {
    const btCapsuleShapeZ* aCapsule = static_cast<const btCapsuleShapeZ*>(theCharacter.GhostObject()->getCollisionShape());
    return 2.0 * (aCapsule->getHalfHeight() + aCapsule->getRadius());
  }

  //! A world with a floor at z = 0 and a character that stood on it for a second.
  struct StandingCharacter
  {
    quorvane::handle<VelkDynamicsWorld> World = new VelkDynamicsWorld();
    quorvane::handle<VelkDynamicsCharacter> Character = new VelkDynamicsCharacter();
    StandingCharacter()
    {
      World->AddCollisionBody(makeFloor(0.0));
      Character->addToWorld(World.get());
      Character->SetEyePosition(gp_Pnt(0.0, 0.0, 1.7), Bnd_Box());
      stepSeconds(*World, 1.0);
    }
  };

  //! The controller's downward sweep lets the capsule sink by the allowed
  //! penetration (4 cm in metres) and keeps a margin: a few centimetres.
  const double THE_REST_TOLERANCE = 0.06;
} // namespace

TEST(VelkDynamicsCharacter, SizesFollowTheWorldsLengthScale)
{
  struct Case
  {
    const char* Name;
    double Scale;
    int Crouching;
    double HalfHeight, EyeOffset, EyeAboveCentre, Capsule;
  };
  // eye above centre: half height + eye offset / 2 - height / 16
  const Case THE_CASES[] = {
    {"metres, standing", 1.0, 0, 0.875, 0.1, 0.875 + 0.05 - 1.75 / 16.0, 1.75},
    {"metres, crouching", 1.0, 1, 0.4375, 0.1, 0.4375 + 0.05 - 1.75 / 16.0, 0.875},
    {"millimetres, standing", 1000.0, 0, 875.0, 100.0, 875.0 + 50.0 - 1750.0 / 16.0, 1750.0},
    {"millimetres, crouching", 1000.0, 1, 437.5, 100.0, 437.5 + 50.0 - 1750.0 / 16.0, 875.0},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
    aWorld->SetLengthUnitScale(aCase.Scale);
    const quorvane::handle<VelkDynamicsCharacter>& aCharacter = aWorld->Character();
    aCharacter->SetCrouching(aCase.Crouching);
    aCharacter->addToWorld(aWorld.get());
    aCharacter->init();
    EXPECT_EQ(aCharacter->World(), aWorld.get());
    EXPECT_NEAR(aCharacter->CurrentHalfHeight(), aCase.HalfHeight, 1e-9);
    EXPECT_NEAR(aCharacter->EyeOffset(), aCase.EyeOffset, 1e-9);
    EXPECT_NEAR(aCharacter->EyeAboveCentre(), aCase.EyeAboveCentre, 1e-9);
    EXPECT_NEAR(capsuleHeight(*aCharacter), aCase.Capsule, 1e-3 * aCase.Scale);
    // the step height halves with the capsule; the controller's lift leaves
    // out what the round bottom (radius 0.23) slides up within 45 degrees
    const double aLift = 0.35 * (aCase.Crouching ? 0.5 : 1.0) - 0.23 * (1.0 - std::sqrt(0.5));
    EXPECT_NEAR(aCharacter->Controller()->getStepHeight(), aLift * aCase.Scale, 1e-5 * aCase.Scale);
    // the width never halves: radius 0.23, cylinder 1.29 standing and 0.415 crouching
    const btCapsuleShapeZ* aCapsule = static_cast<const btCapsuleShapeZ*>(aCharacter->GhostObject()->getCollisionShape());
    EXPECT_NEAR(aCapsule->getRadius(), 0.23 * aCase.Scale, 1e-5 * aCase.Scale);
    EXPECT_NEAR(2.0 * aCapsule->getHalfHeight(), aCase.Capsule - 0.46 * aCase.Scale, 1e-5 * aCase.Scale);
    EXPECT_NEAR(aCharacter->Controller()->getMaxPenetrationDepth(), 0.1 * aCase.Scale, 1e-5 * aCase.Scale);
    // its own gravity, three times the world's; fall and jump speeds
    EXPECT_TRUE(aCharacter->Gravity().XYZ().IsEqual(gp_XYZ(0.0, 0.0, -29.4 * aCase.Scale), 1e-9 * aCase.Scale));
    EXPECT_NEAR(aCharacter->Controller()->getGravity().z(), -29.4 * aCase.Scale, 1e-4 * aCase.Scale);
    EXPECT_NEAR(aCharacter->FallSpeed(), 55.0 * aCase.Scale, 1e-9 * aCase.Scale);
    EXPECT_NEAR(aCharacter->Controller()->getFallSpeed(), 55.0 * aCase.Scale, 1e-4 * aCase.Scale);
    EXPECT_NEAR(aCharacter->JumpSpeed(), 10.0 * aCase.Scale, 1e-9 * aCase.Scale);
    EXPECT_NEAR(aCharacter->Controller()->getJumpSpeed(), 10.0 * aCase.Scale, 1e-4 * aCase.Scale);
  }
}

TEST(VelkDynamicsCharacter, StandsOnTheFloorWithItsEyeWhereItWasPlaced)
{
  for (const double aScale : {1.0, 1000.0})
  {
    SCOPED_TRACE(aScale);
    quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
    aWorld->SetLengthUnitScale(aScale);
    aWorld->AddCollisionBody(makeFloor(-0.2 * aScale));
    quorvane::handle<VelkDynamicsCharacter> aCharacter = new VelkDynamicsCharacter();
    aCharacter->addToWorld(aWorld.get());

    // placed with its eye at a point: the eye is there before the first step
    const gp_Pnt anEye(1.0 * aScale, 2.0 * aScale, 3.0 * aScale);
    aCharacter->SetEyePosition(anEye, Bnd_Box());
    EXPECT_NEAR(aCharacter->WorldPosition().Z() + aCharacter->EyeAboveCentre(), anEye.Z(), 1e-3 * aScale);
    EXPECT_NEAR(aCharacter->WorldPosition().X(), anEye.X(), 1e-3 * aScale);

    // it falls onto the floor and stays there
    stepSeconds(*aWorld, 3.0);
    const double aRest = -0.2 * aScale + aCharacter->CurrentHalfHeight();
    EXPECT_NEAR(aCharacter->WorldPosition().Z(), aRest, THE_REST_TOLERANCE * aScale);
    stepSeconds(*aWorld, 1.0);
    EXPECT_NEAR(aCharacter->WorldPosition().Z(), aRest, THE_REST_TOLERANCE * aScale);
    EXPECT_NEAR(aCharacter->WorldPosition().Y(), anEye.Y(), 1e-3 * aScale);
  }
}

TEST(VelkDynamicsCharacter, EyePlacementKeepsTheFeetAboveTheScene)
{
  Bnd_Box aScene;
  aScene.Update(-5.0, -5.0, 10.0, 5.0, 5.0, 12.0);
  VelkDynamicsCharacter aCharacter;
  // the eye asked below the scene's bottom: the feet go to the bottom
  aCharacter.SetEyePosition(gp_Pnt(0.0, 0.0, 10.5), aScene);
  EXPECT_NEAR(aCharacter.WorldPosition().Z() - aCharacter.CurrentHalfHeight(), 10.0, 1e-5);
  // high enough: the eye where asked
  aCharacter.SetEyePosition(gp_Pnt(0.0, 0.0, 15.0), aScene);
  EXPECT_NEAR(aCharacter.WorldPosition().Z() + aCharacter.EyeAboveCentre(), 15.0, 1e-5);

  // no bottom to keep above in a box open downwards; a point that is not one is ignored
  Bnd_Box anOpen = aScene;
  anOpen.OpenZmin();
  aCharacter.SetEyePosition(gp_Pnt(0.0, 0.0, -40.0), anOpen);
  EXPECT_NEAR(aCharacter.WorldPosition().Z() + aCharacter.EyeAboveCentre(), -40.0, 1e-4);
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  aCharacter.SetEyePosition(gp_Pnt(aNaN, 0.0, 0.0), aScene);
  aCharacter.Walk(gp_Vec(aNaN, 0.0, 0.0));
  aCharacter.Walk(gp_Vec(std::numeric_limits<double>::infinity(), 0.0, 0.0), 1.0);
  EXPECT_NEAR(aCharacter.WorldPosition().Z() + aCharacter.EyeAboveCentre(), -40.0, 1e-4);
  EXPECT_TRUE(aCharacter.Controller()->getLinearVelocity().fuzzyZero());
}

TEST(VelkDynamicsCharacter, CrouchingHalvesTheCapsuleAndKeepsTheFeet)
{
  StandingCharacter aStanding;
  const quorvane::handle<VelkDynamicsWorld>& aWorld = aStanding.World;
  const quorvane::handle<VelkDynamicsCharacter>& aCharacter = aStanding.Character;
  const double aStandZ = aCharacter->WorldPosition().Z();

  aCharacter->SetCrouching(1);
  aCharacter->init();
  EXPECT_NEAR(capsuleHeight(*aCharacter), 0.875, 1e-3);
  EXPECT_NEAR(aCharacter->WorldPosition().Z(), aStandZ - 0.4375, 1e-3);
  stepSeconds(*aWorld, 1.0);
  EXPECT_NEAR(aCharacter->WorldPosition().Z(), 0.4375, THE_REST_TOLERANCE);

  // standing up again does not sink into the floor
  aCharacter->SetCrouching(0);
  aCharacter->init();
  EXPECT_NEAR(aCharacter->WorldPosition().Z(), aStandZ, THE_REST_TOLERANCE);
  stepSeconds(*aWorld, 1.0);
  EXPECT_NEAR(aCharacter->WorldPosition().Z(), 0.875, THE_REST_TOLERANCE);
}

TEST(VelkDynamicsCharacter, WalksJumpsAndStops)
{
  StandingCharacter aStanding;
  const quorvane::handle<VelkDynamicsWorld>& aWorld = aStanding.World;
  const quorvane::handle<VelkDynamicsCharacter>& aCharacter = aStanding.Character;

  // a velocity held for half a second, then nothing more
  aCharacter->Walk(gp_Vec(2.0, 0.0, 0.0), 0.5);
  stepSeconds(*aWorld, 1.0);
  EXPECT_NEAR(aCharacter->WorldPosition().X(), 1.0, 0.05);
  EXPECT_NEAR(aCharacter->WorldPosition().Z(), 0.875, THE_REST_TOLERANCE);

  // a walk direction per step until a zero vector stops it
  aCharacter->Walk(gp_Vec(0.0, 0.01, 0.0));
  stepSeconds(*aWorld, 0.5);
  EXPECT_NEAR(aCharacter->WorldPosition().Y(), 0.3, 0.02);
  aCharacter->Walk(gp_Vec(0.0, 0.0, 0.0));
  stepSeconds(*aWorld, 0.5);
  EXPECT_NEAR(aCharacter->WorldPosition().Y(), 0.3, 0.02);

  // a jump leaves the floor and comes back
  aCharacter->Jump();
  double aTop = 0.0;
  for (int aStep = 0; aStep < 120; ++aStep)
  {
    aWorld->StepSimulation(1.0 / 60.0, 1, 1.0 / 60.0);
    aTop = std::max(aTop, aCharacter->WorldPosition().Z());
  }
  EXPECT_GT(aTop, 0.875 + 0.4);
  EXPECT_NEAR(aCharacter->WorldPosition().Z(), 0.875, THE_REST_TOLERANCE);
}

TEST(VelkDynamicsCharacter, WorldMembership)
{
  quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
  quorvane::handle<VelkDynamicsWorld> aWorld2 = new VelkDynamicsWorld();
  // the world's own walker is built, but out of the simulation until it enters
  const quorvane::handle<VelkDynamicsCharacter> aCharacter = aWorld->Character();
  ASSERT_FALSE(aCharacter.IsNull());
  EXPECT_EQ(aCharacter->World(), nullptr);
  ASSERT_NE(aCharacter->GhostObject(), nullptr);
  EXPECT_EQ(aCharacter->CollisionObject(), aCharacter->GhostObject());
  EXPECT_EQ(aWorld->World()->getNumCollisionObjects(), 0);

  aCharacter->addToWorld(aWorld.get());
  aCharacter->addToWorld(aWorld.get());
  EXPECT_EQ(aWorld->World()->getNumCollisionObjects(), 1);
  EXPECT_EQ(aWorld->NbRigidBodies(), 0);
  // a walker meets the static and the moving bodies, nothing else
  const btBroadphaseProxy* aProxy = aCharacter->GhostObject()->getBroadphaseHandle();
  ASSERT_NE(aProxy, nullptr);
  EXPECT_EQ(aProxy->m_collisionFilterGroup, int(btBroadphaseProxy::CharacterFilter));
  EXPECT_EQ(aProxy->m_collisionFilterMask, int(btBroadphaseProxy::StaticFilter | btBroadphaseProxy::DefaultFilter));

  // another world takes it over
  aCharacter->addToWorld(aWorld2.get());
  EXPECT_EQ(aCharacter->World(), aWorld2.get());
  EXPECT_EQ(aWorld->World()->getNumCollisionObjects(), 0);
  EXPECT_EQ(aWorld2->World()->getNumCollisionObjects(), 1);

  // a new length scale rebuilds it in the simulation; entering a world of
  // another scale rebuilds it for that one
  aWorld2->SetLengthUnitScale(10.0);
  EXPECT_NEAR(capsuleHeight(*aCharacter), 17.5, 1e-3);
  EXPECT_EQ(aWorld2->World()->getNumCollisionObjects(), 1);
  aCharacter->addToWorld(aWorld.get());
  EXPECT_NEAR(capsuleHeight(*aCharacter), 1.75, 1e-5);
  EXPECT_EQ(aWorld2->World()->getNumCollisionObjects(), 0);
  aCharacter->removeFromWorld();
  EXPECT_EQ(aCharacter->World(), nullptr);
  EXPECT_EQ(aWorld->World()->getNumCollisionObjects(), 0);

  // registered as a body it enters as a walker, and leaves with its controller
  aWorld2->AddCollisionBody(aCharacter);
  EXPECT_EQ(aCharacter->World(), aWorld2.get());
  EXPECT_EQ(aCharacter->GhostObject()->getBroadphaseHandle()->m_collisionFilterGroup, int(btBroadphaseProxy::CharacterFilter));
  EXPECT_EQ(aWorld2->NbRigidBodies(), 0);
  aWorld2->RemoveCollisionBody(aCharacter);
  EXPECT_EQ(aCharacter->World(), nullptr);
  EXPECT_EQ(aWorld2->World()->getNumCollisionObjects(), 0);

  // a world going away leaves the walker it held in no world
  aCharacter->addToWorld(aWorld2.get());
  aWorld2.Nullify();
  EXPECT_EQ(aCharacter->World(), nullptr);
}
