#ifndef OpenGl_FrameStatsPrs_HeaderFile
#define OpenGl_FrameStatsPrs_HeaderFile

#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_AspectText3d.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <OpenGl_FrameStats.hxx>
#include <OpenGl_PrimitiveArray.hxx>
#include <OpenGl_Text.hxx>

//! The statistics overlay of a view: the text of Graphic3d_FrameStats
//! (the counters chosen by the rendering parameters) at the position of
//! StatsPosition with StatsTextAspect, and, when asked, a chart of frame
//! times up to StatsMaxChartTime. Drawn last, over everything, in window
//! pixels.
//!
//! The chart is shown when the statistics keep several frames
//! (StatsNbFrames above 1): one bar per frame, oldest first, its height the
//! frame time up to StatsMaxChartTime, green within 1/60 s, yellow within
//! 1/30 s, red beyond; lines and labels at 0, half and the full time.
class OpenGl_FrameStatsPrs : public OpenGl_Element
{
public:
  OpenGl_FrameStatsPrs();
  ~OpenGl_FrameStatsPrs() override;

  //! Takes the figures of the view's context when they changed since the last call.
  void Update(const quorvane::handle<OpenGl_Workspace>& theWorkspace);
  //! Sets the text aspect (the view's statistics text aspect).
  void SetTextAspect(const quorvane::handle<Graphic3d_AspectText3d>& theAspect);

  void Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const override;
  void Release(OpenGl_Context* theCtx) override;

protected:
  //! Fills the chart's arrays from the data frames.
  void updateChart(const quorvane::handle<OpenGl_Workspace>& theWorkspace);

protected:
  quorvane::handle<OpenGl_FrameStats> myStatsPrev;
  quorvane::handle<Graphic3d_TransformPers> myCountersTrsf;
  quorvane::handle<Graphic3d_TransformPers> myChartTrsf;
  OpenGl_Aspects myTextAspect;
  OpenGl_Aspects myChartAspect; //!< unlit: bars in their vertex colours, lines in white
  OpenGl_Text myCountersText;
  quorvane::handle<Graphic3d_ArrayOfTriangles> myChartArray;
  quorvane::handle<Graphic3d_ArrayOfSegments> myChartLines;
  OpenGl_PrimitiveArray* myChartVertices;
  OpenGl_PrimitiveArray* myChartLinesVertices;
  OpenGl_Text myChartLabels[3]; //!< frame times of the top, middle and bottom lines
  Standard_Boolean myToShowChart;
};

#endif
