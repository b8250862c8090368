#include "Selection_TestTools.hxx"

#include <BRep_Builder.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <Poly_Polygon3D.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <Prs3d_Drawer.hxx>
#include <Select3D_SensitiveBox.hxx>
#include <StdSelect_BRepOwner.hxx>
#include <StdSelect_BRepSelectionTool.hxx>
#include <StdSelect_Shape.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

#include <gtest/gtest.h>

using namespace SelectionTest;

namespace
{
  struct PrsScene
  {
    quorvane::handle<Graphic3d_GraphicDriver> Driver = new Graphic3d_NullDriver();
    quorvane::handle<V3d_Viewer> Viewer = new V3d_Viewer(Driver);
    quorvane::handle<V3d_View> View = Viewer->CreateView();
    quorvane::handle<PrsMgr_PresentationManager> Manager = new PrsMgr_PresentationManager(Viewer->StructureManager());
    quorvane::handle<Prs3d_Drawer> Style = new Prs3d_Drawer();
  };

  //! An object that counts the owners it was asked to highlight itself.
  class SelfHighlighting : public TestObject
  {
  public:
    int NbOwnerHighlights = 0;
    void HilightOwnerWithColor(const quorvane::handle<PrsMgr_PresentationManager>&,
                               const quorvane::handle<Prs3d_Drawer>&,
                               const quorvane::handle<SelectMgr_EntityOwner>&) override
    {
      ++NbOwnerHighlights;
    }
  };

  //! Two free edges with 3D polygons in a compound.
  TopoDS_Compound twoEdges(TopoDS_Edge& theFirst)
  {
    BRep_Builder aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound(aCompound);
    for (int i = 0; i < 2; ++i)
    {
      NCollection_Array1<gp_Pnt> aPnts(1, 3);
      for (int k = 0; k < 3; ++k)
        aPnts.SetValue(k + 1, gp_Pnt(10.0 * k, 20.0 * i, 0.0));
      TopoDS_Edge anEdge;
      aBuilder.MakeEdge(anEdge, new Poly_Polygon3D(aPnts));
      aBuilder.Add(aCompound, anEdge);
      if (i == 0)
        theFirst = anEdge;
    }
    return aCompound;
  }
}

TEST(SelectMgr_EntityOwner, HighlightGoesThroughTheManagerOrTheObject)
{
  PrsScene aScene;
  quorvane::handle<TestObject> anAuto = new TestObject();
  quorvane::handle<SelectMgr_EntityOwner> anOwner = new SelectMgr_EntityOwner(anAuto, 3);
  EXPECT_EQ(anOwner->Priority(), 3);
  EXPECT_TRUE(anOwner->IsAutoHilight());
  EXPECT_FALSE(anOwner->IsHilighted(aScene.Manager));

  anOwner->HilightWithColor(aScene.Manager, aScene.Style);
  EXPECT_TRUE(anOwner->IsHilighted(aScene.Manager));
  EXPECT_TRUE(aScene.Manager->IsHighlighted(anAuto));
  anOwner->Unhilight(aScene.Manager);
  EXPECT_FALSE(anOwner->IsHilighted(aScene.Manager));
  EXPECT_FALSE(aScene.Manager->IsHighlighted(anAuto));

  // in immediate mode the highlight is a copy in the style's layer, or the object's
  for (const Graphic3d_ZLayerId aStyleLayer : {Graphic3d_ZLayerId_Topmost, Graphic3d_ZLayerId_UNKNOWN})
  {
    aScene.Style->SetZLayer(aStyleLayer);
    anAuto->SetZLayer(Graphic3d_ZLayerId_Top);
    aScene.Manager->BeginImmediateDraw();
    anOwner->HilightWithColor(aScene.Manager, aScene.Style);
    ASSERT_EQ(aScene.Manager->ImmediateList().Size(), 1);
    EXPECT_EQ(aScene.Manager->ImmediateList().First()->GetZLayer(),
              aStyleLayer == Graphic3d_ZLayerId_UNKNOWN ? Graphic3d_ZLayerId_Top : aStyleLayer);
    aScene.Manager->ClearImmediateDraw();
  }

  // an object that is not auto-highlighted draws the owner itself
  quorvane::handle<SelfHighlighting> aSelf = new SelfHighlighting();
  aSelf->SetAutoHilight(Standard_False);
  quorvane::handle<SelectMgr_EntityOwner> aSelfOwner = new SelectMgr_EntityOwner(aSelf);
  aSelfOwner->HilightWithColor(aScene.Manager, aScene.Style);
  EXPECT_EQ(aSelf->NbOwnerHighlights, 1);
  EXPECT_FALSE(aScene.Manager->IsHighlighted(aSelf));

  // without an object nothing happens
  quorvane::handle<SelectMgr_EntityOwner> anOrphan = new SelectMgr_EntityOwner(7);
  EXPECT_FALSE(anOrphan->HasSelectable());
  anOrphan->HilightWithColor(aScene.Manager, aScene.Style);
  EXPECT_FALSE(anOrphan->IsHilighted(aScene.Manager));
  EXPECT_TRUE(anOrphan->Location().IsIdentity());
}

TEST(SelectMgr_EntityOwner, SubShapeOwnersHighlightTheirOwnPresentation)
{
  PrsScene aScene;
  TopoDS_Edge aFirst;
  const TopoDS_Compound aCompound = twoEdges(aFirst);
  quorvane::handle<TestObject> anObj = new TestObject(
    [aCompound](const quorvane::handle<SelectMgr_Selection>& theSel, int, TestObject* theObj) {
      StdSelect_BRepSelectionTool::Load(theSel, quorvane::handle<SelectMgr_SelectableObject>(theObj), aCompound,
                                        TopAbs_EDGE, 0.1, 0.5);
    });
  gp_Trsf aMove;
  aMove.SetTranslation(gp_Vec(0.0, 0.0, 5.0));
  anObj->SetLocalTransformation(aMove);
  quorvane::handle<SelectMgr_Selection> aSel = new SelectMgr_Selection(2);
  anObj->AddSelection(aSel, 2);
  ASSERT_EQ(aSel->Entities().Size(), 2);
  quorvane::handle<StdSelect_BRepOwner> anOwner =
    quorvane::handle<StdSelect_BRepOwner>::DownCast(aSel->Entities().First()->BaseSensitive()->OwnerId());
  ASSERT_FALSE(anOwner.IsNull());
  EXPECT_TRUE(anOwner->ComesFromDecomposition());
  EXPECT_TRUE(anOwner->Shape().IsSame(aFirst));

  anOwner->HilightWithColor(aScene.Manager, aScene.Style, 0);
  EXPECT_TRUE(anOwner->IsHilighted(aScene.Manager, 0));
  EXPECT_FALSE(aScene.Manager->IsHighlighted(anObj)) << "the object itself is not highlighted";
  anOwner->Unhilight(aScene.Manager, 0);
  EXPECT_FALSE(anOwner->IsHilighted(aScene.Manager, 0));

  anOwner->HilightWithColor(aScene.Manager, aScene.Style, 0);
  anOwner->Clear(aScene.Manager, 0);
  EXPECT_FALSE(anOwner->IsHilighted(aScene.Manager, 0)) << "cleared with its presentation";

  // the whole shape is highlighted through its object
  quorvane::handle<StdSelect_BRepOwner> aWhole = new StdSelect_BRepOwner(aCompound, anObj, 4);
  EXPECT_FALSE(aWhole->ComesFromDecomposition());
  aWhole->HilightWithColor(aScene.Manager, aScene.Style, 0);
  EXPECT_TRUE(aScene.Manager->IsHighlighted(anObj));
}

TEST(SelectMgr_EntityOwner, SelectionShapesDrawEdgesOrFaces)
{
  PrsScene aScene;
  TopoDS_Edge aFirst;
  quorvane::handle<StdSelect_Shape> aShape = new StdSelect_Shape(twoEdges(aFirst), aScene.Style);
  aScene.Manager->Display(aShape, 0);
  EXPECT_TRUE(aScene.Manager->IsDisplayed(aShape, 0));
  EXPECT_GT(aScene.Manager->Presentation(aShape, 0)->NumberOfGroups(), 0);
  // a shape without faces is drawn as wireframe in the shaded mode too
  aScene.Manager->Display(aShape, 1);
  EXPECT_GT(aScene.Manager->Presentation(aShape, 1)->NumberOfGroups(), 0);
  quorvane::handle<StdSelect_Shape> anEmpty = new StdSelect_Shape(TopoDS_Shape());
  aScene.Manager->Display(anEmpty, 0);
  EXPECT_EQ(aScene.Manager->Presentation(anEmpty, 0)->NumberOfGroups(), 0);
}

TEST(SelectMgr_SelectableObject, SelectionsAreKeptPerModeAndOwnedOnce)
{
  int aNbBoxes = 1;
  quorvane::handle<TestObject> anObj = new TestObject(
    [&aNbBoxes](const quorvane::handle<SelectMgr_Selection>& theSel, int theMode, TestObject* theObj) {
      quorvane::handle<SelectMgr_EntityOwner> anOwner =
        new SelectMgr_EntityOwner(quorvane::handle<SelectMgr_SelectableObject>(theObj), theMode);
      for (int i = 0; i < aNbBoxes; ++i)
        theSel->Add(new Select3D_SensitiveBox(anOwner, i * 10.0, 0.0, 0.0, i * 10.0 + 5.0, 5.0, 5.0));
    });
  EXPECT_FALSE(anObj->HasSelection(0));
  EXPECT_TRUE(anObj->Selection(0).IsNull());
  EXPECT_TRUE(anObj->GlobalSelOwner().IsNull());

  anObj->RecomputePrimitives(0);
  anObj->RecomputePrimitives(3);
  ASSERT_TRUE(anObj->HasSelection(0));
  ASSERT_TRUE(anObj->HasSelection(3));
  EXPECT_EQ(anObj->Selections().Size(), 2);
  EXPECT_EQ(anObj->GlobalSelOwner()->Priority(), 0) << "the owner of the global mode 0";

  aNbBoxes = 3;
  anObj->RecomputePrimitives(3);
  EXPECT_EQ(anObj->Selection(3)->Entities().Size(), 3);
  EXPECT_EQ(anObj->Selections().Size(), 2) << "recomputed in place";

  // an assembly owner takes every entity of the mode
  quorvane::handle<SelectMgr_EntityOwner> anAssembly = new SelectMgr_EntityOwner(anObj, 9);
  anObj->SetAssemblyOwner(anAssembly, 3);
  for (NCollection_Vector<quorvane::handle<SelectMgr_SensitiveEntity>>::Iterator anIter(anObj->Selection(3)->Entities());
       anIter.More(); anIter.Next())
    EXPECT_TRUE(anIter.Value()->BaseSensitive()->OwnerId() == anAssembly);

  // the box of the selected owners, in world coordinates
  anObj->Selection(3)->SetSelectionState(SelectMgr_SOS_Activated);
  gp_Trsf aMove;
  aMove.SetTranslation(gp_Vec(100.0, 0.0, 0.0));
  anObj->SetLocalTransformation(aMove);
  quorvane::handle<SelectMgr_IndexedMapOfOwner> anOwners = new SelectMgr_IndexedMapOfOwner();
  anOwners->Add(anAssembly);
  const Bnd_Box aBox = anObj->BndBoxOfSelected(anOwners);
  ASSERT_FALSE(aBox.IsVoid());
  EXPECT_NEAR(aBox.CornerMin().X(), 100.0, 1.0e-9);
  EXPECT_NEAR(aBox.CornerMax().X(), 125.0, 1.0e-9);

  anObj->ClearSelections();
  EXPECT_TRUE(anObj->Selection(3)->IsEmpty());
}
