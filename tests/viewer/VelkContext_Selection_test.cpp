// Selection queries of the context, headless (null driver, a view of 200 x
// 100 pixels looking down -Z, one unit a pixel).

#include "VelkViewer_TestTools.h"

#include <VelkView.h>

#include <AIS_Point.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Graphic3d_CView.hxx>
#include <SelectMgr_ViewerSelector.hxx>
#include <Standard_ProgramError.hxx>
#include <TDF_Data.hxx>

#include <gtest/gtest.h>

using VelkViewer_TestTools::HeadlessView;
using VelkViewer_TestTools::MakeSquareOwner;

namespace
{
  //! The camera of a view in a few numbers, to tell what it was fitted to.
  struct CameraState
  {
    gp_Pnt Centre;
    double Scale;

    explicit CameraState(const quorvane::handle<V3d_View>& theView)
    : Centre(theView->Camera()->Center()),
      Scale(theView->Camera()->Scale())
    {
    }
  };

  //! A headless view whose view is a VelkView, as FitAllAuto wants.
  struct SelectionView : public HeadlessView
  {
    quorvane::handle<VelkView> Velk;

    SelectionView()
    {
      View->Remove();
      Velk = new VelkView(Viewer, V3d_ORTHOGRAPHIC);
      Velk->SetWindow(new Aspect_NeutralWindow(200, 100));
      Velk->Camera()->SetEyeAndCenter(gp_Pnt(0, 0, 100), gp_Pnt(0, 0, 0));
      Velk->Camera()->SetUp(gp_Dir(0, 1, 0));
      Velk->Camera()->SetScale(100.0);
      View = Velk;
    }
  };

  quorvane::handle<AIS_InteractiveObject> objectOf(const quorvane::handle<SelectMgr_EntityOwner>& theOwner)
  {
    return quorvane::handle<AIS_InteractiveObject>::DownCast(theOwner->Selectable());
  }
} // namespace

TEST(VelkContextSelection, SetSelectedState)
{
  HeadlessView aView;
  const quorvane::handle<CafShapeOwner> anOwner = MakeSquareOwner(gp_Pnt(0, 0, 0), 10);
  const quorvane::handle<CafShapeOwner> aLoose = MakeSquareOwner(gp_Pnt(50, 0, 0), 10);
  aView.Show({anOwner});
  const quorvane::handle<AIS_InteractiveObject> aPrs = objectOf(anOwner);

  EXPECT_THROW(aView.Context->SetSelectedState(quorvane::handle<SelectMgr_EntityOwner>(), true), Standard_ProgramError);
  try
  {
    aView.Context->SetSelectedState(quorvane::handle<SelectMgr_EntityOwner>(), true);
  }
  catch (const Standard_ProgramError& theError)
  {
    EXPECT_STREQ("Internal error: VelkContext::SetSelectedState() called with NO object", theError.GetMessageString());
  }
  EXPECT_FALSE(aView.Context->SetSelectedState(aLoose, true)); // no presentation

  const struct
  {
    const char* Name;
    bool ToSelect;
    bool IsChanged;
  } aSteps[] = {{"select", true, true}, {"select again", true, false}, {"deselect", false, true},
                {"deselect again", false, false}, {"select once more", true, true}};
  for (const auto& aStep : aSteps)
  {
    aView.Context->PendingUpdateClear();
    EXPECT_EQ(aStep.IsChanged, aView.Context->SetSelectedState(anOwner, aStep.ToSelect)) << aStep.Name;
    EXPECT_EQ(aStep.ToSelect, bool(aView.Context->IsSelected(anOwner))) << aStep.Name;
    EXPECT_EQ(aStep.ToSelect, bool(anOwner->IsSelected())) << aStep.Name;
    EXPECT_EQ(aStep.ToSelect ? 1 : 0, aView.Context->Selection()->Extent()) << aStep.Name;
    // the presentation draws its own selection in the next pending pass; nothing asks when nothing changed
    EXPECT_EQ(aStep.IsChanged, (aView.Context->PendingUpdateFlags(aPrs) & VelkUpdateFlags_Highlight) != 0)
      << aStep.Name;
  }

  // an object that highlights itself goes through the kernel's selection
  quorvane::handle<AIS_Point> aPoint = new AIS_Point(new Geom_CartesianPoint(0, 0, 5));
  aView.Context->Display(aPoint, Standard_False);
  aView.Context->MainSelector()->Pick(100, 50, aView.View);
  quorvane::handle<SelectMgr_EntityOwner> aPointOwner;
  for (int aRank = 1; aRank <= aView.Context->MainSelector()->NbPicked(); ++aRank)
  {
    if (aView.Context->MainSelector()->Picked(aRank)->Selectable() == aPoint)
      aPointOwner = aView.Context->MainSelector()->Picked(aRank);
  }
  ASSERT_FALSE(aPointOwner.IsNull());
  EXPECT_TRUE(aView.Context->SetSelectedState(aPointOwner, true));
  EXPECT_TRUE(aView.Context->IsSelected(aPointOwner));
  EXPECT_TRUE(aPointOwner->IsSelected());
  EXPECT_FALSE(aView.Context->SetSelectedState(aPointOwner, true));
  EXPECT_TRUE(aView.Context->SetSelectedState(aPointOwner, false));
  EXPECT_FALSE(aView.Context->IsSelected(aPointOwner));
}

TEST(VelkContextSelection, PickedPointAndRay)
{
  HeadlessView aView;
  const quorvane::handle<CafShapeOwner> aPicked = MakeSquareOwner(gp_Pnt(-40, 0, 5), 10);
  const quorvane::handle<CafShapeOwner> anOther = MakeSquareOwner(gp_Pnt(40, 0, 0), 10);
  aView.Show({aPicked, anOther});
  aView.Context->MainSelector()->Pick(60, 50, aView.View); // over (-40, 0)

  gp_Pnt aPoint(1, 2, 3);
  gp_Vec aRay(4, 5, 6);
  EXPECT_FALSE(aView.Context->SelectedPoint(aPoint, aRay, anOther));
  EXPECT_TRUE(aPoint.IsEqual(gp_Pnt(1, 2, 3), 0.0));
  EXPECT_TRUE(aRay.IsEqual(gp_Vec(4, 5, 6), 0.0, 0.0));

  ASSERT_TRUE(aView.Context->SelectedPoint(aPoint, aRay, aPicked));
  EXPECT_NEAR(0.0, aPoint.Distance(gp_Pnt(-40, 0, 5)), 1.5); // within the pixel
  EXPECT_NEAR(5.0, aPoint.Z(), 1e-6);
  // the picking ray goes from the near to the far plane, down -Z
  EXPECT_TRUE(gp_Dir(aRay).IsEqual(gp_Dir(0, 0, -1), 1e-9));
}

TEST(VelkContextSelection, SelectedLabelOwner)
{
  HeadlessView aView;
  quorvane::handle<TDF_Data> aData = new TDF_Data();
  const quorvane::handle<CafShapeOwner> aPart = MakeSquareOwner(gp_Pnt(-40, 0, 5), 10);
  aPart->Label()->Label = aData->Root();
  const quorvane::handle<CafShapeOwner> aNoLabel = MakeSquareOwner(gp_Pnt(40, 0, 0), 10);
  aView.Show({aPart, aNoLabel});

  quorvane::handle<CafShapeOwner> anOwner = aPart;
  TopoDS_Shape aShape;
  gp_Pnt aPoint(1, 2, 3);
  gp_Vec aRay(0, 0, 1);
  EXPECT_FALSE(aView.Context->SelectedCafOwner(anOwner, aShape, aPoint, aRay)); // nothing selected
  EXPECT_TRUE(anOwner.IsNull());

  aView.Context->SetSelectedState(aNoLabel, true);
  EXPECT_FALSE(aView.Context->SelectedCafOwner(anOwner, aShape, aPoint, aRay));
  EXPECT_EQ(aNoLabel, anOwner);
  aView.Context->SetSelectedState(aNoLabel, false);

  // selected other than by the last pick: the point and the ray stay
  aView.Context->SetSelectedState(aPart, true);
  ASSERT_TRUE(aView.Context->SelectedCafOwner(anOwner, aShape, aPoint, aRay));
  EXPECT_EQ(aPart, anOwner);
  EXPECT_TRUE(aShape.IsSame(aPart->Shape()));
  EXPECT_TRUE(aPoint.IsEqual(gp_Pnt(1, 2, 3), 0.0));

  aView.Context->MainSelector()->Pick(60, 50, aView.View);
  ASSERT_TRUE(aView.Context->SelectedCafOwner(anOwner, aShape, aPoint, aRay));
  EXPECT_NEAR(5.0, aPoint.Z(), 1e-6);
  EXPECT_TRUE(gp_Dir(aRay).IsEqual(gp_Dir(0, 0, -1), 1e-9));
}

TEST(VelkContextSelection, BoxOfTheSelection)
{
  HeadlessView aView;
  const quorvane::handle<CafShapeOwner> aLeft = MakeSquareOwner(gp_Pnt(-40, 0, 5), 10);
  const quorvane::handle<CafShapeOwner> aRight = MakeSquareOwner(gp_Pnt(40, 0, 0), 10);
  const quorvane::handle<CafShapeOwner> anInfinite = MakeSquareOwner(gp_Pnt(0, 300, 0), 10);
  aView.Show({aLeft, aRight, anInfinite});
  objectOf(anInfinite)->SetInfiniteState(Standard_True);

  EXPECT_TRUE(aView.Context->BndBoxSelected().IsVoid());
  aView.Context->SetSelectedState(aLeft, true);
  aView.Context->SetSelectedState(anInfinite, true);
  Bnd_Box aBox = aView.Context->BndBoxSelected();
  EXPECT_TRUE(aBox.CornerMin().IsEqual(gp_Pnt(-50, -10, 5), 1e-5));
  EXPECT_TRUE(aBox.CornerMax().IsEqual(gp_Pnt(-30, 10, 5), 1e-5));
  aView.Context->SetSelectedState(aRight, true);
  aBox = aView.Context->BndBoxSelected();
  EXPECT_TRUE(aBox.CornerMin().IsEqual(gp_Pnt(-50, -10, 0), 1e-5));
  EXPECT_TRUE(aBox.CornerMax().IsEqual(gp_Pnt(50, 10, 5), 1e-5));
}

TEST(VelkContextSelection, FitAllAutoToggles)
{
  SelectionView aView;
  const quorvane::handle<CafShapeOwner> aSmall = MakeSquareOwner(gp_Pnt(60, 30, 0), 2);
  aView.Show({aSmall, MakeSquareOwner(gp_Pnt(-50, 0, 0), 40)});
  quorvane::handle<Graphic3d_Camera> anAll = new Graphic3d_Camera(aView.View->Camera());
  aView.View->FitMinMax(anAll, aView.View->View()->MinMaxValues(), 0.01, 0.0, Standard_True);

  // nothing selected: everything, again and again
  for (int aCall = 0; aCall < 2; ++aCall)
  {
    aView.Context->FitAllAuto(aView.Velk);
    EXPECT_NEAR(0.0, aView.View->Camera()->Center().Distance(anAll->Center()), 1e-6) << aCall;
    EXPECT_NEAR(anAll->Scale(), aView.View->Camera()->Scale(), 1e-6) << aCall;
  }

  aView.Context->SetSelectedState(aSmall, true);
  const struct
  {
    const char* Name;
    bool IsSelection;
  } aCalls[] = {{"first call: the selection", true},
                {"second call: everything", false},
                {"third call: the selection again", true}};
  for (const auto& aCall : aCalls)
  {
    const CameraState aBefore(aView.View);
    aView.Context->FitAllAuto(aView.Velk);
    const CameraState anAfter(aView.View);
    if (aCall.IsSelection)
    {
      EXPECT_NEAR(0.0, anAfter.Centre.Distance(gp_Pnt(60, 30, 0)), 1e-6) << aCall.Name;
      EXPECT_LT(anAfter.Scale, 10.0) << aCall.Name;
    }
    else
    {
      EXPECT_NEAR(0.0, anAfter.Centre.Distance(anAll->Center()), 1e-6) << aCall.Name;
      EXPECT_NEAR(anAll->Scale(), anAfter.Scale, 1e-6) << aCall.Name;
    }
    EXPECT_GT(anAfter.Centre.Distance(aBefore.Centre), 1.0) << aCall.Name;
  }
}

TEST(VelkContextSelection, GravityPoint)
{
  {
    HeadlessView anEmpty;
    EXPECT_TRUE(anEmpty.Context->GravityPoint(anEmpty.View).IsEqual(gp_Pnt(0, 0, 0), 0.0));
  }

  HeadlessView aView;
  const quorvane::handle<CafShapeOwner> aLeft = MakeSquareOwner(gp_Pnt(-40, 0, 10), 10);
  const quorvane::handle<CafShapeOwner> aRight = MakeSquareOwner(gp_Pnt(40, 20, 0), 5);
  const quorvane::handle<CafShapeOwner> aCorner = MakeSquareOwner(gp_Pnt(-140, 70, 0), 45);
  aView.Show({aLeft, aRight, aCorner});
  // the scene box: x from -185 to 45, y from -10 to 115, z from 0 to 10
  const gp_Pnt aSceneCentre(-70, 52.5, 5);

  const struct
  {
    const char* Name;
    std::vector<quorvane::handle<CafShapeOwner>> Selected;
    gp_Pnt Expected;
  } aCases[] = {
    {"nothing: the scene box centre", {}, aSceneCentre},
    {"one part in view: its box centre", {aLeft}, gp_Pnt(-40, 0, 10)},
    {"two parts in view: the mean of their corners", {aLeft, aRight}, gp_Pnt(0, 10, 5)},
    // only its corner (-95, 25) lies in the view (x -100..100, y -50..50), twice for the flat box: too few,
    // so the scene box's eight corners join
    {"a part mostly outside the view", {aCorner}, gp_Pnt((2 * -95.0 + 8 * -70.0) / 10, (2 * 25.0 + 8 * 52.5) / 10, 4)},
  };
  for (const auto& aCase : aCases)
  {
    aView.Context->ClearSelected(Standard_False);
    for (const quorvane::handle<CafShapeOwner>& anOwner : aCase.Selected)
      aView.Context->SetSelectedState(anOwner, true);
    const gp_Pnt aCentre = aView.Context->GravityPoint(aView.View);
    EXPECT_NEAR(0.0, aCentre.Distance(aCase.Expected), 1e-4) << aCase.Name << ": " << aCentre.X() << " " << aCentre.Y()
                                                             << " " << aCentre.Z();
  }

  // the part under the cursor counts like a selected one
  aView.Context->ClearSelected(Standard_False);
  aView.Context->MoveTo(140, 30, aView.View, Standard_False); // over (40, 20)
  ASSERT_EQ(quorvane::handle<SelectMgr_EntityOwner>(aRight), aView.Context->DetectedOwner());
  EXPECT_NEAR(0.0, aView.Context->GravityPoint(aView.View).Distance(gp_Pnt(40, 20, 0)), 1e-4);
}
