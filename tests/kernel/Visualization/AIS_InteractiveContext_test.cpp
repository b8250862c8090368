#include "AIS_TestScene.hxx"

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <Graphic3d_Group.hxx>
#include <PrsMgr_Presentation.hxx>
#include <SelectMgr_SortCriterion.hxx>
#include <BRepBndLib.hxx>
#include <Standard_ProgramError.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using AIS_TestScene::Scene;
using AIS_TestScene::makeBox;

namespace
{
  //! One triangle of a presentation, with its vertex normals and the
  //! aspect it is drawn with.
  struct DrawnTriangle
  {
    gp_Pnt Nodes[3];
    gp_Dir Normals[3];
    Standard_Boolean HasNormals = Standard_False;
    quorvane::handle<Graphic3d_Aspects> Aspect;
  };

  gp_Pnt readPnt(const Standard_Byte* theData)
  {
    const float* aValues = reinterpret_cast<const float*>(theData);
    return gp_Pnt(aValues[0], aValues[1], aValues[2]);
  }

  //! Every triangle of the triangle arrays of a structure.
  std::vector<DrawnTriangle> collectTriangles(const quorvane::handle<Graphic3d_Structure>& thePrs)
  {
    std::vector<DrawnTriangle> aResult;
    for (Graphic3d_SequenceOfGroup::Iterator aGroupIter(thePrs->Groups()); aGroupIter.More(); aGroupIter.Next())
    {
      const quorvane::handle<Graphic3d_Group>& aGroup = aGroupIter.Value();
      quorvane::handle<Graphic3d_Aspects> anAspect = aGroup->Aspects();
      for (Graphic3d_Group::SequenceOfElements::Iterator anElemIter(aGroup->Elements()); anElemIter.More(); anElemIter.Next())
      {
        const Graphic3d_Group::Element& anElem = anElemIter.Value();
        if (anElem.Kind == Graphic3d_Group::ElementKind_Aspect)
        {
          anAspect = anElem.Aspect;
          continue;
        }
        if (anElem.Kind != Graphic3d_Group::ElementKind_Array || anElem.ArrayType != Graphic3d_TOPA_TRIANGLES)
          continue;

        const Graphic3d_Buffer& anAttribs = *anElem.Attributes;
        Standard_Integer aPosIndex = -1, aNormIndex = -1;
        Standard_Size aPosStride = 0, aNormStride = 0;
        const Standard_Byte* aPos = anAttribs.AttributeData(Graphic3d_TOA_POS, aPosIndex, aPosStride);
        const Standard_Byte* aNorm = anAttribs.AttributeData(Graphic3d_TOA_NORM, aNormIndex, aNormStride);
        const Standard_Integer aNbIndices = anElem.Indices.IsNull() ? anAttribs.NbElements : anElem.Indices->NbElements;
        for (Standard_Integer anIndex = 0; anIndex + 2 < aNbIndices; anIndex += 3)
        {
          DrawnTriangle aTri;
          aTri.Aspect = anAspect;
          aTri.HasNormals = aNorm != nullptr;
          for (int aCorner = 0; aCorner < 3; ++aCorner)
          {
            const Standard_Integer aVert = anElem.Indices.IsNull() ? anIndex + aCorner : anElem.Indices->Index(anIndex + aCorner);
            aTri.Nodes[aCorner] = readPnt(aPos + aPosStride * Standard_Size(aVert));
            if (aNorm != nullptr)
              aTri.Normals[aCorner] = gp_Dir(readPnt(aNorm + aNormStride * Standard_Size(aVert)).XYZ());
          }
          aResult.push_back(aTri);
        }
      }
    }
    return aResult;
  }

  const gp_Pnt THE_BOX_MIN(0.0, 0.0, 0.0);
  const gp_Pnt THE_BOX_MAX(1.0, 1.0, 1.0);
}

// ---------------------------------------------------------------------------
// Display statuses
// ---------------------------------------------------------------------------

namespace
{
  struct StatusStep
  {
    const char* Name;
    std::function<void(const quorvane::handle<AIS_InteractiveContext>&, const quorvane::handle<AIS_Shape>&)> Action;
    AIS_DisplayStatus Expected;
    Standard_Boolean HasContext;
    Standard_Integer NbDisplayed; //!< objects the context lists as displayed
    Standard_Integer NbErased;
  };
}

TEST(AIS_InteractiveContextTest, DisplayStatusesFollowEveryOperation)
{
  Scene aScene(400, 300, Standard_False);
  const quorvane::handle<AIS_InteractiveContext>& aCtx = aScene.Context;
  quorvane::handle<AIS_Shape> aShape = new AIS_Shape(makeBox(THE_BOX_MIN, THE_BOX_MAX));

  const StatusStep aSteps[] = {
    {"Fresh", [](auto&, auto&) {}, AIS_DS_None, Standard_False, 0, 0},
    {"Display", [](auto& c, auto& s) { c->Display(s, Standard_False); }, AIS_DS_Displayed, Standard_True, 1, 0},
    {"DisplayTwice", [](auto& c, auto& s) { c->Display(s, Standard_False); }, AIS_DS_Displayed, Standard_True, 1, 0},
    {"Erase", [](auto& c, auto& s) { c->Erase(s, Standard_False); }, AIS_DS_Erased, Standard_True, 0, 1},
    {"EraseErased", [](auto& c, auto& s) { c->Erase(s, Standard_False); }, AIS_DS_Erased, Standard_True, 0, 1},
    {"DisplayAgain", [](auto& c, auto& s) { c->Display(s, Standard_False); }, AIS_DS_Displayed, Standard_True, 1, 0},
    {"EraseAll", [](auto& c, auto&) { c->EraseAll(Standard_False); }, AIS_DS_Erased, Standard_True, 0, 1},
    {"DisplayAll", [](auto& c, auto&) { c->DisplayAll(Standard_False); }, AIS_DS_Displayed, Standard_True, 1, 0},
    {"Remove", [](auto& c, auto& s) { c->Remove(s, Standard_False); }, AIS_DS_None, Standard_False, 0, 0},
    {"Load", [](auto& c, auto& s) { c->Load(s, 0); }, AIS_DS_Erased, Standard_True, 0, 1},
    {"DisplayWithStatusNone", [](auto& c, auto& s) { c->Display(s, 1, 0, Standard_False, AIS_DS_None); },
     AIS_DS_Displayed, Standard_True, 1, 0},
    {"DisplayWithStatusErased", [](auto& c, auto& s) { c->Display(s, 1, 0, Standard_False, AIS_DS_Erased); },
     AIS_DS_Erased, Standard_True, 0, 1},
    {"RemoveAll", [](auto& c, auto&) { c->RemoveAll(Standard_False); }, AIS_DS_None, Standard_False, 0, 0},
    {"DisplayErasedWhenUnknown", [](auto& c, auto& s) { c->Display(s, 0, -1, Standard_False, AIS_DS_Erased); },
     AIS_DS_Erased, Standard_True, 0, 1},
  };

  for (const StatusStep& aStep : aSteps)
  {
    SCOPED_TRACE(aStep.Name);
    aStep.Action(aCtx, aShape);
    EXPECT_EQ(aCtx->DisplayStatus(aShape), aStep.Expected);
    EXPECT_EQ(aCtx->IsDisplayed(aShape), aStep.Expected == AIS_DS_Displayed);
    EXPECT_EQ(aShape->HasInteractiveContext(), aStep.HasContext);
    AIS_ListOfInteractive aDisplayed, anErased;
    aCtx->DisplayedObjects(aDisplayed);
    aCtx->ErasedObjects(anErased);
    EXPECT_EQ(aDisplayed.Size(), aStep.NbDisplayed);
    EXPECT_EQ(anErased.Size(), aStep.NbErased);
    // Only a displayed object has a shown presentation in the manager.
    quorvane::handle<AIS_GlobalStatus> aStatus;
    if (aCtx->Status(aShape, aStatus))
    {
      EXPECT_EQ(aCtx->MainPrsMgr()->IsDisplayed(aShape, aStatus->DisplayMode()), aStep.Expected == AIS_DS_Displayed);
    }
  }
}

TEST(AIS_InteractiveContextTest, ObjectOfAnotherContextIsRefused)
{
  Scene aFirst(100, 100, Standard_False);
  Scene aSecond(100, 100, Standard_False);
  quorvane::handle<AIS_Shape> aShape = new AIS_Shape(makeBox(THE_BOX_MIN, THE_BOX_MAX));
  aFirst.Context->Display(aShape, Standard_False);
  EXPECT_THROW(aSecond.Context->Display(aShape, Standard_False), Standard_ProgramError);
  EXPECT_EQ(aSecond.Context->DisplayStatus(aShape), AIS_DS_None);
  // Removing through the wrong context changes nothing.
  aSecond.Context->Remove(aShape, Standard_False);
  EXPECT_EQ(aFirst.Context->DisplayStatus(aShape), AIS_DS_Displayed);
}

TEST(AIS_InteractiveContextTest, DisplayModeSwitchKeepsOnePresentationShown)
{
  Scene aScene(400, 300, Standard_False);
  const quorvane::handle<AIS_InteractiveContext>& aCtx = aScene.Context;
  quorvane::handle<AIS_Shape> aShape = new AIS_Shape(makeBox(THE_BOX_MIN, THE_BOX_MAX));
  aCtx->Display(aShape, AIS_WireFrame, 0, Standard_False);

  aCtx->SetDisplayMode(aShape, AIS_Shaded, Standard_False);
  EXPECT_TRUE(aCtx->IsDisplayed(aShape, AIS_Shaded));
  EXPECT_TRUE(aCtx->MainPrsMgr()->IsDisplayed(aShape, AIS_Shaded));
  EXPECT_FALSE(aCtx->MainPrsMgr()->IsDisplayed(aShape, AIS_WireFrame));

  // A mode the object does not accept is ignored.
  aCtx->SetDisplayMode(aShape, 7, Standard_False);
  EXPECT_TRUE(aCtx->IsDisplayed(aShape, AIS_Shaded));

  // The context default reaches objects without their own mode only.
  quorvane::handle<AIS_Shape> anOther = new AIS_Shape(makeBox(gp_Pnt(2, 0, 0), gp_Pnt(3, 1, 1)));
  aCtx->Display(anOther, Standard_False);
  EXPECT_TRUE(aCtx->IsDisplayed(anOther, AIS_WireFrame));
  aCtx->SetDisplayMode(2, Standard_False);
  EXPECT_TRUE(aCtx->IsDisplayed(anOther, 2));
  EXPECT_TRUE(aCtx->IsDisplayed(aShape, AIS_Shaded));
  aCtx->UnsetDisplayMode(aShape, Standard_False);
  EXPECT_TRUE(aCtx->IsDisplayed(aShape, 2));
}

// ---------------------------------------------------------------------------
// Shaded box arrays
// ---------------------------------------------------------------------------

TEST(AIS_InteractiveContextTest, ShadedBoxYieldsTwelveOutwardTriangles)
{
  Scene aScene(400, 300, Standard_False);
  quorvane::handle<AIS_Shape> aShape = new AIS_Shape(makeBox(THE_BOX_MIN, THE_BOX_MAX));
  aScene.Context->Display(aShape, AIS_Shaded, 0, Standard_False);

  const quorvane::handle<Prs3d_Presentation> aPrs = aShape->Presentation();
  ASSERT_FALSE(aPrs.IsNull());
  const std::vector<DrawnTriangle> aTris = collectTriangles(aPrs);
  ASSERT_EQ(aTris.size(), 12u);

  const gp_Pnt aCenter(0.5, 0.5, 0.5);
  Standard_Integer aNbPerAxis[3] = {0, 0, 0};
  for (const DrawnTriangle& aTri : aTris)
  {
    ASSERT_TRUE(aTri.HasNormals);
    const gp_Vec anEdge1(aTri.Nodes[0], aTri.Nodes[1]);
    const gp_Vec anEdge2(aTri.Nodes[0], aTri.Nodes[2]);
    const gp_Vec aCross = anEdge1.Crossed(anEdge2);
    EXPECT_NEAR(aCross.Magnitude(), 1.0, 1e-6) << "half of a unit square face";
    const gp_Vec anOutward(aCenter, aTri.Nodes[0]);
    EXPECT_GT(aCross.Dot(anOutward), 0.0) << "front side outside";
    for (int aCorner = 0; aCorner < 3; ++aCorner)
      EXPECT_NEAR(aTri.Normals[aCorner].Dot(gp_Dir(aCross)), 1.0, 1e-6);
    for (int anAxis = 0; anAxis < 3; ++anAxis)
    {
      if (std::abs(aCross.Coord(anAxis + 1)) > 0.5)
        ++aNbPerAxis[anAxis];
    }
  }
  EXPECT_EQ(aNbPerAxis[0], 4);
  EXPECT_EQ(aNbPerAxis[1], 4);
  EXPECT_EQ(aNbPerAxis[2], 4);

  // The structure box is the box of the shape.
  const Bnd_Box aBox = aPrs->MinMaxValues();
  ASSERT_FALSE(aBox.IsVoid());
  EXPECT_NEAR(aBox.CornerMin().Distance(THE_BOX_MIN), 0.0, 1e-6);
  EXPECT_NEAR(aBox.CornerMax().Distance(THE_BOX_MAX), 0.0, 1e-6);
}

// ---------------------------------------------------------------------------
// Detection
// ---------------------------------------------------------------------------

namespace
{
  class AIS_DetectionTest : public ::testing::TestWithParam<bool>
  {
  };
}

TEST_P(AIS_DetectionTest, MoveToFindsNearestBoxAndItsDepth)
{
  const Standard_Boolean isPerspective = GetParam();
  Scene aScene(400, 300, isPerspective);
  aScene.LookAt(gp_Pnt(0.5, 0.5, 10.0), gp_Pnt(0.5, 0.5, 0.0), 4.0);
  const quorvane::handle<AIS_InteractiveContext>& aCtx = aScene.Context;

  // The near box hides the far one under the centre pixel.
  quorvane::handle<AIS_Shape> aNear = new AIS_Shape(makeBox(THE_BOX_MIN, THE_BOX_MAX));
  quorvane::handle<AIS_Shape> aFar = new AIS_Shape(makeBox(gp_Pnt(0, 0, -3), gp_Pnt(1, 1, -2)));
  aCtx->Display(aFar, AIS_Shaded, 0, Standard_False);
  aCtx->Display(aNear, AIS_Shaded, 0, Standard_False);

  Standard_Integer aX = 0, aY = 0;
  aScene.Pixel(gp_Pnt(0.5, 0.5, 1.0), aX, aY);
  const AIS_StatusOfDetection aStatus = aCtx->MoveTo(aX, aY, aScene.View, Standard_False);
  EXPECT_EQ(aStatus, AIS_SOD_SeveralGood);
  ASSERT_TRUE(aCtx->HasDetected());
  EXPECT_EQ(aCtx->DetectedInteractive(), aNear);
  EXPECT_EQ(aCtx->NbDetected(), 2);

  const quorvane::handle<SelectMgr_ViewerSelector>& aSel = aCtx->MainSelector();
  ASSERT_GE(aSel->NbPicked(), 2);
  const gp_Pnt aPicked = aSel->PickedPoint(1);
  EXPECT_NEAR(aPicked.Z(), 1.0, 1e-3) << "the front face of the near box";
  EXPECT_NEAR(aPicked.X(), 0.5, 0.02);
  EXPECT_NEAR(aPicked.Y(), 0.5, 0.02);
  EXPECT_LT(aSel->PickedData(1).Depth, aSel->PickedData(2).Depth);
  EXPECT_NEAR(aSel->PickedPoint(2).Z(), -2.0, 1e-3);

  // Detected owners in depth order.
  std::vector<quorvane::handle<AIS_InteractiveObject>> anOrder;
  for (aCtx->InitDetected(); aCtx->MoreDetected(); aCtx->NextDetected())
    anOrder.push_back(quorvane::handle<AIS_InteractiveObject>::DownCast(aCtx->DetectedCurrentOwner()->Selectable()));
  ASSERT_EQ(anOrder.size(), 2u);
  EXPECT_EQ(anOrder[0], aNear);
  EXPECT_EQ(anOrder[1], aFar);

  // Away from both boxes nothing is detected.
  EXPECT_EQ(aCtx->MoveTo(2, 2, aScene.View, Standard_False), AIS_SOD_Nothing);
  EXPECT_FALSE(aCtx->HasDetected());
  EXPECT_TRUE(aCtx->DetectedInteractive().IsNull());
}

TEST_P(AIS_DetectionTest, ErasedOrDeactivatedObjectsAreNotDetected)
{
  Scene aScene(400, 300, GetParam());
  aScene.LookAt(gp_Pnt(0.5, 0.5, 10.0), gp_Pnt(0.5, 0.5, 0.0), 4.0);
  const quorvane::handle<AIS_InteractiveContext>& aCtx = aScene.Context;
  quorvane::handle<AIS_Shape> aBox = new AIS_Shape(makeBox(THE_BOX_MIN, THE_BOX_MAX));
  aCtx->Display(aBox, AIS_Shaded, 0, Standard_False);

  Standard_Integer aX = 0, aY = 0;
  aScene.Pixel(gp_Pnt(0.5, 0.5, 1.0), aX, aY);
  ASSERT_EQ(aCtx->MoveTo(aX, aY, aScene.View, Standard_False), AIS_SOD_OnlyOneDetected);

  aCtx->Erase(aBox, Standard_False);
  EXPECT_FALSE(aCtx->HasDetected()) << "erasing forgets the detection";
  EXPECT_EQ(aCtx->MoveTo(aX, aY, aScene.View, Standard_False), AIS_SOD_Nothing);

  aCtx->Display(aBox, Standard_False);
  EXPECT_EQ(aCtx->MoveTo(aX, aY, aScene.View, Standard_False), AIS_SOD_OnlyOneDetected)
    << "displaying again reactivates the selection modes";

  aCtx->Deactivate(aBox);
  EXPECT_FALSE(aCtx->HasDetected());
  EXPECT_EQ(aCtx->MoveTo(aX, aY, aScene.View, Standard_False), AIS_SOD_Nothing);

  // removed, its selections are emptied; displayed again, they are computed again
  aCtx->Remove(aBox, Standard_False);
  EXPECT_EQ(aCtx->MoveTo(aX, aY, aScene.View, Standard_False), AIS_SOD_Nothing);
  aCtx->Display(aBox, AIS_Shaded, 0, Standard_False);
  EXPECT_EQ(aCtx->MoveTo(aX, aY, aScene.View, Standard_False), AIS_SOD_OnlyOneDetected)
    << "displaying a removed object again computes its selection";
}

INSTANTIATE_TEST_SUITE_P(Projections, AIS_DetectionTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& theInfo) {
                           return std::string(theInfo.param ? "Perspective" : "Orthographic");
                         });

// ---------------------------------------------------------------------------
// Selection
// ---------------------------------------------------------------------------

namespace
{
  //! Two unit boxes seen from +Z: A at 0..1 in X and Y, B at 2..3 in X and
  //! 0.5..1.5 in Y (so that a rectangle can cover A and only part of
  //! every face of B).
  struct TwoBoxes
  {
    Scene View;
    quorvane::handle<AIS_Shape> A, B;
    Standard_Integer AX = 0, AY = 0, BX = 0, BY = 0;

    explicit TwoBoxes(const Standard_Boolean theIsPerspective = Standard_False)
    : View(600, 400, theIsPerspective)
    {
      View.LookAt(gp_Pnt(1.5, 0.5, 10.0), gp_Pnt(1.5, 0.5, 0.0), 6.0);
      A = new AIS_Shape(makeBox(gp_Pnt(0, 0, 0), gp_Pnt(1, 1, 1)));
      B = new AIS_Shape(makeBox(gp_Pnt(2, 0.5, 0), gp_Pnt(3, 1.5, 1)));
      View.Context->Display(A, AIS_Shaded, 0, Standard_False);
      View.Context->Display(B, AIS_Shaded, 0, Standard_False);
      View.Pixel(gp_Pnt(0.5, 0.5, 1.0), AX, AY);
      View.Pixel(gp_Pnt(2.5, 1.0, 1.0), BX, BY);
    }

    //! "A", "B", "AB" or "" in selection order.
    std::string Selected() const
    {
      std::string aText;
      const quorvane::handle<AIS_InteractiveContext>& aCtx = View.Context;
      for (aCtx->InitSelected(); aCtx->MoreSelected(); aCtx->NextSelected())
        aText += aCtx->SelectedInteractive() == A ? "A" : (aCtx->SelectedInteractive() == B ? "B" : "?");
      return aText;
    }
  };
}

TEST(AIS_InteractiveContextTest, SelectDetectedShiftSelectAndClearBookkeeping)
{
  TwoBoxes aScene;
  const quorvane::handle<AIS_InteractiveContext>& aCtx = aScene.View.Context;
  const quorvane::handle<V3d_View>& aView = aScene.View.View;

  struct Step
  {
    const char* Name;
    char Hover; //!< 'A', 'B' or ' ' for empty space
    std::function<AIS_StatusOfPick()> Action;
    AIS_StatusOfPick Status;
    const char* Selected;
  };
  const Step aSteps[] = {
    {"SelectA", 'A', [&] { return aCtx->SelectDetected(); }, AIS_SOP_OneSelected, "A"},
    {"ShiftAddB", 'B', [&] { return aCtx->ShiftSelect(Standard_False); }, AIS_SOP_SeveralSelected, "AB"},
    {"ShiftRemoveA", 'A', [&] { return aCtx->ShiftSelect(Standard_False); }, AIS_SOP_OneSelected, "B"},
    {"ShiftAddAAgain", 'A', [&] { return aCtx->ShiftSelect(Standard_False); }, AIS_SOP_SeveralSelected, "BA"},
    {"ReplaceByB", 'B', [&] { return aCtx->SelectDetected(AIS_SelectionScheme_Replace); }, AIS_SOP_OneSelected, "B"},
    {"AddA", 'A', [&] { return aCtx->SelectDetected(AIS_SelectionScheme_Add); }, AIS_SOP_SeveralSelected, "BA"},
    {"RemoveB", 'B', [&] { return aCtx->SelectDetected(AIS_SelectionScheme_Remove); }, AIS_SOP_OneSelected, "A"},
    {"ClickEmptyClears", ' ', [&] { return aCtx->Select(Standard_False); }, AIS_SOP_NothingSelected, ""},
    {"SelectBThenClear", 'B',
     [&] {
       aCtx->SelectDetected();
       aCtx->ClearSelected(Standard_False);
       return aCtx->NbSelected() == 0 ? AIS_SOP_NothingSelected : AIS_SOP_Error;
     },
     AIS_SOP_NothingSelected, ""},
  };

  for (const Step& aStep : aSteps)
  {
    SCOPED_TRACE(aStep.Name);
    const Standard_Integer aX = aStep.Hover == 'A' ? aScene.AX : (aStep.Hover == 'B' ? aScene.BX : 2);
    const Standard_Integer aY = aStep.Hover == 'A' ? aScene.AY : (aStep.Hover == 'B' ? aScene.BY : 2);
    aCtx->MoveTo(aX, aY, aView, Standard_False);
    EXPECT_EQ(aStep.Action(), aStep.Status);
    EXPECT_EQ(aScene.Selected(), aStep.Selected);
    const std::string aSel = aStep.Selected;
    EXPECT_EQ(aCtx->IsSelected(quorvane::handle<AIS_InteractiveObject>(aScene.A)), aSel.find('A') != std::string::npos);
    EXPECT_EQ(aCtx->IsSelected(quorvane::handle<AIS_InteractiveObject>(aScene.B)), aSel.find('B') != std::string::npos);
    EXPECT_EQ(aCtx->NbSelected(), Standard_Integer(aSel.size()));
  }
}

TEST(AIS_InteractiveContextTest, RemovingSelectedObjectDropsItsOwners)
{
  TwoBoxes aScene;
  const quorvane::handle<AIS_InteractiveContext>& aCtx = aScene.View.Context;
  aCtx->AddOrRemoveSelected(quorvane::handle<AIS_InteractiveObject>(aScene.A), Standard_False);
  aCtx->AddOrRemoveSelected(quorvane::handle<AIS_InteractiveObject>(aScene.B), Standard_False);
  ASSERT_EQ(aScene.Selected(), "AB");
  aCtx->Remove(aScene.A, Standard_False);
  EXPECT_EQ(aScene.Selected(), "B");
  aCtx->Erase(aScene.B, Standard_False);
  EXPECT_EQ(aScene.Selected(), "");
  EXPECT_FALSE(aCtx->IsHilighted(quorvane::handle<AIS_InteractiveObject>(aScene.B)));
}

namespace
{
  class AIS_RectangleSelectionTest : public ::testing::TestWithParam<bool>
  {
  };
}

TEST_P(AIS_RectangleSelectionTest, OverlapDecidesPartlyCoveredObjects)
{
  TwoBoxes aScene(GetParam());
  const quorvane::handle<AIS_InteractiveContext>& aCtx = aScene.View.Context;

  // A rectangle around box A and over part of box B. Without overlap
  // detection an owner is picked when one of its sensitive entities (here
  // the faces) lies fully inside, which no face of B does.
  Standard_Integer aX0 = 0, aY0 = 0, aX1 = 0, aY1 = 0;
  aScene.View.Pixel(gp_Pnt(-0.2, 1.2, 1.0), aX0, aY0);
  aScene.View.Pixel(gp_Pnt(2.5, -0.2, 1.0), aX1, aY1);

  struct Case
  {
    const char* Name;
    Standard_Boolean IsOverlap;
    const char* Expected;
  };
  const Case aCases[] = {{"Inside", Standard_False, "A"}, {"Overlap", Standard_True, "AB"}};
  for (const Case& aCase : aCases)
  {
    SCOPED_TRACE(aCase.Name);
    aCtx->MainSelector()->AllowOverlapDetection(aCase.IsOverlap);
    const AIS_StatusOfPick aStatus = aCtx->Select(aX0, aY0, aX1, aY1, aScene.View.View, Standard_False);
    std::string aSelected = aScene.Selected();
    std::sort(aSelected.begin(), aSelected.end());
    EXPECT_EQ(aSelected, aCase.Expected);
    EXPECT_EQ(aStatus, aSelected.size() == 1 ? AIS_SOP_OneSelected : AIS_SOP_SeveralSelected);
  }

  // XOR by rectangle toggles what it covers.
  aCtx->MainSelector()->AllowOverlapDetection(Standard_False);
  aCtx->ShiftSelect(aX0, aY0, aX1, aY1, aScene.View.View, Standard_False);
  EXPECT_EQ(aScene.Selected(), "B");

  // An empty rectangle clears.
  EXPECT_EQ(aCtx->Select(1, 1, 3, 3, aScene.View.View, Standard_False), AIS_SOP_NothingSelected);
  EXPECT_EQ(aScene.Selected(), "");
}

TEST_P(AIS_RectangleSelectionTest, PolylineSelection)
{
  TwoBoxes aScene(GetParam());
  const quorvane::handle<AIS_InteractiveContext>& aCtx = aScene.View.Context;
  const gp_Pnt aCorners[] = {gp_Pnt(1.8, 0.2, 1.0), gp_Pnt(3.3, 0.2, 1.0), gp_Pnt(3.3, 1.8, 1.0), gp_Pnt(1.8, 1.8, 1.0)};
  TColgp_Array1OfPnt2d aPolyline(1, 4);
  for (int anIndex = 0; anIndex < 4; ++anIndex)
  {
    Standard_Integer aX = 0, aY = 0;
    aScene.View.Pixel(aCorners[anIndex], aX, aY);
    aPolyline.SetValue(anIndex + 1, gp_Pnt2d(aX, aY));
  }
  EXPECT_EQ(aCtx->Select(aPolyline, aScene.View.View, Standard_False), AIS_SOP_OneSelected);
  EXPECT_EQ(aScene.Selected(), "B");
}

INSTANTIATE_TEST_SUITE_P(Projections, AIS_RectangleSelectionTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& theInfo) {
                           return std::string(theInfo.param ? "Perspective" : "Orthographic");
                         });

// ---------------------------------------------------------------------------
// Highlighting
// ---------------------------------------------------------------------------

TEST(AIS_InteractiveContextTest, HighlightAndUnhighlightChangeManagerState)
{
  TwoBoxes aScene;
  const quorvane::handle<AIS_InteractiveContext>& aCtx = aScene.View.Context;
  const quorvane::handle<PrsMgr_PresentationManager>& aPM = aCtx->MainPrsMgr();
  const quorvane::handle<AIS_InteractiveObject> anA = aScene.A;

  ASSERT_FALSE(aPM->IsHighlighted(anA, AIS_Shaded));
  aCtx->HilightWithColor(anA, aCtx->HighlightStyle(Prs3d_TypeOfHighlight_Selected), Standard_False);
  EXPECT_TRUE(aCtx->IsHilighted(anA));
  EXPECT_TRUE(aPM->IsHighlighted(anA, AIS_Shaded));
  quorvane::handle<Prs3d_Drawer> aStyle;
  EXPECT_TRUE(aCtx->HighlightStyle(anA, aStyle));
  EXPECT_EQ(aStyle, aCtx->HighlightStyle(Prs3d_TypeOfHighlight_Selected));

  aCtx->Unhilight(anA, Standard_False);
  EXPECT_FALSE(aCtx->IsHilighted(anA));
  EXPECT_FALSE(aPM->IsHighlighted(anA, AIS_Shaded));
  EXPECT_FALSE(aCtx->HighlightStyle(anA, aStyle));

  // Selecting highlights with the selection style, deselecting removes it.
  aCtx->SetSelected(anA, Standard_False);
  EXPECT_TRUE(aPM->IsHighlighted(anA, AIS_Shaded));
  aCtx->ClearSelected(Standard_False);
  EXPECT_FALSE(aPM->IsHighlighted(anA, AIS_Shaded));

  // Detection highlights through temporary structures only.
  aCtx->MoveTo(aScene.BX, aScene.BY, aScene.View.View, Standard_False);
  EXPECT_FALSE(aPM->ImmediateList().IsEmpty());
  EXPECT_FALSE(aPM->IsHighlighted(quorvane::handle<AIS_InteractiveObject>(aScene.B), AIS_Shaded));
  aCtx->MoveTo(2, 2, aScene.View.View, Standard_False);
  EXPECT_TRUE(aPM->ImmediateList().IsEmpty());

  // Without automatic highlight the detection draws nothing.
  aCtx->SetAutomaticHilight(Standard_False);
  aCtx->MoveTo(aScene.BX, aScene.BY, aScene.View.View, Standard_False);
  EXPECT_TRUE(aCtx->HasDetected());
  EXPECT_TRUE(aPM->ImmediateList().IsEmpty());
}

// ---------------------------------------------------------------------------
// Selection modes
// ---------------------------------------------------------------------------

TEST(AIS_InteractiveContextTest, SelectionModeConcurrency)
{
  Scene aScene(200, 200, Standard_False);
  const quorvane::handle<AIS_InteractiveContext>& aCtx = aScene.Context;
  quorvane::handle<AIS_Shape> aShape = new AIS_Shape(makeBox(THE_BOX_MIN, THE_BOX_MAX));
  aCtx->Display(aShape, AIS_Shaded, 0, Standard_False);

  struct Step
  {
    const char* Name;
    Standard_Integer Mode;
    Standard_Boolean IsActive;
    AIS_SelectionModesConcurrency Concurrency;
    std::vector<int> Expected;
  };
  const Step aSteps[] = {
    {"LocalReplacesGlobal", 4, Standard_True, AIS_SelectionModesConcurrency_GlobalOrLocal, {4}},
    {"MultipleAccumulates", 2, Standard_True, AIS_SelectionModesConcurrency_Multiple, {4, 2}},
    {"LocalKeepsLocals", 1, Standard_True, AIS_SelectionModesConcurrency_GlobalOrLocal, {4, 2, 1}},
    {"DeactivateOne", 2, Standard_False, AIS_SelectionModesConcurrency_Multiple, {4, 1}},
    {"GlobalReplacesLocals", 0, Standard_True, AIS_SelectionModesConcurrency_GlobalOrLocal, {0}},
    {"MultipleAddsLocal", 4, Standard_True, AIS_SelectionModesConcurrency_Multiple, {0, 4}},
    {"SingleReplacesAll", 2, Standard_True, AIS_SelectionModesConcurrency_Single, {2}},
    {"DeactivateAll", -1, Standard_False, AIS_SelectionModesConcurrency_Single, {}},
  };
  for (const Step& aStep : aSteps)
  {
    SCOPED_TRACE(aStep.Name);
    aCtx->SetSelectionModeActive(aShape, aStep.Mode, aStep.IsActive, aStep.Concurrency);
    TColStd_ListOfInteger aModes;
    aCtx->ActivatedModes(aShape, aModes);
    std::vector<int> aGot;
    for (TColStd_ListOfInteger::Iterator anIter(aModes); anIter.More(); anIter.Next())
      aGot.push_back(anIter.Value());
    EXPECT_EQ(aGot, aStep.Expected);
    for (int aMode = 0; aMode <= 8; ++aMode)
    {
      const bool isExpected = std::find(aStep.Expected.begin(), aStep.Expected.end(), aMode) != aStep.Expected.end();
      EXPECT_EQ(aCtx->SelectionManager()->IsActivated(aShape, aMode), isExpected) << "mode " << aMode;
    }
  }

  // An erased object records the change and applies it when shown again.
  aCtx->Erase(aShape, Standard_False);
  aCtx->SetSelectionModeActive(aShape, 4, Standard_True);
  EXPECT_FALSE(aCtx->SelectionManager()->IsActivated(aShape, 4));
  aCtx->Display(aShape, Standard_False);
  EXPECT_TRUE(aCtx->SelectionManager()->IsActivated(aShape, 4));
}

TEST(AIS_InteractiveContextTest, FaceModePicksOneFaceOwner)
{
  Scene aScene(400, 300, Standard_False);
  aScene.LookAt(gp_Pnt(0.5, 0.5, 10.0), gp_Pnt(0.5, 0.5, 0.0), 4.0);
  const quorvane::handle<AIS_InteractiveContext>& aCtx = aScene.Context;
  quorvane::handle<AIS_Shape> aShape = new AIS_Shape(makeBox(THE_BOX_MIN, THE_BOX_MAX));
  aCtx->Display(aShape, AIS_Shaded, AIS_Shape::SelectionMode(TopAbs_FACE), Standard_False);

  Standard_Integer aX = 0, aY = 0;
  aScene.Pixel(gp_Pnt(0.5, 0.5, 1.0), aX, aY);
  ASSERT_NE(aCtx->MoveTo(aX, aY, aScene.View, Standard_False), AIS_SOD_Nothing);
  ASSERT_EQ(aCtx->SelectDetected(), AIS_SOP_OneSelected);
  aCtx->InitSelected();
  ASSERT_TRUE(aCtx->HasSelectedShape());
  const TopoDS_Shape aFace = aCtx->SelectedShape();
  ASSERT_EQ(aFace.ShapeType(), TopAbs_FACE);
  // The top face (+Z) of the box.
  Bnd_Box aBox;
  BRepBndLib::Add(aFace, aBox);
  EXPECT_NEAR(aBox.CornerMin().Z(), 1.0, 1e-6);
  EXPECT_NEAR(aBox.CornerMax().Z(), 1.0, 1e-6);

  // The bounding box of the selection is the face's.
  const Bnd_Box aSelBox = aCtx->BoundingBoxOfSelection();
  ASSERT_FALSE(aSelBox.IsVoid());
  EXPECT_NEAR(aSelBox.CornerMin().Z(), 1.0, 1e-6);
}

TEST(AIS_InteractiveContextTest, LocationMovesPickingAndBoundingBox)
{
  Scene aScene(400, 300, Standard_False);
  aScene.LookAt(gp_Pnt(2.5, 0.5, 10.0), gp_Pnt(2.5, 0.5, 0.0), 8.0);
  const quorvane::handle<AIS_InteractiveContext>& aCtx = aScene.Context;
  quorvane::handle<AIS_Shape> aShape = new AIS_Shape(makeBox(THE_BOX_MIN, THE_BOX_MAX));
  aCtx->Display(aShape, AIS_Shaded, 0, Standard_False);

  Standard_Integer anOldX = 0, anOldY = 0, aNewX = 0, aNewY = 0;
  aScene.Pixel(gp_Pnt(0.5, 0.5, 1.0), anOldX, anOldY);
  aScene.Pixel(gp_Pnt(3.5, 0.5, 1.0), aNewX, aNewY);
  ASSERT_EQ(aCtx->MoveTo(anOldX, anOldY, aScene.View, Standard_False), AIS_SOD_OnlyOneDetected);

  gp_Trsf aMove;
  aMove.SetTranslation(gp_Vec(3.0, 0.0, 0.0));
  aCtx->SetLocation(aShape, TopLoc_Location(aMove));
  EXPECT_TRUE(aCtx->HasLocation(aShape));
  EXPECT_EQ(aCtx->MoveTo(anOldX, anOldY, aScene.View, Standard_False), AIS_SOD_Nothing);
  EXPECT_EQ(aCtx->MoveTo(aNewX, aNewY, aScene.View, Standard_False), AIS_SOD_OnlyOneDetected);

  aCtx->AddOrRemoveSelected(quorvane::handle<AIS_InteractiveObject>(aShape), Standard_False);
  const Bnd_Box aSelBox = aCtx->BoundingBoxOfSelection();
  EXPECT_NEAR(aSelBox.CornerMin().X(), 3.0, 1e-6);
  EXPECT_NEAR(aSelBox.CornerMax().X(), 4.0, 1e-6);

  aCtx->ResetLocation(aShape);
  EXPECT_FALSE(aCtx->HasLocation(aShape));
  EXPECT_EQ(aCtx->MoveTo(anOldX, anOldY, aScene.View, Standard_False), AIS_SOD_Selected);
}

TEST(AIS_InteractiveContextTest, DefaultDrawerAndPixelTolerance)
{
  Scene aScene(200, 200, Standard_False);
  const quorvane::handle<AIS_InteractiveContext>& aCtx = aScene.Context;
  quorvane::handle<AIS_Shape> aShape = new AIS_Shape(makeBox(THE_BOX_MIN, THE_BOX_MAX));
  aCtx->Display(aShape, Standard_False);
  EXPECT_EQ(aShape->Attributes()->Link(), aCtx->DefaultDrawer());

  quorvane::handle<Prs3d_Drawer> aStyle = new Prs3d_Drawer();
  aCtx->SetDefaultDrawer(aStyle);
  EXPECT_EQ(aCtx->DefaultDrawer(), aStyle);
  EXPECT_EQ(aShape->Attributes()->Link(), aStyle) << "known objects follow the new default drawer";

  aCtx->SetPixelTolerance(7);
  EXPECT_EQ(aCtx->PixelTolerance(), 7);
  EXPECT_EQ(aCtx->MainSelector()->PixelTolerance(), 7);
}

// ---------------------------------------------------------------------------
// Subclasses and recomputation
// ---------------------------------------------------------------------------

namespace
{
  //! An application context that registers objects hidden through the
  //! object map, the way a context that groups document parts does.
  class RegisteringContext : public AIS_InteractiveContext
  {
  public:
    explicit RegisteringContext(const quorvane::handle<V3d_Viewer>& theViewer) : AIS_InteractiveContext(theViewer) {}

    void Register(const quorvane::handle<AIS_InteractiveObject>& theObj)
    {
      theObj->SetContext(this);
      Standard_Integer aDispMode = 0, aHiMode = 0, aSelMode = 0;
      GetDefModes(theObj, aDispMode, aHiMode, aSelMode);
      myObjects.Bind(theObj, new AIS_GlobalStatus(AIS_DS_Erased, aDispMode, aSelMode, Standard_False, 0));
    }
  };
}

TEST(AIS_InteractiveContextTest, SubclassRegistersThroughTheObjectMap)
{
  Scene aScene(400, 300, Standard_False);
  aScene.LookAt(gp_Pnt(0.5, 0.5, 10.0), gp_Pnt(0.5, 0.5, 0.0), 4.0);
  quorvane::handle<RegisteringContext> aCtx = new RegisteringContext(aScene.Viewer);
  quorvane::handle<AIS_Shape> aShape = new AIS_Shape(makeBox(THE_BOX_MIN, THE_BOX_MAX));

  aCtx->Register(aShape);
  EXPECT_EQ(aCtx->DisplayStatus(aShape), AIS_DS_Erased);
  EXPECT_EQ(aShape->GetContext(), aCtx);
  EXPECT_EQ(aShape->Attributes()->Link(), aCtx->DefaultDrawer());
  EXPECT_FALSE(aCtx->MainPrsMgr()->HasPresentation(aShape, 0)) << "nothing computed while hidden";

  aCtx->Display(aShape, Standard_False);
  EXPECT_EQ(aCtx->DisplayStatus(aShape), AIS_DS_Displayed);
  Standard_Integer aX = 0, aY = 0;
  aScene.Pixel(gp_Pnt(0.5, 0.5, 1.0), aX, aY);
  EXPECT_EQ(aCtx->MoveTo(aX, aY, aScene.View, Standard_False), AIS_SOD_OnlyOneDetected)
    << "the global selection mode recorded in the status is active";
}

TEST(AIS_InteractiveContextTest, PresentationAndSelectionAreRecomputedSeparately)
{
  Scene aScene(400, 300, Standard_False);
  aScene.LookAt(gp_Pnt(2.0, 0.5, 10.0), gp_Pnt(2.0, 0.5, 0.0), 8.0);
  const quorvane::handle<AIS_InteractiveContext>& aCtx = aScene.Context;
  quorvane::handle<AIS_Shape> aShape = new AIS_Shape(makeBox(THE_BOX_MIN, THE_BOX_MAX));
  aCtx->Display(aShape, AIS_Shaded, 0, Standard_False);

  Standard_Integer aNewX = 0, aNewY = 0;
  aScene.Pixel(gp_Pnt(3.5, 0.5, 1.0), aNewX, aNewY);
  aShape->SetShape(makeBox(gp_Pnt(3, 0, 0), gp_Pnt(4, 1, 1)));

  aCtx->RecomputePrsOnly(aShape, Standard_False);
  EXPECT_NEAR(aShape->Presentation()->MinMaxValues().CornerMin().X(), 3.0, 1e-6);
  EXPECT_EQ(aCtx->MoveTo(aNewX, aNewY, aScene.View, Standard_False), AIS_SOD_Nothing) << "the selection is the old one";

  aCtx->RecomputeSelectionOnly(aShape);
  EXPECT_EQ(aCtx->MoveTo(aNewX, aNewY, aScene.View, Standard_False), AIS_SOD_OnlyOneDetected);

  // Redisplay does both.
  aShape->SetShape(makeBox(THE_BOX_MIN, THE_BOX_MAX));
  aCtx->Redisplay(aShape, Standard_False);
  EXPECT_NEAR(aShape->Presentation()->MinMaxValues().CornerMin().X(), 0.0, 1e-6);
  EXPECT_EQ(aCtx->MoveTo(aNewX, aNewY, aScene.View, Standard_False), AIS_SOD_Nothing);
}

namespace
{
  //! An object that draws its own selection: it records what the context asks.
  class SelfHighlighting : public AIS_InteractiveObject
  {
  public:
    static quorvane::handle<SelfHighlighting> Create()
    {
      quorvane::handle<SelfHighlighting> anObj = new SelfHighlighting();
      for (int anIndex = 0; anIndex < 3; ++anIndex)
        anObj->Owners.push_back(new SelectMgr_EntityOwner(anObj, 0));
      return anObj;
    }

    Standard_Boolean IsAutoHilight() const override { return Standard_False; }
    void HilightSelected(const quorvane::handle<PrsMgr_PresentationManager>&,
                         const SelectMgr_SequenceOfOwner& theOwners) override
    {
      std::string aText;
      for (SelectMgr_SequenceOfOwner::Iterator anIter(theOwners); anIter.More(); anIter.Next())
        aText += Name(anIter.Value());
      Drawn.push_back(aText);
    }
    void ClearSelected() override { Drawn.push_back("clear"); }
    void Compute(const quorvane::handle<PrsMgr_PresentationManager>&, const quorvane::handle<Prs3d_Presentation>&,
                 const Standard_Integer) override
    {
    }
    void ComputeSelection(const quorvane::handle<SelectMgr_Selection>&, const Standard_Integer) override {}

    std::string Name(const quorvane::handle<SelectMgr_EntityOwner>& theOwner) const
    {
      for (size_t anIndex = 0; anIndex < Owners.size(); ++anIndex)
      {
        if (Owners[anIndex] == theOwner)
          return std::string(1, char('A' + anIndex));
      }
      return "?";
    }

    std::vector<quorvane::handle<SelectMgr_EntityOwner>> Owners;
    std::vector<std::string> Drawn;
  };
}

TEST(AIS_InteractiveContextTest, ObjectsDrawingTheirSelectionGetAllTheirOwners)
{
  Scene aScene(200, 200, Standard_False);
  const quorvane::handle<AIS_InteractiveContext>& aCtx = aScene.Context;
  quorvane::handle<SelfHighlighting> anObj = SelfHighlighting::Create();
  aCtx->Display(anObj, 0, -1, Standard_False);

  aCtx->AddOrRemoveSelected(anObj->Owners[0], Standard_False);
  aCtx->AddOrRemoveSelected(anObj->Owners[1], Standard_False);
  AIS_NArray1OfEntityOwner aPicked(1, 1);
  aPicked.SetValue(1, anObj->Owners[2]);
  aCtx->Select(aPicked, AIS_SelectionScheme_XOR);
  aCtx->AddOrRemoveSelected(anObj->Owners[0], Standard_False);
  aCtx->ClearSelected(Standard_False);

  const std::vector<std::string> anExpected = {"A", "AB", "ABC", "clear", "BC", "clear"};
  EXPECT_EQ(anObj->Drawn, anExpected);
  EXPECT_EQ(aCtx->NbSelected(), 0);
  for (const quorvane::handle<SelectMgr_EntityOwner>& anOwner : anObj->Owners)
    EXPECT_FALSE(anOwner->IsSelected());
}
