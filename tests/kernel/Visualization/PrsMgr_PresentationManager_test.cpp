#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

#include <gtest/gtest.h>

namespace
{
  //! An axis-aligned box drawn as 12 triangles in mode 0 and as 12 segments in mode 1.
  class BoxObject : public PrsMgr_PresentableObject
  {
  public:
    BoxObject(const gp_Pnt& theMin, const gp_Pnt& theMax) : myMin(theMin), myMax(theMax) {}

    Standard_Integer NbComputed = 0;

    void Compute(const quorvane::handle<PrsMgr_PresentationManager>&,
                 const quorvane::handle<Prs3d_Presentation>& thePrs,
                 Standard_Integer theMode) override
    {
      ++NbComputed;
      const quorvane::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
      aGroup->SetGroupPrimitivesAspect(myDrawer->ShadingAspect()->Aspect());
      quorvane::handle<Graphic3d_ArrayOfTriangles> aTris = new Graphic3d_ArrayOfTriangles(8, theMode == 0 ? 36 : 3);
      for (Standard_Integer aCorner = 0; aCorner < 8; ++aCorner)
      {
        aTris->AddVertex(gp_Pnt((aCorner & 1) ? myMax.X() : myMin.X(), (aCorner & 2) ? myMax.Y() : myMin.Y(),
                                (aCorner & 4) ? myMax.Z() : myMin.Z()));
      }
      aTris->AddEdges(1, 2, 8);
      aGroup->AddPrimitiveArray(aTris);
    }

  private:
    gp_Pnt myMin;
    gp_Pnt myMax;
  };

  struct Scene
  {
    quorvane::handle<Graphic3d_GraphicDriver> Driver = new Graphic3d_NullDriver();
    quorvane::handle<V3d_Viewer> Viewer = new V3d_Viewer(Driver);
    quorvane::handle<V3d_View> View = Viewer->CreateView();
    quorvane::handle<PrsMgr_PresentationManager> Manager = new PrsMgr_PresentationManager(Viewer->StructureManager());
  };
}

TEST(PrsMgr_PresentationManager, DisplayComputesOncePerModeAndEraseKeepsIt)
{
  Scene aScene;
  quorvane::handle<BoxObject> aBox = new BoxObject(gp_Pnt(0, 0, 0), gp_Pnt(1, 2, 3));
  aScene.Manager->Display(aBox, 0);
  EXPECT_TRUE(aScene.Manager->IsDisplayed(aBox, 0));
  EXPECT_FALSE(aScene.Manager->IsDisplayed(aBox, 1));
  EXPECT_EQ(1, aBox->NbComputed);
  EXPECT_EQ(1, aScene.View->View()->NumberOfDisplayedStructures());

  aScene.Manager->Erase(aBox, 0);
  EXPECT_FALSE(aScene.Manager->IsDisplayed(aBox, 0));
  EXPECT_TRUE(aScene.Manager->HasPresentation(aBox, 0));
  EXPECT_EQ(0, aScene.View->View()->NumberOfDisplayedStructures());
  aScene.Manager->Display(aBox, 0);
  EXPECT_EQ(1, aBox->NbComputed) << "shown again without computing";

  aBox->SetToUpdate(0);
  EXPECT_TRUE(aBox->ToBeUpdated());
  aScene.Manager->Display(aBox, 0);
  EXPECT_EQ(2, aBox->NbComputed);
  EXPECT_FALSE(aBox->ToBeUpdated());
  EXPECT_EQ(1, aScene.Manager->Presentation(aBox, 0)->NumberOfGroups()) << "the old groups were cleared";

  aScene.Manager->Clear(aBox, 0);
  EXPECT_FALSE(aScene.Manager->HasPresentation(aBox, 0));
  EXPECT_EQ(0, aScene.View->View()->NumberOfDisplayedStructures());
}

TEST(PrsMgr_PresentationManager, HighlightAndUnhighlightChangeTheState)
{
  Scene aScene;
  quorvane::handle<BoxObject> aBox = new BoxObject(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1));
  quorvane::handle<Prs3d_Drawer> aStyle = new Prs3d_Drawer();
  aStyle->SetColor(Quantity_NOC_CYAN1);

  // Highlighting an object that is not shown shows it for the highlight only.
  aScene.Manager->Color(aBox, aStyle, 0);
  EXPECT_TRUE(aScene.Manager->IsHighlighted(aBox, 0));
  const quorvane::handle<PrsMgr_Presentation> aPrs = aScene.Manager->Presentation(aBox, 0);
  ASSERT_FALSE(aPrs.IsNull());
  EXPECT_EQ(aStyle.get(), aPrs->HighlightStyle().get());
  EXPECT_EQ(Graphic3d_DisplayPriority_Highlight, aPrs->DisplayPriority());
  EXPECT_EQ(1, aScene.Viewer->StructureManager()->HighlightedStructures().Extent());

  aScene.Manager->Unhighlight(aBox);
  EXPECT_FALSE(aScene.Manager->IsHighlighted(aBox, 0));
  EXPECT_FALSE(aScene.Manager->IsDisplayed(aBox, 0)) << "back to not shown";
  EXPECT_EQ(0, aScene.Viewer->StructureManager()->HighlightedStructures().Extent());
  EXPECT_EQ(Graphic3d_DisplayPriority_Normal, aPrs->DisplayPriority());

  // A shown object stays shown after the highlight.
  aScene.Manager->Display(aBox, 0);
  aScene.Manager->Color(aBox, aStyle, 0);
  aScene.Manager->Unhighlight(aBox);
  EXPECT_TRUE(aScene.Manager->IsDisplayed(aBox, 0));
  EXPECT_FALSE(aScene.Manager->IsHighlighted(aBox, 0));
}

TEST(PrsMgr_PresentationManager, ImmediateHighlightsAreTemporaryCopiesInTheirLayer)
{
  Scene aScene;
  quorvane::handle<BoxObject> aBox = new BoxObject(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1));
  quorvane::handle<Prs3d_Drawer> aStyle = new Prs3d_Drawer();
  aScene.Manager->Display(aBox, 0);

  aScene.Manager->BeginImmediateDraw();
  EXPECT_TRUE(aScene.Manager->IsImmediateModeOn());
  aScene.Manager->Color(aBox, aStyle, 0, quorvane::handle<PrsMgr_PresentableObject>(), Graphic3d_ZLayerId_Top);
  aScene.Manager->EndImmediateDraw(aScene.Viewer);
  EXPECT_FALSE(aScene.Manager->IsImmediateModeOn());

  // The object itself is not highlighted: a copy in the top layer is.
  EXPECT_FALSE(aScene.Manager->IsHighlighted(aBox, 0));
  ASSERT_EQ(1, aScene.Manager->ImmediateList().Extent());
  const quorvane::handle<Prs3d_Presentation> aShadow = aScene.Manager->ImmediateList().First();
  EXPECT_TRUE(aShadow->IsHighlighted());
  EXPECT_EQ(Graphic3d_ZLayerId_Top, aShadow->GetZLayer());
  EXPECT_EQ(aScene.Manager->Presentation(aBox, 0)->Groups().Length(), aShadow->Groups().Length());
  const quorvane::handle<Graphic3d_Layer> aTop = aScene.View->View()->Layer(Graphic3d_ZLayerId_Top);
  EXPECT_EQ(1, aTop->NbStructures());
  EXPECT_EQ(2, aScene.View->View()->NumberOfDisplayedStructures());

  aScene.Manager->ClearImmediateDraw();
  EXPECT_EQ(0, aTop->NbStructures());
  EXPECT_EQ(1, aScene.View->View()->NumberOfDisplayedStructures());
  EXPECT_TRUE(aScene.Manager->ImmediateList().IsEmpty());
}

TEST(PrsMgr_PresentableObject, SettingsReachThePresentations)
{
  Scene aScene;
  quorvane::handle<BoxObject> aBox = new BoxObject(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1));
  aScene.Manager->Display(aBox, 0);
  const quorvane::handle<PrsMgr_Presentation> aPrs = aScene.Manager->Presentation(aBox, 0);

  aBox->SetZLayer(Graphic3d_ZLayerId_Topmost);
  EXPECT_EQ(Graphic3d_ZLayerId_Topmost, aPrs->GetZLayer());
  EXPECT_EQ(1, aScene.View->View()->Layer(Graphic3d_ZLayerId_Topmost)->NbStructures());
  EXPECT_EQ(0, aScene.View->View()->Layer(Graphic3d_ZLayerId_Default)->NbStructures());

  aBox->SetInfiniteState(Standard_True);
  EXPECT_TRUE(aPrs->IsInfinite());
  aBox->SetMutable(Standard_True);
  EXPECT_TRUE(aPrs->IsMutable());

  quorvane::handle<Graphic3d_TransformPers> aPers = new Graphic3d_TransformPers(Graphic3d_TMF_ZoomPers, gp_Pnt(1, 2, 3));
  aBox->SetTransformPersistence(aPers);
  EXPECT_EQ(aPers, aPrs->TransformPersistence());

  aBox->AddClipPlane(new Graphic3d_ClipPlane());
  ASSERT_FALSE(aPrs->ClipPlanes().IsNull());
  EXPECT_EQ(1, aPrs->ClipPlanes()->Size());

  // Display modes the object refuses are not set.
  aBox->SetDisplayMode(1);
  EXPECT_EQ(1, aBox->DisplayMode());
  aBox->UnsetDisplayMode();
  EXPECT_FALSE(aBox->HasDisplayMode());
}

TEST(PrsMgr_PresentableObject, ChildrenCombineTheParentTransformation)
{
  Scene aScene;
  quorvane::handle<BoxObject> aParent = new BoxObject(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1));
  quorvane::handle<BoxObject> aChild = new BoxObject(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1));
  gp_Trsf aMove;
  aMove.SetTranslation(gp_Vec(10, 0, 0));
  gp_Trsf aLift;
  aLift.SetTranslation(gp_Vec(0, 0, 5));
  aChild->SetLocalTransformation(aLift);
  aParent->AddChild(aChild);
  aParent->SetLocalTransformation(aMove);
  EXPECT_EQ(aParent.get(), aChild->Parent());

  const gp_Pnt aWorld = gp_Pnt(0, 0, 0).Transformed(aChild->Transformation());
  EXPECT_NEAR(10.0, aWorld.X(), 1e-12);
  EXPECT_NEAR(5.0, aWorld.Z(), 1e-12);
  const gp_XYZ aBack = aWorld.XYZ();
  gp_XYZ aLocal = aBack;
  aChild->InversedTransformation().Transforms(aLocal);
  EXPECT_NEAR(0.0, aLocal.Modulus(), 1e-12);

  // Displaying the parent shows the child, placed.
  aScene.Manager->Display(aParent, 0);
  EXPECT_TRUE(aScene.Manager->IsDisplayed(aChild, 0));
  Bnd_Box aChildBox;
  aChild->BoundingBox(aChildBox);
  Standard_Real aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
  aChildBox.Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
  EXPECT_NEAR(10.0, aXmin, 1e-6);
  EXPECT_NEAR(6.0, aZmax, 1e-6);

  // Taken out with its world placement kept.
  aParent->RemoveChildWithRestoreTransformation(aChild);
  EXPECT_EQ(nullptr, aChild->Parent());
  const gp_Pnt aKept = gp_Pnt(0, 0, 0).Transformed(aChild->Transformation());
  EXPECT_NEAR(10.0, aKept.X(), 1e-12);
  EXPECT_NEAR(5.0, aKept.Z(), 1e-12);
}
