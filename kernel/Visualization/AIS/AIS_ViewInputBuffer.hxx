#ifndef AIS_ViewInputBuffer_HeaderFile
#define AIS_ViewInputBuffer_HeaderFile

#include <AIS_ViewSelectionTool.hxx>
#include <Aspect_ScrollDelta.hxx>
#include <Graphic3d_Vec2.hxx>
#include <NCollection_Sequence.hxx>
#include <V3d_TypeOfOrientation.hxx>

//! The camera and selection requests gathered from input since the last
//! frame. The thread that receives input fills one buffer; FlushViewEvents
//! copies it to the drawing thread's buffer, which the frame handles and
//! Reset clears.
class AIS_ViewInputBuffer
{
public:
  bool IsNewGesture; //!< a gesture started: motion does not continue the previous one

  //! Zoom steps, in order.
  NCollection_Sequence<Aspect_ScrollDelta> ZoomActions;

  //! View orientation request: look from a side, fit the scene.
  struct _orientation
  {
    bool ToFitAll;
    bool ToSetViewOrient;
    V3d_TypeOfOrientation ViewOrient;
    _orientation() : ToFitAll(false), ToSetViewOrient(false), ViewOrient(V3d_Xpos) {}
  } Orientation;

  //! Dynamic highlighting under the cursor.
  struct _highlighting
  {
    bool ToHilight;
    Graphic3d_Vec2i Point;
    _highlighting() : ToHilight(false) {}
  } MoveTo;

  //! Selection by click, rectangle or lasso.
  struct _selection
  {
    AIS_ViewSelectionTool Tool;
    bool IsXOR; //!< add to the selection (toggling) rather than replace it
    NCollection_Sequence<Graphic3d_Vec2i> Points;
    bool ToApplyTool;
    //! The click that asked for picking, handed to an owner that handles clicks itself.
    Aspect_VKeyMouse Button;
    Aspect_VKeyFlags Modifiers;
    bool IsDoubleClick;
    _selection()
    : Tool(AIS_ViewSelectionTool_Picking), IsXOR(false), ToApplyTool(false),
      Button(Aspect_VKeyMouse_LeftButton), Modifiers(Aspect_VKeyFlags_NONE), IsDoubleClick(false)
    {
    }
  } Selection;

  //! Panning.
  struct _panningParams
  {
    bool ToStart;
    Graphic3d_Vec2i PointStart;
    bool ToPan;
    Graphic3d_Vec2i Delta;
    _panningParams() : ToStart(false), ToPan(false) {}
  } Panning;

  //! Dragging of an object.
  struct _draggingParams
  {
    bool ToStart;
    bool ToConfirm; //!< the drag went far enough to count as one
    bool ToMove;
    bool ToStop;
    bool ToAbort;
    Graphic3d_Vec2i PointStart;
    Graphic3d_Vec2i PointTo;
    _draggingParams() : ToStart(false), ToConfirm(false), ToMove(false), ToStop(false), ToAbort(false) {}
  } Dragging;

  //! Rotation around the orbit centre.
  struct _orbitRotation
  {
    bool ToStart;
    Graphic3d_Vec2d PointStart;
    bool ToRotate;
    Graphic3d_Vec2d PointTo;
    _orbitRotation() : ToStart(false), ToRotate(false) {}
  } OrbitRotation;

  //! Rotation of the view direction around the eye.
  struct _viewRotation
  {
    bool ToStart;
    Graphic3d_Vec2d PointStart;
    bool ToRotate;
    Graphic3d_Vec2d PointTo;
    _viewRotation() : ToStart(false), ToRotate(false) {}
  } ViewRotation;

  //! Turn about the view direction (two-finger twist, Ctrl+wheel).
  struct _zrotateParams
  {
    Graphic3d_Vec2i Point;
    double Angle;
    bool ToRotate;
    _zrotateParams() : Angle(0.0), ToRotate(false) {}
  } ZRotate;

  AIS_ViewInputBuffer() : IsNewGesture(false) {}

  //! Clears every request (the selection's tool and points stay readable
  //! after the frame that applied them).
  void Reset()
  {
    IsNewGesture = false;
    ZoomActions.Clear();
    Orientation.ToFitAll = false;
    Orientation.ToSetViewOrient = false;
    MoveTo.ToHilight = false;
    Selection.ToApplyTool = false;
    Panning.ToStart = false;
    Panning.ToPan = false;
    Panning.Delta.SetValues(0, 0);
    Dragging.ToStart = false;
    Dragging.ToConfirm = false;
    Dragging.ToMove = false;
    Dragging.ToStop = false;
    Dragging.ToAbort = false;
    OrbitRotation.ToStart = false;
    OrbitRotation.ToRotate = false;
    ViewRotation.ToStart = false;
    ViewRotation.ToRotate = false;
    ZRotate.ToRotate = false;
    ZRotate.Angle = 0.0;
  }
};

#endif
