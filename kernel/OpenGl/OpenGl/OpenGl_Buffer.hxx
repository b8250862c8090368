#ifndef OpenGl_Buffer_HeaderFile
#define OpenGl_Buffer_HeaderFile

#include <OpenGl_GlFunctions.hxx>
#include <OpenGl_Resource.hxx>

//! A GL buffer object holding data of one component type: vertex
//! attributes or indices. Sizes are in elements of that type.
class OpenGl_Buffer : public OpenGl_Resource
{
  QRV_DEFINE_RTTI(OpenGl_Buffer, OpenGl_Resource)
public:
  static const GLuint NO_BUFFER = 0;

  ~OpenGl_Buffer() override;

  //! GL_ARRAY_BUFFER or GL_ELEMENT_ARRAY_BUFFER.
  virtual GLenum GetTarget() const = 0;

  Standard_Boolean IsValid() const { return myBufferId != NO_BUFFER; }
  GLuint BufferId() const { return myBufferId; }
  //! Components per element (1 to 4).
  GLuint GetComponentsNb() const { return myComponentsNb; }
  //! Number of elements.
  GLsizei GetElemsNb() const { return myElemsNb; }
  //! GL type of a component (GL_FLOAT, GL_UNSIGNED_INT, ...).
  GLenum GetDataType() const { return myDataType; }
  //! Byte offset of the data in the buffer (for interleaved attributes).
  unsigned char* GetDataOffset() const { return myOffset; }

  //! Creates the GL object (nothing when it exists); false on failure.
  virtual Standard_Boolean Create(const quorvane::handle<OpenGl_Context>& theGlCtx);
  void Release(OpenGl_Context* theGlCtx) override;
  virtual void Bind(const quorvane::handle<OpenGl_Context>& theGlCtx) const;
  virtual void Unbind(const quorvane::handle<OpenGl_Context>& theGlCtx) const;

  //! Allocates the buffer and uploads theElemsNb elements of
  //! theComponentsNb components each (GL_FLOAT, GL_UNSIGNED_INT,
  //! GL_UNSIGNED_SHORT or GL_UNSIGNED_BYTE). False, leaving the buffer
  //! empty, on a GL error (out of memory); the caller reports it once.
  Standard_Boolean Init(const quorvane::handle<OpenGl_Context>& theGlCtx, GLuint theComponentsNb,
                        GLsizei theElemsNb, const void* theData, GLenum theDataType);
  //! Replaces elements theElemFrom .. theElemFrom + theElemsNb - 1 of an allocated buffer.
  Standard_Boolean SubData(const quorvane::handle<OpenGl_Context>& theGlCtx, GLsizei theElemFrom,
                           GLsizei theElemsNb, const void* theData, GLenum theDataType);

  Standard_Size EstimatedDataSize() const override;

  //! Bytes of one component of a GL type (0 for an unknown one).
  static size_t SizeOfGlType(GLenum theType);

protected:
  OpenGl_Buffer();

protected:
  unsigned char* myOffset;
  GLuint myBufferId;
  GLuint myComponentsNb;
  GLsizei myElemsNb;
  GLenum myDataType;
};

#endif
