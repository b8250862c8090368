#include <OpenGl_View.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_FrameBuffer.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <OpenGl_Structure.hxx>
#include <Standard_NotImplemented.hxx>

OpenGl_View::OpenGl_View(const quorvane::handle<Graphic3d_StructureManager>& theMgr,
                         const quorvane::handle<OpenGl_GraphicDriver>& theDriver,
                         const quorvane::handle<OpenGl_Caps>& theCaps)
: Graphic3d_CView(theMgr),
  myDriver(theDriver.get()),
  myCaps(theCaps),
  myIsImmediateDrawn(Standard_False),
  myHasFailed(Standard_False),
  myIsRaytraceReported(Standard_False),
  myIsDepthPeelingReported(Standard_False),
  myIsQuadBufferReported(Standard_False)
{
}

OpenGl_View::~OpenGl_View() {}

void OpenGl_View::ReleaseGlResources(const quorvane::handle<OpenGl_Context>& theCtx)
{
  throw Standard_NotImplemented("OpenGl_View::ReleaseGlResources");
}

void OpenGl_View::Remove()
{
  throw Standard_NotImplemented("OpenGl_View::Remove");
}

void OpenGl_View::SetWindow(const quorvane::handle<Aspect_Window>& theWindow, void* theContext)
{
  throw Standard_NotImplemented("OpenGl_View::SetWindow");
}

void OpenGl_View::Resized()
{
  throw Standard_NotImplemented("OpenGl_View::Resized");
}

void OpenGl_View::Redraw()
{
  throw Standard_NotImplemented("OpenGl_View::Redraw");
}

void OpenGl_View::RedrawImmediate()
{
  throw Standard_NotImplemented("OpenGl_View::RedrawImmediate");
}

void OpenGl_View::Invalidate()
{
  throw Standard_NotImplemented("OpenGl_View::Invalidate");
}

Standard_Boolean OpenGl_View::BufferDump(Image_PixMap& theImage, const Graphic3d_BufferType& theBufferType)
{
  throw Standard_NotImplemented("OpenGl_View::BufferDump");
}

quorvane::handle<Standard_Transient> OpenGl_View::FBO() const
{
  throw Standard_NotImplemented("OpenGl_View::FBO");
}

void OpenGl_View::SetFBO(const quorvane::handle<Standard_Transient>& theFbo)
{
  throw Standard_NotImplemented("OpenGl_View::SetFBO");
}

quorvane::handle<Standard_Transient> OpenGl_View::FBOCreate(Standard_Integer theWidth, Standard_Integer theHeight)
{
  throw Standard_NotImplemented("OpenGl_View::FBOCreate");
}

void OpenGl_View::FBORelease(quorvane::handle<Standard_Transient>& theFbo)
{
  throw Standard_NotImplemented("OpenGl_View::FBORelease");
}

void OpenGl_View::FBOGetDimensions(const quorvane::handle<Standard_Transient>& theFbo, Standard_Integer& theWidth, Standard_Integer& theHeight, Standard_Integer& theWidthMax, Standard_Integer& theHeightMax)
{
  throw Standard_NotImplemented("OpenGl_View::FBOGetDimensions");
}

void OpenGl_View::FBOChangeViewport(const quorvane::handle<Standard_Transient>& theFbo, Standard_Integer theWidth, Standard_Integer theHeight)
{
  throw Standard_NotImplemented("OpenGl_View::FBOChangeViewport");
}

void OpenGl_View::DiagnosticInformation(TColStd_IndexedDataMapOfStringString& theDict, Standard_Integer theFlags) const
{
  throw Standard_NotImplemented("OpenGl_View::DiagnosticInformation");
}

void OpenGl_View::SetBackgroundCubeMap(const quorvane::handle<Graphic3d_CubeMap>& theCubeMap, Standard_Boolean theToUpdatePBREnv)
{
  throw Standard_NotImplemented("OpenGl_View::SetBackgroundCubeMap");
}

void OpenGl_View::InsertLayerBefore(Graphic3d_ZLayerId theNewLayerId, const Graphic3d_ZLayerSettings& theSettings, Graphic3d_ZLayerId theLayerAfter)
{
  throw Standard_NotImplemented("OpenGl_View::InsertLayerBefore");
}

void OpenGl_View::InsertLayerAfter(Graphic3d_ZLayerId theNewLayerId, const Graphic3d_ZLayerSettings& theSettings, Graphic3d_ZLayerId theLayerBefore)
{
  throw Standard_NotImplemented("OpenGl_View::InsertLayerAfter");
}

void OpenGl_View::RemoveZLayer(Graphic3d_ZLayerId theLayerId)
{
  throw Standard_NotImplemented("OpenGl_View::RemoveZLayer");
}

void OpenGl_View::SetZLayerSettings(Graphic3d_ZLayerId theLayerId, const Graphic3d_ZLayerSettings& theSettings)
{
  throw Standard_NotImplemented("OpenGl_View::SetZLayerSettings");
}

const quorvane::handle<OpenGl_Context>& OpenGl_View::GlContext() const
{
  throw Standard_NotImplemented("OpenGl_View::GlContext");
}

Standard_Boolean OpenGl_View::prepareFrame()
{
  throw Standard_NotImplemented("OpenGl_View::prepareFrame");
}

void OpenGl_View::renderEye(Graphic3d_Camera::Projection theProjection, const quorvane::handle<OpenGl_FrameBuffer>& theOutput, Standard_Boolean theToDrawImmediate)
{
  throw Standard_NotImplemented("OpenGl_View::renderEye");
}

void OpenGl_View::drawBackground(const quorvane::handle<OpenGl_Workspace>& theWorkspace, Graphic3d_Camera::Projection theProjection)
{
  throw Standard_NotImplemented("OpenGl_View::drawBackground");
}

void OpenGl_View::renderLayers(const quorvane::handle<OpenGl_Workspace>& theWorkspace, Standard_Boolean theToDrawImmediate)
{
  throw Standard_NotImplemented("OpenGl_View::renderLayers");
}

void OpenGl_View::renderLayer(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const Graphic3d_Layer& theLayer)
{
  throw Standard_NotImplemented("OpenGl_View::renderLayer");
}

void OpenGl_View::renderStructures(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const Graphic3d_Layer& theLayer, Standard_Integer theRenderFilter)
{
  throw Standard_NotImplemented("OpenGl_View::renderStructures");
}

Standard_Boolean OpenGl_View::blitBuffers(const quorvane::handle<OpenGl_FrameBuffer>& theReadFbo, const quorvane::handle<OpenGl_FrameBuffer>& theDrawFbo)
{
  throw Standard_NotImplemented("OpenGl_View::blitBuffers");
}

void OpenGl_View::drawStereoPair(const quorvane::handle<OpenGl_FrameBuffer>& theDrawFbo)
{
  throw Standard_NotImplemented("OpenGl_View::drawStereoPair");
}

void OpenGl_View::renderFrameStats()
{
  throw Standard_NotImplemented("OpenGl_View::renderFrameStats");
}

