#include "VelkViewer_TestTools.h"
#include "../presentation/PresentationTestTools.h"

#include <CafShapePrs.h>
#include <VelkDynamicsWorld.h>

#include <BulletDynamics/Character/btKinematicCharacterController.h>
#include <btBulletDynamicsCommon.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace
{
  //! A unit cube (0..1 on each axis) of a label moved by physics, mass 1, at theShift.
  quorvane::handle<CafShapeOwner> makeMovableCube(const gp_XYZ& theShift)
  {
    quorvane::handle<CafLabel> aLabel = new CafLabel();
    aLabel->DataSource = VelkPrsDataSource_Mesh;
    aLabel->Style.IsDynamic = true;
    aLabel->Style.HasCollision = true;
    aLabel->Style.Mass = 1.0f;
    gp_Trsf aTrsf;
    aTrsf.SetTranslation(gp_Vec(theShift));
    aLabel->Location = TopLoc_Location(aTrsf);
    quorvane::handle<CafShapeOwner> anOwner = new CafShapeOwner(aLabel, PresentationTestTools::makeFace(PresentationTestTools::makeClosedCube()), 6);
    anOwner->SetDynamic(true);
    return anOwner;
  }

  //! A viewer bound to a view and a context without pixels, driven frame by
  //! frame as the render thread drives it.
  class NavViewer : public VelkViewer
  {
  public:
    VelkViewer_TestTools::HeadlessView Scene;

    NavViewer()
    {
      myViewer = Scene.Viewer;
      myContext = Scene.Context;
      myView = Scene.View;
      // as a driver drawing into the system back buffer starts
      myToTopLayersImmediate = false;
      // a perspective camera at (0, 0, 2) looking along +X, Z up
      const quorvane::handle<Graphic3d_Camera>& aCamera = myView->Camera();
      aCamera->SetProjectionType(Graphic3d_Camera::Projection_Perspective);
      aCamera->SetEyeAndCenter(gp_Pnt(0.0, 0.0, 2.0), gp_Pnt(10.0, 0.0, 2.0));
      aCamera->SetUp(gp_Dir(0.0, 0.0, 1.0));
    }

    ~NavViewer() override
    {
      myContext.Nullify();
      myView.Nullify();
      myViewer.Nullify();
    }

    const quorvane::handle<VelkDynamicsWorld>& World() const { return myContext->DynamicsWorld(); }
    const quorvane::handle<Graphic3d_Camera>& Camera() const { return myView->Camera(); }
    AIS_ViewInputBuffer& GLBuffer() { return myGL; }

    //! theKey held for exactly theSeconds before the next frame.
    void Hold(Aspect_VKey theKey, double theSeconds, double thePressure = 1.0)
    {
      const double aTime = EventTime();
      KeyDown(theKey, aTime, thePressure);
      KeyUp(theKey, aTime + theSeconds);
    }

    //! Shows theOwners in presentations of their own and builds their bodies.
    void ShowMovable(std::initializer_list<quorvane::handle<CafShapeOwner>> theOwners)
    {
      Scene.Show(theOwners);
      myContext->SetEnableDynamics(true);
      myContext->PendingUpdatePerform();
    }

    //! A unit cube at (3, 0, 0) moved by physics, floating (no gravity) and selected.
    quorvane::handle<CafShapeOwner> SelectFloatingPart()
    {
      const quorvane::handle<CafShapeOwner> aPart = makeMovableCube(gp_XYZ(3.0, 0.0, 0.0));
      ShowMovable({aPart});
      World()->SetGravity(gp_Vec(0.0, 0.0, 0.0));
      myContext->AddOrRemoveSelected(aPart, false);
      return aPart;
    }

    static quorvane::handle<VelkDynamicsCollisionBody> BodyOf(const quorvane::handle<CafShapeOwner>& theOwner)
    {
      return quorvane::handle<CafShapePrs>::DownCast(theOwner->Selectable())->Body();
    }

    //! Frames of the render thread for about theSeconds of wall time.
    void RunFrames(double theSeconds)
    {
      const auto anEnd = std::chrono::steady_clock::now() + std::chrono::duration<double>(theSeconds);
      while (std::chrono::steady_clock::now() < anEnd)
      {
        viewerCameraActions();
        std::this_thread::sleep_for(std::chrono::milliseconds(8));
      }
    }
  };

  double distance(const gp_Pnt& theA, const gp_Pnt& theB)
  {
    return theA.Distance(theB);
  }
} // namespace

TEST(VelkViewer_Navigation, NoInputAndNoPhysicsMoveNothingAndAskNoFrame)
{
  NavViewer aViewer;
  aViewer.Scene.Show({VelkViewer_TestTools::MakeSquareOwner(gp_Pnt(5, 0, 0), 2.0)});
  for (const AIS_NavigationMode aMode : {AIS_NavigationMode_Orbit, AIS_NavigationMode_FirstPersonFlight, AIS_NavigationMode_FirstPersonWalk})
  {
    SCOPED_TRACE(int(aMode));
    aViewer.SetNavigationMode(aMode);
    const gp_Pnt anEye = aViewer.Camera()->Eye();
    const gp_Dir aDir = aViewer.Camera()->Direction();
    aViewer.SetAskNextFrame(false);
    aViewer.viewerCameraActions();
    EXPECT_TRUE(aViewer.Camera()->Eye().IsEqual(anEye, 0.0));
    EXPECT_TRUE(aViewer.Camera()->Direction().IsEqual(aDir, 0.0));
    EXPECT_FALSE(aViewer.ToAskNextFrame());
    EXPECT_FALSE(aViewer.IsPhysicsNavigationActive());
    EXPECT_FALSE(aViewer.viewerCameraActionsStepSimulation());
  }
}

TEST(VelkViewer_Navigation, KeysMoveAndTurnTheCameraOnce)
{
  struct Case
  {
    const char* Name;
    AIS_NavigationMode Mode;
    Aspect_VKey Key;
    double Seconds;
    double Pressure;
    gp_XYZ Move;       //!< eye motion per (second x pressure x speed)
    double Turn;       //!< turn of the direction about Z (radians) per (second x pressure)
  };
  // the scene is 10 long: 10 x 0.1 relative speed = 1 unit per second
  const Case THE_CASES[] = {
    {"forward", AIS_NavigationMode_Orbit, Aspect_VKey_NavForward, 0.5, 1.0, gp_XYZ(1, 0, 0), 0.0},
    {"backward at half pressure", AIS_NavigationMode_Orbit, Aspect_VKey_NavBackward, 0.5, 0.5, gp_XYZ(-1, 0, 0), 0.0},
    {"slide right", AIS_NavigationMode_Orbit, Aspect_VKey_NavSlideRight, 0.25, 1.0, gp_XYZ(0, -1, 0), 0.0},
    {"slide up", AIS_NavigationMode_Orbit, Aspect_VKey_NavSlideUp, 0.25, 1.0, gp_XYZ(0, 0, 1), 0.0},
    {"look left turns about the eye by half the yaw", AIS_NavigationMode_Orbit, Aspect_VKey_NavLookLeft, 0.4, 1.0, gp_XYZ(), 0.5},
    {"forward in flight", AIS_NavigationMode_FirstPersonFlight, Aspect_VKey_NavForward, 0.5, 1.0, gp_XYZ(1, 0, 0), 0.0},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    NavViewer aViewer;
    aViewer.SetLockOrbitZUp(true);
    aViewer.SetNavigationMode(aCase.Mode);
    aViewer.Scene.Show({VelkViewer_TestTools::MakeSquareOwner(gp_Pnt(5, 0, 0), 5.0)});
    const gp_Pnt anEye = aViewer.Camera()->Eye();
    aViewer.Hold(aCase.Key, aCase.Seconds, aCase.Pressure);
    aViewer.viewerCameraActions();
    const double aFactor = aCase.Seconds * aCase.Pressure;
    const gp_XYZ aMoved = aViewer.Camera()->Eye().XYZ() - anEye.XYZ();
    EXPECT_TRUE(aMoved.IsEqual(aCase.Move * aFactor, 1e-6)) << aMoved.X() << " " << aMoved.Y() << " " << aMoved.Z();
    const gp_Dir& aDir = aViewer.Camera()->Direction();
    EXPECT_NEAR(std::atan2(aDir.Y(), aDir.X()), aCase.Turn * aFactor, 1e-6);
    EXPECT_NEAR(aDir.Z(), 0.0, 1e-9);
    // held keys keep the frames coming
    EXPECT_TRUE(aViewer.ToAskNextFrame());
  }
}

TEST(VelkViewer_Navigation, OrthographicForwardZooms)
{
  NavViewer aViewer;
  aViewer.Scene.Show({VelkViewer_TestTools::MakeSquareOwner(gp_Pnt(5, 0, 0), 5.0)});
  aViewer.Camera()->SetProjectionType(Graphic3d_Camera::Projection_Orthographic);
  const gp_Pnt anEye = aViewer.Camera()->Eye();
  const double aScale = aViewer.Camera()->Scale();
  aViewer.Hold(Aspect_VKey_NavForward, 0.5);
  aViewer.viewerCameraActions();
  EXPECT_TRUE(aViewer.Camera()->Eye().IsEqual(anEye, 1e-9));
  EXPECT_LT(aViewer.Camera()->Scale(), aScale);
}

TEST(VelkViewer_Navigation, OneSelectedMovablePartIsPushedTwoMoveTheCamera)
{
  NavViewer aViewer;
  const quorvane::handle<CafShapeOwner> aPart = makeMovableCube(gp_XYZ(3.0, 0.0, 0.0));
  const quorvane::handle<CafShapeOwner> aPart2 = makeMovableCube(gp_XYZ(3.0, 4.0, 0.0));
  aViewer.ShowMovable({aPart, aPart2});
  aViewer.World()->SetGravity(gp_Vec(0.0, 0.0, 0.0));
  const quorvane::handle<VelkDynamicsCollisionBody> aBody = NavViewer::BodyOf(aPart);
  ASSERT_FALSE(aBody.IsNull());
  ASSERT_TRUE(aViewer.World()->Contains(aBody));

  // nothing selected: nothing to push
  EXPECT_TRUE(aViewer.getActiveMovableObject().IsNull());
  aViewer.Scene.Context->AddOrRemoveSelected(aPart, false);
  EXPECT_EQ(aViewer.getActiveMovableObject(), aPart);

  // the forward key pushes the part forward, the camera stays
  const gp_Pnt anEye = aViewer.Camera()->Eye();
  aViewer.Hold(Aspect_VKey_NavForward, 0.5);
  aViewer.viewerCameraActionsNavigationKeys();
  EXPECT_TRUE(aViewer.IsPhysicsNavigationActive());
  EXPECT_TRUE(aViewer.Camera()->Eye().IsEqual(anEye, 0.0));
  const btVector3 aForce = aBody->RigidBody()->getTotalForce();
  EXPECT_GT(aForce.x(), 0.0);
  EXPECT_NEAR(aForce.y(), 0.0, 1e-6 * aForce.x());
  // 100 x the length scale along the push, and a little lift
  EXPECT_NEAR(aForce.x(), 100.0, 1e-3);
  EXPECT_GT(aForce.z(), 0.0);

  // the side keys push it to the camera's right and left
  for (const auto& aSide : {std::make_pair(Aspect_VKey_NavSlideRight, -1.0), std::make_pair(Aspect_VKey_NavSlideLeft, 1.0)})
  {
    aBody->RigidBody()->clearForces();
    aViewer.Hold(aSide.first, 0.5);
    aViewer.viewerCameraActionsNavigationKeys();
    const btVector3 aSideForce = aBody->RigidBody()->getTotalForce();
    EXPECT_NEAR(aSideForce.y(), 100.0 * aSide.second, 1e-3);
    EXPECT_NEAR(aSideForce.x(), 0.0, 1e-3);
  }
  EXPECT_TRUE(aViewer.Camera()->Eye().IsEqual(anEye, 0.0));

  // jumping throws it up by 10 x the length scale
  aViewer.World()->SetLengthUnitScale(2.0);
  aViewer.World()->SetGravity(gp_Vec(0.0, 0.0, 0.0));
  aBody->RigidBody()->setLinearVelocity(btVector3(0, 0, 0));
  aViewer.Hold(Aspect_VKey_NavJump, 0.1);
  aViewer.viewerCameraActionsNavigationKeys();
  EXPECT_NEAR(aBody->RigidBody()->getLinearVelocity().z(), 20.0, 1e-4);
  EXPECT_TRUE(aViewer.Camera()->Eye().IsEqual(anEye, 0.0));

  // two selected parts: the camera moves and nothing is pushed
  aViewer.Scene.Context->AddOrRemoveSelected(aPart2, false);
  EXPECT_TRUE(aViewer.getActiveMovableObject().IsNull());
  aBody->RigidBody()->clearForces();
  aViewer.Hold(Aspect_VKey_NavForward, 0.5);
  aViewer.viewerCameraActionsNavigationKeys();
  EXPECT_FALSE(aViewer.IsPhysicsNavigationActive());
  EXPECT_GT(aViewer.Camera()->Eye().X(), anEye.X());
  EXPECT_EQ(aBody->RigidBody()->getTotalForce().length(), 0.0);

  // one selected again but dynamics off, or walking: no part to push
  aViewer.Scene.Context->AddOrRemoveSelected(aPart2, false);
  ASSERT_EQ(aViewer.getActiveMovableObject(), aPart);
  aViewer.SetNavigationMode(AIS_NavigationMode_FirstPersonWalk);
  EXPECT_TRUE(aViewer.getActiveMovableObject().IsNull());
  aViewer.SetNavigationMode(AIS_NavigationMode_Orbit);
  aViewer.Scene.Context->SetEnableDynamics(false);
  EXPECT_TRUE(aViewer.getActiveMovableObject().IsNull());
}

TEST(VelkViewer_Navigation, YawTurnsAConstrainedPartWithinItsLimits)
{
  NavViewer aViewer;
  const quorvane::handle<CafShapeOwner> aPart = makeMovableCube(gp_XYZ(3.0, 0.0, 0.0));
  aViewer.ShowMovable({aPart});
  aViewer.Scene.Context->AddOrRemoveSelected(aPart, false);
  const quorvane::handle<VelkDynamicsCollisionBody> aBody = NavViewer::BodyOf(aPart);
  quorvane::handle<VelkDynamicsConstraint> aConstraint = new VelkDynamicsConstraint();
  ASSERT_TRUE(aConstraint->CreateGeneric6Dof(aBody, gp_XYZ(1, 1, 1), gp_XYZ(-1, -1, -1), gp_XYZ(0, 0, -0.5), gp_XYZ(0, 0, 0.5)));
  ASSERT_TRUE(aViewer.World()->AddConstraint(aConstraint));

  const gp_Dir aDir = aViewer.Camera()->Direction();
  aViewer.Hold(Aspect_VKey_NavLookLeft, 0.2);
  aViewer.viewerCameraActionsNavigationKeys();
  gp_XYZ aLower, anUpper;
  ASSERT_TRUE(aConstraint->AngularLimits(aLower, anUpper));
  EXPECT_NEAR(aLower.Z(), -0.7, 1e-6);
  EXPECT_NEAR(anUpper.Z(), 0.3, 1e-6);
  EXPECT_TRUE(aViewer.Camera()->Direction().IsEqual(aDir, 1e-12));
  EXPECT_EQ(aBody->RigidBody()->getTotalTorque().length(), 0.0);

  // a free axis (lower above upper) is not shifted: the part is turned by torques
  aConstraint->SetAngularLimits(gp_XYZ(0, 0, 1), gp_XYZ(0, 0, -1));
  aViewer.Hold(Aspect_VKey_NavLookLeft, 0.2);
  aViewer.viewerCameraActionsNavigationKeys();
  ASSERT_TRUE(aConstraint->AngularLimits(aLower, anUpper));
  EXPECT_NEAR(aLower.Z(), 1.0, 1e-6);
  EXPECT_GT(aBody->RigidBody()->getTotalTorque().z(), 0.0);
  EXPECT_TRUE(aViewer.Camera()->Direction().IsEqual(aDir, 1e-12));
}

TEST(VelkViewer_Navigation, WalkingVelocityAndCrouching)
{
  for (const double aScale : {1.0, 1000.0})
  {
    SCOPED_TRACE(aScale);
    NavViewer aViewer;
    aViewer.World()->SetLengthUnitScale(aScale);
    const quorvane::handle<VelkDynamicsCharacter> aCharacter = aViewer.World()->Character();
    aViewer.Scene.Context->SetEnableDynamics(true);
    aViewer.SetNavigationMode(AIS_NavigationMode_FirstPersonWalk);
    aCharacter->SetEyePosition(aViewer.Camera()->Eye(), Bnd_Box());

    // the first frame puts the character into the context's world
    aViewer.viewerCameraActionsNavigationKeys();
    EXPECT_EQ(aCharacter->World(), aViewer.World().get());
    EXPECT_TRUE(aViewer.IsPhysicsNavigationActive());

    // full pressure: absolute walk speed x length scale x the run ratio 3
    aViewer.KeyDown(Aspect_VKey_NavForward, aViewer.EventTime() - 0.05);
    aViewer.viewerCameraActionsNavigationKeys();
    const btVector3 aVelocity = aCharacter->Controller()->getLinearVelocity();
    EXPECT_NEAR(aVelocity.x(), double(aViewer.WalkSpeedAbsolute()) * aScale * 3.0, 1e-3 * aScale);
    EXPECT_NEAR(aVelocity.y(), 0.0, 1e-6 * aScale);
    aViewer.KeyUp(Aspect_VKey_NavForward, aViewer.EventTime());
    aViewer.viewerCameraActionsNavigationKeys();

    // looking up and rolled, the walk stays horizontal and as fast
    aViewer.Camera()->SetDirection(gp_Dir(1.0, 0.0, 1.0));
    aViewer.Camera()->SetUp(gp_Dir(0.0, 1.0, 1.0));
    aViewer.KeyDown(Aspect_VKey_NavForward, aViewer.EventTime() - 0.05);
    aViewer.viewerCameraActionsNavigationKeys();
    const btVector3 aLookingUp = aCharacter->Controller()->getLinearVelocity();
    EXPECT_NEAR(aLookingUp.z(), 0.0, 1e-6 * aScale);
    EXPECT_NEAR(aLookingUp.length(), double(aViewer.WalkSpeedAbsolute()) * aScale * 3.0, 1e-3 * aScale);
    aViewer.KeyUp(Aspect_VKey_NavForward, aViewer.EventTime());

    // crouching halves the capsule
    EXPECT_NEAR(aCharacter->CurrentHalfHeight(), 0.875 * aScale, 1e-9 * aScale);
    aViewer.KeyDown(Aspect_VKey_NavCrouch, aViewer.EventTime() - 0.05);
    aViewer.viewerCameraActionsNavigationKeys();
    EXPECT_EQ(aCharacter->Crouching(), 1);
    EXPECT_NEAR(aCharacter->CurrentHalfHeight(), 0.4375 * aScale, 1e-9 * aScale);
    aViewer.KeyUp(Aspect_VKey_NavCrouch, aViewer.EventTime());
    aViewer.viewerCameraActionsNavigationKeys();
    EXPECT_EQ(aCharacter->Crouching(), 0);

    // pushing a part takes the character out of the simulation
    const quorvane::handle<CafShapeOwner> aPart = makeMovableCube(gp_XYZ(3.0 * aScale, 0.0, 0.0));
    aViewer.ShowMovable({aPart});
    aViewer.Scene.Context->AddOrRemoveSelected(aPart, false);
    aViewer.SetNavigationMode(AIS_NavigationMode_Orbit);
    aViewer.viewerCameraActionsNavigationKeys();
    EXPECT_EQ(aCharacter->World(), nullptr);
  }
}

TEST(VelkViewer_Navigation, WalkingStandsOnTheGround)
{
  NavViewer aViewer;
  const quorvane::handle<VelkDynamicsCharacter> aCharacter = aViewer.World()->Character();
  // the ground under a scene from z = 0 to 1: its floor at z = -0.1
  const quorvane::handle<GroundQuadPrs>& aGround = aViewer.Ground();
  aGround->BndBox.Update(-5.0, -5.0, 0.0, 5.0, 5.0, 1.0);
  aGround->ComputeDynamics(aViewer.Scene.Context, true);
  aViewer.Scene.Context->SetEnableDynamics(true);
  aViewer.SetNavigationMode(AIS_NavigationMode_FirstPersonWalk);
  aCharacter->SetEyePosition(aViewer.Camera()->Eye(), aGround->BndBox);

  const double aStand = -0.1 + aCharacter->CurrentHalfHeight();
  aViewer.KeyDown(Aspect_VKey_NavForward, aViewer.EventTime());
  double aLowest = 1.0e9, aHighest = -1.0e9;
  for (int aRound = 0; aRound < 6; ++aRound)
  {
    aViewer.RunFrames(0.25);
    if (aRound == 0)
      continue; // landing
    aLowest = std::min(aLowest, aCharacter->WorldPosition().Z());
    aHighest = std::max(aHighest, aCharacter->WorldPosition().Z());
  }
  aViewer.KeyUp(Aspect_VKey_NavForward, aViewer.EventTime());
  // it stood at the floor's height plus its half height all the way, walking forward
  EXPECT_NEAR(aLowest, aStand, 0.06);
  EXPECT_NEAR(aHighest, aStand, 0.06);
  EXPECT_GT(aCharacter->WorldPosition().X(), 1.0);
  EXPECT_NEAR(aCharacter->WorldPosition().Y(), 0.0, 1e-3);
  // the eye rides on it
  const gp_Pnt anEye = aCharacter->WorldPosition().Translated(gp_Vec(0.0, 0.0, aCharacter->EyeAboveCentre()));
  EXPECT_LT(distance(aViewer.Camera()->Eye(), anEye), 1e-4);
  EXPECT_TRUE(aViewer.ToAskNextFrame());
}

TEST(VelkViewer_Navigation, PlayingCameraPathSuspendsThePhysicsStep)
{
  NavViewer aViewer;
  const quorvane::handle<CafShapeOwner> aPart = makeMovableCube(gp_XYZ(3.0, 0.0, 0.0));
  aViewer.ShowMovable({aPart});
  const quorvane::handle<VelkDynamicsCollisionBody> aBody = NavViewer::BodyOf(aPart);
  const double aStartZ = aBody->WorldPosition().Z();

  quorvane::handle<VelkAnimation> aPath = new VelkAnimation();
  aPath->StartPlayback(aViewer.View(), 0.0, 1.0, false, false);
  ASSERT_FALSE(aPath->IsStopped());
  aViewer.SetCameraPath(aPath);
  for (int aFrame = 0; aFrame < 3; ++aFrame)
  {
    EXPECT_FALSE(aViewer.viewerCameraActionsStepSimulation());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(aBody->WorldPosition().Z(), aStartZ);

  // stopped: the clock starts again and the part falls
  aPath->Stop();
  aViewer.SetAskNextFrame(false);
  EXPECT_FALSE(aViewer.viewerCameraActionsStepSimulation());
  EXPECT_TRUE(aViewer.ToAskNextFrame());
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  EXPECT_TRUE(aViewer.viewerCameraActionsStepSimulation());
  EXPECT_LT(aBody->WorldPosition().Z(), aStartZ);
}

TEST(VelkViewer_Navigation, FollowedPartFadesAsTheEyeComesClose)
{
  struct Case
  {
    const char* Name;
    double Distance;      //!< from the eye to the part's centre, in bounding radii
    double Transparency;
  };
  const Case THE_CASES[] = {
    {"inside half the radius", 0.25, 1.0}, {"at half the radius", 0.5, 1.0}, {"at one radius", 1.0, 0.5},
    {"at 1.25 radii", 1.25, 0.25},         {"at 1.5 radii", 1.5, 0.0},       {"far", 4.0, 0.0},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    NavViewer aViewer;
    const quorvane::handle<CafShapeOwner> aPart = aViewer.SelectFloatingPart();
    aViewer.SetFollowMovedObject(true);
    const double aRadius = 0.5 * std::sqrt(3.0);
    aViewer.Camera()->SetDistance(aCase.Distance * aRadius);

    EXPECT_FALSE(aViewer.viewerCameraActionsStepSimulation());
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ASSERT_TRUE(aViewer.viewerCameraActionsStepSimulation());
    // the camera looks at the part's centre
    EXPECT_LT(distance(aViewer.Camera()->Center(), gp_Pnt(3.5, 0.5, 0.5)), 1e-4);
    const quorvane::handle<CafShapePrs> aPrs = quorvane::handle<CafShapePrs>::DownCast(aPart->Selectable());
    int aNbDrawers = 0;
    for (AIS_DataMapOfShapeDrawer::Iterator anIter(aPrs->CustomAspectsMap()); anIter.More(); anIter.Next(), ++aNbDrawers)
      EXPECT_NEAR(anIter.Value()->ShadingAspect()->Aspect()->FrontMaterial().Transparency(), aCase.Transparency, 1e-3);
    EXPECT_GT(aNbDrawers, 0);
  }
}

TEST(VelkViewer_Navigation, HighlightingMakesTheTopLayersImmediate)
{
  NavViewer aViewer;
  const quorvane::handle<CafShapeOwner> aSquare = VelkViewer_TestTools::MakeSquareOwner(gp_Pnt(0, 0, 0), 20.0);
  aViewer.Scene.Show({aSquare});
  // looking down at the square again
  aViewer.Camera()->SetProjectionType(Graphic3d_Camera::Projection_Orthographic);
  aViewer.Camera()->SetEyeAndCenter(gp_Pnt(0, 0, 100), gp_Pnt(0, 0, 0));
  aViewer.Camera()->SetUp(gp_Dir(0, 1, 0));
  aViewer.Camera()->SetScale(100.0);
  EXPECT_FALSE(aViewer.AreTopLayersImmediate());

  aViewer.UpdateMousePosition(Graphic3d_Vec2i(100, 50), Aspect_VKeyMouse_NONE, Aspect_VKeyFlags_NONE, false);
  aViewer.FlushViewEvents(aViewer.Scene.Context, aViewer.View(), false);
  aViewer.viewerMoveTo();
  EXPECT_EQ(aViewer.Scene.Context->DetectedOwner(), aSquare);
  EXPECT_TRUE(aViewer.AreTopLayersImmediate());
  for (const Graphic3d_ZLayerId aLayer : {Graphic3d_ZLayerId_Top, Graphic3d_ZLayerId_Topmost})
    EXPECT_TRUE(aViewer.Viewer()->ZLayerSettings(aLayer).IsImmediate());
  EXPECT_FALSE(aViewer.Viewer()->ZLayerSettings(Graphic3d_ZLayerId_Default).IsImmediate());

  // off the square: nothing detected
  aViewer.UpdateMousePosition(Graphic3d_Vec2i(5, 5), Aspect_VKeyMouse_NONE, Aspect_VKeyFlags_NONE, false);
  aViewer.FlushViewEvents(aViewer.Scene.Context, aViewer.View(), false);
  aViewer.viewerMoveTo();
  EXPECT_TRUE(aViewer.Scene.Context->DetectedOwner().IsNull());
}

TEST(VelkViewer_Navigation, WithTheYawLockThePartSteersAndTheCameraKeepsItsHeading)
{
  struct Case
  {
    const char* Name;
    Aspect_VKey Drive;
    double ForceAngle; //!< of the horizontal force, radians from +X
  };
  // the locked heading starts along the camera (+X) and turns by the yaw,
  // the other way round when moving backwards, as a vehicle steers
  const Case THE_CASES[] = {
    {"forward turning left", Aspect_VKey_NavForward, 0.2},
    {"backward turning left", Aspect_VKey_NavBackward, M_PI - 0.2},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    NavViewer aViewer;
    const quorvane::handle<CafShapeOwner> aPart = aViewer.SelectFloatingPart();
    aViewer.SetLockCameraYaw(true);
    const quorvane::handle<VelkDynamicsCollisionBody> aBody = NavViewer::BodyOf(aPart);

    const double aTime = aViewer.EventTime();
    aViewer.KeyDown(aCase.Drive, aTime);
    aViewer.KeyUp(aCase.Drive, aTime + 0.5);
    aViewer.KeyDown(Aspect_VKey_NavLookLeft, aTime);
    aViewer.KeyUp(Aspect_VKey_NavLookLeft, aTime + 0.2);
    const gp_Dir aDir = aViewer.Camera()->Direction();
    aViewer.viewerCameraActionsNavigationKeys();
    const btVector3 aForce = aBody->RigidBody()->getTotalForce();
    EXPECT_NEAR(std::atan2(aForce.y(), aForce.x()), aCase.ForceAngle, 1e-5);
    EXPECT_NEAR(std::hypot(aForce.x(), aForce.y()), 100.0, 1e-3);
    // the yaw went to the heading: the camera did not turn
    EXPECT_TRUE(aViewer.Camera()->Direction().IsEqual(aDir, 1e-12));
  }

  // following the part, the camera turns with it about Z and keeps its elevation
  NavViewer aViewer;
  const quorvane::handle<CafShapeOwner> aPart = aViewer.SelectFloatingPart();
  aViewer.SetLockCameraYaw(true);
  aViewer.SetFollowMovedObject(true);
  aViewer.SetObjectForwardDirection(gp_Dir(1.0, 0.0, 0.0));
  aViewer.Camera()->SetDirection(gp_Dir(1.0, 0.0, -1.0));
  const quorvane::handle<VelkDynamicsCollisionBody> aBody = NavViewer::BodyOf(aPart);
  aBody->RigidBody()->setAngularVelocity(btVector3(0.0, 0.0, 2.0));
  aBody->RigidBody()->setDamping(0.0, 0.0);
  EXPECT_FALSE(aViewer.viewerCameraActionsStepSimulation());
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_TRUE(aViewer.viewerCameraActionsStepSimulation());
  const btQuaternion aTurn = aBody->RigidBody()->getOrientation();
  const double aYaw = 2.0 * std::atan2(aTurn.z(), aTurn.w());
  ASSERT_GT(aYaw, 0.05);
  const gp_Dir& aDir = aViewer.Camera()->Direction();
  // the shown part runs ahead of the last fixed step by the time left over (below 1/120 s at 2 rad/s)
  EXPECT_NEAR(std::atan2(aDir.Y(), aDir.X()), aYaw, 2.0 / 120.0);
  EXPECT_NEAR(aDir.Z(), -std::sqrt(0.5), 1e-6);
  EXPECT_NEAR(aViewer.Camera()->OrthogonalizedUp().Z(), std::sqrt(0.5), 1e-6);
  EXPECT_LT(distance(aViewer.Camera()->Center(), aBody->WorldPosition()), 1e-6);
}
