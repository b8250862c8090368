// The world and its bodies against the bare physics library: the same
// scene built on the library's own classes, with the values the wrapper
// promises (collision pools, gravity, damping, friction, sleeping, ground
// plane, sub-steps), must move the same, frame by frame.
#include <VelkDynamicsCollisionBoxShape.h>
#include <VelkDynamicsWorld.h>

#include "VelkDynamicsTestShapes.h"

#include <AIS_InteractiveContext.hxx>
#include <btBulletDynamicsCommon.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace VelkDynamicsTestShapes;

namespace
{
  //! One box of the scene, in metres: half size, centre and a turn.
  struct BoxSpec
  {
    double HalfSize[3];
    double Centre[3];
    double Axis[3];
    double Angle;
  };

  //! Boxes falling onto each other and onto the ground, one thrown sideways.
  const BoxSpec THE_BOXES[] = {
    {{0.5, 0.5, 0.5}, {0.0, 0.0, 1.0}, {0.0, 0.0, 1.0}, 0.0},
    {{0.4, 0.3, 0.2}, {0.2, 0.1, 2.5}, {1.0, 1.0, 0.0}, 0.4},
    {{0.25, 0.25, 0.6}, {-0.3, 0.2, 4.0}, {0.0, 1.0, 0.3}, 1.1},
    {{0.3, 0.3, 0.3}, {3.0, 0.0, 0.3}, {0.0, 0.0, 1.0}, 0.2},
  };
  const int THE_THROWN = 3;                     //!< index of the box thrown at the first frame
  const double THE_THROW[3] = {4.0, 1.0, 0.0}; //!< its impulse, N s per unit of mass at scale 1

  //! The start placement of theBox at theScale, exactly representable on both sides.
  btTransform startOf(const BoxSpec& theBox, double theScale)
  {
    const btQuaternion aTurn(btVector3(btScalar(theBox.Axis[0]), btScalar(theBox.Axis[1]), btScalar(theBox.Axis[2])).normalized(),
                             btScalar(theBox.Angle));
    return btTransform(aTurn, btVector3(btScalar(theBox.Centre[0] * theScale), btScalar(theBox.Centre[1] * theScale),
                                        btScalar(theBox.Centre[2] * theScale)));
  }

  //! The bare library's scene, built as the wrapper says it builds its own.
  struct BareScene
  {
    btDefaultCollisionConstructionInfo Info;
    std::unique_ptr<btDefaultCollisionConfiguration> Config;
    std::unique_ptr<btCollisionDispatcher> Dispatcher;
    std::unique_ptr<btDbvtBroadphase> Broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> Solver;
    std::unique_ptr<btDiscreteDynamicsWorld> World;
    std::unique_ptr<btStaticPlaneShape> GroundShape;
    std::unique_ptr<btCollisionObject> Ground;
    std::vector<std::unique_ptr<btBoxShape>> Shapes;
    std::vector<std::unique_ptr<btDefaultMotionState>> States;
    std::vector<std::unique_ptr<btRigidBody>> Bodies;

    BareScene(double theScale, const btVector3& theGroundOrigin)
    {
      Info.m_defaultMaxPersistentManifoldPoolSize = 4096;
      Info.m_defaultMaxCollisionAlgorithmPoolSize = 4096;
      Info.m_customCollisionAlgorithmMaxElementSize = 0;
      Info.m_useEpaPenetrationAlgorithm = 1;
      Config.reset(new btDefaultCollisionConfiguration(Info));
      Dispatcher.reset(new btCollisionDispatcher(Config.get()));
      Broadphase.reset(new btDbvtBroadphase());
      Solver.reset(new btSequentialImpulseConstraintSolver());
      World.reset(new btDiscreteDynamicsWorld(Dispatcher.get(), Broadphase.get(), Solver.get(), Config.get()));
      World->setGravity(btVector3(0.0f, 0.0f, btScalar(-9.8 * theScale)));
      World->setLatencyMotionStateInterpolation(false);

      GroundShape.reset(new btStaticPlaneShape(btVector3(0.0f, 0.0f, 1.0f), 0.0f));
      Ground.reset(new btCollisionObject());
      Ground->setCollisionShape(GroundShape.get());
      Ground->setWorldTransform(btTransform(btQuaternion::getIdentity(), theGroundOrigin));
      Ground->setCollisionFlags(Ground->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT
                                | btCollisionObject::CF_DISABLE_VISUALIZE_OBJECT);
      World->addCollisionObject(Ground.get(), 2, -3);

      for (const BoxSpec& aBox : THE_BOXES)
      {
        Shapes.emplace_back(new btBoxShape(btVector3(btScalar(aBox.HalfSize[0] * theScale), btScalar(aBox.HalfSize[1] * theScale),
                                                     btScalar(aBox.HalfSize[2] * theScale))));
        States.emplace_back(new btDefaultMotionState(startOf(aBox, theScale)));
        btVector3 anInertia(0.0f, 0.0f, 0.0f);
        Shapes.back()->calculateLocalInertia(1.0f, anInertia);
        btRigidBody::btRigidBodyConstructionInfo aBodyInfo(1.0f, States.back().get(), Shapes.back().get(), anInertia);
        aBodyInfo.m_linearDamping = 0.0f;
        aBodyInfo.m_angularDamping = 0.0f;
        aBodyInfo.m_restitution = 0.0f;
        aBodyInfo.m_linearSleepingThreshold = 0.8f;
        aBodyInfo.m_angularSleepingThreshold = 1.0f;
        aBodyInfo.m_additionalDamping = false;
        aBodyInfo.m_additionalDampingFactor = 0.005f;
        aBodyInfo.m_additionalLinearDampingThresholdSqr = 0.01f;
        aBodyInfo.m_additionalAngularDampingThresholdSqr = 0.01f;
        aBodyInfo.m_additionalAngularDampingFactor = 0.01f;
        Bodies.emplace_back(new btRigidBody(aBodyInfo));
        Bodies.back()->setFriction(1.0f);
        Bodies.back()->setRollingFriction(0.1f);
        Bodies.back()->setSpinningFriction(0.1f);
        Bodies.back()->setAnisotropicFriction(Shapes.back()->getAnisotropicRollingFrictionDirection(),
                                              btCollisionObject::CF_ANISOTROPIC_ROLLING_FRICTION);
        World->addRigidBody(Bodies.back().get());
      }
    }

    ~BareScene()
    {
      for (const std::unique_ptr<btRigidBody>& aBody : Bodies)
        World->removeRigidBody(aBody.get());
      World->removeCollisionObject(Ground.get());
    }
  };

  //! The same scene in the wrapper, stepped through its clock.
  struct OurScene
  {
    double Clock = 0.0;
    quorvane::handle<VelkDynamicsWorld> World;
    std::vector<quorvane::handle<VelkDynamicsCollisionBody>> Bodies;

    explicit OurScene(double theScale)
    : World(new VelkDynamicsWorld())
    {
      World->SetTimeSource([this]() { return Clock; });
      World->SetLengthUnitScale(theScale);
      World->SetSceneBoundaries(makeBox(gp_Pnt(-5.0 * theScale, -5.0 * theScale, 0.0), gp_Pnt(5.0 * theScale, 3.0 * theScale, 5.0 * theScale)));
      for (const BoxSpec& aBox : THE_BOXES)
      {
        const gp_XYZ aHalf(aBox.HalfSize[0] * theScale, aBox.HalfSize[1] * theScale, aBox.HalfSize[2] * theScale);
        quorvane::handle<VelkDynamicsCollisionShape> aShape = new VelkDynamicsCollisionBoxShape(makeBox(gp_Pnt(-aHalf), gp_Pnt(aHalf)));
        gp_Trsf aStart;
        VelkDynamicsMotionState::TrsfGpFromBt(aStart, startOf(aBox, theScale));
        quorvane::handle<VelkDynamicsMotionState> aState = new VelkDynamicsMotionState();
        aState->InitProxy(aStart, gp_Trsf(), aStart.Inverted());
        Bodies.push_back(new VelkDynamicsCollisionBody());
        Bodies.back()->SetShape(aShape, aState, 1.0f);
        World->AddCollisionBody(Bodies.back());
      }
    }

    ~OurScene()
    {
      for (const quorvane::handle<VelkDynamicsCollisionBody>& aBody : Bodies)
        World->RemoveCollisionBody(aBody);
    }
  };
} // namespace

TEST(VelkDynamicsWorld_Judge, PlacementsFollowTheBareLibraryFrameByFrame)
{
  for (const double aScale : {1.0, 1000.0})
  {
    SCOPED_TRACE(testing::Message() << "scale " << aScale);
    OurScene anOurs(aScale);
    // the ground under the scene box's centre, at its bottom
    BareScene aBare(aScale, btVector3(0.0f, btScalar(-1.0 * aScale), 0.0f));
    ASSERT_EQ(aBare.World->getNumCollisionObjects(), anOurs.World->World()->getNumCollisionObjects());
    const double aTolerance = 1e-5 * 10.0 * aScale; // of the scene's size
    const double aFrame = 1.0 / 60.0;
    const int aGapFrame = 60, aPauseFrame = 120, aNbFrames = 300;

    // the first step only starts the clock
    EXPECT_FALSE(anOurs.World->StepSimulation(quorvane::handle<AIS_InteractiveContext>()));
    const gp_XYZ aThrow = gp_XYZ(THE_THROW[0], THE_THROW[1], THE_THROW[2]) * aScale;
    anOurs.Bodies[THE_THROWN]->ApplyCentralImpulse(aThrow);
    aBare.Bodies[THE_THROWN]->activate(true);
    aBare.Bodies[THE_THROWN]->applyCentralImpulse(btVector3(btScalar(aThrow.X()), btScalar(aThrow.Y()), btScalar(aThrow.Z())));

    int aNbAsleep = 0;
    for (int aFrameIndex = 1; aFrameIndex <= aNbFrames; ++aFrameIndex)
    {
      SCOPED_TRACE(testing::Message() << "frame " << aFrameIndex);
      double aBareStep = aFrame;
      if (aFrameIndex == aGapFrame)
      {
        // a stall of 2 s: at most 20 sub-steps, 1/6 s, are simulated
        anOurs.Clock += 2.0;
        aBareStep += 2.0;
      }
      if (aFrameIndex == aPauseFrame + 1)
      {
        // paused for 3 s: the step after the pause only starts the clock again
        anOurs.Clock += 3.0;
        aBareStep = 0.0;
      }
      anOurs.Clock += aFrame;
      const bool isStepped = anOurs.World->StepSimulation(quorvane::handle<AIS_InteractiveContext>());
      const int aNbSubSteps = aBareStep > 0.0 ? aBare.World->stepSimulation(btScalar(aBareStep), 20, btScalar(1.0 / 120.0)) : 0;
      EXPECT_EQ(isStepped, aNbSubSteps > 0);
      if (aFrameIndex == aPauseFrame)
        anOurs.World->SetPaused(true);

      for (size_t aBodyIndex = 0; aBodyIndex < aBare.Bodies.size(); ++aBodyIndex)
      {
        const btRigidBody& aJudge = *aBare.Bodies[aBodyIndex];
        const gp_Trsf anOur = anOurs.Bodies[aBodyIndex]->WorldLocation();
        gp_Trsf aTheir;
        VelkDynamicsMotionState::TrsfGpFromBt(aTheir, aJudge.getWorldTransform());
        ASSERT_TRUE(anOur.TranslationPart().IsEqual(aTheir.TranslationPart(), aTolerance))
          << "body " << aBodyIndex << " at " << anOur.TranslationPart().Z() << " against " << aTheir.TranslationPart().Z();
        for (int aRow = 1; aRow <= 3; ++aRow)
          for (int aCol = 1; aCol <= 3; ++aCol)
            ASSERT_NEAR(anOur.Value(aRow, aCol), aTheir.Value(aRow, aCol), 1e-5) << "body " << aBodyIndex;
        // sleeping follows the same thresholds
        ASSERT_EQ(anOurs.Bodies[aBodyIndex]->RigidBody()->getActivationState(), aJudge.getActivationState()) << "body " << aBodyIndex;
        aNbAsleep += aJudge.getActivationState() == ISLAND_SLEEPING ? 1 : 0;
      }
    }
    // the scene came to rest and fell asleep on the way
    EXPECT_GT(aNbAsleep, 0);
    // friction stopped the thrown box well short of where it would slide without it
    EXPECT_LT(aBare.Bodies[THE_THROWN]->getWorldTransform().getOrigin().x(), 6.0 * aScale);
  }
}
