#ifndef OpenGl_VertexBuffer_HeaderFile
#define OpenGl_VertexBuffer_HeaderFile

#include <Graphic3d_Attribute.hxx>
#include <OpenGl_Buffer.hxx>

//! A buffer of vertex attributes. A plain buffer holds one attribute bound
//! to one program location; the subclasses made by the primitive arrays
//! describe the attributes of a Graphic3d_Buffer (interleaved or in blocks)
//! and bind them all.
class OpenGl_VertexBuffer : public OpenGl_Buffer
{
  QRV_DEFINE_RTTI(OpenGl_VertexBuffer, OpenGl_Buffer)
public:
  OpenGl_VertexBuffer();
  ~OpenGl_VertexBuffer() override;

  GLenum GetTarget() const override;

  //! Binds the buffer as a vertex attribute at a program location.
  void BindVertexAttrib(const quorvane::handle<OpenGl_Context>& theGlCtx, GLuint theAttribLoc) const;
  void UnbindVertexAttrib(const quorvane::handle<OpenGl_Context>& theGlCtx, GLuint theAttribLoc) const;

  //! Whether the buffer describes several attributes (position, normal, ...).
  virtual Standard_Boolean HasColorAttribute() const { return Standard_False; }
  virtual Standard_Boolean HasNormalAttribute() const { return Standard_False; }
  //! Binds every attribute it holds to the locations of the built-in programs.
  virtual void BindAllAttributes(const quorvane::handle<OpenGl_Context>& theGlCtx) const;
  //! Binds only the position attribute (depth-only passes, picking colours).
  virtual void BindPositionAttribute(const quorvane::handle<OpenGl_Context>& theGlCtx) const;
  virtual void UnbindAllAttributes(const quorvane::handle<OpenGl_Context>& theGlCtx) const;

  //! Binds one attribute of a typed buffer at its location (the location of its Graphic3d_TypeOfAttribute).
  static void bindAttribute(const quorvane::handle<OpenGl_Context>& theGlCtx, Graphic3d_TypeOfAttribute theMode,
                            GLint theNbComp, GLenum theDataType, GLsizei theStride, const void* theOffset);
  static void unbindAttribute(const quorvane::handle<OpenGl_Context>& theGlCtx, Graphic3d_TypeOfAttribute theMode);
};

#endif
