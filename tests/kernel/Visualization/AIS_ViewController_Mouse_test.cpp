#include "AIS_ViewControllerTestTools.hxx"

#include <AIS_Manipulator.hxx>
#include <AIS_RubberBand.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Select3D_SensitiveBox.hxx>

#include <gtest/gtest.h>

#include <cmath>

using AIS_ViewControllerTest::Controller;
using AIS_ViewControllerTest::TwoBoxes;

namespace
{
  enum class CameraChange
  {
    Orbit,   //!< turned around the scene centre
    Pan,     //!< the point under the press follows the pointer
    ZoomIn,  //!< scale divided by 2^(20/60), the pressed point kept
    ZoomOut, //!< scale multiplied by 2^(20/60), the pressed point kept
    None
  };

  struct GestureCase
  {
    const char* Name;
    Aspect_VKeyMouse Button;
    Aspect_VKeyFlags Flags;
    Graphic3d_Vec2i From;
    Graphic3d_Vec2i To;
    CameraChange Change;
  };

  //! The world point (on the plane z = 0) under a pixel of the orthographic test view.
  gp_Pnt worldAt(const Graphic3d_Vec2i& thePix)
  {
    return gp_Pnt((thePix.x() - 200) * 0.01, (200 - thePix.y()) * 0.01, 0.0);
  }

  //! An object picked by a box whose owner takes clicks itself and records them.
  class ClickOwner : public SelectMgr_EntityOwner
  {
  public:
    ClickOwner(const quorvane::handle<SelectMgr_SelectableObject>& theObj) : SelectMgr_EntityOwner(theObj, 5) {}
    Standard_Boolean HandleMouseClick(const Graphic3d_Vec2i& thePoint, Aspect_VKeyMouse theButton,
                                      Aspect_VKeyFlags theModifiers, bool theIsDoubleClick) override
    {
      Points.push_back(thePoint);
      Buttons.push_back(theButton);
      Modifiers.push_back(theModifiers);
      Doubles.push_back(theIsDoubleClick);
      return Standard_True;
    }
    std::vector<Graphic3d_Vec2i> Points;
    std::vector<Aspect_VKeyMouse> Buttons;
    std::vector<Aspect_VKeyFlags> Modifiers;
    std::vector<bool> Doubles;
  };

  class ClickObject : public AIS_InteractiveObject
  {
  public:
    quorvane::handle<ClickOwner> Owner;
    void Compute(const quorvane::handle<PrsMgr_PresentationManager>&, const quorvane::handle<Prs3d_Presentation>&,
                 const Standard_Integer) override
    {
    }
    void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSel, const Standard_Integer) override
    {
      if (Owner.IsNull())
        Owner = new ClickOwner(this);
      theSel->Add(new Select3D_SensitiveBox(Owner, -0.25, 1.25, -0.25, 0.25, 1.75, 0.25));
    }
  };
}

TEST(AIS_ViewControllerMouseTest, GesturesMoveTheCameraByTheMap)
{
  const double aZoomRatio = std::pow(2.0, 20.0 / 60.0);
  const GestureCase THE_CASES[] = {
    {"left drag orbits", Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_NONE, {200, 200}, {300, 200}, CameraChange::Orbit},
    {"middle drag pans", Aspect_VKeyMouse_MiddleButton, Aspect_VKeyFlags_NONE, {150, 150}, {250, 120}, CameraChange::Pan},
    {"shift left drag pans", Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_SHIFT, {60, 300}, {20, 330}, CameraChange::Pan},
    {"right drag up zooms in", Aspect_VKeyMouse_RightButton, Aspect_VKeyFlags_NONE, {120, 300}, {120, 260}, CameraChange::ZoomIn},
    {"ctrl left drag down zooms out", Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_CTRL, {300, 100}, {300, 140}, CameraChange::ZoomOut},
    {"motion within the click tolerance", Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_NONE, {200, 60}, {202, 61}, CameraChange::None},
    {"combination not in the map", Aspect_VKeyMouse_MiddleButton, Aspect_VKeyFlags_ALT, {200, 200}, {300, 300}, CameraChange::None},
  };
  for (const GestureCase& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    TwoBoxes aScene;
    Controller aCtrl;
    const quorvane::handle<Graphic3d_Camera> aBefore = new Graphic3d_Camera(aScene.View.View->Camera());
    const gp_Pnt aPressed = worldAt(aCase.From);
    aCtrl.Drag(aScene.View, aCase.Button, aCase.Flags, aCase.From, aCase.To);
    const quorvane::handle<Graphic3d_Camera>& aCam = aScene.View.View->Camera();
    switch (aCase.Change)
    {
      case CameraChange::Orbit:
        // 100 pixels of 400 are a quarter of half a turn; the scene centre stays put.
        EXPECT_NEAR(aCam->Direction().X(), std::sin(M_PI / 4.0), 1e-9);
        EXPECT_NEAR(aCam->Direction().Z(), -std::cos(M_PI / 4.0), 1e-9);
        EXPECT_LE(aScene.PixelDistance(gp_Pnt(0.0, 0.0, 0.0), {200, 200}), 1.0);
        break;
      case CameraChange::Pan:
        EXPECT_TRUE(aCam->Direction().IsEqual(aBefore->Direction(), 1e-12));
        EXPECT_NEAR(aCam->Scale(), aBefore->Scale(), 1e-12);
        EXPECT_LE(aScene.PixelDistance(aPressed, aCase.To), 1.0);
        break;
      case CameraChange::ZoomIn:
      case CameraChange::ZoomOut:
        EXPECT_NEAR(aCam->Scale(), aCase.Change == CameraChange::ZoomIn ? aBefore->Scale() / aZoomRatio
                                                                         : aBefore->Scale() * aZoomRatio, 1e-9);
        EXPECT_LE(aScene.PixelDistance(aPressed, aCase.From), 1.0);
        break;
      case CameraChange::None:
        EXPECT_TRUE(aCam->Eye().IsEqual(aBefore->Eye(), 1e-12));
        EXPECT_TRUE(aCam->Direction().IsEqual(aBefore->Direction(), 1e-12));
        EXPECT_NEAR(aCam->Scale(), aBefore->Scale(), 1e-12);
        break;
    }
  }
}

TEST(AIS_ViewControllerMouseTest, InputWaitsForTheFlushAndZFocusStaysOffMonoCameras)
{
  TwoBoxes aScene;
  Controller aCtrl;
  const double aScale = aScene.View.View->Camera()->Scale();

  // The input thread only records: nothing moves until the drawing thread flushes.
  EXPECT_TRUE(aCtrl.UpdateMouseScroll(Aspect_ScrollDelta(Graphic3d_Vec2i(100, 200), 15.0)));
  EXPECT_TRUE(aCtrl.UpdateMouseScroll(Aspect_ScrollDelta(Graphic3d_Vec2i(100, 200), 15.0, Aspect_VKeyFlags_CTRL)));
  aCtrl.HandleViewEvents(aScene.View.Context, aScene.View.View);
  EXPECT_DOUBLE_EQ(aScene.View.View->Camera()->Scale(), aScale);
  EXPECT_EQ(aCtrl.InputBuffer(AIS_ViewInputBufferType_UI).ZoomActions.Length(), 2);

  // Two wheel notches of 15 at the left box: a mono camera zooms for Ctrl too.
  aCtrl.Frame(aScene.View);
  EXPECT_NEAR(aScene.View.View->Camera()->Scale(), aScale / std::pow(2.0, 0.5), 1e-9);
  EXPECT_LE(aScene.PixelDistance(worldAt({100, 200}), {100, 200}), 1.0);
  EXPECT_TRUE(aCtrl.InputBuffer(AIS_ViewInputBufferType_UI).ZoomActions.IsEmpty());

  aCtrl.SetAllowZooming(false);
  EXPECT_FALSE(aCtrl.UpdateMouseScroll(Aspect_ScrollDelta(15.0)));
}

TEST(AIS_ViewControllerMouseTest, PerspectiveWheelKeepsThePickedPointUnderTheCursor)
{
  TwoBoxes aScene(true);
  Controller aCtrl;
  const quorvane::handle<Graphic3d_Camera>& aCam = aScene.View.View->Camera();
  const gp_Pnt aFace(-1.0, 0.2, 0.5); // on the top face of the left box
  const Graphic3d_Vec2i aPix = aScene.Pixel(aFace);
  const double aDistBefore = aCam->Eye().Distance(aFace);

  aCtrl.UpdateMouseScroll(Aspect_ScrollDelta(aPix, 60.0));
  aCtrl.Frame(aScene.View);
  EXPECT_NEAR(aCam->Eye().Distance(aFace), aDistBefore / 2.0, 0.02 * aDistBefore) << "one doubling step halves the way";
  EXPECT_LE(aScene.PixelDistance(aFace, aPix), 1.0);

  // Without sticking to the ray the eye moves towards the view centre.
  aCtrl.SetStickToRayOnZoom(false);
  const gp_Pnt aCenter = aCam->Center();
  const double aDistance = aCam->Distance();
  aCtrl.UpdateMouseScroll(Aspect_ScrollDelta(aPix, -60.0));
  aCtrl.Frame(aScene.View);
  EXPECT_NEAR(aCam->Distance(), aDistance * 2.0, 1e-9);
  EXPECT_TRUE(aCam->Center().IsEqual(aCenter, 1e-9));
}

TEST(AIS_ViewControllerMouseTest, ClicksSelectAndShiftToggles)
{
  TwoBoxes aScene;
  Controller aCtrl;
  const quorvane::handle<AIS_InteractiveContext>& aCtx = aScene.View.Context;
  struct Step
  {
    const char* Name;
    Graphic3d_Vec2i Pnt;
    Aspect_VKeyFlags Flags;
    bool LeftSelected;
    bool RightSelected;
  };
  const Step THE_STEPS[] = {
    {"click the left box", {100, 200}, Aspect_VKeyFlags_NONE, true, false},
    {"shift click adds the right box", {300, 200}, Aspect_VKeyFlags_SHIFT, true, true},
    {"shift click takes the left box out", {100, 200}, Aspect_VKeyFlags_SHIFT, false, true},
    {"click the left box replaces", {100, 210}, Aspect_VKeyFlags_NONE, true, false},
    {"shift click in empty space keeps", {200, 40}, Aspect_VKeyFlags_SHIFT, true, false},
    {"click in empty space clears", {200, 40}, Aspect_VKeyFlags_NONE, false, false},
  };
  int aNbSteps = 0;
  for (const Step& aStep : THE_STEPS)
  {
    SCOPED_TRACE(aStep.Name);
    aCtrl.Click(aScene.View, aStep.Pnt, aStep.Flags);
    EXPECT_EQ(aCtrl.NbSelectionChanged, ++aNbSteps);
    EXPECT_EQ(bool(aCtx->IsSelected(aScene.Left)), aStep.LeftSelected);
    EXPECT_EQ(bool(aCtx->IsSelected(aScene.Right)), aStep.RightSelected);
    EXPECT_EQ(aCtrl.InputBuffer(AIS_ViewInputBufferType_GL).Selection.Tool, AIS_ViewSelectionTool_Picking);
  }
  EXPECT_TRUE(aCtrl.Drags.empty() || aCtrl.DragObject().IsNull()) << "boxes are no drag objects";

  // Clicks of other buttons select nothing.
  aCtrl.PressMouseButton({300, 200}, Aspect_VKeyMouse_RightButton, Aspect_VKeyFlags_NONE, false);
  aCtrl.ReleaseMouseButton({300, 200}, Aspect_VKeyMouse_RightButton, Aspect_VKeyFlags_NONE, false);
  aCtrl.Frame(aScene.View);
  EXPECT_EQ(aCtrl.NbSelectionChanged, aNbSteps);
  EXPECT_FALSE(aCtx->IsSelected(aScene.Right));
}

TEST(AIS_ViewControllerMouseTest, OwnersThatHandleClicksKeepTheSelection)
{
  TwoBoxes aScene;
  Controller aCtrl;
  const quorvane::handle<AIS_InteractiveContext>& aCtx = aScene.View.Context;
  quorvane::handle<ClickObject> aButton = new ClickObject();
  aCtx->Display(aButton, 0, 0, Standard_False);
  aCtrl.Click(aScene.View, {100, 200});
  ASSERT_TRUE(aCtx->IsSelected(aScene.Left));

  // The button sits at (0, 1.5): pixel (200, 50). A double click within the interval.
  aCtrl.SetMouseDoubleClickInterval(10.0);
  aCtrl.Click(aScene.View, {200, 50}, Aspect_VKeyFlags_CTRL);
  aCtrl.Click(aScene.View, {201, 50}, Aspect_VKeyFlags_CTRL);
  const quorvane::handle<ClickOwner>& anOwner = aButton->Owner;
  ASSERT_EQ(anOwner->Points.size(), 2u);
  EXPECT_EQ(anOwner->Points[1], Graphic3d_Vec2i(201, 50));
  EXPECT_EQ(anOwner->Buttons[0], Aspect_VKeyMouse(Aspect_VKeyMouse_LeftButton));
  EXPECT_EQ(anOwner->Modifiers[0], Aspect_VKeyFlags(Aspect_VKeyFlags_CTRL));
  EXPECT_FALSE(anOwner->Doubles[0]);
  EXPECT_TRUE(anOwner->Doubles[1]);
  EXPECT_TRUE(aCtx->IsSelected(aScene.Left)) << "the handled clicks changed nothing";
  EXPECT_EQ(aCtrl.NbSelectionChanged, 1);

  // A third click right after is a single click again.
  aCtrl.Click(aScene.View, {200, 50});
  EXPECT_FALSE(anOwner->Doubles.back());
}

TEST(AIS_ViewControllerMouseTest, RubberBandAndLassoSelectWhatTheyEnclose)
{
  TwoBoxes aScene;
  Controller aCtrl;
  const quorvane::handle<AIS_InteractiveContext>& aCtx = aScene.View.Context;
  const quorvane::handle<AIS_RubberBand>& aBand = aCtrl.RubberBand();

  // Alt+left drag around the left box; the band shows while the button is down.
  aCtrl.PressMouseButton({40, 140}, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_ALT, false);
  aCtrl.Frame(aScene.View);
  EXPECT_FALSE(aCtx->IsDisplayed(aBand)) << "no band before the pointer moves";
  aCtrl.UpdateMousePosition({190, 260}, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_ALT, false);
  aCtrl.Frame(aScene.View);
  ASSERT_TRUE(aCtx->IsDisplayed(aBand));
  EXPECT_EQ(aBand->ZLayer(), Graphic3d_ZLayerId_TopOSD);
  ASSERT_FALSE(aBand->TransformPersistence().IsNull());
  EXPECT_EQ(aBand->TransformPersistence()->Mode(), Graphic3d_TMF_2d);
  ASSERT_EQ(aBand->Points().Length(), 4);
  EXPECT_EQ(aBand->Points().Value(1), Graphic3d_Vec2i(40, 140));
  EXPECT_EQ(aBand->Points().Value(3), Graphic3d_Vec2i(190, 260));
  EXPECT_EQ(aCtrl.NbSelectionChanged, 0);
  EXPECT_EQ(aScene.View.View->Camera()->Direction().Z(), -1.0) << "selecting turns nothing";

  aCtrl.ReleaseMouseButton({190, 260}, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_ALT, false);
  aCtrl.Frame(aScene.View);
  EXPECT_FALSE(aCtx->IsDisplayed(aBand));
  EXPECT_EQ(aCtrl.NbSelectionChanged, 1);
  EXPECT_TRUE(aCtx->IsSelected(aScene.Left));
  EXPECT_FALSE(aCtx->IsSelected(aScene.Right));
  const AIS_ViewInputBuffer& aGL = aCtrl.InputBuffer(AIS_ViewInputBufferType_GL);
  EXPECT_EQ(aGL.Selection.Tool, AIS_ViewSelectionTool_RubberBand);
  EXPECT_EQ(aGL.Selection.Points.Length(), 2) << "the applied points stay readable";
  aCtrl.Frame(aScene.View);
  EXPECT_FALSE(aCtx->IsDisplayed(aBand)) << "an applied band does not come back";

  // A lasso (bound to Alt+left) with Shift toggles the right box in.
  aCtrl.ChangeMouseGestureMap().Bind(Aspect_VKeyMouse_LeftButton | Aspect_VKeyFlags_ALT, AIS_MouseGesture_SelectLasso);
  const Aspect_VKeyFlags aFlags = Aspect_VKeyFlags_ALT | Aspect_VKeyFlags_SHIFT;
  const Graphic3d_Vec2i aPath[] = {{240, 140}, {360, 140}, {360, 260}, {240, 260}, {241, 144}};
  aCtrl.PressMouseButton(aPath[0], Aspect_VKeyMouse_LeftButton, aFlags, false);
  for (const Graphic3d_Vec2i& aPnt : aPath)
  {
    aCtrl.UpdateMousePosition(aPnt, Aspect_VKeyMouse_LeftButton, aFlags, false);
    aCtrl.Frame(aScene.View);
  }
  EXPECT_TRUE(aCtx->IsDisplayed(aBand));
  EXPECT_EQ(aBand->Points().Length(), 5);
  aCtrl.ReleaseMouseButton(aPath[4], Aspect_VKeyMouse_LeftButton, aFlags, false);
  aCtrl.Frame(aScene.View);
  EXPECT_EQ(aCtrl.InputBuffer(AIS_ViewInputBufferType_GL).Selection.Tool, AIS_ViewSelectionTool_Polygon);
  EXPECT_TRUE(aCtx->IsSelected(aScene.Left));
  EXPECT_TRUE(aCtx->IsSelected(aScene.Right));
  EXPECT_EQ(aCtrl.NbSelectionChanged, 2);

  // A band cancelled by losing the focus disappears and selects nothing.
  aCtrl.PressMouseButton({10, 10}, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_ALT, false);
  aCtrl.UpdateMousePosition({390, 390}, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_ALT, false);
  aCtrl.Frame(aScene.View);
  EXPECT_TRUE(aCtx->IsDisplayed(aBand));
  aCtrl.ResetViewInput();
  aCtrl.Frame(aScene.View);
  EXPECT_FALSE(aCtx->IsDisplayed(aBand));
  EXPECT_EQ(aCtrl.NbSelectionChanged, 2);
}

TEST(AIS_ViewControllerMouseTest, DraggingAManipulatorMovesTheObjectNotTheCamera)
{
  AIS_TestScene::Scene aScene(400, 400, false);
  aScene.LookAt(gp_Pnt(0.0, 0.0, 10.0), gp_Pnt(0.0, 0.0, 0.0), 4.0);
  quorvane::handle<AIS_Shape> aBox = new AIS_Shape(AIS_TestScene::makeBox(gp_Pnt(-0.5, -0.5, -0.5), gp_Pnt(0.5, 0.5, 0.5)));
  aScene.Context->Display(aBox, AIS_Shaded, 0, Standard_False);
  quorvane::handle<AIS_Manipulator> aHandle = new AIS_Manipulator(gp_Ax2());
  aHandle->SetPart(AIS_MM_Rotation, Standard_False);
  aHandle->SetPart(AIS_MM_TranslationPlane, Standard_False);
  aHandle->SetModeActivationOnDetection(Standard_True);
  aHandle->Attach(aBox, AIS_Manipulator::OptionsForAttach().SetAdjustPosition(Standard_False));
  Controller aCtrl;
  const quorvane::handle<Graphic3d_Camera> aBefore = new Graphic3d_Camera(aScene.View->Camera());

  // A click on the X arrow starts and aborts a drag, moves nothing and selects nothing.
  aCtrl.Click(aScene, {260, 200});
  ASSERT_EQ(aCtrl.Drags.size(), 2u);
  EXPECT_EQ(aCtrl.Drags[0], AIS_DragAction_Start);
  EXPECT_EQ(aCtrl.Drags[1], AIS_DragAction_Abort);
  EXPECT_EQ(aCtrl.NbSelectionChanged, 0);
  EXPECT_EQ(aBox->LocalTransformation().Form(), gp_Identity);

  // Dragging the arrow 50 pixels right (and off the axis) moves the box 0.5 along X.
  aCtrl.Drags.clear();
  aCtrl.Drag(aScene, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_NONE, {260, 200}, {310, 230}, 5);
  ASSERT_GE(aCtrl.Drags.size(), 3u);
  EXPECT_EQ(aCtrl.Drags.front(), AIS_DragAction_Start);
  EXPECT_EQ(aCtrl.Drags[1], AIS_DragAction_Update);
  EXPECT_EQ(aCtrl.Drags.back(), AIS_DragAction_Stop);
  EXPECT_NEAR(aBox->LocalTransformation().TranslationPart().X(), 0.5, 0.011);
  EXPECT_NEAR(aBox->LocalTransformation().TranslationPart().Y(), 0.0, 1e-9);
  EXPECT_TRUE(aCtrl.DragObject().IsNull());
  EXPECT_FALSE(aHandle->HasActiveTransformation());
  const quorvane::handle<Graphic3d_Camera>& aCam = aScene.View->Camera();
  EXPECT_TRUE(aCam->Direction().IsEqual(aBefore->Direction(), 1e-12)) << "the left button did not orbit";
  EXPECT_TRUE(aCam->Eye().IsEqual(aBefore->Eye(), 1e-12));

  // Losing the focus mid-drag puts the box back where that drag began.
  aCtrl.Drags.clear();
  aCtrl.PressMouseButton({310, 200}, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_NONE, false);
  aCtrl.Frame(aScene);
  aCtrl.UpdateMousePosition({360, 200}, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_NONE, false);
  aCtrl.Frame(aScene);
  EXPECT_NEAR(aBox->LocalTransformation().TranslationPart().X(), 1.0, 0.021);
  aCtrl.ResetViewInput();
  aCtrl.Frame(aScene);
  EXPECT_EQ(aCtrl.Drags.back(), AIS_DragAction_Abort);
  EXPECT_NEAR(aBox->LocalTransformation().TranslationPart().X(), 0.5, 0.011);

  // Without dragging allowed the same drag orbits the camera.
  aCtrl.SetAllowDragging(false);
  aCtrl.Drags.clear();
  aCtrl.Drag(aScene, Aspect_VKeyMouse_LeftButton, Aspect_VKeyFlags_NONE, {310, 200}, {360, 200});
  EXPECT_TRUE(aCtrl.Drags.empty());
  EXPECT_FALSE(aCam->Direction().IsEqual(aBefore->Direction(), 1e-3));
}
