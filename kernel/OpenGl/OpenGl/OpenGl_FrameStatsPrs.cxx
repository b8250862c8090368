#include <OpenGl_FrameStatsPrs.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_Workspace.hxx>
#include <Standard_NotImplemented.hxx>

OpenGl_FrameStatsPrs::OpenGl_FrameStatsPrs()
: myChartVertices(nullptr),
  myChartLinesVertices(nullptr)
{
}

OpenGl_FrameStatsPrs::~OpenGl_FrameStatsPrs()
{
  // The chart arrays are freed by Release, with the context current.
  delete myChartVertices;
  delete myChartLinesVertices;
}

void OpenGl_FrameStatsPrs::Update(const quorvane::handle<OpenGl_Workspace>& theWorkspace)
{
  throw Standard_NotImplemented("OpenGl_FrameStatsPrs::Update");
}

void OpenGl_FrameStatsPrs::SetTextAspect(const quorvane::handle<Graphic3d_AspectText3d>& theAspect)
{
  throw Standard_NotImplemented("OpenGl_FrameStatsPrs::SetTextAspect");
}

void OpenGl_FrameStatsPrs::Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const
{
  throw Standard_NotImplemented("OpenGl_FrameStatsPrs::Render");
}

void OpenGl_FrameStatsPrs::Release(OpenGl_Context* theCtx)
{
  throw Standard_NotImplemented("OpenGl_FrameStatsPrs::Release");
}

void OpenGl_FrameStatsPrs::updateChart(const quorvane::handle<OpenGl_Workspace>& theWorkspace)
{
  throw Standard_NotImplemented("OpenGl_FrameStatsPrs::updateChart");
}

