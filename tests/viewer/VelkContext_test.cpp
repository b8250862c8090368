#include <VelkContext.h>

#include "../ImportExport/ImportExportTestTools.h"

#include <CafShapePrs.h>
#include <MeshData_Data.h>
#include <VelkDynamicsDebugDrawer.h>
#include <VelkDynamicsWorld.h>
#include <VelkSynchronizablePresentation.h>

#include <Aspect_NeutralWindow.hxx>
#include <Graphic3d_Buffer.hxx>
#include <Graphic3d_Camera.hxx>
#include <Graphic3d_Group.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <V3d_View.hxx>
#include <Prs3d_Presentation.hxx>
#include <SelectMgr_SequenceOfOwner.hxx>

#include <gtest/gtest.h>

namespace
{
  //! A mesh strip of theNbTris triangles starting at theX.
  TopoDS_Shape makeStrip(int theNbTris, float theX = 0.0f)
  {
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data();
    for (int aNode = 0; aNode < theNbTris + 2; ++aNode)
      aMesh->myPositions.Append(NCollection_Vec3<float>(theX + float(aNode / 2), float(aNode % 2), 0.0f));
    for (int aTri = 0; aTri < theNbTris; ++aTri)
      aMesh->myElements.Append(NCollection_Vec4<int>(aTri, aTri + 1, aTri + 2, -1));
    aMesh->UpdateBoundingBoxProxy();
    return MeshData_Data::MakeFace(aMesh);
  }

  quorvane::handle<CafShapeOwner> makeOwner(int theNbTris, const Quantity_Color& theColor = Quantity_NOC_RED,
                                            float theX = 0.0f, bool theIsDynamic = false)
  {
    quorvane::handle<CafLabel> aLabel = new CafLabel();
    aLabel->DataSource = VelkPrsDataSource_Mesh;
    aLabel->Style.SetColorSurf(theColor);
    aLabel->Style.IsDynamic = theIsDynamic;
    return new CafShapeOwner(aLabel, makeStrip(theNbTris, theX), 5);
  }

  //! An interactive object that counts its computations and selection highlights.
  class CountingObject : public AIS_InteractiveObject
  {
  public:
    int myNbComputed = 0;
    int myNbSelComputed = 0;
    int myNbHilighted = 0;

    void HilightSelected(const quorvane::handle<PrsMgr_PresentationManager>&, const SelectMgr_SequenceOfOwner&) override
    {
      ++myNbHilighted;
    }

  protected:
    void Compute(const quorvane::handle<PrsMgr_PresentationManager>&, const quorvane::handle<Prs3d_Presentation>&,
                 const Standard_Integer) override
    {
      ++myNbComputed;
    }
    void ComputeSelection(const quorvane::handle<SelectMgr_Selection>&, const Standard_Integer) override
    {
      ++myNbSelComputed;
    }
  };

  //! An object whose aspects can be pushed to its groups; counts the pushes.
  class SyncObject : public CountingObject, public VelkSynchronizablePresentation
  {
  public:
    int myNbSynchronized = 0;
    void UpdateAspects() override { ++myNbSynchronized; }
  };

  struct ContextFixture : public ::testing::Test
  {
    quorvane::handle<V3d_Viewer> myViewer = new V3d_Viewer(new Graphic3d_NullDriver());
    quorvane::handle<VelkContext> myCtx = new VelkContext(myViewer);

    quorvane::handle<CafShapePrs> prsOf(const quorvane::handle<CafShapeOwner>& theOwner) const
    {
      return quorvane::handle<CafShapePrs>::DownCast(theOwner->Selectable());
    }

    //! With limits that group, two owners shown by one presentation.
    quorvane::handle<CafShapePrs> showGroup(const quorvane::handle<CafShapeOwner>& theOwner1,
                                            const quorvane::handle<CafShapeOwner>& theOwner2)
    {
      myCtx->SetMaxTrisInPart(5000);
      myCtx->SetMaxTrisInGroup(5000);
      myCtx->EntityDisplay(theOwner1);
      myCtx->EntityDisplay(theOwner2);
      myCtx->PendingUpdatePerform();
      return prsOf(theOwner1);
    }
  };
} // namespace

TEST_F(ContextFixture, ConstructionInstallsDefaultStyle)
{
  EXPECT_FALSE(quorvane::handle<VelkDefaultStyle>::DownCast(myCtx->DefaultDrawer()).IsNull());
  ASSERT_FALSE(myCtx->DynamicsWorld().IsNull());
  EXPECT_FALSE(myCtx->IsDynamicsEnabled());
  EXPECT_EQ(myCtx->CafSelMode(), 2);
  EXPECT_EQ(myCtx->MaxTrisInPart(), -1);
  EXPECT_FALSE(myCtx->ToUseCell3dLayers());

  quorvane::handle<VelkDefaultStyle> aStyle = new VelkDefaultStyle();
  quorvane::handle<VelkContext> aCtx = new VelkContext(myViewer, aStyle);
  EXPECT_EQ(aCtx->DefaultDrawer(), aStyle);
}

TEST_F(ContextFixture, WorldWithTheStylesWalker)
{
  quorvane::handle<VelkDefaultStyle> aStyle = new VelkDefaultStyle();
  aStyle->SetFirstPersonHeight(1.5f);
  aStyle->SetFirstPersonWidth(0.5f);
  aStyle->SetFirstPersonStepHeight(0.25f);
  quorvane::handle<VelkContext> aCtx = new VelkContext(myViewer, aStyle);
  const quorvane::handle<VelkDynamicsCharacter>& aCharacter = aCtx->DynamicsWorld()->Character();
  ASSERT_FALSE(aCharacter.IsNull());
  EXPECT_DOUBLE_EQ(aCharacter->Height(), 1.5);
  EXPECT_DOUBLE_EQ(aCharacter->Width(), 0.5);
  EXPECT_DOUBLE_EQ(aCharacter->StepHeight(), 0.25);
  EXPECT_EQ(aCharacter->Crouching(), 0);
  // not walking yet: outside the simulation
  EXPECT_EQ(aCharacter->World(), nullptr);

  // the default style's sizes without a style
  const quorvane::handle<VelkDynamicsCharacter>& aDefault = myCtx->DynamicsWorld()->Character();
  ASSERT_FALSE(aDefault.IsNull());
  EXPECT_NEAR(aDefault->Height(), 1.75, 1e-6);
  EXPECT_NEAR(aDefault->Width(), 0.46, 1e-6);
  EXPECT_NEAR(aDefault->StepHeight(), 0.35, 1e-6);
}

TEST_F(ContextFixture, DebugDrawingGoesWithItsContext)
{
  quorvane::handle<VelkContext> aCtx = new VelkContext(myViewer);
  const quorvane::handle<VelkDynamicsWorld> aWorld = aCtx->DynamicsWorld();
  ASSERT_TRUE(aWorld->SetEnableDebugDrawer(true, aCtx.get()));
  ASSERT_TRUE(aWorld->IsDebugDrawerEnabled());
  // a frame of its own shown in the context
  aWorld->DebugDrawer()->FrameBegin(aCtx);
  aWorld->DebugDrawer()->FrameEnd(aCtx);
  EXPECT_EQ(aCtx->Objects().Extent(), 1);
  aCtx.Nullify();
  EXPECT_FALSE(aWorld->IsDebugDrawerEnabled());
}

TEST_F(ContextFixture, TopLayerImmediateReadAtConstruction)
{
  for (const bool isImmediate : {false, true})
  {
    SCOPED_TRACE(isImmediate);
    Graphic3d_ZLayerSettings aSettings = myViewer->ZLayerSettings(Graphic3d_ZLayerId_Top);
    aSettings.SetImmediate(isImmediate);
    myViewer->SetZLayerSettings(Graphic3d_ZLayerId_Top, aSettings);
    quorvane::handle<VelkContext> aCtx = new VelkContext(myViewer);
    EXPECT_EQ(aCtx->IsTopLayerImmediate(), isImmediate);
    // a later change of the layer is not followed
    aSettings.SetImmediate(!isImmediate);
    myViewer->SetZLayerSettings(Graphic3d_ZLayerId_Top, aSettings);
    EXPECT_EQ(aCtx->IsTopLayerImmediate(), isImmediate);
  }
}

TEST_F(ContextFixture, PresentationWideUpdates)
{
  struct Case
  {
    const char* Name;
    bool WithPlain, WithSync, WithShape, IsSyncErased;
    bool HasAspects, HasTextures;
  };
  const Case THE_CASES[] = {
    {"empty context", false, false, false, false, false, false},
    {"a plain object only", true, false, false, false, false, false},
    {"a synchronizable object", true, true, false, false, true, false},
    {"an erased synchronizable object", false, true, false, true, true, false},
    {"a shape presentation", false, false, true, false, true, true},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<VelkContext> aCtx = new VelkContext(myViewer);
    if (aCase.WithPlain)
      aCtx->Display(new CountingObject(), false);
    quorvane::handle<SyncObject> aSync;
    if (aCase.WithSync)
    {
      aSync = new SyncObject();
      aCtx->Display(aSync, false);
      if (aCase.IsSyncErased)
        aCtx->Erase(aSync, false);
    }
    if (aCase.WithShape)
    {
      aCtx->EntityDisplay(makeOwner(10));
      aCtx->PendingUpdatePerform();
    }
    EXPECT_EQ(aCtx->UpdateAspects(), aCase.HasAspects);
    EXPECT_EQ(aCtx->UpdateTextureMap(), aCase.HasTextures);
    if (!aSync.IsNull())
    {
      EXPECT_EQ(aSync->myNbSynchronized, 1);
      EXPECT_EQ(aSync->myNbComputed, 1); // pushed, not recomputed
    }
    EXPECT_EQ(aCtx->NbPendingUpdates(), 0);
  }
}

TEST_F(ContextFixture, PendingFlagsAreMergedPerObject)
{
  quorvane::handle<CountingObject> anObj = new CountingObject();
  myCtx->PendingUpdateAdd(anObj, VelkUpdateFlags_Recompute);
  myCtx->PendingUpdateAdd(anObj, VelkUpdateFlags_Highlight);
  EXPECT_EQ(myCtx->NbPendingUpdates(), 1);
  EXPECT_EQ(myCtx->PendingUpdateFlags(anObj), 0x06);
  EXPECT_TRUE(myCtx->PendingUpdateRemove(anObj));
  EXPECT_FALSE(myCtx->PendingUpdateRemove(anObj));
}

TEST_F(ContextFixture, DisplayFlagSkipsRecompute)
{
  quorvane::handle<CountingObject> anObj = new CountingObject();
  myCtx->PendingUpdateAdd(anObj, VelkUpdateFlags_Display | VelkUpdateFlags_Recompute);
  myCtx->PendingUpdatePerform();
  EXPECT_EQ(myCtx->DisplayStatus(anObj), AIS_DS_Displayed);
  EXPECT_EQ(anObj->myNbComputed, 1);
  EXPECT_EQ(myCtx->NbPendingUpdates(), 0);

  myCtx->PendingUpdateAdd(anObj, VelkUpdateFlags_Recompute);
  myCtx->PendingUpdatePerform();
  EXPECT_EQ(anObj->myNbComputed, 2);
}

TEST_F(ContextFixture, PendingFlagsOfADisplayedObject)
{
  struct Case
  {
    const char* Name;
    int Flags;
    int NbComputed, NbSelComputed, NbHilighted;
  };
  const Case THE_CASES[] = {
    {"recompute", VelkUpdateFlags_Recompute, 1, 0, 0},
    {"selection", VelkUpdateFlags_Selection, 0, 1, 0},
    {"highlight", VelkUpdateFlags_Highlight, 0, 0, 1},
    {"recompute, selection and highlight", 0x0e, 1, 1, 1},
    {"display skips recompute and selection", VelkUpdateFlags_Display | 0x0e, 0, 0, 1},
    {"dynamics of an object without bodies", VelkUpdateFlags_Dynamics, 0, 0, 0},
    {"visibility of an object that is no shape presentation", VelkUpdateFlags_Visibility, 0, 0, 0},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<CountingObject> anObj = new CountingObject();
    myCtx->Display(anObj, 0, 0, false);
    anObj->myNbComputed = anObj->myNbSelComputed = anObj->myNbHilighted = 0;
    myCtx->PendingUpdateAdd(anObj, aCase.Flags);
    myCtx->PendingUpdatePerform();
    EXPECT_EQ(anObj->myNbComputed, aCase.NbComputed);
    EXPECT_EQ(anObj->myNbSelComputed, aCase.NbSelComputed);
    EXPECT_EQ(anObj->myNbHilighted, aCase.NbHilighted);
    EXPECT_EQ(myCtx->DisplayStatus(anObj), AIS_DS_Displayed);
    EXPECT_EQ(myCtx->NbPendingUpdates(), 0);
    myCtx->Remove(anObj, false);
  }
}

TEST_F(ContextFixture, GroupingByLimits)
{
  struct Case
  {
    const char* Name;
    int PartLimit;
    int GroupLimit;
    int Tris[3];
    int NbPrs;             // distinct presentations of the three owners
    bool IsSharedFirstTwo; // first two owners share one presentation
    int NbOpenGroups;      // presentations still accepting owners
  };
  const Case THE_CASES[] = {
    {"room for all", 5000, 5000, {100, 100, 100}, 1, true, 1},
    {"group closes at its limit", 5000, 150, {100, 100, 100}, 2, true, 1},
    {"large part alone", 5000, 5000, {100, 6000, 100}, 2, false, 1},
    {"no grouping", -1, -1, {100, 100, 100}, 3, false, 0},
  };
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<VelkContext> aCtx = new VelkContext(myViewer);
    aCtx->SetMaxTrisInPart(aCase.PartLimit);
    aCtx->SetMaxTrisInGroup(aCase.GroupLimit);
    quorvane::handle<CafShapeOwner> anOwners[3];
    for (int anIndex = 0; anIndex < 3; ++anIndex)
    {
      anOwners[anIndex] = makeOwner(aCase.Tris[anIndex]);
      aCtx->EntityDisplay(anOwners[anIndex]);
    }
    NCollection_Map<quorvane::handle<CafShapePrs>> aPrsSet;
    for (const quorvane::handle<CafShapeOwner>& anOwner : anOwners)
      aPrsSet.Add(prsOf(anOwner));
    EXPECT_EQ(aPrsSet.Extent(), aCase.NbPrs);
    EXPECT_EQ(prsOf(anOwners[0]) == prsOf(anOwners[1]), aCase.IsSharedFirstTwo);
    EXPECT_EQ(aCtx->NbGroupPresentations(), aCase.NbOpenGroups);

    // new presentations are known but hidden until the pass
    for (NCollection_Map<quorvane::handle<CafShapePrs>>::Iterator anIter(aPrsSet); anIter.More(); anIter.Next())
      EXPECT_EQ(aCtx->DisplayStatus(anIter.Key()), AIS_DS_Erased);
    aCtx->PendingUpdatePerform();
    for (NCollection_Map<quorvane::handle<CafShapePrs>>::Iterator anIter(aPrsSet); anIter.More(); anIter.Next())
      EXPECT_EQ(aCtx->DisplayStatus(anIter.Key()), AIS_DS_Displayed);
  }
}

TEST_F(ContextFixture, KeysSeparateStylesAndMovingOwners)
{
  myCtx->SetMaxTrisInPart(5000);
  myCtx->SetMaxTrisInGroup(5000);
  const quorvane::handle<CafShapeOwner> aRed = makeOwner(10, Quantity_NOC_RED);
  const quorvane::handle<CafShapeOwner> aBlue = makeOwner(10, Quantity_NOC_BLUE);
  const quorvane::handle<CafShapeOwner> aMoving = makeOwner(10, Quantity_NOC_RED, 0.0f, true);
  myCtx->EntityDisplay(aRed);
  myCtx->EntityDisplay(aBlue);
  myCtx->EntityDisplay(aMoving);
  EXPECT_NE(prsOf(aRed), prsOf(aBlue));
  EXPECT_NE(prsOf(aRed), prsOf(aMoving));
  EXPECT_TRUE(prsOf(aMoving)->IsMutable());
  EXPECT_FALSE(prsOf(aRed)->IsMutable());
  EXPECT_EQ(myCtx->NbGroupPresentations(), 2);
}

TEST_F(ContextFixture, RedisplayWithEqualKeyChangesNothing)
{
  myCtx->SetMaxTrisInPart(5000);
  myCtx->SetMaxTrisInGroup(5000);
  const quorvane::handle<CafShapeOwner> anOwner = makeOwner(10);
  myCtx->EntityDisplay(anOwner);
  myCtx->PendingUpdatePerform();
  const quorvane::handle<CafShapePrs> aPrs = prsOf(anOwner);
  myCtx->EntityDisplay(anOwner);
  EXPECT_EQ(prsOf(anOwner), aPrs);
  EXPECT_EQ(myCtx->NbPendingUpdates(), 0);
  EXPECT_EQ(aPrs->Owners().Length(), 1);

  // a changed colour moves it to another presentation, and the emptied one goes; a selected owner stays selected
  ASSERT_TRUE(myCtx->SetSelectedState(anOwner, true));
  anOwner->Label()->Style.SetColorSurf(Quantity_NOC_GREEN);
  myCtx->EntityDisplay(anOwner);
  EXPECT_NE(prsOf(anOwner), aPrs);
  EXPECT_EQ(myCtx->DisplayStatus(aPrs), AIS_DS_None);
  EXPECT_EQ(myCtx->NbGroupPresentations(), 1);
  EXPECT_TRUE(myCtx->IsSelected(anOwner));
  EXPECT_TRUE(anOwner->IsSelected());
  EXPECT_EQ(myCtx->NbSelected(), 1);
}

TEST_F(ContextFixture, RemovingOwners)
{
  const quorvane::handle<CafShapeOwner> anOwner1 = makeOwner(10), anOwner2 = makeOwner(20);
  const quorvane::handle<CafShapePrs> aPrs = showGroup(anOwner1, anOwner2);
  ASSERT_EQ(aPrs->NbTriangles(), 30u);

  // one of two: the group stays and is rebuilt in the next pass
  myCtx->EntityRemove(anOwner1);
  EXPECT_FALSE(anOwner1->HasSelectable());
  EXPECT_EQ(aPrs->NbTriangles(), 20u);
  EXPECT_EQ(myCtx->PendingUpdateFlags(aPrs), 0x8e);

  // the last one: the presentation leaves the context, the group map and the pending map
  myCtx->EntityRemove(anOwner2);
  EXPECT_EQ(myCtx->DisplayStatus(aPrs), AIS_DS_None);
  EXPECT_EQ(myCtx->NbGroupPresentations(), 0);
  EXPECT_EQ(myCtx->NbPendingUpdates(), 0);

  // a removed owner is not removed twice; owners of other kinds are ignored
  myCtx->EntityRemove(anOwner2);
  myCtx->EntityDisplay(new SelectMgr_EntityOwner(quorvane::handle<SelectMgr_SelectableObject>()));
  EXPECT_EQ(myCtx->Objects().Extent(), 0);
}

TEST_F(ContextFixture, RemovingAnOwnerOfAnotherSelectableIsRefused)
{
  const quorvane::handle<CafShapeOwner> anOwner = makeOwner(10);
  const quorvane::handle<CountingObject> aStranger = new CountingObject();
  anOwner->SetSelectable(aStranger);
  IETest::MessageRecorder aMessages;
  myCtx->EntityRemove(anOwner);
  ASSERT_EQ(aMessages.Texts().size(), 1u);
  EXPECT_EQ(aMessages.Count("Internal error! Wrong selectable within VelkContext::entityRemove()", Message_Fail), 1);
  EXPECT_EQ(anOwner->Selectable(), aStranger);
}

TEST_F(ContextFixture, VisibilityErasesAndRestores)
{
  const quorvane::handle<CafShapeOwner> anOwner1 = makeOwner(10), anOwner2 = makeOwner(20);
  const quorvane::handle<CafShapePrs> aPrs = showGroup(anOwner1, anOwner2);
  ASSERT_EQ(myCtx->DisplayStatus(aPrs), AIS_DS_Displayed);
  EXPECT_TRUE(anOwner1->IsShown());

  myCtx->SetEntityVisibility(anOwner1, false);
  myCtx->SetEntityVisibility(anOwner2, false);
  EXPECT_EQ(myCtx->PendingUpdateFlags(aPrs), VelkUpdateFlags_Visibility);
  myCtx->PendingUpdatePerform();
  EXPECT_EQ(myCtx->DisplayStatus(aPrs), AIS_DS_Erased);

  myCtx->SetEntityVisibility(anOwner2, true);
  myCtx->PendingUpdatePerform();
  EXPECT_EQ(myCtx->DisplayStatus(aPrs), AIS_DS_Displayed);
  // rebuilt: only the visible owner is drawn
  EXPECT_TRUE(anOwner2->IsShown());
  EXPECT_FALSE(anOwner1->IsShown());

  // setting the same visibility queues nothing
  myCtx->SetEntityVisibility(anOwner2, true);
  EXPECT_EQ(myCtx->NbPendingUpdates(), 0);
}

TEST_F(ContextFixture, AutomaticSelectionMode)
{
  struct Case
  {
    const char* Name;
    int NbImported;
    int Expected;
  };
  const Case THE_CASES[] = {{"one object", 1, 3}, {"none", 0, 1}, {"two", 2, 1}};
  for (const Case& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    quorvane::handle<VelkContext> aCtx = new VelkContext(myViewer);
    aCtx->SetNbImportedObjects(aCase.NbImported);
    aCtx->SetCafSelMode(CafShapePrs::CafSelMode_Auto);
    EXPECT_EQ(aCtx->CafSelModeRequested(), 2);
    EXPECT_EQ(aCtx->CafSelMode(), aCase.Expected);
  }

  // presentations follow a change of the effective mode
  const quorvane::handle<CafShapeOwner> anOwner = makeOwner(10);
  myCtx->SetCafSelMode(CafShapePrs::CafSelMode_Precise);
  myCtx->EntityDisplay(anOwner);
  myCtx->PendingUpdatePerform();
  const quorvane::handle<CafShapePrs> aPrs = prsOf(anOwner);
  EXPECT_EQ(aPrs->GlobalSelectionMode(), 1);
  myCtx->SetCafSelMode(CafShapePrs::CafSelMode_BndBox);
  EXPECT_EQ(aPrs->GlobalSelectionMode(), 3);
  TColStd_ListOfInteger aModes;
  myCtx->ActivatedModes(aPrs, aModes);
  ASSERT_EQ(aModes.Extent(), 1);
  EXPECT_EQ(aModes.First(), 3);
}

TEST_F(ContextFixture, CellsGiveLocalOrigins)
{
  myCtx->SetUseCell3dLayers(true);
  myCtx->SetMaxTrisInPart(5000);
  myCtx->SetMaxTrisInGroup(5000);
  // strips 2 wide and 1 high: small enough for the coarse grid of 20 units... then far apart
  const quorvane::handle<CafShapeOwner> aNear = makeOwner(2, Quantity_NOC_RED, 0.0f);
  const quorvane::handle<CafShapeOwner> aFar = makeOwner(2, Quantity_NOC_RED, 1000.0f);
  myCtx->EntityDisplay(aNear);
  myCtx->EntityDisplay(aFar);
  const quorvane::handle<CafShapePrs> aNearPrs = prsOf(aNear), aFarPrs = prsOf(aFar);
  ASSERT_NE(aNearPrs, aFarPrs);
  ASSERT_FALSE(aFarPrs->Cell().IsNull());
  EXPECT_EQ(myCtx->CellManager()->Extent(), 2);
  // the far cell's origin is near the strip, and the presentation is moved back there
  const gp_Pnt& anOrigin = aFarPrs->Cell()->Origin();
  EXPECT_NEAR(anOrigin.X(), 1000.0, 20.0);
  ASSERT_FALSE(aFarPrs->CombinedParentTransformation().IsNull());
  EXPECT_NEAR(aFarPrs->CombinedParentTransformation()->Transformation().TranslationPart().X(), anOrigin.X(), 1e-9);
  // each cell draws in a layer of its own
  EXPECT_NE(aFarPrs->Cell()->OwnZLayer(), -1);
  EXPECT_NE(aFarPrs->Cell()->OwnZLayer(), aNearPrs->Cell()->OwnZLayer());
  EXPECT_EQ(aFarPrs->Attributes()->ZLayer(), aFarPrs->Cell()->OwnZLayer());

  // removing the last presentation of a cell releases the cell and its layer
  const int aLayer = aFarPrs->Cell()->OwnZLayer();
  myCtx->EntityRemove(aFar);
  EXPECT_EQ(myCtx->CellManager()->Extent(), 1);
  TColStd_SequenceOfInteger aLayers;
  myViewer->GetAllZLayers(aLayers);
  for (TColStd_SequenceOfInteger::Iterator anIter(aLayers); anIter.More(); anIter.Next())
    EXPECT_NE(anIter.Value(), aLayer);
}

TEST_F(ContextFixture, CellPresentationsDrawSmallCoordinatesAndPickWhereTheyAre)
{
  quorvane::handle<V3d_View> aView = myViewer->CreateView();
  aView->SetWindow(new Aspect_NeutralWindow(400, 400));
  const quorvane::handle<Graphic3d_Camera>& aCam = aView->Camera();
  aCam->SetProjectionType(Graphic3d_Camera::Projection_Orthographic);
  aCam->SetEye(gp_Pnt(100000.0, 0.5, 50.0));
  aCam->SetCenter(gp_Pnt(100000.0, 0.5, 0.0));
  aCam->SetUp(gp_Dir(0.0, 1.0, 0.0));
  aCam->SetScale(20.0);
  aCam->SetZRange(1.0, 100.0);
  myCtx->SetUseCell3dLayers(true);
  myCtx->SetDisplayMode(3, false);
  for (const int aMode : {int(CafShapePrs::CafSelMode_Precise), int(CafShapePrs::CafSelMode_BndBox)})
  {
    SCOPED_TRACE(aMode);
    myCtx->SetCafSelMode(aMode);
    const quorvane::handle<CafShapeOwner> anOwner = makeOwner(4, Quantity_NOC_RED, 100000.0f);
    myCtx->EntityDisplay(anOwner);
    myCtx->PendingUpdatePerform();
    const quorvane::handle<CafShapePrs> aPrs = prsOf(anOwner);
    ASSERT_TRUE(myCtx->MainPrsMgr()->HasPresentation(aPrs, 3));

    // the arrays hold coordinates relative to the cell's origin
    const quorvane::handle<Prs3d_Presentation> aStruct = myCtx->MainPrsMgr()->Presentation(aPrs, 3);
    double aMaxAbsX = 0.0;
    int aNbNodes = 0;
    for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(aStruct->Groups()); aGroupIter.More(); aGroupIter.Next())
      for (Graphic3d_Group::SequenceOfElements::Iterator anIter(aGroupIter.Value()->Elements()); anIter.More(); anIter.Next())
      {
        const quorvane::handle<Graphic3d_Buffer>& anAttribs = anIter.Value().Attributes;
        if (anIter.Value().Kind != Graphic3d_Group::ElementKind_Array || anAttribs.IsNull())
          continue;
        const int aPosIndex = anAttribs->FindAttribute(Graphic3d_TOA_POS);
        for (int aNode = 0; aPosIndex >= 0 && aNode < anAttribs->NbElements; ++aNode, ++aNbNodes)
        {
          const Graphic3d_Vec3& aPos = *reinterpret_cast<const Graphic3d_Vec3*>(anAttribs->AttributeValue(aPosIndex, aNode));
          aMaxAbsX = std::max(aMaxAbsX, double(std::abs(aPos.x())));
        }
      }
    ASSERT_GT(aNbNodes, 0);
    EXPECT_LT(aMaxAbsX, 50.0);

    // and the pick finds it at its global place
    const gp_Pnt aNdc = aCam->Project(gp_Pnt(100000.5, 0.5, 0.0));
    EXPECT_NE(myCtx->MoveTo(int((aNdc.X() + 1.0) * 200.0), int((1.0 - aNdc.Y()) * 200.0), aView, false), AIS_SOD_Nothing);
    EXPECT_EQ(myCtx->DetectedOwner(), anOwner);
    const gp_Pnt aFar = aCam->Project(gp_Pnt(100000.5, 5.0, 0.0));
    EXPECT_EQ(myCtx->MoveTo(int((aFar.X() + 1.0) * 200.0), int((1.0 - aFar.Y()) * 200.0), aView, false), AIS_SOD_Nothing);
    myCtx->EntityRemove(anOwner);
  }
}

TEST_F(ContextFixture, DynamicsSwitchAddsAndRemovesBodies)
{
  const quorvane::handle<CafShapeOwner> anOwner = makeOwner(10);
  myCtx->EntityDisplay(anOwner);
  myCtx->PendingUpdatePerform();
  const quorvane::handle<CafShapePrs> aPrs = prsOf(anOwner);
  EXPECT_TRUE(aPrs->Body().IsNull());

  myCtx->SetEnableDynamics(true);
  EXPECT_EQ(myCtx->PendingUpdateFlags(aPrs), VelkUpdateFlags_Dynamics);
  myCtx->PendingUpdatePerform();
  ASSERT_FALSE(aPrs->Body().IsNull());
  EXPECT_TRUE(myCtx->DynamicsWorld()->Contains(aPrs->Body()));

  myCtx->SetEnableDynamics(false);
  EXPECT_TRUE(myCtx->DynamicsWorld()->IsPaused());
  myCtx->PendingUpdatePerform();
  EXPECT_FALSE(myCtx->DynamicsWorld()->Contains(aPrs->Body()));

  // switching on again brings the bodies back but leaves resuming the world to its user
  myCtx->SetEnableDynamics(true);
  myCtx->PendingUpdatePerform();
  EXPECT_TRUE(myCtx->DynamicsWorld()->Contains(aPrs->Body()));
  EXPECT_TRUE(myCtx->DynamicsWorld()->IsPaused());
  // an unchanged switch queues nothing
  myCtx->SetEnableDynamics(true);
  EXPECT_EQ(myCtx->NbPendingUpdates(), 0);
}

TEST_F(ContextFixture, ClearDocumentForgetsEverything)
{
  myCtx->SetUseCell3dLayers(true);
  myCtx->SetMaxTrisInPart(5000);
  myCtx->SetMaxTrisInGroup(5000);
  myCtx->EntityDisplay(makeOwner(10));
  myCtx->EntityDisplay(makeOwner(10, Quantity_NOC_BLUE));
  ASSERT_EQ(myCtx->Objects().Extent(), 2);
  myCtx->ClearDocument();
  EXPECT_EQ(myCtx->Objects().Extent(), 0);
  EXPECT_EQ(myCtx->NbGroupPresentations(), 0);
  EXPECT_EQ(myCtx->NbPendingUpdates(), 0);
  EXPECT_EQ(myCtx->CellManager()->Extent(), 0);
}

// A new model is presented beside the shown one and then kept or given up:
// its owners never join the shown model's presentations, and afterwards the
// context holds exactly one of the two models, with that model's grouping,
// selection, imported object count and grid cells (the others' layers gone).
TEST_F(ContextFixture, ReplacementKeepsOneModel)
{
  struct Case
  {
    const char* Name;
    bool ToKeepNew;
  };
  const Case aCases[] = {{"the new model kept", true}, {"the shown model put back", false}};
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    const quorvane::handle<V3d_Viewer> aViewer = new V3d_Viewer(new Graphic3d_NullDriver());
    const quorvane::handle<VelkContext> aCtx = new VelkContext(aViewer);
    aCtx->SetUseCell3dLayers(true);
    aCtx->SetMaxTrisInPart(5000);
    aCtx->SetMaxTrisInGroup(5000);
    const auto aLayerOf = [](const quorvane::handle<CafShapeOwner>& theOwner) {
      return quorvane::handle<CafShapePrs>::DownCast(theOwner->Selectable())->Cell()->OwnZLayer();
    };
    const auto aHasLayer = [&aViewer](int theLayer) {
      TColStd_SequenceOfInteger aLayers;
      aViewer->GetAllZLayers(aLayers);
      for (TColStd_SequenceOfInteger::Iterator anIter(aLayers); anIter.More(); anIter.Next())
        if (anIter.Value() == theLayer)
          return true;
      return false;
    };

    // the shown model: two owners near the origin in one presentation, one far away
    const quorvane::handle<CafShapeOwner> anOld1 = makeOwner(2), anOld2 = makeOwner(3), anOldFar = makeOwner(2, Quantity_NOC_RED, 1000.0f);
    for (const quorvane::handle<CafShapeOwner>& anOwner : {anOld1, anOld2, anOldFar})
      aCtx->EntityDisplay(anOwner);
    aCtx->SetNbImportedObjects(3);
    aCtx->PendingUpdatePerform();
    ASSERT_EQ(prsOf(anOld1), prsOf(anOld2));
    ASSERT_TRUE(aCtx->SetSelectedState(anOld1, true));
    const int aNbOldGroups = aCtx->NbGroupPresentations();
    const int anOldFarLayer = aLayerOf(anOldFar);
    AIS_ListOfInteractive anOldObjects;
    aCtx->ObjectsInside(anOldObjects);

    // the new model beside it: the same key near the origin, another far cell
    aCtx->BeginReplacement();
    EXPECT_TRUE(aCtx->IsReplacing());
    EXPECT_EQ(aCtx->NbGroupPresentations(), 0);
    const quorvane::handle<CafShapeOwner> aNew = makeOwner(2), aNewFar = makeOwner(2, Quantity_NOC_RED, 5000.0f);
    aCtx->EntityDisplay(aNew);
    aCtx->EntityDisplay(aNewFar);
    aCtx->SetNbImportedObjects(2);
    aCtx->PendingUpdatePerform();
    EXPECT_NE(prsOf(aNew), prsOf(anOld1));
    EXPECT_TRUE(aCtx->IsDisplayed(prsOf(aNew)));
    EXPECT_TRUE(aCtx->IsDisplayed(prsOf(anOld1)));
    const int aNewFarLayer = aLayerOf(aNewFar);
    const int aNbNewGroups = aCtx->NbGroupPresentations();
    const quorvane::handle<CafShapePrs> aNewPrs = prsOf(aNew), aNewFarPrs = prsOf(aNewFar);

    aCtx->EndReplacement(aCase.ToKeepNew);
    EXPECT_FALSE(aCtx->IsReplacing());
    AIS_ListOfInteractive anObjects;
    aCtx->ObjectsInside(anObjects);
    if (aCase.ToKeepNew)
    {
      EXPECT_EQ(anObjects.Extent(), 2);
      EXPECT_TRUE(aCtx->IsDisplayed(aNewPrs));
      EXPECT_TRUE(aCtx->IsDisplayed(aNewFarPrs));
      for (AIS_ListOfInteractive::Iterator anIter(anOldObjects); anIter.More(); anIter.Next())
        EXPECT_TRUE(anIter.Value()->GetContext().IsNull());
      EXPECT_EQ(aCtx->NbSelected(), 0);
      EXPECT_EQ(aCtx->NbGroupPresentations(), aNbNewGroups);
      EXPECT_EQ(aCtx->NbImportedObjects(), 2);
      EXPECT_FALSE(aHasLayer(anOldFarLayer));
      EXPECT_TRUE(aHasLayer(aNewFarLayer));
      EXPECT_EQ(aCtx->CellManager()->Extent(), 2); // the origin's cell, now the new model's, and the new far one
    }
    else
    {
      EXPECT_EQ(anObjects.Extent(), anOldObjects.Extent());
      for (AIS_ListOfInteractive::Iterator anIter(anOldObjects); anIter.More(); anIter.Next())
        EXPECT_TRUE(aCtx->IsDisplayed(anIter.Value()));
      EXPECT_TRUE(aNewPrs->GetContext().IsNull());
      EXPECT_TRUE(aNewFarPrs->GetContext().IsNull());
      EXPECT_TRUE(aCtx->IsSelected(anOld1));
      EXPECT_EQ(aCtx->NbGroupPresentations(), aNbOldGroups);
      EXPECT_EQ(aCtx->NbImportedObjects(), 3);
      EXPECT_TRUE(aHasLayer(anOldFarLayer));
      EXPECT_FALSE(aHasLayer(aNewFarLayer));
      EXPECT_EQ(aCtx->CellManager()->Extent(), 2);
      // the shown model groups again as before
      const quorvane::handle<CafShapeOwner> aLater = makeOwner(2);
      aCtx->EntityDisplay(aLater);
      EXPECT_EQ(prsOf(aLater), prsOf(anOld1));
    }
  }
}
