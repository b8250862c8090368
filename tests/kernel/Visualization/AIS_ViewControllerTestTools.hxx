#ifndef AIS_ViewControllerTestTools_HeaderFile
#define AIS_ViewControllerTestTools_HeaderFile

#include "AIS_TestScene.hxx"

#include <AIS_Shape.hxx>
#include <AIS_ViewController.hxx>

#include <vector>

namespace AIS_ViewControllerTest
{
  //! A controller that records its callbacks and drives whole frames the
  //! way an application does: flush the input thread's buffer, handle it,
  //! clear the drawing thread's buffer.
  class Controller : public AIS_ViewController
  {
  public:
    std::vector<AIS_DragAction> Drags;
    int NbSelectionChanged = 0;

    void OnSelectionChanged(const quorvane::handle<AIS_InteractiveContext>&, const quorvane::handle<V3d_View>&) override
    {
      ++NbSelectionChanged;
    }

    void OnObjectDragged(const quorvane::handle<AIS_InteractiveContext>& theCtx, const quorvane::handle<V3d_View>& theView,
                         AIS_DragAction theAction) override
    {
      Drags.push_back(theAction);
      AIS_ViewController::OnObjectDragged(theCtx, theView, theAction);
    }

    void Frame(const AIS_TestScene::Scene& theScene)
    {
      FlushViewEvents(theScene.Context, theScene.View, true);
      ChangeInputBuffer(AIS_ViewInputBufferType_GL).Reset();
    }

    //! Press, move in steps (a frame after each event), release.
    void Drag(const AIS_TestScene::Scene& theScene, Aspect_VKeyMouse theButton, Aspect_VKeyFlags theFlags,
              const Graphic3d_Vec2i& theFrom, const Graphic3d_Vec2i& theTo, int theNbSteps = 4)
    {
      PressMouseButton(theFrom, theButton, theFlags, false);
      Frame(theScene);
      for (int aStep = 1; aStep <= theNbSteps; ++aStep)
      {
        const Graphic3d_Vec2i aPnt = theFrom + (theTo - theFrom) * aStep / theNbSteps;
        UpdateMousePosition(aPnt, theButton, theFlags, false);
        Frame(theScene);
      }
      ReleaseMouseButton(theTo, theButton, theFlags, false);
      Frame(theScene);
    }

    void Click(const AIS_TestScene::Scene& theScene, const Graphic3d_Vec2i& thePnt,
               Aspect_VKeyFlags theFlags = Aspect_VKeyFlags_NONE)
    {
      UpdateMousePosition(thePnt, Aspect_VKeyMouse_NONE, theFlags, false);
      Frame(theScene);
      PressMouseButton(thePnt, Aspect_VKeyMouse_LeftButton, theFlags, false);
      ReleaseMouseButton(thePnt, Aspect_VKeyMouse_LeftButton, theFlags, false);
      Frame(theScene);
    }

    void SetAnchorMarkers(const quorvane::handle<AIS_InteractiveObject>& thePrs1,
                          const quorvane::handle<AIS_InteractiveObject>& thePrs2)
    {
      myAnchorPointPrs1 = thePrs1;
      myAnchorPointPrs2 = thePrs2;
    }

    const quorvane::handle<AIS_InteractiveObject>& DragObject() const { return myDragObject; }
  };

  //! A 400 x 400 view of 4 units looking down -Z (+Y up) at two unit boxes
  //! side by side, left one around (-1, 0, 0), right one around (1, 0, 0).
  struct TwoBoxes
  {
    AIS_TestScene::Scene View;
    quorvane::handle<AIS_Shape> Left;
    quorvane::handle<AIS_Shape> Right;

    explicit TwoBoxes(bool theIsPerspective = false)
    : View(400, 400, theIsPerspective)
    {
      View.LookAt(gp_Pnt(0.0, 0.0, 10.0), gp_Pnt(0.0, 0.0, 0.0), 4.0);
      Left = new AIS_Shape(AIS_TestScene::makeBox(gp_Pnt(-1.5, -0.5, -0.5), gp_Pnt(-0.5, 0.5, 0.5)));
      Right = new AIS_Shape(AIS_TestScene::makeBox(gp_Pnt(0.5, -0.5, -0.5), gp_Pnt(1.5, 0.5, 0.5)));
      View.Context->Display(Left, AIS_Shaded, 0, Standard_False);
      View.Context->Display(Right, AIS_Shaded, 0, Standard_False);
    }

    Graphic3d_Vec2i Pixel(const gp_Pnt& thePnt) const
    {
      Graphic3d_Vec2i aPix;
      View.Pixel(thePnt, aPix.x(), aPix.y());
      return aPix;
    }

    //! Pixel offset of a world point from where it was, in pixels.
    double PixelDistance(const gp_Pnt& thePnt, const Graphic3d_Vec2i& theExpected) const
    {
      const Graphic3d_Vec2i aPix = Pixel(thePnt);
      return Graphic3d_Vec2d(aPix - theExpected).Modulus();
    }
  };
}

#endif
