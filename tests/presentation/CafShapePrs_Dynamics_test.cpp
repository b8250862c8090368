#include "PresentationTestTools.h"

#include <CafShapePrs.h>
#include <VelkContext.h>
#include <VelkDynamicsCollisionBRepShape.h>
#include <VelkDynamicsCollisionBoxShape.h>
#include <VelkDynamicsCollisionCompoundShape.h>
#include <VelkDynamicsWorld.h>

#include <Graphic3d_NullDriver.hxx>
#include <btBulletDynamicsCommon.h>

#include <gtest/gtest.h>

using namespace PresentationTestTools;

namespace
{
  //! A unit cube at theShift; owners place their shape at the node's location.
  quorvane::handle<CafShapeOwner> makeOwner(const gp_XYZ& theShift, bool theIsDynamic = false, bool theHasCollision = true)
  {
    quorvane::handle<CafLabel> aLabel = new CafLabel();
    aLabel->DataSource = VelkPrsDataSource_Mesh;
    aLabel->Style.IsDynamic = theIsDynamic;
    aLabel->Style.HasCollision = theHasCollision;
    aLabel->Style.Mass = 1.0f;
    gp_Trsf aTrsf;
    aTrsf.SetTranslation(gp_Vec(theShift));
    aLabel->Location = TopLoc_Location(aTrsf);
    return new CafShapeOwner(aLabel, makeFace(makeClosedCube()), 6);
  }

  struct PhysicsScene
  {
    quorvane::handle<V3d_Viewer> Viewer = new V3d_Viewer(new Graphic3d_NullDriver());
    quorvane::handle<VelkContext> Ctx = new VelkContext(Viewer);

    quorvane::handle<VelkDefaultStyle> Style() const { return quorvane::handle<VelkDefaultStyle>::DownCast(Ctx->DefaultDrawer()); }

    //! A presentation of theOwners linked to the context's default style.
    quorvane::handle<CafShapePrs> makePrs(std::initializer_list<quorvane::handle<CafShapeOwner>> theOwners) const
    {
      quorvane::handle<CafShapePrs> aPrs = new CafShapePrs(CafShapeStyle(), VelkPrsDataSource_Mesh, 1);
      aPrs->Attributes()->SetLink(Ctx->DefaultDrawer());
      for (const quorvane::handle<CafShapeOwner>& anOwner : theOwners)
        aPrs->AddEntity(anOwner);
      return aPrs;
    }

    int nbChildren(const quorvane::handle<CafShapePrs>& thePrs) const
    {
      const quorvane::handle<VelkDynamicsCollisionCompoundShape> aCompound =
        quorvane::handle<VelkDynamicsCollisionCompoundShape>::DownCast(thePrs->Body()->Shape());
      return aCompound.IsNull() ? -1 : static_cast<const btCompoundShape*>(aCompound->CollisionShape())->getNumChildShapes();
    }
  };
} // namespace

TEST(CafShapeOwner, CollisionShapeKinds)
{
  struct Case
  {
    const char* Name;
    int Kind;
    bool IsBox;
    bool IsBRep;
    gp_XYZ Placement; // translation part of the shape's placement in its body
  };
  const Case THE_CASES[] = {
    {"AABB", 0, true, false, gp_XYZ(10.5, 0.5, 0.5)},
    {"OBB", 1, true, false, gp_XYZ(10.5, 0.5, 0.5)},
    {"convex hull centred on its box", 2, false, true, gp_XYZ(10.5, 0.5, 0.5)},
    {"triangle mesh", 3, false, true, gp_XYZ(0, 0, 0)},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<CafShapeOwner> anOwner = makeOwner(gp_XYZ(10, 0, 0));
    anOwner->UpdateCollisionShape(aCase.Kind, false);
    const quorvane::handle<VelkDynamicsCollisionShape>& aShape = anOwner->CollisionShape();
    ASSERT_FALSE(aShape.IsNull());
    ASSERT_FALSE(aShape->IsNull());
    EXPECT_EQ(aCase.IsBox, !quorvane::handle<VelkDynamicsCollisionBoxShape>::DownCast(aShape).IsNull());
    EXPECT_EQ(aCase.IsBRep, !quorvane::handle<VelkDynamicsCollisionBRepShape>::DownCast(aShape).IsNull());
    EXPECT_TRUE(aShape->LocalTransformation().TranslationPart().IsEqual(aCase.Placement, 1e-5));
    // placed in its body, the shape covers the cube where it is
    btVector3 aMin, aMax;
    aShape->CollisionShape()->getAabb(btTransform::getIdentity(), aMin, aMax);
    const gp_XYZ aLocalMin(aMin.x(), aMin.y(), aMin.z());
    const gp_XYZ aWorldMin = aLocalMin + aShape->LocalTransformation().TranslationPart();
    EXPECT_NEAR(aWorldMin.X(), 10.0, 0.15);

    // kept unless forced
    const quorvane::handle<VelkDynamicsCollisionShape> aKept = aShape;
    anOwner->UpdateCollisionShape(3 - aCase.Kind, false);
    EXPECT_EQ(anOwner->CollisionShape(), aKept);
    anOwner->UpdateCollisionShape(99, true);
    EXPECT_TRUE(anOwner->CollisionShape().IsNull());
  }
}

TEST(CafShapePrs, OwnerWithoutCollisionGetsEmptyBodyOutsideTheWorld)
{
  PhysicsScene aScene;
  const quorvane::handle<CafShapePrs> aPrs = aScene.makePrs({makeOwner(gp_XYZ(), false, false)});
  aPrs->ComputeDynamics(aScene.Ctx, false);
  ASSERT_FALSE(aPrs->Body().IsNull());
  EXPECT_TRUE(aPrs->Body()->IsEmpty());
  EXPECT_EQ(aScene.Ctx->DynamicsWorld()->NbBodies(), 0);
  EXPECT_TRUE(aPrs->Owners().First()->CollisionShape().IsNull());
}

TEST(CafShapePrs, SecondComputeWithoutResetOnlyReAdds)
{
  PhysicsScene aScene;
  const quorvane::handle<CafShapeOwner> anOwner = makeOwner(gp_XYZ());
  const quorvane::handle<CafShapePrs> aPrs = aScene.makePrs({anOwner});
  aPrs->ComputeDynamics(aScene.Ctx, false);
  ASSERT_TRUE(aScene.Ctx->DynamicsWorld()->Contains(aPrs->Body()));
  const quorvane::handle<VelkDynamicsCollisionShape> aShape = aPrs->Body()->Shape();
  const btCollisionObject* anObject = aPrs->Body()->CollisionObject();
  // the static default is the triangle mesh
  EXPECT_FALSE(quorvane::handle<VelkDynamicsCollisionBRepShape>::DownCast(aShape).IsNull());

  aPrs->ClearDynamics(aScene.Ctx, false);
  EXPECT_FALSE(aScene.Ctx->DynamicsWorld()->Contains(aPrs->Body()));
  EXPECT_EQ(aPrs->Body()->Shape(), aShape);
  aPrs->ComputeDynamics(aScene.Ctx, false);
  EXPECT_TRUE(aScene.Ctx->DynamicsWorld()->Contains(aPrs->Body()));
  EXPECT_EQ(aPrs->Body()->Shape(), aShape);
  EXPECT_EQ(aPrs->Body()->CollisionObject(), anObject);

  // reset builds the body again, the owner keeps its collision shape; the
  // new object may reuse the freed address, so the old one is told by a mark
  const int THE_MARK = 4711;
  const_cast<btCollisionObject*>(anObject)->setUserIndex3(THE_MARK);
  aPrs->ComputeDynamics(aScene.Ctx, true);
  ASSERT_NE(aPrs->Body()->CollisionObject(), nullptr);
  EXPECT_NE(aPrs->Body()->CollisionObject()->getUserIndex3(), THE_MARK);
  EXPECT_EQ(aPrs->Body()->Shape(), anOwner->CollisionShape());
  EXPECT_EQ(aScene.Ctx->DynamicsWorld()->NbBodies(), 1);

  // clearing with reset empties the body
  aPrs->ClearDynamics(aScene.Ctx, true);
  EXPECT_TRUE(aPrs->Body()->IsEmpty());
  EXPECT_FALSE(anOwner->CollisionShape().IsNull());
}

TEST(CafShapePrs, AngularLimitsOfDynamicBodies)
{
  struct Case
  {
    const char* Name;
    int Yaw, Pitch, Roll;
    bool HasConstraint;
    bool IsFree[3];       // X, Y, Z
    double Limit[3];      // upper limit in degrees of limited axes
  };
  const Case THE_CASES[] = {
    {"yaw free, pitch and roll 15", -1, 15, 15, true, {false, false, true}, {15, 15, 0}},
    {"yaw locked", 0, -1, 30, true, {true, false, false}, {0, 30, 0}},
    {"all free", -1, -1, -1, false, {true, true, true}, {0, 0, 0}},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    PhysicsScene aScene;
    aScene.Style()->SetAngularConstraints(aCase.Yaw, aCase.Pitch, aCase.Roll);
    const quorvane::handle<CafShapePrs> aPrs = aScene.makePrs({makeOwner(gp_XYZ(), true)});
    aPrs->ComputeDynamics(aScene.Ctx, false);
    ASSERT_TRUE(aPrs->Body()->IsRigidBody());
    // the dynamic default is the convex hull
    EXPECT_FALSE(quorvane::handle<VelkDynamicsCollisionBRepShapeConvex>::DownCast(aPrs->Body()->Shape()).IsNull());
    EXPECT_DOUBLE_EQ(aPrs->Body()->Mass(), 1.0);
    btDiscreteDynamicsWorld* aWorld = aScene.Ctx->DynamicsWorld()->World();
    ASSERT_EQ(aWorld->getNumConstraints(), aCase.HasConstraint ? 1 : 0);
    if (!aCase.HasConstraint)
      continue;
    btGeneric6DofConstraint* aConstraint = static_cast<btGeneric6DofConstraint*>(aWorld->getConstraint(0));
    for (int anAxis = 0; anAxis < 3; ++anAxis)
    {
      const btRotationalLimitMotor* aMotor = aConstraint->getRotationalLimitMotor(anAxis);
      if (aCase.IsFree[anAxis])
      {
        EXPECT_GT(aMotor->m_loLimit, aMotor->m_hiLimit) << anAxis;
        continue;
      }
      EXPECT_NEAR(aMotor->m_hiLimit, aCase.Limit[anAxis] * M_PI / 180.0, 1e-6) << anAxis;
      EXPECT_NEAR(aMotor->m_loLimit, -aCase.Limit[anAxis] * M_PI / 180.0, 1e-6) << anAxis;
    }
    // linear movement stays free
    btVector3 aLower, anUpper;
    aConstraint->getLinearLowerLimit(aLower);
    aConstraint->getLinearUpperLimit(anUpper);
    EXPECT_GT(aLower.x(), anUpper.x());
  }
}

TEST(CafShapePrs, GroupCompoundSkipsHiddenAndShapelessOwners)
{
  PhysicsScene aScene;
  aScene.Style()->SetStaticCollShape(VelkDefaultStyle::CollShape_OBB);
  BRep_Builder aBuilder;
  TopoDS_Face aBare; // no triangulation: no oriented box
  aBuilder.MakeFace(aBare);
  const quorvane::handle<CafShapeOwner> aVisible = makeOwner(gp_XYZ());
  const quorvane::handle<CafShapeOwner> aHidden = makeOwner(gp_XYZ(3, 0, 0));
  const quorvane::handle<CafShapeOwner> aShapeless = new CafShapeOwner(new CafLabel(), aBare, 6);
  const quorvane::handle<CafShapeOwner> aThird = makeOwner(gp_XYZ(6, 0, 0));
  aHidden->Label()->Style.SetVisibility(false);
  const quorvane::handle<CafShapePrs> aPrs = aScene.makePrs({aVisible, aHidden, aShapeless, aThird});

  aPrs->ComputeDynamics(aScene.Ctx, false);
  ASSERT_FALSE(aPrs->Body()->IsRigidBody());
  EXPECT_EQ(aScene.nbChildren(aPrs), 2);
  EXPECT_FALSE(aHidden->CollisionShape().IsNull()) << "a hidden owner keeps its shape";
  EXPECT_TRUE(aShapeless->CollisionShape().IsNull());
  EXPECT_TRUE(aScene.Ctx->DynamicsWorld()->Contains(aPrs->Body()));

  // after removing an owner the next compute rebuilds from the rest
  ASSERT_TRUE(aPrs->RemoveEntity(aThird));
  EXPECT_TRUE(aPrs->Body()->IsEmpty());
  aPrs->ComputeDynamics(aScene.Ctx, false);
  EXPECT_EQ(aScene.nbChildren(aPrs), 1);

  // nothing left to collide: the body stays empty
  aVisible->Label()->Style.SetVisibility(false);
  aPrs->ComputeDynamics(aScene.Ctx, true);
  EXPECT_TRUE(aPrs->Body()->IsEmpty());
}

TEST(CafShapePrs, DynamicNodeFallsOntoTheGroundAndMovesItsPresentation)
{
  PhysicsScene aScene;
  quorvane::handle<V3d_View> aView = aScene.Viewer->CreateView();
  aScene.Ctx->SetCafSelMode(CafShapePrs::CafSelMode_Precise);
  aScene.Style()->SetAngularConstraints(-1, -1, -1);

  // a wide static slab of cubes under a falling cube
  const quorvane::handle<CafShapeOwner> aGround = makeOwner(gp_XYZ(-0.5, -0.5, -1.0));
  const quorvane::handle<CafShapeOwner> aFalling = makeOwner(gp_XYZ(-0.5, -0.5, 3.0), true);
  aScene.Ctx->EntityDisplay(aGround);
  aScene.Ctx->EntityDisplay(aFalling);
  aScene.Ctx->SetEnableDynamics(true);
  aScene.Ctx->PendingUpdatePerform();
  quorvane::handle<CafShapePrs> aPrs = quorvane::handle<CafShapePrs>::DownCast(aFalling->Selectable());
  ASSERT_FALSE(aPrs.IsNull());
  ASSERT_TRUE(aPrs->IsMutable());
  ASSERT_EQ(aScene.Ctx->DynamicsWorld()->NbBodies(), 2);

  for (int aStep = 0; aStep < 180; ++aStep)
    aScene.Ctx->DynamicsWorld()->StepSimulation(1.0 / 60.0, 1, 1.0 / 60.0);
  // from z in [3, 4] down onto the ground's top at z = 0: about 3 units
  EXPECT_NEAR(aPrs->LocalTransformation().TranslationPart().Z(), -3.0, 0.1);

  // the destructor of a presentation takes its body out of the world
  aScene.Ctx->EntityRemove(aFalling);
  aPrs.Nullify();
  EXPECT_EQ(aScene.Ctx->DynamicsWorld()->NbBodies(), 1);
}
