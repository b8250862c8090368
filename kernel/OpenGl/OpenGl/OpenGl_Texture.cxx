#include <OpenGl_Texture.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_Private.pxx>

#include <Graphic3d_TextureMap.hxx>

#include <cstring>

namespace
{
  //! How an image format is read by GL: sized internal format, pixel
  //! format, type and the swizzle that makes one-channel and padded
  //! formats read as the colour (or coverage) they hold.
  struct FormatInfo
  {
    GLint Sized = 0;
    GLenum Pixel = 0;
    GLenum Type = 0;
    GLint Swizzle[4] = { GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA };
  };

  bool formatInfo(Image_Format theFormat, bool theIsColorMap, FormatInfo& theInfo)
  {
    // 8-bit colour is sRGB: GL decodes it to linear when sampling.
    const bool isSrgb = theIsColorMap;
    switch (theFormat)
    {
      case Image_Format_Gray:
        theInfo.Sized = GL_R8; theInfo.Pixel = GL_RED; theInfo.Type = GL_UNSIGNED_BYTE;
        theInfo.Swizzle[1] = theInfo.Swizzle[2] = GL_RED; theInfo.Swizzle[3] = GL_ONE;
        return true;
      case Image_Format_Alpha:
        theInfo.Sized = GL_R8; theInfo.Pixel = GL_RED; theInfo.Type = GL_UNSIGNED_BYTE;
        theInfo.Swizzle[0] = theInfo.Swizzle[1] = theInfo.Swizzle[2] = GL_ONE; theInfo.Swizzle[3] = GL_RED;
        return true;
      case Image_Format_RGB:
        theInfo.Sized = isSrgb ? GL_SRGB8 : GL_RGB8; theInfo.Pixel = GL_RGB; theInfo.Type = GL_UNSIGNED_BYTE;
        return true;
      case Image_Format_BGR:
        theInfo.Sized = isSrgb ? GL_SRGB8 : GL_RGB8; theInfo.Pixel = GL_BGR; theInfo.Type = GL_UNSIGNED_BYTE;
        return true;
      case Image_Format_RGB32:
        theInfo.Sized = isSrgb ? GL_SRGB8_ALPHA8 : GL_RGBA8; theInfo.Pixel = GL_RGBA; theInfo.Type = GL_UNSIGNED_BYTE;
        theInfo.Swizzle[3] = GL_ONE;
        return true;
      case Image_Format_BGR32:
        theInfo.Sized = isSrgb ? GL_SRGB8_ALPHA8 : GL_RGBA8; theInfo.Pixel = GL_BGRA; theInfo.Type = GL_UNSIGNED_BYTE;
        theInfo.Swizzle[3] = GL_ONE;
        return true;
      case Image_Format_RGBA:
        theInfo.Sized = isSrgb ? GL_SRGB8_ALPHA8 : GL_RGBA8; theInfo.Pixel = GL_RGBA; theInfo.Type = GL_UNSIGNED_BYTE;
        return true;
      case Image_Format_BGRA:
        theInfo.Sized = isSrgb ? GL_SRGB8_ALPHA8 : GL_RGBA8; theInfo.Pixel = GL_BGRA; theInfo.Type = GL_UNSIGNED_BYTE;
        return true;
      case Image_Format_GrayF:
        theInfo.Sized = GL_R32F; theInfo.Pixel = GL_RED; theInfo.Type = GL_FLOAT;
        theInfo.Swizzle[1] = theInfo.Swizzle[2] = GL_RED; theInfo.Swizzle[3] = GL_ONE;
        return true;
      case Image_Format_AlphaF:
        theInfo.Sized = GL_R32F; theInfo.Pixel = GL_RED; theInfo.Type = GL_FLOAT;
        theInfo.Swizzle[0] = theInfo.Swizzle[1] = theInfo.Swizzle[2] = GL_ONE; theInfo.Swizzle[3] = GL_RED;
        return true;
      case Image_Format_RGF:
        theInfo.Sized = GL_RG32F; theInfo.Pixel = GL_RG; theInfo.Type = GL_FLOAT;
        return true;
      case Image_Format_RGBF:
        theInfo.Sized = GL_RGB32F; theInfo.Pixel = GL_RGB; theInfo.Type = GL_FLOAT;
        return true;
      case Image_Format_BGRF:
        theInfo.Sized = GL_RGB32F; theInfo.Pixel = GL_BGR; theInfo.Type = GL_FLOAT;
        return true;
      case Image_Format_RGBAF:
        theInfo.Sized = GL_RGBA32F; theInfo.Pixel = GL_RGBA; theInfo.Type = GL_FLOAT;
        return true;
      case Image_Format_BGRAF:
        theInfo.Sized = GL_RGBA32F; theInfo.Pixel = GL_BGRA; theInfo.Type = GL_FLOAT;
        return true;
      case Image_Format_UNKNOWN:
        break;
    }
    return false;
  }

  //! Bytes per pixel of a sized format (estimates of memory).
  Standard_Size sizedFormatBytes(GLint theSized)
  {
    switch (theSized)
    {
      case GL_R8: return 1;
      case GL_RG8: return 2;
      case GL_RGB8: case GL_SRGB8: return 3;
      case GL_R16F: return 2;
      case GL_R32F: case GL_RGBA8: case GL_SRGB8_ALPHA8: case GL_DEPTH24_STENCIL8: case GL_DEPTH_COMPONENT24:
      case GL_DEPTH_COMPONENT32F: return 4;
      case GL_RG32F: case GL_RGBA16F: case GL_DEPTH32F_STENCIL8: return 8;
      case GL_RGB32F: return 12;
      case GL_RGBA32F: return 16;
    }
    return 4;
  }

  //! Sets the unpack state for the rows of an image; false when its row
  //! layout cannot be described to GL (the caller then repacks it).
  bool setUnpackRows(const Image_PixMap& theImage)
  {
    const size_t aPixel = theImage.SizePixelBytes();
    const size_t aRowBytes = theImage.SizeRowBytes();
    const size_t aTight = theImage.SizeX() * aPixel;
    for (size_t anAlign = 8; anAlign >= 1; anAlign /= 2)
    {
      if (((aTight + anAlign - 1) / anAlign) * anAlign == aRowBytes)
      {
        glPixelStorei(GL_UNPACK_ALIGNMENT, GLint(anAlign));
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        return true;
      }
    }
    if (aRowBytes % aPixel == 0)
    {
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      glPixelStorei(GL_UNPACK_ROW_LENGTH, GLint(aRowBytes / aPixel));
      return true;
    }
    return false;
  }

  void resetUnpackRows()
  {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }

  //! The image in rows without padding (when GL cannot skip the padding itself).
  quorvane::handle<Image_PixMap> repack(const Image_PixMap& theImage)
  {
    quorvane::handle<Image_PixMap> aCopy = new Image_PixMap();
    if (!aCopy->InitTrash(theImage.Format(), theImage.SizeX(), theImage.SizeY(), theImage.SizeX() * theImage.SizePixelBytes()))
      return quorvane::handle<Image_PixMap>();
    aCopy->SetTopDown(theImage.IsTopDown());
    const size_t aTight = theImage.SizeX() * theImage.SizePixelBytes();
    for (size_t aRow = 0; aRow < theImage.SizeY(); ++aRow)
    {
      // memory order kept: row i of memory to row i of memory
      const Standard_Byte* aSrc = theImage.Data() + aRow * theImage.SizeRowBytes();
      std::memcpy(aCopy->ChangeData() + aRow * aTight, aSrc, aTight);
    }
    return aCopy;
  }

  //! A copy of the image shrunk (box filter) so that neither side exceeds theMax.
  quorvane::handle<Image_PixMap> scaleDown(const Image_PixMap& theImage, Standard_Size theMax)
  {
    const Standard_Size aSrcX = theImage.SizeX(), aSrcY = theImage.SizeY();
    const double aRatio = double(theMax) / double(std::max(aSrcX, aSrcY));
    const Standard_Size aDstX = std::max<Standard_Size>(1, std::min<Standard_Size>(theMax, Standard_Size(double(aSrcX) * aRatio)));
    const Standard_Size aDstY = std::max<Standard_Size>(1, std::min<Standard_Size>(theMax, Standard_Size(double(aSrcY) * aRatio)));
    quorvane::handle<Image_PixMap> aDst = new Image_PixMap();
    if (!aDst->InitTrash(theImage.Format(), aDstX, aDstY))
      return quorvane::handle<Image_PixMap>();
    aDst->SetTopDown(theImage.IsTopDown());
    const size_t aPixel = theImage.SizePixelBytes();
    const bool isFloat = theImage.Format() >= Image_Format_GrayF;
    const size_t aNbComps = isFloat ? aPixel / sizeof(float) : aPixel;
    for (Standard_Size aY = 0; aY < aDstY; ++aY)
    {
      const Standard_Size aY0 = aY * aSrcY / aDstY, aY1 = std::max(aY0 + 1, (aY + 1) * aSrcY / aDstY);
      for (Standard_Size aX = 0; aX < aDstX; ++aX)
      {
        const Standard_Size aX0 = aX * aSrcX / aDstX, aX1 = std::max(aX0 + 1, (aX + 1) * aSrcX / aDstX);
        double aSum[4] = { 0.0, 0.0, 0.0, 0.0 };
        for (Standard_Size aSy = aY0; aSy < aY1; ++aSy)
        {
          const Standard_Byte* aRow = theImage.Data() + aSy * theImage.SizeRowBytes();
          for (Standard_Size aSx = aX0; aSx < aX1; ++aSx)
          {
            const Standard_Byte* aPix = aRow + aSx * aPixel;
            for (size_t aComp = 0; aComp < aNbComps && aComp < 4; ++aComp)
              aSum[aComp] += isFloat ? double(reinterpret_cast<const float*>(aPix)[aComp]) : double(aPix[aComp]);
          }
        }
        const double aCount = double((aY1 - aY0) * (aX1 - aX0));
        Standard_Byte* aDstPix = aDst->ChangeData() + aY * aDst->SizeRowBytes() + aX * aPixel;
        for (size_t aComp = 0; aComp < aNbComps && aComp < 4; ++aComp)
        {
          if (isFloat)
            reinterpret_cast<float*>(aDstPix)[aComp] = float(aSum[aComp] / aCount);
          else
            aDstPix[aComp] = Standard_Byte(aSum[aComp] / aCount + 0.5);
        }
      }
    }
    return aDst;
  }

  Standard_Integer mipLevels(Standard_Size theSizeX, Standard_Size theSizeY)
  {
    Standard_Integer aLevels = 0;
    for (Standard_Size aSize = std::max(theSizeX, theSizeY); aSize > 1; aSize /= 2)
      ++aLevels;
    return aLevels;
  }
}

OpenGl_Texture::OpenGl_Texture(const TCollection_AsciiString& theResourceId,
                               const quorvane::handle<Graphic3d_TextureParams>& theParams)
: mySampler(new OpenGl_Sampler(theParams)),
  myResourceId(theResourceId),
  myTextureId(NO_TEXTURE),
  myTarget(GL_TEXTURE_2D),
  mySizeX(0),
  mySizeY(0),
  myTextFormat(GL_RGBA),
  mySizedFormat(GL_RGBA8),
  myNbSamples(1),
  myMaxMipLevel(0),
  myIsAlpha(Standard_False),
  myIsTopDown(Standard_True),
  myRevision(0),
  myEstimatedSize(0)
{
}

OpenGl_Texture::~OpenGl_Texture() {}

Standard_Boolean OpenGl_Texture::Create(const quorvane::handle<OpenGl_Context>&)
{
  if (myTextureId == NO_TEXTURE)
    glGenTextures(1, &myTextureId);
  return myTextureId != NO_TEXTURE;
}

void OpenGl_Texture::Release(OpenGl_Context* theCtx)
{
  if (!mySampler.IsNull())
    mySampler->Release(theCtx);
  if (myTextureId != NO_TEXTURE && theCtx != nullptr && theCtx->IsValid())
    glDeleteTextures(1, &myTextureId);
  myTextureId = NO_TEXTURE;
  mySizeX = mySizeY = 0;
  myEstimatedSize = 0;
}

Standard_Size OpenGl_Texture::EstimatedDataSize() const
{
  return IsValid() ? myEstimatedSize : 0;
}

void OpenGl_Texture::Bind(const quorvane::handle<OpenGl_Context>& theCtx, Graphic3d_TextureUnit theTextureUnit) const
{
  glActiveTexture(GL_TEXTURE0 + GLenum(theTextureUnit));
  glBindTexture(myTarget, myTextureId);
  if (!mySampler.IsNull() && myTarget != GL_TEXTURE_2D_MULTISAMPLE)
  {
    mySampler->SetMaxMipLevel(myMaxMipLevel);
    mySampler->Bind(theCtx, theTextureUnit);
  }
  glActiveTexture(GL_TEXTURE0);
}

void OpenGl_Texture::Unbind(const quorvane::handle<OpenGl_Context>& theCtx, Graphic3d_TextureUnit theTextureUnit) const
{
  glActiveTexture(GL_TEXTURE0 + GLenum(theTextureUnit));
  if (!mySampler.IsNull())
    mySampler->Unbind(theCtx, theTextureUnit);
  glBindTexture(myTarget, NO_TEXTURE);
  glActiveTexture(GL_TEXTURE0);
}

Standard_Boolean OpenGl_Texture::GetDataFormat(const quorvane::handle<OpenGl_Context>&, Image_Format theFormat,
                                               Standard_Boolean theIsColorMap, GLint& theSizedFormat,
                                               GLenum& thePixelFormat, GLenum& theDataType)
{
  FormatInfo anInfo;
  if (!formatInfo(theFormat, theIsColorMap == Standard_True, anInfo))
    return Standard_False;
  theSizedFormat = anInfo.Sized;
  thePixelFormat = anInfo.Pixel;
  theDataType = anInfo.Type;
  return Standard_True;
}

Standard_Boolean OpenGl_Texture::Init(const quorvane::handle<OpenGl_Context>& theCtx, const Image_PixMap& theImage,
                                      Graphic3d_TypeOfTexture theType, Standard_Boolean theIsColorMap)
{
  if (theImage.IsEmpty() || theCtx.IsNull() || !theCtx->IsValid())
    return Standard_False;
  FormatInfo anInfo;
  if (!formatInfo(theImage.Format(), theIsColorMap == Standard_True, anInfo))
  {
    theCtx->PushMessage(Message_Fail, TCollection_AsciiString("Texture ") + myResourceId + " has a pixel format GL cannot take ("
                                      + Image_PixMap::ImageFormatToString(theImage.Format()) + ")");
    return Standard_False;
  }

  // Larger than the context takes: scaled down once, with one message.
  const Standard_Size aMax = Standard_Size(std::max(theCtx->MaxTextureSize(), 1));
  quorvane::handle<Image_PixMap> aScaled;
  const Image_PixMap* anImage = &theImage;
  if (theImage.SizeX() > aMax || theImage.SizeY() > aMax)
  {
    aScaled = scaleDown(theImage, aMax);
    if (aScaled.IsNull())
      return Standard_False;
    theCtx->PushMessage(Message_Warning, TCollection_AsciiString("Texture ") + myResourceId + " of "
                                         + TCollection_AsciiString(Standard_Integer(theImage.SizeX())) + "x"
                                         + TCollection_AsciiString(Standard_Integer(theImage.SizeY()))
                                         + " exceeds the limit of " + TCollection_AsciiString(Standard_Integer(aMax))
                                         + " pixels of this context: it is scaled down to "
                                         + TCollection_AsciiString(Standard_Integer(aScaled->SizeX())) + "x"
                                         + TCollection_AsciiString(Standard_Integer(aScaled->SizeY())));
    anImage = aScaled.get();
  }

  const GLenum aTarget = theType == Graphic3d_TypeOfTexture_1D && anImage->SizeY() == 1 ? GL_TEXTURE_1D : GL_TEXTURE_2D;
  const bool toMipmap = aTarget == GL_TEXTURE_2D && mySampler->Parameters()->Filter() == Graphic3d_TOTF_TRILINEAR;
  if (!Init(theCtx, anInfo.Sized, anInfo.Pixel, anInfo.Type, GLsizei(anImage->SizeX()), GLsizei(anImage->SizeY()),
            aTarget == GL_TEXTURE_1D ? Graphic3d_TypeOfTexture_1D : Graphic3d_TypeOfTexture_2D, anImage))
    return Standard_False;
  glBindTexture(myTarget, myTextureId);
  glTexParameteriv(myTarget, GL_TEXTURE_SWIZZLE_RGBA, anInfo.Swizzle);
  if (toMipmap)
  {
    glGenerateMipmap(myTarget);
    myMaxMipLevel = mipLevels(anImage->SizeX(), anImage->SizeY());
    myEstimatedSize += myEstimatedSize / 3;
  }
  glBindTexture(myTarget, NO_TEXTURE);
  myIsAlpha = theImage.Format() == Image_Format_Alpha || theImage.Format() == Image_Format_AlphaF;
  myIsTopDown = anImage->IsTopDown();
  return Standard_True;
}

Standard_Boolean OpenGl_Texture::Init(const quorvane::handle<OpenGl_Context>& theCtx,
                                      const quorvane::handle<Graphic3d_TextureRoot>& theTextureMap)
{
  if (theTextureMap.IsNull() || theCtx.IsNull())
    return Standard_False;
  mySampler->SetParameters(theTextureMap->GetParams());
  quorvane::handle<Graphic3d_CubeMap> aCubeMap = quorvane::handle<Graphic3d_CubeMap>::DownCast(theTextureMap);
  if (!aCubeMap.IsNull())
  {
    if (!InitCubeMap(theCtx, aCubeMap, 0, Image_Format_UNKNOWN, theTextureMap->HasMipmaps()
                     || theTextureMap->GetParams()->Filter() == Graphic3d_TOTF_TRILINEAR, theTextureMap->IsColorMap()))
      return Standard_False;
    myRevision = theTextureMap->Revision();
    return Standard_True;
  }
  const quorvane::handle<Image_PixMap> anImage = theTextureMap->GetImage();
  if (anImage.IsNull() || anImage->IsEmpty())
  {
    theCtx->PushMessage(Message_Fail, TCollection_AsciiString("Texture ") + theTextureMap->GetId()
                                      + " could not be loaded: it is left out");
    return Standard_False;
  }
  if (!Init(theCtx, *anImage, theTextureMap->Type(), theTextureMap->IsColorMap()))
    return Standard_False;
  if (theTextureMap->HasMipmaps() && myMaxMipLevel == 0 && myTarget == GL_TEXTURE_2D)
  {
    glBindTexture(myTarget, myTextureId);
    glGenerateMipmap(myTarget);
    glBindTexture(myTarget, NO_TEXTURE);
    myMaxMipLevel = mipLevels(Standard_Size(mySizeX), Standard_Size(mySizeY));
  }
  myRevision = theTextureMap->Revision();
  return Standard_True;
}

Standard_Boolean OpenGl_Texture::Init(const quorvane::handle<OpenGl_Context>& theCtx, GLint theSizedFormat,
                                      GLenum thePixelFormat, GLenum theDataType, GLsizei theSizeX, GLsizei theSizeY,
                                      Graphic3d_TypeOfTexture theType, const Image_PixMap* theImage)
{
  if (theCtx.IsNull() || !theCtx->IsValid() || theSizeX < 1 || theSizeY < 1
   || theSizeX > theCtx->MaxTextureSize() || theSizeY > theCtx->MaxTextureSize())
    return Standard_False;
  if (theImage != nullptr && (theImage->SizeX() != Standard_Size(theSizeX) || theImage->SizeY() != Standard_Size(theSizeY)))
    return Standard_False;
  const GLenum aTarget = theType == Graphic3d_TypeOfTexture_1D ? GL_TEXTURE_1D : GL_TEXTURE_2D;
  if (IsValid() && myTarget != aTarget)
    Release(theCtx.get());
  if (!Create(theCtx))
    return Standard_False;

  quorvane::handle<Image_PixMap> aRepacked;
  const void* aData = nullptr;
  if (theImage != nullptr)
  {
    if (!setUnpackRows(*theImage))
    {
      aRepacked = repack(*theImage);
      if (aRepacked.IsNull())
        return Standard_False;
      setUnpackRows(*aRepacked);
      theImage = aRepacked.get();
    }
    aData = theImage->Data();
  }

  OpenGl_Private::DrainErrors();
  glBindTexture(aTarget, myTextureId);
  if (aTarget == GL_TEXTURE_1D)
    glTexImage1D(aTarget, 0, theSizedFormat, theSizeX, 0, thePixelFormat, theDataType, aData);
  else
    glTexImage2D(aTarget, 0, theSizedFormat, theSizeX, theSizeY, 0, thePixelFormat, theDataType, aData);
  // an image's format decides how its channels read (an alpha image as coverage)
  FormatInfo anImageInfo;
  if (theImage != nullptr && formatInfo(theImage->Format(), false, anImageInfo))
    glTexParameteriv(aTarget, GL_TEXTURE_SWIZZLE_RGBA, anImageInfo.Swizzle);
  // without a sampler bound the texture's own filters apply: no mipmaps expected
  glTexParameteri(aTarget, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(aTarget, GL_TEXTURE_MAX_LEVEL, 1000);
  const GLenum anErr = OpenGl_Private::DrainErrors();
  glBindTexture(aTarget, NO_TEXTURE);
  resetUnpackRows();
  if (anErr != GL_NO_ERROR)
  {
    theCtx->PushMessage(Message_Fail, TCollection_AsciiString("Texture ") + myResourceId + " of "
                                      + TCollection_AsciiString(Standard_Integer(theSizeX)) + "x"
                                      + TCollection_AsciiString(Standard_Integer(theSizeY)) + " could not be allocated ("
                                      + OpenGl_Private::FormatGlError(anErr) + ")");
    Release(theCtx.get());
    return Standard_False;
  }
  myTarget = aTarget;
  mySizeX = theSizeX;
  mySizeY = theSizeY;
  myTextFormat = thePixelFormat;
  mySizedFormat = theSizedFormat;
  myNbSamples = 1;
  myMaxMipLevel = 0;
  myIsAlpha = Standard_False;
  myEstimatedSize = Standard_Size(theSizeX) * Standard_Size(theSizeY) * sizedFormatBytes(theSizedFormat);
  return Standard_True;
}

Standard_Boolean OpenGl_Texture::Init2DMultisample(const quorvane::handle<OpenGl_Context>& theCtx, GLsizei theNbSamples,
                                                   GLint theSizedFormat, GLsizei theSizeX, GLsizei theSizeY)
{
  if (theCtx.IsNull() || !theCtx->IsValid() || theNbSamples < 1 || theSizeX < 1 || theSizeY < 1
   || theSizeX > theCtx->MaxTextureSize() || theSizeY > theCtx->MaxTextureSize()
   || theNbSamples > std::max(theCtx->MaxMsaaSamples(), 1))
    return Standard_False;
  if (IsValid() && myTarget != GL_TEXTURE_2D_MULTISAMPLE)
    Release(theCtx.get());
  if (!Create(theCtx))
    return Standard_False;
  OpenGl_Private::DrainErrors();
  glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, myTextureId);
  glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, theNbSamples, GLenum(theSizedFormat), theSizeX, theSizeY, GL_TRUE);
  const GLenum anErr = OpenGl_Private::DrainErrors();
  glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, NO_TEXTURE);
  if (anErr != GL_NO_ERROR)
  {
    Release(theCtx.get());
    return Standard_False;
  }
  myTarget = GL_TEXTURE_2D_MULTISAMPLE;
  mySizeX = theSizeX;
  mySizeY = theSizeY;
  mySizedFormat = theSizedFormat;
  myNbSamples = theNbSamples;
  myMaxMipLevel = 0;
  myEstimatedSize = Standard_Size(theSizeX) * Standard_Size(theSizeY) * sizedFormatBytes(theSizedFormat) * Standard_Size(theNbSamples);
  return Standard_True;
}

Standard_Boolean OpenGl_Texture::InitCubeMap(const quorvane::handle<OpenGl_Context>& theCtx,
                                             const quorvane::handle<Graphic3d_CubeMap>& theCubeMap,
                                             Standard_Size theSize, Image_Format theFormat,
                                             Standard_Boolean theToGenMipmap, Standard_Boolean theIsColorMap)
{
  if (theCtx.IsNull() || !theCtx->IsValid())
    return Standard_False;
  // Read the six sides first: all must be squares of one size and format.
  quorvane::handle<Image_PixMap> aSides[6];
  Standard_Size aSize = theSize;
  Image_Format aFormat = theFormat;
  Standard_Boolean isMisshapen = theCubeMap.IsNull();
  if (!isMisshapen)
  {
    theCubeMap->Reset();
    for (int aSide = 0; aSide < 6 && !isMisshapen; ++aSide, theCubeMap->Next())
    {
      if (!theCubeMap->More())
      {
        isMisshapen = Standard_True;
        break;
      }
      aSides[aSide] = theCubeMap->Value();
      const quorvane::handle<Image_PixMap>& anImg = aSides[aSide];
      if (anImg.IsNull() || anImg->IsEmpty() || anImg->SizeX() != anImg->SizeY())
      {
        isMisshapen = Standard_True;
        break;
      }
      if (aSize == 0)
        aSize = anImg->SizeX();
      if (aFormat == Image_Format_UNKNOWN)
        aFormat = anImg->Format();
      if (anImg->SizeX() != aSize || anImg->Format() != aFormat)
        isMisshapen = Standard_True;
    }
    theCubeMap->Reset();
  }
  FormatInfo anInfo;
  if (isMisshapen || !formatInfo(aFormat, theIsColorMap == Standard_True, anInfo)
   || aSize > Standard_Size(theCtx->MaxTextureSize()))
  {
    theCtx->PushMessage(Message_Fail, TCollection_AsciiString("Cube map ")
                                      + (theCubeMap.IsNull() ? TCollection_AsciiString() : theCubeMap->GetId())
                                      + " is refused: its six sides must be square images of one size and format");
    return Standard_False;
  }

  if (IsValid() && myTarget != GL_TEXTURE_CUBE_MAP)
    Release(theCtx.get());
  if (!Create(theCtx))
    return Standard_False;
  OpenGl_Private::DrainErrors();
  glBindTexture(GL_TEXTURE_CUBE_MAP, myTextureId);
  for (int aSide = 0; aSide < 6; ++aSide)
  {
    quorvane::handle<Image_PixMap> anImg = aSides[aSide];
    if (!setUnpackRows(*anImg))
    {
      anImg = repack(*anImg);
      if (anImg.IsNull())
        break;
      setUnpackRows(*anImg);
    }
    glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + GLenum(aSide), 0, anInfo.Sized, GLsizei(aSize), GLsizei(aSize), 0,
                 anInfo.Pixel, anInfo.Type, anImg->Data());
  }
  resetUnpackRows();
  glTexParameteriv(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_SWIZZLE_RGBA, anInfo.Swizzle);
  glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  myMaxMipLevel = 0;
  if (theToGenMipmap)
  {
    glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
    myMaxMipLevel = mipLevels(aSize, aSize);
  }
  const GLenum anErr = OpenGl_Private::DrainErrors();
  glBindTexture(GL_TEXTURE_CUBE_MAP, NO_TEXTURE);
  if (anErr != GL_NO_ERROR)
  {
    Release(theCtx.get());
    return Standard_False;
  }
  myTarget = GL_TEXTURE_CUBE_MAP;
  mySizeX = mySizeY = GLsizei(aSize);
  myTextFormat = anInfo.Pixel;
  mySizedFormat = anInfo.Sized;
  myNbSamples = 1;
  myIsTopDown = aSides[0]->IsTopDown();
  myEstimatedSize = aSize * aSize * 6 * sizedFormatBytes(anInfo.Sized);
  return Standard_True;
}

Standard_Boolean OpenGl_Texture::SubImage(const quorvane::handle<OpenGl_Context>&, Standard_Integer theX, Standard_Integer theY,
                                          const Image_PixMap& theImage)
{
  if (!IsValid() || myTarget != GL_TEXTURE_2D || theImage.IsEmpty() || theX < 0 || theY < 0
   || Standard_Size(theX) + theImage.SizeX() > Standard_Size(mySizeX)
   || Standard_Size(theY) + theImage.SizeY() > Standard_Size(mySizeY))
    return Standard_False;
  FormatInfo anInfo;
  if (!formatInfo(theImage.Format(), true, anInfo) || anInfo.Pixel != myTextFormat)
    return Standard_False;
  quorvane::handle<Image_PixMap> aRepacked;
  const Image_PixMap* anImage = &theImage;
  if (!setUnpackRows(theImage))
  {
    aRepacked = repack(theImage);
    if (aRepacked.IsNull())
      return Standard_False;
    setUnpackRows(*aRepacked);
    anImage = aRepacked.get();
  }
  OpenGl_Private::DrainErrors();
  glBindTexture(GL_TEXTURE_2D, myTextureId);
  glTexSubImage2D(GL_TEXTURE_2D, 0, theX, theY, GLsizei(anImage->SizeX()), GLsizei(anImage->SizeY()), anInfo.Pixel,
                  anInfo.Type, anImage->Data());
  const GLenum anErr = OpenGl_Private::DrainErrors();
  glBindTexture(GL_TEXTURE_2D, NO_TEXTURE);
  resetUnpackRows();
  return anErr == GL_NO_ERROR;
}

Standard_Boolean OpenGl_Texture::ImageDump(Image_PixMap& theImage, const quorvane::handle<OpenGl_Context>&,
                                           Graphic3d_TextureUnit, Standard_Integer theLevel) const
{
  if (!IsValid() || (myTarget != GL_TEXTURE_2D && myTarget != GL_TEXTURE_1D) || theLevel < 0 || theLevel > myMaxMipLevel)
    return Standard_False;
  Image_Format aFormat = Image_Format_UNKNOWN;
  GLenum aPixel = myTextFormat, aType = GL_UNSIGNED_BYTE;
  switch (mySizedFormat)
  {
    case GL_R8: aFormat = Image_Format_Gray; aPixel = GL_RED; break;
    case GL_RGB8: case GL_SRGB8: aFormat = Image_Format_RGB; aPixel = GL_RGB; break;
    case GL_RGBA8: case GL_SRGB8_ALPHA8: aFormat = Image_Format_RGBA; aPixel = GL_RGBA; break;
    case GL_R32F: case GL_R16F: aFormat = Image_Format_GrayF; aPixel = GL_RED; aType = GL_FLOAT; break;
    case GL_RGB32F: aFormat = Image_Format_RGBF; aPixel = GL_RGB; aType = GL_FLOAT; break;
    case GL_RGBA32F: case GL_RGBA16F: aFormat = Image_Format_RGBAF; aPixel = GL_RGBA; aType = GL_FLOAT; break;
    default: return Standard_False;
  }
  const Standard_Size aSizeX = std::max<Standard_Size>(1, Standard_Size(mySizeX) >> theLevel);
  const Standard_Size aSizeY = std::max<Standard_Size>(1, Standard_Size(mySizeY) >> theLevel);
  // rows without padding, so that GL's pack alignment of 1 matches them
  if (!theImage.InitTrash(aFormat, aSizeX, aSizeY, aSizeX * Image_PixMap::SizePixelBytes(aFormat)))
    return Standard_False;
  theImage.SetTopDown(myIsTopDown);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glBindTexture(myTarget, myTextureId);
  glGetTexImage(myTarget, theLevel, aPixel, aType, theImage.ChangeData());
  glBindTexture(myTarget, NO_TEXTURE);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  return OpenGl_Private::DrainErrors() == GL_NO_ERROR;
}

quorvane::handle<OpenGl_Texture> OpenGl_Private::SharedTexture(const quorvane::handle<OpenGl_Context>& theCtx,
                                                               const quorvane::handle<Graphic3d_TextureMap>& theMap)
{
  const TCollection_AsciiString& anId = theMap->GetId();
  quorvane::handle<OpenGl_Texture> aTex;
  if (theCtx->GetResource(anId, aTex) && aTex->Revision() != theMap->Revision())
  {
    // the texture's data changed: uploaded again under the same key
    aTex->Release(theCtx.get());
    if (!aTex->Init(theCtx, theMap))
      aTex.Nullify();
  }
  else if (aTex.IsNull())
  {
    aTex = new OpenGl_Texture(anId, theMap->GetParams());
    if (aTex->Init(theCtx, theMap))
      theCtx->ShareResource(anId, aTex);
    else
      aTex.Nullify();
  }
  return aTex;
}
