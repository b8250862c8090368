#include <OpenGl_IndexBuffer.hxx>

#include <Standard_NotImplemented.hxx>

OpenGl_IndexBuffer::OpenGl_IndexBuffer() {}

OpenGl_IndexBuffer::~OpenGl_IndexBuffer() {}

GLenum OpenGl_IndexBuffer::GetTarget() const
{
  throw Standard_NotImplemented("OpenGl_IndexBuffer::GetTarget");
}

