#include <OpenGl_Group.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_Structure.hxx>
#include <OpenGl_Workspace.hxx>
#include <Standard_NotImplemented.hxx>

OpenGl_Group::OpenGl_Group(const quorvane::handle<Graphic3d_Structure>& theStruct)
: Graphic3d_Group(theStruct),
  myAspects(nullptr),
  myBuiltRevision(0)
{
}

OpenGl_Group::~OpenGl_Group()
{
  // Elements are made only once drawing is implemented; their release goes here.
}

void OpenGl_Group::SetGroupPrimitivesAspect(const quorvane::handle<Graphic3d_Aspects>& theAspect)
{
  throw Standard_NotImplemented("OpenGl_Group::SetGroupPrimitivesAspect");
}

void OpenGl_Group::SetPrimitivesAspect(const quorvane::handle<Graphic3d_Aspects>& theAspect)
{
  throw Standard_NotImplemented("OpenGl_Group::SetPrimitivesAspect");
}

void OpenGl_Group::SynchronizeAspects()
{
  throw Standard_NotImplemented("OpenGl_Group::SynchronizeAspects");
}

void OpenGl_Group::AddPrimitiveArray(Graphic3d_TypeOfPrimitiveArray theType, const quorvane::handle<Graphic3d_IndexBuffer>& theIndices, const quorvane::handle<Graphic3d_Buffer>& theAttribs, const quorvane::handle<Graphic3d_BoundBuffer>& theBounds, Standard_Boolean theToEvalMinMax)
{
  throw Standard_NotImplemented("OpenGl_Group::AddPrimitiveArray");
}

void OpenGl_Group::AddText(const quorvane::handle<Graphic3d_Text>& theTextParams, Standard_Boolean theToEvalMinMax)
{
  throw Standard_NotImplemented("OpenGl_Group::AddText");
}

void OpenGl_Group::AddElement(const quorvane::handle<Graphic3d_CustomElement>& theElement)
{
  throw Standard_NotImplemented("OpenGl_Group::AddElement");
}

void OpenGl_Group::SetStencilTestOptions(Standard_Boolean theIsEnabled)
{
  throw Standard_NotImplemented("OpenGl_Group::SetStencilTestOptions");
}

void OpenGl_Group::SetFlippingOptions(Standard_Boolean theIsEnabled, const gp_Ax2& theRefPlane)
{
  throw Standard_NotImplemented("OpenGl_Group::SetFlippingOptions");
}

void OpenGl_Group::Clear(Standard_Boolean theToUpdateStructureMgr)
{
  throw Standard_NotImplemented("OpenGl_Group::Clear");
}

void OpenGl_Group::AddElement(OpenGl_Element* theElement)
{
  throw Standard_NotImplemented("OpenGl_Group::AddElement");
}

void OpenGl_Group::Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const
{
  throw Standard_NotImplemented("OpenGl_Group::Render");
}

void OpenGl_Group::Release(const quorvane::handle<OpenGl_Context>& theGlCtx)
{
  throw Standard_NotImplemented("OpenGl_Group::Release");
}

void OpenGl_Group::UpdateDrawStats(Graphic3d_FrameStatsDataTmp& theStats, Standard_Boolean theIsDetailed) const
{
  throw Standard_NotImplemented("OpenGl_Group::UpdateDrawStats");
}

Standard_Size OpenGl_Group::EstimatedDataSize() const
{
  throw Standard_NotImplemented("OpenGl_Group::EstimatedDataSize");
}

void OpenGl_Group::syncElements(const quorvane::handle<OpenGl_Context>& theCtx) const
{
  throw Standard_NotImplemented("OpenGl_Group::syncElements");
}

void OpenGl_Group::releaseElements()
{
  throw Standard_NotImplemented("OpenGl_Group::releaseElements");
}

