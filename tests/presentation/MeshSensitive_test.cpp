#include "PickTestTools.h"
#include "PresentationTestTools.h"

#include <MeshSensitive.h>
#include <VelkContextBackgroundThread.h>

#include <SelectMgr_EntityOwner.hxx>
#include <Standard_OutOfRange.hxx>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>


using namespace PresentationTestTools;
using namespace PickTestTools;

namespace
{
  //! Grid of theN x theN cells over [-50, 50]^2 at height theZ, keeping only
  //! the cells below the diagonal x + y < 0, as quadrangles or triangle pairs.
  quorvane::handle<MeshData_Data> makeHalfGrid(const int theN, const bool theToUseQuads, const float theZ = 0.0f)
  {
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data(MeshData_Data::AllocStrategy_Dynamic, true);
    const float aStep = 100.0f / float(theN);
    for (int j = 0; j <= theN; ++j)
      for (int i = 0; i <= theN; ++i)
        aMesh->myPositions.Append(Vec3f(-50.0f + aStep * float(i), -50.0f + aStep * float(j), theZ));
    for (int j = 0; j < theN; ++j)
      for (int i = 0; i + j < theN - 1; ++i)
      {
        const int a = j * (theN + 1) + i, b = a + 1, c = b + theN + 1, d = a + theN + 1;
        if (theToUseQuads)
          aMesh->myElements.Append(Vec4i(a, b, c, d));
        else
        {
          aMesh->myElements.Append(Vec4i(a, b, c, -1));
          aMesh->myElements.Append(Vec4i(a, c, d, -1));
        }
      }
    aMesh->UpdateBoundingBoxProxy();
    return aMesh;
  }

  bool pick(MeshSensitive& theSet, SelectMgr_SelectingVolumeManager theMgr, SelectBasics_PickResult& theResult)
  {
    theResult = SelectBasics_PickResult();
    return theSet.Matches(theMgr, theResult);
  }
} // namespace

TEST(MeshSensitive, EmptyMeshNeverMatches)
{
  quorvane::handle<MeshData_Data> aNoNodes = makeMesh({}, {});
  quorvane::handle<MeshSensitive> aSet = new MeshSensitive(new SelectMgr_EntityOwner(), aNoNodes, TopLoc_Location());
  EXPECT_EQ(0, aSet->Size());
  EXPECT_FALSE(aSet->BoundingBox().IsValid());
  EXPECT_TRUE(aSet->CenterOfGeometry().IsEqual(gp_Pnt(0, 0, 0), 0.0));
  SelectBasics_PickResult aResult;
  EXPECT_FALSE(pick(*aSet, pointAt(gp_Pnt(0, 0, 0)), aResult));

  // nodes but no elements: the box is the proxy's, still nothing to pick
  quorvane::handle<MeshData_Data> aNodesOnly = makeMesh({Vec3f(-1, -1, 0), Vec3f(1, 1, 0)}, {});
  aSet = new MeshSensitive(new SelectMgr_EntityOwner(), aNodesOnly, TopLoc_Location());
  EXPECT_EQ(0, aSet->Size());
  ASSERT_TRUE(aSet->BoundingBox().IsValid());
  EXPECT_EQ(1.0, aSet->BoundingBox().CornerMax().x());
  EXPECT_FALSE(pick(*aSet, pointAt(gp_Pnt(0, 0, 0)), aResult));
  EXPECT_THROW(aSet->Box(0), Standard_OutOfRange);
}

TEST(MeshSensitive, QuadrangleIsOnePrimitiveTestedAsTwoTriangles)
{
  // tilted quad: the two triangles lie at different depths along the ray
  quorvane::handle<MeshData_Data> aMesh =
    makeMesh({Vec3f(-10, -10, 0), Vec3f(10, -10, 0), Vec3f(10, 10, 0), Vec3f(-10, 10, 20)}, {Vec4i(0, 1, 2, 3)});
  quorvane::handle<MeshSensitive> aSet = new MeshSensitive(new SelectMgr_EntityOwner(), aMesh, TopLoc_Location());
  ASSERT_EQ(1, aSet->Size());
  const Select3D_BndBox3d aBox = aSet->Box(0);
  EXPECT_EQ(20.0, aBox.CornerMax().z()); // the fourth node counts
  EXPECT_EQ(10.0, aSet->Center(0, 2));
  EXPECT_EQ(aSet->Center(0, 2), aSet->Center(0, 7));
  EXPECT_EQ(0.0, aSet->Center(0, 0));
  EXPECT_THROW(aSet->Box(1), Standard_OutOfRange);

  // centre: mean of the two triangle centroids
  const gp_Pnt aCenter = aSet->CenterOfGeometry();
  EXPECT_NEAR((10.0 / 3.0 + -10.0 / 3.0) * 0.5, aCenter.X(), 1.0e-5);
  EXPECT_NEAR(20.0 / 3.0 * 0.5, aCenter.Z(), 1.0e-5);

  SelectBasics_PickResult aFirst, aSecond;
  ASSERT_TRUE(pick(*aSet, pointAt(gp_Pnt(5, -5, 0)), aFirst));   // in triangle (0, 1, 2), at z = 0
  ASSERT_TRUE(pick(*aSet, pointAt(gp_Pnt(-5, 5, 0)), aSecond));  // only in (0, 2, 3), raised
  EXPECT_NEAR(499.0, aFirst.Depth(), 1.0e-3); // from the near plane at 1
  EXPECT_LT(aSecond.Depth(), aFirst.Depth());
  EXPECT_FALSE(pick(*aSet, pointAt(gp_Pnt(15, 0, 0)), aFirst));
}

TEST(MeshSensitive, LocationMovesTheBoxOnly)
{
  quorvane::handle<MeshData_Data> aMesh = makeMesh({Vec3f(0, 0, 0), Vec3f(2, 0, 0), Vec3f(0, 1, 0)}, {Vec4i(0, 1, 2, -1)});
  quorvane::handle<MeshSensitive> aSet = new MeshSensitive(new SelectMgr_EntityOwner(), aMesh, TopLoc_Location());
  EXPECT_FALSE(aSet->HasInitLocation());
  EXPECT_EQ(2.0, aSet->BoundingBox().CornerMax().x());

  gp_Trsf aRot;
  aRot.SetRotation(gp::OZ(), M_PI / 4.0);
  aSet = new MeshSensitive(new SelectMgr_EntityOwner(), aMesh, TopLoc_Location(aRot));
  EXPECT_TRUE(aSet->HasInitLocation());
  const Select3D_BndBox3d aBox = aSet->BoundingBox();
  // the turned corners of the 2 x 1 box span more than the turned triangle
  EXPECT_NEAR(-std::sqrt(0.5), aBox.CornerMin().x(), 1.0e-9);
  EXPECT_NEAR(std::sqrt(2.0) + std::sqrt(0.5), aBox.CornerMax().y(), 1.0e-9);
  // the centre and the element boxes stay in the mesh's own frame
  EXPECT_NEAR(2.0 / 3.0, aSet->CenterOfGeometry().X(), 1.0e-6);
  EXPECT_EQ(2.0, aSet->Box(0).CornerMax().x());
  gp_XYZ aBack(std::sqrt(0.5), std::sqrt(0.5), 0.0);
  aSet->InvInitLocation().Transforms(aBack);
  EXPECT_NEAR(1.0, aBack.X(), 1.0e-9);
}

TEST(MeshSensitive, PendingSetAnswersFromTheBoxUntilTheTreeIsReady)
{
  for (const bool toUseQuads : {false, true})
  {
    SCOPED_TRACE(toUseQuads ? "quadrangles" : "triangles");
    quorvane::handle<MeshData_Data> aMesh = makeHalfGrid(180, toUseQuads);
    quorvane::handle<SelectMgr_EntityOwner> anOwner = new SelectMgr_EntityOwner();
    quorvane::handle<MeshSensitive> aSet = new MeshSensitive(anOwner, aMesh, TopLoc_Location());
    ASSERT_GT(aSet->Size(), 15000);
    aSet->myIsBvhPending = true;

    // the picking thread never builds a pending tree
    aSet->BVH();
    EXPECT_TRUE(aSet->GetBVHTree().IsNull());
    EXPECT_TRUE(aSet->myIsBvhPending.load());

    const gp_Pnt anOnMesh(-30, -30, 0), anEmptyCorner(30, 30, 0), anOutside(70, 0, 0);
    SelectBasics_PickResult aResult;
    EXPECT_TRUE(pick(*aSet, pointAt(anEmptyCorner), aResult)) << "the box covers the empty corner";
    EXPECT_NEAR(aResult.DistToGeomCenter(), pointAt(anEmptyCorner).DistToGeometryCenter(aSet->CenterOfGeometry()), 1.0e-9);
    EXPECT_TRUE(pick(*aSet, pointAt(anOnMesh), aResult));
    EXPECT_FALSE(pick(*aSet, pointAt(anOutside), aResult));
    // full inclusion: only a rectangle around the whole box
    EXPECT_TRUE(pick(*aSet, rectangle(gp_Pnt(-60, -60, 0), gp_Pnt(60, 60, 0)), aResult));
    EXPECT_FALSE(pick(*aSet, rectangle(gp_Pnt(-60, -60, 0), gp_Pnt(10, 10, 0)), aResult));
    EXPECT_TRUE(aSet->GetBVHTree().IsNull()) << "picks while pending leave the tree alone";

    {
      VelkContextBackgroundThread aWorker;
      aWorker.AddTask(aSet);
      for (int aWait = 0; aWait < 4000 && aSet->myIsBvhPending.load(); ++aWait)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(aSet->myIsBvhPending.load());
    EXPECT_FALSE(aSet->GetBVHTree().IsNull());

    EXPECT_FALSE(pick(*aSet, pointAt(anEmptyCorner), aResult)) << "no element in the empty corner";
    ASSERT_TRUE(pick(*aSet, pointAt(anOnMesh), aResult));
    EXPECT_NEAR(499.0, aResult.Depth(), 1.0e-3);
    // element by element: one element wholly inside is enough, none in the empty corner
    EXPECT_TRUE(pick(*aSet, rectangle(gp_Pnt(-60, -60, 0), gp_Pnt(10, 10, 0)), aResult));
    EXPECT_FALSE(pick(*aSet, rectangle(gp_Pnt(20, 20, 0), gp_Pnt(45, 45, 0)), aResult));
    EXPECT_TRUE(pick(*aSet, rectangle(gp_Pnt(-60, -60, 0), gp_Pnt(60, 60, 0)), aResult));

    // copies start outdated and not pending
    const quorvane::handle<MeshSensitive> aCopy = quorvane::handle<MeshSensitive>::DownCast(aSet->GetConnected());
    ASSERT_FALSE(aCopy.IsNull());
    EXPECT_TRUE(aCopy->GetBVHTree().IsNull());
    EXPECT_FALSE(aCopy->myIsBvhPending.load());
    EXPECT_EQ(anOwner, aCopy->OwnerId());
  }
}

TEST(MeshSensitive, FailedOrMissingBuildKeepsAnsweringFromTheBox)
{
  quorvane::handle<MeshData_Data> aMesh = makeHalfGrid(8, false);
  quorvane::handle<MeshSensitive> aSet = new MeshSensitive(new SelectMgr_EntityOwner(), aMesh, TopLoc_Location());
  aSet->myIsBvhPending = true;
  SelectBasics_PickResult aResult;
  for (int aPickIter = 0; aPickIter < 3; ++aPickIter)
    EXPECT_TRUE(pick(*aSet, pointAt(gp_Pnt(40, 40, 0)), aResult));
  EXPECT_TRUE(aSet->GetBVHTree().IsNull());
  // an ordinary set builds lazily on its first pick
  aSet->myIsBvhPending = false;
  EXPECT_FALSE(pick(*aSet, pointAt(gp_Pnt(40, 40, 0)), aResult));
  EXPECT_FALSE(aSet->GetBVHTree().IsNull());
}
