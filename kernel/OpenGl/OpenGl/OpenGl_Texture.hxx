#ifndef OpenGl_Texture_HeaderFile
#define OpenGl_Texture_HeaderFile

#include <Graphic3d_CubeMap.hxx>
#include <Graphic3d_TextureRoot.hxx>
#include <Graphic3d_TypeOfTexture.hxx>
#include <Image_PixMap.hxx>
#include <OpenGl_Sampler.hxx>

//! A GL texture: 2D (with mipmaps when the sampler asks for them), cube
//! map, 2D multisample (frame buffer attachments) or 1D. Images are
//! uploaded in their own format where GL has it (8-bit and float gray,
//! alpha, RGB, RGBA, BGR and BGRA; RGB32 and BGR32 as RGBA with opaque
//! alpha), 8-bit colour in sRGB when the context renders in sRGB. An image
//! larger than the context's limit is scaled down to it first, with one
//! message; a cube map whose sides differ in size or format is refused.
class OpenGl_Texture : public OpenGl_Resource
{
  QRV_DEFINE_RTTI(OpenGl_Texture, OpenGl_Resource)
public:
  static const GLuint NO_TEXTURE = 0;

  //! An empty texture with a sampler of the given parameters (defaults when null).
  OpenGl_Texture(const TCollection_AsciiString& theResourceId = TCollection_AsciiString(),
                 const quorvane::handle<Graphic3d_TextureParams>& theParams = quorvane::handle<Graphic3d_TextureParams>());
  ~OpenGl_Texture() override;

  Standard_Boolean IsValid() const { return myTextureId != NO_TEXTURE; }
  //! GL_TEXTURE_2D, GL_TEXTURE_CUBE_MAP, GL_TEXTURE_2D_MULTISAMPLE or GL_TEXTURE_1D.
  GLenum GetTarget() const { return myTarget; }
  GLuint TextureId() const { return myTextureId; }
  //! Size in pixels.
  GLsizei SizeX() const { return mySizeX; }
  GLsizei SizeY() const { return mySizeY; }
  //! Pixel format of the data (GL_RED, GL_RGBA, GL_BGRA, GL_DEPTH_COMPONENT ...).
  GLenum GetFormat() const { return myTextFormat; }
  //! Internal (sized) format.
  GLint SizedFormat() const { return mySizedFormat; }
  Standard_Integer NbSamples() const { return myNbSamples; }
  //! Highest mipmap level uploaded (0 without mipmaps).
  Standard_Integer MaxMipmapLevel() const { return myMaxMipLevel; }
  Standard_Boolean HasMipmaps() const { return myMaxMipLevel > 0; }
  Standard_Boolean IsAlpha() const { return myIsAlpha; }
  //! Whether the image's top row is the first row of the texture.
  Standard_Boolean IsTopDown() const { return myIsTopDown; }
  //! Identifier of the texture in the shared resources (empty for own textures).
  const TCollection_AsciiString& ResourceId() const { return myResourceId; }

  const quorvane::handle<OpenGl_Sampler>& Sampler() const { return mySampler; }
  void SetSampler(const quorvane::handle<OpenGl_Sampler>& theSampler) { mySampler = theSampler; }

  //! Creates the GL object.
  Standard_Boolean Create(const quorvane::handle<OpenGl_Context>& theCtx);
  void Release(OpenGl_Context* theCtx) override;
  Standard_Size EstimatedDataSize() const override;

  //! Binds to a texture unit with its sampler.
  void Bind(const quorvane::handle<OpenGl_Context>& theCtx, Graphic3d_TextureUnit theTextureUnit) const;
  void Unbind(const quorvane::handle<OpenGl_Context>& theCtx, Graphic3d_TextureUnit theTextureUnit) const;

  //! Uploads an image as a 2D texture (or 1D for theType 1D).
  Standard_Boolean Init(const quorvane::handle<OpenGl_Context>& theCtx, const Image_PixMap& theImage,
                        Graphic3d_TypeOfTexture theType, Standard_Boolean theIsColorMap);
  //! Uploads the image of a texture object (decoded from its file when it has no image; cube maps by side).
  Standard_Boolean Init(const quorvane::handle<OpenGl_Context>& theCtx,
                        const quorvane::handle<Graphic3d_TextureRoot>& theTextureMap);
  //! Allocates a texture without data (frame buffer attachment, glyph atlas):
  //! sized format, pixel format and type as GL names them.
  Standard_Boolean Init(const quorvane::handle<OpenGl_Context>& theCtx, GLint theSizedFormat,
                        GLenum thePixelFormat, GLenum theDataType, GLsizei theSizeX, GLsizei theSizeY,
                        Graphic3d_TypeOfTexture theType, const Image_PixMap* theImage = nullptr);
  //! Allocates a multisample 2D texture (frame buffer attachment).
  Standard_Boolean Init2DMultisample(const quorvane::handle<OpenGl_Context>& theCtx, GLsizei theNbSamples,
                                     GLint theSizedFormat, GLsizei theSizeX, GLsizei theSizeY);
  //! Uploads the six sides of a cube map (sizes and formats must agree);
  //! with theToGenMipmap the mipmaps are generated.
  Standard_Boolean InitCubeMap(const quorvane::handle<OpenGl_Context>& theCtx,
                               const quorvane::handle<Graphic3d_CubeMap>& theCubeMap,
                               Standard_Size theSize, Image_Format theFormat,
                               Standard_Boolean theToGenMipmap, Standard_Boolean theIsColorMap);

  //! Replaces a rectangle of level 0 of a 2D texture by an image of the same
  //! pixel format (glyph atlas pages); false when it does not fit.
  Standard_Boolean SubImage(const quorvane::handle<OpenGl_Context>& theCtx, Standard_Integer theX, Standard_Integer theY,
                            const Image_PixMap& theImage);

  //! Revision of the Graphic3d_TextureRoot uploaded last (0 for textures made from plain images).
  Standard_Size Revision() const { return myRevision; }
  void SetRevision(Standard_Size theRevision) { myRevision = theRevision; }

  //! The texture's pixels read back into an image (for glyph atlas and test dumps).
  Standard_Boolean ImageDump(Image_PixMap& theImage, const quorvane::handle<OpenGl_Context>& theCtx,
                             Graphic3d_TextureUnit theTexUnit, Standard_Integer theLevel = 0) const;

  //! GL formats for an image format: sized format, pixel format and type; false when GL has none.
  static Standard_Boolean GetDataFormat(const quorvane::handle<OpenGl_Context>& theCtx, Image_Format theFormat,
                                        Standard_Boolean theIsColorMap, GLint& theSizedFormat,
                                        GLenum& thePixelFormat, GLenum& theDataType);

protected:
  quorvane::handle<OpenGl_Sampler> mySampler;
  TCollection_AsciiString myResourceId;
  GLuint myTextureId;
  GLenum myTarget;
  GLsizei mySizeX;
  GLsizei mySizeY;
  GLenum myTextFormat;
  GLint mySizedFormat;
  Standard_Integer myNbSamples;
  Standard_Integer myMaxMipLevel;
  Standard_Boolean myIsAlpha;
  Standard_Boolean myIsTopDown;
  Standard_Size myRevision;
  Standard_Size myEstimatedSize;
};

#endif
