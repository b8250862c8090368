#include <VelkDynamicsWorld.h>

#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletDynamics/Character/btKinematicCharacterController.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
  //! Total height and diameter of the character's capsule.
  double capsuleHeight(const VelkDynamicsCharacter& theCharacter)
  {
    const btCapsuleShapeZ* aCapsule = static_cast<const btCapsuleShapeZ*>(theCharacter.GhostObject()->getCollisionShape());
    return 2.0 * (aCapsule->getHalfHeight() + aCapsule->getRadius());
  }
  double capsuleWidth(const VelkDynamicsCharacter& theCharacter)
  {
    return 2.0 * static_cast<const btCapsuleShapeZ*>(theCharacter.GhostObject()->getCollisionShape())->getRadius();
  }
}

// The walker takes the new size at the world's length scale, whether it
// walks now or enters the world later.
TEST(VelkDynamicsWorld, FirstPersonSizeAtTheLengthScale)
{
  struct Case
  {
    const char* Name;
    double Scale;
    bool IsWalking;
  };
  const Case THE_CASES[] = {
    {"metres, walking", 1.0, true},
    {"millimetres, walking", 1000.0, true},
    {"millimetres, entering later", 1000.0, false},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
    aWorld->SetLengthUnitScale(aCase.Scale);
    const quorvane::handle<VelkDynamicsCharacter>& aCharacter = aWorld->Character();
    // built once before, as after an earlier walk
    aCharacter->addToWorld(aWorld.get());
    if (!aCase.IsWalking)
      aCharacter->removeFromWorld();

    aWorld->SetFirstPersonSize(1.2, 0.8, 0.5);
    aWorld->UpdateFirstPersonSize();
    if (!aCase.IsWalking)
      aCharacter->addToWorld(aWorld.get());
    ASSERT_NE(aCharacter->GhostObject(), nullptr);
    EXPECT_NEAR(capsuleHeight(*aCharacter), 1.2 * aCase.Scale, 1e-4 * aCase.Scale);
    EXPECT_NEAR(capsuleWidth(*aCharacter), 0.8 * aCase.Scale, 1e-4 * aCase.Scale);
    // the lift of a 0.5 step, less what the round bottom (radius 0.4) slides up
    EXPECT_NEAR(aCharacter->Controller()->getStepHeight(), (0.5 - 0.4 * (1.0 - std::sqrt(0.5))) * aCase.Scale, 1e-4 * aCase.Scale);
  }
}

TEST(VelkDynamicsWorld, FirstPersonSizeRefusals)
{
  quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();

  const double aNan = std::numeric_limits<double>::quiet_NaN();
  const double THE_BAD[][3] = {{0.0, 0.46, 0.35}, {1.75, -1.0, 0.35}, {1.75, 0.46, -0.1}, {aNan, 0.46, 0.35},
                               {1.75, std::numeric_limits<double>::infinity(), 0.35}};
  for (const auto& aSize : THE_BAD)
  {
    aWorld->SetFirstPersonSize(aSize[0], aSize[1], aSize[2]);
    EXPECT_EQ(aWorld->FirstPersonHeight(), 1.75);
    EXPECT_EQ(aWorld->FirstPersonWidth(), 0.46);
    EXPECT_EQ(aWorld->FirstPersonStepHeight(), 0.35);
  }
  // a step of 0 is a walker that climbs nothing
  aWorld->SetFirstPersonSize(1.75, 0.46, 0.0);
  EXPECT_EQ(aWorld->FirstPersonStepHeight(), 0.0);
}
