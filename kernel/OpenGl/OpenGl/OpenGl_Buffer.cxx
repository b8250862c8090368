#include <OpenGl_Buffer.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_Private.pxx>

OpenGl_Buffer::OpenGl_Buffer()
: myOffset(nullptr),
  myBufferId(NO_BUFFER),
  myComponentsNb(4),
  myElemsNb(0),
  myDataType(GL_FLOAT)
{
}

OpenGl_Buffer::~OpenGl_Buffer() {}

Standard_Boolean OpenGl_Buffer::Create(const quorvane::handle<OpenGl_Context>&)
{
  if (myBufferId == NO_BUFFER)
    glGenBuffers(1, &myBufferId);
  return myBufferId != NO_BUFFER;
}

void OpenGl_Buffer::Release(OpenGl_Context* theGlCtx)
{
  if (myBufferId != NO_BUFFER && theGlCtx != nullptr && theGlCtx->IsValid())
    glDeleteBuffers(1, &myBufferId);
  myBufferId = NO_BUFFER;
  myElemsNb = 0;
}

void OpenGl_Buffer::Bind(const quorvane::handle<OpenGl_Context>&) const
{
  glBindBuffer(GetTarget(), myBufferId);
}

void OpenGl_Buffer::Unbind(const quorvane::handle<OpenGl_Context>&) const
{
  glBindBuffer(GetTarget(), NO_BUFFER);
}

Standard_Boolean OpenGl_Buffer::Init(const quorvane::handle<OpenGl_Context>& theGlCtx, GLuint theComponentsNb,
                                     GLsizei theElemsNb, const void* theData, GLenum theDataType)
{
  const size_t aCompSize = SizeOfGlType(theDataType);
  if (aCompSize == 0 || theComponentsNb < 1 || theComponentsNb > 4 || theElemsNb < 0)
    return Standard_False;
  // the byte count must fit the signed size GL takes
  const size_t aBytes = size_t(theElemsNb) * theComponentsNb * aCompSize;
  if (aBytes / (theComponentsNb * aCompSize) != size_t(theElemsNb) || aBytes > size_t(PTRDIFF_MAX))
    return Standard_False;
  if (!Create(theGlCtx))
    return Standard_False;

  OpenGl_Private::DrainErrors();
  Bind(theGlCtx);
  glBufferData(GetTarget(), GLsizeiptr(aBytes), theData, GL_STATIC_DRAW);
  const GLenum anErr = OpenGl_Private::DrainErrors();
  Unbind(theGlCtx);
  if (anErr != GL_NO_ERROR)
  {
    Release(theGlCtx.get());
    return Standard_False;
  }
  myComponentsNb = theComponentsNb;
  myElemsNb = theElemsNb;
  myDataType = theDataType;
  return Standard_True;
}

Standard_Boolean OpenGl_Buffer::SubData(const quorvane::handle<OpenGl_Context>& theGlCtx, GLsizei theElemFrom,
                                        GLsizei theElemsNb, const void* theData, GLenum theDataType)
{
  if (!IsValid() || theDataType != myDataType || theElemFrom < 0 || theElemsNb < 0
   || size_t(theElemFrom) + size_t(theElemsNb) > size_t(myElemsNb))
    return Standard_False;
  const size_t anElemSize = myComponentsNb * SizeOfGlType(theDataType);
  OpenGl_Private::DrainErrors();
  Bind(theGlCtx);
  glBufferSubData(GetTarget(), GLintptr(size_t(theElemFrom) * anElemSize), GLsizeiptr(size_t(theElemsNb) * anElemSize), theData);
  const GLenum anErr = OpenGl_Private::DrainErrors();
  Unbind(theGlCtx);
  return anErr == GL_NO_ERROR;
}

Standard_Size OpenGl_Buffer::EstimatedDataSize() const
{
  return IsValid() ? Standard_Size(myElemsNb) * myComponentsNb * SizeOfGlType(myDataType) : 0;
}

size_t OpenGl_Buffer::SizeOfGlType(GLenum theType)
{
  switch (theType)
  {
    case GL_BYTE:
    case GL_UNSIGNED_BYTE: return 1;
    case GL_SHORT:
    case GL_UNSIGNED_SHORT:
    case GL_HALF_FLOAT: return 2;
    case GL_INT:
    case GL_UNSIGNED_INT:
    case GL_FLOAT: return 4;
    case GL_DOUBLE: return 8;
  }
  return 0;
}
