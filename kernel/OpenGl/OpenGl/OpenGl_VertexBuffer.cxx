#include <OpenGl_VertexBuffer.hxx>

#include <OpenGl_Context.hxx>
#include <Standard_NotImplemented.hxx>

OpenGl_VertexBuffer::OpenGl_VertexBuffer() {}

OpenGl_VertexBuffer::~OpenGl_VertexBuffer() {}

GLenum OpenGl_VertexBuffer::GetTarget() const
{
  throw Standard_NotImplemented("OpenGl_VertexBuffer::GetTarget");
}

void OpenGl_VertexBuffer::BindVertexAttrib(const quorvane::handle<OpenGl_Context>& theGlCtx, GLuint theAttribLoc) const
{
  throw Standard_NotImplemented("OpenGl_VertexBuffer::BindVertexAttrib");
}

void OpenGl_VertexBuffer::UnbindVertexAttrib(const quorvane::handle<OpenGl_Context>& theGlCtx, GLuint theAttribLoc) const
{
  throw Standard_NotImplemented("OpenGl_VertexBuffer::UnbindVertexAttrib");
}

void OpenGl_VertexBuffer::BindAllAttributes(const quorvane::handle<OpenGl_Context>& theGlCtx) const
{
  throw Standard_NotImplemented("OpenGl_VertexBuffer::BindAllAttributes");
}

void OpenGl_VertexBuffer::BindPositionAttribute(const quorvane::handle<OpenGl_Context>& theGlCtx) const
{
  throw Standard_NotImplemented("OpenGl_VertexBuffer::BindPositionAttribute");
}

void OpenGl_VertexBuffer::UnbindAllAttributes(const quorvane::handle<OpenGl_Context>& theGlCtx) const
{
  throw Standard_NotImplemented("OpenGl_VertexBuffer::UnbindAllAttributes");
}

void OpenGl_VertexBuffer::bindAttribute(const quorvane::handle<OpenGl_Context>& theGlCtx, Graphic3d_TypeOfAttribute theMode, GLint theNbComp, GLenum theDataType, GLsizei theStride, const void* theOffset)
{
  throw Standard_NotImplemented("OpenGl_VertexBuffer::bindAttribute");
}

void OpenGl_VertexBuffer::unbindAttribute(const quorvane::handle<OpenGl_Context>& theGlCtx, Graphic3d_TypeOfAttribute theMode)
{
  throw Standard_NotImplemented("OpenGl_VertexBuffer::unbindAttribute");
}

