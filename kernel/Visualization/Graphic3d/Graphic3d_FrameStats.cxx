#include <Graphic3d_FrameStats.hxx>

#include <Graphic3d_CView.hxx>
#include <Standard_NotImplemented.hxx>

Graphic3d_FrameStats::Graphic3d_FrameStats()
: myFrameStartTime(0.0),
  myFrameDuration(0.0),
  myUpdateInterval(1.0),
  myFpsFrameCount(0),
  myCounters(0, 0),
  myLastFrameIndex(0),
  myIsLongLineFormat(Standard_False)
{
}

Graphic3d_FrameStats::~Graphic3d_FrameStats() {}

void Graphic3d_FrameStats::FrameStart(const quorvane::handle<Graphic3d_CView>&, Standard_Boolean)
{
  throw Standard_NotImplemented("Graphic3d_FrameStats::FrameStart");
}

void Graphic3d_FrameStats::FrameEnd(const quorvane::handle<Graphic3d_CView>&, Standard_Boolean)
{
  throw Standard_NotImplemented("Graphic3d_FrameStats::FrameEnd");
}

TCollection_AsciiString Graphic3d_FrameStats::FormatStats(Graphic3d_RenderingParams::PerfCounters) const
{
  throw Standard_NotImplemented("Graphic3d_FrameStats::FormatStats");
}

void Graphic3d_FrameStats::FormatStats(TColStd_IndexedDataMapOfStringString&, Graphic3d_RenderingParams::PerfCounters) const
{
  throw Standard_NotImplemented("Graphic3d_FrameStats::FormatStats");
}

Standard_Boolean Graphic3d_FrameStats::HasCulledLayers() const
{
  throw Standard_NotImplemented("Graphic3d_FrameStats::HasCulledLayers");
}

Standard_Boolean Graphic3d_FrameStats::HasCulledStructs() const
{
  throw Standard_NotImplemented("Graphic3d_FrameStats::HasCulledStructs");
}
