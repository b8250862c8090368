#include <OpenGl_FrameStats.hxx>

#include <Graphic3d_CView.hxx>
#include <Standard_NotImplemented.hxx>

OpenGl_FrameStats::OpenGl_FrameStats() {}

OpenGl_FrameStats::~OpenGl_FrameStats() {}

Standard_Boolean OpenGl_FrameStats::IsFrameUpdated(quorvane::handle<OpenGl_FrameStats>& thePrev) const
{
  throw Standard_NotImplemented("OpenGl_FrameStats::IsFrameUpdated");
}

void OpenGl_FrameStats::updateStatistics(const quorvane::handle<Graphic3d_CView>& theView, Standard_Boolean theIsImmediateOnly)
{
  throw Standard_NotImplemented("OpenGl_FrameStats::updateStatistics");
}

void OpenGl_FrameStats::updateLayer(const Graphic3d_Layer& theLayer, Standard_Integer theViewId, Standard_Boolean theToCountElems, Standard_Boolean theToCountTris, Standard_Boolean theToCountMem)
{
  throw Standard_NotImplemented("OpenGl_FrameStats::updateLayer");
}

