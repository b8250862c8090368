#include <OpenGl_Texture.hxx>

#include <OpenGl_Context.hxx>
#include <Standard_NotImplemented.hxx>

OpenGl_Texture::OpenGl_Texture(const TCollection_AsciiString& theResourceId,
                               const quorvane::handle<Graphic3d_TextureParams>& theParams)
: mySampler(new OpenGl_Sampler(theParams)),
  myResourceId(theResourceId),
  myTextureId(NO_TEXTURE),
  myTarget(0),
  mySizeX(0),
  mySizeY(0),
  myTextFormat(0),
  mySizedFormat(0),
  myNbSamples(1),
  myMaxMipLevel(0),
  myIsAlpha(Standard_False),
  myIsTopDown(Standard_True)
{
}

OpenGl_Texture::~OpenGl_Texture() {}

Standard_Boolean OpenGl_Texture::Create(const quorvane::handle<OpenGl_Context>& theCtx)
{
  throw Standard_NotImplemented("OpenGl_Texture::Create");
}

void OpenGl_Texture::Release(OpenGl_Context* theCtx)
{
  throw Standard_NotImplemented("OpenGl_Texture::Release");
}

Standard_Size OpenGl_Texture::EstimatedDataSize() const
{
  throw Standard_NotImplemented("OpenGl_Texture::EstimatedDataSize");
}

void OpenGl_Texture::Bind(const quorvane::handle<OpenGl_Context>& theCtx, Graphic3d_TextureUnit theTextureUnit) const
{
  throw Standard_NotImplemented("OpenGl_Texture::Bind");
}

void OpenGl_Texture::Unbind(const quorvane::handle<OpenGl_Context>& theCtx, Graphic3d_TextureUnit theTextureUnit) const
{
  throw Standard_NotImplemented("OpenGl_Texture::Unbind");
}

Standard_Boolean OpenGl_Texture::Init(const quorvane::handle<OpenGl_Context>& theCtx, const Image_PixMap& theImage, Graphic3d_TypeOfTexture theType, Standard_Boolean theIsColorMap)
{
  throw Standard_NotImplemented("OpenGl_Texture::Init");
}

Standard_Boolean OpenGl_Texture::Init(const quorvane::handle<OpenGl_Context>& theCtx, const quorvane::handle<Graphic3d_TextureRoot>& theTextureMap)
{
  throw Standard_NotImplemented("OpenGl_Texture::Init");
}

Standard_Boolean OpenGl_Texture::Init(const quorvane::handle<OpenGl_Context>& theCtx, GLint theSizedFormat, GLenum thePixelFormat, GLenum theDataType, GLsizei theSizeX, GLsizei theSizeY, Graphic3d_TypeOfTexture theType, const Image_PixMap* theImage)
{
  throw Standard_NotImplemented("OpenGl_Texture::Init");
}

Standard_Boolean OpenGl_Texture::Init2DMultisample(const quorvane::handle<OpenGl_Context>& theCtx, GLsizei theNbSamples, GLint theSizedFormat, GLsizei theSizeX, GLsizei theSizeY)
{
  throw Standard_NotImplemented("OpenGl_Texture::Init2DMultisample");
}

Standard_Boolean OpenGl_Texture::InitCubeMap(const quorvane::handle<OpenGl_Context>& theCtx, const quorvane::handle<Graphic3d_CubeMap>& theCubeMap, Standard_Size theSize, Image_Format theFormat, Standard_Boolean theToGenMipmap, Standard_Boolean theIsColorMap)
{
  throw Standard_NotImplemented("OpenGl_Texture::InitCubeMap");
}

Standard_Boolean OpenGl_Texture::ImageDump(Image_PixMap& theImage, const quorvane::handle<OpenGl_Context>& theCtx, Graphic3d_TextureUnit theTexUnit, Standard_Integer theLevel) const
{
  throw Standard_NotImplemented("OpenGl_Texture::ImageDump");
}

Standard_Boolean OpenGl_Texture::GetDataFormat(const quorvane::handle<OpenGl_Context>& theCtx, Image_Format theFormat, Standard_Boolean theIsColorMap, GLint& theSizedFormat, GLenum& thePixelFormat, GLenum& theDataType)
{
  throw Standard_NotImplemented("OpenGl_Texture::GetDataFormat");
}

