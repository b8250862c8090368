#include <VelkDynamicsCollisionBoxShape.h>
#include <VelkDynamicsCollisionPlane.h>
#include <VelkDynamicsDebugDrawer.h>
#include <VelkDynamicsWorld.h>

#include "VelkDynamicsTestShapes.h"
#include "../ImportExport/ImportExportTestTools.h"

#include <MeshData_Data.h>

#include <AIS_InteractiveContext.hxx>
#include <BRep_Builder.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <TopoDS_Compound.hxx>
#include <Standard_ProgramError.hxx>
#include <V3d_Viewer.hxx>
#include <gp_Quaternion.hxx>
#include <btBulletDynamicsCommon.h>

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace VelkDynamicsTestShapes;

namespace
{
  //! Records what the body tells the moved object.
  class RecordingState : public VelkDynamicsMotionState
  {
  public:
    void setWorldTransform(const gp_Trsf& theTrsf) override
    {
      myLast = theTrsf;
      ++myNbCalls;
    }
    gp_Trsf myLast;
    int myNbCalls = 0;
  };

  //! A static slab whose top face is the plane z = 0.
  quorvane::handle<VelkDynamicsCollisionBody> makeGround()
  {
    quorvane::handle<VelkDynamicsCollisionShape> aShape =
      new VelkDynamicsCollisionBoxShape(makeBox(gp_Pnt(-10.0, -10.0, -1.0), gp_Pnt(10.0, 10.0, 0.0)));
    quorvane::handle<VelkDynamicsCollisionBody> aBody = new VelkDynamicsCollisionBody();
    aBody->SetShape(aShape, aShape->LocalTransformation());
    return aBody;
  }

  //! A unit cube of mass 1 centred at theCentre, moved through theState.
  quorvane::handle<VelkDynamicsCollisionBody> makeCube(const gp_XYZ& theCentre, const quorvane::handle<RecordingState>& theState)
  {
    quorvane::handle<VelkDynamicsCollisionShape> aShape =
      new VelkDynamicsCollisionBoxShape(makeBox(gp_Pnt(theCentre - gp_XYZ(0.5, 0.5, 0.5)), gp_Pnt(theCentre + gp_XYZ(0.5, 0.5, 0.5))));
    const gp_Trsf aPlacement = aShape->LocalTransformation();
    theState->InitProxy(aPlacement, gp_Trsf(), aPlacement.Inverted());
    quorvane::handle<VelkDynamicsCollisionBody> aBody = new VelkDynamicsCollisionBody();
    aBody->SetShape(aShape, theState, 1.0);
    return aBody;
  }

} // namespace

TEST(VelkDynamicsWorld, BodyFallsOntoStaticBoxAndRestsThere)
{
  quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
  quorvane::handle<RecordingState> aState = new RecordingState();
  const quorvane::handle<VelkDynamicsCollisionBody> aCube = makeCube(gp_XYZ(0.0, 0.0, 5.0), aState);
  aWorld->AddCollisionBody(makeGround());
  aWorld->AddCollisionBody(aCube);

  for (int aStep = 0; aStep < 180; ++aStep)
    aWorld->StepSimulation(1.0 / 60.0, 1, 1.0 / 60.0);

  // the cube's centre rests half its size above the ground, and it no longer moves
  EXPECT_NEAR(aCube->WorldLocation().TranslationPart().Z(), 0.5, 0.05);
  EXPECT_NEAR(aCube->WorldLocation().TranslationPart().X(), 0.0, 1e-3);
  EXPECT_LT(aCube->RigidBody()->getLinearVelocity().length(), 0.05);
  // the moved object went down by the fall: 5 - 0.5
  ASSERT_GT(aState->myNbCalls, 0);
  EXPECT_NEAR(aState->myLast.TranslationPart().Z(), -4.5, 0.05);
}

TEST(VelkDynamicsWorld, PausedWorldDoesNotMove)
{
  quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
  quorvane::handle<RecordingState> aState = new RecordingState();
  const quorvane::handle<VelkDynamicsCollisionBody> aCube = makeCube(gp_XYZ(0.0, 0.0, 5.0), aState);
  aWorld->AddCollisionBody(aCube);
  aWorld->SetPaused(true);
  EXPECT_EQ(aWorld->StepSimulation(1.0), 0);
  EXPECT_NEAR(aCube->WorldLocation().TranslationPart().Z(), 5.0, 1e-9);
  EXPECT_EQ(aState->myNbCalls, 0);
}

TEST(VelkDynamicsWorld, ConstraintLocksRotationAxes)
{
  quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
  aWorld->SetGravity(gp_Vec(0.0, 0.0, 0.0));
  quorvane::handle<RecordingState> aState = new RecordingState();
  const quorvane::handle<VelkDynamicsCollisionBody> aCube = makeCube(gp_XYZ(0.0, 0.0, 0.0), aState);
  aWorld->AddCollisionBody(aCube);

  // X and Y locked, Z free; linear movement free
  quorvane::handle<VelkDynamicsConstraint> aConstraint = new VelkDynamicsConstraint();
  ASSERT_TRUE(aConstraint->CreateGeneric6Dof(aCube, gp_XYZ(1, 1, 1), gp_XYZ(-1, -1, -1), gp_XYZ(0, 0, M_PI), gp_XYZ(0, 0, -M_PI)));
  ASSERT_TRUE(aWorld->AddConstraint(aConstraint));

  aCube->RigidBody()->applyTorqueImpulse(btVector3(1.0, 1.0, 1.0));
  aCube->RigidBody()->applyCentralImpulse(btVector3(1.0, 0.0, 0.0));
  for (int aStep = 0; aStep < 30; ++aStep)
    aWorld->StepSimulation(1.0 / 60.0, 1, 1.0 / 60.0);

  const gp_Trsf aTrsf = aCube->WorldLocation();
  // the body's Z axis stays put, while it turned about Z and slid along X
  const gp_XYZ aZ = gp_XYZ(0, 0, 1).Multiplied(aTrsf.VectorialPart());
  EXPECT_NEAR(aZ.Z(), 1.0, 1e-3);
  const gp_XYZ aX = gp_XYZ(1, 0, 0).Multiplied(aTrsf.VectorialPart());
  EXPECT_GT(std::abs(aX.Y()), 0.05);
  EXPECT_GT(aTrsf.TranslationPart().X(), 0.1);
}

TEST(VelkDynamicsWorld, ConstraintNeedsRigidBody)
{
  quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
  const quorvane::handle<VelkDynamicsCollisionBody> aCube = makeCube(gp_XYZ(0, 0, 0), new RecordingState());
  aWorld->AddCollisionBody(aCube);
  const struct
  {
    const char* Name;
    quorvane::handle<VelkDynamicsCollisionBody> Body;
    const char* Text;
  } THE_CASES[] = {
    {"null body", quorvane::handle<VelkDynamicsCollisionBody>(), "VelkDynamicsConstraint, Internal Error - NULL Rigid Body"},
    {"static body", makeGround(), "VelkDynamicsConstraint, Internal Error - no Rigid Body"},
    {"empty body", new VelkDynamicsCollisionBody(), "VelkDynamicsConstraint, Internal Error - no Rigid Body"},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    // a working constraint of the world is refused a bad body: it ends empty and out of the world
    quorvane::handle<VelkDynamicsConstraint> aConstraint = new VelkDynamicsConstraint();
    ASSERT_TRUE(aConstraint->CreateGeneric6Dof(aCube, gp_XYZ(), gp_XYZ(), gp_XYZ(), gp_XYZ()));
    ASSERT_EQ(aWorld->NbConstraints(), 1);
    try
    {
      aConstraint->CreateGeneric6Dof(aCase.Body, gp_XYZ(), gp_XYZ(), gp_XYZ(), gp_XYZ());
      ADD_FAILURE() << "no error raised";
    }
    catch (const Standard_ProgramError& theError)
    {
      EXPECT_STREQ(theError.GetMessageString(), aCase.Text);
    }
    EXPECT_EQ(aConstraint->Constraint(), nullptr);
    EXPECT_EQ(aConstraint->World(), nullptr);
    EXPECT_TRUE(aCube->Constraint().IsNull());
    EXPECT_EQ(aWorld->NbConstraints(), 0);
    EXPECT_EQ(aWorld->World()->getNumConstraints(), 0);
    EXPECT_FALSE(aWorld->AddConstraint(aConstraint));

    // limits of no joint: read as free, set refused
    gp_XYZ aLower, anUpper;
    EXPECT_FALSE(aConstraint->LinearLimits(aLower, anUpper));
    EXPECT_TRUE(aLower.IsEqual(gp_XYZ(1, 1, 1), 0.0) && anUpper.IsEqual(gp_XYZ(-1, -1, -1), 0.0));
    EXPECT_FALSE(aConstraint->AngularLimits(aLower, anUpper));
    EXPECT_TRUE(aLower.IsEqual(gp_XYZ(1, 1, 1), 0.0) && anUpper.IsEqual(gp_XYZ(-1, -1, -1), 0.0));
    try
    {
      aConstraint->SetLinearLimits(gp_XYZ(), gp_XYZ());
      ADD_FAILURE() << "no error raised";
    }
    catch (const Standard_ProgramError& theError)
    {
      EXPECT_STREQ(theError.GetMessageString(), "VelkDynamicsConstraint::SetLinearLimits(), invalid constraint type");
    }
    try
    {
      aConstraint->SetAngularLimits(gp_XYZ(), gp_XYZ());
      ADD_FAILURE() << "no error raised";
    }
    catch (const Standard_ProgramError& theError)
    {
      EXPECT_STREQ(theError.GetMessageString(), "VelkDynamicsConstraint::SetAngularLimits(), invalid constraint type");
    }
  }
  aWorld->RemoveCollisionBody(aCube);
}

TEST(VelkDynamicsWorld, ConstraintLimitsAndItsWorld)
{
  quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
  const quorvane::handle<VelkDynamicsCollisionBody> aCube = makeCube(gp_XYZ(0, 0, 0), new RecordingState());
  aWorld->AddCollisionBody(aCube);
  quorvane::handle<VelkDynamicsConstraint> aConstraint = new VelkDynamicsConstraint();
  // a body of a world takes its new constraint there
  ASSERT_TRUE(aConstraint->CreateGeneric6Dof(aCube, gp_XYZ(-1, -2, -3), gp_XYZ(1, 2, 3), gp_XYZ(0, 0, 4.0), gp_XYZ(0, 0, -4.0)));
  EXPECT_EQ(aConstraint->World(), aWorld.get());
  EXPECT_EQ(aWorld->NbConstraints(), 1);
  EXPECT_EQ(aWorld->World()->getNumConstraints(), 1);
  gp_XYZ aLower, anUpper;
  ASSERT_TRUE(aConstraint->LinearLimits(aLower, anUpper));
  EXPECT_TRUE(aLower.IsEqual(gp_XYZ(-1, -2, -3), 1e-6));
  EXPECT_TRUE(anUpper.IsEqual(gp_XYZ(1, 2, 3), 1e-6));
  // angles are kept within [-pi, pi]
  ASSERT_TRUE(aConstraint->AngularLimits(aLower, anUpper));
  EXPECT_NEAR(aLower.Z(), 4.0 - 2.0 * M_PI, 1e-6);
  EXPECT_NEAR(anUpper.Z(), 2.0 * M_PI - 4.0, 1e-6);

  // rebuilt on another body, it stays in its world, once
  const quorvane::handle<VelkDynamicsCollisionBody> aCube2 = makeCube(gp_XYZ(3, 0, 0), new RecordingState());
  aWorld->AddCollisionBody(aCube2);
  ASSERT_TRUE(aConstraint->CreateGeneric6Dof(aCube2, gp_XYZ(1, 1, 1), gp_XYZ(-1, -1, -1), gp_XYZ(), gp_XYZ()));
  EXPECT_EQ(aWorld->NbConstraints(), 1);
  EXPECT_EQ(aWorld->World()->getNumConstraints(), 1);
  EXPECT_EQ(&aConstraint->Constraint()->getRigidBodyB(), aCube2->RigidBody());
  EXPECT_TRUE(aCube->Constraint().IsNull());
  EXPECT_EQ(aCube2->Constraint(), aConstraint);
  aWorld->RemoveCollisionBody(aCube);
  aWorld->RemoveCollisionBody(aCube2);
  EXPECT_EQ(aWorld->NbConstraints(), 0);
}

TEST(VelkDynamicsWorld, AddingTwiceAddsOnce)
{
  quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
  const quorvane::handle<VelkDynamicsCollisionBody> aGround = makeGround();
  const quorvane::handle<VelkDynamicsCollisionBody> aCube = makeCube(gp_XYZ(0, 0, 3), new RecordingState());
  aWorld->AddCollisionBody(aGround);
  aWorld->AddCollisionBody(aGround);
  aWorld->AddCollisionBody(aCube);
  aWorld->AddCollisionBody(aCube);
  EXPECT_EQ(aWorld->NbBodies(), 2);
  EXPECT_EQ(aWorld->World()->getNumCollisionObjects(), 2);

  quorvane::handle<VelkDynamicsConstraint> aConstraint = new VelkDynamicsConstraint();
  ASSERT_TRUE(aConstraint->CreateGeneric6Dof(aCube, gp_XYZ(), gp_XYZ(), gp_XYZ(), gp_XYZ()));
  EXPECT_TRUE(aWorld->AddConstraint(aConstraint));
  EXPECT_TRUE(aWorld->AddConstraint(aConstraint));
  EXPECT_EQ(aWorld->NbConstraints(), 1);
  EXPECT_EQ(aWorld->World()->getNumConstraints(), 1);

  // removing a body takes its constraints along
  aWorld->RemoveCollisionBody(aCube);
  EXPECT_EQ(aWorld->NbBodies(), 1);
  EXPECT_EQ(aWorld->NbConstraints(), 0);
  EXPECT_EQ(aWorld->World()->getNumConstraints(), 0);
  EXPECT_EQ(aCube->World(), nullptr);
  aWorld->RemoveCollisionBody(aCube);
  EXPECT_EQ(aWorld->NbBodies(), 1);
}

TEST(VelkDynamicsWorld, RegistryKeepsOrderAndStaysDense)
{
  quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
  quorvane::handle<VelkDynamicsCollisionBody> aBodies[4];
  for (int anIndex = 0; anIndex < 4; ++anIndex)
  {
    aBodies[anIndex] = makeCube(gp_XYZ(3.0 * anIndex, 0, 0), new RecordingState());
    aWorld->AddCollisionBody(aBodies[anIndex]);
    EXPECT_EQ(aWorld->Body(anIndex + 1), aBodies[anIndex]);
  }
  // the last one takes the freed place
  aWorld->RemoveCollisionBody(aBodies[1]);
  ASSERT_EQ(aWorld->NbBodies(), 3);
  EXPECT_EQ(aWorld->Body(1), aBodies[0]);
  EXPECT_EQ(aWorld->Body(2), aBodies[3]);
  EXPECT_EQ(aWorld->Body(3), aBodies[2]);
  EXPECT_EQ(aWorld->NbRigidBodies(), 3);
  EXPECT_EQ(aWorld->World()->getNumCollisionObjects(), 3);

  // a body held only by the world goes when removed, out of the library world first
  quorvane::handle<VelkDynamicsCollisionBody> aHeldByWorld = makeCube(gp_XYZ(0, 5, 0), new RecordingState());
  aWorld->AddCollisionBody(aHeldByWorld);
  const quorvane::handle<VelkDynamicsCollisionBody>& aLast = aWorld->Body(4);
  aHeldByWorld.Nullify();
  aWorld->RemoveCollisionBody(aLast);
  EXPECT_EQ(aWorld->NbBodies(), 3);
  EXPECT_EQ(aWorld->World()->getNumCollisionObjects(), 3);

  // the world going away leaves every body outside it
  aWorld.Nullify();
  for (const quorvane::handle<VelkDynamicsCollisionBody>& aBody : aBodies)
    EXPECT_EQ(aBody->World(), nullptr);
}

TEST(VelkDynamicsWorld, BodyChangesShapeInsideWorld)
{
  quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
  const quorvane::handle<VelkDynamicsCollisionBody> aBody = makeGround();
  aWorld->AddCollisionBody(aBody);
  EXPECT_EQ(aWorld->World()->getNumCollisionObjects(), 1);

  // an emptied body stays a member but has nothing in the simulation
  aBody->SetShape(quorvane::handle<VelkDynamicsCollisionShape>(), gp_Trsf());
  EXPECT_TRUE(aBody->IsEmpty());
  EXPECT_TRUE(aBody->Shape().IsNull());
  EXPECT_TRUE(aWorld->Contains(aBody));
  EXPECT_EQ(aWorld->World()->getNumCollisionObjects(), 0);

  aBody->SetShape(new VelkDynamicsCollisionBoxShape(makeBox(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1))), gp_Trsf());
  EXPECT_EQ(aWorld->World()->getNumCollisionObjects(), 1);

  // a second world takes the body over
  quorvane::handle<VelkDynamicsWorld> aWorld2 = new VelkDynamicsWorld();
  aWorld2->AddCollisionBody(aBody);
  EXPECT_EQ(aBody->World(), aWorld2.get());
  EXPECT_FALSE(aWorld->Contains(aBody));
  EXPECT_EQ(aWorld->World()->getNumCollisionObjects(), 0);
  EXPECT_EQ(aWorld2->World()->getNumCollisionObjects(), 1);
}

TEST(VelkDynamicsCollisionPlane, PlaneThroughTheOriginPlacedByItsBody)
{
  // the plane's point is not used: a body placement of z = -0.2 puts it there
  quorvane::handle<VelkDynamicsCollisionPlane> aPlane = new VelkDynamicsCollisionPlane();
  ASSERT_TRUE(aPlane->InitPlane(gp_Pln(gp_Pnt(4.0, 5.0, 6.0), gp_Dir(0.0, 0.0, 1.0))));
  const btStaticPlaneShape* aShape = static_cast<const btStaticPlaneShape*>(aPlane->CollisionShape());
  EXPECT_NEAR(aShape->getPlaneConstant(), 0.0, 1e-12);
  EXPECT_NEAR(aShape->getPlaneNormal().z(), 1.0, 1e-6);

  gp_Trsf aPlacement;
  aPlacement.SetTranslation(gp_Vec(0.0, 0.0, -0.2));
  quorvane::handle<VelkDynamicsCollisionBody> aFloor = new VelkDynamicsCollisionBody();
  aFloor->SetShape(aPlane, aPlacement);
  quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
  aWorld->AddCollisionBody(aFloor);
  // far off the origin too: the plane is infinite
  const quorvane::handle<VelkDynamicsCollisionBody> aCube = makeCube(gp_XYZ(500.0, -300.0, 3.0), new RecordingState());
  aWorld->AddCollisionBody(aCube);
  for (int aStep = 0; aStep < 180; ++aStep)
    aWorld->StepSimulation(1.0 / 60.0, 1, 1.0 / 60.0);
  EXPECT_NEAR(aCube->WorldPosition().Z(), -0.2 + 0.5, 0.05);

  // a tilted normal is kept
  ASSERT_TRUE(aPlane->InitPlane(gp_Pln(gp_Pnt(), gp_Dir(1.0, 0.0, 1.0))));
  const btVector3 aTilted = static_cast<const btStaticPlaneShape*>(aPlane->CollisionShape())->getPlaneNormal();
  EXPECT_NEAR(aTilted.x(), std::sqrt(0.5), 1e-6);
  EXPECT_NEAR(aTilted.z(), std::sqrt(0.5), 1e-6);
}

TEST(VelkDynamicsWorld, LengthScaleScalesGravityAndRefusesBadValues)
{
  struct Case
  {
    const char* Name;
    double Scale;
    double Kept;
  };
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  const double anInf = std::numeric_limits<double>::infinity();
  const Case THE_CASES[] = {
    {"millimetres", 1000.0, 1000.0}, {"inches", 39.37, 39.37}, {"zero", 0.0, 2.0},
    {"negative", -1000.0, 2.0},      {"NaN", aNaN, 2.0},       {"infinite", anInf, 2.0},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
    aWorld->SetLengthUnitScale(2.0);
    IETest::MessageRecorder aScope;
    aWorld->SetLengthUnitScale(aCase.Scale);
    EXPECT_EQ(aWorld->LengthUnitScale(), aCase.Kept);
    // a refusal is told
    EXPECT_EQ(aScope.Texts().size(), aCase.Kept == aCase.Scale ? 0u : 1u);
    EXPECT_NEAR(aWorld->Gravity().Z(), -9.8 * aCase.Kept, 1e-3 * aCase.Kept);
    EXPECT_NEAR(aWorld->Gravity().X(), 0.0, 1e-12);
  }
}

TEST(VelkDynamicsWorld, StaticBodiesMeetNoOtherStaticBodyAndAreNotDrawn)
{
  quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
  const quorvane::handle<VelkDynamicsCollisionBody> aGround = makeGround(), aSecond = makeGround();
  aWorld->AddCollisionBody(aGround);
  aWorld->AddCollisionBody(aSecond);
  const btBroadphaseProxy* aProxy = aGround->CollisionObject()->getBroadphaseHandle();
  ASSERT_NE(aProxy, nullptr);
  EXPECT_EQ(aProxy->m_collisionFilterGroup, 2);
  EXPECT_EQ(aProxy->m_collisionFilterMask, -3);
  EXPECT_NE(aGround->CollisionObject()->getCollisionFlags() & btCollisionObject::CF_DISABLE_VISUALIZE_OBJECT, 0);
  // two overlapping slabs make no pair; a cube on them does
  aWorld->StepSimulation(1.0 / 60.0, 1, 1.0 / 60.0);
  EXPECT_EQ(aWorld->World()->getBroadphase()->getOverlappingPairCache()->getNumOverlappingPairs(), 0);
  aWorld->AddCollisionBody(makeCube(gp_XYZ(0.0, 0.0, 0.4), new RecordingState()));
  aWorld->StepSimulation(1.0 / 60.0, 1, 1.0 / 60.0);
  EXPECT_EQ(aWorld->World()->getBroadphase()->getOverlappingPairCache()->getNumOverlappingPairs(), 2);
}

TEST(VelkDynamicsWorld, DynamicShapeNeedsShapeAndMotionState)
{
  quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
  const quorvane::handle<VelkDynamicsCollisionBody> aGround = makeGround();
  aWorld->AddCollisionBody(aGround);
  const quorvane::handle<VelkDynamicsCollisionShape> aShape = aGround->Shape();
  const quorvane::handle<VelkDynamicsMotionState> aState = new RecordingState();
  const std::pair<quorvane::handle<VelkDynamicsCollisionShape>, quorvane::handle<VelkDynamicsMotionState>> THE_CASES[] = {
    {quorvane::handle<VelkDynamicsCollisionShape>(), aState},
    {aShape, quorvane::handle<VelkDynamicsMotionState>()},
  };
  for (const auto& aCase : THE_CASES)
  {
    try
    {
      aGround->SetShape(aCase.first, aCase.second, 1.0);
      ADD_FAILURE() << "no error raised";
    }
    catch (const Standard_ProgramError& theError)
    {
      EXPECT_STREQ(theError.GetMessageString(), "VelkDynamicsCollisionBody::SetShape(), NULL shape or motion state");
    }
    // nothing changed: still the static slab in the world
    EXPECT_EQ(aGround->Shape(), aShape);
    EXPECT_FALSE(aGround->IsRigidBody());
    EXPECT_EQ(aWorld->World()->getNumCollisionObjects(), 1);
  }
}

TEST(VelkDynamicsWorld, SceneBoundariesPutTheGroundUnderTheScene)
{
  quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
  const quorvane::handle<VelkDynamicsCollisionBody> aGround = aWorld->Ground();
  // empty, but already of the world
  ASSERT_FALSE(aGround.IsNull());
  EXPECT_TRUE(aGround->IsEmpty());
  EXPECT_EQ(aGround->World(), aWorld.get());
  aWorld->SetSceneBoundaries(Bnd_Box());
  EXPECT_TRUE(aGround->IsEmpty());
  EXPECT_EQ(aWorld->World()->getNumCollisionObjects(), 0);

  aWorld->SetSceneBoundaries(makeBox(gp_Pnt(-10.0, -20.0, 5.0), gp_Pnt(30.0, 40.0, 9.0)));
  EXPECT_EQ(aWorld->Ground(), aGround);
  EXPECT_TRUE(aGround->WorldLocation().TranslationPart().IsEqual(gp_XYZ(10.0, 10.0, 5.0), 1e-9));
  EXPECT_EQ(aGround->World(), aWorld.get());
  EXPECT_EQ(aWorld->NbBodies(), 0);
  EXPECT_EQ(aWorld->World()->getNumCollisionObjects(), 1);

  // a void box leaves the ground where it was; a new box moves it
  aWorld->SetSceneBoundaries(Bnd_Box());
  EXPECT_TRUE(aWorld->SceneBoundaries().IsVoid());
  EXPECT_TRUE(aGround->WorldLocation().TranslationPart().IsEqual(gp_XYZ(10.0, 10.0, 5.0), 1e-9));
  aWorld->SetSceneBoundaries(makeBox(gp_Pnt(-1.0, -1.0, -3.0), gp_Pnt(1.0, 1.0, 1.0)));
  EXPECT_EQ(aWorld->Ground(), aGround);
  EXPECT_EQ(aWorld->World()->getNumCollisionObjects(), 1);
  // an open box puts it under its finite part; one beyond single precision,
  // or open everywhere, leaves it where it was, with a warning
  Bnd_Box anOpen = makeBox(gp_Pnt(0.0, 0.0, 0.0), gp_Pnt(1.0, 1.0, 1.0));
  anOpen.OpenZmin();
  aWorld->SetSceneBoundaries(anOpen);
  EXPECT_TRUE(aGround->WorldLocation().TranslationPart().IsEqual(gp_XYZ(0.5, 0.5, 0.0), 1e-9));
  Bnd_Box aWhole;
  aWhole.SetWhole();
  const Bnd_Box aHuge = makeBox(gp_Pnt(0.0, 0.0, -1.0e100), gp_Pnt(1.0, 1.0, 1.0));
  for (const Bnd_Box& aBox : {aHuge, aWhole})
  {
    IETest::MessageRecorder aScope;
    aWorld->SetSceneBoundaries(aBox);
    EXPECT_TRUE(aGround->WorldLocation().TranslationPart().IsEqual(gp_XYZ(0.5, 0.5, 0.0), 1e-9));
    EXPECT_EQ(aScope.Texts().size(), 1u);
  }

  // infinite: a cube far off the box lands on it
  const quorvane::handle<VelkDynamicsCollisionBody> aCube = makeCube(gp_XYZ(400.0, 0.0, 0.0), new RecordingState());
  aWorld->AddCollisionBody(aCube);
  for (int aStep = 0; aStep < 180; ++aStep)
    aWorld->StepSimulation(1.0 / 60.0, 1, 1.0 / 60.0);
  EXPECT_NEAR(aCube->WorldPosition().Z(), 0.5, 0.05);

  // the ground leaves the simulation with its world
  aWorld.Nullify();
  EXPECT_EQ(aGround->World(), nullptr);
}

TEST(VelkDynamicsWorld, NbRigidBodiesCountsInTheSimulation)
{
  quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
  const quorvane::handle<VelkDynamicsCollisionBody> aCube = makeCube(gp_XYZ(0.0, 0.0, 5.0), new RecordingState());
  const quorvane::handle<VelkDynamicsCollisionBody> aCube2 = makeCube(gp_XYZ(3.0, 0.0, 5.0), new RecordingState());
  aWorld->AddCollisionBody(makeGround());
  aWorld->SetSceneBoundaries(makeBox(gp_Pnt(-1.0, -1.0, -3.0), gp_Pnt(1.0, 1.0, 1.0)));
  EXPECT_EQ(aWorld->NbRigidBodies(), 0);
  aWorld->AddCollisionBody(aCube);
  aWorld->AddCollisionBody(aCube);
  aWorld->AddCollisionBody(aCube2);
  EXPECT_EQ(aWorld->NbRigidBodies(), 2);
  // emptied in the world, then given a shape again
  aCube2->SetShape(quorvane::handle<VelkDynamicsCollisionShape>(), gp_Trsf());
  EXPECT_EQ(aWorld->NbRigidBodies(), 1);
  aCube2->SetShape(aCube->Shape(), new RecordingState(), 1.0);
  EXPECT_EQ(aWorld->NbRigidBodies(), 2);
  aWorld->RemoveCollisionBody(aCube);
  aWorld->RemoveCollisionBody(aCube);
  EXPECT_EQ(aWorld->NbRigidBodies(), 1);
}

TEST(VelkDynamicsWorld, ContextStepFollowsTheClockAndResumesAfterPause)
{
  quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
  double aNow = 50.0;
  aWorld->SetTimeSource([&aNow]() { return aNow; });
  quorvane::handle<RecordingState> aState = new RecordingState();
  const quorvane::handle<VelkDynamicsCollisionBody> aCube = makeCube(gp_XYZ(0.0, 0.0, 100.0), aState);
  aWorld->AddCollisionBody(aCube);
  const quorvane::handle<AIS_InteractiveContext> aNoContext;

  // the first step only starts the clock
  EXPECT_FALSE(aWorld->StepSimulation(aNoContext));
  EXPECT_EQ(aCube->WorldPosition().Z(), 100.0);
  // less than a sub-step: nothing simulated yet
  aNow += 0.005;
  EXPECT_FALSE(aWorld->StepSimulation(aNoContext));
  aNow += 0.1;
  EXPECT_TRUE(aWorld->StepSimulation(aNoContext));
  // twelve sub-steps of 1/120 s (0.105 s, the rest kept for later): the
  // velocity is exactly g times 0.1 s
  EXPECT_NEAR(-aCube->RigidBody()->getLinearVelocity().z(), 9.8 * 12.0 / 120.0, 1e-4);

  // time spent paused is not simulated: the step after a pause restarts the clock
  aWorld->SetPaused(true);
  aNow += 300.0;
  const double aBefore = aCube->WorldPosition().Z();
  EXPECT_FALSE(aWorld->StepSimulation(aNoContext));
  EXPECT_FALSE(aWorld->IsPaused());
  EXPECT_EQ(aCube->WorldPosition().Z(), aBefore);
  aNow += 0.05;
  EXPECT_TRUE(aWorld->StepSimulation(aNoContext));
  // with the rest of before: 0.055 s, six sub-steps more
  EXPECT_NEAR(-aCube->RigidBody()->getLinearVelocity().z(), 9.8 * 18.0 / 120.0, 1e-4);

  // a stall of 2 s advances 20 sub-steps (1/6 s), not 240
  aNow += 2.0;
  EXPECT_TRUE(aWorld->StepSimulation(aNoContext));
  EXPECT_NEAR(-aCube->RigidBody()->getLinearVelocity().z(), 9.8 * 38.0 / 120.0, 1e-4);
}

TEST(VelkDynamicsWorld, FreeFallTouchesTheGroundWhenTheClosedFormSays)
{
  struct Case
  {
    double Height; // metres from the box's bottom to the ground
    double Scale;  // model units per metre
  };
  const Case THE_CASES[] = {{1.0, 1.0}, {5.0, 1.0}, {20.0, 1.0}, {1.0, 1000.0}, {5.0, 1000.0}, {20.0, 1000.0}};
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE("h " + std::to_string(aCase.Height) + " scale " + std::to_string(aCase.Scale));
    const double aScale = aCase.Scale;
    quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
    double aNow = 0.0;
    aWorld->SetTimeSource([&aNow]() { return aNow; });
    aWorld->SetLengthUnitScale(aScale);
    // the ground at z = 0 under a scene box of a few metres
    aWorld->SetSceneBoundaries(makeBox(gp_Pnt(-5.0 * aScale, -5.0 * aScale, 0.0), gp_Pnt(5.0 * aScale, 5.0 * aScale, 5.0 * aScale)));
    // a box of 1 m with its bottom h above the ground
    const double aHalf = 0.5 * aScale;
    const gp_XYZ aCentre(0.0, 0.0, aCase.Height * aScale + aHalf);
    quorvane::handle<VelkDynamicsCollisionShape> aShape =
      new VelkDynamicsCollisionBoxShape(makeBox(gp_Pnt(aCentre - gp_XYZ(aHalf, aHalf, aHalf)), gp_Pnt(aCentre + gp_XYZ(aHalf, aHalf, aHalf))));
    quorvane::handle<RecordingState> aState = new RecordingState();
    aState->InitProxy(aShape->Location(), gp_Trsf(), aShape->Location().Inverted());
    quorvane::handle<VelkDynamicsCollisionBody> aBox = new VelkDynamicsCollisionBody();
    aBox->SetShape(aShape, aState, 1.0);
    aWorld->AddCollisionBody(aBox);

    const double aMargin = 0.04; // the library's collision margin
    const double anExpected = std::sqrt(2.0 * aCase.Height / 9.8);
    const quorvane::handle<AIS_InteractiveContext> aNoContext;
    aWorld->StepSimulation(aNoContext);
    double aTouch = -1.0;
    for (int aFrame = 1; aFrame <= 60 * 4; ++aFrame)
    {
      aNow = aFrame / 60.0;
      aWorld->StepSimulation(aNoContext);
      // the first frame whose speed falls behind free fall's has touched
      const double aSpeed = -aBox->RigidBody()->getLinearVelocity().z();
      if (aTouch < 0.0 && aSpeed < 0.9 * 9.8 * aScale * aNow)
        aTouch = aNow;
    }
    EXPECT_GE(aTouch, anExpected - 1e-9);
    EXPECT_LE(aTouch, anExpected + 1.0 / 60.0 + 1e-9);
    // at rest on the ground, within the margins
    EXPECT_NEAR(aBox->WorldPosition().Z() - aHalf, 0.0, 2.0 * aMargin);
    aWorld->RemoveCollisionBody(aBox);
  }
}

TEST(VelkDynamicsWorld, ForcesImpulsesAndTorquesMoveOnlyMovableBodies)
{
  quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
  aWorld->SetGravity(gp_Vec(0.0, 0.0, 0.0));
  quorvane::handle<RecordingState> aState = new RecordingState();
  const quorvane::handle<VelkDynamicsCollisionBody> aCube = makeCube(gp_XYZ(1.0, 2.0, 3.0), aState);
  const quorvane::handle<VelkDynamicsCollisionBody> aGround = makeGround();
  aWorld->AddCollisionBody(aCube);
  aWorld->AddCollisionBody(aGround);
  EXPECT_TRUE(aCube->WorldPosition().IsEqual(gp_Pnt(1.0, 2.0, 3.0), 1e-6));
  EXPECT_TRUE(aCube->WorldMotionLocation().TranslationPart().IsEqual(gp_XYZ(), 1e-12));

  // an impulse of 2 on a mass of 1: 2 units per second; a second of motion
  aCube->ApplyCentralImpulse(gp_XYZ(2.0, 0.0, 0.0));
  for (int aStep = 0; aStep < 60; ++aStep)
    aWorld->StepSimulation(1.0 / 60.0, 1, 1.0 / 60.0);
  EXPECT_NEAR(aCube->WorldPosition().X(), 3.0, 1e-3);
  // the motion is where the object went from where it started
  EXPECT_TRUE(aCube->WorldMotionLocation().TranslationPart().IsEqual(gp_XYZ(2.0, 0.0, 0.0), 1e-3));
  EXPECT_LT(std::abs(aCube->RigidBody()->getAngularVelocity().length()), 1e-9);

  // a force off the centre also turns it; a torque turns it about its axis
  aCube->ApplyForce(gp_XYZ(0.0, 6.0, 0.0), gp_Pnt(3.5, 2.0, 3.0));
  aWorld->StepSimulation(1.0 / 60.0, 1, 1.0 / 60.0);
  EXPECT_GT(aCube->RigidBody()->getLinearVelocity().y(), 0.0);
  EXPECT_GT(aCube->RigidBody()->getAngularVelocity().z(), 0.0);
  aCube->ApplyTorque(gp_XYZ(10.0, 0.0, 0.0));
  aWorld->StepSimulation(1.0 / 60.0, 1, 1.0 / 60.0);
  EXPECT_GT(aCube->RigidBody()->getAngularVelocity().x(), 0.0);

  // a static body and an empty one ignore them
  aGround->ApplyCentralImpulse(gp_XYZ(100.0, 0.0, 0.0));
  aGround->ApplyForce(gp_XYZ(100.0, 0.0, 0.0), gp_Pnt());
  aGround->ApplyTorque(gp_XYZ(100.0, 0.0, 0.0));
  aWorld->StepSimulation(1.0 / 60.0, 1, 1.0 / 60.0);
  EXPECT_TRUE(aGround->WorldPosition().IsEqual(gp_Pnt(0.0, 0.0, -0.5), 1e-9));
  EXPECT_TRUE(aGround->WorldMotionLocation().TranslationPart().IsEqual(gp_XYZ(), 1e-12));
  // nor do values that are not numbers
  const double aNaN = std::numeric_limits<double>::quiet_NaN();
  const btVector3 aVelocity = aCube->RigidBody()->getLinearVelocity();
  aCube->ApplyCentralImpulse(gp_XYZ(aNaN, 0.0, 0.0));
  aCube->ApplyForce(gp_XYZ(1.0, 0.0, 0.0), gp_Pnt(aNaN, 0.0, 0.0));
  aCube->ApplyTorque(gp_XYZ(0.0, std::numeric_limits<double>::infinity(), 0.0));
  EXPECT_EQ(aCube->RigidBody()->getLinearVelocity(), aVelocity);
  EXPECT_TRUE(aCube->RigidBody()->getTotalForce().fuzzyZero());
  EXPECT_TRUE(aCube->RigidBody()->getTotalTorque().fuzzyZero());
  quorvane::handle<VelkDynamicsCollisionBody> anEmpty = new VelkDynamicsCollisionBody();
  anEmpty->ApplyCentralImpulse(gp_XYZ(1.0, 0.0, 0.0));
  EXPECT_TRUE(anEmpty->WorldPosition().IsEqual(gp_Pnt(), 0.0));
}

TEST(VelkDynamicsWorld, BodyKnowsItsConstraintWhileTheConstraintIsInAWorld)
{
  quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
  const quorvane::handle<VelkDynamicsCollisionBody> aCube = makeCube(gp_XYZ(0, 0, 0), new RecordingState());
  quorvane::handle<VelkDynamicsConstraint> aConstraint = new VelkDynamicsConstraint();
  gp_XYZ aLower, anUpper;
  EXPECT_FALSE(aConstraint->AngularLimits(aLower, anUpper));

  ASSERT_TRUE(aConstraint->CreateGeneric6Dof(aCube, gp_XYZ(1, 1, 1), gp_XYZ(-1, -1, -1), gp_XYZ(0, 0, -0.5), gp_XYZ(0, 0, 0.5)));
  EXPECT_EQ(aCube->Constraint(), aConstraint);
  ASSERT_TRUE(aConstraint->AngularLimits(aLower, anUpper));
  EXPECT_NEAR(aLower.Z(), -0.5, 1e-6);
  EXPECT_NEAR(anUpper.Z(), 0.5, 1e-6);
  aConstraint->SetAngularLimits(gp_XYZ(0, 0, -0.8), gp_XYZ(0, 0, -0.2));
  ASSERT_TRUE(aConstraint->AngularLimits(aLower, anUpper));
  EXPECT_NEAR(aLower.Z(), -0.8, 1e-6);
  EXPECT_NEAR(anUpper.Z(), -0.2, 1e-6);

  // leaving the world with the body drops the body's reference; coming back restores it
  aWorld->AddCollisionBody(aCube);
  ASSERT_TRUE(aWorld->AddConstraint(aConstraint));
  aWorld->RemoveCollisionBody(aCube);
  EXPECT_TRUE(aCube->Constraint().IsNull());
  EXPECT_EQ(aConstraint->World(), nullptr);
  aWorld->AddCollisionBody(aCube);
  ASSERT_TRUE(aWorld->AddConstraint(aConstraint));
  EXPECT_EQ(aCube->Constraint(), aConstraint);
  aWorld->RemoveConstraint(aConstraint);
  EXPECT_TRUE(aCube->Constraint().IsNull());

  // a new physics object leaves the constraint behind: it cannot serve the new one
  ASSERT_TRUE(aWorld->AddConstraint(aConstraint));
  aCube->SetShape(aCube->Shape(), aCube->MotionState(), 1.0);
  EXPECT_TRUE(aCube->Constraint().IsNull());
  EXPECT_EQ(aWorld->NbConstraints(), 0);
  EXPECT_EQ(aWorld->World()->getNumConstraints(), 0);
  EXPECT_FALSE(aWorld->AddConstraint(aConstraint));
  for (int aStep = 0; aStep < 10; ++aStep)
    aWorld->StepSimulation(1.0 / 60.0, 1, 1.0 / 60.0);

  // a constraint moved to another body leaves the first one
  const quorvane::handle<VelkDynamicsCollisionBody> aCube2 = makeCube(gp_XYZ(3, 0, 0), new RecordingState());
  ASSERT_TRUE(aConstraint->CreateGeneric6Dof(aCube, gp_XYZ(), gp_XYZ(), gp_XYZ(), gp_XYZ()));
  ASSERT_TRUE(aConstraint->CreateGeneric6Dof(aCube2, gp_XYZ(), gp_XYZ(), gp_XYZ(), gp_XYZ()));
  EXPECT_TRUE(aCube->Constraint().IsNull());
  EXPECT_EQ(aCube2->Constraint(), aConstraint);

  // a world going away leaves no body holding its constraint
  aWorld->AddCollisionBody(aCube2);
  ASSERT_TRUE(aWorld->AddConstraint(aConstraint));
  aWorld.Nullify();
  EXPECT_TRUE(aCube2->Constraint().IsNull());
  EXPECT_EQ(aCube2->World(), nullptr);
}

TEST(VelkDynamicsWorld, DebugDrawerDrawsEachSimulatedStepAndLeavesNothingBehind)
{
  quorvane::handle<V3d_Viewer> aViewer = new V3d_Viewer(new Graphic3d_NullDriver());
  quorvane::handle<AIS_InteractiveContext> aCtx = new AIS_InteractiveContext(aViewer);
  quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
  EXPECT_FALSE(aWorld->IsDebugDrawerEnabled());
  EXPECT_EQ(aWorld->DebugDrawer(), nullptr);

  struct Step
  {
    const char* Name;
    bool ToEnable;
    bool ToRedraw;
  };
  const Step THE_STEPS[] = {
    {"off while off", false, false},
    {"on", true, true},
    {"on again", true, false},
    {"off before anything was drawn", false, false},
  };
  for (const Step& aStep : THE_STEPS)
  {
    SCOPED_TRACE(aStep.Name);
    EXPECT_EQ(aWorld->SetEnableDebugDrawer(aStep.ToEnable, aCtx.get()), aStep.ToRedraw);
    EXPECT_EQ(aWorld->IsDebugDrawerEnabled(), aStep.ToEnable);
  }

  // one falling cube: its frame gives the box's twelve edges, shown on top
  ASSERT_TRUE(aWorld->SetEnableDebugDrawer(true, aCtx.get()));
  aWorld->AddCollisionBody(makeCube(gp_XYZ(0.0, 0.0, 3.0), new RecordingState()));
  double aNow = 0.0;
  aWorld->SetTimeSource([&aNow]() { return aNow; });
  EXPECT_FALSE(aWorld->StepSimulation(aCtx));
  aNow += 0.04;
  ASSERT_TRUE(aWorld->StepSimulation(aCtx));
  const VelkDynamicsDebugDrawer* aDrawer = aWorld->DebugDrawer();
  ASSERT_NE(aDrawer, nullptr);
  ASSERT_FALSE(aDrawer->Presentation().IsNull());
  EXPECT_EQ(aDrawer->Presentation()->Lines()->Nodes().size(), 24u);
  EXPECT_TRUE(aCtx->IsDisplayed(aDrawer->Presentation()));
  EXPECT_TRUE(aDrawer->Presentation()->IsInfinite());
  EXPECT_EQ(aDrawer->Presentation()->ZLayer(), Graphic3d_ZLayerId_Topmost);

  // switching off removes all and asks for a redraw
  EXPECT_TRUE(aWorld->SetEnableDebugDrawer(false, aCtx.get()));
  AIS_ListOfInteractive aShown;
  aCtx->DisplayedObjects(aShown);
  EXPECT_EQ(aShown.Extent(), 0);
}

TEST(VelkDynamicsMotionState, ConversionsKeepScaleAndRefuseSpoiltPlacements)
{
  gp_Trsf aTrsf;
  aTrsf.SetRotation(gp_Ax1(gp_Pnt(), gp_Dir(1.0, 1.0, 0.0)), 0.7);
  aTrsf.SetScaleFactor(2.0);
  aTrsf.SetTranslationPart(gp_Vec(1.0, -2.0, 3.0));
  btTransform aBt;
  VelkDynamicsMotionState::TrsfBtFromGp(aBt, aTrsf);
  gp_Trsf aBack;
  VelkDynamicsMotionState::TrsfGpFromBt(aBack, aBt);
  // the scale travels in the basis and comes back
  EXPECT_NEAR(aBack.ScaleFactor(), 2.0, 1e-6);
  for (int aRow = 1; aRow <= 3; ++aRow)
    for (int aCol = 1; aCol <= 4; ++aCol)
      EXPECT_NEAR(aBack.Value(aRow, aCol), aTrsf.Value(aRow, aCol), 1e-6);
  // the identity form gives the library's identity
  VelkDynamicsMotionState::TrsfBtFromGp(aBt, gp_Trsf());
  EXPECT_TRUE(aBt.getBasis() == btMatrix3x3::getIdentity() && aBt.getOrigin().isZero());

  // a placement that is not one leaves the kernel's as it was
  const btScalar aNaN = std::numeric_limits<btScalar>::quiet_NaN();
  const btTransform THE_SPOILT[] = {btTransform(btMatrix3x3::getIdentity(), btVector3(aNaN, 0.0f, 0.0f)),
                                    btTransform(btMatrix3x3(0, 0, 0, 0, 0, 0, 0, 0, 0), btVector3(1.0f, 0.0f, 0.0f)),
                                    btTransform(btMatrix3x3(aNaN, 0, 0, 0, 1, 0, 0, 0, 1), btVector3(0.0f, 0.0f, 0.0f))};
  for (const btTransform& aSpoilt : THE_SPOILT)
  {
    gp_Trsf aKept = aTrsf;
    VelkDynamicsMotionState::TrsfGpFromBt(aKept, aSpoilt);
    EXPECT_EQ(aKept.TranslationPart().X(), aTrsf.TranslationPart().X());
    EXPECT_EQ(aKept.ScaleFactor(), aTrsf.ScaleFactor());
  }
}

TEST(VelkDynamicsMotionState, StatesWithoutAReportingProxy)
{
  quorvane::handle<VelkDynamicsWorld> aWorld = new VelkDynamicsWorld();
  aWorld->SetGravity(gp_Vec(0.0, 0.0, 0.0));
  quorvane::handle<VelkDynamicsCollisionShape> aShape =
    new VelkDynamicsCollisionBoxShape(makeBox(gp_Pnt(-0.5, -0.5, -0.5), gp_Pnt(0.5, 0.5, 0.5)));

  // no proxy: the body starts at the identity and takes no push
  quorvane::handle<RecordingState> aBare = new RecordingState();
  EXPECT_EQ(aBare->MotionState(), nullptr);
  quorvane::handle<VelkDynamicsCollisionBody> aBody = new VelkDynamicsCollisionBody();
  aBody->SetShape(aShape, aBare, 1.0);
  aWorld->AddCollisionBody(aBody);
  EXPECT_TRUE(aBody->WorldLocation().TranslationPart().IsEqual(gp_XYZ(), 0.0));
  EXPECT_NEAR(aBody->WorldLocation().GetRotation().W(), 1.0, 1e-12);
  aBody->ApplyCentralImpulse(gp_XYZ(1.0, 0.0, 0.0));
  aBody->ApplyTorqueImpulse(gp_XYZ(0.0, 0.0, 1.0));
  EXPECT_TRUE(aBody->RigidBody()->getLinearVelocity().isZero());
  EXPECT_TRUE(aBody->RigidBody()->getAngularVelocity().isZero());

  // a plain library state: placed by it, moved, but telling nothing
  quorvane::handle<RecordingState> aPlain = new RecordingState();
  aPlain->InitDefault(btTransform(btQuaternion::getIdentity(), btVector3(0.0f, 0.0f, 4.0f)), btTransform::getIdentity());
  quorvane::handle<VelkDynamicsCollisionBody> aPlainBody = new VelkDynamicsCollisionBody();
  aPlainBody->SetShape(aShape, aPlain, 2.0);
  aWorld->AddCollisionBody(aPlainBody);
  EXPECT_NEAR(aPlainBody->WorldPosition().Z(), 4.0, 1e-6);
  // mass 2: an impulse of 10 gives 5 m/s, a torque impulse turns it
  aPlainBody->ApplyCentralImpulse(gp_XYZ(0.0, 0.0, 10.0));
  EXPECT_NEAR(aPlainBody->RigidBody()->getLinearVelocity().z(), 5.0, 1e-6);
  aPlainBody->ApplyTorqueImpulse(gp_XYZ(0.0, 0.0, 1.0));
  EXPECT_GT(aPlainBody->RigidBody()->getAngularVelocity().z(), 0.0f);
  const int aNbSubSteps = aWorld->StepSimulation(0.5, 60, 1.0 / 120.0);
  EXPECT_GE(aNbSubSteps, 59);
  EXPECT_NEAR(aPlainBody->WorldPosition().Z(), 4.0 + 5.0 * aNbSubSteps / 120.0, 1e-3);
  EXPECT_EQ(aPlain->myNbCalls, 0);
  EXPECT_EQ(aPlain->ObjectTransformation().Form(), gp_Identity);

  // a body placed by hand
  gp_Trsf aPlace;
  aPlace.SetTranslation(gp_Vec(1.0, 2.0, 3.0));
  aPlainBody->SetWorldLocation(aPlace);
  EXPECT_TRUE(aPlainBody->WorldLocation().TranslationPart().IsEqual(gp_XYZ(1.0, 2.0, 3.0), 1e-6));
  aPlain->releaseMotionState();
  EXPECT_EQ(aPlain->MotionState(), nullptr);
  aWorld->RemoveCollisionBody(aPlainBody);
  aWorld->RemoveCollisionBody(aBody);
}
