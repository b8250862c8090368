// The object dynamics tool: its choice lists and the refusals of values the
// bodies cannot take, and on files read by the import road parts made
// dynamic falling onto the world's ground in the free-fall time, their
// landing kept in the document (and through a save) or undone.

#include <CmdAppFixture.h>

#include <ActionObjectDynamics.h>
#include <ExportTool.h>
#include <VelkDynamicsWorld.h>

#include <XCAFDoc_ShapeTool.hxx>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

TEST(ActionObjectDynamics, ListsAndAnglesWithoutAnItem)
{
  ActionObjectDynamics aTool;
  EXPECT_EQ(aTool.rigidBodyShapes(), (QStringList{"AABB", "OBB", "Convex Hull"}));
  EXPECT_EQ(aTool.rigidBodyDirections(), (QStringList{"+DX", "-DX", "+DY", "-DY"}));
  EXPECT_EQ(aTool.rigidBodyAngleConstraints().size(), 5);
  const int THE_ANGLES[][2] = {{0, -1}, {1, 0}, {2, 15}, {3, 30}, {4, 45}, {5, 0}, {-1, 0}, {7, 0}};
  for (const auto& aCase : THE_ANGLES)
    EXPECT_EQ(aTool.indexToAngle(aCase[0]), aCase[1]) << aCase[0];
  // without an item: nothing stored, the readers say "Locked up" and no shape
  EXPECT_EQ(aTool.getRigidBodyYawConstraint(), 1);
  EXPECT_EQ(aTool.getRigidBodyShape(), 0);
  aTool.setRigidBodyForwardDirection(3);
  EXPECT_EQ(aTool.getRigidBodyForwardDirection(), 2);
  aTool.setupObjectGravity(true, 5.0f);
  EXPECT_FALSE(aTool.isEnabledObjectGravity());
  EXPECT_FLOAT_EQ(aTool.objectMass(), 10.0f);
  EXPECT_TRUE(aTool.isReadyToCreate());
  EXPECT_FALSE(aTool.toFollowObject());
}

namespace
{
  class ActionObjectDynamicsTest : public CmdAppFixture
  {
  protected:
    void SetUp() override
    {
      CmdAppFixture::SetUp();
      myTool.reset(new ActionObjectDynamics());
      myTool->setZelvora(&Zel());
    }

    void TearDown() override
    {
      myTool.reset();
      CmdAppFixture::TearDown();
    }

    void selectAll()
    {
      Context()->ClearSelected(false);
      for (const quorvane::handle<CafShapeOwner>& anOwner : Owners())
        Context()->SetSelectedState(anOwner, true);
      myTool->onSelectionChanged();
    }

    //! The placement of the only owner's presentation along Z.
    double movedZ()
    {
      const quorvane::handle<CafShapeOwner> anOwner = Owners().front();
      return anOwner->HasSelectable() ? anOwner->Selectable()->LocalTransformation().TranslationPart().Z() : 0.0;
    }

    std::unique_ptr<ActionObjectDynamics> myTool;
  };
} // namespace

// Body settings go to the default style; refused values change nothing.
TEST_F(ActionObjectDynamicsTest, SettingsAndRefusals)
{
  const quorvane::handle<VelkDefaultStyle>& aStyle = Zel().DefaultStyle();
  myTool->setRigidBodyShape(1);
  EXPECT_EQ(int(aStyle->DynamicCollShape()), 1);
  for (const int aKind : {3, -1, 9})
    myTool->setRigidBodyShape(aKind);
  EXPECT_EQ(myTool->getRigidBodyShape(), 1);

  myTool->setRigidBodyYawConstraint(7);
  EXPECT_EQ(aStyle->YawConstraint(), 0) << "an index outside the list locks";
  myTool->setRigidBodyPitchConstraint(3);
  EXPECT_EQ(aStyle->PitchConstraint(), 30);
  EXPECT_EQ(myTool->getRigidBodyPitchConstraint(), 3);
  aStyle->SetAngularConstraints(20, 30, -1);
  EXPECT_EQ(myTool->getRigidBodyYawConstraint(), 0) << "an angle the list lacks reads as free";
  EXPECT_EQ(myTool->getRigidBodyRollConstraint(), 0);

  myTool->setRigidBodyForwardDirection(9);
  EXPECT_EQ(myTool->getRigidBodyForwardDirection(), 9);
  EXPECT_TRUE(Zel().ObjectForwardDirection().IsEqual(gp_Dir(1, 0, 0), 1e-12));
  myTool->setRigidBodyForwardDirection(3);
  EXPECT_TRUE(Zel().ObjectForwardDirection().IsEqual(gp_Dir(0, -1, 0), 1e-12));

  QSignalSpy aFollow(myTool.get(), &ActionObjectDynamics::followObjectChanged);
  myTool->setProperty("toFollowObject", true);
  EXPECT_TRUE(Zel().ToFollowMovedObject());
  EXPECT_EQ(aFollow.count(), 1);
  myTool->setProperty("toLockCameraYaw", true);
  EXPECT_TRUE(myTool->toLockCameraYaw());

  // a mass that is not a finite positive number: nothing changes, the mass is told
  ASSERT_TRUE(ImportSample("stl/round.stl"));
  selectAll();
  QSignalSpy aMass(myTool.get(), &ActionObjectDynamics::objectMassChanged);
  const float THE_BAD[] = {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()};
  for (const float aBad : THE_BAD)
  {
    aMass.clear();
    myTool->setProperty("objectMass", aBad);
    myTool->setupObjectGravity(true, aBad);
    EXPECT_EQ(aMass.count(), 2) << aBad;
    EXPECT_FLOAT_EQ(myTool->objectMass(), 10.0f);
    EXPECT_FALSE(myTool->isEnabledObjectGravity());
    EXPECT_FALSE(Owners().front()->Label()->Style.IsDynamic);
  }
}

// Two parts, one of them dynamic: not all dynamic, so gravity reads off;
// writing it on makes both dynamic with the current mass; the mass shown is
// that of the last part with one.
TEST_F(ActionObjectDynamicsTest, SelectionOfMixedParts)
{
  ASSERT_TRUE(ImportSample("obj/spider/spider.obj"));
  std::vector<quorvane::handle<CafShapeOwner>> anOwners = Owners();
  ASSERT_GE(anOwners.size(), 2u);
  myTool->onSelectionChanged();
  EXPECT_FALSE(myTool->isEnabledObjectGravity()) << "nothing selected";
  EXPECT_FLOAT_EQ(myTool->objectMass(), 10.0f);

  Context()->SetSelectedState(anOwners[0], true);
  myTool->onSelectionChanged();
  myTool->setupObjectGravity(true, 25.0f);
  Context()->PendingUpdatePerform();
  anOwners = Owners();
  Context()->ClearSelected(false);
  for (const quorvane::handle<CafShapeOwner>& anOwner : anOwners)
    Context()->SetSelectedState(anOwner, true);
  // a new tool shows the mass of the part that has one
  myTool.reset(new ActionObjectDynamics());
  myTool->setZelvora(&Zel());
  myTool->onSelectionChanged();
  EXPECT_FALSE(myTool->isEnabledObjectGravity());
  EXPECT_FLOAT_EQ(myTool->objectMass(), 25.0f);
  myTool->setProperty("isEnabledObjectGravity", true);
  Context()->PendingUpdatePerform();
  for (const quorvane::handle<CafShapeOwner>& anOwner : Owners())
  {
    EXPECT_TRUE(anOwner->Label()->Style.IsDynamic);
    EXPECT_FLOAT_EQ(anOwner->Label()->Style.Mass, 25.0f);
  }
  EXPECT_TRUE(Context()->IsDynamicsEnabled());
}

// A part made dynamic falls onto the ground half a diagonal below the scene
// in the free-fall time; deactivated with the reset off it stays there, in
// the document and through an XBF save; with the reset on it returns.
TEST_F(ActionObjectDynamicsTest, FallLandAndKeepOrReset)
{
  ASSERT_TRUE(ImportSample("stl/round.stl"));
  const Bnd_Box aFileBox = Owners().front()->BndBox();
  const TDF_Label aLabel = Owners().front()->Label()->Label;
  const gp_Trsf aFilePlace = XCAFDoc_ShapeTool::GetLocation(aLabel).Transformation();
  const quorvane::handle<VelkDynamicsWorld>& aWorld = Context()->DynamicsWorld();
  // the ground lies at the bottom of the world's scene box
  const double aDrop = aFileBox.CornerMin().Z() - aWorld->SceneBoundaries().CornerMin().Z();
  const double aGravity = 9.8 * aWorld->LengthUnitScale();
  ASSERT_GT(aDrop, 0.0);

  selectAll();
  myTool->setRigidBodyShape(2);
  myTool->setupObjectGravity(true, 10.0f);
  Context()->PendingUpdatePerform();
  ASSERT_TRUE(myTool->isEnabledObjectGravity());
  ASSERT_EQ(aWorld->NbBodies(), 1);

  const double THE_STEP = 1.0 / 60.0;
  int aLanding = -1;
  for (int aStep = 1; aStep <= 600 && aLanding < 0; ++aStep)
  {
    aWorld->StepSimulation(THE_STEP, 1, THE_STEP);
    if (movedZ() <= -aDrop * 0.98)
      aLanding = aStep;
  }
  ASSERT_GT(aLanding, 0) << "never landed";
  EXPECT_NEAR(aLanding * THE_STEP, std::sqrt(2.0 * aDrop * 0.98 / aGravity), THE_STEP);
  for (int aStep = 0; aStep < 120; ++aStep)
    aWorld->StepSimulation(THE_STEP, 1, THE_STEP);
  const double aRest = movedZ();
  aWorld->StepSimulation(THE_STEP, 1, THE_STEP);
  EXPECT_NEAR(movedZ(), aRest, 1e-3 * aDrop) << "at rest";


  // a new mass alone: the body goes on where it is, not put back
  myTool->setProperty("objectMass", 40.0f);
  EXPECT_NEAR(movedZ(), aRest, 1e-3 * aDrop);

  // deactivated, reset off: the landing becomes the document's placement
  myTool->setProperty("toResetOnDeactivation", false);
  myTool->setProperty("isEnabledObjectGravity", false);
  Context()->PendingUpdatePerform();
  const gp_Trsf aStored = XCAFDoc_ShapeTool::GetLocation(aLabel).Transformation();
  EXPECT_NEAR(aStored.TranslationPart().Z() - aFilePlace.TranslationPart().Z(), aRest, 1e-3 * aDrop);
  // on the ground, maybe turned within the rotation limits
  const Bnd_Box aLanded = Owners().front()->BndBox();
  EXPECT_NEAR(aLanded.CornerMin().Z(), aWorld->SceneBoundaries().CornerMin().Z(), aDrop * 0.05);

  QTemporaryDir aDir;
  const QString anXbf = aDir.filePath("landed.xbf");
  ExportTool aTask(Document(), Context(), anXbf, FileFormat_UNKNOWN, ZelExport::PartsFilter_All, new ProgressIndicator(-1));
  ASSERT_EQ(aTask.Perform(), TaskStatus_Completed);
  ASSERT_TRUE(Import(anXbf));
  {
    const gp_Trsf aReloaded = XCAFDoc_ShapeTool::GetLocation(Owners().front()->Label()->Label).Transformation();
    for (int aRow = 1; aRow <= 3; ++aRow)
      for (int aCol = 1; aCol <= 4; ++aCol)
        EXPECT_NEAR(aReloaded.Value(aRow, aCol), aStored.Value(aRow, aCol), 1e-9) << aRow << " " << aCol;
  }

  // with the reset on, it reappears where the document has it
  selectAll();
  const Bnd_Box aSavedBox = Owners().front()->BndBox();
  myTool->setProperty("toResetOnDeactivation", true);
  myTool->resetObjectGravity();
  EXPECT_TRUE(myTool->isEnabledObjectGravity());
  EXPECT_TRUE(myTool->toResetOnDeactivation());
  Context()->PendingUpdatePerform();
  const quorvane::handle<VelkDynamicsWorld>& aNewWorld = Context()->DynamicsWorld();
  EXPECT_EQ(aNewWorld->NbBodies(), 1) << "enabled " << Context()->IsDynamicsEnabled();
  aNewWorld->SetPaused(false); // a new document pauses the clock until the view draws
  for (int aStep = 0; aStep < 30; ++aStep)
    aNewWorld->StepSimulation(THE_STEP, 1, THE_STEP);
  EXPECT_LT(movedZ(), 0.0);
  myTool->setupObjectGravity(false, 40.0f);
  Context()->PendingUpdatePerform();
  EXPECT_NEAR(movedZ(), 0.0, 1e-9);
  EXPECT_NEAR(Owners().front()->BndBox().CornerMin().Z(), aSavedBox.CornerMin().Z(), 1e-6 * aDrop);
}
