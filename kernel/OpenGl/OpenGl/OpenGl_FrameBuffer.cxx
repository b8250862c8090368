#include <OpenGl_FrameBuffer.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_Private.pxx>

namespace
{
  //! Pixel format and type to allocate a colour texture of a sized format without data.
  void colorFormatOf(GLint theSized, GLenum& thePixel, GLenum& theType)
  {
    switch (theSized)
    {
      case GL_R8: thePixel = GL_RED; theType = GL_UNSIGNED_BYTE; return;
      case GL_R16F: case GL_R32F: thePixel = GL_RED; theType = GL_FLOAT; return;
      case GL_RG16F: case GL_RG32F: thePixel = GL_RG; theType = GL_FLOAT; return;
      case GL_RGBA16F: case GL_RGBA32F: thePixel = GL_RGBA; theType = GL_FLOAT; return;
      case GL_RGB8: case GL_SRGB8: thePixel = GL_RGB; theType = GL_UNSIGNED_BYTE; return;
    }
    thePixel = GL_RGBA;
    theType = GL_UNSIGNED_BYTE;
  }

  bool isDepthStencil(GLint theFormat)
  {
    return theFormat == GL_DEPTH24_STENCIL8 || theFormat == GL_DEPTH32F_STENCIL8;
  }
}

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
  myIsOwnBuffer(Standard_False),
  myIsDepthShared(Standard_False)
{
}

OpenGl_FrameBuffer::~OpenGl_FrameBuffer() {}

void OpenGl_FrameBuffer::Release(OpenGl_Context* theGlCtx)
{
  if (myIsOwnBuffer && myGlFBufferId != NO_FRAMEBUFFER && theGlCtx != nullptr && theGlCtx->IsValid())
    glDeleteFramebuffers(1, &myGlFBufferId);
  for (NCollection_Vector<quorvane::handle<OpenGl_Texture>>::Iterator aTexIter(myColorTextures); aTexIter.More(); aTexIter.Next())
    aTexIter.ChangeValue()->Release(theGlCtx);
  myColorTextures.Clear();
  if (!myDepthStencilTexture.IsNull() && !myIsDepthShared)
    myDepthStencilTexture->Release(theGlCtx);
  myDepthStencilTexture.Nullify();
  myGlFBufferId = NO_FRAMEBUFFER;
  myIsOwnBuffer = Standard_False;
  myIsDepthShared = Standard_False;
  myColorFormats.Clear();
  myDepthFormat = 0;
  myVPSizeX = myVPSizeY = myInitVPSizeX = myInitVPSizeY = 0;
  myNbSamples = 0;
}

Standard_Size OpenGl_FrameBuffer::EstimatedDataSize() const
{
  Standard_Size aSize = 0;
  for (NCollection_Vector<quorvane::handle<OpenGl_Texture>>::Iterator aTexIter(myColorTextures); aTexIter.More(); aTexIter.Next())
    aSize += aTexIter.Value()->EstimatedDataSize();
  if (!myDepthStencilTexture.IsNull() && !myIsDepthShared)
    aSize += myDepthStencilTexture->EstimatedDataSize();
  return aSize;
}

Standard_Boolean OpenGl_FrameBuffer::Init(const quorvane::handle<OpenGl_Context>& theGlCtx, Standard_Integer theSizeX,
                                          Standard_Integer theSizeY, GLint theColorFormat, GLint theDepthFormat,
                                          GLsizei theNbSamples)
{
  NCollection_Vector<GLint> aFormats;
  if (theColorFormat != 0)
    aFormats.Append(theColorFormat);
  return Init(theGlCtx, theSizeX, theSizeY, aFormats, theDepthFormat, theNbSamples);
}

Standard_Boolean OpenGl_FrameBuffer::Init(const quorvane::handle<OpenGl_Context>& theGlCtx, Standard_Integer theSizeX,
                                          Standard_Integer theSizeY, const NCollection_Vector<GLint>& theColorFormats,
                                          GLint theDepthFormat, GLsizei theNbSamples)
{
  Release(theGlCtx.get());
  if (theGlCtx.IsNull() || !theGlCtx->IsValid())
    return Standard_False;
  // Checked before anything is allocated: GL would refuse, or try and run out of memory.
  if (theSizeX < 1 || theSizeY < 1 || theSizeX > theGlCtx->MaxDumpSizeX() || theSizeY > theGlCtx->MaxDumpSizeY()
   || theColorFormats.Length() > theGlCtx->MaxColorAttachments() || theNbSamples < 0
   || theNbSamples > theGlCtx->MaxMsaaSamples())
    return Standard_False;
  const GLsizei aNbSamples = theNbSamples > 1 ? theNbSamples : 0;

  GLint aPrevFbo = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &aPrevFbo);
  glGenFramebuffers(1, &myGlFBufferId);
  myIsOwnBuffer = Standard_True;
  glBindFramebuffer(GL_FRAMEBUFFER, myGlFBufferId);

  Standard_Boolean isOk = myGlFBufferId != NO_FRAMEBUFFER;
  GLenum aDrawBuffers[16];
  GLsizei aNbDraw = 0;
  for (NCollection_Vector<GLint>::Iterator aFmtIter(theColorFormats); aFmtIter.More() && isOk; aFmtIter.Next())
  {
    quorvane::handle<OpenGl_Texture> aTex = new OpenGl_Texture();
    if (aNbSamples > 0)
    {
      isOk = aTex->Init2DMultisample(theGlCtx, aNbSamples, aFmtIter.Value(), theSizeX, theSizeY);
    }
    else
    {
      GLenum aPixel = GL_RGBA, aType = GL_UNSIGNED_BYTE;
      colorFormatOf(aFmtIter.Value(), aPixel, aType);
      isOk = aTex->Init(theGlCtx, aFmtIter.Value(), aPixel, aType, theSizeX, theSizeY, Graphic3d_TypeOfTexture_2D);
    }
    if (!isOk)
      break;
    const GLenum anAttach = GL_COLOR_ATTACHMENT0 + GLenum(myColorTextures.Length());
    glFramebufferTexture2D(GL_FRAMEBUFFER, anAttach, aTex->GetTarget(), aTex->TextureId(), 0);
    if (aNbDraw < 16)
      aDrawBuffers[aNbDraw++] = anAttach;
    myColorTextures.Append(aTex);
    myColorFormats.Append(aFmtIter.Value());
  }
  if (isOk && theDepthFormat != 0)
  {
    myDepthStencilTexture = new OpenGl_Texture();
    if (aNbSamples > 0)
      isOk = myDepthStencilTexture->Init2DMultisample(theGlCtx, aNbSamples, theDepthFormat, theSizeX, theSizeY);
    else if (isDepthStencil(theDepthFormat))
      isOk = myDepthStencilTexture->Init(theGlCtx, theDepthFormat, GL_DEPTH_STENCIL,
                                         theDepthFormat == GL_DEPTH24_STENCIL8 ? GL_UNSIGNED_INT_24_8 : GL_FLOAT_32_UNSIGNED_INT_24_8_REV,
                                         theSizeX, theSizeY, Graphic3d_TypeOfTexture_2D);
    else
      isOk = myDepthStencilTexture->Init(theGlCtx, theDepthFormat, GL_DEPTH_COMPONENT, GL_FLOAT, theSizeX, theSizeY,
                                         Graphic3d_TypeOfTexture_2D);
    if (isOk)
    {
      glFramebufferTexture2D(GL_FRAMEBUFFER, isDepthStencil(theDepthFormat) ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                             myDepthStencilTexture->GetTarget(), myDepthStencilTexture->TextureId(), 0);
      myDepthFormat = theDepthFormat;
    }
  }
  if (isOk)
  {
    if (aNbDraw > 0)
      glDrawBuffers(aNbDraw, aDrawBuffers);
    else
      glDrawBuffer(GL_NONE);
    isOk = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(aPrevFbo));
  if (!isOk)
  {
    Release(theGlCtx.get());
    return Standard_False;
  }
  myNbSamples = aNbSamples;
  myInitVPSizeX = myVPSizeX = theSizeX;
  myInitVPSizeY = myVPSizeY = theSizeY;
  return Standard_True;
}

Standard_Boolean OpenGl_FrameBuffer::InitWithSharedDepth(const quorvane::handle<OpenGl_Context>& theGlCtx,
                                                         const NCollection_Vector<GLint>& theColorFormats,
                                                         const quorvane::handle<OpenGl_FrameBuffer>& theDepthOwner)
{
  if (theDepthOwner.IsNull() || !theDepthOwner->IsValid() || theDepthOwner->DepthStencilTexture().IsNull())
    return Standard_False;
  if (!Init(theGlCtx, theDepthOwner->GetSizeX(), theDepthOwner->GetSizeY(), theColorFormats, 0, theDepthOwner->NbSamples()))
    return Standard_False;
  const quorvane::handle<OpenGl_Texture>& aDepth = theDepthOwner->DepthStencilTexture();
  GLint aPrevFbo = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &aPrevFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, myGlFBufferId);
  glFramebufferTexture2D(GL_FRAMEBUFFER, isDepthStencil(theDepthOwner->myDepthFormat) ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT,
                         aDepth->GetTarget(), aDepth->TextureId(), 0);
  const Standard_Boolean isOk = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(aPrevFbo));
  if (!isOk)
  {
    Release(theGlCtx.get());
    return Standard_False;
  }
  myDepthStencilTexture = aDepth;
  myDepthFormat = theDepthOwner->myDepthFormat;
  myIsDepthShared = Standard_True;
  ChangeViewport(theDepthOwner->GetVPSizeX(), theDepthOwner->GetVPSizeY());
  return Standard_True;
}

Standard_Boolean OpenGl_FrameBuffer::InitLazy(const quorvane::handle<OpenGl_Context>& theGlCtx, Standard_Integer theSizeX,
                                              Standard_Integer theSizeY, const NCollection_Vector<GLint>& theColorFormats,
                                              GLint theDepthFormat, GLsizei theNbSamples)
{
  const GLsizei aNbSamples = theNbSamples > 1 ? theNbSamples : 0;
  Standard_Boolean isSame = IsValid() && myIsOwnBuffer && !myIsDepthShared && myInitVPSizeX == theSizeX
                         && myInitVPSizeY == theSizeY && myDepthFormat == theDepthFormat && myNbSamples == aNbSamples
                         && myColorFormats.Length() == theColorFormats.Length();
  for (Standard_Integer anIter = 0; isSame && anIter < theColorFormats.Length(); ++anIter)
    isSame = myColorFormats.Value(anIter) == theColorFormats.Value(anIter);
  if (isSame)
  {
    ChangeViewport(theSizeX, theSizeY);
    return Standard_True;
  }
  return Init(theGlCtx, theSizeX, theSizeY, theColorFormats, theDepthFormat, theNbSamples);
}

Standard_Boolean OpenGl_FrameBuffer::InitWrapper(const quorvane::handle<OpenGl_Context>& theGlCtx)
{
  Release(theGlCtx.get());
  GLint aFbo = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &aFbo);
  if (aFbo == 0)
    return Standard_False; // the default frame buffer is drawn into directly, not wrapped
  GLint aViewport[4] = { 0, 0, 0, 0 };
  glGetIntegerv(GL_VIEWPORT, aViewport);
  myGlFBufferId = GLuint(aFbo);
  myIsOwnBuffer = Standard_False;
  myInitVPSizeX = myVPSizeX = aViewport[2];
  myInitVPSizeY = myVPSizeY = aViewport[3];
  return Standard_True;
}

void OpenGl_FrameBuffer::ChangeViewport(Standard_Integer theVPSizeX, Standard_Integer theVPSizeY)
{
  myVPSizeX = std::max(0, std::min(theVPSizeX, myInitVPSizeX));
  myVPSizeY = std::max(0, std::min(theVPSizeY, myInitVPSizeY));
}

void OpenGl_FrameBuffer::BindBuffer(const quorvane::handle<OpenGl_Context>& theGlCtx)
{
  GLint aPrev = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &aPrev);
  if (GLuint(aPrev) != myGlFBufferId)
    myGlPrevFBufferId = GLuint(aPrev);
  glBindFramebuffer(GL_FRAMEBUFFER, myGlFBufferId);
  SetupViewport(theGlCtx);
}

void OpenGl_FrameBuffer::BindDrawBuffer(const quorvane::handle<OpenGl_Context>& theGlCtx)
{
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, myGlFBufferId);
  SetupViewport(theGlCtx);
}

void OpenGl_FrameBuffer::BindReadBuffer(const quorvane::handle<OpenGl_Context>&)
{
  glBindFramebuffer(GL_READ_FRAMEBUFFER, myGlFBufferId);
}

void OpenGl_FrameBuffer::UnbindBuffer(const quorvane::handle<OpenGl_Context>&)
{
  glBindFramebuffer(GL_FRAMEBUFFER, myGlPrevFBufferId);
}

void OpenGl_FrameBuffer::SetupViewport(const quorvane::handle<OpenGl_Context>& theGlCtx)
{
  const Standard_Integer aRect[4] = { 0, 0, myVPSizeX, myVPSizeY };
  if (!theGlCtx.IsNull())
    theGlCtx->ResizeViewport(aRect);
  else
    glViewport(0, 0, myVPSizeX, myVPSizeY);
}

Standard_Boolean OpenGl_FrameBuffer::BufferDump(const quorvane::handle<OpenGl_Context>& theGlCtx,
                                                const quorvane::handle<OpenGl_FrameBuffer>& theFbo,
                                                Image_PixMap& theImage, Graphic3d_BufferType theBufferType)
{
  if (theGlCtx.IsNull() || !theGlCtx->IsValid() || theImage.IsEmpty())
    return Standard_False;
  if (!theFbo.IsNull() && (!theFbo->IsValid() || theFbo->NbSamples() > 1))
    return Standard_False; // multisampled buffers are resolved before they are read

  GLenum aFormat = 0, aType = 0;
  bool toSwapRB = false;
  switch (theImage.Format())
  {
    case Image_Format_Gray:
      aType = GL_UNSIGNED_BYTE;
      aFormat = theBufferType == Graphic3d_BT_Depth ? GL_DEPTH_COMPONENT : GL_RED;
      break;
    case Image_Format_GrayF:
    case Image_Format_AlphaF:
      aType = GL_FLOAT;
      aFormat = theBufferType == Graphic3d_BT_Depth ? GL_DEPTH_COMPONENT : GL_RED;
      break;
    case Image_Format_RGB: aFormat = GL_RGB; aType = GL_UNSIGNED_BYTE; break;
    case Image_Format_BGR: aFormat = GL_BGR; aType = GL_UNSIGNED_BYTE; break;
    case Image_Format_RGBA: case Image_Format_RGB32: aFormat = GL_RGBA; aType = GL_UNSIGNED_BYTE; break;
    case Image_Format_BGRA: case Image_Format_BGR32: aFormat = GL_BGRA; aType = GL_UNSIGNED_BYTE; break;
    case Image_Format_RGBF: aFormat = GL_RGB; aType = GL_FLOAT; break;
    case Image_Format_BGRF: aFormat = GL_BGR; aType = GL_FLOAT; break;
    case Image_Format_RGBAF: aFormat = GL_RGBA; aType = GL_FLOAT; break;
    case Image_Format_BGRAF: aFormat = GL_BGRA; aType = GL_FLOAT; break;
    default: return Standard_False;
  }
  (void)toSwapRB;
  if ((theBufferType == Graphic3d_BT_Depth) != (aFormat == GL_DEPTH_COMPONENT))
    return Standard_False;
  if (theBufferType == Graphic3d_BT_Red && aFormat != GL_RED)
    return Standard_False;

  GLint aPrevRead = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &aPrevRead);
  Standard_Size aSizeX = theImage.SizeX(), aSizeY = theImage.SizeY();
  if (!theFbo.IsNull())
  {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, theFbo->FrameBufferId());
    // never read outside the buffer: the image may be larger than what was drawn
    aSizeX = std::min(aSizeX, Standard_Size(theFbo->GetVPSizeX()));
    aSizeY = std::min(aSizeY, Standard_Size(theFbo->GetVPSizeY()));
  }
  if (aFormat != GL_DEPTH_COMPONENT)
    glReadBuffer(!theFbo.IsNull() ? GL_COLOR_ATTACHMENT0 : GL_BACK);

  const size_t aPixel = theImage.SizePixelBytes();
  const size_t aRowBytes = theImage.SizeRowBytes();
  GLint anAlign = 1;
  for (GLint aCandidate = 8; aCandidate >= 1; aCandidate /= 2)
  {
    if (aRowBytes % size_t(aCandidate) == 0)
    {
      anAlign = aCandidate;
      break;
    }
  }
  OpenGl_Private::DrainErrors();
  glPixelStorei(GL_PACK_ALIGNMENT, anAlign);
  glPixelStorei(GL_PACK_ROW_LENGTH, aRowBytes % aPixel == 0 ? GLint(aRowBytes / aPixel) : 0);
  // GL gives rows from the bottom: a top-down image gets the rows of its
  // bottom part first and is flipped afterwards
  Standard_Byte* aData = theImage.ChangeData();
  if (theImage.IsTopDown() && aSizeY < theImage.SizeY())
    aData += (theImage.SizeY() - aSizeY) * aRowBytes;
  glReadPixels(0, 0, GLsizei(aSizeX), GLsizei(aSizeY), aFormat, aType, aData);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ROW_LENGTH, 0);
  const GLenum anErr = OpenGl_Private::DrainErrors();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(aPrevRead));
  if (anErr != GL_NO_ERROR)
    return Standard_False;
  if (theImage.IsTopDown())
    Image_PixMap::FlipY(theImage);
  return Standard_True;
}
