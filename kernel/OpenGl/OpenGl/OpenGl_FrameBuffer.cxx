#include <OpenGl_FrameBuffer.hxx>

#include <OpenGl_Context.hxx>
#include <Standard_NotImplemented.hxx>

OpenGl_FrameBuffer::OpenGl_FrameBuffer(const TCollection_AsciiString& theResourceId)
: myResourceId(theResourceId),
  myInitVPSizeX(0),
  myInitVPSizeY(0),
  myVPSizeX(0),
  myVPSizeY(0),
  myNbSamples(0),
  myDepthFormat(0),
  myGlFBufferId(NO_FRAMEBUFFER),
  myGlPrevFBufferId(NO_FRAMEBUFFER),
  myIsOwnBuffer(Standard_False)
{
}

OpenGl_FrameBuffer::~OpenGl_FrameBuffer() {}

void OpenGl_FrameBuffer::Release(OpenGl_Context* theGlCtx)
{
  throw Standard_NotImplemented("OpenGl_FrameBuffer::Release");
}

Standard_Size OpenGl_FrameBuffer::EstimatedDataSize() const
{
  throw Standard_NotImplemented("OpenGl_FrameBuffer::EstimatedDataSize");
}

Standard_Boolean OpenGl_FrameBuffer::Init(const quorvane::handle<OpenGl_Context>& theGlCtx, Standard_Integer theSizeX, Standard_Integer theSizeY, const NCollection_Vector<GLint>& theColorFormats, GLint theDepthFormat, GLsizei theNbSamples)
{
  throw Standard_NotImplemented("OpenGl_FrameBuffer::Init");
}

Standard_Boolean OpenGl_FrameBuffer::Init(const quorvane::handle<OpenGl_Context>& theGlCtx, Standard_Integer theSizeX, Standard_Integer theSizeY, GLint theColorFormat, GLint theDepthFormat, GLsizei theNbSamples)
{
  throw Standard_NotImplemented("OpenGl_FrameBuffer::Init");
}

Standard_Boolean OpenGl_FrameBuffer::InitLazy(const quorvane::handle<OpenGl_Context>& theGlCtx, Standard_Integer theSizeX, Standard_Integer theSizeY, const NCollection_Vector<GLint>& theColorFormats, GLint theDepthFormat, GLsizei theNbSamples)
{
  throw Standard_NotImplemented("OpenGl_FrameBuffer::InitLazy");
}

Standard_Boolean OpenGl_FrameBuffer::InitWrapper(const quorvane::handle<OpenGl_Context>& theGlCtx)
{
  throw Standard_NotImplemented("OpenGl_FrameBuffer::InitWrapper");
}

void OpenGl_FrameBuffer::ChangeViewport(Standard_Integer theVPSizeX, Standard_Integer theVPSizeY)
{
  throw Standard_NotImplemented("OpenGl_FrameBuffer::ChangeViewport");
}

void OpenGl_FrameBuffer::BindBuffer(const quorvane::handle<OpenGl_Context>& theGlCtx)
{
  throw Standard_NotImplemented("OpenGl_FrameBuffer::BindBuffer");
}

void OpenGl_FrameBuffer::BindDrawBuffer(const quorvane::handle<OpenGl_Context>& theGlCtx)
{
  throw Standard_NotImplemented("OpenGl_FrameBuffer::BindDrawBuffer");
}

void OpenGl_FrameBuffer::BindReadBuffer(const quorvane::handle<OpenGl_Context>& theGlCtx)
{
  throw Standard_NotImplemented("OpenGl_FrameBuffer::BindReadBuffer");
}

void OpenGl_FrameBuffer::UnbindBuffer(const quorvane::handle<OpenGl_Context>& theGlCtx)
{
  throw Standard_NotImplemented("OpenGl_FrameBuffer::UnbindBuffer");
}

void OpenGl_FrameBuffer::SetupViewport(const quorvane::handle<OpenGl_Context>& theGlCtx)
{
  throw Standard_NotImplemented("OpenGl_FrameBuffer::SetupViewport");
}

Standard_Boolean OpenGl_FrameBuffer::BufferDump(const quorvane::handle<OpenGl_Context>& theGlCtx, const quorvane::handle<OpenGl_FrameBuffer>& theFbo, Image_PixMap& theImage, Graphic3d_BufferType theBufferType)
{
  throw Standard_NotImplemented("OpenGl_FrameBuffer::BufferDump");
}

