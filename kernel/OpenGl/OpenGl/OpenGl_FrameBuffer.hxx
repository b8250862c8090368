#ifndef OpenGl_FrameBuffer_HeaderFile
#define OpenGl_FrameBuffer_HeaderFile

#include <Graphic3d_BufferType.hxx>
#include <NCollection_Vector.hxx>
#include <OpenGl_Texture.hxx>

//! A GL frame buffer object with colour textures (one or several for
//! order-independent transparency), a depth-stencil texture, optionally
//! multisampled. A buffer can be allocated larger than used (the viewport
//! then covers part of it) so that resizing does not reallocate each time.
//! The driver's own context draws every view into one of these.
class OpenGl_FrameBuffer : public OpenGl_Resource
{
  QRV_DEFINE_RTTI(OpenGl_FrameBuffer, OpenGl_Resource)
public:
  static const GLuint NO_FRAMEBUFFER = 0;

  OpenGl_FrameBuffer(const TCollection_AsciiString& theResourceId = TCollection_AsciiString());
  ~OpenGl_FrameBuffer() override;

  void Release(OpenGl_Context* theGlCtx) override;
  Standard_Size EstimatedDataSize() const override;

  Standard_Boolean IsValid() const { return myGlFBufferId != NO_FRAMEBUFFER; }
  GLuint FrameBufferId() const { return myGlFBufferId; }
  //! Samples per pixel (0: not multisampled).
  GLsizei NbSamples() const { return myNbSamples; }
  Standard_Integer NbColorBuffers() const { return myColorFormats.Length(); }
  //! Size in use.
  Standard_Integer GetVPSizeX() const { return myVPSizeX; }
  Standard_Integer GetVPSizeY() const { return myVPSizeY; }
  //! Size allocated.
  Standard_Integer GetSizeX() const { return myInitVPSizeX; }
  Standard_Integer GetSizeY() const { return myInitVPSizeY; }

  //! Allocates colour textures of the given sized formats (GL_RGBA8,
  //! GL_SRGB8_ALPHA8, GL_RGBA16F ...) and a depth-stencil texture of
  //! theDepthFormat (0: none), theNbSamples per pixel (0: none). False,
  //! with the buffer released, when the size is beyond the context's
  //! limits or GL refuses the combination.
  Standard_Boolean Init(const quorvane::handle<OpenGl_Context>& theGlCtx, Standard_Integer theSizeX,
                        Standard_Integer theSizeY, const NCollection_Vector<GLint>& theColorFormats,
                        GLint theDepthFormat, GLsizei theNbSamples = 0);
  //! The same with one colour texture.
  Standard_Boolean Init(const quorvane::handle<OpenGl_Context>& theGlCtx, Standard_Integer theSizeX,
                        Standard_Integer theSizeY, GLint theColorFormat, GLint theDepthFormat,
                        GLsizei theNbSamples = 0);
  //! Colour textures of its own drawn together with the depth-stencil
  //! texture of another buffer of the same size and samples (transparency
  //! accumulation against the scene's depth). The depth stays the other's.
  Standard_Boolean InitWithSharedDepth(const quorvane::handle<OpenGl_Context>& theGlCtx,
                                       const NCollection_Vector<GLint>& theColorFormats,
                                       const quorvane::handle<OpenGl_FrameBuffer>& theDepthOwner);
  //! Reallocates only when the size or the formats changed.
  Standard_Boolean InitLazy(const quorvane::handle<OpenGl_Context>& theGlCtx, Standard_Integer theSizeX,
                            Standard_Integer theSizeY, const NCollection_Vector<GLint>& theColorFormats,
                            GLint theDepthFormat, GLsizei theNbSamples = 0);
  //! Wraps the frame buffer bound in the context now (the caller's), without owning it.
  Standard_Boolean InitWrapper(const quorvane::handle<OpenGl_Context>& theGlCtx);
  Standard_Boolean IsWrapper() const { return myIsOwnBuffer == Standard_False && IsValid(); }

  //! Uses only part of the allocated size.
  void ChangeViewport(Standard_Integer theVPSizeX, Standard_Integer theVPSizeY);
  //! Binds for drawing and reading and sets the viewport.
  virtual void BindBuffer(const quorvane::handle<OpenGl_Context>& theGlCtx);
  virtual void BindDrawBuffer(const quorvane::handle<OpenGl_Context>& theGlCtx);
  virtual void BindReadBuffer(const quorvane::handle<OpenGl_Context>& theGlCtx);
  //! Binds the frame buffer that was bound before (0: the default one).
  virtual void UnbindBuffer(const quorvane::handle<OpenGl_Context>& theGlCtx);
  void SetupViewport(const quorvane::handle<OpenGl_Context>& theGlCtx);

  const quorvane::handle<OpenGl_Texture>& ColorTexture(Standard_Integer theIndex = 0) const { return myColorTextures.Value(theIndex); }
  const quorvane::handle<OpenGl_Texture>& DepthStencilTexture() const { return myDepthStencilTexture; }

  //! Reads a buffer into an image of the caller's size (at most the buffer's)
  //! and format (RGB, RGBA, BGR, BGRA, float RGB/RGBA, float or 8-bit gray for
  //! depth and red); a bottom-up image is filled as GL gives the rows, a
  //! top-down one is flipped. A null buffer reads the bound one.
  static Standard_Boolean BufferDump(const quorvane::handle<OpenGl_Context>& theGlCtx,
                                     const quorvane::handle<OpenGl_FrameBuffer>& theFbo,
                                     Image_PixMap& theImage, Graphic3d_BufferType theBufferType);

protected:
  TCollection_AsciiString myResourceId;
  Standard_Integer myInitVPSizeX;
  Standard_Integer myInitVPSizeY;
  Standard_Integer myVPSizeX;
  Standard_Integer myVPSizeY;
  GLsizei myNbSamples;
  NCollection_Vector<GLint> myColorFormats;
  GLint myDepthFormat;
  GLuint myGlFBufferId;
  GLuint myGlPrevFBufferId; //!< what UnbindBuffer restores
  Standard_Boolean myIsOwnBuffer;
  Standard_Boolean myIsDepthShared;
  NCollection_Vector<quorvane::handle<OpenGl_Texture>> myColorTextures;
  quorvane::handle<OpenGl_Texture> myDepthStencilTexture;
};

#endif
