// Frames of 1,000 PMI objects, offscreen at 1920 x 1080 on Mesa's llvmpipe:
// the same objects shown screen-constant (zoom persistence, leaders worked
// out again for each frame's camera) against shown zoomable.
//
// 250 each of linear dimensions, tolerances (one row, two datums), notes
// with a leader and datums, on a grid in the plane z = 0, displayed in an
// interactive context with their selection. Each frame zooms and turns the
// camera a step, redraws (Invalidate, Redraw, glFinish) and moves the
// pointer to the view's centre, so the selection is refreshed for the new
// matrices. Median and 95th percentile of 120 frames each; then 120 frames
// whose camera stays (matrices of the last frame). Target: the screen-
// constant median at most 1.5 times the zoomable one.
//
// llvmpipe uses LP_NUM_THREADS threads (4 unless set) on a shared machine.

#include "../tests/kernel/OpenGl/OpenGl_TestViewer.hxx"

#include <AIS_InteractiveContext.hxx>
#include <Graphic3d_Camera.hxx>
#include <Tavrix_Datum.h>
#include <Tavrix_DimensionLabel.h>
#include <Tavrix_Info.h>
#include <Tavrix_LabelItem.h>
#include <Tavrix_LinearDimension.h>
#include <Tavrix_Parameters.h>
#include <Tavrix_StringArray.h>
#include <Tavrix_StringTool.h>
#include <Tavrix_Tolerance.h>

#include <cstdio>

#include "BareGlTools.h"

namespace
{
  const int THE_WIDTH = 1920;
  const int THE_HEIGHT = 1080;
  const int THE_NB_OBJECTS = 1000;
  const int THE_NB_FRAMES = 120;
  const int THE_COLUMNS = 40; //!< objects per grid row
  const double THE_PITCH = 48.0; //!< grid spacing in model units (one unit a pixel at zoom 1)

  const struct UseLlvmpipe
  {
    UseLlvmpipe() { BareGlTools::useLlvmpipe(); }
  } THE_ENVIRONMENT;

  using BareGlTools::Clock;
  using BareGlTools::FrameStats;
  using BareGlTools::millisecondsSince;

  gp_Pnt gridPoint(int theIndex)
  {
    const double aX = (double(theIndex % THE_COLUMNS) - THE_COLUMNS / 2.0) * THE_PITCH;
    const double aY = (double(theIndex / THE_COLUMNS) - THE_NB_OBJECTS / THE_COLUMNS / 2.0) * THE_PITCH * 0.8;
    return gp_Pnt(aX, aY, 0.0);
  }

  quorvane::handle<Tavrix_Presentation> makeObject(int theIndex)
  {
    const gp_Pnt aPoint = gridPoint(theIndex);
    switch (theIndex % 4)
    {
      case 0: {
        quorvane::handle<Tavrix_LinearDimension> aDim = new Tavrix_LinearDimension(
          "linear", aPoint, aPoint.Translated(gp_Vec(30.0, 0.0, 0.0)), aPoint.Translated(gp_Vec(15.0, 12.0, 0.0)),
          Tavrix_TOD_Linear);
        if (const quorvane::handle<Tavrix_DimensionLabel> aLabel = quorvane::handle<Tavrix_DimensionLabel>::DownCast(aDim->Label()))
          aLabel->myValue = 30.0;
        return aDim;
      }
      case 1: {
        quorvane::handle<Tavrix_Tolerance> aTolerance =
          new Tavrix_Tolerance("tolerance", aPoint, aPoint.Translated(gp_Vec(10.0, 15.0, 0.0)), gp::XOY());
        quorvane::handle<Tavrix_StringArray> aParts;
        Tavrix_StringTool::FillPartedLabels(aParts, TCollection_ExtendedString("A|B"), TCollection_ExtendedString("|"));
        aTolerance->AddTolerance(
          Tavrix_LabelItem(Tavrix_TOT_Position, Tavrix_TOD_None, 0.1, aParts, Tavrix_LabelItem::Frames(), '.'));
        return aTolerance;
      }
      case 2: {
        quorvane::handle<Tavrix_Info> aNote = new Tavrix_Info();
        aNote->SetText("NOTE");
        aNote->SetPosition(aPoint);
        aNote->SetTextPosition(aPoint.Translated(gp_Vec(12.0, 14.0, 0.0)), false);
        return aNote;
      }
      default:
        return new Tavrix_Datum("datum", aPoint, aPoint.Translated(gp_Vec(8.0, 16.0, 0.0)), "A", gp::XOY());
    }
  }

  struct Figures
  {
    FrameStats Moving;  //!< camera zoomed and turned each frame
    FrameStats Resting; //!< camera as the frame before
    int NbValid = 0;
  };

  //! One frame: redraw, wait for the rasteriser, refresh detection at the centre.
  void drawFrame(OpenGl_TestViewer::Viewer& theViewer, const quorvane::handle<AIS_InteractiveContext>& theContext)
  {
    theViewer.View->Invalidate();
    theViewer.View->Redraw();
    glFinish();
    theContext->MoveTo(THE_WIDTH / 2, THE_HEIGHT / 2, theViewer.View, Standard_False);
  }

  Figures measure(bool theIsZoomable)
  {
    Figures aFigures;
    OpenGl_TestViewer::Viewer aViewer(THE_WIDTH, THE_HEIGHT);
    if (!aViewer.IsValid())
      return aFigures;
    OpenGl_TestViewer::LookDownZ(aViewer);
    const quorvane::handle<Graphic3d_Camera>& aCamera = aViewer.View->Camera();
    aCamera->SetScale(double(THE_HEIGHT));
    quorvane::handle<AIS_InteractiveContext> aContext = new AIS_InteractiveContext(aViewer.V3dViewer);
    quorvane::handle<Tavrix_Parameters> aShared = new Tavrix_Parameters(72);
    aShared->SetFont("DejaVu Sans");
    aShared->SetFontHeight(8.0);
    for (int i = 0; i < THE_NB_OBJECTS; ++i)
    {
      const quorvane::handle<Tavrix_Presentation> anObject = makeObject(i);
      anObject->SetParameters(aShared);
      anObject->SetZoomable(theIsZoomable);
      aFigures.NbValid += anObject->IsValid() ? 1 : 0;
      aContext->Display(anObject, Standard_False);
    }
    drawFrame(aViewer, aContext); // the first frame builds the presentations

    std::vector<double> aMoving, aResting;
    for (int aFrame = 0; aFrame < THE_NB_FRAMES; ++aFrame)
    {
      // zoom between 0.7 and 1.4 and back, turning a little about the view axis
      aCamera->SetScale(double(THE_HEIGHT) / (1.05 + 0.35 * std::sin(aFrame * 2.0 * M_PI / 60.0)));
      gp_Trsf aTurn;
      aTurn.SetRotation(gp_Ax1(aCamera->Center(), aCamera->Direction()), 2.0 * M_PI / THE_NB_FRAMES);
      aCamera->Transform(aTurn);
      const Clock::time_point aStart = Clock::now();
      drawFrame(aViewer, aContext);
      aMoving.push_back(millisecondsSince(aStart));
    }
    for (int aFrame = 0; aFrame < THE_NB_FRAMES; ++aFrame)
    {
      const Clock::time_point aStart = Clock::now();
      drawFrame(aViewer, aContext);
      aResting.push_back(millisecondsSince(aStart));
    }
    aFigures.Moving = FrameStats::Of(aMoving);
    aFigures.Resting = FrameStats::Of(aResting);
    aContext->RemoveAll(Standard_False);
    return aFigures;
  }
}

int main()
{
  const Figures aZoomable = measure(true);
  const Figures aConstant = measure(false);
  if (aZoomable.NbValid == 0 || aConstant.NbValid == 0)
  {
    std::printf("no OpenGL context or no valid object\n");
    return 1;
  }
  std::printf("%d PMI objects at %d x %d (valid: %d zoomable, %d screen-constant)\n", THE_NB_OBJECTS, THE_WIDTH,
              THE_HEIGHT, aZoomable.NbValid, aConstant.NbValid);
  std::printf("%-26s %12s %12s %12s %12s\n", "", "moving med", "moving p95", "resting med", "resting p95");
  std::printf("%-26s %9.2f ms %9.2f ms %9.2f ms %9.2f ms\n", "zoomable", aZoomable.Moving.Median, aZoomable.Moving.P95,
              aZoomable.Resting.Median, aZoomable.Resting.P95);
  std::printf("%-26s %9.2f ms %9.2f ms %9.2f ms %9.2f ms\n", "screen-constant", aConstant.Moving.Median,
              aConstant.Moving.P95, aConstant.Resting.Median, aConstant.Resting.P95);
  const double aRatio = aConstant.Moving.Median / aZoomable.Moving.Median;
  std::printf("screen-constant / zoomable, moving median: %.2f x (target at most 1.5 x: %s)\n", aRatio,
              aRatio <= 1.5 ? "met" : "not met");
  std::printf("screen-constant / zoomable, resting median: %.2f x\n",
              aConstant.Resting.Median / aZoomable.Resting.Median);
  return 0;
}
