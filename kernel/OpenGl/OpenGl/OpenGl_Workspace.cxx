#include <OpenGl_Workspace.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_FrameBuffer.hxx>
#include <OpenGl_Group.hxx>
#include <OpenGl_View.hxx>
#include <Standard_NotImplemented.hxx>

OpenGl_Workspace::OpenGl_Workspace(OpenGl_View* theView, const quorvane::handle<OpenGl_Context>& theContext)
: myView(theView),
  myGlContext(theContext),
  myAspectsSet(&myDefaultAspects),
  myAspectsApplied(nullptr),
  myRenderFilter(OpenGl_RenderFilter_Empty),
  myNbSkippedTranspElems(0),
  myUseZBuffer(Standard_True),
  myUseDepthWrite(Standard_True),
  myToAllowFaceCulling(Standard_True)
{
}

OpenGl_Workspace::~OpenGl_Workspace() {}

void OpenGl_Workspace::SetFBO(const quorvane::handle<OpenGl_FrameBuffer>& theFbo)
{
  myFrameBuffer = theFbo;
}

Standard_Integer OpenGl_Workspace::Width() const
{
  throw Standard_NotImplemented("OpenGl_Workspace::Width");
}

Standard_Integer OpenGl_Workspace::Height() const
{
  throw Standard_NotImplemented("OpenGl_Workspace::Height");
}

Standard_Boolean OpenGl_Workspace::Activate()
{
  throw Standard_NotImplemented("OpenGl_Workspace::Activate");
}

const OpenGl_Aspects* OpenGl_Workspace::SetAspects(const OpenGl_Aspects* theAspect)
{
  throw Standard_NotImplemented("OpenGl_Workspace::SetAspects");
}

const OpenGl_Aspects* OpenGl_Workspace::ApplyAspects(Standard_Boolean theToBindTextures)
{
  throw Standard_NotImplemented("OpenGl_Workspace::ApplyAspects");
}

void OpenGl_Workspace::ResetAppliedAspect()
{
  throw Standard_NotImplemented("OpenGl_Workspace::ResetAppliedAspect");
}

Standard_Boolean OpenGl_Workspace::ShouldRender(const OpenGl_Element* theElement, const OpenGl_Group* theGroup)
{
  throw Standard_NotImplemented("OpenGl_Workspace::ShouldRender");
}

