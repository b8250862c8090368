#include <OpenGl_IndexBuffer.hxx>

#include <OpenGl_Private.pxx>

OpenGl_IndexBuffer::OpenGl_IndexBuffer() {}

OpenGl_IndexBuffer::~OpenGl_IndexBuffer() {}

GLenum OpenGl_IndexBuffer::GetTarget() const
{
  return GL_ELEMENT_ARRAY_BUFFER;
}
