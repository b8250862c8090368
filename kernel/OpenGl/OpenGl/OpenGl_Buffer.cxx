#include <OpenGl_Buffer.hxx>

#include <OpenGl_Context.hxx>
#include <Standard_NotImplemented.hxx>

OpenGl_Buffer::OpenGl_Buffer()
: myOffset(nullptr),
  myBufferId(NO_BUFFER),
  myComponentsNb(4),
  myElemsNb(0),
  myDataType(0)
{
}

OpenGl_Buffer::~OpenGl_Buffer() {}

Standard_Boolean OpenGl_Buffer::Create(const quorvane::handle<OpenGl_Context>& theGlCtx)
{
  throw Standard_NotImplemented("OpenGl_Buffer::Create");
}

void OpenGl_Buffer::Release(OpenGl_Context* theGlCtx)
{
  throw Standard_NotImplemented("OpenGl_Buffer::Release");
}

void OpenGl_Buffer::Bind(const quorvane::handle<OpenGl_Context>& theGlCtx) const
{
  throw Standard_NotImplemented("OpenGl_Buffer::Bind");
}

void OpenGl_Buffer::Unbind(const quorvane::handle<OpenGl_Context>& theGlCtx) const
{
  throw Standard_NotImplemented("OpenGl_Buffer::Unbind");
}

Standard_Boolean OpenGl_Buffer::Init(const quorvane::handle<OpenGl_Context>& theGlCtx, GLuint theComponentsNb, GLsizei theElemsNb, const void* theData, GLenum theDataType)
{
  throw Standard_NotImplemented("OpenGl_Buffer::Init");
}

Standard_Boolean OpenGl_Buffer::SubData(const quorvane::handle<OpenGl_Context>& theGlCtx, GLsizei theElemFrom, GLsizei theElemsNb, const void* theData, GLenum theDataType)
{
  throw Standard_NotImplemented("OpenGl_Buffer::SubData");
}

Standard_Size OpenGl_Buffer::EstimatedDataSize() const
{
  throw Standard_NotImplemented("OpenGl_Buffer::EstimatedDataSize");
}

size_t OpenGl_Buffer::SizeOfGlType(GLenum theType)
{
  throw Standard_NotImplemented("OpenGl_Buffer::SizeOfGlType");
}

