#ifndef OpenGl_ShaderObject_HeaderFile
#define OpenGl_ShaderObject_HeaderFile

#include <OpenGl_GlFunctions.hxx>
#include <OpenGl_Resource.hxx>
#include <TCollection_AsciiString.hxx>

//! One compiled GLSL stage (vertex, geometry or fragment).
class OpenGl_ShaderObject : public OpenGl_Resource
{
  QRV_DEFINE_RTTI(OpenGl_ShaderObject, OpenGl_Resource)
public:
  static const GLuint NO_SHADER = 0;

  //! GL_VERTEX_SHADER, GL_GEOMETRY_SHADER or GL_FRAGMENT_SHADER.
  explicit OpenGl_ShaderObject(GLenum theType);
  ~OpenGl_ShaderObject() override;

  Standard_Boolean Create(const quorvane::handle<OpenGl_Context>& theCtx);
  void Release(OpenGl_Context* theCtx) override;
  Standard_Size EstimatedDataSize() const override { return 0; }

  //! Compiles a source. On failure the compiler's log goes to the
  //! messenger once (gravity fail) with theId naming the program, and the
  //! source too when theToPrintSource; warnings are reported only with the
  //! context's glslWarnings option.
  Standard_Boolean LoadAndCompile(const quorvane::handle<OpenGl_Context>& theCtx, const TCollection_AsciiString& theId,
                                  const TCollection_AsciiString& theSource, Standard_Boolean theToPrintSource = Standard_False);
  //! The compiler's log.
  Standard_Boolean FetchInfoLog(const quorvane::handle<OpenGl_Context>& theCtx, TCollection_AsciiString& theLog) const;

  GLuint ShaderId() const { return myShaderID; }
  GLenum Type() const { return myType; }

private:
  GLenum myType;
  GLuint myShaderID;
};

#endif
