#include <OpenGl_VertexBuffer.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_Private.pxx>

OpenGl_VertexBuffer::OpenGl_VertexBuffer() {}

OpenGl_VertexBuffer::~OpenGl_VertexBuffer() {}

GLenum OpenGl_VertexBuffer::GetTarget() const
{
  return GL_ARRAY_BUFFER;
}

void OpenGl_VertexBuffer::BindVertexAttrib(const quorvane::handle<OpenGl_Context>& theGlCtx, GLuint theAttribLoc) const
{
  if (!IsValid())
    return;
  Bind(theGlCtx);
  glEnableVertexAttribArray(theAttribLoc);
  glVertexAttribPointer(theAttribLoc, GLint(myComponentsNb), myDataType,
                        myDataType == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE, 0, myOffset);
}

void OpenGl_VertexBuffer::UnbindVertexAttrib(const quorvane::handle<OpenGl_Context>& theGlCtx, GLuint theAttribLoc) const
{
  if (!IsValid())
    return;
  glDisableVertexAttribArray(theAttribLoc);
  Unbind(theGlCtx);
}

void OpenGl_VertexBuffer::BindAllAttributes(const quorvane::handle<OpenGl_Context>& theGlCtx) const
{
  BindVertexAttrib(theGlCtx, Graphic3d_TOA_POS);
}

void OpenGl_VertexBuffer::BindPositionAttribute(const quorvane::handle<OpenGl_Context>& theGlCtx) const
{
  BindVertexAttrib(theGlCtx, Graphic3d_TOA_POS);
}

void OpenGl_VertexBuffer::UnbindAllAttributes(const quorvane::handle<OpenGl_Context>& theGlCtx) const
{
  UnbindVertexAttrib(theGlCtx, Graphic3d_TOA_POS);
}

void OpenGl_VertexBuffer::bindAttribute(const quorvane::handle<OpenGl_Context>&, Graphic3d_TypeOfAttribute theMode,
                                        GLint theNbComp, GLenum theDataType, GLsizei theStride, const void* theOffset)
{
  glEnableVertexAttribArray(GLuint(theMode));
  if (theDataType == GL_UNSIGNED_INT || theDataType == GL_UNSIGNED_SHORT)
    glVertexAttribIPointer(GLuint(theMode), theNbComp, theDataType, theStride, theOffset);
  else
    glVertexAttribPointer(GLuint(theMode), theNbComp, theDataType,
                          theDataType == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE, theStride, theOffset);
}

void OpenGl_VertexBuffer::unbindAttribute(const quorvane::handle<OpenGl_Context>&, Graphic3d_TypeOfAttribute theMode)
{
  glDisableVertexAttribArray(GLuint(theMode));
}
