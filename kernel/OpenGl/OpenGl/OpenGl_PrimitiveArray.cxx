#include <OpenGl_PrimitiveArray.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <OpenGl_Workspace.hxx>
#include <Standard_NotImplemented.hxx>

OpenGl_PrimitiveArray::OpenGl_PrimitiveArray(const OpenGl_GraphicDriver* theDriver)
: myType(Graphic3d_TOPA_UNDEFINED),
  myDrawMode(0),
  myUID(theDriver != nullptr ? theDriver->GetNextPrimitiveArrayUID() : 0),
  myIsVboInit(Standard_False),
  myIsValidData(Standard_False),
  myIsReported(Standard_False)
{
}

OpenGl_PrimitiveArray::OpenGl_PrimitiveArray(const OpenGl_GraphicDriver* theDriver, Graphic3d_TypeOfPrimitiveArray theType,
                                             const quorvane::handle<Graphic3d_IndexBuffer>& theIndices,
                                             const quorvane::handle<Graphic3d_Buffer>& theAttribs,
                                             const quorvane::handle<Graphic3d_BoundBuffer>& theBounds)
: myIndices(theIndices),
  myAttribs(theAttribs),
  myBounds(theBounds),
  myType(theType),
  myDrawMode(0),
  myUID(theDriver != nullptr ? theDriver->GetNextPrimitiveArrayUID() : 0),
  myIsVboInit(Standard_False),
  myIsValidData(Standard_False),
  myIsReported(Standard_False)
{
}

OpenGl_PrimitiveArray::~OpenGl_PrimitiveArray() {}

Standard_Boolean OpenGl_PrimitiveArray::InitBuffers(const quorvane::handle<OpenGl_Context>& theContext, Graphic3d_TypeOfPrimitiveArray theType, const quorvane::handle<Graphic3d_IndexBuffer>& theIndices, const quorvane::handle<Graphic3d_Buffer>& theAttribs, const quorvane::handle<Graphic3d_BoundBuffer>& theBounds)
{
  throw Standard_NotImplemented("OpenGl_PrimitiveArray::InitBuffers");
}

void OpenGl_PrimitiveArray::Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const
{
  throw Standard_NotImplemented("OpenGl_PrimitiveArray::Render");
}

void OpenGl_PrimitiveArray::Release(OpenGl_Context* theContext)
{
  throw Standard_NotImplemented("OpenGl_PrimitiveArray::Release");
}

Standard_Boolean OpenGl_PrimitiveArray::IsFillDrawMode() const
{
  throw Standard_NotImplemented("OpenGl_PrimitiveArray::IsFillDrawMode");
}

void OpenGl_PrimitiveArray::UpdateDrawStats(Graphic3d_FrameStatsDataTmp& theStats, Standard_Boolean theIsDetailed) const
{
  throw Standard_NotImplemented("OpenGl_PrimitiveArray::UpdateDrawStats");
}

Standard_Size OpenGl_PrimitiveArray::EstimatedDataSize() const
{
  throw Standard_NotImplemented("OpenGl_PrimitiveArray::EstimatedDataSize");
}

Standard_Boolean OpenGl_PrimitiveArray::buildVBO(const quorvane::handle<OpenGl_Context>& theCtx) const
{
  throw Standard_NotImplemented("OpenGl_PrimitiveArray::buildVBO");
}

void OpenGl_PrimitiveArray::updateVBO(const quorvane::handle<OpenGl_Context>& theCtx) const
{
  throw Standard_NotImplemented("OpenGl_PrimitiveArray::updateVBO");
}

void OpenGl_PrimitiveArray::clearMemoryGL(const quorvane::handle<OpenGl_Context>& theCtx) const
{
  throw Standard_NotImplemented("OpenGl_PrimitiveArray::clearMemoryGL");
}

void OpenGl_PrimitiveArray::drawArray(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const Graphic3d_Vec4* theFaceColors) const
{
  throw Standard_NotImplemented("OpenGl_PrimitiveArray::drawArray");
}

void OpenGl_PrimitiveArray::drawEdges(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const
{
  throw Standard_NotImplemented("OpenGl_PrimitiveArray::drawEdges");
}

void OpenGl_PrimitiveArray::drawMarkers(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const
{
  throw Standard_NotImplemented("OpenGl_PrimitiveArray::drawMarkers");
}

void OpenGl_PrimitiveArray::setDrawMode(Graphic3d_TypeOfPrimitiveArray theType)
{
  throw Standard_NotImplemented("OpenGl_PrimitiveArray::setDrawMode");
}

