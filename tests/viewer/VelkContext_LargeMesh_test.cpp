#include <VelkContext.h>

#include <CafShapePrs.h>
#include <MeshData_Data.h>
#include <MeshSensitive.h>

#include <Aspect_NeutralWindow.hxx>
#include <Graphic3d_Camera.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <SelectMgr_Selection.hxx>
#include <V3d_View.hxx>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace
{
  //! The lower-left half of a square grid of theNbCells x theNbCells cells
  //! over [-50, 50]^2: cells with i + j < theNbCells, two triangles each.
  quorvane::handle<MeshData_Data> makeHalfGrid(int theNbCells)
  {
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data();
    const float aStep = 100.0f / float(theNbCells);
    for (int aRow = 0; aRow <= theNbCells; ++aRow)
      for (int aCol = 0; aCol <= theNbCells; ++aCol)
        aMesh->myPositions.Append(NCollection_Vec3<float>(-50.0f + aCol * aStep, -50.0f + aRow * aStep, 0.0f));
    for (int aRow = 0; aRow < theNbCells; ++aRow)
      for (int aCol = 0; aRow + aCol < theNbCells; ++aCol)
      {
        const int aCorner = aRow * (theNbCells + 1) + aCol;
        aMesh->myElements.Append(NCollection_Vec4<int>(aCorner, aCorner + 1, aCorner + theNbCells + 2, -1));
        aMesh->myElements.Append(NCollection_Vec4<int>(aCorner, aCorner + theNbCells + 2, aCorner + theNbCells + 1, -1));
      }
    aMesh->UpdateBoundingBoxProxy();
    return aMesh;
  }

  //! A set whose tree build waits for the test: holds the worker's queue.
  class BlockingSensitive : public MeshSensitive
  {
  public:
    BlockingSensitive(const std::shared_future<void>& theGate)
    : MeshSensitive(new SelectMgr_EntityOwner(), makeHalfGrid(2), TopLoc_Location()), myGate(theGate) {}
    void BVH() override
    {
      myGate.wait();
      MeshSensitive::BVH();
    }

  private:
    std::shared_future<void> myGate;
  };
} // namespace

TEST(VelkContext, MillionTriangleMeshPicksItsBoxUntilTheBackgroundTreeIsReady)
{
  quorvane::handle<V3d_Viewer> aViewer = new V3d_Viewer(new Graphic3d_NullDriver());
  quorvane::handle<V3d_View> aView = aViewer->CreateView();
  aView->SetWindow(new Aspect_NeutralWindow(400, 400));
  const quorvane::handle<Graphic3d_Camera>& aCam = aView->Camera();
  aCam->SetProjectionType(Graphic3d_Camera::Projection_Orthographic);
  aCam->SetEye(gp_Pnt(0.0, 0.0, 500.0));
  aCam->SetCenter(gp_Pnt(0.0, 0.0, 0.0));
  aCam->SetUp(gp_Dir(0.0, 1.0, 0.0));
  aCam->SetScale(200.0);
  aCam->SetZRange(1.0, 1000.0);
  const auto pixelOf = [&](const gp_Pnt& thePnt, int& theX, int& theY) {
    const gp_Pnt aNdc = aCam->Project(thePnt);
    theX = int((aNdc.X() + 1.0) * 200.0);
    theY = int((1.0 - aNdc.Y()) * 200.0);
  };

  quorvane::handle<VelkContext> aCtx = new VelkContext(aViewer);
  aCtx->SetCafSelMode(CafShapePrs::CafSelMode_Precise);
  std::promise<void> aGate;
  aCtx->BackgroundThread().AddTask(new BlockingSensitive(aGate.get_future().share()));

  quorvane::handle<CafLabel> aLabel = new CafLabel();
  aLabel->DataSource = VelkPrsDataSource_Mesh;
  const quorvane::handle<MeshData_Data> aMesh = makeHalfGrid(1000);
  ASSERT_GE(aMesh->myElements.Length(), 1000000);
  quorvane::handle<CafShapeOwner> anOwner = new CafShapeOwner(aLabel, MeshData_Data::MakeFace(aMesh), 6);
  aCtx->EntityDisplay(anOwner);
  aCtx->PendingUpdatePerform();
  const quorvane::handle<CafShapePrs> aPrs = quorvane::handle<CafShapePrs>::DownCast(anOwner->Selectable());
  ASSERT_TRUE(aPrs->HasSelection(1));
  ASSERT_EQ(aPrs->Selection(1)->Entities().Length(), 1);
  const quorvane::handle<MeshSensitive> aSet =
    quorvane::handle<MeshSensitive>::DownCast(aPrs->Selection(1)->Entities().First()->BaseSensitive());
  ASSERT_FALSE(aSet.IsNull());
  ASSERT_TRUE(aSet->myIsBvhPending.load()) << "queued behind the blocked worker";

  int anEmptyX = 0, anEmptyY = 0, aMeshX = 0, aMeshY = 0;
  pixelOf(gp_Pnt(30.0, 30.0, 0.0), anEmptyX, anEmptyY);
  pixelOf(gp_Pnt(-30.0, -30.0, 0.0), aMeshX, aMeshY);
  // while the tree is pending the whole box answers, even where no triangle is
  EXPECT_NE(aCtx->MoveTo(anEmptyX, anEmptyY, aView, false), AIS_SOD_Nothing);
  EXPECT_NE(aCtx->MoveTo(aMeshX, aMeshY, aView, false), AIS_SOD_Nothing);
  EXPECT_TRUE(aSet->myIsBvhPending.load()) << "picking never builds a pending tree";

  aGate.set_value();
  for (int aWait = 0; aWait < 6000 && aSet->myIsBvhPending.load(); ++aWait)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_FALSE(aSet->myIsBvhPending.load());
  ASSERT_FALSE(aSet->GetBVHTree().IsNull());

  // now the triangles answer
  EXPECT_EQ(aCtx->MoveTo(anEmptyX, anEmptyY, aView, false), AIS_SOD_Nothing);
  EXPECT_NE(aCtx->MoveTo(aMeshX, aMeshY, aView, false), AIS_SOD_Nothing);
  EXPECT_EQ(aCtx->DetectedOwner(), anOwner);
}
